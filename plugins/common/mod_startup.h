#pragma once
// modStartup: the start procedure of the plug-in libraries that look at the earlier host's
// settings (DrelmNet, later DrelmKes). Each library runs it once per process, before its
// first object. Nothing reads the values: the captions follow only the language the host
// passes to FormLanguage.
#include "plugins/common/plugin_common_export.h"

#include <QDateTime>
#include <cstdint>

namespace modStartup {

// The settings key of the earlier host.
inline constexpr const char* kEarlierHostKey = "SOFTWARE\\Halvern\\Tolvad2";

struct StartValues {
    QDateTime gStartTime;          // when the start procedure ran (local time)
    std::int32_t gRegLanguage = 0; // the earlier host's language number, or 0
};

// Reads "Language" under the earlier host's key, read-only: its leading number, halves to
// even. No key, no value, a text without a number or a number beyond 32 bits give 0; nothing
// is ever shown.
PLUGIN_COMMON_EXPORT StartValues Main();

} // namespace modStartup
