// The value model's store of blocks and parameter telegrams, the serial-number check, and the
// byte conversions as its members give them.
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/tests/ostrel_blocks.h"

#include <cmath>
#include <gtest/gtest.h>

using ostreltest::Block;

namespace {

// Every block of one device, as one polling pass delivers them.
void storeAll(clsOstrelValues& v, std::uint32_t serial) {
    // Each block is built with the same serial, as one device would send it. An ASSERT inside a
    // void helper aborts only this helper on failure, so the calling test still runs on.
    for (std::int16_t k = 1; k <= 8; ++k)
        ASSERT_EQ(v.SetDataArray(Block(k, serial), k), 0) << "block " << k;
}

// It uses EXPECT rather than ASSERT so a failed read still returns whatever GetDataArray left in
// data, and the caller's comparison reports the mismatch.
Bytes blockOf(const clsOstrelValues& v, std::int16_t k) {
    Bytes data;
    EXPECT_EQ(v.GetDataArray(data, k), 0);
    return data;
}

} // namespace

TEST(OstrelValues, FreshModelHoldsZeroBlocksOfTheirSizesAndNoParameters) {
    const clsOstrelValues v;
    // The sizes are indexed by block number minus one, because blocks are numbered 1 to 8.
    const std::size_t sizes[] = {19, 388, 60, 66, 90, 69, 65, 84};
    for (std::int16_t k = 1; k <= 8; ++k)
        EXPECT_EQ(blockOf(v, k), Bytes(sizes[k - 1], 0)) << "block " << k;
    EXPECT_TRUE(v.GetDeviceParameter().empty());
    EXPECT_TRUE(v.GetAirFlowInitParameter().empty());
    EXPECT_TRUE(v.GetLocalizationParameter().empty());
    EXPECT_TRUE(v.GetLocalizationParameterLearnMode().empty());
    EXPECT_TRUE(v.GetIndicatorTestParameter().empty());
}

TEST(OstrelValues, BuiltBlocksHaveTheStoredSizesTheModelKeeps) {
    // The builder and the model agree: a real telegram of each block is taken.
    clsOstrelValues v;
    // Every telegram is accepted and read back byte for byte, which only works if the builder and
    // the model agree on each block's size.
    for (std::int16_t k = 1; k <= 8; ++k) {
        const Bytes t = Block(k, 0x01020304);
        EXPECT_EQ(v.SetDataArray(t, k), 0) << "block " << k;
        EXPECT_EQ(blockOf(v, k), t) << "block " << k;
    }
    EXPECT_EQ(Block(2, 1)[1], 0xFF); // block 2 is the long frame
}

// A refused call returns a negative status and leaves the stored block 3 untouched. -2 marks a
// block number outside 1 to 8, and -3 a size that does not match the block. The size is checked
// against the named block, so 66 bytes, valid for block 4, is refused for block 3.
TEST(OstrelValues, SetDataArrayRefusesWrongSizesAndNumbersAndKeepsTheOldBlock) {
    clsOstrelValues v;
    const Bytes old = Block(3, 77);
    ASSERT_EQ(v.SetDataArray(old, 3), 0);
    struct Case {
        const char* what;
        std::size_t size;
        std::int16_t block;
        std::int16_t status;
    };
    const Case cases[] = {
        {"one byte short", 59, 3, -3},
        {"one byte long", 61, 3, -3},
        {"empty", 0, 3, -3},
        {"block 0", 60, 0, -2},
        {"block 9", 60, 9, -2},
        {"negative block", 60, -1, -2},
        {"largest number", 60, 32767, -2},
        {"block 4 size for 3", 66, 3, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(v.SetDataArray(Bytes(c.size, 0xEE), c.block), c.status) << c.what;
        EXPECT_EQ(blockOf(v, 3), old) << c.what;
    }
    // A right-sized array is taken whatever its content, so the model does not inspect the bytes
    // it stores.
    EXPECT_EQ(v.SetDataArray(Bytes(60, 0xEE), 3), 0);
    EXPECT_EQ(blockOf(v, 3), Bytes(60, 0xEE));
}

// An in-range read replaces the whole vector rather than appending to it, so {1, 2, 3} becomes the
// 84 bytes of block 8.
TEST(OstrelValues, GetDataArrayOutsideOneToEightLeavesTheDataAlone) {
    const clsOstrelValues v;
    for (std::int16_t k : {0, 9, -2}) {
        Bytes data = {1, 2, 3};
        EXPECT_EQ(v.GetDataArray(data, k), -2);
        EXPECT_EQ(data, (Bytes{1, 2, 3}));
    }
    Bytes data = {1, 2, 3};
    EXPECT_EQ(v.GetDataArray(data, 8), 0);
    EXPECT_EQ(data.size(), 84u);
}

TEST(OstrelValues, DeleteDataArraysZeroesTheBlocksAndKeepsTheParameters) {
    clsOstrelValues v;
    storeAll(v, 4711);
    const Bytes settings = {7, 129, 0, 0, 0x12, 0x67, 1, 2, 3};
    ASSERT_EQ(v.SetDeviceParameter(settings), 0);
    ASSERT_EQ(v.SetAirFlowInitParameter({7, 131}), 0);
    ASSERT_EQ(v.SetLocalizationParameter({7, 134}), 0);
    ASSERT_EQ(v.SetLocalizationParameterLearnMode({7, 135, 1}), 0);
    ASSERT_EQ(v.SetIndicatorTestParameter({7, 139}), 0);

    // The blocks are compared with a fresh model rather than with zeros, so the check holds
    // whatever a fresh block contains.
    EXPECT_EQ(v.DeleteDataArrays(), 0);
    const clsOstrelValues fresh;
    for (std::int16_t k = 1; k <= 8; ++k)
        EXPECT_EQ(blockOf(v, k), blockOf(fresh, k)) << "block " << k;
    EXPECT_EQ(v.GetDeviceParameter(), settings);
    EXPECT_EQ(v.GetAirFlowInitParameter(), (Bytes{7, 131}));
    EXPECT_EQ(v.GetLocalizationParameter(), (Bytes{7, 134}));
    EXPECT_EQ(v.GetLocalizationParameterLearnMode(), (Bytes{7, 135, 1}));
    EXPECT_EQ(v.GetIndicatorTestParameter(), (Bytes{7, 139}));
    // After deletion every block carries serial 0 again, so no block differs.
    EXPECT_EQ(v.CheckDataArrays(0), 0);
}

// Both the setter and the getter work on copies. Changing p after setting it, or out after getting
// it, leaves the stored telegram as it was.
TEST(OstrelValues, ParameterTelegramsAreCopies) {
    clsOstrelValues v;
    Bytes p = {7, 139, 1};
    v.SetIndicatorTestParameter(p);
    p[2] = 9;
    Bytes out = v.GetIndicatorTestParameter();
    out[2] = 8;
    EXPECT_EQ(v.GetIndicatorTestParameter(), (Bytes{7, 139, 1}));
}

// The call returns 0 when every block matches, and otherwise the number of the first block that
// differs. Across these cases a reference of 0 behaves as block 1's own serial. With only block 1
// holding 258, reference 0 passes block 1 and stops at the still-zero block 2. Later, with block 1
// holding 999, reference 0 stops at block 2, which holds 258.
TEST(OstrelValues, CheckDataArraysNamesTheFirstBlockOfAnotherDevice) {
    clsOstrelValues v;
    EXPECT_EQ(v.CheckDataArrays(0), 0); // nothing received: all blocks carry 0

    ASSERT_EQ(v.SetDataArray(Block(1, 258), 1), 0);
    EXPECT_EQ(v.CheckDataArrays(0), 2);
    EXPECT_EQ(v.CheckDataArrays(258), 2);
    EXPECT_EQ(v.CheckDataArrays(259), 1);

    storeAll(v, 258);
    EXPECT_EQ(v.CheckDataArrays(0), 0);
    EXPECT_EQ(v.CheckDataArrays(258), 0);
    // 4294967295 is the largest 32-bit serial, and it is passed as a double. It differs from 258,
    // so block 1 is named.
    EXPECT_EQ(v.CheckDataArrays(4294967295.0), 1);

    // Block 1 of another device, all the others of the reference device: still 1.
    ASSERT_EQ(v.SetDataArray(Block(1, 999), 1), 0);
    EXPECT_EQ(v.CheckDataArrays(258), 1);
    EXPECT_EQ(v.CheckDataArrays(0), 2);

    ASSERT_EQ(v.SetDataArray(Block(1, 258), 1), 0);
    ASSERT_EQ(v.SetDataArray(Block(5, 1234567890), 5), 0);
    EXPECT_EQ(v.CheckDataArrays(258), 5);
}

TEST(OstrelValues, SerialNumberOfTheLongFrameIsReadAtSixToNine) {
    clsOstrelValues v;
    // 0xFEDCBA98 is above 2^31, so the test also checks that the double reference compares exactly
    // rather than through a signed 32-bit value.
    const std::uint32_t serial = 0xFEDCBA98; // above 2^31: compared exactly
    storeAll(v, serial);
    EXPECT_EQ(v.CheckDataArrays(double(serial)), 0);

    // Positions 4 to 7 of block 2 (the length and the device and block numbers) are no serial.
    Bytes block2 = Block(2, serial);
    EXPECT_EQ(block2[4], 7);
    EXPECT_EQ(block2[5], 2);
    // Flipping the low bit of byte 6 changes only the serial read from block 2. Block 1 still
    // matches, so the check names block 2.
    block2[6] ^= 0x01;
    ASSERT_EQ(v.SetDataArray(block2, 2), 0);
    EXPECT_EQ(v.CheckDataArrays(double(serial)), 2);
}

TEST(OstrelValues, ByteConversionsAsMembers) {
    using V = clsOstrelValues;
    struct FloatCase {
        std::uint8_t b[4];
        float value;
    };
    const FloatCase floats[] = {{{0x3F, 0x80, 0x00, 0x00}, 1.0f},
                                {{0xC0, 0x20, 0x00, 0x00}, -2.5f},
                                {{0x42, 0xC8, 0x00, 0x00}, 100.0f},
                                {{0x00, 0x00, 0x00, 0x00}, 0.0f}};
    // The four bytes are read high byte first as an IEEE 754 single: 0x3F800000 is 1.0.
    for (const FloatCase& c : floats)
        EXPECT_EQ(V::Byte2Float(c.b[0], c.b[1], c.b[2], c.b[3]), c.value) << c.value;
    // 0x7F800000 is infinity, and the conversion returns no value for it.
    EXPECT_FALSE(V::Byte2Float(0x7F, 0x80, 0x00, 0x00).has_value());
    const std::optional<float> minusZero = V::Byte2Float(0x80, 0x00, 0x00, 0x00);
    ASSERT_TRUE(minusZero.has_value());
    // EXPECT_EQ treats -0.0 as equal to 0.0, so the sign bit is checked separately with signbit.
    EXPECT_EQ(*minusZero, 0.0f);
    EXPECT_TRUE(std::signbit(*minusZero));

    // Two bytes, high byte first, are read as two's complement: 0x8000 gives -32768 and 0xFFFF
    // gives -1.
    EXPECT_EQ(V::Byte2Int(0x80, 0x00), -32768.0f);
    EXPECT_EQ(V::Byte2Int(0xFF, 0xFF), -1.0f);
    EXPECT_EQ(V::Byte2Int(0x7F, 0xFF), 32767.0f);
    EXPECT_EQ(V::Byte2UInt(0xFF, 0xFF), 65535.0f);
    EXPECT_EQ(V::Byte2SByte(0x80), -128.0f);
    EXPECT_EQ(V::Byte2ULong(0xFF, 0xFF, 0xFF, 0xFF), 4294967295.0);
    // 0x01000001 is 16777217, which is 2^24 + 1. A float cannot hold it exactly, which is why the
    // 32-bit result is a double.
    EXPECT_EQ(V::Byte2ULong(0x01, 0x00, 0x00, 0x01), 16777217.0);
    EXPECT_EQ(V::IntHexStr(0x0A, 0xFF), QStringLiteral("0x0AFF"));
    EXPECT_EQ(V::LongHexStr(0x00, 0x01, 0xAB, 0xFF), QStringLiteral("0x0001ABFF"));
    EXPECT_EQ(V::Byte2Bit8(0xA5), QStringLiteral("10100101"));
    EXPECT_EQ(V::Byte2Bit16(0x12, 0x34, u"."), QStringLiteral("00010010.00110100"));

    std::uint8_t hi = 0xAA, lo = 0xAA;
    // 258 is 0x0102, so hi becomes 1 and lo becomes 2, with status 0.
    EXPECT_EQ(V::UInt2Byte(258, hi, lo), 0);
    EXPECT_EQ(hi, 0x01);
    EXPECT_EQ(lo, 0x02);
    std::uint8_t b[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_EQ(V::ULong2Byte(QStringLiteral("1234567.8"), b[0], b[1], b[2], b[3]), 0);
    // 0x0012D687 is 1234567, so the fraction .8 is dropped rather than rounded up to 1234568.
    EXPECT_EQ(Bytes(b, b + 4), (Bytes{0x00, 0x12, 0xD6, 0x87}));
}
