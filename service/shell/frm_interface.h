#pragma once
// frmInterface, the port dialog: "Off" and the ports 1..16, each "--" when it would not open
// in the probe. Modeless; OK applies the port, Cancel or the close box changes nothing.
#include "service/base/caption_pass.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmInterface : public QDialog {
    Q_OBJECT
public:
    explicit frmInterface(QWidget* parent = nullptr);

    // Probes the ports 1..16 on the start form's port and selects the one in use (or Off).
    void ShowCOMPort();
    void cmdOKButton_Click();
    void cmdCancelButton_Click();

    QGroupBox* Frame1 = nullptr;
    QLabel* lblCOMPort = nullptr;
    QComboBox* cboPort = nullptr;
    QPushButton* cmdOKButton = nullptr;
    QPushButton* cmdCancelButton = nullptr;
    // What the caption pass writes.
    CaptionTargets captions;

protected:
    void closeEvent(QCloseEvent* event) override;
};
