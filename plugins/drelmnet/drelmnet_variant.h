#pragma once
// What DrelmNet changes of the DrelmKesa code it is built on: device number 5, its title and
// string table, the greyed-out colour &H8000000A (active border), the window without logger and
// detail windows that shows the main alarm only, and a release that leaves the report viewer.
#include "plugins/drelmkesa/drelmkesa_variant.h"
#include "plugins/drelmnet/drelmnet_export.h"

namespace drelmnet {

inline constexpr const char* kStringTable = ":/strings/drelmnet.txt";

DRELMNET_EXPORT const drelmkesa::Variant& NetVariant();

} // namespace drelmnet
