#pragma once
// Section 1 of the protocol report, the device part: the two comment lines, the window title
// and board numbers, the LED states, the detector modules, the settings of both settings tabs,
// the programmable-relay matrix and the sensor alarm thresholds. Legends and values are copied
// from the device window as it shows them; which optional rows appear follows the features.
#include "service/report/protocol_source.h"

#include <QString>
#include <optional>

namespace report {

// The 80 lines of section 1; nothing when the build went wrong (an empty smoke-level or chamber
// legend, a row beyond the page), so the report keeps the section it had.
std::optional<QString> BuildProtocolDevicePart(const QString& comment1, const QString& comment2,
                                               const ProtocolSource& window, const DeviceLeds& leds,
                                               const display::DeviceFeatures& features);

// The order of the relay-event rows: main alarm 1, pre-alarm 1, main alarm 2, pre-alarm 2, the
// rest in their own order.
inline constexpr std::array<int, 16> kRelayRowOrder{0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

} // namespace report
