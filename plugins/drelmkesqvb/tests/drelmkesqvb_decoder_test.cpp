// The widget-free decoding of the QVB telegram (devices 8 and 9): board part and module blocks.
#include "plugins/drelmkesqvb/drelmkesqvb_decoder.h"

#include "drelmkesqvb_telegram_fixture.h"
#include "plugins/common/tests/panel_settings.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace drelmkesqvb;
using drelmkesqvb_test::kModule1;
using drelmkesqvb_test::kModule2;
using drelmkesqvb_test::Telegram;

namespace {

// English panel settings with the BELTRO title. Temperature and smoke units default to 1.
PanelSettings English(std::int16_t temp = 1, std::int16_t smoke = 1) {
    return plugintest::EnglishSettings(QStringLiteral("VESTRA BELTRO QVBi"), temp, smoke);
}

// Board dereferences TelegramTime, so it is used only with telegrams whose time stamp is valid.
// modulesBefore is the count laid out before this telegram, with -1 for none.
QvbBoardView Board(const Telegram& t, int modulesBefore = -1) {
    return DecodeQvbBoard(t, *TelegramTime(t), English(), modulesBefore);
}

// Decodes one module block starting at offs, by default module 1's.
ModuleView Module(const Telegram& t, std::int16_t temp = 1, std::int16_t smoke = 1, int offs = kModule1) {
    return DecodeModule(t, offs, English(temp, smoke), 100, -100);
}

} // namespace

// Each rejected stamp has a single impossible field: month 13, day 30 of month 2, hour 24, minute
// 60, or century and year both 0.
TEST(DrelmKesQvbBoard, TimeStampAndCaption) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Telegram t;
    t.time(20, 7, 3, 15, 14, 5, 9);
    const auto time = TelegramTime(t);
    ASSERT_TRUE(time);
    EXPECT_EQ(Board(t).caption, QStringLiteral("VESTRA BELTRO QVBi - [15.03.2007 14:05:09]"));
    QLocale::setDefault(previous);

    // No real date or time: nothing to show.
    for (auto bad : {std::array<int, 7>{20, 7, 13, 15, 14, 5, 9}, std::array<int, 7>{20, 7, 2, 30, 14, 5, 9},
                     std::array<int, 7>{20, 7, 3, 15, 24, 5, 9}, std::array<int, 7>{20, 7, 3, 15, 14, 60, 9},
                     std::array<int, 7>{0, 0, 3, 15, 14, 5, 9}}) {
        Telegram b;
        b.time(bad[0], bad[1], bad[2], bad[3], bad[4], bad[5], bad[6]);
        EXPECT_FALSE(TelegramTime(b)) << bad[2] << "/" << bad[3] << " " << bad[4] << ":" << bad[5];
    }
}

// Only devices 8 and 9 have titles. WithoutLevelNumber removes a trailing 3 and the spaces before
// it while keeping any leading space. Other digits stay, and "3" alone becomes empty.
TEST(DrelmKesQvbBoard, DeviceTitlesAndTheFrenchLevelNumber) {
    EXPECT_EQ(DeviceTitle(8), QStringLiteral("VESTRA BELTRO QVBi"));
    EXPECT_EQ(DeviceTitle(9), QStringLiteral("VESTRA ALMIRA QVBi"));
    for (int other : {0, 6, 10, 255})
        EXPECT_FALSE(DeviceTitle(other)) << other;

    const std::pair<const char*, const char*> cases[] = {{"Alarme 3", "Alarme"},
                                                         {" Alarme 3", " Alarme"},
                                                         {"Alarme  3", "Alarme"},
                                                         {"Alarme", "Alarme"},
                                                         {"Alarme 2", "Alarme 2"},
                                                         {"Hauptalarm", "Hauptalarm"},
                                                         {"3", ""},
                                                         {"", ""}};
    for (auto [in, out] : cases)
        EXPECT_EQ(WithoutLevelNumber(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Bytes 16 and 17 are divided by 10 for the bars: 37 gives 3.7 and 100 gives 10.0.
TEST(DrelmKesQvbBoard, SoftwareBarsAndRelays) {
    Telegram t;
    t.set(5, 0x00).set(6, 0x12).set(7, 0x01).set(8, 0x01).set(16, 37).set(17, 100);
    QvbBoardView v = Board(t);
    EXPECT_EQ(v.apSoftware, QStringLiteral("0018.01.001"));
    EXPECT_FLOAT_EQ(v.rauchpegel[0], 3.7f);
    EXPECT_FLOAT_EQ(v.rauchpegel[1], 10.0f);

    // No relay energised: the alarm labels on window colour, the fault relays (energised while
    // there is no fault) report a fault in both modules.
    t.set(20, 0x00);
    v = Board(t);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(v.relays[std::size_t(i)].ha.background, vbWindowBackground);
        EXPECT_EQ(v.relays[std::size_t(i)].st.background, vbYellow);
        EXPECT_EQ(v.relays[std::size_t(i)].strST, QStringLiteral("X"));
        EXPECT_EQ(v.relays[std::size_t(i)].logST, QStringLiteral("1"));
    }
    // Main alarm of module 2 and both fault relays energised.
    t.set(20, 0x98);
    v = Board(t);
    EXPECT_EQ(v.relays[1].ha.background, vbRed);
    EXPECT_EQ(v.relays[0].ha.background, vbWindowBackground);
    EXPECT_EQ(v.relays[0].strST, QStringLiteral("-"));
    EXPECT_EQ(v.relays[1].logST, QStringLiteral("0"));
}

// Two bits per lamp: code 1 blinks and code 2 is on. Code 3 is on for the operation lamp but off
// for every other lamp in the table.
TEST(DrelmKesQvbBoard, LampCodesOfBytes19And18) {
    struct Case {
        int byte18, byte19;
        int lamp;
        LEDModus state;
    };
    const Case cases[] = {
        {0x00, 0x03, kLampBetrieb, LED_AN},   {0x00, 0x01, kLampBetrieb, LED_BLINKEND},
        {0x00, 0x0C, kLampStoerung, LED_AUS}, {0x00, 0x08, kLampStoerung, LED_AN},
        {0x00, 0x10, kLampIA0, LED_BLINKEND}, {0x00, 0xC0, kLampVA0, LED_AUS},
        {0x00, 0x80, kLampVA0, LED_AN},       {0x02, 0x00, kLampHA0, LED_AN},
        {0x03, 0x00, kLampHA0, LED_AUS},      {0x08, 0x00, kLampIA1, LED_AN},
        {0x10, 0x00, kLampVA1, LED_BLINKEND}, {0x80, 0x00, kLampHA1, LED_AN},
        {0xC0, 0x00, kLampHA1, LED_AUS},
    };
    for (const Case& c : cases) {
        Telegram t;
        t.set(18, std::uint8_t(c.byte18)).set(19, std::uint8_t(c.byte19));
        const QvbBoardView v = Board(t);
        EXPECT_EQ(v.leds[std::size_t(c.lamp)], c.state) << c.byte18 << " " << c.byte19 << " lamp " << c.lamp;
    }
    // The report and log marks follow codes 0 and 2 only.
    EXPECT_EQ(AlarmMark(0), QStringLiteral("-"));
    EXPECT_EQ(AlarmMark(2), QStringLiteral("X"));
    EXPECT_FALSE(AlarmMark(1));
    EXPECT_FALSE(AlarmMark(3));
    EXPECT_EQ(AlarmLogMark(0), QStringLiteral("0"));
    EXPECT_EQ(AlarmLogMark(2), QStringLiteral("1"));
    EXPECT_FALSE(AlarmLogMark(1));
    EXPECT_FALSE(AlarmLogMark(3));
    Telegram t;
    // lampCodes lists byte 19's four codes and then byte 18's, each starting from bit 0. 0x1B
    // gives 3, 2, 1, 0 and 0xE4 gives 0, 1, 2, 3.
    t.set(18, 0xE4).set(19, 0x1B); // codes from bit 0: 3 2 1 0 | 0 1 2 3
    EXPECT_EQ(Board(t).lampCodes, (std::array<int, 8>{3, 2, 1, 0, 0, 1, 2, 3}));
}

// With a count of 1 and nothing laid out, module 2 is Unavailable. If one module is already laid
// out, the result is Unchanged.
TEST(DrelmKesQvbBoard, ModuleCountAndTheModule2CommunicationFault) {
    Telegram t;
    t.set(11, 1);
    EXPECT_EQ(Board(t, -1).module2Tabs, Module2Tabs::Unavailable);
    EXPECT_EQ(Board(t, -1).moduleCount, 1);
    EXPECT_EQ(Board(t, 1).module2Tabs, Module2Tabs::Unchanged);
    // Message 1 (module 2's communication fault) active and valid lays out module 2 after all.
    t.set(22, 0x02).set(26, 0x02);
    EXPECT_EQ(Board(t, 1).module2Tabs, Module2Tabs::Available);
    EXPECT_EQ(Board(t, 1).moduleCount, 2);
    // Active but not valid: it does not count.
    t.set(26, 0x00);
    EXPECT_EQ(Board(t, 1).module2Tabs, Module2Tabs::Unchanged);
    t.set(11, 2);
    EXPECT_EQ(Board(t, 2).module2Tabs, Module2Tabs::Available);
    // Any other count hides module 2 again with every telegram.
    t.set(11, 7);
    EXPECT_EQ(Board(t, 1).module2Tabs, Module2Tabs::Unavailable);
    EXPECT_EQ(Board(t, 1).moduleCount, 1);
}

TEST(DrelmKesQvbBoard, BoardMessagesAndTheBus) {
    Telegram t;
    // Message 3 active and valid, message 10 stored and valid, message 12 active but not valid,
    // message 7 (the bus) active and valid.
    t.set(22, 0x88).set(21, 0x10).set(23, 0x04).set(26, 0x88).set(25, 0x04);
    const QvbBoardView v = Board(t);
    EXPECT_EQ(v.boardMessages[3].boxBackground, vbYellow);
    EXPECT_EQ(v.boardMessages[10].boxBackground, vbWindowBackground);
    EXPECT_TRUE(v.boardMessages[10].dot);
    EXPECT_EQ(v.boardMessages[12].boxBackground, vbWindowBackground);
    EXPECT_EQ(v.boardMessages[12].labelColour, vbGrayText);
    EXPECT_TRUE(v.qvbBus);
    // Byte 26 at 0x08 leaves message 7 active but invalid, so the bus reads as off.
    t.set(26, 0x08);
    EXPECT_FALSE(Board(t).qvbBus);
}

TEST(DrelmKesQvbModule, SmokeLevelAndSensitivity) {
    Telegram t;
    t.set16(kModule1 + 37, 0x01F4).set16(kModule1 + 39, 0x03E8).set16(kModule1 + 45, 0x07D0);
    ModuleView v = Module(t);
    EXPECT_EQ(v.rauchpegel, QStringLiteral("1.000 %/m"));
    EXPECT_EQ(v.logRauchpegel, QStringLiteral("1.000"));
    EXPECT_EQ(v.empfindlichkeit, QStringLiteral("2.0 %/m"));
    EXPECT_EQ(v.logSensibilitaet, QStringLiteral("2.000"));
    v = Module(t, 1, 2);
    EXPECT_EQ(v.rauchpegel, QStringLiteral("0.305 %/ft"));
    // 2.0 × 0.3048 = 0.6096, shown with two decimals as 0.61.
    EXPECT_EQ(v.empfindlichkeit, QStringLiteral("0.61 %/ft"));
    EXPECT_EQ(v.logRauchpegel, QStringLiteral("1.000")); // the log keeps %/m

    // A threshold of 0 or below shows 0 and leaves the log alone.
    for (int threshold : {0, -5}) {
        t.set16(kModule1 + 39, threshold);
        v = Module(t);
        EXPECT_EQ(v.rauchpegel, QStringLiteral("0.000 %/m")) << threshold;
        EXPECT_FALSE(v.logRauchpegel) << threshold;
    }
}

TEST(DrelmKesQvbModule, TemperatureAndDelays) {
    Telegram t;
    // Byte +31 is the alarm delay and the 16-bit value at +32 is the fault delay, both in seconds.
    t.set(kModule1 + 65, 100).set(kModule1 + 66, 128).set(kModule1 + 31, 7).set16(kModule1 + 32, 60);
    ModuleView v = Module(t);
    EXPECT_EQ(v.luftTemperatur, QStringLiteral("0.5 °C"));
    EXPECT_EQ(v.logTemperatur, QStringLiteral("0.5"));
    EXPECT_EQ(v.alarmVerzZeit, QStringLiteral("7 s"));
    EXPECT_EQ(v.stoerVerzZeit, QStringLiteral("60 s"));
    EXPECT_EQ(Module(t, 2).luftTemperatur, QStringLiteral("32.9 °F"));
    t.set16(kModule1 + 32, 61);
    // At 60 the fault delay is still shown in seconds; 61 already switches to whole minutes.
    EXPECT_EQ(Module(t).stoerVerzZeit, QStringLiteral("1 min"));
}

// The state is (value − reference) / (limit on the value's side − reference). For 1500 this is
// (1500 − 1000) / (2000 − 1000) = 50 %, and for 0 it is (0 − 1000) / (1000 − 0) = −100 %.
// kammerWert is the state times 100.
TEST(DrelmKesQvbModule, DetectorState) {
    struct Case {
        int p1;
        const char* text;
    };
    for (const Case& c : {Case{1000, "0 %"}, Case{2000, "100 %"}, Case{0, "-100 %"}, Case{1500, "50 %"}}) {
        Telegram t;
        t.set16(kModule1 + 48, c.p1)
            .set16(kModule1 + 50, 1000)
            .set16(kModule1 + 52, 2000)
            .set16(kModule1 + 54, 0);
        const ModuleView v = Module(t);
        EXPECT_EQ(v.melderZustand, QString::fromUtf8(c.text)) << c.p1;
        EXPECT_FLOAT_EQ(v.kammerWert, static_cast<float>(v.zustand * 100)) << c.p1;
    }
    // No span on the side of the value: 0 %.
    Telegram t;
    t.set16(kModule1 + 48, 1500).set16(kModule1 + 50, 1000).set16(kModule1 + 52, 1000);
    EXPECT_EQ(Module(t).melderZustand, QStringLiteral("0 %"));
}

TEST(DrelmKesQvbModule, AirFlowThresholdCode) {
    struct Case {
        int code;
        const char* text;
        float factor;
        bool known;
    };
    const Case cases[] = {{1, "small", 5.0f, true},  {2, "medium", 2.5f, true},
                          {3, "large", 1.67f, true}, {4, "very large", 1.25f, true},
                          {0, "", 1.25f, false},     {5, "", 1.25f, false},
                          {255, "", 1.25f, false}};
    for (const Case& c : cases) {
        Telegram t;
        t.set(kModule1 + 116, std::uint8_t(c.code));
        const ModuleView v = Module(t);
        EXPECT_EQ(v.stoerSchwelle, QString::fromUtf8(c.text)) << c.code;
        EXPECT_FLOAT_EQ(v.azBereich, c.factor) << c.code;
        EXPECT_EQ(v.luftBereichKnown, c.known) << c.code;
        EXPECT_EQ(v.logLuftBereich, c.known ? QString::number(c.code) : QString()) << c.code;
    }
}

// The three level bytes pass through raw, so 255 stays 255.
TEST(DrelmKesQvbModule, ModuleFunctionsAndLevels) {
    Telegram t;
    t.set(kModule2 + 115, 0x02).set(kModule2 + 117, 100).set(kModule2 + 118, 60).set(kModule2 + 119, 255);
    ModuleView v = Module(t, 1, 1, kModule2);
    EXPECT_EQ(v.filter, QStringLiteral("Off"));
    EXPECT_EQ(v.speicher, QStringLiteral("On"));
    EXPECT_EQ(v.haLevel, 100);
    EXPECT_EQ(v.vaLevel, 60);
    EXPECT_EQ(v.iaLevel, 255);
    t.set(kModule2 + 115, 0x01);
    v = Module(t, 1, 1, kModule2);
    EXPECT_EQ(v.filter, QStringLiteral("On"));
    EXPECT_EQ(v.speicher, QStringLiteral("Off"));
}

// The serial is read as an unsigned 32-bit value, so 0xFFFFFFFF gives 4294967295. The software
// number uses the same 0018.01.001 format as the board's.
TEST(DrelmKesQvbModule, SerialAndSoftwareNumbers) {
    Telegram t;
    t.set32(kModule1, 123456789).set16(kModule1 + 4, 18).set(kModule1 + 6, 1).set(kModule1 + 7, 1);
    ModuleView v = Module(t);
    EXPECT_EQ(v.serNr, QStringLiteral("123456789"));
    EXPECT_EQ(v.softwareNr, QStringLiteral("0018.01.001"));
    t.set32(kModule1, 0xFFFFFFFFu);
    EXPECT_EQ(Module(t).serNr, QStringLiteral("4294967295"));
}

// Module 1 uses byte 56 for active and 57 for stored messages; module 2 uses 181 and 182. A
// message that is stored and active is yellow without a dot, while one that is stored only shows a
// dot.
TEST(DrelmKesQvbModule, DetectorMessagesAtTheirFixedPlaces) {
    Telegram t;
    t.set(56, 0x01).set(57, 0x03).set(181, 0x00).set(182, 0x10);
    const auto m1 = DecodeDetectorMessages(t, 0);
    EXPECT_EQ(m1[0].boxBackground, vbYellow);
    EXPECT_FALSE(m1[0].dot); // stored and active: yellow without a dot
    EXPECT_TRUE(m1[1].dot);
    const auto m2 = DecodeDetectorMessages(t, 1);
    EXPECT_TRUE(m2[4].dot);
    EXPECT_EQ(m2[4].boxBackground, vbWindowBackground);
}

// The top is 4430 − 39.6 × level, rounded. Level 1 gives 4390.4, which rounds to 4390, and level
// 255 gives −5668.
TEST(DrelmKesQvbMarkers, LevelToTwips) {
    const std::pair<int, std::int64_t> cases[] = {{100, 470}, {50, 2450}, {0, 4430}, {255, -5668}, {1, 4390}};
    for (auto [level, top] : cases)
        EXPECT_EQ(AlarmMarkerTop(level), top) << level;
}
