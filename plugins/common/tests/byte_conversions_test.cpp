#include "plugins/common/byte_conversions.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

TEST(ByteConversions, SignedAndUnsignedWords) {
    struct Case {
        std::uint8_t a, b;
        int asInt;
        unsigned asUInt;
    };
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
    EXPECT_EQ(Byte2ULong(0x07, 0x5B, 0xCD, 0x15), 123456789u);
    EXPECT_EQ(Byte2ULong(0xFF, 0xFF, 0xFF, 0xFF), 4294967295u);
    EXPECT_EQ(Byte2ULong(0x01, 0x00, 0x00, 0x01), 16777217u); // not representable as a single
    EXPECT_EQ(Byte2ULong(0, 0, 0, 0), 0u);
}

TEST(ByteConversions, FloatOfBigEndianWord) {
    EXPECT_EQ(*Byte2Float(0x3F, 0x80, 0x00, 0x00), 1.0f);
    EXPECT_EQ(*Byte2Float(0xC0, 0x00, 0x00, 0x00), -2.0f);
    EXPECT_EQ(*Byte2Float(0x00, 0x00, 0x00, 0x00), 0.0f);
    EXPECT_EQ(*Byte2Float(0x42, 0xF6, 0xE6, 0x66), 123.45f);
    EXPECT_EQ(*Byte2Float(0x7F, 0x7F, 0xFF, 0xFF), std::numeric_limits<float>::max());
    // Subnormals as the standard defines them.
    EXPECT_EQ(*Byte2Float(0x00, 0x00, 0x00, 0x01), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(*Byte2Float(0x80, 0x40, 0x00, 0x00), -std::ldexp(0.5f, -126));
}

TEST(ByteConversions, FloatExponent255IsAnError) {
    EXPECT_FALSE(Byte2Float(0x7F, 0x80, 0x00, 0x00).has_value()); // +infinity
    EXPECT_FALSE(Byte2Float(0xFF, 0x80, 0x00, 0x00).has_value()); // -infinity
    EXPECT_FALSE(Byte2Float(0x7F, 0xC0, 0x00, 0x01).has_value()); // not a number
}

TEST(ByteConversions, HexTexts) {
    EXPECT_EQ(IntHexStr(10, 255), QStringLiteral("0x0AFF"));
    EXPECT_EQ(IntHexStr(0, 0), QStringLiteral("0x0000"));
    EXPECT_EQ(LongHexStr(0, 1, 2, 3), QStringLiteral("0x00010203"));
    EXPECT_EQ(LongHexStr(0xDE, 0xAD, 0xBE, 0xEF), QStringLiteral("0xDEADBEEF"));
}

TEST(ByteConversions, SpannungUsesLocaleSeparator) {
    EXPECT_EQ(*Spannung(512, 2.5f, 1023), QStringLiteral("1.25"));
    EXPECT_EQ(*Spannung(1023, 16.16f, 1023), QStringLiteral("16.16"));
    EXPECT_EQ(*Spannung(0, 2.5f, 1023), QStringLiteral("0.00"));
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(*Spannung(512, 2.5f, 1023), QStringLiteral("1,25"));
    QLocale::setDefault(previous);
}

TEST(ByteConversions, SpannungByZeroResolutionIsAnError) {
    EXPECT_FALSE(Spannung(512, 2.5f, 0).has_value());
}
