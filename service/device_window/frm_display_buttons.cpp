// frmDisplay: the reset, extinguishing-module and localisation buttons.
#include "service/device_window/frm_display.h"
