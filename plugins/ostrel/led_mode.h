#pragma once
// The two-bit state of an indicator LED of device 7 (data block 8). The other families have
// their own states (LEDModus of the plug-in contract); the two are not interchangeable.
#include <cstdint>

enum LEDMode : std::int32_t {
    LED_OFF = 0,
    LED_FLASH = 1,
    LED_BLINK = 2,
    LED_ON = 3,
};
