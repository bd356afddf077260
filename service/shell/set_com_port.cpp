/*
 * Switches the start form's serial port to a new number and records that number in the stored
 * settings. It does nothing when there is no start form or the number does not fit 16 bits.
 */
#include "service/shell/set_com_port.h"

#include "service/base/mod_reg_settings.h"
#include "service/shell/frm_quenda.h"

#include <cstdint>
#include <limits>

namespace {

bool fitsInt16(int v) {
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

void SetComPort(int port) {
    frmQuenda* form = QuendaForm();
    if (!form || !fitsInt16(port))
        return;
    serial::SerialPort& com = form->comMSComm1();
    // ClosePort also stops the receive timer and clears the buffer, so no bytes from the old port
    // are read after the switch.
    if (com.isOpen())
        form->ClosePort();
    std::int16_t p = std::int16_t(port);
    if (p >= 1 && p <= 16) {
        com.setPortNumber(p);
        if (!form->OpenPort())
            return;
    } else {
        p = 0;
    }
    if (p != RegGetPort())
        RegSavePort(p);
}
