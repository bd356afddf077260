#pragma once
// What the indicator lamps of devices 7 and 10 show at a timer tick. A lamp's state is the
// device's two-bit code: 0 off, 1 flashing, 2 blinking, 3 on. Each window gives its own colour
// type and its dark colour; no value leaves the lamp as it is.
#include <cstdint>
#include <optional>

namespace lamp {

constexpr std::int32_t kOff = 0;
constexpr std::int32_t kFlashing = 1;
constexpr std::int32_t kBlinking = 2;
constexpr std::int32_t kOn = 3;

// At a blink tick: off dark, on lit, blinking by the phase; a flashing lamp is left to the
// flash ticks.
template <class Colour>
std::optional<Colour> BlinkColour(std::int32_t state, bool blinkPhase, Colour lit, Colour dark) {
    switch (state) {
    case kOff:
        return dark;
    case kBlinking:
        return blinkPhase ? lit : dark;
    case kOn:
        return lit;
    default:
        return std::nullopt;
    }
}

// At a flash tick only a flashing lamp changes: lit in the short phase, dark in the long one.
template <class Colour>
std::optional<Colour> FlashColour(std::int32_t state, bool flashPhase, Colour lit, Colour dark) {
    if (state != kFlashing)
        return std::nullopt;
    return flashPhase ? lit : dark;
}

} // namespace lamp
