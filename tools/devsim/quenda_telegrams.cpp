/*
 * Builds the frames of device 10's five blocks and decides which received read request gets which
 * block. QuendaAnswer checks a request's length, length byte, device number and both checksums,
 * then reads the block and the asked serial and hands back QuendaBlockFrame's frame or nothing.
 * The blocks carry only their header and zero data.
 */
#include "tools/devsim/quenda_telegrams.h"

#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

namespace devsim {

namespace {
// Payload lengths with the CRC-16, blocks 1..5.
constexpr int kPayloadLength[] = {0, 8, 191, 200, 43, 408};
} // namespace

Bytes QuendaBlockFrame(int block, std::uint32_t serial) {
    if (block < 1 || block > 5)
        return {};
    Bytes payload(std::size_t(kPayloadLength[block] - 2), 0);
    payload[0] = 10;
    payload[1] = std::uint8_t(block);
    // High byte first: serial 100234 (0x0001878A) fills bytes 2 to 5 with 00 01 87 8A.
    for (std::size_t i = 0; i < 4; ++i)
        payload[2 + i] = std::uint8_t(serial >> (24 - 8 * i));
    Bytes frame;
    if (!BuildSendFrame(payload, true, frame))
        return {};
    return frame;
}

std::optional<Bytes> QuendaAnswer(const Bytes& frame, std::uint32_t serial) {
    if (frame.size() != 12 || frame[1] != 8 || frame[2] != 10 || !SumCheck(frame) ||
        CrcCheck(frame, 2, 9) != 0)
        return std::nullopt;
    const int block = frame[3];
    const std::uint32_t asked = std::uint32_t(frame[4]) << 24 | std::uint32_t(frame[5]) << 16 |
                                std::uint32_t(frame[6]) << 8 | std::uint32_t(frame[7]);
    // The search probe gets block 1 whatever this device's serial is.
    if (block == 1 && asked == 0)
        return QuendaBlockFrame(1, serial);
    if (asked == serial && block >= 1 && block <= 5)
        return QuendaBlockFrame(block, serial);
    return std::nullopt;
}

} // namespace devsim
