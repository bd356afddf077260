// frmDrelmKesQVB: what the technician's clicks and the window's timers do.
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"

void frmDrelmKesQVB::Form_Load() {
    stopResetTimers();
    for (int i = 0; i < 2; ++i)
        fraDetectorSettings(i)->setBorderStyle(0);
    SetHelpPointers();
    startDisplayTimers();
}

void frmDrelmKesQVB::SetDevice(std::int16_t intDeviceNumber, const QString& strDeviceName) {
    mintDeviceNumber = intDeviceNumber;
    mstrDeviceName = strDeviceName;
    // Help requests and Info leave through the base, which carries the number and title too.
    setDeviceNumber(std::uint8_t(intDeviceNumber));
    setInfoTexts(strDeviceName, VersionText());
}

QString frmDrelmKesQVB::VersionText() {
    return DeviceWindowBase::VersionText(DRELMKESQVB_VERSION_MAJOR, DRELMKESQVB_VERSION_MINOR,
                                         DRELMKESQVB_VERSION_PATCH);
}

// --- Menus the class hides: alarm thresholds, data logger, detail windows ---------------------

void frmDrelmKesQVB::mnuSetAlarmLevelModule01_Click() {
    emit NotifyShowAlarmLevels(1);
}

void frmDrelmKesQVB::mnuSetAlarmLevelModule02_Click() {
    emit NotifyShowAlarmLevels(2);
}

// The window is loaded before the refresh, so the refresh fills it before it shows.
void frmDrelmKesQVB::mnuDevA_Click() {
    ShowRefreshed(frmDevA::Default());
}

void frmDrelmKesQVB::mnuDevB_Click() {
    ShowRefreshed(frmDevB::Default());
}

void frmDrelmKesQVB::mnuHEX_Click() {
    emit NotifyRefreshData();
    frmHexDump* hex = frmHexDump::Default();
    // Its message boxes carry this plug-in's title, not the program's.
    hex->setAppTitle(QStringLiteral("DrelmKesQVB"));
    hex->show();
    hex->raise();
}

// --- Help ------------------------------------------------------------------------------------

bool frmDrelmKesQVB::HelpRequestAllowed(int X, int Y) {
    if (X < 0 || X > 2 || Y < 0 || Y > 999)
        return false;
    return (Y >= 0 && Y <= 4) || (Y >= 9 && Y <= 21) || (Y >= 25 && Y <= 29) || (Y >= 33 && Y <= 41);
}

void frmDrelmKesQVB::SetHelpPointers() {
    for (const auto& [n, box] : picErrAkt) {
        const bool answers =
            (n >= 600 && n <= 603) || (n >= 608 && n <= 615) || (n >= 32 && n <= 36) || (n >= 72 && n <= 76);
        if (answers)
            box->setCursor(Qt::WhatsThisCursor);
    }
    for (const auto& [k, sw] : imgDIL)
        sw->setCursor(Qt::WhatsThisCursor);
    for (int i = 0; i < 2; ++i) {
        for (QWidget* w :
             {static_cast<QWidget*>(lblLuftstrom(i)), static_cast<QWidget*>(lblLuft(i)),
              static_cast<QWidget*>(lblKammer(i)), static_cast<QWidget*>(lblMelderZustand(i)),
              static_cast<QWidget*>(lblStatus(i)), static_cast<QWidget*>(lblEmpfindlichkeit(i)),
              static_cast<QWidget*>(lblAlarmVerzZeit(i)), static_cast<QWidget*>(lblStoerSchwelle(i)),
              static_cast<QWidget*>(lblStoerVerzZeit(i)), static_cast<QWidget*>(lblSpeicher(i)),
              static_cast<QWidget*>(lblFilter(i))})
            w->setCursor(Qt::WhatsThisCursor);
    }
}
