#pragma once
// Fixed DrelmKesa telegrams for the report and log tests: two modules with a shut-down board
// that has shut down, and one module with a quiet board.
#include "plugins/drelmkesa/tests/drelmkesa_telegram_fixture.h"

namespace drelmkesa_test {

// Detector-module settings and values: smoke level a quarter of the main-alarm threshold,
// air flow and detector state 50 %, serial and software numbers per module.
inline void setReportModule(Telegram& t, int d, std::uint32_t serial, int variant) {
    t.reportModuleHead(d, {serial, 3 + variant, 1, 12 + variant, variant}).reportModuleSwitches(d, variant);
    t.set16(d + 37, 250).set16(d + 39, 1000);   // smoke level: a quarter of the threshold
    t.set16(d + 45, variant == 0 ? 1000 : 500); // sensitivity 1.000 / 0.500 %/m
    t.set16(d + 48, 600).set16(d + 50, 500).set16(d + 52, 700).set16(d + 54, 300); // state 50 %
    t.set16(d + 59, 550).set16(d + 67, 500).set16(d + 69, 400).set16(d + 71, 600); // air flow 50 %
    t.set(d + 65, 125).set(d + 66, 128);                                           // 25.5 degrees
    // Detail bytes the hex dump shows.
    for (int k = 0; k < 8; ++k)
        t.set(d + 21 + k, std::uint8_t(0x21 + 16 * variant + k));
}

inline Telegram reportBoard(int modules) {
    Telegram t;
    t.set16(5, 18).set(7, 1).set(8, 1); // board software 0018.01.001
    t.set(9, std::uint8_t(modules));
    // Detail bytes of the board, with the values 0, 15 and 16 among them.
    for (int i = 25; i <= 42; ++i)
        t.set(i, std::uint8_t(i - 25));
    t.set(41, 0x10).set(42, 0xFF);
    return t;
}

// Two modules: shut-down board connected and shut down (messages 4 and 6), board messages 2, 3,
// 5, 14, 15 valid with 2 and 14 present and 3 and 15 stored; detector messages 32 present and
// 33 stored on module 1, 76 present and stored on module 2; main alarm on module 1, fault
// relay of module 2 reporting a fault, pre- and info-alarm relays of module 2 on.
inline Telegram TwoModuleTelegram() {
    Telegram t = reportBoard(2);
    t.set(18, 0x08 | 0x01 | 0x06 << 4);
    t.set(19, 0x40).set(20, 0x54); // present
    t.set(21, 0x80).set(22, 0x08); // stored
    t.set(23, 0xC0).set(24, 0x7C); // valid
    setReportModule(t, kModule1, 100000, 0);
    setReportModule(t, kModule2, 123456789, 1);
    t.set(kModule1 + 11, 0x01).set(kModule1 + 12, 0x02);
    t.set(kModule2 + 11, 0x10).set(kModule2 + 12, 0x10);
    return t.sum();
}

// One module: no shut-down board, board messages 0, 12 and 13 valid with 0 present, 13 stored;
// no relay on, no fault.
inline Telegram OneModuleTelegram() {
    Telegram t = reportBoard(1);
    t.set(18, 0x88);
    t.set(20, 0x01).set(21, 0x20);
    t.set(23, 0x30).set(24, 0x01);
    setReportModule(t, kModule1, 100000, 0);
    t.set(kModule1 + 11, 0x04);
    return t.sum();
}

} // namespace drelmkesa_test
