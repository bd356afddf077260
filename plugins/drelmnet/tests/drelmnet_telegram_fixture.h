#pragma once
// A DrelmNet telegram (DrelmKesa's 282 bytes, device 5) with fields set by offset, for the class
// tests.
#include "plugins/drelmkesa/tests/drelmkesa_telegram_fixture.h"

namespace drelmnet_test {

using drelmkesa_test::kModule1;
using drelmkesa_test::kModule2;

struct Telegram : plugintest::ModuleTelegram<Telegram> {
    // Frame head, device 5, two modules, time stamp 2024-05-03 10:20:30, byte sum.
    Telegram() : ModuleTelegram(plugintest::kDrelmKesaTelegram, 5, 2) { time(20, 24, 5, 3, 10, 20, 30); }
    Telegram& plainModule(int offs) {
        return ModuleTelegram::plainModule(offs, drelmkesa_test::kPlainModule);
    }
};

} // namespace drelmnet_test
