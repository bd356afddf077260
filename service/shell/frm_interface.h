#pragma once
// frmInterface, the port dialog: "Off" and the ports 1..16, each "--" when it would not open
// in the probe. Modeless; OK applies the port, Cancel or the close box changes nothing.
// Its controls are the ones both programs share (platform/port_dialog.h).
#include "platform/port_dialog.h"
#include "service/base/caption_pass.h"

class frmInterface : public PortDialog {
    Q_OBJECT
public:
    explicit frmInterface(QWidget* parent = nullptr);

    // Probes the ports 1..16 on the start form's port and selects the one in use (or Off).
    void ShowCOMPort();
    void cmdOKButton_Click();
    void cmdCancelButton_Click();
    // The lost port still waited for reads its mark in the language now in use.
    void ShowLostPortText();

    // What the caption pass writes.
    CaptionTargets captions;

protected:
    // Escape (reject) and the close box change nothing, as Cancel; like the host's port dialog,
    // the close box reaches reject() through QDialog's own close event.
    void reject() override { cmdCancelButton_Click(); }
};
