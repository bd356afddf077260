#include "controls/bar_graph/skala.h"

namespace stavik {

// Fields in keyboard order; every text box is 1125 twips wide. Apply writes, and a new
// selection reads, from the number format down to the tick length.
Skala::Skala(QWidget* parent)
    : PropertyPage(QStringLiteral("Skala"), 3270, 4455,
                   {
                       {QStringLiteral("SkStrichBreite"), 210, 886, 210, 1164, 1125},
                       {QStringLiteral("SkHauptStriche"), 210, 195, 210, 473, 1125},
                       {QStringLiteral("SkUnterStriche"), 1650, 195, 1650, 473, 1125},
                       {QStringLiteral("SkWerteBereich"), 1650, 2268, 1680, 2546, 1125},
                       {QStringLiteral("SkAnfangsWert"), 210, 2268, 210, 2546, 1125},
                       {QStringLiteral("SkWerteAnz"), 1650, 886, 1650, 1164, 1125},
                       {QStringLiteral("SkEinheit"), 1650, 1577, 1650, 1855, 1125},
                       {QStringLiteral("SkFormat"), 210, 1577, 210, 1855, 1125},
                   },
                   {QStringLiteral("SkFormat"), QStringLiteral("SkEinheit"), QStringLiteral("SkWerteAnz"),
                    QStringLiteral("SkAnfangsWert"), QStringLiteral("SkWerteBereich"),
                    QStringLiteral("SkUnterStriche"), QStringLiteral("SkHauptStriche"),
                    QStringLiteral("SkStrichBreite")},
                   parent) {}

} // namespace stavik
