#include "host/frm_main.h"

#include "host/cls_log.h"
#include "host/globals.h"
#include "host/link/hex_text.h"
#include "host/link/mod_checksum.h"

// Checks and logging only; the plug-in hosting builds on this.
void frmMain::TelegramDispatch(const Bytes& telegram) {
    const Bytes tel = telegram;
    if (mblnExeStarted)
        return;
    if (tel.size() < 4 || !SumCheck(tel))
        return;
    const bool longForm = tel[1] == 0xFF;
    const std::size_t headerLength = longForm ? 4 : 2;
    if (tel.size() <= headerLength)
        return;
    const int payloadLength = longForm ? tel[2] * 256 + tel[3] : tel[1];
    const int deviceNumber = tel[headerLength];
    if (gMenuBusy)
        return;
    switch (deviceNumber) {
    case 1: case 2: case 5: case 6: case 7: case 8: case 9: case 10: case 12:
        break;
    default:
        gLog().Out(LogTimePrefix() + QStringLiteral(" -> UNKNOWN DEVICE NUMBER: ") + ByteArrayToHexText(tel));
        return;
    }
    if (deviceNumber == 2) {
        if (payloadLength != 173)
            return;
    } else if (payloadLength != int(tel.size()) - int(headerLength) - 9) {
        return;
    }
    if ((deviceNumber == 7 || deviceNumber == 10) &&
        CrcCheck(tel, int(headerLength), int(tel.size()) - 1 - 9) != 0)
        return;
}
