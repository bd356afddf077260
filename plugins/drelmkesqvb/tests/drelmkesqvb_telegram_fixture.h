#pragma once
// A QVB telegram (304 bytes, devices 8 and 9) with fields set by offset, for the decoder and
// class tests.
#include "plugins/common/tests/module_telegram.h"

namespace drelmkesqvb_test {

inline constexpr int kModule1 = plugintest::kDrelmKesQvbTelegram.module1;
inline constexpr int kModule2 = plugintest::kDrelmKesQvbTelegram.module2;

struct Telegram : plugintest::ModuleTelegram<Telegram> {
    // Frame head, the device, one module, time stamp 2024-05-03 10:20:30, byte sum.
    explicit Telegram(std::uint8_t device = 8) : ModuleTelegram(plugintest::kDrelmKesQvbTelegram, device, 1) {
        time(20, 24, 5, 3, 10, 20, 30);
    }
    // The plain module with sensitivity 2 %/m, chamber 1000 in 0 to 2000, air flow 125 in 50 to
    // 150, a filtered smoke level of 500, the medium air-flow range and bar-graph alarm levels
    // of 80, 50 and 30 %.
    Telegram& plainModule(int offs) {
        ModuleTelegram::plainModule(offs, {2000, 1000, 2000, 0, 1000, 100, 50, 150, 125});
        set16(offs + 37, 500);
        set(offs + 116, 2);
        set(offs + 117, 80);
        set(offs + 118, 50);
        return set(offs + 119, 30);
    }
};

} // namespace drelmkesqvb_test
