#pragma once
// A DrelmNet telegram (282 bytes, device 5) with fields set by offset, for the class tests.
#include "testsupport/telegram_builders.h"

namespace drelmnet_test {

inline constexpr int kModule1 = 43;
inline constexpr int kModule2 = 158;

struct Telegram : testsupport::StoredTelegramFields<Telegram> {
    // Frame head, device 5, two modules, time stamp 2024-05-03 10:20:30, byte sum.
    Telegram() : StoredTelegramFields(282, 5) {
        b[9] = 2;
        time(20, 24, 5, 3, 10, 20, 30);
    }
    // A module block with a threshold, a band and a calibration, so nothing is degenerate.
    Telegram& plainModule(int offs) {
        set(offs + 8, 0x03);        // DELVARI and air-flow monitoring
        set16(offs + 39, 1000);     // main-alarm threshold
        set16(offs + 45, 500);      // sensitivity 0.5 %/m
        set16(offs + 50, 500);      // chamber calibration
        set16(offs + 52, 700);      // chamber maximum
        set16(offs + 54, 300);      // chamber minimum
        set16(offs + 48, 500);      // chamber current
        set16(offs + 67, 500);      // air-flow set point
        set16(offs + 69, 400);      // air-flow minimum
        set16(offs + 71, 600);      // air-flow maximum
        set16(offs + 59, 500);      // air flow
        return set(offs + 65, 120); // 20 degrees Celsius
    }
};

} // namespace drelmnet_test
