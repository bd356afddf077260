// The widget-free decoder of the compact telegram: time stamp, board part and module blocks,
// with the byte examples of the device's layout.
#include "plugins/drelmkes/drelmkes_decoder.h"
#include "plugins/drelmkes/tests/drelmkes_telegram_fixture.h"

#include <gtest/gtest.h>

using drelmkes_test::Telegram;
using namespace drelmkes;

namespace {

// Settings that supply every word the module decoder writes. The four luftBereich entries are the
// fault-threshold choices, selected by bits 4 and 5 of module byte 9, and ein/aus are the switch
// words.
PanelSettings English() {
    PanelSettings s;
    s.title = QStringLiteral("VESTRA BELTRO");
    s.luftBereich = {QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large"),
                     QStringLiteral("very large")};
    s.ein = QStringLiteral("On");
    s.aus = QStringLiteral("Off");
    return s;
}

// Decodes module m from its block offset in kBlock. heldMax and heldMin are the band the air-flow
// gauge already holds; the default 100 / -100 is overridden only in the held-band test.
CompactModule Module(const Bytes& t, int m = 0, float heldMax = 100, float heldMin = -100) {
    return DecodeCompactModule(t, m, drelmkes_test::kBlock[m], English(), heldMax, heldMin);
}

// The time given here is the reception time the board part uses for its caption, which starts with
// the title followed by " - [".
CompactBoard Board(const Bytes& t) {
    return DecodeCompactBoard(t, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)),
                              QStringLiteral("VESTRA BELTRO"));
}

} // namespace

// The two leading arguments of time() are the century and the year within it, so 20, 24 gives
// 2024. A date or time that does not exist is refused rather than adjusted, and so is a buffer too
// short to reach the time stamp.
TEST(DrelmKesDecoder, TheTimeStampIsReadOrRefused) {
    EXPECT_EQ(TelegramTime(Telegram().time(20, 24, 12, 31, 23, 59, 59)),
              QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    EXPECT_FALSE(TelegramTime(Telegram().time(20, 24, 13, 1, 0, 0, 0))); // month 13
    EXPECT_FALSE(TelegramTime(Telegram().time(20, 24, 2, 30, 0, 0, 0))); // 30 February
    EXPECT_FALSE(TelegramTime(Telegram().time(20, 24, 1, 1, 24, 0, 0))); // hour 24
    EXPECT_FALSE(TelegramTime(Bytes(100, 0)));                           // too short
}

// Byte 19 holds two 2-bit lamp codes: bits 0-1 for operation and bits 2-3 for fault. 0 is off, 1
// and 2 blink, 3 is on, and the high nibble is ignored. For example, 0x0C gives operation 00 (off)
// and fault 11 (on), while 0xF0 gives both off.
TEST(DrelmKesDecoder, LampCodesOneAndTwoBlinkOnlyThreeIsOn) {
    struct Case {
        std::uint8_t byte19;
        LEDModus betrieb, stoerung;
    };
    for (const Case& c :
         {Case{0x0F, LED_AN, LED_AN}, Case{0x06, LED_BLINKEND, LED_BLINKEND}, Case{0xF0, LED_AUS, LED_AUS},
          Case{0x09, LED_BLINKEND, LED_BLINKEND}, Case{0x0C, LED_AUS, LED_AN}, Case{0x03, LED_AN, LED_AUS}}) {
        const CompactBoard v = Board(Telegram().set(19, c.byte19));
        EXPECT_EQ(v.betrieb, c.betrieb) << int(c.byte19);
        EXPECT_EQ(v.stoerung, c.stoerung) << int(c.byte19);
    }
}

// Bit 7 of byte 21 alone marks initialisation. Bytes 16 and 17 are the two smoke bars in tenths,
// so 255 reads 25.5. The second module counts only when byte 11 is exactly 2.
TEST(DrelmKesDecoder, BoardFlagsBarsAndModuleCount) {
    EXPECT_TRUE(Board(Telegram().set(21, 0x80)).initialising);
    EXPECT_FALSE(Board(Telegram().set(21, 0x7F)).initialising);

    const CompactBoard bars = Board(Telegram().set(16, 255).set(17, 0));
    EXPECT_FLOAT_EQ(bars.rauchpegel[0], 25.5f);
    EXPECT_FLOAT_EQ(bars.rauchpegel[1], 0.0f);

    EXPECT_TRUE(Board(Telegram().set(11, 2)).module2);
    for (int n : {0, 1, 3, 255})
        EXPECT_FALSE(Board(Telegram().set(11, std::uint8_t(n))).module2) << n;

    EXPECT_TRUE(Board(Telegram()).caption.startsWith(QStringLiteral("VESTRA BELTRO - [")));
}

TEST(DrelmKesDecoder, RelayBitsComeInTheOrderMainInfoPreFault) {
    // Module 1: bit 0 main alarm, bit 1 info alarm, bit 2 pre-alarm, bit 3 fault.
    const CompactModule info = Module(Telegram().set(20, 0x02));
    EXPECT_EQ(info.relay, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(info.ia, LED_AN);
    EXPECT_EQ(info.va, LED_AUS);
    EXPECT_EQ(info.ha, LED_AUS);
    const CompactModule pre = Module(Telegram().set(20, 0x04));
    EXPECT_EQ(pre.relay, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(pre.va, LED_AN);

    // Module 2 reads bits 4..7 only, module 1 bits 0..3 only.
    const Bytes t = Telegram().set(20, 0xE1);
    EXPECT_EQ(Module(t, 0).relay, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(Module(t, 1).relay, (std::array<bool, 4>{false, true, true, true}));
}

TEST(DrelmKesDecoder, AReachedThresholdBlinksUntilItsRelaySwitches) {
    // Thresholds: info 400, pre 700, main 1000.
    const CompactModule below = Module(Telegram().mod16(0, 16, 399).set(20, 0x00));
    EXPECT_EQ(below.ia, LED_AUS);

    // A level equal to a threshold counts as reached. With no relay bit set the lamp blinks, and
    // with its relay set (0x02) it is on.
    const CompactModule info = Module(Telegram().mod16(0, 16, 400).set(20, 0x00));
    EXPECT_EQ(info.ia, LED_BLINKEND);
    EXPECT_EQ(info.va, LED_AUS);
    EXPECT_EQ(Module(Telegram().mod16(0, 16, 400).set(20, 0x02)).ia, LED_AN);

    // Level 1000 reaches all three thresholds, but only the pre-alarm relay (0x04) is set. So va
    // is on while ia and ha blink.
    const CompactModule all = Module(Telegram().mod16(0, 16, 1000).set(20, 0x04));
    EXPECT_EQ(all.ia, LED_BLINKEND);
    EXPECT_EQ(all.va, LED_AN);
    EXPECT_EQ(all.ha, LED_BLINKEND);

    // Level 0 or below: the lamps are the relay bits, whatever the thresholds.
    const CompactModule none = Module(Telegram().mod16(0, 16, 0).mod16(0, 22, -5).set(20, 0x01));
    EXPECT_EQ(none.ha, LED_AN);
    EXPECT_EQ(none.ia, LED_AUS);
    // A threshold of 0 or below is reached by any positive level.
    EXPECT_EQ(Module(Telegram().mod16(0, 16, 1).mod16(0, 22, 0).set(20, 0)).ia, LED_BLINKEND);
}

// The text is level / main threshold (offset 18) × sensitivity (offset 24, in thousandths), shown
// with three decimals. For example, 500 / 1000 × 2.000 = 1.000. A main threshold of 0 or below
// gives 0.000 instead of a division, and a negative level stays negative: -250 / 1000 × 2.000 =
// -0.500.
TEST(DrelmKesDecoder, SmokeLevelIsTheLevelAgainstTheMainThresholdTimesTheSensitivity) {
    EXPECT_EQ(Module(Telegram().mod16(0, 16, 500).mod16(0, 18, 1000).mod16(0, 24, 2000)).rauchpegel,
              QStringLiteral("1.000 %/m"));
    EXPECT_EQ(Module(Telegram().mod16(0, 16, 500).mod16(0, 18, 0)).rauchpegel, QStringLiteral("0.000 %/m"));
    EXPECT_EQ(Module(Telegram().mod16(0, 16, 500).mod16(0, 18, -3)).rauchpegel, QStringLiteral("0.000 %/m"));
    EXPECT_EQ(Module(Telegram().mod16(0, 16, -250).mod16(0, 18, 1000).mod16(0, 24, 2000)).rauchpegel,
              QStringLiteral("-0.500 %/m"));
}

// Offsets 47, 45, 43 and 41 hold the upper limit, lower limit, set point and value. The gauge gets
// each value × 100. The text is the distance from the set point as a share of set point to upper
// limit: (125 − 100) / (150 − 100) = 50 %, and a value of 100 gives 0 %.
TEST(DrelmKesDecoder, AirFlowNeedsThreePositiveValuesAndDistinctLimits) {
    // Upper 150, lower 50, set point 100, value 125.
    const CompactModule v =
        Module(Telegram().mod16(0, 47, 150).mod16(0, 45, 50).mod16(0, 43, 100).mod16(0, 41, 125));
    EXPECT_TRUE(v.luftEnabled);
    EXPECT_EQ(v.luftText, QStringLiteral("50 %"));
    EXPECT_FLOAT_EQ(v.luft.limitMax, 15000);
    EXPECT_FLOAT_EQ(v.luft.sollWert, 10000);
    EXPECT_FLOAT_EQ(v.luft.limitMin, 5000);
    EXPECT_FLOAT_EQ(v.luft.wert, 12500);
    EXPECT_EQ(Module(Telegram().mod16(0, 41, 100)).luftText, QStringLiteral("0 %"));

    struct Case {
        int upper, lower, set;
    };
    // Each case has a zero or negative limit or set point, or all three equal. Any of these
    // switches the air-flow display off and leaves its text empty.
    for (const Case& c : {Case{100, 100, 100}, Case{0, 50, 100}, Case{150, 0, 100}, Case{150, 50, 0},
                          Case{-150, 50, 100}, Case{150, 50, -1}}) {
        const CompactModule off =
            Module(Telegram().mod16(0, 47, c.upper).mod16(0, 45, c.lower).mod16(0, 43, c.set));
        EXPECT_FALSE(off.luftEnabled) << c.upper << " " << c.lower << " " << c.set;
        EXPECT_EQ(off.luftText, QString());
    }
}

// When the new band 4000 / 3000 lies wholly below the held 15000 / 5000, minimumFirst is set and
// the held band becomes the new one. The text (40 − 35) / (40 − 35) reads 100 %.
TEST(DrelmKesDecoder, TheGaugeReachesABandWhollyBelowTheOneItHolds) {
    // The gauge holds 150 / 50 (x 100); the new band 40 / 30 lies wholly below it.
    const CompactModule v = Module(
        Telegram().mod16(0, 47, 40).mod16(0, 45, 30).mod16(0, 43, 35).mod16(0, 41, 40), 0, 15000, 5000);
    EXPECT_TRUE(v.luft.minimumFirst);
    EXPECT_FLOAT_EQ(v.luft.heldMax, 4000);
    EXPECT_FLOAT_EQ(v.luft.heldMin, 3000);
    EXPECT_EQ(v.luftText, QStringLiteral("100 %"));
}

// Byte 49 is the whole degrees offset by 100 and byte 50 the fraction in 256ths. So 120, 128 gives
// 20 + 0.5 = 20.5 °C, and × 1.8 + 32 gives 68.9 °F.
TEST(DrelmKesDecoder, TemperatureInBothUnits) {
    EXPECT_EQ(Module(Telegram().mod(0, 49, 100).mod(0, 50, 0)).luftTemperatur,
              QStringLiteral("0.0 °C / 32.0 °F"));
    EXPECT_EQ(Module(Telegram().mod(0, 49, 0).mod(0, 50, 0)).luftTemperatur,
              QStringLiteral("-100.0 °C / -148.0 °F"));
    EXPECT_EQ(Module(Telegram().mod(0, 49, 120).mod(0, 50, 128)).luftTemperatur,
              QStringLiteral("20.5 °C / 68.9 °F"));
}

// The state is (current at 26 − zero value at 28) / (hundred-percent value at 30 − zero value) ×
// 100, with the gauge getting × 100. For example, (1500 − 1000) / 1000 gives 50 % and 5000. Equal
// zero and hundred-percent values, or a nonzero value at offset 32, give 0 %.
TEST(DrelmKesDecoder, DetectorStateAgainstItsZeroAndHundredPercentValues) {
    struct Case {
        int c, z, p, n;
        const char* text;
        float gauge;
    };
    for (const Case& k : {Case{1500, 1000, 2000, 0, "50 %", 5000}, Case{500, 1000, 2000, 0, "-50 %", -5000},
                          Case{1000, 1000, 2000, 0, "0 %", 0}, Case{1500, 1000, 1000, 0, "0 %", 0},
                          Case{500, 1000, 2000, 1000, "0 %", 0}, Case{3000, 1000, 2000, 0, "200 %", 20000}}) {
        const CompactModule v =
            Module(Telegram().mod16(0, 26, k.c).mod16(0, 28, k.z).mod16(0, 30, k.p).mod16(0, 32, k.n));
        EXPECT_EQ(v.melderZustand, QString::fromUtf8(k.text)) << k.c << " " << k.z;
        EXPECT_FLOAT_EQ(v.kammerWert, k.gauge) << k.c << " " << k.z;
    }
}

// Byte 9 bits 4-5 select the fault threshold and its range: 0x30 gives very large and 1.25, and
// 0x10 gives small and 5.0. Byte 8 bit 0 is the memory switch and bit 1 the filter. The DIL
// switches are byte 9's bits as 0-7 and byte 8's as 8-15.
TEST(DrelmKesDecoder, SwitchesDelaysAndNumbers) {
    const CompactModule v = Module(Telegram()
                                       .mod(0, 9, 0x30)
                                       .mod(0, 8, 0x02)
                                       .mod(0, 10, 10)
                                       .mod16(0, 11, 61)
                                       .mod16(0, 24, 1500)
                                       .mod16(0, 4, 0x0012)
                                       .mod(0, 6, 1)
                                       .mod(0, 7, 1)
                                       .mod16(0, 0, 0)
                                       .mod16(0, 2, 0x2A));
    EXPECT_EQ(v.stoerSchwelle, QStringLiteral("very large"));
    EXPECT_FLOAT_EQ(v.azBereich, 1.25f);
    EXPECT_EQ(v.speicher, QStringLiteral("Off"));
    EXPECT_EQ(v.filter, QStringLiteral("On"));
    EXPECT_TRUE(v.dil[9]);
    EXPECT_FALSE(v.dil[8]);
    EXPECT_TRUE(v.dil[4]);
    EXPECT_TRUE(v.dil[5]);
    EXPECT_FALSE(v.dil[0]);
    // The alarm delay is byte 10 in seconds. The fault delay is the 16-bit value at 11, shown in
    // seconds up to 60 and in minutes above that, so 61 reads 1 min.
    EXPECT_EQ(v.alarmVerzZeit, QStringLiteral("10 s"));
    EXPECT_EQ(v.stoerVerzZeit, QStringLiteral("1 min"));
    EXPECT_EQ(v.empfindlichkeit, QStringLiteral("1.5 %/m"));
    // The serial number takes offset 0 as the high word and offset 2 as the low word, so 0x0000
    // and 0x002A give 42. The software number is the 16-bit value at 4, then bytes 6 and 7,
    // zero-padded to 4, 2 and 3 digits.
    EXPECT_EQ(v.serNr, QStringLiteral("42"));
    EXPECT_EQ(v.softwareNr, QStringLiteral("0018.01.001"));

    EXPECT_EQ(Module(Telegram().mod(0, 9, 0x10)).stoerSchwelle, QStringLiteral("small"));
    EXPECT_FLOAT_EQ(Module(Telegram().mod(0, 9, 0x10)).azBereich, 5.0f);
    EXPECT_EQ(Module(Telegram().mod(0, 9, 0x20)).stoerSchwelle, QStringLiteral("medium"));
    EXPECT_EQ(Module(Telegram().mod(0, 9, 0x00)).stoerSchwelle, QStringLiteral("large"));
    EXPECT_EQ(Module(Telegram().mod16(0, 11, 60)).stoerVerzZeit, QStringLiteral("60 s"));
    EXPECT_EQ(Module(Telegram().mod16(0, 11, 0)).stoerVerzZeit, QStringLiteral("0 s"));
    // Serial numbers are exact, also beyond 2^24; the sensitivity is read unsigned here.
    EXPECT_EQ(Module(Telegram().mod16(0, 0, 0xFFFF).mod16(0, 2, 0xFFFF)).serNr, QStringLiteral("4294967295"));
    // 0x075B and 0xCD15 make 0x075BCD15 = 123456789.
    EXPECT_EQ(Module(Telegram().mod16(0, 0, 0x075B).mod16(0, 2, 0xCD15)).serNr, QStringLiteral("123456789"));
    EXPECT_EQ(Module(Telegram().mod16(0, 24, 0xFFFF)).empfindlichkeit, QStringLiteral("65.535 %/m"));
}
