#pragma once
// frmLanguage, the language dialog: one option per language, each captioned in its own
// language; the hidden option 0 stands for "none chosen". Only OK applies a language.
#include "platform/close_box.h"
#include "service/base/caption_pass.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmLanguage : public CloseBoxDialog {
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
    // Escape and the close box: unloaded, nothing applied.
    void closeBox() override;

private:
    QButtonGroup* group_ = nullptr;
};
