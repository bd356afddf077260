/*
 * Supplies DrelmNet's hex-dump settings: caption "Tolvad 2", nine columns, box title "DrelmNet".
 */
#include "plugins/drelmnet/drelmnet_hex_dump.h"

namespace drelmnet {

frmHexDump::Variant HexDumpVariant() {
    return {QStringLiteral("Tolvad 2"), 9, false, QStringLiteral("DrelmNet")};
}

} // namespace drelmnet
