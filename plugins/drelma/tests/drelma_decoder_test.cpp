/*
 * Tests the Drelma telegram decoder against telegrams built with the fixture's Telegram, where
 * set, set16 and set32 write bytes at offsets, and set16 puts the high byte first. TelegramTime
 * turns the stamp bytes into a date-time or nothing. DecodeBoard needs that time and builds the
 * main-board view. DecodeModule builds one detector module's view from the block at kModule1 or
 * kModule2, using the air-flow band the gauge already holds. PlaceMarkers and AlarmMarkerTop turn
 * the module's threshold percentages into marker positions.
 */
#include "plugins/drelma/drelma_decoder.h"

#include "drelma_telegram_fixture.h"
#include "platform/date_text.h"
#include "plugins/common/tests/panel_settings.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace drelma;
using drelma_test::kModule1;
using drelma_test::kModule2;
using drelma_test::Telegram;

namespace {

// The title given here is the caption prefix that CaptionAndSoftware expects before the bracketed
// date.
PanelSettings English() {
    return plugintest::EnglishSettings(QStringLiteral("VESTRA ALMIRA"));
}

// Dereferences TelegramTime's result unchecked, so it only suits telegrams whose stamp is valid,
// as the fixture's default one is. The default of -1 passes no earlier module count, so a count
// byte of 2 gives Available and a count byte of 1 gives Unavailable.
BoardView Board(const Bytes& t, int moduleCountBefore = -1) {
    return DecodeBoard(t, *TelegramTime(t), English(), moduleCountBefore);
}

// The max and min stand for the air-flow band the gauge held before this telegram. The defaults of
// 100 and -100 are narrow enough that any band the fixture builds either fits or is reached in the
// usual order.
ModuleView Module(const Bytes& t, int offs = kModule1, const PanelSettings& s = English(), float max = 100,
                  float min = -100) {
    return DecodeModule(t, offs, s, max, min);
}

} // namespace

// The year comes as two bytes, century then year, so 20 and 24 give 2024, and the leap day of 2024
// is accepted.
TEST(DrelmaTime, ValidTimeStamp) {
    const auto t = TelegramTime(Telegram());
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(*t, QDateTime(QDate(2024, 7, 4), QTime(12, 30, 45)));
    EXPECT_EQ(TelegramTime(Telegram().time(20, 24, 2, 29, 23, 59, 59)),
              QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
}

// In order: month 13, month 0, day 0, 29 February of a non-leap year, 31 April, hour 24, minute
// 60, second 60, the all-zero year, all bytes 255, and a century byte of 100.
TEST(DrelmaTime, ImpossibleTimeStampsGiveNothing) {
    const int cases[][7] = {
        {20, 24, 13, 1, 0, 0, 0}, {20, 24, 0, 1, 0, 0, 0},
        {20, 24, 1, 0, 0, 0, 0},  {20, 23, 2, 29, 0, 0, 0},
        {20, 24, 4, 31, 0, 0, 0}, {20, 24, 1, 1, 24, 0, 0},
        {20, 24, 1, 1, 0, 60, 0}, {20, 24, 1, 1, 0, 0, 60},
        {0, 0, 1, 1, 0, 0, 0},    {255, 255, 255, 255, 255, 255, 255},
        {100, 0, 1, 1, 0, 0, 0},
    };
    // The message spells out the stamp, so a failing case names itself.
    for (const auto& c : cases) {
        EXPECT_FALSE(TelegramTime(Telegram().time(c[0], c[1], c[2], c[3], c[4], c[5], c[6])).has_value())
            << c[0] << " " << c[1] << "-" << c[2] << "-" << c[3] << " " << c[4] << ":" << c[5] << ":" << c[6];
    }
}

// Software text is the 16-bit word at 5 and the bytes at 7 and 8, zero-padded to four, two and
// three digits: 1234, 5 and 7 give 1234.05.007.
TEST(DrelmaBoard, CaptionAndSoftware) {
    const auto v = Board(Telegram().set16(5, 1234).set(7, 5).set(8, 7));
    const QDateTime when(QDate(2024, 7, 4), QTime(12, 30, 45));
    EXPECT_EQ(v.time, when);
    EXPECT_EQ(v.caption, QStringLiteral("VESTRA ALMIRA - [") + platform::DateTimeText(when) + u']');
    EXPECT_EQ(v.apSoftware, QStringLiteral("1234.05.007"));
    EXPECT_EQ(Board(Telegram()).apSoftware, QStringLiteral("0000.00.000"));
}

// Columns: count byte 9, active byte 20, valid byte 24, the module count passed in, then the
// expected tab decision and the count handed back. A count of 1 only hides the tabs when the
// earlier count was not already 1. A communication fault, bit 0x02 set in both byte 20 and byte
// 24, shows them and raises the count to 2.
TEST(DrelmaBoard, ModuleTwoTabsFollowCountAndCommunicationFault) {
    struct Case {
        int count;
        int active;
        int valid;
        int before;
        Module2Tabs tabs;
        int after;
    };
    const Case cases[] = {
        {2, 0, 0, -1, Module2Tabs::Available, 2},
        {1, 0, 0, -1, Module2Tabs::Unavailable, 1},
        {1, 0, 0, 1, Module2Tabs::Unchanged, 1},
        {1, 0, 0, 2, Module2Tabs::Unavailable, 1},
        {2, 0, 0, 2, Module2Tabs::Available, 2},
        {0, 0, 0, 1, Module2Tabs::Unavailable, 1}, // a count of 0 repeats the step every time
        {1, 0x02, 0x02, 1, Module2Tabs::Available, 2},
        {1, 0x02, 0x00, 1, Module2Tabs::Unchanged, 1}, // fault not valid
        {1, 0x00, 0x02, 1, Module2Tabs::Unchanged, 1}, // valid but not active
    };
    // Each case starts from a fresh telegram, so no row leaks into the next.
    for (const auto& c : cases) {
        const auto v = Board(Telegram().set(9, c.count).set(20, c.active).set(24, c.valid), c.before);
        EXPECT_EQ(v.module2Tabs, c.tabs) << c.count << " " << c.before;
        EXPECT_EQ(v.moduleCount, c.after) << c.count << " " << c.before;
    }
}

// Two bits per indicator in the word at 16 and 17. Code 0 is off, 1 blinking and 2 on. Code 3 in
// every pair, from 0xFFFF, leaves only indicator 0 lit.
TEST(DrelmaBoard, LedCodes) {
    // Code 3 lights only the operation indicator.
    auto v = Board(Telegram().set16(16, 0xFFFF));
    EXPECT_EQ(v.leds[kLampBetrieb], LED_AN);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(v.leds[i], LED_AUS) << i;

    // Each indicator in its own bit pair, low pair first.
    for (int i = 0; i < 8; ++i) {
        for (int code = 0; code < 3; ++code) {
            // For example, indicator 3 with code 2 sets the word to 0x0080, and every other pair
            // stays at code 0.
            v = Board(Telegram().set16(16, code << (2 * i)));
            const int expected[3] = {LED_AUS, LED_BLINKEND, LED_AN};
            EXPECT_EQ(v.leds[i], expected[code]) << i << " " << code;
            for (int j = 0; j < 8; ++j) {
                if (j != i) {
                    EXPECT_EQ(v.leds[j], LED_AUS) << j;
                }
            }
        }
    }
    // Byte 16 is the high byte: module 2's main alarm sits in its top bits.
    EXPECT_EQ(Board(Telegram().set(16, 0x80)).leds[kLampHA1], LED_AN);
    // 0x01 in the low byte is code 1 in pair 0, so the operation indicator blinks.
    EXPECT_EQ(Board(Telegram().set(17, 0x01)).leds[kLampBetrieb], LED_BLINKEND);
}

// Byte 18 holds one relay set per module. Bit 0x08 and bit 0x80 each mean no fault on that
// module's fault relay, so a cleared bit means a fault. The display strings use X and -, and the
// log strings use 1 and 0.
TEST(DrelmaBoard, RelayByte) {
    // 0x88: no alarm relay, both fault relays energised (no fault).
    auto v = Board(Telegram().set(18, 0x88));
    for (const auto& r : v.relays) {
        EXPECT_EQ(r.ha.background, vbWindowBackground);
        EXPECT_EQ(r.ha.text, vbButtonText);
        EXPECT_EQ(r.va.background, vbWindowBackground);
        EXPECT_EQ(r.st.background, vbWindowBackground);
        EXPECT_FALSE(r.st.text.has_value());
        EXPECT_EQ(r.strHA, "-");
        EXPECT_EQ(r.strVA, "-");
        EXPECT_EQ(r.strIA, "-");
        EXPECT_EQ(r.strST, "-");
        EXPECT_EQ(r.logHA, "0");
        EXPECT_EQ(r.logST, "0");
    }
    // 0x00: both fault relays show a fault in yellow.
    v = Board(Telegram().set(18, 0x00));
    for (const auto& r : v.relays) {
        EXPECT_EQ(r.st.background, vbYellow);
        EXPECT_FALSE(r.st.text.has_value());
        EXPECT_EQ(r.strST, "X");
        EXPECT_EQ(r.logST, "1");
    }
    // Alarm relays: module 1 in bits 0..2, module 2 in bits 4..6.
    v = Board(Telegram().set(18, 0x01 | 0x20 | 0x40));
    EXPECT_EQ(v.relays[0].ha.background, vbRed);
    EXPECT_EQ(v.relays[0].ha.text, vbWindowBackground);
    EXPECT_EQ(v.relays[0].strHA, "X");
    EXPECT_EQ(v.relays[0].logHA, "1");
    EXPECT_EQ(v.relays[0].strVA, "-");
    EXPECT_EQ(v.relays[1].strHA, "-");
    EXPECT_EQ(v.relays[1].va.background, vbRed);
    EXPECT_EQ(v.relays[1].strVA, "X");
    EXPECT_EQ(v.relays[1].ia.background, vbRed);
    EXPECT_EQ(v.relays[1].strIA, "X");
}

// Validity decides the label: grey when invalid, whatever else is set. Only an active and valid
// message gets the yellow box. The dot marks a stored, valid message that is no longer active.
TEST(DrelmaBoard, MessageTriple) {
    struct Case {
        bool active, stored, valid;
        OLE_COLOR label;
        OLE_COLOR box;
        bool dot;
    };
    const Case cases[] = {
        {true, false, true, vbButtonText, vbYellow, false},
        {true, true, true, vbButtonText, vbYellow, false}, // active replaces the dot
        {false, true, true, vbButtonText, vbWindowBackground, true},
        {false, false, true, vbButtonText, vbWindowBackground, false},
        {false, true, false, vbGrayText, vbWindowBackground, false}, // stored but invalid
        {true, true, false, vbGrayText, vbWindowBackground, false},
    };
    for (const auto& c : cases) {
        const auto m = MessageTriple(c.active, c.stored, c.valid);
        EXPECT_EQ(m.labelColour, c.label);
        EXPECT_EQ(m.boxBackground, c.box);
        EXPECT_EQ(m.dot, c.dot);
    }
}

// The words at 19, 21 and 23 are active, stored and valid. Message 1 is stored and valid, so it
// gets the dot. Message 2 is not covered by the valid word 0x8003, so its label is grey.
TEST(DrelmaBoard, BoardMessageBitsAndCutOff) {
    // Message 0 from the low bytes, message 15 from the high bytes.
    auto v = Board(Telegram().set16(19, 0x8001).set16(21, 0x0002).set16(23, 0x8003));
    EXPECT_EQ(v.boardMessages[0].boxBackground, vbYellow);
    EXPECT_EQ(v.boardMessages[15].boxBackground, vbYellow);
    EXPECT_TRUE(v.boardMessages[1].dot);
    EXPECT_EQ(v.boardMessages[2].labelColour, vbGrayText);
    EXPECT_EQ(v.boardMessages[0].labelColour, vbButtonText);
    EXPECT_EQ(v.abschaltungLabel, vbGrayText);
    EXPECT_EQ(v.abschaltungBox, vbWindowBackground);

    // The cut-off reads bits 0x0010 and 0x0040. With both active and valid its box is red. With
    // only 0x0010 valid the label turns normal but the box stays plain. With neither valid, as
    // above, the label is grey.
    v = Board(Telegram().set16(19, 0x0050).set16(23, 0x0050));
    EXPECT_EQ(v.abschaltungLabel, vbButtonText);
    EXPECT_EQ(v.abschaltungBox, vbRed);
    v = Board(Telegram().set16(19, 0x0050).set16(23, 0x0010));
    EXPECT_EQ(v.abschaltungLabel, vbButtonText);
    EXPECT_EQ(v.abschaltungBox, vbWindowBackground);
}

// Each byte is in tenths: 23 gives 2.3 and 255 gives 25.5.
TEST(DrelmaBoard, SmokeBars) {
    const auto v = Board(Telegram().set(14, 23).set(15, 255));
    EXPECT_FLOAT_EQ(v.rauchpegel[0], 2.3f);
    EXPECT_FLOAT_EQ(v.rauchpegel[1], 25.5f);
}

// An all-zero block still yields usable text. The thresholds come out as 100, 70 and 33 %,
// temperature as -100.0, air flow as -- with no log value, and no log value for the smoke level
// either.
TEST(DrelmaModule, BlockOfZeros) {
    const auto v = Module(Telegram(), kModule2);
    EXPECT_EQ(v.haLevel, "100");
    EXPECT_EQ(v.vaLevel, "70");
    EXPECT_EQ(v.iaLevel, "33");
    const auto m = PlaceMarkers(v.haPercent, v.vaPercent, v.iaPercent);
    // The marker top is 4430 minus the rounded percent times 39.6: 70 % gives 4430 - 2772 = 1658,
    // and 33 % gives 4430 - 1307 = 3123.
    EXPECT_EQ(m.fireTop, 470);
    EXPECT_EQ(m.actionTop, 1658);
    EXPECT_EQ(m.infoTop, 3123);
    EXPECT_EQ(m.actionLeftOffset, 0);
    EXPECT_FALSE(v.logRauchpegel.has_value());
    EXPECT_EQ(v.rauchpegel, QStringLiteral("0.000 %/m"));
    EXPECT_EQ(v.luftText, "--");
    EXPECT_FALSE(v.logLuftstrom.has_value());
    EXPECT_EQ(v.melderZustand, "0 %");
    EXPECT_EQ(v.logZustand, "0");
    EXPECT_EQ(v.kammerWert, 0.0f);
    EXPECT_EQ(v.luftTemperatur, QStringLiteral("-100.0 °C"));
    EXPECT_EQ(v.logTemperatur, "-100.0");
    EXPECT_FALSE(v.delvari);
    EXPECT_FALSE(v.airFlowMonitor);
    EXPECT_EQ(v.logSensibilitaet, "0.000");
    EXPECT_EQ(v.empfindlichkeit, QStringLiteral("0.0 %/m"));
    EXPECT_EQ(v.alarmVerzZeit, "0 s");
    EXPECT_EQ(v.stoerVerzZeit, "0 s");
    EXPECT_EQ(v.logLuftBereich, "3"); // switches 5 and 6 off: large
    EXPECT_EQ(v.stoerSchwelle, "large");
    EXPECT_FLOAT_EQ(v.azBereich, 1.67f);
    EXPECT_EQ(v.speicher, "Off");
    EXPECT_EQ(v.filter, "Off");
    EXPECT_EQ(v.serNr, "0");
    EXPECT_EQ(v.softwareNr, "0000.00.000");
    for (const auto& m : v.messages) {
        EXPECT_FALSE(m.labelColour.has_value());
        EXPECT_EQ(m.boxBackground, vbWindowBackground);
        EXPECT_FALSE(m.dot);
    }
}

// The percent is threshold over the base word at 115. An info level under 1 % shows no text, and
// its marker sits at the bar's zero, 4430.
TEST(DrelmaModule, LevelsAndMarkers) {
    const int d = kModule1;
    // B = 1000: main 800 -> 80 %, pre 500 -> 50 %, info 4 -> 0.4 % (empty text, marker at 0 %).
    auto v = Module(Telegram().set16(d + 115, 1000).set16(d + 39, 800).set16(d + 41, 500).set16(d + 43, 4));
    EXPECT_EQ(v.haLevel, "80");
    EXPECT_EQ(v.vaLevel, "50");
    EXPECT_EQ(v.iaLevel, "");
    auto m = PlaceMarkers(v.haPercent, v.vaPercent, v.iaPercent);
    EXPECT_EQ(m.fireTop, 4430 - 3168);
    EXPECT_EQ(m.actionTop, 4430 - 1980);
    EXPECT_EQ(m.infoTop, 4430);
    EXPECT_EQ(m.actionLeftOffset, 0);
    // Equal main and pre-alarm: side by side at the same height.
    v = Module(Telegram().set16(d + 115, 1000).set16(d + 39, 600).set16(d + 41, 600));
    m = PlaceMarkers(v.haPercent, v.vaPercent, v.iaPercent);
    EXPECT_EQ(m.fireTop, m.actionTop);
    // When both markers are at the same height, the action marker is shifted sideways by 245 so
    // the two do not overlap.
    EXPECT_EQ(m.actionLeftOffset, 245);
    // Halves round away from zero: 125 / 1000 is 12.5 %.
    v = Module(Telegram().set16(d + 115, 1000).set16(d + 39, 125));
    EXPECT_EQ(v.haLevel, "13");
    EXPECT_EQ(PlaceMarkers(v.haPercent, 0, 0).fireTop, 4430 - 515); // 13 * 39.6 = 514.8
    // Negative thresholds put the marker below the bar's zero.
    v = Module(Telegram().set16(d + 115, 1000).set16(d + 39, -100));
    EXPECT_EQ(v.haLevel, "-10");
    // -10 % gives -396, putting the marker 396 below the zero line.
    EXPECT_EQ(PlaceMarkers(v.haPercent, 0, 0).fireTop, 4430 + 396);
    EXPECT_EQ(AlarmMarkerTop(100), 470);
    EXPECT_EQ(AlarmMarkerTop(0), 4430);
}

TEST(DrelmaModule, SmokeLevelAndSensitivityUnits) {
    const int d = kModule1;
    Telegram t;
    t.set16(d + 115, 1000).set16(d + 37, 500).set16(d + 45, 2500);
    auto v = Module(t);
    EXPECT_EQ(v.rauchpegel, QStringLiteral("1.250 %/m"));
    EXPECT_EQ(v.logRauchpegel, QStringLiteral("1.250"));
    EXPECT_EQ(v.empfindlichkeit, QStringLiteral("2.5 %/m"));
    EXPECT_EQ(v.logSensibilitaet, QStringLiteral("2.500"));

    // %/ft divides by 3.28094753764887; 3.28084 would give 0.207 and 0.045 here.
    PanelSettings feet = English();
    feet.smoke = 2;
    // Here 271 means 0.6775 %/m, logged as 0.678. Divided unrounded, it gives 0.20649 %/ft, which
    // shows as 0.206.
    t.set16(d + 37, 271).set16(d + 45, 2500);
    v = Module(t, d, feet);
    EXPECT_EQ(v.rauchpegel, QStringLiteral("0.206 %/ft"));
    EXPECT_EQ(v.logRauchpegel, QStringLiteral("0.678")); // the log stays in %/m
    t.set16(d + 45, 146);
    v = Module(t, d, feet);
    // 0.146 / 3.28094753764887 is 0.04450, which shows as 0.044.
    EXPECT_EQ(v.empfindlichkeit, QStringLiteral("0.044 %/ft"));
    EXPECT_EQ(v.logSensibilitaet, QStringLiteral("0.146"));

    // A negative smoke level stays negative.
    t.set16(d + 37, -100).set16(d + 45, 1000);
    EXPECT_EQ(Module(t).rauchpegel, QStringLiteral("-0.100 %/m"));
}

// The words at 71, 69, 67 and 59 are the maximum, minimum, set point and value, each scaled by
// 100. The percentage is (value - set point) over half the band: 2500 / 5000 gives 50 %.
TEST(DrelmaModule, AirFlowPercentage) {
    const int d = kModule1;
    Telegram t;
    t.set16(d + 71, 50).set16(d + 69, -50).set16(d + 67, 0).set16(d + 59, 25);
    auto v = Module(t);
    EXPECT_EQ(v.luft.limitMax, 5000.0f);
    EXPECT_EQ(v.luft.limitMin, -5000.0f);
    EXPECT_EQ(v.luft.sollWert, 0.0f);
    EXPECT_EQ(v.luft.wert, 2500.0f);
    EXPECT_FALSE(v.luft.minimumFirst);
    EXPECT_EQ(v.luftText, "50 %");
    EXPECT_EQ(v.logLuftstrom, QStringLiteral("50"));

    // Asymmetric band around the set point: +-100 % is half the band away from it.
    t.set16(d + 71, 300).set16(d + 69, 100).set16(d + 67, 200).set16(d + 59, 100);
    v = Module(t);
    // Here the value 100 is 100 below the set point 200, and half the 100..300 band is 100, so it
    // reads -100 %.
    EXPECT_EQ(v.luftText, "-100 %");
    // Equal limits: no percentage, the log keeps its text.
    t.set16(d + 71, 100).set16(d + 69, 100);
    v = Module(t);
    EXPECT_EQ(v.luftText, "--");
    EXPECT_FALSE(v.logLuftstrom.has_value());
}

TEST(DrelmaModule, AirFlowBandWhollyBelowTheOldOneStillLands) {
    const int d = kModule1;
    Telegram t;
    // The gauge holds 10000..20000; the telegram's band is -5000..5000 with the value at +2500.
    t.set16(d + 71, 50).set16(d + 69, -50).set16(d + 67, 0).set16(d + 59, 25);
    auto v = Module(t, d, English(), 20000, 10000);
    EXPECT_TRUE(v.luft.minimumFirst);
    EXPECT_EQ(v.luft.heldMax, 5000.0f);
    EXPECT_EQ(v.luft.heldMin, -5000.0f);
    EXPECT_EQ(v.luftText, "50 %");
    // Wholly above the old band: the usual order reaches it.
    v = Module(t, d, English(), -10000, -20000);
    EXPECT_FALSE(v.luft.minimumFirst);
    EXPECT_EQ(v.luft.heldMax, 5000.0f);
    EXPECT_EQ(v.luft.heldMin, -5000.0f);
    // Inverted limits in the telegram: the gauge keeps what it accepts, never equal limits.
    t.set16(d + 71, -50).set16(d + 69, 50);
    // Maximum -50 with minimum 50 is not taken over, so the held band stays at 100 and -100.
    v = Module(t, d, English(), 100, -100);
    EXPECT_FALSE(v.luft.minimumFirst);
    EXPECT_EQ(v.luft.heldMax, 100.0f);
    EXPECT_EQ(v.luft.heldMin, -100.0f);
}

// Bytes 65 and 66 give 125 and 128 as 25.5 °C, 99 and 0 as -1.0, and zeros as -100.0. In
// Fahrenheit, 25.5 * 1.8 + 32 is 77.9.
TEST(DrelmaModule, Temperature) {
    const int d = kModule1;
    Telegram t;
    t.set(d + 65, 125).set(d + 66, 128);
    EXPECT_EQ(Module(t).luftTemperatur, QStringLiteral("25.5 °C"));
    EXPECT_EQ(Module(t).logTemperatur, "25.5");
    PanelSettings f = English();
    f.temp = 2;
    EXPECT_EQ(Module(t, d, f).luftTemperatur, QStringLiteral("77.9 °F"));
    EXPECT_EQ(Module(t, d, f).logTemperatur, "25.5"); // always degrees Celsius
    t.set(d + 65, 99).set(d + 66, 0);
    EXPECT_EQ(Module(t).luftTemperatur, QStringLiteral("-1.0 °C"));
}

// Columns are the words at 48, 50, 52 and 54. Above the reference at 50, the span to 52 is 100 %;
// below it, the span to 54 is. A zero span gives 0 %, so 50 against 100 with a lower bound of 100
// reads 0 %. The last row is -65535 over 65535, which is -100 %.
TEST(DrelmaModule, DetectorState) {
    struct Case {
        int c, k, u, l;
        const char* text;
    };
    const Case cases[] = {
        {150, 100, 200, 0, "50 %"},           {50, 100, 200, 0, "-50 %"}, {100, 100, 200, 0, "0 %"},
        {50, 100, 200, 100, "0 %"},           {150, 100, 100, 0, "0 %"},  {300, 100, 200, 0, "200 %"},
        {-32768, 32767, 0, -32768, "-100 %"},
    };
    for (const auto& c : cases) {
        const int d = kModule1;
        const auto v =
            Module(Telegram().set16(d + 48, c.c).set16(d + 50, c.k).set16(d + 52, c.u).set16(d + 54, c.l));
        EXPECT_EQ(v.melderZustand, QString::fromLatin1(c.text))
            << c.c << " " << c.k << " " << c.u << " " << c.l;
        EXPECT_FLOAT_EQ(v.kammerWert, static_cast<float>(v.zustand * 100));
    }
}

// Byte 11 holds active bits and byte 12 stored bits. 0x05 and 0x06 make message 0 active, message
// 1 stored, message 2 both, and message 3 neither.
TEST(DrelmaModule, DetectorMessages) {
    const int d = kModule1;
    const auto v = Module(Telegram().set(d + 11, 0x05).set(d + 12, 0x06));
    EXPECT_EQ(v.messages[0].boxBackground, vbYellow);
    EXPECT_FALSE(v.messages[0].dot);
    EXPECT_EQ(v.messages[1].boxBackground, vbWindowBackground);
    EXPECT_TRUE(v.messages[1].dot);
    EXPECT_EQ(v.messages[2].boxBackground, vbYellow);
    EXPECT_FALSE(v.messages[2].dot); // active replaces the dot
    EXPECT_FALSE(v.messages[3].dot);
}

// Byte 30 carries switches 0 to 7 and byte 29 switches 8 and 9. Bits 0x10 and 0x20 choose the
// air-flow range, with both off meaning large. Byte 8 bit 0x02 turns on the air-flow monitor and
// bit 0x01 sets delvari.
TEST(DrelmaModule, DilSwitchesAndAirFlowRange) {
    const int d = kModule1;
    struct Case {
        std::uint8_t bits;
        const char* code;
        const char* text;
        float factor;
    };
    const Case cases[] = {
        {0x10, "1", "small", 5.0f},
        {0x20, "2", "medium", 2.5f},
        {0x00, "3", "large", 1.67f},
        {0x30, "4", "very large", 1.25f},
    };
    for (const auto& c : cases) {
        const auto v = Module(Telegram().set(d + 30, c.bits | 0x81).set(d + 8, 0x02));
        EXPECT_TRUE(v.airFlowMonitor);
        EXPECT_EQ(v.logLuftBereich, c.code);
        EXPECT_EQ(v.stoerSchwelle, c.text);
        EXPECT_FLOAT_EQ(v.azBereich, c.factor);
        EXPECT_TRUE(v.dil[0]);
        EXPECT_TRUE(v.dil[7]);
        EXPECT_EQ(v.dil[4], (c.bits & 0x10) != 0);
        EXPECT_EQ(v.dil[5], (c.bits & 0x20) != 0);
    }
    // Switch 8 turns the memory on and switch 9 turns the filter on.
    auto v = Module(Telegram().set(d + 29, 0x01).set(d + 8, 0x01));
    EXPECT_TRUE(v.dil[8]);
    EXPECT_FALSE(v.dil[9]);
    EXPECT_EQ(v.speicher, "On");
    EXPECT_TRUE(v.delvari);
    EXPECT_EQ(v.filter, "Off");
    v = Module(Telegram().set(d + 29, 0x02));
    EXPECT_EQ(v.speicher, "Off");
    EXPECT_EQ(v.filter, "On");
}

// Fault delays up to 60 s show in seconds; longer ones show in minutes, halves rounded up. So 90 s
// gives 2 min, 150 s gives 3 min, and 65535 s, which is 1092.25 min, gives 1092 min. The alarm
// delay in byte 31 always shows in seconds.
TEST(DrelmaModule, Delays) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {{60, "60 s"}, {61, "1 min"},  {90, "2 min"},      {0, "0 s"},
                          {5, "5 s"},   {150, "3 min"}, {65535, "1092 min"}};
    const int d = kModule1;
    for (const auto& c : cases)
        EXPECT_EQ(Module(Telegram().set16(d + 32, c.seconds)).stoerVerzZeit, c.text) << c.seconds;
    EXPECT_EQ(Module(Telegram().set(d + 31, 10)).alarmVerzZeit, "10 s");
    EXPECT_EQ(Module(Telegram().set(d + 31, 255)).alarmVerzZeit, "255 s");
}

// The serial is the unsigned 32-bit value at the block start, so 0xFFFFFFFF prints as 4294967295
// rather than -1.
TEST(DrelmaModule, SerialAndSoftwareNumbers) {
    const int d = kModule2;
    const auto v = Module(Telegram().set32(d, 123456789).set16(d + 4, 42).set(d + 6, 3).set(d + 7, 12), d);
    EXPECT_EQ(v.serialNumber, 123456789u);
    EXPECT_EQ(v.serNr, "123456789");
    EXPECT_EQ(v.softwareNr, "0042.03.012");
    EXPECT_EQ(Module(Telegram().set32(d, 0xFFFFFFFF), d).serNr, "4294967295");
}

// The default locale is put back right after decoding, so later tests format with the previous
// one.
TEST(DrelmaDecoder, GermanNumbersUseTheComma) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const int d = kModule1;
    const auto v = Module(Telegram().set16(d + 115, 1000).set16(d + 37, 500).set16(d + 45, 2500));
    QLocale::setDefault(previous);
    EXPECT_EQ(v.rauchpegel, QStringLiteral("1,250 %/m"));
    EXPECT_EQ(v.luftTemperatur, QStringLiteral("-100,0 °C"));
}

// The fixed seed repeats the same 2000 telegrams on every run. Odd rounds leave bytes from 277 on
// as the fixture set them, which keeps its valid stamp. Even rounds randomise up to 286, so the
// board is decoded only when the random stamp happens to be valid.
TEST(DrelmaDecoder, AnyContentDecodes) {
    QRandomGenerator rng(12);
    for (int round = 0; round < 2000; ++round) {
        // Odd rounds keep a valid time stamp so that the board part is decoded too.
        Bytes t = Telegram().b;
        const int randomEnd = round % 2 ? 277 : 286;
        for (int i = 0; i < randomEnd; ++i)
            t[i] = static_cast<std::uint8_t>(rng.bounded(256));
        const auto when = TelegramTime(t);
        if (when) {
            // round % 3 - 1 cycles through -1, 0 and 1 as the earlier count, and the count handed
            // back must be 1, 2 or that value.
            const auto board = DecodeBoard(t, *when, English(), round % 3 - 1);
            EXPECT_TRUE(board.moduleCount == 1 || board.moduleCount == 2 ||
                        board.moduleCount == round % 3 - 1);
        }
        for (int offs : {kModule1, kModule2}) {
            // Whatever the bytes, the texts are never empty and the held air-flow band always
            // keeps its maximum above its minimum.
            const auto m = DecodeModule(t, offs, English(), 100, -100);
            EXPECT_FALSE(m.rauchpegel.isEmpty());
            EXPECT_FALSE(m.luftText.isEmpty());
            EXPECT_NE(m.luft.heldMax, m.luft.heldMin);
            EXPECT_GT(m.luft.heldMax, m.luft.heldMin);
        }
    }
}
