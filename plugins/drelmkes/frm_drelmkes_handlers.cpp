// frmDrelmKes: what the window does of its own. The menus, the close box and the two display
// timers are DeviceWindowBase's; the reception lamps' clicks reach the help procedure, which
// lets nothing out (HelpRequest).
#include "plugins/drelmkes/frm_drelmkes.h"

QString frmDrelmKes::VersionText(int major, int minor, int revision) {
    return QStringLiteral("%1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 2, 10, QLatin1Char('0'));
}

QString frmDrelmKes::VersionText() {
    return VersionText(DRELMKES_VERSION_MAJOR, DRELMKES_VERSION_MINOR, DRELMKES_VERSION_PATCH);
}

void frmDrelmKes::SendFaultReset() {
    emit NotifySend(std::vector<std::uint8_t>{kDeviceNumber, 2});
}
