// frmDrelma: what the technician's clicks and the window's timers do.
#include "plugins/drelma/frm_drelma.h"

#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"

#include <algorithm>
#include <array>

// The constructor calls this last, after every control exists, because SetHelpPointers walks
// picErrAkt, imgDIL and the gauge labels. The reset timers are stopped before the display timers
// start.
void frmDrelma::Form_Load() {
    stopResetTimers();
    SetHelpPointers();
    startDisplayTimers();
}

QString frmDrelma::VersionText() {
    return DeviceWindowBase::VersionText(DRELMA_VERSION_MAJOR, DRELMA_VERSION_MINOR, DRELMA_VERSION_PATCH);
}

// --- Menus -----------------------------------------------------------------------------------

void frmDrelma::mnuSetAlarmLevelModule01_Click() {
    // The emitted number is the 1-based module whose alarm levels are asked for; module 2's entry
    // sends 2.
    emit NotifyShowAlarmLevels(1);
}
void frmDrelma::mnuSetAlarmLevelModule02_Click() {
    emit NotifyShowAlarmLevels(2);
}

QString frmDrelma::accessCodeCaption() const {
    return QStringLiteral("VESTRA ALMIRA");
}

namespace {

// show() followed by raise() brings a shared window to the front even when it is already open.
void showShared(QWidget* window) {
    window->show();
    window->raise();
}

} // namespace

// NotifyRefreshData is emitted before the shared frmDevA singleton is shown.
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
    // There are 23 allowed topic numbers, and Y must match one of them exactly.
    static constexpr std::array<int, 23> topics = {0,  1,  2,  3,  4,  6,  13, 14, 15, 16, 17, 18,
                                                   19, 20, 21, 25, 26, 27, 28, 29, 33, 34, 100};
    // Any X outside 0 to 2 is refused whatever Y is. For example, (1, 33) passes, (1, 5) fails and
    // (3, 0) fails.
    if (X < 0 || X > 2)
        return false;
    return std::find(topics.begin(), topics.end(), Y) != topics.end();
}

void frmDrelma::SetHelpPointers() {
    // Exactly the controls whose clicks pass the whitelist get the help pointer.
    for (const auto& [n, box] : picErrAkt) {
        // A message box gets the help pointer only if its topic passes with X = 1; boxes with
        // unlisted topics keep the default cursor.
        if (HelpRequestAllowed(1, MessageBoxHelpTopic(n)))
            box->setCursor(Qt::WhatsThisCursor);
    }
    // All 20 DIL switches (imgDIL 0 to 19) get the pointer; the layout gives them topic 100, which
    // is listed.
    for (const auto& [k, sw] : imgDIL)
        sw->setCursor(Qt::WhatsThisCursor);
    // These labels carry topics 33 and 34 from buildStateTab, and both topics are on the list.
    for (int i = 0; i < 2; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(lblLuftstrom(i)), static_cast<QWidget*>(lblLuft(i)),
                           static_cast<QWidget*>(lblKammer(i)), static_cast<QWidget*>(lblMelderZustand(i))})
            w->setCursor(Qt::WhatsThisCursor);
    }
}
