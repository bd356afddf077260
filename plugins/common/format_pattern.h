#pragma once
// Number texts by format pattern, as every plug-in window, report and log writes them:
// "0" is a digit always written, "#" a digit written only when significant, "." the decimal
// separator (taken from the locale: a comma on a German system), "," in the integer part
// groups thousands. The value is rounded to the decimals of the pattern. Text before and
// after the digit placeholders is copied as it stands ("0 %" gives "12 %").
//
//   FormatPattern(1.25, u"##0.00")  -> "1.25"      FormatPattern(0.0, u"#")      -> ""
//   FormatPattern(2.5, u"0")        -> "3"         FormatPattern(7, u"0000")     -> "0007"
//   FormatPattern(0.5, u"0.0##")    -> "0.5"       FormatPattern(-99.95, u"0.0") -> "-100.0"
//
// The value is taken as its shortest exact decimal text first, so 1.005 rounds to 1.01 and a
// single-precision 2.675f to 2.68, as a technician reading the value would expect. A value that
// rounds to zero carries no minus sign. Infinity and not-a-number give an empty text.
#include "plugins/common/plugin_common_export.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <concepts>

enum class Rounding {
    HalfAwayFromZero, // what the patterns do
    HalfEven,         // only where a rounding is explicitly half-even
};

PLUGIN_COMMON_EXPORT QString FormatPattern(double value, QStringView pattern,
                                           const QLocale& locale = QLocale(),
                                           Rounding rounding = Rounding::HalfAwayFromZero);
// Single-precision values are read as the single they are (2.675f is 2.675, not 2.67499995).
PLUGIN_COMMON_EXPORT QString FormatPattern(float value, QStringView pattern,
                                           const QLocale& locale = QLocale(),
                                           Rounding rounding = Rounding::HalfAwayFromZero);

template <std::integral T>
QString FormatPattern(T value, QStringView pattern, const QLocale& locale = QLocale(),
                      Rounding rounding = Rounding::HalfAwayFromZero) {
    return FormatPattern(static_cast<double>(value), pattern, locale, rounding);
}

// Round half to even at the given number of decimals, for the places that call for it.
PLUGIN_COMMON_EXPORT double RoundHalfEven(double value, int decimals = 0);
