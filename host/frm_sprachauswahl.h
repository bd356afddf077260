#pragma once
// The language dialog: four flags with their language names, a hidden "Default" choice and OK.
// Its texts are the same in every language but the caption.
#include <QDialog>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmSprachauswahl : public QDialog {
    Q_OBJECT
public:
    explicit frmSprachauswahl(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();
    void Form_Unload();
    void ApplyTexts(int block);

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 5> optSprache{};
    std::array<QLabel*, 5> imgFlag{};
    QPushButton* cmdOK = nullptr;

private:
    QButtonGroup* group_ = nullptr;
};
