// frmDisplay: the settings editor and the air-flow editor.
#include "service/device_window/frm_display.h"

bool frmDisplay::SettingsEditMode() const {
    return false;
}
