// What the device window shows, worked out from the value model: the display values, the
// threshold markers, the feature frames, the LEDs and their colours, the message lamps and the
// localisation rules.
#include "plugins/ostrel/ostrel_display.h"

#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/tests/ostrel_blocks.h"

#include <QLocale>
#include <cstring>
#include <gtest/gtest.h>

using namespace ostrel;
using ostreltest::Block;
using ostreltest::Put;

namespace {

// Every block built here carries this same serial number.
constexpr std::uint32_t kSerial = 258;

// Lays the float's bit pattern out most significant byte first, the order the value model reads
// singles in; floatBytes(20) at block 5 position 8 reads back as a temperature of 20.
Bytes floatBytes(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, 4);
    return {std::uint8_t(u >> 24), std::uint8_t(u >> 16), std::uint8_t(u >> 8), std::uint8_t(u)};
}

// Keeps only the low 16 bits, high byte first: word(0xFFF6) puts FF F6 into the block, which the
// chamber field of block 6 reads as the signed -10.
Bytes word(int value) {
    return {std::uint8_t(value >> 8), std::uint8_t(value)};
}

// The bytes these tests send for a value that has no value; the temperature, reference and
// correction cases expect "#" wherever it lands.
const Bytes kNotANumber = {0x7F, 0xC0, 0x00, 0x00};

// A value model holding the given blocks.
clsOstrelValues model(std::initializer_list<std::pair<int, std::initializer_list<Put>>> blocks) {
    clsOstrelValues v;
    // Each block must be accepted (result 0); a refused block prints its number, and the model is
    // still returned with the blocks it took.
    for (const auto& [block, puts] : blocks)
        EXPECT_EQ(v.SetDataArray(Block(block, kSerial, puts), std::int16_t(block)), 0) << block;
    return v;
}

} // namespace

// Block 4 position 21 holds the sensitivity 150 in thousandths, shown "0.150", and block 6
// position 35 the level byte 50. The expectations fit 0.150 × 50 / 100 = 0.075 %/m, and 0.075 ×
// 0.3048 = 0.0229, shown "0.023 %/ft". The second unit setting picks metres with 1 and feet with
// 2. The sensitivity text carries no unit in either.
TEST(OstrelDisplay, SmokeLevelInBothUnitsSensitivityWithoutUnit) {
    const clsOstrelValues v = model({{4, {{21, word(150)}}}, {6, {{35, {50}}}}});
    const DisplayModel feet = BuildDisplayModel(v, {1, 2});
    const DisplayModel metre = BuildDisplayModel(v, {1, 1});
    EXPECT_EQ(feet.smokeText, QStringLiteral("0.023 %/ft"));
    EXPECT_EQ(metre.smokeText, QStringLiteral("0.075 %/m"));
    EXPECT_EQ(feet.sensitivity, QStringLiteral("0.150"));
    EXPECT_EQ(metre.sensitivity, QStringLiteral("0.150"));
    // The bar takes a tenth of the level byte: 50 gives 5.0.
    EXPECT_FLOAT_EQ(metre.smokeBar, 5.0f);

    // Without a sensitivity the text keeps what it showed.
    EXPECT_FALSE(BuildDisplayModel(model({{6, {{35, {50}}}}}), {1, 1}).smokeText);
}

TEST(OstrelDisplay, TemperatureAirFlowChamberAndFaultDelay) {
    // Block 4 gives a 10 % airflow range and a 125 s fault delay. Block 5 gives a temperature of
    // 20, a correction of 3.3 and a reference of 3.0. Block 6 gives a chamber ratio of -10.
    const clsOstrelValues v =
        model({{4, {{14, {10}}, {15, word(125)}}},
               {5, {{8, floatBytes(20)}, {29, floatBytes(3.3f)}, {33, floatBytes(3.0f)}}},
               {6, {{19, word(0xFFF6)}}}});
    // The first unit setting picks the temperature unit: 2 gives °F (20 °C = 68.0 °F), and 1 gives
    // °C.
    const DisplayModel f = BuildDisplayModel(v, {2, 1});
    EXPECT_TRUE(f.airFlowReadable);
    EXPECT_EQ(f.temperature, QStringLiteral("68.0 °F"));
    EXPECT_EQ(BuildDisplayModel(v, {1, 1}).temperature, QStringLiteral("20.0 °C"));
    // A correction of 3.3 against the reference 3.0 is 10 % more. The gauge counts hundredths of a
    // percent, so 1000 is "10 %", and the range byte 10 sets the limits to ±1000.
    EXPECT_NEAR(f.airFlowValue, 1000.0f, 0.01f);
    EXPECT_EQ(f.airFlowText, QStringLiteral("10 %"));
    EXPECT_EQ(f.airSpeed, QStringLiteral("3.30 m/s"));
    EXPECT_EQ(f.airFlowMarkMax, QStringLiteral("10 %"));
    EXPECT_EQ(f.airFlowMarkMin, QStringLiteral("-10 %"));
    EXPECT_EQ(f.airFlowLimitMax, 1000.0f);
    EXPECT_EQ(f.airFlowLimitMin, -1000.0f);
    // The signed chamber ratio -10 lands on the same hundredths scale as -1000.
    EXPECT_EQ(f.chamberValue, -1000.0f);
    EXPECT_EQ(f.chamberText, QStringLiteral("-10 %"));
    // A 125 s delay splits into 2 minutes and 5 seconds.
    EXPECT_EQ(f.faultDelayMinutes, QStringLiteral("2"));
    EXPECT_EQ(f.faultDelaySeconds, QStringLiteral("5"));
}

TEST(OstrelDisplay, NoAirFlowReferenceBeforeBlockFive) {
    const DisplayModel m = BuildDisplayModel(model({{4, {{14, {10}}}}}), {1, 1});
    EXPECT_TRUE(m.airFlowReadable);
    EXPECT_TRUE(m.noFlowReference);
    EXPECT_EQ(m.airFlowText, QStringLiteral("???"));
    EXPECT_EQ(m.airSpeed, QStringLiteral("0.00 m/s"));
    // The parameter number of a missing block 2 is not shown.
    EXPECT_FALSE(m.showParameterNo);
    // Once block 2 has arrived, its parameter number at position 372 is shown.
    EXPECT_TRUE(BuildDisplayModel(model({{2, {{372, {0, 1, 0, 2, 3}}}}}), {1, 1}).showParameterNo);
}

TEST(OstrelDisplay, AValueSentWithoutAValueShowsAsNotReadableAndTheRestGoesOn) {
    struct Case {
        const char* what;
        std::initializer_list<Put> block5;
        const char* temperature;
        const char* airFlowText;
        bool gaugeReadable;
        const char* airSpeed;
    };
    const Case cases[] = {
        {"temperature",
         {{8, kNotANumber}, {29, floatBytes(3.3f)}, {33, floatBytes(3)}},
         "#",
         "10 %",
         true,
         "3.30 m/s"},
        {"reference",
         {{8, floatBytes(20)}, {29, floatBytes(3.3f)}, {33, kNotANumber}},
         "20.0 °C",
         "#",
         false,
         "3.30 m/s"},
        {"correction without reference",
         {{8, floatBytes(20)}, {29, kNotANumber}},
         "20.0 °C",
         "???",
         true,
         "#"},
        {"correction with reference",
         {{8, floatBytes(20)}, {29, kNotANumber}, {33, floatBytes(3)}},
         "20.0 °C",
         "#",
         false,
         "#"},
        {"infinity",
         {{8, {0xFF, 0x80, 0, 0}}, {29, floatBytes(3.3f)}, {33, floatBytes(3)}},
         "#",
         "10 %",
         true,
         "3.30 m/s"},
    };
    for (const Case& c : cases) {
        // Blocks 4 and 6 go in first and block 5 last, so the checks below show that values from
        // the other blocks still display next to a spoiled one. The results of SetDataArray are
        // not checked here.
        clsOstrelValues v;
        v.SetDataArray(Block(4, kSerial, {{14, {10}}, {21, word(150)}}), 4);
        v.SetDataArray(Block(6, kSerial, {{35, {50}}, {19, word(0xFFF6)}}), 6);
        v.SetDataArray(Block(5, kSerial, c.block5), 5);
        const DisplayModel m = BuildDisplayModel(v, {1, 1});
        EXPECT_EQ(m.temperature, QString::fromUtf8(c.temperature)) << c.what;
        EXPECT_EQ(m.airFlowText, QString::fromUtf8(c.airFlowText)) << c.what;
        EXPECT_EQ(m.airFlowReadable, c.gaugeReadable) << c.what;
        EXPECT_EQ(m.airSpeed, QString::fromUtf8(c.airSpeed)) << c.what;
        // What comes before and after the value still shows.
        EXPECT_FLOAT_EQ(m.smokeBar, 5.0f) << c.what;
        EXPECT_EQ(m.airFlowMarkMax, QStringLiteral("10 %")) << c.what;
        EXPECT_EQ(m.chamberText, QStringLiteral("-10 %")) << c.what;
        EXPECT_EQ(m.sensitivity, QStringLiteral("0.150")) << c.what;
    }
}

TEST(OstrelDisplay, TransportTimesFromTheDeviceWindowsAndTheHoleCount) {
    // Windows 250/650, 651/1025, 1026/1475, 0/0, 0/0 (each Max before its Min in the block).
    const clsOstrelValues v = model({{7,
                                      {{8, word(650)},
                                       {10, word(250)},
                                       {12, word(1025)},
                                       {14, word(651)},
                                       {16, word(1475)},
                                       {18, word(1026)},
                                       {28, word(30)},
                                       {30, word(9000)},
                                       {32, word(8500)}}},
                                     {6, {{30, {2}}, {31, word(1234)}, {36, {0x01}}, {37, {0x02}}}}});
    // The device windows count hundredths of a second, and LocalizationWindows in the editors'
    // test builds these same windows from 5.0, 8.0 and 12.5 s. The two 0/0 windows show as "0.0"
    // and count no hole, hence 3.
    const DisplayModel m = BuildDisplayModel(v, {1, 1});
    EXPECT_EQ(m.transportTimes,
              (std::array<QString, 5>{QStringLiteral("5.0"), QStringLiteral("8.0"), QStringLiteral("12.5"),
                                      QStringLiteral("0.0"), QStringLiteral("0.0")}));
    EXPECT_EQ(m.holes, 3);
    EXPECT_EQ(m.deviceMin[1], QStringLiteral("651"));
    EXPECT_EQ(m.deviceMax[2], QStringLiteral("1475"));
    // Block 6 position 31 holds the measured time, which is shown as the plain number.
    EXPECT_EQ(m.timeMeasured, QStringLiteral("1234"));
    EXPECT_EQ(m.blowTime, QStringLiteral("30"));
    // Block 7 positions 30 and 32 hold the fan voltages in thousandths: 9000 shows as "9.0" and
    // 8500 as "8.5".
    EXPECT_EQ(m.blowFanVoltage, QStringLiteral("9.0"));
    EXPECT_EQ(m.suckFanVoltage, QStringLiteral("8.5"));
    // Byte 37 bit 1 (0x02) of block 6 is the learn mode, byte 36 bit 0 (0x01) a running
    // measurement, and byte 30 the fire place, here 2.
    EXPECT_TRUE(m.learning);
    EXPECT_TRUE(m.measuring);
    EXPECT_EQ(m.firePlace, 2);

    // A German system writes the times with a comma and still counts them.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const DisplayModel de = BuildDisplayModel(v, {1, 1});
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(de.transportTimes[2], QStringLiteral("12,5"));
    EXPECT_EQ(de.holes, 3);

    // Nothing received: no hole has a time.
    EXPECT_EQ(BuildDisplayModel(clsOstrelValues(), {1, 1}).holes, 0);
}

TEST(OstrelDisplay, FirePlaceText) {
    const std::array<QString, 5> holes = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                          QStringLiteral("D"), QStringLiteral("E")};
    // Number 0 gives the off text, 1 to 5 the names of holes 1 to 5, and 6 and 7 give "-".
    EXPECT_EQ(FirePlaceText(0, QStringLiteral("Aus"), holes), QStringLiteral("Aus"));
    EXPECT_EQ(FirePlaceText(1, QStringLiteral("Aus"), holes), QStringLiteral("A"));
    EXPECT_EQ(FirePlaceText(5, QStringLiteral("Aus"), holes), QStringLiteral("E"));
    EXPECT_EQ(FirePlaceText(6, QStringLiteral("Aus"), holes), QStringLiteral("-"));
    EXPECT_EQ(FirePlaceText(7, QStringLiteral("Aus"), holes), QStringLiteral("-"));
}

TEST(OstrelDisplay, ThresholdMarksRunFrom4455DownTo525HalvesToEven) {
    // The mark top falls 39.3 twips per step, (4455 − 525) / 100, so 50 gives 4455 − 1965 = 2490.
    // Halves go to the even neighbour: 5 gives 4258.5 → 4258, 15 gives 3865.5 → 3866, and 255 runs
    // past the top to −5566.5 → −5566.
    EXPECT_EQ(ThresholdMarkTopTwips(0), 4455);
    EXPECT_EQ(ThresholdMarkTopTwips(100), 525);
    EXPECT_EQ(ThresholdMarkTopTwips(50), 2490);
    EXPECT_EQ(ThresholdMarkTopTwips(255), -5566); // -5566.5
    EXPECT_EQ(ThresholdMarkTopTwips(5), 4258);    // 4258.5
    EXPECT_EQ(ThresholdMarkTopTwips(15), 3866);   // 3865.5
}

TEST(OstrelDisplay, FeatureFramesFollowTheFeatureBits) {
    struct Case {
        std::uint8_t b355, b356, b48;
        FeatureFrames f;
    };
    // Block 2 bytes 355 and 356 and block 3 byte 48 carry the feature bits, and block 3 byte 10 is
    // 1 in every case. Bit 0 of 355 shows the flow frame and the airflow settings. Bit 1 shows
    // dynamic flow. 0xA0 with byte 48 bit 2 shows delvari, pre-alarm, fan supply and airflow
    // settings without flow. Byte 356 bit 7 shows localisation on pre-alarm only together with
    // byte 48 bit 0, which also shows single-hole.
    const Case cases[] = {
        {0x00, 0x00, 0x00, {}},
        {0x01, 0x00, 0x00, {true, false, false, false, false, false, true, false}},
        {0x02, 0x00, 0x00, {false, true, false, false, false, false, false, false}},
        {0xA0, 0x00, 0x04, {false, false, true, true, false, true, true, false}},
        {0x00, 0x80, 0x01, {false, false, false, false, true, false, false, true}},
        {0x00, 0x80, 0x00, {}},
    };
    for (const Case& c : cases) {
        const FeatureFrames f =
            FeatureFramesOf(model({{2, {{355, {c.b355, c.b356}}}}, {3, {{10, {1}}, {48, {c.b48}}}}}));
        // Puts the eight flags in a fixed order, so a mismatch prints as one array.
        const auto row = [](const FeatureFrames& x) {
            return std::array<bool, 8>{x.hasFlow,       x.hasDynFlow,   x.hasDelvari,      x.hasPreAlarm,
                                       x.hasSingleHole, x.hasFanSupply, x.settingsAirFlow, x.preAlarmAndLoc};
        };
        EXPECT_EQ(row(f), row(c.f)) << int(c.b355) << " " << int(c.b356) << " " << int(c.b48);
    }
}

TEST(OstrelDisplay, LedStatesAndTheirColours) {
    // Operation flashing, fault on, pre-alarm blinking, alarm off; fire places 1 flashing, 2 blinking.
    clsOstrelValues v = model({{8, {{46, {0x01 | 0x0C | 0x20}}, {49, {0x10 | 0x80}}}}});
    LedStates s = LedStatesOf(v);
    // The operation LED that the device reports as flashing comes out as LED_ON here, while fire
    // place 1 keeps LED_FLASH.
    EXPECT_EQ(s.op, LED_ON);
    EXPECT_EQ(s.fail, LED_ON);
    EXPECT_EQ(s.preAlarm, LED_BLINK);
    EXPECT_EQ(s.alarm, LED_OFF);
    EXPECT_EQ(s.firePlace, (std::array<std::int32_t, 5>{LED_FLASH, LED_BLINK, LED_OFF, LED_OFF, LED_OFF}));
    EXPECT_EQ(s.airFlowInit, LED_OFF);

    // While the airflow initialisation runs the operation LED blinks whatever the device says.
    v.SetDataArray(Block(5, kSerial, {{58, {0x08}}}), 5);
    s = LedStatesOf(v);
    EXPECT_EQ(s.op, LED_BLINK);
    EXPECT_EQ(s.airFlowInit, LED_BLINK);

    struct Colour {
        std::int32_t mode;
        bool phase;
        std::optional<OLE_COLOR> blink, flash;
    };
    // BlinkColour answers only for off, on and blink, and FlashColour only for flash; every other
    // mode gets no colour. Off is background in both phases, and on is the colour in both. Blink
    // and flash show the colour in the true phase and background in the false one.
    const Colour colours[] = {
        {LED_OFF, true, vbWindowBackground, std::nullopt},
        {LED_OFF, false, vbWindowBackground, std::nullopt},
        {LED_ON, true, vbGreen, std::nullopt},
        {LED_ON, false, vbGreen, std::nullopt},
        {LED_BLINK, true, vbGreen, std::nullopt},
        {LED_BLINK, false, vbWindowBackground, std::nullopt},
        {LED_FLASH, true, std::nullopt, vbGreen},
        {LED_FLASH, false, std::nullopt, vbWindowBackground},
    };
    for (const Colour& c : colours) {
        EXPECT_EQ(BlinkColour(c.mode, c.phase, vbGreen), c.blink) << c.mode << c.phase;
        EXPECT_EQ(FlashColour(c.mode, c.phase, vbGreen), c.flash) << c.mode << c.phase;
    }
}

TEST(OstrelDisplay, BitTextWordsCountOnlyExactOnes) {
    // Characters 0 to 7 give bits 15 to 8, character 8 is skipped as the separator, and characters
    // 9 to 16 give bits 7 to 0. Only '1' sets a bit, so in "x1" the second character is bit 14,
    // 0x4000, and an empty text gives 0.
    EXPECT_EQ(BitTextWord(QStringLiteral("00001000.00000000")), 0x0800);
    EXPECT_EQ(BitTextWord(QStringLiteral("10000000.00000001")), 0x8001);
    EXPECT_EQ(BitTextWord(QStringLiteral("11111111.11111111")), 0xFFFF);
    // Without the separator the ninth character is taken for it and bit 0 is missing.
    EXPECT_EQ(BitTextWord(QStringLiteral("1111111111111111")), 0xFFFE);
    EXPECT_EQ(BitTextWord(QStringLiteral("x1")), 0x4000);
    EXPECT_EQ(BitTextWord(QString()), 0);
}

TEST(OstrelDisplay, LampsFromPendingStoredAndValidWords) {
    struct Case {
        const char* what;
        int failures, failuresStored, failuresValid, messages, messagesValid;
        std::array<int, 10> pending, stored, valid;
    };
    // Block 8 holds the messages at 33, valid messages at 37, failures at 39, stored failures at
    // 41 and valid failures at 43. Lamp 6 gathers several bits: failure bit 0, stored bit 13 and
    // valid bit 15 each light it. Bit 12 feeds lamp 4 in the failure words and lamp 9 in the
    // message words. Lamp 9 takes its validity from the message word, so failuresValid 0xFFFF
    // validates lamps 0 to 8 only.
    const Case cases[] = {
        {"all zero", 0, 0, 0, 0, 0, {}, {}, {}},
        {"lamp 0", 0x0800, 0, 0x0800, 0, 0, {1}, {}, {1}},
        {"pending and stored", 0x0400, 0x0400, 0x0400, 0, 0, {0, 1}, {0, 1}, {0, 1}},
        {"pending not valid", 0x0200, 0, 0, 0, 0, {0, 0, 1}, {}, {}},
        {"lamp 6 any bit",
         0x0001,
         0x2000,
         0x8000,
         0,
         0,
         {0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 1},
         {0, 0, 0, 0, 0, 0, 1}},
        {"bit 12 of failures, not of messages",
         0x1000,
         0,
         0x1000,
         0,
         0x1000,
         {0, 0, 0, 0, 1},
         {},
         {0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"bit 12 of messages",
         0,
         0,
         0,
         0x1000,
         0x1000,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"bits 7 and 6, 14 and 8",
         0x40C0 | 0x0100,
         0,
         0xFFFF,
         0,
         0,
         {0, 0, 0, 1, 0, 1, 0, 1, 1},
         {},
         {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::array<LampState, 10> lamps = LampStatesOf(model({{8,
                                                                     {{33, word(c.messages)},
                                                                      {37, word(c.messagesValid)},
                                                                      {39, word(c.failures)},
                                                                      {41, word(c.failuresStored)},
                                                                      {43, word(c.failuresValid)}}}}));
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(lamps[i].pending, c.pending[i] != 0) << c.what << " lamp " << i;
            EXPECT_EQ(lamps[i].stored, c.stored[i] != 0) << c.what << " lamp " << i;
            EXPECT_EQ(lamps[i].valid, c.valid[i] != 0) << c.what << " lamp " << i;
        }
    }
    // Every failure bit feeds one lamp, and only bit 12 of the messages feeds one.
    std::uint32_t failureBits = 0;
    // The failure lamps' bit masks must not overlap and together must cover all 16 bits; message
    // lamps are left out of this.
    for (const OstrelLamp& lamp : OstrelLampTable) {
        if (!lamp.messageWord) {
            EXPECT_EQ(failureBits & lamp.bits, 0u);
            failureBits |= lamp.bits;
        }
    }
    EXPECT_EQ(failureBits, 0xFFFFu);
}

TEST(OstrelDisplay, ComparisonsAsNumbersAndTransportTimeChecks) {
    // Both texts are compared as parsed numbers, so trailing zeros and surrounding spaces don't
    // matter, while an empty or non-numeric text compares unequal.
    EXPECT_TRUE(SameNumber(QStringLiteral("0.150"), QStringLiteral("0.15")));
    EXPECT_TRUE(SameNumber(QStringLiteral("10"), QStringLiteral(" 10 ")));
    EXPECT_FALSE(SameNumber(QStringLiteral("0.150"), QStringLiteral("0.151")));
    EXPECT_FALSE(SameNumber(QStringLiteral("5"), QString()));
    EXPECT_FALSE(SameNumber(QStringLiteral("5"), QStringLiteral("abc")));

    using Times = std::array<QString, 5>;
    struct Case {
        Times times;
        int n;
        std::array<bool, 5> yellow;
    };
    // n is the last hole checked: with n = 1 the empty third time passes, and with n = 2 it is
    // marked. A time 1.0 s after the one before is marked (10 → 11, 4 → 5, 9 → 10), while a 2.0 s
    // gap is not. A zero time and an unreadable one are marked too.
    const Case cases[] = {
        {{"10.0", "12.0", "14.5", "", ""}, 2, {}},
        {{"10.0", "11.0", "14.0", "", ""}, 2, {false, true}},
        {{"10.0", "x", "14.0", "", ""}, 2, {false, true}}, // pair (1, 2) finds 1 again
        {{"0.0", "5.0", "9.0", "", ""}, 2, {true}},
        {{"4.0", "7.0", "", "", ""}, 1, {}},
        {{"4.0", "7.0", "", "", ""}, 2, {false, false, true}},
        {{"4.0", "5.0", "9.0", "10.0", "20.0"}, 4, {false, true, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvalidTransportTimes(c.times, c.n), c.yellow) << c.times[0].toStdString() << " n " << c.n;

    // Both ends of the window count as inside, and a non-numeric minimum puts 700 outside.
    EXPECT_TRUE(InDeviceWindow(651, QStringLiteral("651"), QStringLiteral("1025")));
    EXPECT_TRUE(InDeviceWindow(1025, QStringLiteral("651"), QStringLiteral("1025")));
    EXPECT_FALSE(InDeviceWindow(650, QStringLiteral("651"), QStringLiteral("1025")));
    EXPECT_FALSE(InDeviceWindow(700, QStringLiteral("x"), QStringLiteral("1025")));
}
