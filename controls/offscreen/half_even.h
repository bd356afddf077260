#pragma once
// Whole-number conversions of the drawing arithmetic: nearest integer, halves to even
// (2.5 -> 2, 3.5 -> 4). A result that does not fit, or a value that is not a number, fails.
#include <cmath>
#include <cstdint>
#include <optional>

inline std::optional<std::int32_t> RoundLong(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    const double r = std::nearbyint(x); // the default rounding mode rounds halves to even
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

inline std::optional<std::int16_t> RoundInt16(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    const double r = std::nearbyint(x);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}
