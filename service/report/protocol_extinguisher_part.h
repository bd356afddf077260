#pragma once
// Section 2 of the protocol report: the device numbers again, the extended device settings (beta
// values, manual release), the localisation values and one block per group of extinguishing
// modules. Legends are the captions of the device window and of the settings and details
// dialogs; a module is present when the window shows a serial number other than 0.
#include "service/report/protocol_source.h"

#include <QString>
#include <optional>

namespace report {

// The 80 lines of section 2; nothing when the build went wrong (a module serial the window
// shows that is not a number, a resistor value the device sent without a value).
std::optional<QString> BuildProtocolExtinguisherPart(const ProtocolSource& window,
                                                     const SettingsValues& values,
                                                     const display::DeviceFeatures& features);

} // namespace report
