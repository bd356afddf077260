#include "controls/gauge/anzeige.h"

namespace pelgor {

// Limits apply minimum first, then maximum: a new pair that crosses the old one needs a
// second apply, as the setters refuse crossing values. The right column stands 120 twips
// further right than in the design, so "AzBalkenBreite:" keeps clear of "AzLimitMin:".
Anzeige::Anzeige(QWidget* parent)
    : PropertyPage(QStringLiteral("Anzeige"), 2775, 2280,
                   {
                       {QStringLiteral("AzBalkenBreite"), 120, 120, 120, 360, 1125},
                       {QStringLiteral("AzWert"), 120, 720, 120, 960, 1125},
                       {QStringLiteral("AzBereich"), 120, 1440, 120, 1680, 1125},
                       {QStringLiteral("AzLimitMin"), 1560, 120, 1560, 360, 1140},
                       {QStringLiteral("AzLimitMax"), 1560, 720, 1560, 981, 1140},
                       {QStringLiteral("AzSollWert"), 1560, 1440, 1560, 1680, 1140},
                   },
                   {QStringLiteral("AzWert"), QStringLiteral("AzBereich"), QStringLiteral("AzBalkenBreite"),
                    QStringLiteral("AzLimitMin"), QStringLiteral("AzSollWert"), QStringLiteral("AzLimitMax")},
                   parent) {}

} // namespace pelgor
