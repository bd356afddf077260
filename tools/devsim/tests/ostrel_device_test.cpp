// The simulated device 7: which requests it answers, and that the host takes its blocks.
#include "link/mod_checksum.h"
#include "link/telegram_check.h"
#include "link/telegram_frame.h"
#include "testsupport/telegram_builders.h"
#include "tools/devsim/ostrel_device.h"

#include <gtest/gtest.h>

using devsim::OstrelDevice;

namespace {

Bytes Request(std::uint8_t code, std::uint32_t serial) {
    Bytes frame;
    BuildSendFrame({7, code, std::uint8_t(serial >> 24), std::uint8_t(serial >> 16),
                    std::uint8_t(serial >> 8), std::uint8_t(serial)},
                   true, frame);
    return frame;
}

} // namespace

TEST(DevsimOstrel, BlocksPassTheHostsChecks) {
    const OstrelDevice device;
    const std::size_t stored[] = {19, 388, 60, 66, 90, 69, 65, 84};
    for (int block = 1; block <= 8; ++block) {
        const Bytes frame = device.BlockFrame(block);
        std::int32_t first = -1, last = -1;
        ASSERT_EQ(TelegramScan(frame, first, last), 0) << block;
        EXPECT_EQ(last, std::int32_t(frame.size()) - 1);
        const Bytes telegram = hosttest::Stamp(frame);
        EXPECT_EQ(telegram.size(), stored[block - 1]) << block;
        TelegramHeader header;
        ASSERT_TRUE(ReadTelegramHeader(telegram, header)) << block;
        EXPECT_EQ(CheckFamily(telegram, header), FamilyCheck::Passed) << block;
        const std::size_t h = frame[1] == 0xFF ? 4 : 2;
        EXPECT_EQ(frame[h + 1], block);
        EXPECT_EQ(Bytes(frame.begin() + std::ptrdiff_t(h) + 2, frame.begin() + std::ptrdiff_t(h) + 6),
                  (Bytes{0, 0, 1, 2}));
    }
    EXPECT_EQ(device.BlockFrame(3)[10], 1); // compatible
    EXPECT_TRUE(device.BlockFrame(0).empty());
    EXPECT_TRUE(device.BlockFrame(9).empty());
}

TEST(DevsimOstrel, AnswersProbeAndItsOwnReadRequests) {
    const OstrelDevice device;
    EXPECT_EQ(Request(4, 258),
              (Bytes{0x02, 0x08, 0x07, 0x04, 0x00, 0x00, 0x01, 0x02, 0x52, 0x34, 0x00, 0x9E}));
    EXPECT_EQ(device.Answer(Request(1, 0)), device.BlockFrame(1));
    for (int block = 1; block <= 8; ++block)
        EXPECT_EQ(device.Answer(Request(std::uint8_t(block), 258)), device.BlockFrame(block));

    Bytes badCrc = Request(4, 258);
    badCrc[8] ^= 1;
    SumAppend(badCrc);
    const Bytes silent[] = {Request(4, 259), Request(2, 0), Request(133, 258),
                            Request(9, 258), badCrc,        Bytes{0x02, 0x00, 0x00, 0x02}};
    for (const Bytes& frame : silent)
        EXPECT_FALSE(device.Answer(frame));
}
