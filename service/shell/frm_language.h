#pragma once
// frmLanguage, the language dialog: one option per language, each captioned in its own
// language; the hidden option 0 stands for "none chosen". Only OK applies a language.
#include "service/base/caption_pass.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit frmLanguage(QWidget* parent = nullptr);

    // Selects the option of gCurLanguage (none visible for a number outside 1..4).
    void Form_Load();
    void cmdOK_Click();

    QGroupBox* fraLanguage = nullptr;
    std::array<QRadioButton*, 5> optLanguage{};
    QLabel* imgFlag = nullptr;
    QPushButton* cmdOK = nullptr;
    // What the caption pass writes.
    CaptionTargets captions;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QButtonGroup* group_ = nullptr;
};
