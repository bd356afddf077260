#pragma once
// A Drelma telegram with fields set by offset, for the decoder and window tests.
#include "link/bytes.h"

#include <cstdint>
#include <initializer_list>

namespace drelma_test {

inline constexpr int kModule1 = 43;
inline constexpr int kModule2 = 160;

struct Telegram {
    Bytes b;

    // 286 bytes: frame head, device 12, one module, time stamp 2024-07-04 12:30:45, byte sum.
    Telegram() : b(286, 0) {
        b[0] = 0x02;
        b[1] = 0xFF;
        b[2] = 0x01;
        b[3] = 0x11;
        b[4] = 12;
        b[9] = 1;
        time(20, 24, 7, 4, 12, 30, 45);
    }
    Telegram& set(int i, std::uint8_t v) {
        b[i] = v;
        return *this;
    }
    Telegram& set16(int i, int v) {
        b[i] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        b[i + 1] = static_cast<std::uint8_t>(v & 0xFF);
        return *this;
    }
    Telegram& set32(int i, std::uint32_t v) {
        set16(i, static_cast<int>(v >> 16));
        return set16(i + 2, static_cast<int>(v & 0xFFFF));
    }
    Telegram& time(int century, int year, int month, int day, int hour, int minute, int second) {
        const int v[7] = {century, year, month, day, hour, minute, second};
        for (int i = 0; i < 7; ++i)
            b[277 + i] = static_cast<std::uint8_t>(v[i]);
        return sum();
    }
    // Fills in the byte sum over bytes 0..283 (the decoder does not check it; the host does).
    Telegram& sum() {
        unsigned s = 0;
        for (int i = 0; i < 284; ++i)
            s += b[i];
        b[284] = static_cast<std::uint8_t>((s >> 8) & 0xFF);
        b[285] = static_cast<std::uint8_t>(s & 0xFF);
        return *this;
    }
    operator const Bytes&() const { return b; }
};

} // namespace drelma_test
