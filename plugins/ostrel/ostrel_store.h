#pragma once
// The stored-data container: all eight blocks of the value model as one telegram list, which
// the plug-in class raises with NotifyStore (serial 0 and no path from the menu, the device's
// serial from the decoder's AutoSave, the serial and the list file from the automatic scan).
// The host writes it as a data file and loads it back as eight telegrams.
//
// Layout, one byte per element: 00, 08, the eight block lengths as high and low byte, the
// eight blocks one after the other, and one trailing element that is never filled (0, which
// the host writes as "&H00 ": saved files keep that byte). The blocks always have their stored
// sizes, so the container always has 860 elements.
#include "link/bytes.h"
#include "plugins/ostrel/ostrel_export.h"

#include <cstddef>

class clsOstrelValues;

namespace ostrel {

inline constexpr std::size_t kStoreContainerSize = 860;
// The element after the last block byte.
inline constexpr std::size_t kStoreTrailingElement = kStoreContainerSize - 1;

// The container of the blocks as they are now; a block not received is all zeros.
OSTREL_EXPORT Bytes BuildStoreContainer(const clsOstrelValues& values);

} // namespace ostrel
