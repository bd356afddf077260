#pragma once
// Whether a property set brings nothing new, so that a control can skip its layout and repaint.
// Floating-point values are the same only bit for bit: 0 and -0 stay apart, and a set of the
// very not-a-number the control holds changes nothing.
#include <bit>
#include <cstdint>
#include <type_traits>

template <class T> bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    else
        return a == b;
}
