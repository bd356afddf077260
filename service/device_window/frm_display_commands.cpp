// frmDisplay: the write commands and the compare timers of the editors.
#include "service/device_window/frm_display.h"

void frmDisplay::SendCommand(std::int16_t code) {
    Q_UNUSED(code);
}
