#pragma once
// The port dialog: "OFF" and the ports 1..16, each "--" when it failed to open in the probe.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class dlgSchnittstelle : public QDialog {
    Q_OBJECT
public:
    explicit dlgSchnittstelle(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOKButton_Click();
    void cmdCancelButton_Click();
    void Form_Unload();
    void ApplyTexts(int block);

    // Set by Cancel (and by closing the dialog any other way than OK).
    bool cancelled() const { return mblnCancel; }

    QGroupBox* Frame1 = nullptr;
    QLabel* lblCOMPort = nullptr;
    QComboBox* cboPort = nullptr;
    QPushButton* cmdOKButton = nullptr;
    QPushButton* cmdCancelButton = nullptr;

protected:
    void reject() override;

private:
    bool mblnCancel = false;
};
