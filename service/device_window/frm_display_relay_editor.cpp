// frmDisplay: the relay editor and the sensor temperature alarm editor.
#include "service/device_window/frm_display.h"

bool frmDisplay::RelayEditMode() const {
    return false;
}

bool frmDisplay::SensorTempAlarmEditMode() const {
    return false;
}
