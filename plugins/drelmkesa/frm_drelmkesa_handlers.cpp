// frmDrelmKesa: what the technician's clicks and the window's timers do.
#include "plugins/drelmkesa/frm_drelmkesa.h"

#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_p_control.h"

#include <QPointer>
#include <algorithm>
#include <array>

void frmDrelmKesa::Form_Load() {
    tmrResetAllMessages->stop();
    tmrResetAlarm->stop();
    SetHelpPointers();
    startDisplayTimers();
}

QString frmDrelmKesa::VersionText(int major, int minor, int revision) {
    return QStringLiteral("%1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 2, 10, QLatin1Char('0'));
}

QString frmDrelmKesa::VersionText() {
    return VersionText(DRELMKESA_VERSION_MAJOR, DRELMKESA_VERSION_MINOR, DRELMKESA_VERSION_PATCH);
}

// --- Commands ---------------------------------------------------------------------------

void frmDrelmKesa::raiseCommand(std::uint8_t command, std::uint8_t operand) {
    emit NotifySend(std::vector<std::uint8_t>{deviceNumber(), command, operand});
}

void frmDrelmKesa::cmdResetAlarm_Click(int Index) {
    raiseCommand(1, std::uint8_t(Index));
    // A second click while the timer runs does not restart it: one {N, 1, 0} closes both.
    EnableTimer(tmrResetAlarm);
}

void frmDrelmKesa::tmrResetAlarm_Timer() {
    raiseCommand(1, 0);
    tmrResetAlarm->stop();
}

void frmDrelmKesa::cmdResetFehler_Click(int Index) {
    raiseCommand(2, std::uint8_t(Index));
}

void frmDrelmKesa::cmdResetAllMessages_Click() {
    cmdResetAllMessages->setEnabled(false);
    EnableTimer(tmrResetAllMessages);
}

void frmDrelmKesa::tmrResetAllMessages_Timer() {
    switch (mintResetStep) {
    case 0:
        cmdResetFehler_Click(0);
        mintResetStep = 1;
        break;
    case 1:
        cmdResetFehler_Click(1);
        mintResetStep = 2;
        break;
    default:
        cmdResetFehler_Click(2);
        mintResetStep = 0;
        cmdResetAllMessages->setEnabled(true);
        tmrResetAllMessages->stop();
        break;
    }
}

// --- Menus of the logger and the detail windows (hidden by the class) ------------------------

void frmDrelmKesa::mnuLogData_Click() {
    // The menu has already toggled the check mark when this runs.
    if (!mnuLogData->isChecked())
        return;
    // The plug-in may be released while the prompt waits (another family's telegram).
    QPointer<frmDrelmKesa> self(this);
    const bool granted = AskAccessCode(QStringLiteral("VESTRA BELTRO/a"));
    if (!self)
        return;
    if (!granted) {
        mnuLogData->setChecked(false);
        return;
    }
    emit NotifyShowLogData();
}

bool frmDrelmKesa::AskAccessCode(const QString& strCaption) {
    return frmPControl::Ask(this, strCaption);
}

namespace {

void showShared(QWidget* window) {
    window->show();
    window->raise();
}

} // namespace

// Each entry loads its window first, so that the refresh fills it, then shows it.
void frmDrelmKesa::mnuDevA_Click() {
    const QPointer<frmDevA> window(frmDevA::Default());
    emit NotifyRefreshData();
    if (window)
        showShared(window);
}

void frmDrelmKesa::mnuDevB_Click() {
    const QPointer<frmDevB> window(frmDevB::Default());
    emit NotifyRefreshData();
    if (window)
        showShared(window);
}

void frmDrelmKesa::mnuHEX_Click() {
    const QPointer<frmHexDump> hex(frmHexDump::Default());
    // Its message boxes carry this plug-in's title, not the program's.
    hex->setAppTitle(QStringLiteral("DrelmKesa"));
    emit NotifyRefreshData();
    if (hex)
        showShared(hex);
}

// --- Help ------------------------------------------------------------------------------------

bool frmDrelmKesa::HelpRequestAllowed(int X, int Y) {
    static constexpr std::array<int, 23> topics = {0,  1,  2,  3,  4,  6,  13, 14, 15, 16, 17, 18,
                                                   19, 20, 21, 25, 26, 27, 28, 29, 33, 34, 100};
    if (X < 0 || X > 2 || Y < 0 || Y > 999)
        return false;
    return std::find(topics.begin(), topics.end(), Y) != topics.end();
}

int frmDrelmKesa::MessageBoxHelpTopic(int n) {
    if (n >= 600 && n <= 615)
        return n - 599;
    if (n >= 32 && n <= 39)
        return n - 15;
    if (n >= 72 && n <= 79)
        return n - 47;
    return n;
}

void frmDrelmKesa::SetHelpPointers() {
    static constexpr std::array<int, 19> boxes = {600, 601, 602, 603, 605, 612, 613, 614, 615, 32,
                                                  33,  34,  35,  36,  72,  73,  74,  75,  76};
    for (int n : boxes)
        picErrAkt(n)->setCursor(Qt::WhatsThisCursor);
    for (const auto& [k, sw] : imgDIL)
        sw->setCursor(Qt::WhatsThisCursor);
    for (int i = 0; i < 2; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(lblLuftstrom(i)), static_cast<QWidget*>(lblLuft(i)),
                           static_cast<QWidget*>(lblKammer(i)), static_cast<QWidget*>(lblMelderZustand(i))})
            w->setCursor(Qt::WhatsThisCursor);
    }
}
