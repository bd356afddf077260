// devsim's device 10: its blocks and what it answers.
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "tools/devsim/quenda_telegrams.h"

#include <gtest/gtest.h>

using namespace devsim;

namespace {
Bytes request(int block, std::uint32_t serial) {
    Bytes frame;
    EXPECT_TRUE(BuildSendFrame({10, std::uint8_t(block), std::uint8_t(serial >> 24),
                                std::uint8_t(serial >> 16), std::uint8_t(serial >> 8), std::uint8_t(serial)},
                               true, frame));
    return frame;
}
} // namespace

TEST(QuendaDevice, BlocksHaveTheirSizesSerialAndCrc) {
    // Indexed by block number, with slot 0 unused. Block 5, at 414 bytes, has the four-byte head.
    const std::size_t sizes[] = {0, 12, 195, 204, 47, 414};
    for (int block = 1; block <= 5; ++block) {
        const Bytes f = QuendaBlockFrame(block, 0x01020304);
        ASSERT_EQ(f.size(), sizes[block]) << block;
        // The serial 0x01020304 appears as 1, 2, 3, 4 after the family and block. The CRC check
        // runs from the end of the head to three bytes before the end of the frame and must give
        // 0.
        const std::size_t h = block == 5 ? 4 : 2;
        EXPECT_EQ(f[h], 10);
        EXPECT_EQ(f[h + 1], block);
        EXPECT_EQ(Bytes(f.begin() + std::ptrdiff_t(h + 2), f.begin() + std::ptrdiff_t(h + 6)),
                  (Bytes{1, 2, 3, 4}));
        EXPECT_TRUE(SumCheck(f));
        EXPECT_EQ(CrcCheck(f, int(h), int(f.size()) - 3), 0) << block;
        std::int32_t first = 0, last = 0;
        EXPECT_EQ(TelegramScan(f, first, last), 0) << block;
    }
    // Block 1 is the block-1 request of the same serial, byte for byte.
    EXPECT_EQ(QuendaBlockFrame(1, 4711), request(1, 4711));
}

TEST(QuendaDevice, AnswersTheProbeAndItsOwnReadRequestsOnly) {
    // Serial 0 is the probe, answered with block 1; each listed block is answered for the device's
    // own serial.
    EXPECT_EQ(QuendaAnswer(request(1, 0), 4711), QuendaBlockFrame(1, 4711));
    for (int block : {1, 2, 3, 5})
        EXPECT_EQ(QuendaAnswer(request(block, 4711), 4711), QuendaBlockFrame(block, 4711)) << block;
    // Silent: another serial, serial 0 with a block other than 1, code 0x81, a bit flipped at byte
    // 8 with SumAppend applied, and a frame with no payload.
    EXPECT_FALSE(QuendaAnswer(request(2, 4712), 4711));
    EXPECT_FALSE(QuendaAnswer(request(2, 0), 4711));
    EXPECT_FALSE(QuendaAnswer(request(0x81, 4711), 4711));
    Bytes bad = request(2, 4711);
    bad[8] ^= 1;
    SumAppend(bad);
    EXPECT_FALSE(QuendaAnswer(bad, 4711));
    EXPECT_FALSE(QuendaAnswer(Bytes{0x02, 0x00, 0x00, 0x02}, 4711));
}
