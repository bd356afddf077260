/*
 * Checks the conversions between device bytes and numbers or texts against tables of cases worked
 * out by hand. Multi-byte values are read with the first byte as the highest, and floats as IEEE
 * singles. The text readers and writers are tried under both the English and the German default
 * locale. A test that changes the locale saves the previous one first and sets it back at the end;
 * it uses EXPECT rather than ASSERT, so a failing case does not skip that restore. A refused
 * conversion shows as a status of -2, with its output bytes left at the 0xAA they started with.
 */
#include "plugins/common/byte_conversions.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

TEST(ByteConversions, SignedAndUnsignedWords) {
    struct Case {
        std::uint8_t a, b;
        int asInt;
        unsigned asUInt;
    };
    // Worked case: FE 0C is 0xFE0C = 65036 unsigned, and 65036 − 65536 = −500 signed, so the first
    // byte is the high one.
    const Case cases[] = {
        {0x80, 0x00, -32768, 32768}, {0xFF, 0xFF, -1, 65535}, {0x7F, 0xFF, 32767, 32767},
        {0x00, 0x00, 0, 0},          {0x01, 0x11, 273, 273},  {0xFE, 0x0C, -500, 65036},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Byte2Int(c.a, c.b), c.asInt) << int(c.a) << " " << int(c.b);
        EXPECT_EQ(Byte2UInt(c.a, c.b), c.asUInt) << int(c.a) << " " << int(c.b);
    }
}

TEST(ByteConversions, LongIsExact) {
    // 0x075BCD15 = 123456789, so the four bytes are taken from the most to the least significant.
    EXPECT_EQ(Byte2ULong(0x07, 0x5B, 0xCD, 0x15), 123456789u);
    EXPECT_EQ(Byte2ULong(0xFF, 0xFF, 0xFF, 0xFF), 4294967295u);
    EXPECT_EQ(Byte2ULong(0x01, 0x00, 0x00, 0x01), 16777217u); // not representable as a single
    EXPECT_EQ(Byte2ULong(0, 0, 0, 0), 0u);
}

TEST(ByteConversions, FloatOfBigEndianWord) {
    EXPECT_EQ(*Byte2Float(0x3F, 0x80, 0x00, 0x00), 1.0f);
    EXPECT_EQ(*Byte2Float(0xC0, 0x00, 0x00, 0x00), -2.0f);
    EXPECT_EQ(*Byte2Float(0x00, 0x00, 0x00, 0x00), 0.0f);
    // The sign and exponent sit in the first byte, so the word is big-endian; comparing with the
    // literal 123.45f checks every bit of the result.
    EXPECT_EQ(*Byte2Float(0x42, 0xF6, 0xE6, 0x66), 123.45f);
    EXPECT_EQ(*Byte2Float(0x7F, 0x7F, 0xFF, 0xFF), std::numeric_limits<float>::max());
    // Subnormals as the standard defines them.
    EXPECT_EQ(*Byte2Float(0x00, 0x00, 0x00, 0x01), std::numeric_limits<float>::denorm_min());
    // 80 40 00 00 has sign 1, exponent field 0 and fraction 0x400000 = 2^22, so the value is 0.5 ×
    // 2^−126, with no implicit leading one.
    EXPECT_EQ(*Byte2Float(0x80, 0x40, 0x00, 0x00), -std::ldexp(0.5f, -126));
}

TEST(ByteConversions, FloatExponent255IsAnError) {
    // An exponent field of all ones gives no value, whether the fraction is zero (infinity) or not
    // (not a number).
    EXPECT_FALSE(Byte2Float(0x7F, 0x80, 0x00, 0x00).has_value()); // +infinity
    EXPECT_FALSE(Byte2Float(0xFF, 0x80, 0x00, 0x00).has_value()); // -infinity
    EXPECT_FALSE(Byte2Float(0x7F, 0xC0, 0x00, 0x01).has_value()); // not a number
}

TEST(ByteConversions, HexTexts) {
    // Each byte becomes two uppercase hex digits after "0x": 10 gives 0A and 255 gives FF.
    EXPECT_EQ(IntHexStr(10, 255), QStringLiteral("0x0AFF"));
    EXPECT_EQ(IntHexStr(0, 0), QStringLiteral("0x0000"));
    EXPECT_EQ(LongHexStr(0, 1, 2, 3), QStringLiteral("0x00010203"));
    EXPECT_EQ(LongHexStr(0xDE, 0xAD, 0xBE, 0xEF), QStringLiteral("0xDEADBEEF"));
}

TEST(ByteConversions, SpannungUsesLocaleSeparator) {
    // 512 × 2.5 / 1023 = 1.2512…, which is written with two decimals as 1.25; the German case
    // shows that the separator follows the default locale.
    EXPECT_EQ(*Spannung(512, 2.5f, 1023), QStringLiteral("1.25"));
    EXPECT_EQ(*Spannung(1023, 16.16f, 1023), QStringLiteral("16.16"));
    EXPECT_EQ(*Spannung(0, 2.5f, 1023), QStringLiteral("0.00"));
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(*Spannung(512, 2.5f, 1023), QStringLiteral("1,25"));
    QLocale::setDefault(previous);
}

TEST(ByteConversions, SpannungByZeroResolutionIsAnError) {
    // A resolution of 0 would mean dividing by zero, so the test expects no text back.
    EXPECT_FALSE(Spannung(512, 2.5f, 0).has_value());
}

TEST(ByteConversions, MinusZeroStaysMinusZero) {
    // The IEEE single, also for an exponent field of 0: no -2^-127 for 80 00 00 00.
    const std::optional<float> v = Byte2Float(0x80, 0x00, 0x00, 0x00);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, 0.0f);
    EXPECT_TRUE(std::signbit(*v));
    // C0 20 00 00 has exponent field 128, giving 2^1, and a fraction of 0.25, giving 1.25; with
    // the sign set, that is −2.5.
    EXPECT_EQ(*Byte2Float(0xC0, 0x20, 0x00, 0x00), -2.5f);
    EXPECT_EQ(*Byte2Float(0x42, 0xC8, 0x00, 0x00), 100.0f);
}

TEST(ByteConversions, SignedByteAndBitTexts) {
    struct Case {
        std::uint8_t b;
        int asSByte;
        const char* bits;
    };
    const Case cases[] = {{0x80, -128, "10000000"}, {0xFF, -1, "11111111"}, {0x7F, 127, "01111111"},
                          {0x00, 0, "00000000"},    {0x01, 1, "00000001"},  {0xA5, -91, "10100101"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Byte2SByte(c.b), c.asSByte) << int(c.b);
        EXPECT_EQ(Byte2Bit8(c.b), QLatin1String(c.bits)) << int(c.b);
    }
    // The high byte's bits come first, then the separator, then the low byte's bits.
    EXPECT_EQ(Byte2Bit16(0x12, 0x34, u"."), QStringLiteral("00010010.00110100"));
    EXPECT_EQ(Byte2Bit16(0x80, 0x01, u" - "), QStringLiteral("10000000 - 00000001"));
}

TEST(ByteConversions, UInt2ByteSplitsOnlyZeroTo65535) {
    struct Case {
        std::int32_t value;
        std::int16_t status;
        std::uint8_t hi, lo;
    };
    // 258 = 0x0102 splits into a high 01 and a low 02; any value outside 0 to 65535 gets status
    // −2.
    const Case cases[] = {{258, 0, 0x01, 0x02},    {65535, 0, 0xFF, 0xFF}, {0, 0, 0x00, 0x00},
                          {65536, -2, 0xAA, 0xAA}, {-1, -2, 0xAA, 0xAA},   {INT32_MIN, -2, 0xAA, 0xAA}};
    for (const Case& c : cases) {
        // Both outputs start at 0xAA so that a refused value can be seen to have written nothing.
        std::uint8_t hi = 0xAA, lo = 0xAA;
        EXPECT_EQ(valuemodel::UInt2Byte(c.value, hi, lo), c.status) << c.value;
        EXPECT_EQ(hi, c.hi) << c.value;
        EXPECT_EQ(lo, c.lo) << c.value;
    }
}

namespace {

using Bytes = std::vector<std::uint8_t>;

struct TextCase {
    const char* text;
    std::int16_t status;
    Bytes bytes; // unchanged (AA AA AA AA) when refused
};

void expectTextToBytes(const TextCase& c) {
    std::uint8_t b[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_EQ(valuemodel::ULong2Byte(QString::fromUtf8(c.text), b[0], b[1], b[2], b[3]), c.status)
        << "\"" << c.text << "\"";
    EXPECT_EQ(Bytes(b, b + 4), c.bytes) << "\"" << c.text << "\"";
}

const Bytes kUntouched = {0xAA, 0xAA, 0xAA, 0xAA};

} // namespace

TEST(ByteConversions, ULong2ByteReadsSerialNumberTexts) {
    // "1234567.8" loses its fraction and gives 1234567 = 0x0012D687. "4294967295.5" is expected to
    // be refused even though its whole part would fit. "1e-400" is expected to read as 0.
    const TextCase cases[] = {
        {"4294967295", 0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"0", 0, {0, 0, 0, 0}},
        {"1234567.8", 0, {0x00, 0x12, 0xD6, 0x87}},
        {" 42 ", 0, {0x00, 0x00, 0x00, 0x2A}},
        {"255.9", 0, {0x00, 0x00, 0x00, 0xFF}},
        {"+7", 0, {0, 0, 0, 7}},
        {"1e3", 0, {0x00, 0x00, 0x03, 0xE8}},
        {"2.5E+2", 0, {0, 0, 0, 250}},
        {"1e-400", 0, {0, 0, 0, 0}},
        {"1,000", 0, {0, 0, 0, 1}}, // passes with the group comma, read up to the comma
        {"4294967296", -2, kUntouched},
        {"4294967295.5", -2, kUntouched},
        {"-1", -2, kUntouched},
        {"1e400", -2, kUntouched},
        {"", -2, kUntouched},
        {"   ", -2, kUntouched},
        {"abc", -2, kUntouched},
        {"12abc", -2, kUntouched},
        {"1 2", -2, kUntouched},
        {"1e", -2, kUntouched},
        {".", -2, kUntouched},
        {"--1", -2, kUntouched},
        {"inf", -2, kUntouched},
        {"nan", -2, kUntouched},
        {"&H10", -2, kUntouched},
        {"\xd9\xa1\xd9\xa2", -2, kUntouched}, // Arabic-Indic digits are no number here
    };
    for (const TextCase& c : cases)
        expectTextToBytes(c);
}

TEST(ByteConversions, ULong2ByteTestsWithTheLocaleButReadsWithThePoint) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under German the texts must pass the locale's number check, but they are still read with the
    // point as the decimal mark.
    const TextCase cases[] = {
        {"12,5", 0, {0, 0, 0, 12}}, // a decimal comma passes, and the reading stops at it
        {"1.000", 0, {0, 0, 0, 1}}, // a group point passes, and reads as a decimal point
        {"1234567.8", 0, {0x00, 0x12, 0xD6, 0x87}},
        {"1,2,3", -2, kUntouched},
    };
    for (const TextCase& c : cases)
        expectTextToBytes(c);
    QLocale::setDefault(previous);
}

TEST(ByteConversions, NumericValueReadsAsTheLocaleWrites) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const QLocale previous;
    // NumericValue follows the default locale: in English the comma in "1,234.5" is a group mark.
    // A trailing unit, as in "12 min", refuses the whole text.
    const Case english[] = {{"0.150", 0.15},       {" 12 ", 12.0},          {"-100", -100.0},
                            {"1,234.5", 1234.5},   {"1e3", 1000.0},         {"", std::nullopt},
                            {"abc", std::nullopt}, {"1.2.3", std::nullopt}, {"12 min", std::nullopt}};
    for (const Case& c : english)
        EXPECT_EQ(valuemodel::NumericValue(QString::fromUtf8(c.text)), c.value) << c.text;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under German the marks swap, so "0,150" reads as 0.15 and "1.234,5" as 1234.5.
    const Case german[] = {{"0,150", 0.15}, {"1.234,5", 1234.5}, {"9", 9.0}, {"0,1,5", std::nullopt}};
    for (const Case& c : german)
        EXPECT_EQ(valuemodel::NumericValue(QString::fromUtf8(c.text)), c.value) << c.text;
    QLocale::setDefault(previous);
}
