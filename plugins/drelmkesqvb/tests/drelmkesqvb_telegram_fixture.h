#pragma once
// A QVB telegram (304 bytes, devices 8 and 9) with fields set by offset, for the decoder and
// class tests.
#include "testsupport/telegram_builders.h"

namespace drelmkesqvb_test {

inline constexpr int kModule1 = 45;
inline constexpr int kModule2 = 170;

struct Telegram : testsupport::StoredTelegramFields<Telegram> {
    // 304 bytes: frame head, the device, one module, time stamp 2024-05-03 10:20:30, byte sum.
    explicit Telegram(std::uint8_t device = 8) : StoredTelegramFields(304, device) {
        b[11] = 1;
        time(20, 24, 5, 3, 10, 20, 30);
    }
    // A module block with a threshold, a band and a calibration, so nothing is degenerate.
    Telegram& plainModule(int offs) {
        set(offs + 8, 0x03);        // DELVARI and air-flow monitoring
        set16(offs + 37, 500);      // smoke level, filtered
        set16(offs + 39, 1000);     // main-alarm threshold
        set16(offs + 45, 2000);     // sensitivity 2 %/m
        set16(offs + 50, 1000);     // chamber calibration
        set16(offs + 52, 2000);     // chamber maximum
        set16(offs + 54, 0);        // chamber minimum
        set16(offs + 48, 1000);     // chamber current
        set16(offs + 67, 100);      // air-flow set point
        set16(offs + 69, 50);       // air-flow minimum
        set16(offs + 71, 150);      // air-flow maximum
        set16(offs + 59, 125);      // air flow
        set(offs + 65, 120);        // 20 degrees Celsius
        set(offs + 116, 2);         // medium air-flow range
        set(offs + 117, 80);        // main alarm at 80 %
        set(offs + 118, 50);        // pre-alarm at 50 %
        return set(offs + 119, 30); // info alarm at 30 %
    }
};

} // namespace drelmkesqvb_test
