/*
 * Sets up the "Marken" property page for MarkenTxtMin, MarkenTxtMax and MarkenTxtSoll, passing the
 * page base its title, size figures, one entry per text and the names again in the order Min,
 * Soll, Max.
 */
#include "controls/gauge/marken.h"

namespace pelgor {

Marken::Marken(QWidget* parent)
    : PropertyPage(
          QStringLiteral("Marken"), 1470, 2340,
          {
              {QStringLiteral("MarkenTxtMin"), 120, 150, 120, 432, 1140},
              {QStringLiteral("MarkenTxtMax"), 120, 855, 120, 1131, 1140},
              {QStringLiteral("MarkenTxtSoll"), 120, 1545, 120, 1830, 1140},
          },
          {QStringLiteral("MarkenTxtMin"), QStringLiteral("MarkenTxtSoll"), QStringLiteral("MarkenTxtMax")},
          parent) {}

} // namespace pelgor
