#pragma once
// The arithmetic of the device window's editors, without widgets: the one check of typed
// numbers, the number texts the editors write back, the suction-time windows computed from
// the transport times, and the labels' numbers.
#include "plugins/ostrel/ostrel_export.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace ostrel {

// CheckInputValue: the window's check of a typed number. A comma counts as a decimal point.
// intErr: 0 valid, 2 no number (or a second point), -1 below dblMin, 1 above dblMax (both
// limits allowed), -2 any other failure. dblResult: on 0 the number rounded to intDecimals
// (0..5) by the format patterns "#0" to "#0.00000" (unrounded for other counts), else 0.
OSTREL_EXPORT void CheckInputValue(const QString& vntValue, double dblMin, double dblMax,
                                   std::int16_t intDecimals, std::int16_t& intErr, double& dblResult);

// A number as the locale writes it plainly: its decimal separator, no grouping, no trailing
// zeros ("0.15", "60", "12.3"; "0,15" in German).
OSTREL_EXPORT QString PlainNumberText(double value);

// The number a value label shows, as the locale reads it. A label that holds no number (its
// design text before the device reported anything) counts as 0.
OSTREL_EXPORT double LabelNumber(const QString& text);

// The suction-time windows of N holes (2..5) in hundredths of a second from their transport
// times t(0..N-1) in seconds with one decimal: hole 0 starts at half its time, each border lies
// halfway between two holes' times (the next window one above it), and the last window ends
// as far beyond its hole as the one before it. Holes N..4 get 0 to 0. No windows for another
// N.
struct LocWindows {
    std::array<QString, 5> min;
    std::array<QString, 5> max;
};
OSTREL_EXPORT std::optional<LocWindows> LocalizationWindows(const std::array<double, 5>& t, int N);

} // namespace ostrel
