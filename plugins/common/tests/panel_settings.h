#pragma once
// The English language and units the module families' decoder tests decode with.
#include "plugins/common/panel_decode.h"

#include <QString>
#include <cstdint>

namespace plugintest {

// English words under the family's window `title`, with the units given (1 = degrees Celsius and
// per cent per metre).
inline PanelSettings EnglishSettings(const QString& title, std::int16_t temp = 1, std::int16_t smoke = 1) {
    PanelSettings s;
    s.title = title;
    s.luftBereich = {QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large"),
                     QStringLiteral("very large")};
    s.ein = QStringLiteral("On");
    s.aus = QStringLiteral("Off");
    s.temp = temp;
    s.smoke = smoke;
    return s;
}

} // namespace plugintest
