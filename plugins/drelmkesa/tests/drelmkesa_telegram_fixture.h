#pragma once
// A DrelmKesa telegram (282 bytes) with fields set by offset, for the decoder and class tests.
#include "link/bytes.h"

#include <cstdint>

namespace drelmkesa_test {

inline constexpr int kModule1 = 43;
inline constexpr int kModule2 = 158;

struct Telegram {
    Bytes b;

    // Frame head, device 6, one module, time stamp 2024-05-03 10:20:30, byte sum.
    Telegram() : b(282, 0) {
        b[0] = 0x02;
        b[1] = 0xFF;
        b[2] = 0x01;
        b[3] = 0x0D;
        b[4] = 6;
        b[9] = 1;
        time(20, 24, 5, 3, 10, 20, 30);
    }
    Telegram& set(int i, std::uint8_t v) {
        b[std::size_t(i)] = v;
        return sum();
    }
    Telegram& set16(int i, int v) {
        b[std::size_t(i)] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        b[std::size_t(i + 1)] = static_cast<std::uint8_t>(v & 0xFF);
        return sum();
    }
    Telegram& set32(int i, std::uint32_t v) {
        set16(i, static_cast<int>(v >> 16));
        return set16(i + 2, static_cast<int>(v & 0xFFFF));
    }
    Telegram& time(int century, int year, int month, int day, int hour, int minute, int second) {
        const int v[7] = {century, year, month, day, hour, minute, second};
        for (int i = 0; i < 7; ++i)
            b[std::size_t(273 + i)] = static_cast<std::uint8_t>(v[i]);
        return sum();
    }
    // The byte sum over bytes 0..279 (the host checks it, the plug-in does not).
    Telegram& sum() {
        unsigned s = 0;
        for (int i = 0; i < 280; ++i)
            s += b[std::size_t(i)];
        b[280] = static_cast<std::uint8_t>((s >> 8) & 0xFF);
        b[281] = static_cast<std::uint8_t>(s & 0xFF);
        return *this;
    }
    // A module block with a threshold, a band and a calibration, so nothing is degenerate.
    Telegram& plainModule(int offs) {
        set(offs + 8, 0x03);        // DELVARI and air-flow monitoring
        set16(offs + 39, 1000);     // main-alarm threshold
        set16(offs + 45, 500);      // sensitivity 0.5 %/m
        set16(offs + 50, 500);      // chamber calibration
        set16(offs + 52, 700);      // chamber maximum
        set16(offs + 54, 300);      // chamber minimum
        set16(offs + 48, 500);      // chamber current
        set16(offs + 67, 500);      // air-flow set point
        set16(offs + 69, 400);      // air-flow minimum
        set16(offs + 71, 600);      // air-flow maximum
        set16(offs + 59, 500);      // air flow
        return set(offs + 65, 120); // 20 degrees Celsius
    }
    operator const Bytes&() const { return b; }
};

} // namespace drelmkesa_test
