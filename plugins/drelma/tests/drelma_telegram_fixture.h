#pragma once
// A Drelma telegram with fields set by offset, for the decoder and window tests.
#include "plugins/common/tests/module_telegram.h"

namespace drelma_test {

inline constexpr int kModule1 = plugintest::kDrelmaTelegram.module1;
inline constexpr int kModule2 = plugintest::kDrelmaTelegram.module2;

struct Telegram : plugintest::ModuleTelegram<Telegram> {
    // 286 bytes: frame head, device 12, one module, time stamp 2024-07-04 12:30:45, byte sum.
    Telegram() : ModuleTelegram(plugintest::kDrelmaTelegram, 12, 1) { time(20, 24, 7, 4, 12, 30, 45); }
};

} // namespace drelma_test
