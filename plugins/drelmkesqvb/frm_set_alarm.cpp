#include "plugins/drelmkesqvb/frm_set_alarm.h"

namespace drelmkesqvb {

frmSetAlarm::frmSetAlarm(QWidget* parent) : QDialog(parent) {}

void frmSetAlarm::SetDetector(std::int16_t intDeviceNumber, std::int16_t intDetectorNr, std::int16_t,
                              std::int16_t, std::int16_t) {
    mintDeviceNumber = intDeviceNumber;
    mintDetectorNr = intDetectorNr;
}

} // namespace drelmkesqvb
