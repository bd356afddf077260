#pragma once
// How the start form makes the device window frmDisplay (service/device_window/), which it
// knows only as a DeviceWindow. The start form creates it through the factory set here the
// first time the language is applied; until a device window is registered a stand-in takes
// the telegrams and shows nothing.
#include "service/base/device_window.h"

#include <functional>
#include <memory>

class frmQuenda;

using DeviceWindowFactory = std::function<std::unique_ptr<DeviceWindow>(frmQuenda& startForm)>;

// Registers how frmDisplay is made; returns the previous factory. {} restores the stand-in.
DeviceWindowFactory SetDeviceWindowFactory(DeviceWindowFactory factory);

std::unique_ptr<DeviceWindow> NewDeviceWindow(frmQuenda& startForm);
