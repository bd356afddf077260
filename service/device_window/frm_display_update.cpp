// frmDisplay: the display update.
#include "service/device_window/frm_display.h"

void frmDisplay::UpdateDisplay() {}
