#pragma once
// A Drelma telegram with fields set by offset, for the decoder and window tests.
#include "testsupport/telegram_builders.h"

namespace drelma_test {

inline constexpr int kModule1 = 43;
inline constexpr int kModule2 = 160;

struct Telegram : testsupport::StoredTelegramFields<Telegram> {
    // 286 bytes: frame head, device 12, one module, time stamp 2024-07-04 12:30:45, byte sum.
    Telegram() : StoredTelegramFields(286, 12) {
        b[9] = 1;
        time(20, 24, 7, 4, 12, 30, 45);
    }
};

} // namespace drelma_test
