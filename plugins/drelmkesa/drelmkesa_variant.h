#pragma once
// What tells apart the families built on this plug-in's code. DrelmKesa (device 6) and DrelmNet
// (device 5, plugins/drelmnet) share one class, one window and one decoder; the variant says
// which device they serve, where their texts come from, and what DrelmNet's smaller window
// leaves out.
#include "controls/offscreen/ole_color.h"
#include "plugins/drelmkesa/drelmkesa_export.h"

#include <cstdint>

namespace drelmkesa {

struct Variant {
    // The first byte of every command and the Nr of every help request.
    std::uint8_t deviceNumber;
    // The device name the Info entry reports, and the entry's caption before the first language.
    const char* device;
    const char* infoCaption;
    // The resource path of the string table.
    const char* stringTable;
    // The window's inner height in twips.
    int clientHeightTwips;
    // The data logger, the detail windows and the logging window. Without them the window has
    // neither menu, and no log line is ever raised.
    bool loggerAndDetails;
    // The smoke-level frame shows only the main-alarm row and the relay frame only main alarm
    // and fault; the pre- and info-alarm rows and relay boxes lie below the visible area, still
    // written, never seen.
    bool mainAlarmOnly;
    // The grey of an inactive lamp and of a greyed value box.
    OLE_COLOR greyedOut;
    // The object's release also unloads the shared comment dialog and report viewer. Without it
    // a report that is open stays open.
    bool releasesSharedWindows;
    // The library's version, for the Info entry.
    int versionMajor;
    int versionMinor;
    int versionPatch;
};

// DrelmKesa itself.
DRELMKESA_EXPORT const Variant& KesaVariant();

} // namespace drelmkesa
