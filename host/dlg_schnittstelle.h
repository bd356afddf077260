#pragma once
// The port dialog: "OFF" and the ports 1..16, each "--" when it failed to open in the probe.
// Its controls are the ones both programs share (platform/port_dialog.h).
#include "platform/port_dialog.h"

class dlgSchnittstelle : public PortDialog {
    Q_OBJECT
public:
    explicit dlgSchnittstelle(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOKButton_Click();
    void cmdCancelButton_Click();
    void Form_Unload();
    void ApplyTexts(int block);
    // Entry k is the lost port still waited for: chosen, and marked as lost where the probe
    // could not open it.
    void ShowAwaitedPort(int k);

    // Set by Cancel (and by closing the dialog any other way than OK).
    bool cancelled() const { return mblnCancel; }

protected:
    void reject() override;

private:
    bool mblnCancel = false;
};
