// frmDrelmKesa: what the technician's clicks and the window's timers do.
#include "plugins/drelmkesa/frm_drelmkesa.h"

#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"

#include <algorithm>
#include <array>

void frmDrelmKesa::Form_Load() {
    stopResetTimers();
    SetHelpPointers();
    startDisplayTimers();
}

QString frmDrelmKesa::VersionText() {
    return DeviceWindowBase::VersionText(DRELMKESA_VERSION_MAJOR, DRELMKESA_VERSION_MINOR,
                                         DRELMKESA_VERSION_PATCH);
}

// --- Menus of the logger and the detail windows (hidden by the class) ------------------------

QString frmDrelmKesa::accessCodeCaption() const {
    return QStringLiteral("VESTRA BELTRO/a");
}

// Each entry loads its window first, so that the refresh fills it, then shows it.
void frmDrelmKesa::mnuDevA_Click() {
    ShowRefreshed(frmDevA::Default());
}

void frmDrelmKesa::mnuDevB_Click() {
    ShowRefreshed(frmDevB::Default());
}

void frmDrelmKesa::mnuHEX_Click() {
    frmHexDump* hex = frmHexDump::Default();
    // Its message boxes carry this plug-in's title, not the program's.
    hex->setAppTitle(QStringLiteral("DrelmKesa"));
    ShowRefreshed(hex);
}

// --- Help ------------------------------------------------------------------------------------

bool frmDrelmKesa::HelpRequestAllowed(int X, int Y) {
    static constexpr std::array<int, 23> topics = {0,  1,  2,  3,  4,  6,  13, 14, 15, 16, 17, 18,
                                                   19, 20, 21, 25, 26, 27, 28, 29, 33, 34, 100};
    if (X < 0 || X > 2 || Y < 0 || Y > 999)
        return false;
    return std::find(topics.begin(), topics.end(), Y) != topics.end();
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
