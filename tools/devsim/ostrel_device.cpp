#include "tools/devsim/ostrel_device.h"

#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

#include <array>
#include <utility>

namespace devsim {

namespace {

// The frame sizes of blocks 1 to 8 on the line (the stored sizes less the seven time bytes).
constexpr std::array<std::size_t, 8> kFrameSizes{12, 381, 53, 59, 83, 62, 58, 77};

// Bytes of the frame at a position counted from the 02.
using Put = std::pair<std::size_t, Bytes>;

std::vector<Put> contents(int block) {
    switch (block) {
    case 2: // fault delay 10..3600 s, fan 6000..12000 mV, sensitivity 0.010..2.000, air-flow
            // range 1..10, alarm delay 0..60 s
        return {{146, {0x00, 0x0A, 0x0E, 0x10}},
                {164, {0x17, 0x70, 0x2E, 0xE0}},
                {194, {0x00, 0x0A, 0x07, 0xD0}},
                {226, {1, 10}},
                {232, {0, 60}}};
    case 3: // compatible software generation
        return {{10, {1}}};
    case 4: // fan 9.0 V and 8.0 V, 200 m, 1013 hPa, main alarm 100, air flow on
        return {
            {8, {0x23, 0x28, 0x1F, 0x40, 5, 6}}, {17, {0x00, 0xC8, 0x03, 0xF5}}, {24, {100}}, {34, {0x10}}};
    default:
        return {};
    }
}

} // namespace

Bytes OstrelDevice::BlockFrame(int block) const {
    if (block < 1 || block > 8)
        return {};
    const std::size_t size = kFrameSizes[std::size_t(block - 1)];
    // 02 and the length (FF and two bytes for the long form) in front, CRC-16 and sum behind.
    const std::size_t header = size - 4 > 254 ? 4 : 2;
    Bytes payload(size - header - 4, 0);
    payload[0] = 7;
    payload[1] = std::uint8_t(block);
    payload[2] = std::uint8_t(serial_ >> 24);
    payload[3] = std::uint8_t(serial_ >> 16);
    payload[4] = std::uint8_t(serial_ >> 8);
    payload[5] = std::uint8_t(serial_);
    for (const auto& [at, bytes] : contents(block)) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            payload.at(at - header + i) = bytes[i];
    }
    Bytes frame;
    BuildSendFrame(payload, true, frame);
    return frame;
}

std::optional<Bytes> OstrelDevice::Answer(const Bytes& frame) const {
    // 02, length, 7, code, four serial bytes, CRC-16, sum: requests are short frames.
    if (frame.size() < 12 || frame[1] == 0xFF || frame[2] != 7)
        return std::nullopt;
    if (CrcCheck(frame, 2, int(frame.size()) - 3) != 0)
        return std::nullopt;
    const int code = frame[3];
    const std::uint32_t serial = std::uint32_t(frame[4]) << 24 | std::uint32_t(frame[5]) << 16 |
                                 std::uint32_t(frame[6]) << 8 | frame[7];
    if (code < 1 || code > 8 || frame.size() != 12)
        return std::nullopt;
    if (serial == 0 && code == 1)
        return BlockFrame(1);
    if (serial != serial_)
        return std::nullopt;
    return BlockFrame(code);
}

} // namespace devsim
