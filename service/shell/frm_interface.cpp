#include "service/shell/frm_interface.h"

#include "service/base/mod_global.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/set_com_port.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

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
}

void frmInterface::cmdOKButton_Click() {
    // A port that failed in the probe cannot be chosen.
    if (ChosenPortFailed())
        return;
    SetComPort(cboPort->currentIndex());
    if (frmQuenda* form = QuendaForm()) {
        // The technician chose the port: a lost port is not waited for.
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
