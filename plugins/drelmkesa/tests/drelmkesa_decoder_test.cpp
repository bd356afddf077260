// The widget-free decoding of the device-6 telegram: board part and module blocks.
#include "plugins/drelmkesa/drelmkesa_decoder.h"

#include "drelmkesa_telegram_fixture.h"
#include "plugins/common/tests/panel_settings.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace drelmkesa;
using drelmkesa_test::kModule1;
using drelmkesa_test::kModule2;
using drelmkesa_test::Telegram;

namespace {

// Builds the panel settings with the device caption and the two unit choices; in the cases below
// temperature 1 gives °C and 2 gives °F, and smoke 1 gives %/m and 2 gives %/ft.
PanelSettings English(std::int16_t temp = 1, std::int16_t smoke = 1) {
    return plugintest::EnglishSettings(QStringLiteral("VESTRA BELTRO/a"), temp, smoke);
}

// The time stamp is dereferenced unchecked, so only telegrams with a valid stamp may go through
// here, as the default Telegram's is. The modulesShownBefore value is handed straight to
// DecodeBoard.
BoardView Board(const Telegram& t, int modulesShownBefore = -1) {
    return DecodeBoard(t, *TelegramTime(t), English(), modulesShownBefore);
}

// Always decodes the first module block (kModule1). maxBefore and minBefore are the gauge limits
// held from the telegram before, and they default to a wide band of 100 down to -100.
ModuleView Module(const Telegram& t, std::int16_t temp = 1, std::int16_t smoke = 1, float maxBefore = 100,
                  float minBefore = -100) {
    return DecodeModule(t, kModule1, English(temp, smoke), maxBefore, minBefore);
}

} // namespace

// The default stamp decodes to 2024-05-03 10:20:30. Each array below breaks one field: 30
// February, month 13, hour 24, minute 60, both year bytes zero, and both year bytes 255.
TEST(DrelmKesaBoard, TimeStampMustBeARealDateAndTime) {
    EXPECT_EQ(TelegramTime(Telegram()), QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30)));
    for (auto stamp :
         {std::array<int, 7>{20, 24, 2, 30, 10, 0, 0}, std::array<int, 7>{20, 24, 13, 1, 0, 0, 0},
          std::array<int, 7>{20, 24, 1, 1, 24, 0, 0}, std::array<int, 7>{20, 24, 1, 1, 0, 60, 0},
          std::array<int, 7>{0, 0, 1, 1, 0, 0, 0}, std::array<int, 7>{255, 255, 1, 1, 0, 0, 0}}) {
        Telegram t;
        t.time(stamp[0], stamp[1], stamp[2], stamp[3], stamp[4], stamp[5], stamp[6]);
        // Only the first three stamp bytes go into the failure message, which is enough to tell
        // the cases apart.
        EXPECT_FALSE(TelegramTime(t).has_value()) << stamp[0] << ' ' << stamp[1] << ' ' << stamp[2];
    }
}

// The default locale is restored before the expectation, so a failure cannot leave German
// formatting behind for later tests. German short format turns 2024-05-03 into 03.05.2024.
TEST(DrelmKesaBoard, CaptionInTheUsersDateAndTime) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString caption = Board(Telegram()).caption;
    QLocale::setDefault(previous);
    EXPECT_EQ(caption, QStringLiteral("VESTRA BELTRO/a - [03.05.2024 10:20:30]"));
}

TEST(DrelmKesaBoard, SoftwareLampsRelaysAndShutDown) {
    // The 16-bit number at byte 5 is padded to four digits and bytes 7 and 8 to two and three, so
    // 0x0012, 1, 1 gives 0018.01.001. Wider values are not cut: 12345, 255, 255 gives
    // 12345.255.255.
    EXPECT_EQ(Board(Telegram().set16(5, 0x0012).set(7, 1).set(8, 1)).apSoftware,
              QStringLiteral("0018.01.001"));
    EXPECT_EQ(Board(Telegram().set16(5, 12345).set(7, 255).set(8, 255)).apSoftware,
              QStringLiteral("12345.255.255"));

    // Each case sets one byte and checks one lamp. Byte 17 value 0x08 lights the fault lamp, but
    // 0x0C turns it off. Byte 16 value 0x55 makes four lamps blink, and 0xC0 leaves HA1 off.
    struct LampCase {
        int byte, value, lamp;
        LEDModus state;
    } lamps[] = {
        {17, 0x03, kLampBetrieb, LED_AN},   {17, 0x0C, kLampStoerung, LED_AUS},
        {17, 0x08, kLampStoerung, LED_AN},  {17, 0x10, kLampIA0, LED_BLINKEND},
        {17, 0x80, kLampVA0, LED_AN},       {16, 0x55, kLampHA0, LED_BLINKEND},
        {16, 0x55, kLampIA1, LED_BLINKEND}, {16, 0x55, kLampVA1, LED_BLINKEND},
        {16, 0x55, kLampHA1, LED_BLINKEND}, {16, 0xC0, kLampHA1, LED_AUS},
    };
    for (const LampCase& c : lamps)
        EXPECT_EQ(Board(Telegram().set(c.byte, std::uint8_t(c.value))).leds[std::size_t(c.lamp)], c.state)
            << c.byte << ' ' << c.value << ' ' << c.lamp;

    // With every bit of byte 18 set, each relay shows X for HA, VA and IA and "-" for the fault
    // relay. It logs 1 and 0, and HA is red with window-background text.
    const BoardView all = Board(Telegram().set(18, 0xFF));
    for (const RelayView& r : all.relays) {
        EXPECT_EQ(r.strHA, QStringLiteral("X"));
        EXPECT_EQ(r.strVA, QStringLiteral("X"));
        EXPECT_EQ(r.strIA, QStringLiteral("X"));
        EXPECT_EQ(r.strST, QStringLiteral("-"));
        EXPECT_EQ(r.logHA, QStringLiteral("1"));
        EXPECT_EQ(r.logST, QStringLiteral("0"));
        EXPECT_EQ(r.ha.background, vbRed);
        EXPECT_EQ(r.ha.text, vbWindowBackground);
        EXPECT_EQ(r.st.background, vbWindowBackground);
        EXPECT_FALSE(r.st.text.has_value()); // the fault relay's text colour stays
    }
    // With byte 18 clear, the fault relay is the one marked: yellow, X and logged as 1, while HA
    // keeps the normal colours.
    const BoardView none = Board(Telegram().set(18, 0x00));
    for (const RelayView& r : none.relays) {
        EXPECT_EQ(r.st.background, vbYellow);
        EXPECT_EQ(r.strST, QStringLiteral("X"));
        EXPECT_EQ(r.logST, QStringLiteral("1"));
        EXPECT_EQ(r.ha.background, vbWindowBackground);
        EXPECT_EQ(r.ha.text, vbButtonText);
    }

    // The smoke levels at bytes 14 and 15 are in tenths: 23 reads 2.3 and 255 reads 25.5.
    EXPECT_EQ(Board(Telegram().set(14, 23)).rauchpegel[0], 2.3f);
    EXPECT_EQ(Board(Telegram().set(15, 255)).rauchpegel[1], 25.5f);

    // Messages 4 and 6 drive the shut-down lamp only when active and valid.
    const BoardView cut = Board(Telegram().set(20, 0x50).set(24, 0x50));
    EXPECT_EQ(cut.abschaltungLabel, vbButtonText);
    EXPECT_EQ(cut.abschaltungBox, vbRed);
    // Byte 20 without the matching valid bit in byte 24 leaves the shut-down label grey and its
    // box uncoloured.
    const BoardView notValid = Board(Telegram().set(20, 0x50));
    EXPECT_EQ(notValid.abschaltungLabel, vbGrayText);
    EXPECT_EQ(notValid.abschaltungBox, vbWindowBackground);
}

TEST(DrelmKesaBoard, BoardMessagesAreTriples) {
    // Message 3 (byte pair 20/22/24) and message 12 (19/21/23).
    const BoardView v =
        Board(Telegram().set(20, 0x08).set(22, 0x08).set(24, 0x08).set(21, 0x10).set(23, 0x10));
    // Message 3 has its bit in all three bytes, so it gets a yellow box and no dot.
    EXPECT_EQ(v.boardMessages[3].boxBackground, vbYellow);
    EXPECT_FALSE(v.boardMessages[3].dot);
    // Message 12 has its bit in bytes 21 and 23 but not in 19, so it gets no yellow box but a dot
    // and a normal label.
    EXPECT_EQ(v.boardMessages[12].boxBackground, vbWindowBackground);
    EXPECT_TRUE(v.boardMessages[12].dot);
    EXPECT_EQ(v.boardMessages[12].labelColour, vbButtonText);
    // A message with no bits set keeps a grey label.
    EXPECT_EQ(v.boardMessages[5].labelColour, vbGrayText);
}

// count goes into byte 9, active into byte 20 and valid into byte 24, and before is the earlier
// module count. With count 1, module 2's tabs stay only if bit 0x02 is set in both bytes 20 and
// 24. A count of 1 after an earlier 1 gives Unchanged.
TEST(DrelmKesaBoard, ModuleLayout) {
    struct Case {
        int count, active, valid, before;
        Module2Tabs module2Tabs;
        int after;
    } cases[] = {
        {2, 0, 0, -1, Module2Tabs::Available, 2},        {2, 0, 0, 2, Module2Tabs::Available, 2},
        {1, 0x02, 0x02, -1, Module2Tabs::Available, 2},  // module 2's communication fault, active and valid
        {1, 0x02, 0x00, 2, Module2Tabs::Unavailable, 1}, // the same fault without its valid bit
        {1, 0, 0, -1, Module2Tabs::Unavailable, 1},      {1, 0, 0, 1, Module2Tabs::Unchanged, 1},
        {0, 0, 0, 1, Module2Tabs::Unavailable, 1}, // a count of 0 or 3 never equals 1: hidden again
        {3, 0, 0, 1, Module2Tabs::Unavailable, 1},
    };
    for (const Case& c : cases) {
        const BoardView v = Board(Telegram()
                                      .set(9, std::uint8_t(c.count))
                                      .set(20, std::uint8_t(c.active))
                                      .set(24, std::uint8_t(c.valid)),
                                  c.before);
        EXPECT_EQ(v.module2Tabs, c.module2Tabs)
            << c.count << ' ' << c.active << ' ' << c.valid << ' ' << c.before;
        // The decoded module count falls back to 1 whenever module 2 is unavailable.
        EXPECT_EQ(v.moduleCount, c.after) << c.count << ' ' << c.before;
    }
}

// The smoke value is at +37, the threshold at +39 and the sensitivity in thousandths at +45. So
// 500/1000 × 0.5 gives 0.250 %/m, and -300/1000 × 2.5 gives -0.750. The %/ft figures are the %/m
// ones times 0.3048 (0.5 gives 0.152). A threshold of zero or below shows 0.000 and leaves the log
// text unset.
TEST(DrelmKesaModule, SmokeLevelAndSensitivity) {
    struct Case {
        int smoke, threshold, sensitivity;
        std::int16_t unit;
        const char* label;
        const char* log; // nullptr: the log text stays
        const char* sensitivityLabel;
    } cases[] = {
        {500, 1000, 0x01F4, 1, "0.250 %/m", "0.250", "0.5 %/m"},
        {500, 1000, 0x01F4, 2, "0.076 %/ft", "0.250", "0.152 %/ft"},
        {500, 0, 0x01F4, 1, "0.000 %/m", nullptr, "0.5 %/m"},
        {500, -5, 0x01F4, 2, "0.000 %/ft", nullptr, "0.152 %/ft"},
        {-300, 1000, 2500, 1, "-0.750 %/m", "-0.750", "2.5 %/m"},
    };
    for (const Case& c : cases) {
        Telegram t;
        t.set16(kModule1 + 37, c.smoke).set16(kModule1 + 39, c.threshold).set16(kModule1 + 45, c.sensitivity);
        // Temperature unit 1 and the case's smoke unit; the log texts stay in %/m whichever unit
        // is shown.
        const ModuleView v = Module(t, 1, c.unit);
        EXPECT_EQ(v.rauchpegel, QString::fromUtf8(c.label)) << c.smoke << ' ' << c.threshold;
        EXPECT_EQ(v.logRauchpegel.has_value(), c.log != nullptr);
        if (c.log) {
            EXPECT_EQ(*v.logRauchpegel, QString::fromUtf8(c.log));
        }
        EXPECT_EQ(v.empfindlichkeit, QString::fromUtf8(c.sensitivityLabel));
        EXPECT_EQ(v.logSensibilitaet,
                  c.sensitivity == 2500 ? QStringLiteral("2.500") : QStringLiteral("0.500"));
    }
}

TEST(DrelmKesaModule, AirFlowTemperatureStateAndDelays) {
    Telegram t;
    // Maximum 600 at +71, minimum 400 at +69, and the words at +67 and +59. The gauge takes them
    // times 100, so 600 becomes 60000.
    t.set16(kModule1 + 71, 600).set16(kModule1 + 69, 400).set16(kModule1 + 67, 500).set16(kModule1 + 59, 550);
    t.set(kModule1 + 65, 125).set(kModule1 + 66, 128);
    ModuleView v = Module(t);
    EXPECT_EQ(v.luftText, QStringLiteral("50 %"));
    EXPECT_EQ(v.logLuftstrom, QStringLiteral("50"));
    EXPECT_EQ(v.luft.limitMax, 60000.0f);
    EXPECT_EQ(v.luft.wert, 55000.0f);
    EXPECT_EQ(v.luftTemperatur, QStringLiteral("25.5 °C"));
    EXPECT_EQ(v.logTemperatur, QStringLiteral("25.5"));
    // Unit 2 converts the displayed value, 25.5 × 9/5 + 32 = 77.9, but the log stays in °C.
    EXPECT_EQ(Module(t, 2).luftTemperatur, QStringLiteral("77.9 °F"));
    EXPECT_EQ(Module(t, 2).logTemperatur, QStringLiteral("25.5"));

    // Minimum = maximum: no deviation, no log text, but the gauge still gets all four values.
    t.set16(kModule1 + 69, 600);
    v = Module(t);
    EXPECT_EQ(v.luftText, QStringLiteral("--"));
    EXPECT_FALSE(v.logLuftstrom.has_value());
    EXPECT_FALSE(v.luft.limitsDiffer);
    EXPECT_EQ(v.luft.limitMin, 60000.0f);

    // K, R, H and N go to +48, +50, +52 and +54. The expected texts match (K−R)/(H−R) above R and
    // (K−R)/(R−N) below it, so 450, 500, 300 gives −25 %. A zero span, as in H=R or N=R, expects 0
    // %.
    struct State {
        int K, R, H, N;
        const char* text;
    } states[] = {{500, 500, 700, 300, "0 %"}, {700, 500, 700, 300, "100 %"}, {300, 500, 700, 300, "-100 %"},
                  {600, 500, 500, 300, "0 %"}, {450, 500, 700, 300, "-25 %"}, {400, 400, 700, 400, "0 %"}};
    for (const State& s : states) {
        Telegram c;
        c.set16(kModule1 + 48, s.K)
            .set16(kModule1 + 50, s.R)
            .set16(kModule1 + 52, s.H)
            .set16(kModule1 + 54, s.N);
        const ModuleView m = Module(c);
        EXPECT_EQ(m.melderZustand, QString::fromLatin1(s.text)) << s.K;
        // The chamber value is always the decoded state scaled by 100.
        EXPECT_EQ(m.kammerWert, m.zustand * 100.0f);
    }

    // Up to 60 s the delay at +32 stays in seconds. Above that it is rounded to minutes: 90 s is 2
    // min and 65535 s is 1092 min.
    struct Delay {
        int seconds;
        const char* text;
    } delays[] = {{0, "0 s"},    {60, "60 s"},     {61, "1 min"},
                  {90, "2 min"}, {3600, "60 min"}, {65535, "1092 min"}};
    for (const Delay& d : delays)
        EXPECT_EQ(Module(Telegram().set16(kModule1 + 32, d.seconds)).stoerVerzZeit,
                  QString::fromLatin1(d.text));
    // The alarm delay is the single byte at +31, shown in seconds even at its maximum of 255.
    EXPECT_EQ(Module(Telegram().set(kModule1 + 31, 255)).alarmVerzZeit, QStringLiteral("255 s"));
}

// Bit 0x02 at +8 turns on the air-flow monitor. The range code in byte +30 maps to the factor 5
// divided by the code: 4 gives 1.25 and 3 gives 1.67.
TEST(DrelmKesaModule, SwitchesRangeAndNumbers) {
    struct Range {
        int bits;
        const char* code;
        const char* text;
        float factor;
    } ranges[] = {{0x35, "4", "very large", 1.25f},
                  {0x05, "3", "large", 1.67f},
                  {0x10, "1", "small", 5.0f},
                  {0x20, "2", "medium", 2.5f}};
    for (const Range& r : ranges) {
        const ModuleView v =
            Module(Telegram().set(kModule1 + 8, 0x02).set(kModule1 + 30, std::uint8_t(r.bits)));
        EXPECT_TRUE(v.airFlowMonitor);
        EXPECT_EQ(v.logLuftBereich, QString::fromLatin1(r.code));
        EXPECT_EQ(v.stoerSchwelle, QString::fromLatin1(r.text));
        EXPECT_EQ(v.azBereich, r.factor);
    }
    // Byte +30 value 0x35 sets switches 0, 2, 4 and 5, and bit 0 of +29 sets switch 8. Without
    // 0x02 at +8 the air-flow monitor is off.
    const ModuleView v = Module(Telegram().set(kModule1 + 30, 0x35).set(kModule1 + 29, 0x01));
    const std::array<bool, 10> on = {true, false, true, false, true, true, false, false, true, false};
    EXPECT_EQ(v.dil, on);
    EXPECT_EQ(v.speicher, QStringLiteral("On"));
    EXPECT_EQ(v.filter, QStringLiteral("Off"));
    EXPECT_FALSE(v.delvari);
    EXPECT_FALSE(v.airFlowMonitor);

    // Serial numbers are exact, beyond the 24 bits of a single too.
    EXPECT_EQ(Module(Telegram().set32(kModule1, 0x075BCD15)).serNr, QStringLiteral("123456789"));
    EXPECT_EQ(Module(Telegram().set32(kModule1, 100000)).serNr, QStringLiteral("100000"));
    // The full 32-bit value prints unsigned, not as a negative number.
    EXPECT_EQ(Module(Telegram().set32(kModule1, 0xFFFFFFFF)).serNr, QStringLiteral("4294967295"));
    // The module software number at +4 to +7 uses the same padded format as the board's.
    EXPECT_EQ(
        Module(Telegram().set16(kModule1 + 4, 0x0012).set(kModule1 + 6, 1).set(kModule1 + 7, 1)).softwareNr,
        QStringLiteral("0018.01.001"));
}

TEST(DrelmKesaModule, BandWhollyBelowTheHeldOneStillGivesTheDeviation) {
    // The gauge holds 1200..2000 (x 100) from the telegram before.
    Telegram t;
    t.set16(kModule1 + 71, 600).set16(kModule1 + 69, 400).set16(kModule1 + 67, 500).set16(kModule1 + 59, 550);
    // The held band of 120000 to 200000 lies wholly above this telegram's 40000 to 60000. The
    // minimum is set first, the held limits become the new ones, and the deviation is still 50 %.
    const ModuleView v = Module(t, 1, 1, 200000.0f, 120000.0f);
    EXPECT_TRUE(v.luft.minimumFirst);
    EXPECT_EQ(v.luft.heldMax, 60000.0f);
    EXPECT_EQ(v.luft.heldMin, 40000.0f);
    EXPECT_EQ(v.luftText, QStringLiteral("50 %"));
    EXPECT_EQ(v.logLuftstrom, QStringLiteral("50"));
}

// The detector messages are read at fixed bytes, 54/55 for module 0 and 169/170 for module 1, not
// relative to kModule1 or kModule2. The first byte of each pair holds the active bits and the
// second the stored ones.
TEST(DrelmKesaModule, DetectorMessagesAtTheirFixedPlaces) {
    const Telegram t = Telegram().set(54, 0x05).set(55, 0x06).set(169, 0x80).set(170, 0x81);
    const std::array<MessageMark, 8> m1 = DecodeDetectorMessages(t, 0);
    EXPECT_EQ(m1[0].boxBackground, vbYellow);
    EXPECT_FALSE(m1[0].dot);
    EXPECT_TRUE(m1[1].dot); // stored only
    EXPECT_EQ(m1[2].boxBackground, vbYellow);
    EXPECT_FALSE(m1[2].dot); // active and stored: yellow without a dot
    EXPECT_FALSE(m1[3].dot);
    EXPECT_FALSE(m1[0].labelColour.has_value());
    // In module 1, bit 0 is only stored (0x81 against 0x80), so it shows a dot; bit 7 is in both
    // bytes, so it shows yellow.
    const std::array<MessageMark, 8> m2 = DecodeDetectorMessages(t, 1);
    EXPECT_TRUE(m2[0].dot);
    EXPECT_EQ(m2[7].boxBackground, vbYellow);
}
