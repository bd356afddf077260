/*
 * Checks the shared colour and rounding helpers: OleTranslateColor turns an OLE_COLOR into an RGB
 * int with red in the low byte, or reports failure and leaves its output alone; GetSysColor reads
 * the system colour table; and RoundLong and RoundInt16 round halves to even and give no value
 * outside their type's range.
 */
#include "controls/offscreen/half_even.h"
#include "controls/offscreen/ole_color.h"

#include <gtest/gtest.h>

TEST(OleColor, TranslatesSystemColoursFromTheClassicTable) {
    struct Case {
        OLE_COLOR ole;
        std::int32_t rgb;
    } cases[] = {
        {vbWindowBackground, RGB(255, 255, 255)}, {vbWindowText, RGB(0, 0, 0)},
        {vbButtonFace, RGB(212, 208, 200)},       {vbButtonShadow, RGB(128, 128, 128)},
        {vb3DDKShadow, RGB(64, 64, 64)},          {vbInfoBackground, RGB(255, 255, 225)},
        {0x80000014u, RGB(255, 255, 255)},        {0x8000001Eu, RGB(212, 208, 200)},
    };
    for (const auto& c : cases) {
        std::int32_t rgb = -1;
        // The streamed hex value names the failing case, since every pass of the loop reports from
        // the same line.
        EXPECT_TRUE(OleTranslateColor(c.ole, rgb)) << std::hex << c.ole;
        EXPECT_EQ(rgb, c.rgb) << std::hex << c.ole;
    }
}

TEST(OleColor, TakesPlainValuesAsBgr) {
    std::int32_t rgb = -1;
    ASSERT_TRUE(OleTranslateColor(0x00336699u, rgb));
    EXPECT_EQ(rgb, 0x00336699);
    EXPECT_EQ(RgbToQColor(rgb), QColor(0x99, 0x66, 0x33)); // red is the low byte
    EXPECT_EQ(QColorToRgb(QColor(0x99, 0x66, 0x33)), 0x00336699);
    // A high byte of 0x02 is accepted and dropped, leaving 0x00010203, while high bytes 0x01, 0x40
    // and 0xFF fail in the next test.
    ASSERT_TRUE(OleTranslateColor(0x02010203u, rgb));
    EXPECT_EQ(rgb, 0x00010203);
}

TEST(OleColor, FailedTranslationKeepsTheDestination) {
    for (OLE_COLOR bad : {0x8000001Fu, 0x80FFFFFFu, 0x01000005u, 0xFF000000u, 0x40123456u}) {
        std::int32_t rgb = 1234;
        EXPECT_FALSE(OleTranslateColor(bad, rgb)) << std::hex << bad;
        EXPECT_EQ(rgb, 1234);
    }
}

TEST(OleColor, SystemColourOutsideTheTableIsBlack) {
    EXPECT_EQ(GetSysColor(-1), 0);
    // Index 31 is past the table, the same index at which 0x8000001F fails to translate above, yet
    // here it reads as 0 instead of failing.
    EXPECT_EQ(GetSysColor(31), 0);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
}

TEST(HalfEven, RoundsHalvesToEvenAndFailsOutsideTheRange) {
    EXPECT_EQ(RoundLong(100.5), 100);
    EXPECT_EQ(RoundLong(101.5), 102);
    EXPECT_EQ(RoundLong(-2.5), -2);
    EXPECT_EQ(RoundLong(38.375), 38);
    EXPECT_EQ(RoundLong(2147483647.4), 2147483647);
    EXPECT_FALSE(RoundLong(2147483648.0));
    EXPECT_FALSE(RoundLong(std::nan("")));
    EXPECT_EQ(RoundInt16(32767.4), 32767);
    // 32767.6 rounds to 32768, one past the int16 maximum, so no value is given; -32768.5 rounds
    // to the even -32768, which fits.
    EXPECT_FALSE(RoundInt16(32767.6));
    EXPECT_EQ(RoundInt16(-32768.5), -32768);
    EXPECT_FALSE(RoundInt16(-32769.0));
    EXPECT_FALSE(RoundInt16(INFINITY));
}
