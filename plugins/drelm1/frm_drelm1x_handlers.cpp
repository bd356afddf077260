// frmDrelm1x: what the technician's clicks and the window's timers do.
#include "plugins/drelm1/frm_drelm1x.h"

void frmDrelm1x::Form_Load() {
    // Detector I is the one shown when the window loads. The class is not yet listening, and
    // the host even less: the line keeps its DTR state until the technician picks a detector.
    mnuShowDetector02->setChecked(false);
    mnuShowDetector01->setChecked(true);
    emit NotifyShowDetector(1);
    SetHelpPointers();
    startDisplayTimers();
}

QString frmDrelm1x::VersionText() {
    return DeviceWindowBase::VersionText(DRELM1_VERSION_MAJOR, DRELM1_VERSION_MINOR, DRELM1_VERSION_PATCH);
}

// --- Commands: device number and command, no index ------------------------------------------

void frmDrelm1x::cmdResetAlarm_Click() {
    emit NotifySend(std::vector<std::uint8_t>{kDeviceNumber, 1});
}

void frmDrelm1x::cmdResetFehler_Click() {
    emit NotifySend(std::vector<std::uint8_t>{kDeviceNumber, 2});
}

void frmDrelm1x::cmdReinigen_Click() {
    // The cleaning command is put together but not sent: the device is not asked to clean.
    mvntReinigen = {kDeviceNumber, 3};
}

// --- Detector choice: the host switches the line's DTR ---------------------------------------

void frmDrelm1x::mnuShowDetector01_Click() {
    mnuShowDetector02->setChecked(false);
    mnuShowDetector01->setChecked(true);
    emit NotifyShowDetector(1);
}

void frmDrelm1x::mnuShowDetector02_Click() {
    mnuShowDetector01->setChecked(false);
    mnuShowDetector02->setChecked(true);
    emit NotifyShowDetector(2);
}

// --- Data logger (its menu is hidden by the class) ---------------------------------------------

QString frmDrelm1x::accessCodeCaption() const {
    return QStringLiteral("VESTRA ALMIRA");
}

// --- Help ------------------------------------------------------------------------------------

bool frmDrelm1x::HelpRequestAllowed(int X, int Y) {
    if (X < 0 || X > 2)
        return false;
    return (Y >= 0 && Y <= 7) || Y == 100;
}

void frmDrelm1x::SetHelpPointers() {
    for (const auto& [k, box] : picCErrAkt)
        box->setCursor(Qt::WhatsThisCursor);
    for (const auto& [k, sw] : imgDIL)
        sw->setCursor(Qt::WhatsThisCursor);
    for (QWidget* w : {static_cast<QWidget*>(lblLuftstrom), static_cast<QWidget*>(lblLuft),
                       static_cast<QWidget*>(lblKammer), static_cast<QWidget*>(lblMelderZustand)})
        w->setCursor(Qt::WhatsThisCursor);
}
