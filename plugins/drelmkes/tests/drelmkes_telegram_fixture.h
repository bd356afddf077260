#pragma once
// A DrelmKes telegram (182 bytes) with fields set by offset, for the decoder and class tests.
#include "testsupport/telegram_builders.h"

namespace drelmkes_test {

// Where module k's block starts.
constexpr int kBlock[2] = {37, 105};

struct Telegram : testsupport::StoredTelegramFields<Telegram> {
    // A running device with two modules: operation on, fault relays at rest (closed), levels
    // below every threshold, an air-flow band and a detector-state band, so nothing is
    // degenerate; time stamp 2024-03-05 14:07:09.
    Telegram() : StoredTelegramFields(182, 2, ShortFrame{}) {
        set(1, 173); // the device announces 173 for its 171 payload bytes
        set(11, 2);
        set(19, 0x03);
        set(20, 0x88);
        for (int m = 0; m < 2; ++m) {
            const int o = kBlock[m];
            set32(o + 0, 1000 + m);
            set16(o + 4, 18).set(o + 6, 1).set(o + 7, 1);
            set(o + 9, 0x20).set(o + 10, 10).set16(o + 11, 30);
            set16(o + 16, 100).set16(o + 18, 1000).set16(o + 20, 700).set16(o + 22, 400).set16(o + 24, 2000);
            set16(o + 26, 1000).set16(o + 28, 1000).set16(o + 30, 2000).set16(o + 32, 0);
            set16(o + 41, 100).set16(o + 43, 100).set16(o + 45, 50).set16(o + 47, 150);
            set(o + 49, 120).set(o + 50, 128);
        }
        time(20, 24, 3, 5, 14, 7, 9);
    }
    // A field of module m's block.
    Telegram& mod(int m, int k, std::uint8_t v) { return set(kBlock[m] + k, v); }
    Telegram& mod16(int m, int k, int v) { return set16(kBlock[m] + k, v); }
};

} // namespace drelmkes_test
