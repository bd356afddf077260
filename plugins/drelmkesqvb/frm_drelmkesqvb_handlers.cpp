// frmDrelmKesQVB: what the technician's clicks and the window's timers do.
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_p_control.h"

#include <QPointer>

void frmDrelmKesQVB::Form_Load() {
    tmrResetAllMessages->stop();
    tmrResetAlarm->stop();
    for (int i = 0; i < 2; ++i)
        fraDetectorSettings(i)->setBorderStyle(0);
    SetHelpPointers();
    startDisplayTimers();
}

void frmDrelmKesQVB::SetDevice(std::int16_t intDeviceNumber, const QString& strDeviceName) {
    mintDeviceNumber = intDeviceNumber;
    mstrDeviceName = strDeviceName;
    setDeviceNumber(std::uint8_t(intDeviceNumber));
    setInfoTexts(strDeviceName, VersionText());
}

QString frmDrelmKesQVB::VersionText(int major, int minor, int revision) {
    return QStringLiteral("%1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 2, 10, QLatin1Char('0'));
}

QString frmDrelmKesQVB::VersionText() {
    return VersionText(DRELMKESQVB_VERSION_MAJOR, DRELMKESQVB_VERSION_MINOR, DRELMKESQVB_VERSION_PATCH);
}

// --- Commands ---------------------------------------------------------------------------

void frmDrelmKesQVB::raiseCommand(std::uint8_t command, std::uint8_t operand) {
    emit NotifySend(std::vector<std::uint8_t>{std::uint8_t(mintDeviceNumber), command, operand});
}

void frmDrelmKesQVB::cmdResetAlarm_Click(int Index) {
    raiseCommand(1, std::uint8_t(Index));
    EnableTimer(tmrResetAlarm);
}

void frmDrelmKesQVB::tmrResetAlarm_Timer() {
    raiseCommand(1, 0);
    tmrResetAlarm->stop();
}

void frmDrelmKesQVB::cmdResetFehler_Click(int Index) {
    raiseCommand(2, std::uint8_t(Index));
}

void frmDrelmKesQVB::cmdResetAllMessages_Click() {
    cmdResetAllMessages->setEnabled(false);
    EnableTimer(tmrResetAllMessages);
}

void frmDrelmKesQVB::tmrResetAllMessages_Timer() {
    switch (mintResetStep) {
    case 0:
        cmdResetFehler_Click(0);
        mintResetStep = 1;
        break;
    case 1:
        cmdResetFehler_Click(1);
        mintResetStep = 2;
        break;
    case 2:
        cmdResetFehler_Click(2);
        [[fallthrough]];
    default:
        mintResetStep = 0;
        cmdResetAllMessages->setEnabled(true);
        tmrResetAllMessages->stop();
        break;
    }
}

// --- Menus hidden by the class ---------------------------------------------------------------

void frmDrelmKesQVB::mnuSetAlarmLevelModule01_Click() {
    emit NotifyShowAlarmLevels(1);
}

void frmDrelmKesQVB::mnuSetAlarmLevelModule02_Click() {
    emit NotifyShowAlarmLevels(2);
}

void frmDrelmKesQVB::mnuLogData_Click() {
    // The menu has already toggled the check mark when this runs.
    if (!mnuLogData->isChecked())
        return;
    QPointer<frmDrelmKesQVB> self(this);
    const bool granted = frmPControl::Ask(this, mstrDeviceName);
    if (!self)
        return;
    if (!granted) {
        mnuLogData->setChecked(false);
        return;
    }
    emit NotifyShowLogData();
}

void frmDrelmKesQVB::mnuDevA_Click() {
    emit NotifyRefreshData();
    frmDevA::Default()->show();
}

void frmDrelmKesQVB::mnuDevB_Click() {
    emit NotifyRefreshData();
    frmDevB::Default()->show();
}

void frmDrelmKesQVB::mnuHEX_Click() {
    emit NotifyRefreshData();
    frmHexDump::Default()->show();
}

// --- Help ------------------------------------------------------------------------------------

bool frmDrelmKesQVB::HelpRequestAllowed(int X, int Y) {
    if (X < 0 || X > 2 || Y < 0 || Y > 999)
        return false;
    return (Y >= 0 && Y <= 4) || (Y >= 9 && Y <= 21) || (Y >= 25 && Y <= 29) || (Y >= 33 && Y <= 41);
}

void frmDrelmKesQVB::SetHelpPointers() {
    // The help clicks themselves come with the finished window.
}
