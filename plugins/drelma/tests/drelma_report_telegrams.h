#pragma once
// Three fixed Drelma telegrams for the report and log tests: one module, two modules without a
// valid board message, and two modules with every board message valid.
#include "plugins/drelma/tests/drelma_telegram_fixture.h"

namespace drelma_test {

// Detector-module settings and values of the report telegrams.
inline void setModule(Telegram& t, int d, std::uint32_t serial, int variant) {
    t.reportModuleHead(d, {serial, 7 + variant, 2, 5 + variant, variant}).reportModuleSwitches(d, variant);
    t.set16(d + 37, 500).set16(d + 115, 1000); // smoke level: half the bar
    t.set16(d + 39, 700).set16(d + 41, 350).set16(d + 43, 200);
    t.set16(d + 45, variant == 0 ? 150 : 1250); // sensitivity 0.150 / 1.250 %/m
    t.set16(d + 48, 120).set16(d + 50, 100).set16(d + 52, 200).set16(d + 54, 0); // detector state 20 %
    t.set16(d + 59, 5).set16(d + 67, 0).set16(d + 69, -10).set16(d + 71, 10);    // air flow 50 %
    t.set(d + 65, 121).set(d + 66, variant == 0 ? 128 : 64);                     // 21.5 / 21.3 degrees
}

// A telegram with the board software number 0258.03.017 and the given module count.
inline Telegram boardTelegram(int modules) {
    Telegram t;
    t.set16(5, 258).set(7, 3).set(8, 17);
    t.set(9, std::uint8_t(modules));
    return t;
}

// One module: main alarm relay of module 1, board messages 600, 602, 603, 605, 612, 613 valid,
// 602 and 612 active, 600, 603 and 613 stored; detector messages 32, 34 active, 33, 36 stored.
inline Telegram OneModuleTelegram() {
    Telegram t = boardTelegram(1);
    t.set(18, 0x89);
    t.set(19, 0x10).set(20, 0x04); // active
    t.set(21, 0x20).set(22, 0x09); // stored
    t.set(23, 0x30).set(24, 0x2D); // valid
    setModule(t, kModule1, 12345678, 0);
    t.set(kModule1 + 11, 0x05).set(kModule1 + 12, 0x12);
    return t.sum();
}

// Two modules, no board message valid but the shut-off board (connected and switched off), both
// fault relays reporting a fault; detector messages 73 and 76 active on module 2, 72 stored.
inline Telegram TwoModuleTelegram() {
    Telegram t = boardTelegram(2);
    t.set(18, 0x00);
    t.set(20, 0x50).set(24, 0x50);
    setModule(t, kModule1, 12345678, 0);
    setModule(t, kModule2, 87654321, 1);
    t.set(kModule2 + 11, 0x12).set(kModule2 + 12, 0x01);
    return t.sum();
}

// Two modules, every board message valid: 600, 602, 612, 614 active, 601, 603, 613, 615 stored,
// shut-off board connected but not switched off; bytes 0x05 and 0xAB in the hex dump.
inline Telegram AllValidTelegram() {
    Telegram t = boardTelegram(2);
    t.set(18, 0x88 | 0x10);
    t.set(19, 0x50).set(20, 0x15);
    t.set(21, 0xA0).set(22, 0x0A);
    t.set(23, 0xFF).set(24, 0xFF);
    t.set(25, 0x05).set(26, 0xAB);
    setModule(t, kModule1, 12345678, 0);
    setModule(t, kModule2, 4294967295u, 1);
    t.set(kModule1 + 11, 0x1F).set(kModule2 + 12, 0x1F);
    return t.sum();
}

} // namespace drelma_test
