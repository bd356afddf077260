#pragma once
// A Drelm1 telegram (59 bytes) with fields set by offset, for the decoder and class tests.
#include "testsupport/telegram_builders.h"

namespace drelm1_test {

struct Telegram : testsupport::StoredTelegramFields<Telegram> {
    // A running detector: operation on, both relays at rest (fault relay energised), a smoke
    // value below its threshold, an air-flow band and a detector-state band, so nothing is
    // degenerate; time stamp 2024-03-05 10:20:30.
    Telegram() : StoredTelegramFields(59, 1, ShortFrame{}) {
        set32(3, 1234);
        set(7, 18).set(8, 1).set(9, 1);
        set16(10, 300).set16(12, 1000).set16(14, 1500);
        set(16, 0x11);
        set16(25, 100).set16(27, 100).set16(29, 50).set16(31, 150);
        set(33, 120).set(34, 0);
        set16(37, 500).set16(39, 500).set16(41, 700).set16(43, 300);
        set(47, 10).set16(48, 30);
        time(20, 24, 3, 5, 10, 20, 30);
    }
};

} // namespace drelm1_test
