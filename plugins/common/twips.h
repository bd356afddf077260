#pragma once
// Design sizes and positions are in twips; 15 twips make one pixel. One conversion for every
// window of the plug-ins: to the nearest pixel, halves away from zero, and positions far off
// any screen held at a sane distance so arithmetic on them cannot overflow.
#include <QRect>
#include <algorithm>
#include <cstdint>

constexpr int TwipsToPixels(std::int64_t twips) {
    constexpr std::int64_t kFar = 1'000'000; // twips, far outside any screen
    const std::int64_t t = std::clamp(twips, -kFar, kFar);
    return static_cast<int>(t >= 0 ? (t * 2 + 15) / 30 : -((-t * 2 + 15) / 30));
}

constexpr QRect TwipsRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    return QRect(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width), TwipsToPixels(height));
}
