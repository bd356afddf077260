/*
 * Tests the two hex renderings: spaced uppercase pairs, and &H-prefixed pairs, which render for 3
 * and 32767 bytes but give nothing for 2 or 32768.
 */
#include "link/hex_text.h"

#include <gtest/gtest.h>

TEST(HexText, LogAndDataFileForms) {
    EXPECT_EQ(StringToHex(Bytes{0x02, 0x08, 0x07, 0x01, 0x00, 0x00, 0x00, 0x00, 0x62, 0x10, 0x00, 0x84}),
              QStringLiteral("02 08 07 01 00 00 00 00 62 10 00 84 "));
    EXPECT_EQ(StringToHex(Bytes{}), QString());
    // A QString is rendered one character per byte, so U+00FF becomes FF.
    EXPECT_EQ(StringToHex(QStringLiteral("A\xff")), QStringLiteral("41 FF "));

    EXPECT_EQ(ByteArrayToHexText(Bytes{0x0C, 0xAB, 0x00}), QStringLiteral("&H0C &HAB &H00 "));
    EXPECT_EQ(ByteArrayToHexText(Bytes{0x0C, 0xAB}), QString()) << "two or fewer bytes give nothing";
    EXPECT_EQ(ByteArrayToHexText(Bytes(32768, 0)), QString());
    EXPECT_EQ(ByteArrayToHexText(Bytes(32767, 0)).size(), 32767 * 5);
}
