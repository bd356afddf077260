// The frame of the value model: storing, copying, clearing and comparing the five blocks, the
// command store and the two conversions of its own.
#include "service/values/cls_quend_values.h"
#include "service/values/tests/fake_inputs.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

const std::size_t kSizes[5] = {19, 202, 211, 54, 421};

// Reads a block into a fresh vector and also expects the read to return 0, so every comparison
// made through this helper also checks the getter's status.
Bytes blockOf(const clsQuendValues& v, std::int16_t index) {
    Bytes out;
    EXPECT_EQ(v.GetDataArray(out, index), 0);
    return out;
}

} // namespace

// A new model already holds every block at full length, filled with zeros, and the derived getters
// answer from those zeros: serial 0, software number "0000.00.000", parameter ID "0000.000.000".
// The command store starts empty.
TEST(QuendValuesFrame, NewModelHoldsFiveZeroBlocksOfTheirSizes) {
    clsQuendValues v;
    for (std::int16_t k = 1; k <= 5; ++k)
        EXPECT_EQ(blockOf(v, k), Bytes(kSizes[k - 1], 0)) << "block " << k;
    EXPECT_EQ(v.GetSerialNum(), 0.0);
    EXPECT_EQ(v.strLabel, QStringLiteral("Seriennummer des Quenda"));
    EXPECT_EQ(v.strUnit, QString());
    EXPECT_EQ(v.GetSoftwareNum(), QStringLiteral("0000.00.000"));
    EXPECT_EQ(v.EXT_GetParameterID(3), QStringLiteral("0000.000.000"));
    EXPECT_EQ(v.GetDeviceParameter(), Bytes());
}

TEST(QuendValuesFrame, SetDataArrayRefusesBadNumbersSizesAndNonArraysKeepingTheBlock) {
    clsQuendValues v;
    // Block 2 with a marker at byte 8, so the loop below can see whether any refused call changed
    // it.
    const Bytes stored = quendBlock(2, 12345, {{8, {0x40, 0x20, 0, 0}}});
    ASSERT_EQ(v.SetDataArray(stored, 2), 0);

    struct Case {
        const char* what;
        QVariant value;
        std::int16_t index;
        std::int16_t status;
    };
    // The status codes follow the order of the checks. An index outside 1 to 5 gives -2 before the
    // value's type is looked at, so a plain number as block 9 still gets -2. A value that is not a
    // byte array gives -1. An array of the wrong length for the block gives -3, whether it is one
    // byte too long or the length of another block.
    const Case cases[] = {
        {"block 0", QVariant::fromValue(Bytes(202, 0xEE)), 0, -2},
        {"block 6", QVariant::fromValue(Bytes(202, 0xEE)), 6, -2},
        {"a block-1 array as block 2", QVariant::fromValue(Bytes(19, 0xEE)), 2, -3},
        {"one byte too many", QVariant::fromValue(Bytes(203, 0xEE)), 2, -3},
        {"a number", QVariant(42), 2, -1},
        {"a text", QVariant(QStringLiteral("02 0A")), 2, -1},
        {"nothing", QVariant(), 2, -1},
        {"a number as block 9", QVariant(42), 9, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(v.SetDataArray(c.value, c.index), c.status) << c.what;
        EXPECT_EQ(blockOf(v, 2), stored) << c.what;
    }
    // The variant forms that hold bytes are stored like the array itself.
    const Bytes other = quendBlock(2, 99);
    EXPECT_EQ(v.SetDataArray(QVariant::fromValue(other), 2), 0);
    EXPECT_EQ(blockOf(v, 2), other);
    const Bytes third = quendBlock(2, 7);
    // A QByteArray inside the variant is accepted as well, as long as it has block 2's 202 bytes.
    EXPECT_EQ(v.SetDataArray(QVariant(QByteArray(reinterpret_cast<const char*>(third.data()), 202)), 2), 0);
    EXPECT_EQ(blockOf(v, 2), third);
}

TEST(QuendValuesFrame, GetDataArrayCopiesTheBlockAndLeavesABadNumberAlone) {
    clsQuendValues v;
    const Bytes stored = quendBlock(5, 0xFFFFFFFF, {{10, {1, 2, 3}}});
    ASSERT_EQ(v.SetDataArray(stored, 5), 0);
    // The output starts with two unrelated bytes and afterwards equals the 421-byte block, so
    // GetDataArray replaces the contents rather than appending to them.
    Bytes out = {9, 9};
    EXPECT_EQ(v.GetDataArray(out, 5), 0);
    EXPECT_EQ(out, stored);
    out[10] = 0x77; // a copy: the model keeps its own
    EXPECT_EQ(blockOf(v, 5), stored);

    Bytes untouched = {1, 2, 3};
    // Each index outside 1 to 5 returns -2 and leaves the caller's vector as it was.
    for (std::int16_t bad : {0, 6, 7, -1})
        EXPECT_EQ(v.GetDataArray(untouched, bad), -2);
    EXPECT_EQ(untouched, (Bytes{1, 2, 3}));
}

TEST(QuendValuesFrame, DeleteDataArraysZeroesEveryBlockAndKeepsSizesAndCommands) {
    clsQuendValues v;
    for (std::int16_t k = 1; k <= 5; ++k) {
        Bytes full(kSizes[k - 1], 0xFF);
        ASSERT_EQ(v.SetDataArray(full, k), 0);
    }
    // A command payload stored before the clear shows that the command store is kept apart from
    // the blocks.
    v.SetResetMessages(Bytes{10, 0x84});
    EXPECT_EQ(v.DeleteDataArrays(), 0);
    for (std::int16_t k = 1; k <= 5; ++k)
        EXPECT_EQ(blockOf(v, k), Bytes(kSizes[k - 1], 0)) << "block " << k;
    // Getters that read from the cleared blocks see zeros again.
    EXPECT_EQ(v.GetBuzzerShouldBeOff(), 0);
    EXPECT_EQ(v.DET_GetFlowValue(), std::optional<float>(0.0f));
    EXPECT_EQ(v.EXT_GetSoftwareNum(9), QStringLiteral("0000.00.000"));
    EXPECT_EQ(v.GetResetMessages(), (Bytes{10, 0x84}));
}

TEST(QuendValuesFrame, CheckDataArraysNamesTheFirstBlockOfAnotherDevice) {
    clsQuendValues v;
    EXPECT_EQ(v.CheckDataArrays(0), 0) << "all zero";
    for (std::int16_t k = 1; k <= 3; ++k)
        ASSERT_EQ(v.SetDataArray(quendBlock(k, 12345), k), 0);
    // The result is 0 when the blocks agree and otherwise names the first block that differs. With
    // blocks 1 to 3 at 12345, block 4 is still zero and is named for both 0 and 12345. An argument
    // of 99 already fails at block 1.
    EXPECT_EQ(v.CheckDataArrays(0), 4) << "blocks 4 and 5 still zero";
    EXPECT_EQ(v.CheckDataArrays(12345), 4);
    EXPECT_EQ(v.CheckDataArrays(99), 1);

    // Block 5 carries its serial number at bytes 6 to 9, the others at 4 to 7.
    ASSERT_EQ(v.SetDataArray(quendBlock(4, 12345), 4), 0);
    ASSERT_EQ(v.SetDataArray(quendBlock(5, 12345), 5), 0);
    EXPECT_EQ(v.CheckDataArrays(0), 0);
    EXPECT_EQ(v.CheckDataArrays(12345), 0);
    // Block 5 with byte 1 set to 0x00 instead of 0xFF. The check takes the head from the block's
    // bytes, not from its number, and still finds 12345.
    Bytes shortHeadInFive = quendBlock(5, 0);
    shortHeadInFive[1] = 0x00; // read as a short frame: serial at 4..7
    shortHeadInFive[4] = 0;
    shortHeadInFive[5] = 0;
    shortHeadInFive[6] = 0x30;
    shortHeadInFive[7] = 0x39; // 12345
    ASSERT_EQ(v.SetDataArray(shortHeadInFive, 5), 0);
    EXPECT_EQ(v.CheckDataArrays(12345), 0);
    // Giving block 3 another serial makes it the first mismatch, even though blocks 1 and 2 agree
    // with each other.
    ASSERT_EQ(v.SetDataArray(quendBlock(3, 12346), 3), 0);
    EXPECT_EQ(v.CheckDataArrays(0), 3);
}

TEST(QuendValuesFrame, GetSerialNumIsExactAboveTwoToTheTwentyFour) {
    clsQuendValues v;
    // A float has a 24-bit significand, so 4294967295 and 123456789 would be rounded if the serial
    // passed through float. GetSerialNum must return them exactly as doubles.
    ASSERT_EQ(v.SetDataArray(quendBlock(1, 4294967295u), 1), 0);
    EXPECT_EQ(v.GetSerialNum(), 4294967295.0);
    ASSERT_EQ(v.SetDataArray(quendBlock(1, 123456789), 1), 0);
    EXPECT_EQ(v.GetSerialNum(), 123456789.0);
}

TEST(QuendValuesFrame, CommandStoreKeepsCopiesPerCommandAndRefusesNonArrays) {
    clsQuendValues v;
    EXPECT_EQ(v.SetIndicatorTestParameter(Bytes{1, 2, 3}), 0);
    EXPECT_EQ(v.GetIndicatorTestParameter(), (Bytes{1, 2, 3}));
    // A non-array value gives -1 and leaves the earlier payload in place.
    EXPECT_EQ(v.SetIndicatorTestParameter(QVariant(5)), -1);
    EXPECT_EQ(v.GetIndicatorTestParameter(), (Bytes{1, 2, 3})) << "kept after a non-array";
    // Set also accepts a byte array wrapped in a QVariant.
    EXPECT_EQ(v.SetExtinguisherIdent(QVariant::fromValue(Bytes{10, 0x8B})), 0);
    EXPECT_EQ(v.GetExtinguisherIdent(), (Bytes{10, 0x8B}));

    Bytes copy = v.GetIndicatorTestParameter();
    copy[0] = 99;
    EXPECT_EQ(v.GetIndicatorTestParameter(), (Bytes{1, 2, 3})) << "Get hands out a copy";
    // Each pair works on its own array.
    EXPECT_EQ(v.GetDeviceParameter(), Bytes());
    EXPECT_EQ(v.GetRelayParameter(), Bytes());
}

TEST(QuendValuesConversions, SByte2ByteAndSingle2Byte) {
    std::uint8_t b = 7;
    // -1 and -128 map to their two's complement bytes 255 and 128, while 127 stays 127.
    EXPECT_EQ(clsQuendValues::SByte2Byte(-1, b), 0);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(clsQuendValues::SByte2Byte(-128, b), 0);
    EXPECT_EQ(b, 128);
    EXPECT_EQ(clsQuendValues::SByte2Byte(127, b), 0);
    EXPECT_EQ(b, 127);
    b = 7;
    // Values outside -128 to 127 return -2 and leave the output byte at 7.
    EXPECT_EQ(clsQuendValues::SByte2Byte(128, b), -2);
    EXPECT_EQ(clsQuendValues::SByte2Byte(-129, b), -2);
    EXPECT_EQ(b, 7);

    struct Case {
        float value;
        Bytes bytes;
    };
    // Bytes come out most significant first. 16777217 cannot be held by a float and rounds to
    // 16777216, so it gives the same bytes as 2 to the power 24.
    const Case cases[] = {
        {1.0f, {0x3F, 0x80, 0x00, 0x00}},  {12000.0f, {0x46, 0x3B, 0x80, 0x00}},
        {-2.5f, {0xC0, 0x20, 0x00, 0x00}}, {45.5f, {0x42, 0x36, 0x00, 0x00}},
        {16777217.0f, {0x4B, 0x80, 0, 0}}, {0.0f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Bytes out(4, 0xEE);
        EXPECT_EQ(clsQuendValues::Single2Byte(c.value, out[0], out[1], out[2], out[3]), 0);
        EXPECT_EQ(out, c.bytes) << c.value;
    }
}

TEST(QuendValuesConversions, MembersForwardToTheSharedConversions) {
    // 0xFF38 reads as 65336 unsigned, and as 65336 - 65536 = -200 when read as a signed 16-bit
    // value.
    EXPECT_EQ(clsQuendValues::Byte2Int(0xFF, 0x38), -200.0f);
    EXPECT_EQ(clsQuendValues::Byte2UInt(0xFF, 0x38), 65336.0f);
    EXPECT_EQ(clsQuendValues::Byte2ULong(0xFF, 0xFF, 0xFF, 0xFF), 4294967295.0);
    EXPECT_EQ(clsQuendValues::IntHexStr(0x0A, 0xFF), QStringLiteral("0x0AFF"));
    EXPECT_EQ(clsQuendValues::Byte2SByte(0xFF), -1.0f);
    // 0x7F800000 is the bit pattern of an infinite single, which Byte2Float answers with no value.
    EXPECT_EQ(clsQuendValues::Byte2Float(0x7F, 0x80, 0, 0), std::nullopt);
    std::uint8_t b[4] = {};
    // 258 is 0x00000102, so its two low-order bytes land in b[2] and b[3], most significant first.
    EXPECT_EQ(clsQuendValues::ULong2Byte(QStringLiteral("258"), b[0], b[1], b[2], b[3]), 0);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[3], 2);
    // 65536 needs more than two bytes, so UInt2Byte returns -2.
    EXPECT_EQ(clsQuendValues::UInt2Byte(65536, b[0], b[1]), -2);
}
