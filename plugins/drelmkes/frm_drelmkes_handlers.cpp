// frmDrelmKes: what the window does of its own. The menus, the close box and the two display
// timers are DeviceWindowBase's; the reception lamps' clicks reach the help procedure, which
// lets nothing out (HelpRequest).
#include "plugins/drelmkes/frm_drelmkes.h"

QString frmDrelmKes::VersionText() {
    return DeviceWindowBase::VersionText(DRELMKES_VERSION_MAJOR, DRELMKES_VERSION_MINOR,
                                         DRELMKES_VERSION_PATCH);
}

void frmDrelmKes::SendFaultReset() {
    emit NotifySend(std::vector<std::uint8_t>{kDeviceNumber, 2});
}
