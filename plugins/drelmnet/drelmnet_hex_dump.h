#pragma once
// DrelmNet's own build of the common hex-dump window: caption "Tolvad 2", nine columns after
// loading, a watched byte in hex shows its number and value only ("012 : 5C "). Nothing in the
// plug-in opens it; it is there for whoever builds it with this variant.
#include "plugins/common/frm_hex_dump.h"
#include "plugins/drelmnet/drelmnet_export.h"

namespace drelmnet {

DRELMNET_EXPORT frmHexDump::Variant HexDumpVariant();

} // namespace drelmnet
