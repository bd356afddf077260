// The single-detector telegram without a window: switches, settings, message groups, status
// byte, air flow, smoke level and detector state, with the byte examples of the device.
#include "plugins/drelm1/drelm1_decoder.h"

#include "drelm1_telegram_fixture.h"
#include "plugins/common/tests/panel_settings.h"

#include <QLocale>
#include <gtest/gtest.h>

using drelm1_test::Telegram;
using namespace drelm1;

namespace {

// Builds English panel settings with the caption "VESTRA ALMIRA". As the tests use it, `temp` 2
// gives °F and `smoke` 2 gives %/ft, while 1 keeps °C and %/m.
PanelSettings English(std::int16_t temp = 1, std::int16_t smoke = 1) {
    return plugintest::EnglishSettings(QStringLiteral("VESTRA ALMIRA"), temp, smoke);
}

// Reads the time stamp first and expects it to be valid. A bad stamp still decodes, with a null
// QDateTime, so the failure is reported instead of aborting on an empty optional.
TelegramView Decode(const Bytes& t, const PanelSettings& s = English()) {
    const std::optional<QDateTime> time = TelegramTime(t);
    EXPECT_TRUE(time.has_value());
    // A new window's gauge holds the band 100 .. -100; the bar graph's scale is 10.
    return DecodeTelegram(t, time.value_or(QDateTime()), s, 100, -100, 10);
}

} // namespace

TEST(Drelm1Decoder, SerialSoftwareAndCaption) {
    // 0x000004D2 is 1234, read as a 32-bit word from offset 3. The caption is the device name, the
    // bracketed time and then the serial number.
    const TelegramView v = Decode(Telegram().set32(3, 0x000004D2));
    EXPECT_EQ(v.serNr, QStringLiteral("1234"));
    EXPECT_EQ(v.serialNo, 1234.0);
    EXPECT_TRUE(v.caption.startsWith(QStringLiteral("VESTRA ALMIRA - [")));
    EXPECT_TRUE(v.caption.endsWith(QStringLiteral("] - 1234")));
    // The fixture's bytes 7, 8 and 9 (18, 1, 1) are zero-padded to four, two and three digits.
    EXPECT_EQ(v.softwareNr, QStringLiteral("0018.01.001"));
    // The whole 32-bit range, as a plain number.
    EXPECT_EQ(Decode(Telegram().set32(3, 0xFFFFFFFFu)).serNr, QStringLiteral("4294967295"));
    // The 16-bit count at offset 35 is shown with one blank on each side.
    EXPECT_EQ(Decode(Telegram().set16(35, 513)).anzReinigungen, QStringLiteral(" 513 "));
}

TEST(Drelm1Decoder, AnImpossibleTimeStampIsNoTime) {
    // February 30 does not exist, so the stamp yields no time at all.
    EXPECT_FALSE(TelegramTime(Telegram().time(20, 24, 2, 30, 10, 20, 30)).has_value());
    // Hour 24 is out of range and is also rejected.
    EXPECT_FALSE(TelegramTime(Telegram().time(20, 24, 3, 5, 24, 0, 0)).has_value());
    // The fixture's own stamp (20, 24, 3, 5, 10, 20, 30) reads as 2024-03-05 10:20:30.
    EXPECT_EQ(TelegramTime(Telegram()), QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
}

TEST(Drelm1Decoder, MessageGroupsFoldedFromTheActiveBytes) {
    struct Case {
        std::uint8_t b17, b18, b19, b20;
        std::array<bool, 5> groups;
    };
    // Bytes 17..20 form the active word with byte 17 highest, so 0x40 in byte 18 is bit 22 and
    // 0x40 in byte 17 is bit 30. Some bits count only together with a partner bit: bit 22 alone
    // gives nothing, but with bit 16 or bit 20 it gives group 1.
    const Case cases[] = {
        {0x00, 0x40, 0x00, 0x00, {false, false, false, false, false}}, // bit 22 alone
        {0x00, 0x41, 0x00, 0x00, {false, true, false, false, false}},  // 22 and 16
        {0x00, 0x50, 0x00, 0x00, {false, true, false, false, false}},  // 22 and 20
        {0x00, 0x00, 0x00, 0x01, {true, false, false, false, false}},  // bit 0
        {0x00, 0x00, 0x00, 0x02, {false, false, false, false, false}}, // bit 1 belongs nowhere
        {0x00, 0x00, 0x80, 0x00, {false, true, false, false, false}},  // bit 15
        {0x40, 0x00, 0x00, 0x00, {false, false, false, true, false}},  // bit 30
        {0x84, 0x00, 0x00, 0x00, {false, false, false, false, true}},  // 31 and 26
        {0x81, 0x00, 0x00, 0x00, {false, true, false, false, false}},  // 31 and 24
        {0x00, 0x84, 0x00, 0x00, {false, false, true, false, false}},  // 23 and 18
        {0x00, 0x82, 0x00, 0x00, {false, true, false, false, false}},  // 23 and 17
        {0x38, 0x08, 0x00, 0x62, {false, false, false, false, false}}, // 27..29, 19, 5, 6, 1
    };
    // Each case sets only the four active bytes; every other byte keeps the fixture's value.
    for (const Case& c : cases) {
        const TelegramView v = Decode(Telegram().set(17, c.b17).set(18, c.b18).set(19, c.b19).set(20, c.b20));
        for (int g = 0; g < 5; ++g) {
            // The message prints the four bytes in decimal and the group index, so a failing row
            // can be found in the table.
            EXPECT_EQ(v.meldung[std::size_t(g)], c.groups[std::size_t(g)])
                << int(c.b17) << " " << int(c.b18) << " " << int(c.b19) << " " << int(c.b20) << " group "
                << g;
            // Entries 5..9 are the stored twins of groups 0..4. They stay false because bytes
            // 21..24 remain zero.
            EXPECT_FALSE(v.meldung[std::size_t(g + 5)]);
        }
    }
}

TEST(Drelm1Decoder, StoredGroupsAndTheirMarks) {
    // Group 1 stored only (bytes 21..24), group 3 active and stored.
    const TelegramView v = Decode(Telegram().set(17, 0x40).set(21, 0x40).set(22, 0x41));
    EXPECT_TRUE(v.meldung[3]);
    EXPECT_TRUE(v.meldung[8]);
    EXPECT_FALSE(v.meldung[1]);
    EXPECT_TRUE(v.meldung[6]);
    // A group that is only stored keeps the window background and gets a dot.
    EXPECT_EQ(v.marks[1].boxBackground, vbWindowBackground);
    EXPECT_TRUE(v.marks[1].dot);
    // An active group is yellow without a dot, even when it is also stored.
    EXPECT_EQ(v.marks[3].boxBackground, vbYellow);
    EXPECT_FALSE(v.marks[3].dot);
    // Active word from bytes 17..20: 0x40 in the top byte gives 0x40000000.
    EXPECT_EQ(v.activeBits, 0x40000000u);
    EXPECT_EQ(v.storedBits, 0x40410000u);
}

TEST(Drelm1Decoder, StatusByte) {
    struct Case {
        std::uint8_t status;
        LEDModus betrieb, stoerung;
        bool faultRelay, alarmRelay;
    };
    // Status byte at offset 16. Bit 0 turns operation on; without it the operation LED blinks
    // (0x10). Bits 2 and 3 set the fault LED: one of them makes it blink, both turn it on (0x1D).
    // Bit 4 is the fault relay and bit 5 is the alarm relay (0x31).
    const Case cases[] = {
        {0x11, LED_AN, LED_AUS, true, false},      {0x10, LED_BLINKEND, LED_AUS, true, false},
        {0x1D, LED_AN, LED_AN, true, false},       {0x15, LED_AN, LED_BLINKEND, true, false},
        {0x19, LED_AN, LED_BLINKEND, true, false}, {0x01, LED_AN, LED_AUS, false, false},
        {0x31, LED_AN, LED_AUS, true, true},
    };
    for (const Case& c : cases) {
        const TelegramView v = Decode(Telegram().set(16, c.status));
        SCOPED_TRACE(int(c.status));
        EXPECT_EQ(v.betrieb, c.betrieb);
        EXPECT_EQ(v.stoerung, c.stoerung);
        EXPECT_EQ(v.faultRelayOn, c.faultRelay);
        // The fault relay is energised at rest, so "X" and log "1" appear only when it has dropped
        // out.
        EXPECT_EQ(v.relaisStoerung, c.faultRelay ? QStringLiteral("-") : QStringLiteral("X"));
        EXPECT_EQ(v.logStoerung, c.faultRelay ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(v.alarmRelayOn, c.alarmRelay);
        // The alarm relay reads the other way round: "X" and log "1" mean it is on.
        EXPECT_EQ(v.relaisHA, c.alarmRelay ? QStringLiteral("X") : QStringLiteral("-"));
        EXPECT_EQ(v.logHA, c.alarmRelay ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST(Drelm1Decoder, SettingsFromTheSwitchesAndDelays) {
    struct Range {
        std::uint8_t bits;
        const char* code;
        const char* word;
        float factor;
    };
    // Bits 4..5 of byte 46 pick the air-flow range, its code, its threshold word and its scale
    // factor.
    for (const Range& r : {Range{0x00, "3", "large", 1.67f}, Range{0x10, "1", "small", 5.0f},
                           Range{0x20, "2", "medium", 2.5f}, Range{0x30, "4", "very large", 1.25f}}) {
        // The low nibble is set on every pass to show that it does not disturb the range bits.
        const TelegramView v = Decode(Telegram().set(46, std::uint8_t(r.bits | 0x0F)));
        EXPECT_EQ(v.logLuftBereich, QString::fromLatin1(r.code));
        EXPECT_EQ(v.stoerSchwelle, QString::fromLatin1(r.word));
        EXPECT_EQ(v.azBereich, r.factor);
    }

    // Byte 47 holds the alarm delay in seconds. Word 14 holds the sensitivity in thousandths: 2500
    // is 2.5 %/m.
    const TelegramView v = Decode(Telegram().set(45, 0x01).set(46, 0x81).set(47, 7).set16(14, 2500));
    // The set bits of bytes 45 (0x01) and 46 (0x81) give three switches on out of ten.
    EXPECT_EQ(v.dil,
              (std::array<bool, 10>{true, false, false, false, false, false, false, true, true, false}));
    EXPECT_EQ(v.speicher, QStringLiteral("On"));
    EXPECT_EQ(v.filter, QStringLiteral("Off"));
    EXPECT_EQ(v.alarmVerzZeit, QStringLiteral("7 s"));
    EXPECT_EQ(v.empfindlichkeit, QStringLiteral("2.5 %/m"));
    EXPECT_EQ(v.logSensibilitaet, QStringLiteral("2.500"));
    // In %/ft the value is 2.5 × 0.3048 = 0.762.
    EXPECT_EQ(Decode(Telegram().set16(14, 2500), English(1, 2)).empfindlichkeit,
              QStringLiteral("0.762 %/ft"));

    // The fault delay at offset 48 stays in seconds up to 60 and is shown in whole minutes above
    // that.
    for (auto [d, text] :
         {std::pair<int, const char*>{60, "60 s"}, {61, "1 min"}, {120, "2 min"}, {0, "0 s"}})
        EXPECT_EQ(Decode(Telegram().set16(48, d)).stoerVerzZeit, QString::fromLatin1(text)) << d;
}

TEST(Drelm1Decoder, Temperature) {
    // Byte 33 holds whole degrees with an offset of 100, and byte 34 holds 256ths of a degree: 125
    // and 128 give 25.5 °C.
    EXPECT_EQ(Decode(Telegram().set(33, 125).set(34, 128)).luftTemperatur, QStringLiteral("25.5 °C"));
    EXPECT_EQ(Decode(Telegram().set(33, 100).set(34, 0)).luftTemperatur, QStringLiteral("0.0 °C"));
    const TelegramView f = Decode(Telegram().set(33, 100).set(34, 0), English(2, 1));
    EXPECT_EQ(f.luftTemperatur, QStringLiteral("32.0 °F"));
    // The log value stays in Celsius whatever unit the display uses.
    EXPECT_EQ(f.logTemperatur, QStringLiteral("0.0"));
}

TEST(Drelm1Decoder, AirFlowDeviationOnEachSide) {
    struct Case {
        int value, set, lower, upper;
        const char* text;
    };
    // Words 25, 27, 29 and 31 are value, set point, lower and upper. Above the set point the
    // deviation is scaled by the upper side, (125-100)/(150-100) = 50 %, and below it by the lower
    // side, (75-100)/(100-50) = -50 %. If either side has zero width, the text is "###", even when
    // the value lies on the other side.
    for (const Case& c : {Case{125, 100, 50, 150, "50.0 %"}, Case{75, 100, 50, 150, "-50.0 %"},
                          Case{100, 100, 0, 400, "0.0 %"}, Case{-300, -200, -400, 0, "-50.0 %"},
                          Case{120, 100, 50, 100, "###"}, Case{120, 100, 100, 150, "###"}}) {
        const TelegramView v =
            Decode(Telegram().set16(25, c.value).set16(27, c.set).set16(29, c.lower).set16(31, c.upper));
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(v.luftText.has_value());
        EXPECT_EQ(*v.luftText, QString::fromLatin1(c.text));
        EXPECT_EQ(v.luftEnabled, *v.luftText != QStringLiteral("###"));
        EXPECT_EQ(v.logLuftstrom.has_value(), v.luftEnabled);
        // The gauge ends up holding the telegram's band.
        EXPECT_EQ(v.luft.heldMax, float(c.upper));
        EXPECT_EQ(v.luft.heldMin, float(c.lower));
    }
}

TEST(Drelm1Decoder, NoAirFlowDataOnlyWhenAllThreeLimitWordsAreZero) {
    // Only all three limit words being zero means there is no air-flow data. The text is then
    // absent and the cleaning entry is disabled.
    const TelegramView none = Decode(Telegram().set16(27, 0).set16(29, 0).set16(31, 0));
    EXPECT_TRUE(none.sw.keinLuftstrom);
    EXPECT_FALSE(none.luftEnabled);
    EXPECT_FALSE(none.luftText.has_value());
    EXPECT_FALSE(none.reinigenEnabled);
    EXPECT_EQ(none.reinigenCaption, QStringLiteral("Luftstromsensor reinigen"));

    // Set point 0, lower -100, upper 100: the signed sum is 0, but the device reports a band.
    const TelegramView band = Decode(Telegram().set16(25, 50).set16(27, 0).set16(29, -100).set16(31, 100));
    EXPECT_FALSE(band.sw.keinLuftstrom);
    EXPECT_EQ(band.luftText, QStringLiteral("50.0 %"));
    EXPECT_TRUE(band.reinigenEnabled);
}

TEST(Drelm1Decoder, CleaningAndMissingSensitivity) {
    // Status bit 1 (0x13) marks cleaning. It changes the caption and disables both the cleaning
    // entry and the air-flow display.
    const TelegramView cleaning = Decode(Telegram().set(16, 0x13));
    EXPECT_TRUE(cleaning.sw.reinigung);
    EXPECT_EQ(cleaning.reinigenCaption, QStringLiteral("Reinigung aktiv"));
    EXPECT_FALSE(cleaning.reinigenEnabled);
    EXPECT_FALSE(cleaning.luftEnabled);

    // A sensitivity word of zero sets the no-sensitivity flag.
    EXPECT_TRUE(Decode(Telegram().set16(14, 0)).sw.keineSensibilitaet);
    EXPECT_FALSE(Decode(Telegram()).sw.keineSensibilitaet);
    // Words 39, 41 and 43 all zero mean there is no detector-state value.
    EXPECT_TRUE(Decode(Telegram().set16(39, 0).set16(41, 0).set16(43, 0)).sw.keinKammerwert);
}

TEST(Drelm1Decoder, SmokeLevelAgainstTheThreshold) {
    // Word 10 is the smoke value, word 12 the threshold and word 14 the sensitivity. The bar is
    // 500/1000 × 10 = 5. The level is 500/1000 × 2000 thousandths, which gives 1.000 %/m.
    const TelegramView half = Decode(Telegram().set16(10, 500).set16(12, 1000).set16(14, 2000));
    EXPECT_EQ(half.bar, 5.0f);
    EXPECT_EQ(half.rauchpegel, QStringLiteral("1.000 %/m"));
    EXPECT_EQ(half.logRauchpegel, QStringLiteral("1.000"));
    EXPECT_EQ(half.ha, LED_AUS);

    // At the threshold the level equals the sensitivity and the lamp blinks, or is on with the relay.
    const TelegramView full = Decode(Telegram().set16(10, 1000).set16(12, 1000).set16(14, 2000));
    EXPECT_EQ(full.bar, 10.0f);
    EXPECT_EQ(full.rauchpegel, QStringLiteral("2.000 %/m"));
    EXPECT_EQ(full.ha, LED_BLINKEND);
    // With the alarm relay bit set (0x31), the lamp is on instead of blinking.
    EXPECT_EQ(Decode(Telegram().set16(10, 1000).set16(12, 1000).set(16, 0x31)).ha, LED_AN);
    // The relay bit turns the lamp on even when the level is far below the threshold.
    EXPECT_EQ(Decode(Telegram().set16(10, 10).set(16, 0x31)).ha, LED_AN);
    // 2.000 × 0.3048 = 0.6096, shown as 0.610.
    EXPECT_EQ(Decode(Telegram().set16(10, 1000).set16(12, 1000).set16(14, 2000), English(1, 2)).rauchpegel,
              QStringLiteral("0.610 %/ft"));

    // A threshold of zero gives no bar, no lamp state and no logged level.
    const TelegramView noThreshold = Decode(Telegram().set16(12, 0));
    EXPECT_FALSE(noThreshold.bar.has_value());
    EXPECT_FALSE(noThreshold.ha.has_value());
    EXPECT_FALSE(noThreshold.logRauchpegel.has_value());
}

TEST(Drelm1Decoder, DetectorStateOnEachSideOfItsSetPoint) {
    struct Case {
        int value, set, upper, lower;
        const char* text;
        float gauge;
    };
    // Words 37, 39, 41 and 43 are value, set point, upper and lower. (600-500)/(700-500) = 50 %,
    // and the gauge gets the percent × 100. The result is not clamped: 900 gives 200 %.
    for (const Case& c : {Case{600, 500, 700, 300, "50 %", 5000}, Case{400, 500, 700, 300, "-50 %", -5000},
                          Case{500, 500, 700, 300, "0 %", 0}, Case{900, 500, 700, 300, "200 %", 20000}}) {
        const TelegramView v =
            Decode(Telegram().set16(37, c.value).set16(39, c.set).set16(41, c.upper).set16(43, c.lower));
        EXPECT_TRUE(v.kammerEnabled) << c.text;
        EXPECT_EQ(v.melderZustand, QString::fromLatin1(c.text));
        // The log value is the text without its trailing " %".
        EXPECT_EQ(v.logKammer, QString::fromLatin1(c.text).chopped(2));
        EXPECT_EQ(v.kammerWert, c.gauge);
    }
    // An upper or lower limit equal to the set point of 500 leaves that side with no width.
    for (const Telegram& t : {Telegram().set16(41, 500), Telegram().set16(43, 500)}) {
        const TelegramView v = Decode(t);
        EXPECT_FALSE(v.kammerEnabled);
        EXPECT_EQ(v.melderZustand, QStringLiteral("###"));
        EXPECT_FALSE(v.logKammer.has_value());
    }
}
