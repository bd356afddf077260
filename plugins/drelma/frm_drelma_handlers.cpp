// frmDrelma: what the technician's clicks and the window's timers do.
#include "plugins/drelma/frm_drelma.h"

#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_p_control.h"

#include <QPointer>
#include <algorithm>
#include <array>

void frmDrelma::Form_Load() {
    tmrResetAllMessages->stop();
    tmrResetAlarm->stop();
    SetHelpPointers();
    startDisplayTimers();
}

QString frmDrelma::VersionText() {
    return QStringLiteral("%1.%2.%3")
        .arg(DRELMA_VERSION_MAJOR)
        .arg(DRELMA_VERSION_MINOR, 2, 10, QLatin1Char('0'))
        .arg(DRELMA_VERSION_PATCH, 2, 10, QLatin1Char('0'));
}

// --- Commands ---------------------------------------------------------------------------

void frmDrelma::raiseCommand(std::uint8_t command, std::uint8_t operand) {
    emit NotifySend(std::vector<std::uint8_t>{kDeviceNumber, command, operand});
}

void frmDrelma::cmdResetAlarm_Click(int Index) {
    raiseCommand(1, std::uint8_t(Index));
    EnableTimer(tmrResetAlarm);
}

void frmDrelma::tmrResetAlarm_Timer() {
    // Every module reset is closed by {12, 1, 0}.
    raiseCommand(1, 0);
    tmrResetAlarm->stop();
}

void frmDrelma::cmdResetFehler_Click(int Index) {
    raiseCommand(2, std::uint8_t(Index));
}

void frmDrelma::cmdResetAllMessages_Click() {
    cmdResetAllMessages->setEnabled(false);
    EnableTimer(tmrResetAllMessages);
}

void frmDrelma::tmrResetAllMessages_Timer() {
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
        mintResetStep = 0;
        cmdResetAllMessages->setEnabled(true);
        tmrResetAllMessages->stop();
        break;
    default:
        mintResetStep = 0;
        cmdResetAllMessages->setEnabled(true);
        tmrResetAllMessages->stop();
        break;
    }
}

// --- Menus -----------------------------------------------------------------------------------

void frmDrelma::mnuSetAlarmLevelModule01_Click() {
    emit NotifyShowAlarmLevels(1);
}
void frmDrelma::mnuSetAlarmLevelModule02_Click() {
    emit NotifyShowAlarmLevels(2);
}

void frmDrelma::mnuLogData_Click() {
    // The menu has already toggled the check mark when this runs.
    if (!mnuLogData->isChecked())
        return;
    // The plug-in may be released while the prompt waits (another family's telegram).
    QPointer<frmDrelma> self(this);
    const bool granted = AskAccessCode(QStringLiteral("VESTRA ALMIRA"));
    if (!self)
        return;
    if (!granted) {
        mnuLogData->setChecked(false);
        return;
    }
    emit NotifyShowLogData();
}

bool frmDrelma::AskAccessCode(const QString& strCaption) {
    return frmPControl::Ask(this, strCaption);
}

namespace {

void showShared(QWidget* window) {
    window->show();
    window->raise();
}

} // namespace

void frmDrelma::mnuDevA_Click() {
    emit NotifyRefreshData();
    showShared(frmDevA::Default());
}

void frmDrelma::mnuDevB_Click() {
    emit NotifyRefreshData();
    showShared(frmDevB::Default());
}

void frmDrelma::mnuHEX_Click() {
    emit NotifyRefreshData();
    frmHexDump* hex = frmHexDump::Default();
    // Its message boxes carry this plug-in's title, not the program's.
    hex->setAppTitle(QStringLiteral("Drelma"));
    showShared(hex);
}

// --- Help ------------------------------------------------------------------------------------

bool frmDrelma::HelpRequestAllowed(int X, int Y) {
    static constexpr std::array<int, 23> topics = {0,  1,  2,  3,  4,  6,  13, 14, 15, 16, 17, 18,
                                                   19, 20, 21, 25, 26, 27, 28, 29, 33, 34, 100};
    if (X < 0 || X > 2)
        return false;
    return std::find(topics.begin(), topics.end(), Y) != topics.end();
}

int frmDrelma::MessageBoxHelpTopic(int n) {
    if (n >= 600 && n <= 615)
        return n - 599;
    if (n >= 32 && n <= 39)
        return n - 15;
    if (n >= 72 && n <= 79)
        return n - 47;
    return n;
}

void frmDrelma::SetHelpPointers() {
    // Exactly the controls whose clicks pass the whitelist get the help pointer.
    for (const auto& [n, box] : picErrAkt) {
        if (HelpRequestAllowed(1, MessageBoxHelpTopic(n)))
            box->setCursor(Qt::WhatsThisCursor);
    }
    for (const auto& [k, sw] : imgDIL)
        sw->setCursor(Qt::WhatsThisCursor);
    for (int i = 0; i < 2; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(lblLuftstrom(i)), static_cast<QWidget*>(lblLuft(i)),
                           static_cast<QWidget*>(lblKammer(i)), static_cast<QWidget*>(lblMelderZustand(i))})
            w->setCursor(Qt::WhatsThisCursor);
    }
}
