#pragma once
// A DrelmKesa telegram (282 bytes) with fields set by offset, for the decoder and class tests.
#include "plugins/common/tests/module_telegram.h"

namespace drelmkesa_test {

inline constexpr int kModule1 = plugintest::kDrelmKesaTelegram.module1;
inline constexpr int kModule2 = plugintest::kDrelmKesaTelegram.module2;

// Sensitivity 0.5 %/m, chamber 500 in 300 to 700, air flow 500 in 400 to 600.
inline constexpr plugintest::PlainModule kPlainModule{500, 500, 700, 300, 500, 500, 400, 600, 500};

struct Telegram : plugintest::ModuleTelegram<Telegram> {
    // Frame head, device 6, one module, time stamp 2024-05-03 10:20:30, byte sum.
    Telegram() : ModuleTelegram(plugintest::kDrelmKesaTelegram, 6, 1) { time(20, 24, 5, 3, 10, 20, 30); }
    Telegram& plainModule(int offs) { return ModuleTelegram::plainModule(offs, kPlainModule); }
};

} // namespace drelmkesa_test
