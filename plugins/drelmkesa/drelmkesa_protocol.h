#pragma once
// The service report of the DrelmKesa plug-in: the two-module panels' page (panel_protocol.h)
// with this family's module blocks at 43 and 158 and all four relay lines.
// clsDrelmKesa::BuildProtocol collects the texts, asks for the two comment lines and shows the
// page in the report viewer.
#include "link/bytes.h"
#include "plugins/common/panel_protocol.h"

#include <QString>

namespace drelmkesa {

inline constexpr PanelProtocolLayout kProtocolLayout{{43, 158}, true, true};

// The report page for the kept telegram (282 bytes; missing bytes read as 0).
ProtocolPage BuildProtocolPage(const PanelProtocolTexts& texts, const Bytes& telegram,
                               const PanelProtocolLayout& layout = kProtocolLayout);

} // namespace drelmkesa
