#pragma once
// What the extinguishing-module and device-settings dialogs read from the value model and how
// they write it, without widgets: the module list, the default text of a device value, a
// module's eight failure lamps and the manual-release values of a module.
#include "service/device_window/display_states.h"

#include <QString>
#include <array>
#include <optional>

class clsQuendValues;

namespace dialogvalues {

inline constexpr int kModuleCount = 10;
inline constexpr int kModuleFailureBits = 8;
// The help topic of module failure bit 0; bit n is topic + n.
inline constexpr std::int16_t kFirstModuleFailureTopic = 51;

// A serial number as the module list shows it: the whole number, no decimals.
QString SerialText(double serial);

// The next text of one entry of the module list for the serial number the device reports: an
// empty place ("0") takes a module that appears, a module that changes or disappears
// (serial 0) is written again; an entry that already shows the serial stays as it is.
QString SerialEntryText(const QString& entry, double serial);

// The default text of a single-precision device value. A whole value is written with all its
// digits (50000000, not 5E+07), so that the compare after a send can match what the validator
// left in its box; other values with up to seven significant digits in the user's format.
QString SingleText(float value);
// A value the device sent without one (a float with exponent field 255) gives "#".
QString SingleText(const std::optional<float>& value);

// Module m's failure bits 0..7: active, stored and valid.
std::array<display::FaultLamp, kModuleFailureBits> ReadModuleFailureLamps(clsQuendValues& values, int m);

// The three manual-release values of module m as the dialog shows them: alarm resistor, normal
// resistor, tolerance. A value the device sent without a number shows "#", so the label never
// keeps an older value that looks current.
std::array<QString, 3> ReadModuleResistors(clsQuendValues& values, int m);
// The same of the device itself.
std::array<QString, 3> ReadDeviceResistors(clsQuendValues& values);

} // namespace dialogvalues
