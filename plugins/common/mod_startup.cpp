/*
 * Stamps the start time and reads the earlier host's language number from the registry.
 */
#include "plugins/common/mod_startup.h"

#include "platform/clock.h"
#include "platform/registry.h"

#include <limits>

namespace modStartup {

StartValues Main() {
    StartValues values;
    values.gStartTime = platform::Now();
    QString text;
    // Without the value gRegLanguage keeps its 0; a text giving no number within 32 bits also
    // gives 0.
    if (RegRead(HKEY_LOCAL_MACHINE, QString::fromLatin1(kEarlierHostKey), QStringLiteral("Language"), text)) {
        const auto number = RegNumber(text, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
        values.gRegLanguage = number ? static_cast<std::int32_t>(*number) : 0;
    }
    return values;
}

} // namespace modStartup
