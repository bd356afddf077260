#pragma once
// The service report of the DrelmKesQVB plug-in: the two-module panels' page (panel_protocol.h)
// with the QVB board two bytes further on, the QVB bus and the stored fault in place of the
// shut-off line, six board messages under the board heading and the module blocks at 45 and 170.
// Device 9 has the main alarm only: its page has no pre- and info-alarm relay lines.
// clsDrelmKesQVB::BuildProtocol collects the texts, asks for the two comment lines and shows the
// page in the report viewer.
#include "link/bytes.h"
#include "plugins/common/panel_protocol.h"

#include <QString>
#include <array>

namespace drelmkesqvb {

inline constexpr std::array<int, 6> kProtocolBoardGroup{2, 3, 8, 9, 10, 11};

// The page layout for the device number of the kept telegram.
PanelProtocolLayout ProtocolLayout(int device);

// The report page for the kept telegram (304 bytes; missing bytes read as 0).
ProtocolPage BuildProtocolPage(const PanelProtocolTexts& texts, const Bytes& telegram, int device);

} // namespace drelmkesqvb
