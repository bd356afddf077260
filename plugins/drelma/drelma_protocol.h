#pragma once
// The service report of the Drelma plug-in: the two-module panels' page (panel_protocol.h) with
// Drelma's module blocks at 43 and 160 and no info-alarm relay line. clsDrelma::BuildProtocol
// collects the texts, asks for the two comment lines and shows the page in the report viewer.
#include "link/bytes.h"
#include "plugins/common/panel_protocol.h"

#include <QString>

namespace drelma {

inline constexpr PanelProtocolLayout kProtocolLayout{{43, 160}, true, false};

// The report page for the kept telegram (286 bytes; missing bytes read as 0). `boxTitle` is the
// title of the cell formatter's message boxes.
ProtocolPage BuildProtocolPage(const PanelProtocolTexts& texts, const Bytes& telegram,
                               const QString& boxTitle = QStringLiteral("Drelma"));

} // namespace drelma
