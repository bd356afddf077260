#include "controls/gauge/anzeige.h"

namespace pelgor {

// Limits apply minimum first, then maximum: a new pair that crosses the old one needs a
// second apply, as the setters refuse crossing values.
Anzeige::Anzeige(QWidget* parent)
    : PropertyPage(QStringLiteral("Anzeige"), 2775, 2280,
                   {
                       {QStringLiteral("AzBalkenBreite"), 120, 120, 120, 360, 1125},
                       {QStringLiteral("AzWert"), 120, 720, 120, 960, 1125},
                       {QStringLiteral("AzBereich"), 120, 1440, 120, 1680, 1125},
                       {QStringLiteral("AzLimitMin"), 1440, 120, 1440, 360, 1140},
                       {QStringLiteral("AzLimitMax"), 1440, 720, 1440, 981, 1140},
                       {QStringLiteral("AzSollWert"), 1440, 1440, 1440, 1680, 1140},
                   },
                   {QStringLiteral("AzWert"), QStringLiteral("AzBereich"), QStringLiteral("AzBalkenBreite"),
                    QStringLiteral("AzLimitMin"), QStringLiteral("AzSollWert"), QStringLiteral("AzLimitMax")},
                   parent) {}

} // namespace pelgor
