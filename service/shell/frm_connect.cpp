/*
 * Builds the connect box: a bold, centred label in a group box, which a 500 ms timer hides and
 * shows in turn, and a Cancel button. Cancel, which closeBox also calls for Escape and the close
 * box, stops the device window's requests, shows the start form again and has it unload this box.
 * Without a start form it only hides.
 */
#include "service/shell/frm_connect.h"

#include "service/shell/device_window_factory.h"
#include "service/shell/frm_quenda.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmConnect::frmConnect(QWidget* parent) : CloseBoxDialog(parent) {
    // Closing this box never ends the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(300, 120);
    fraConnection = new QGroupBox(this);
    fraConnection->setGeometry(10, 6, 280, 60);
    lblConnection = new QLabel(fraConnection);
    lblConnection->setGeometry(10, 18, 260, 30);
    lblConnection->setAlignment(Qt::AlignCenter);
    QFont f = lblConnection->font();
    f.setBold(true);
    lblConnection->setFont(f);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setGeometry(105, 78, 90, 28);
    connect(cmdCancel, &QPushButton::clicked, this, &frmConnect::cmdCancel_Click);
    tmrBlink.setInterval(500);
    connect(&tmrBlink, &QTimer::timeout, this, &frmConnect::tmrBlink_Timer);
    // Blinking starts at construction, not when the box is shown.
    tmrBlink.start();

    captions = CaptionTargets(this);
    captions.add(QStringLiteral("lblConnection"), lblConnection);
    captions.add(QStringLiteral("cmdCancel"), cmdCancel);
}

void frmConnect::tmrBlink_Timer() {
    // The flag starts false, so the first tick leaves the label visible and the second hides it.
    blinkVisible_ = !blinkVisible_;
    lblConnection->setVisible(blinkVisible_);
}

void frmConnect::cmdCancel_Click() {
    frmQuenda* form = QuendaForm();
    if (!form) {
        hide();
        return;
    }
    // Requests stop before the start form reappears, so no further data is asked for while the box
    // is going away.
    form->frmDisplay().StopRequests();
    form->setVisible(true);
    form->UnloadConnect();
}
