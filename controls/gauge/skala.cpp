/*
 * Sets up the "Skala" property page for SkStrichBreite, SkHauptStriche and SkUnterStriche, passing
 * the page base its title, size figures, one entry per property and the names again in reverse
 * order.
 */
#include "controls/gauge/skala.h"

namespace pelgor {

Skala::Skala(QWidget* parent)
    : PropertyPage(QStringLiteral("Skala"), 1425, 2220,
                   {
                       {QStringLiteral("SkStrichBreite"), 90, 120, 90, 360, 1125},
                       {QStringLiteral("SkHauptStriche"), 90, 765, 90, 1020, 1125},
                       {QStringLiteral("SkUnterStriche"), 90, 1425, 90, 1670, 1125},
                   },
                   {QStringLiteral("SkUnterStriche"), QStringLiteral("SkHauptStriche"),
                    QStringLiteral("SkStrichBreite")},
                   parent) {}

} // namespace pelgor
