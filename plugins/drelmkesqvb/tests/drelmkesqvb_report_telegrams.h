#pragma once
// Fixed QVB telegrams that the report, log and detail-window tests share: device 8 with two
// modules and a busy board, device 9 with two modules, and device 8 with one module.
#include "plugins/drelmkesqvb/tests/drelmkesqvb_telegram_fixture.h"

namespace drelmkesqvb_test {

// A module with its serial and software numbers, settings and the detail bytes the hex dump
// shows; `variant` tells the modules apart.
inline void setReportModule(Telegram& t, int d, std::uint32_t serial, int variant) {
    t.plainModule(d).reportModuleHead(d, {serial, 3 + variant, 1, 12 + variant, variant});
    t.set(d + 115, variant == 0 ? 0x03 : 0x02);    // DELVARI on module 1 only, latching on both
    t.set(d + 116, std::uint8_t(1 + 3 * variant)); // range code 1 (small) / 4 (very large)
    for (int k = 0; k < 8; ++k)
        t.set(d + 21 + k, std::uint8_t(0x21 + 16 * variant + k));
}

inline Telegram reportBoard(std::uint8_t device, int modules) {
    Telegram t(device);
    t.set16(5, 18).set(7, 1).set(8, 1); // board software 0018.01.001
    t.set(9, 1).set(10, 3);             // KORVANT, board configuration 3
    t.set(11, std::uint8_t(modules));
    // Detailed board messages and the unused bytes the hex dump shows, with 0, 10, 15, 16, 255.
    for (int i = 27; i <= 44; ++i)
        t.set(i, std::uint8_t(i - 27));
    t.set(37, 0x0A).set(43, 0x10).set(44, 0xFF);
    return t;
}

// Device 8, two modules. Lamps: operation and fault steady on, main alarm of module 1 and
// pre-alarm of module 2 on. Relays: main alarm module 1, module 2 reporting a fault. Board
// messages 0, 2, 3, 7 (the bus ready), 8, 9, 14, 15 valid; 2, 7, 8, 14 active; 3, 9, 15
// stored. Detector messages: module 1 bit 0 active, bit 1 stored; module 2 bit 4 both.
inline Telegram TwoModuleTelegramOf(std::uint8_t device) {
    Telegram t = reportBoard(device, 2);
    t.set(19, 0x0A).set(18, 0x22);
    t.set(20, 0x09);
    t.set(22, 0x84).set(21, 0x41); // active
    t.set(24, 0x08).set(23, 0x82); // stored
    t.set(26, 0x8D).set(25, 0xC3); // valid
    setReportModule(t, kModule1, 100000, 0);
    setReportModule(t, kModule2, 123456789, 1);
    t.set(kModule1 + 11, 0x01).set(kModule1 + 12, 0x02);
    t.set(kModule2 + 11, 0x10).set(kModule2 + 12, 0x10);
    return t.sum();
}

inline Telegram TwoModuleTelegram() {
    return TwoModuleTelegramOf(8);
}

// Device 9 (main alarm only), otherwise as above.
inline Telegram AlmiraTelegram() {
    return TwoModuleTelegramOf(9);
}

// Device 8, one module: the bus not ready, fault lamp blinking, board messages 0, 12, 13 valid
// with 0 active and 13 stored; the module-2 bytes of the hex dump still carry values.
inline Telegram OneModuleTelegram() {
    Telegram t = reportBoard(8, 1);
    t.set(19, 0x06).set(18, 0x00);
    t.set(20, 0x88);
    t.set(22, 0x01).set(23, 0x20);
    t.set(26, 0x01).set(25, 0x30);
    setReportModule(t, kModule1, 100000, 0);
    t.set(kModule1 + 11, 0x04);
    t.set(kModule2 + 11, 0xB5).set(kModule2 + 12, 0xB6);
    for (int k = 0; k < 8; ++k)
        t.set(kModule2 + 21 + k, std::uint8_t(0xC0 + k));
    return t.sum();
}

} // namespace drelmkesqvb_test
