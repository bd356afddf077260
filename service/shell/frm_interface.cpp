#include "service/shell/frm_interface.h"

#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/set_com_port.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// "1 (lost)": the lost port in the list.
constexpr int kTextLostEntry = 521;

QString lostEntryText(int port) {
    return QuendaText(EffectiveLanguage(gCurLanguage) * 1000 + kTextLostEntry)
        .value_or(QStringLiteral("%1 (lost)"))
        .arg(port);
}
} // namespace

frmInterface::frmInterface(QWidget* parent) : PortDialog(QStringLiteral("Off"), parent) {
    connect(cmdOKButton, &QPushButton::clicked, this, &frmInterface::cmdOKButton_Click);
    connect(cmdCancelButton, &QPushButton::clicked, this, &frmInterface::cmdCancelButton_Click);

    captions = CaptionTargets(this);
    captions.add(QStringLiteral("lblCOMPort"), lblCOMPort);
    captions.add(QStringLiteral("cboPort"), cboPort);
    captions.add(QStringLiteral("cmdOKButton"), cmdOKButton);
    captions.add(QStringLiteral("cmdCancelButton"), cmdCancelButton);
}

void frmInterface::ShowCOMPort() {
    frmQuenda* form = QuendaForm();
    if (!form)
        return;
    serial::SerialPort& com = form->comMSComm1();
    const int oldNumber = com.portNumber();
    const bool wasOpen = com.isOpen();
    for (int i = 1; i <= 16; ++i) {
        if (com.isOpen())
            form->ClosePort();
        com.setPortNumber(i);
        const bool usable = form->OpenPort();
        cboPort->setItemText(i, usable ? QString::number(i) : QStringLiteral("--"));
        if (com.isOpen())
            form->ClosePort();
    }
    com.setPortNumber(oldNumber);
    if (wasOpen)
        form->OpenPort();
    cboPort->setCurrentIndex(com.isOpen() ? com.portNumber() : 0);
    // A lost port is still the one in use: chosen, so that OK keeps the wait for it.
    const int awaited = form->portLost() && !com.isOpen() ? form->lostPortNumber() : 0;
    ShowAwaitedPort(awaited, lostEntryText(awaited));
}

void frmInterface::ShowLostPortText() {
    if (lostEntry() != 0)
        cboPort->setItemText(lostEntry(), lostEntryText(lostEntry()));
}

void frmInterface::cmdOKButton_Click() {
    // A port that failed in the probe cannot be chosen.
    if (ChosenPortFailed())
        return;
    const int index = cboPort->currentIndex();
    SetComPort(index);
    if (frmQuenda* form = QuendaForm()) {
        // The technician chose a port (or none): a lost port is not waited for. The lost one
        // chosen again while the device is still away: the search tick goes on trying it.
        if (!(form->portLost() && index == form->lostPortNumber() && !form->comMSComm1().isOpen()))
            form->EndPortLoss();
        form->UnloadInterface();
    } else
        hide();
}

void frmInterface::cmdCancelButton_Click() {
    if (frmQuenda* form = QuendaForm())
        form->UnloadInterface();
    else
        hide();
}
