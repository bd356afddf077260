#pragma once
// Number texts of the bar graph's scale values.
#include "controls/bar_graph/stavik_export.h"

#include <QLocale>
#include <QString>

namespace stavik {

// Formats a scale value with a pattern of digit placeholders:
//   ""        the value in its shortest general form (up to 7 significant digits)
//   "0"       whole number; "0.0", "0.00" fixed decimals; "#" an optional digit ("0.0#")
//   "#,##0"   digit groups; text before and after the placeholders is kept as it stands.
// Halves are rounded away from zero; the locale gives the decimal and group separators.
STAVIK_EXPORT QString FormatScaleValue(float value, const QString& pattern, const QLocale& locale);

} // namespace stavik
