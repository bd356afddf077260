#pragma once
// Which device a serial port number stands for: the setting [Ports] COMk, else
// /dev/ttyUSB(k-1) (USB adapters are what technicians plug in).
#include <QString>

namespace platform {

// The device of port number 1..16; an empty text for other numbers.
QString SerialDevicePath(int portNumber);

} // namespace platform
