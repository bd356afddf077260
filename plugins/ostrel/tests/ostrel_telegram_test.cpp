/*
 * Covers the telegram helpers: block-header parsing for short and long frames, the seven-byte time
 * stamp near the end of a telegram, the compatibility byte of block 3, the block order of the
 * polling cycle, read requests and their host framing, and serial text. Frames come from the
 * shared Block builder, and individual bytes are overwritten to make invalid cases.
 */
#include "plugins/ostrel/ostrel_telegram.h"

#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "plugins/ostrel/tests/ostrel_blocks.h"

#include <gtest/gtest.h>

using namespace ostrel;
using ostreltest::Block;

TEST(OstrelTelegram, HeaderOfShortAndLongFrames) {
    const auto block4 = ReadBlockHeader(Block(4, 258));
    ASSERT_TRUE(block4);
    // In a short frame the block number sits at offset+1.
    EXPECT_EQ(block4->offset, 2);
    EXPECT_EQ(block4->block, 4);
    EXPECT_EQ(block4->serialNumber, 258.0);

    // Block 2 is the long frame form: block number at 5, serial at 6 to 9.
    const Bytes block2 = Block(2, 4294967295u);
    ASSERT_EQ(block2[1], 0xFF);
    const auto header = ReadBlockHeader(block2);
    ASSERT_TRUE(header);
    // A length byte of 0xFF selects the long form, which moves the offset from 2 to 4.
    EXPECT_EQ(header->offset, 4);
    EXPECT_EQ(header->block, 2);
    EXPECT_EQ(header->serialNumber, 4294967295.0);
}

TEST(OstrelTelegram, TooShortForHeaderAndTimeStamp) {
    EXPECT_FALSE(ReadBlockHeader({}));
    EXPECT_FALSE(ReadBlockHeader({0x02}));
    // 02, length, 7, block, four serial bytes, then the nine trailer bytes: the shortest.
    Bytes shortest{0x02, 0x08, 7, 4, 0, 0, 1, 2, 20, 7, 7, 4, 15, 17, 38, 0, 0};
    // A 17-byte short frame is the minimum; removing one byte makes it too short to parse.
    EXPECT_TRUE(ReadBlockHeader(shortest));
    shortest.pop_back();
    EXPECT_FALSE(ReadBlockHeader(shortest));
    // A long frame needs two more header bytes.
    EXPECT_FALSE(ReadBlockHeader(Bytes{0x02, 0xFF, 20, 7, 4, 0, 0, 1, 2, 20, 7, 7, 4, 15, 17, 38, 0, 0}));
}

TEST(OstrelTelegram, TimeStamp) {
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58));
    EXPECT_EQ(ReadTimeStamp(Block(1, 5, {}, when)), when);

    // Each case changes one of the seven bytes (counted from the first stamp byte).
    struct Case {
        int byte;
        std::uint8_t value;
    };
    // Each case puts one out-of-range value into one stamp byte, for example month 13 in byte 2,
    // day 32 in byte 3 or hour 24 in byte 4.
    const Case bad[] = {{0, 0}, {0, 100}, {1, 100}, {2, 0},  {2, 13},
                        {3, 0}, {3, 32},  {4, 24},  {5, 60}, {6, 60}};
    for (const Case& c : bad) {
        Bytes t = Block(1, 5, {}, when);
        t[t.size() - 9 + std::size_t(c.byte)] = c.value;
        if (c.byte == 0 && c.value == 0)
            t[t.size() - 8] = 0; // century 0, year 0: no year 0
        EXPECT_FALSE(ReadTimeStamp(t)) << "byte " << c.byte << " = " << int(c.value);
    }
    Bytes notLeap = Block(1, 5, {}, QDateTime(QDate(2023, 2, 28), QTime(0, 0, 0)));
    // size-6 is the day byte, so this writes February 29 into 2023, which is not a leap year.
    notLeap[notLeap.size() - 6] = 29;
    EXPECT_FALSE(ReadTimeStamp(notLeap));
    // Eight bytes are fewer than the nine trailer bytes, so no stamp can be read.
    EXPECT_FALSE(ReadTimeStamp(Bytes(8, 1)));
}

TEST(OstrelTelegram, CompatibilityByteOfBlock3) {
    const Bytes compatible = Block(3, 7, {{10, {1}}});
    const auto header = ReadBlockHeader(compatible);
    ASSERT_TRUE(header);
    // The byte at position 10 is returned as it stands, whether it is 1 or 2.
    EXPECT_EQ(CompatibilityByte(compatible, *header), 1);
    EXPECT_EQ(CompatibilityByte(Block(3, 7, {{10, {2}}}), *header), 2);
    // A telegram ending before position 10 has no such byte.
    const Bytes tiny{0x02, 0x08, 7, 3, 0, 0, 0, 7, 0, 20, 7, 7, 4, 15, 17, 38, 0, 0};
    EXPECT_FALSE(CompatibilityByte(tiny, *ReadBlockHeader(tiny)));
}

TEST(OstrelTelegram, BlockOrderOfThePollingCycle) {
    // Blocks 1 to 7 are followed by the next block. After block 8 the cycle goes back to block 4.
    // Block 0, block 9 and any value out of range restart at block 1.
    const std::pair<int, int> table[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4},  {4, 5},   {5, 6},  {6, 7},
                                         {7, 8}, {8, 4}, {9, 1}, {-1, 1}, {255, 1}, {129, 1}};
    for (const auto& [received, next] : table)
        EXPECT_EQ(NextBlock(std::int16_t(received)), next) << received;
}

TEST(OstrelTelegram, ReadRequests) {
    // A request is 0x07, the block number, then the serial as four bytes, most significant first:
    // 258 becomes 00 00 01 02.
    EXPECT_EQ(BuildRequest(4, 258), (Bytes{0x07, 0x04, 0x00, 0x00, 0x01, 0x02}));
    EXPECT_EQ(BuildRequest(1, 0), (Bytes{0x07, 0x01, 0, 0, 0, 0}));
    EXPECT_EQ(BuildRequest(8, 4294967295.0), (Bytes{0x07, 0x08, 0xFF, 0xFF, 0xFF, 0xFF}));
    // A serial above 4294967295 or below zero gives an empty request.
    EXPECT_TRUE(BuildRequest(8, 4294967296.0).empty());
    EXPECT_TRUE(BuildRequest(8, -1).empty());

    // The host frames it with the CRC-16 and the byte sum.
    Bytes frame;
    BuildSendFrame(BuildRequest(4, 258), true, frame);
    EXPECT_EQ(frame, (Bytes{0x02, 0x08, 0x07, 0x04, 0x00, 0x00, 0x01, 0x02, 0x52, 0x34, 0x00, 0x9E}));
}

TEST(OstrelTelegram, SerialText) {
    // Serials are printed as whole decimals with no fraction or exponent, even at the 32-bit
    // maximum.
    EXPECT_EQ(SerialText(258), QStringLiteral("258"));
    EXPECT_EQ(SerialText(4294967295.0), QStringLiteral("4294967295"));
    EXPECT_EQ(SerialText(0), QStringLiteral("0"));
}
