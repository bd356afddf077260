/*
 * Checks the command builders of device 7 against a value model loaded with the block 2 limits and
 * block 4 settings of device 258, and against window-less editor inputs. Each builder reads the
 * editor texts and checks them against device limits or spinner ranges. It colours failing boxes
 * yellow and passing ones back to the window background. It returns command bytes only when its
 * checks and the serial pass. Expected frames start with device 7, the command code and the serial
 * as four big-endian bytes, then mix editor values with values copied from block 4.
 */
#include "plugins/ostrel/ostrel_commands.h"

#include "plugins/ostrel/tests/ostrel_command_inputs.h"

#include <gtest/gtest.h>

using namespace ostrel;
using ostreltest::FakeInputs;

namespace {

class OstrelCommands : public ::testing::Test {
protected:
    // Serial 258 is 0x00000102, so every expected command carries 0x00 0x00 0x01 0x02 after its
    // code.
    OstrelCommands() { ostreltest::LoadDevice(values, 258); }
    clsOstrelValues values;
    FakeInputs in;
    const QString serial = QStringLiteral("258");
};

using Boxes = std::vector<OstrelInput>;

} // namespace

TEST_F(OstrelCommands, DeviceParameterFromEditorAndBlock4) {
    const auto p = DeviceParameterCommand(serial, values, in);
    ASSERT_TRUE(p);
    Bytes expected(53, 0);
    // Fan set points, altitude, air pressure, main alarm and algorithm words come from block 4, so
    // the altitude is -100 although the editor says 0. The rest come from the editor: 1 min 30 s
    // is 90 = 0x5A and sensitivity 0.150 is 150 thousandths = 0x96. The frame is zero-padded to 53
    // bytes.
    const Bytes head{0x07, 0x81, 0x00, 0x00, 0x01, 0x02,              // serial 258
                     0x23, 0x28, 0x1F, 0x40, 5,    6,                 // fan set points, on and off time
                     5,                                               // air-flow range
                     0x00, 0x5A,                                      // 1 min 30 s
                     0xFF, 0x9C,                                      // altitude -100 as two's complement
                     0x03, 0xF5,                                      // 1013 hPa
                     0x00, 0x96,                                      // sensitivity 0.150
                     10,   100,  50,                                  // alarm delay, main alarm, pre-alarm
                     0,    1,    0,    2,    0,    3,    0, 4, 0x7F}; // every box ticked, bit 7 cleared
    std::copy(head.begin(), head.end(), expected.begin());
    EXPECT_EQ(*p, expected);
    EXPECT_TRUE(in.yellow().empty());
    // A box that passes is set to the window background, not left uncoloured.
    EXPECT_EQ(in.colour.at(OstrelInput::txtSensitivity), vbWindowBackground);
}

TEST_F(OstrelCommands, DeviceParameterChecksEveryBox) {
    struct Case {
        OstrelInput box;
        const char* text;
        Boxes yellow; // empty: the command passes
    };
    // Limits shown: pre-alarm 10..80, air-flow range 1..10 and sensitivity 10..2000 thousandths.
    // An alarm delay of 61 s fails against block 2's 60. Empty or non-numeric text fails like an
    // out-of-range value.
    const Case cases[] = {
        {OstrelInput::txtPreAlarmThreshold, "10", {}},
        {OstrelInput::txtPreAlarmThreshold, "80", {}},
        {OstrelInput::txtPreAlarmThreshold, "9", {OstrelInput::txtPreAlarmThreshold}},
        {OstrelInput::txtPreAlarmThreshold, "81", {OstrelInput::txtPreAlarmThreshold}},
        {OstrelInput::txtPreAlarmThreshold, "", {OstrelInput::txtPreAlarmThreshold}},
        {OstrelInput::txtAirFlowRange, "0", {OstrelInput::txtAirFlowRange}},
        {OstrelInput::txtAirFlowRange, "10", {}},
        {OstrelInput::txtSensitivity, "0.010", {}},
        {OstrelInput::txtSensitivity, "0.009", {OstrelInput::txtSensitivity}},
        {OstrelInput::txtSensitivity, "2.001", {OstrelInput::txtSensitivity}},
        {OstrelInput::txtAlarmDelay, "61", {OstrelInput::txtAlarmDelay}},
        {OstrelInput::txtFaultDelaySeconds, "x", {OstrelInput::txtFaultDelaySeconds}},
        // 60 min 1 s is beyond the device's 3600 s: both boxes of the delay turn yellow.
        {OstrelInput::txtFaultDelayMinutes,
         "60",
         {OstrelInput::txtFaultDelayMinutes, OstrelInput::txtFaultDelaySeconds}},
    };
    for (const Case& c : cases) {
        // Fresh inputs per case, so a yellow box from one case never shows up in the next.
        FakeInputs box;
        // Seconds set to 1 so 60 minutes give 3601 s, one above block 2's limit of 3600.
        if (c.box == OstrelInput::txtFaultDelayMinutes)
            box.text[OstrelInput::txtFaultDelaySeconds] = QStringLiteral("1");
        box.text[c.box] = QString::fromUtf8(c.text);
        const auto p = DeviceParameterCommand(serial, values, box);
        // A command exists exactly when no box turned yellow.
        EXPECT_EQ(p.has_value(), c.yellow.empty()) << c.text;
        EXPECT_EQ(box.yellow(), c.yellow) << c.text;
    }
}

TEST_F(OstrelCommands, DeviceParameterSwitchBits) {
    // A grey box counts as ticked; an unticked one clears its bit.
    in.checks = {{OstrelSwitch::chkLocalization, 0},
                 {OstrelSwitch::chkDelvari, 2},
                 {OstrelSwitch::chkFaultStore, 0},
                 {OstrelSwitch::chkDynamicAirflow, 1},
                 {OstrelSwitch::chkAlarmAfterLoc, 0}};
    auto p = DeviceParameterCommand(serial, values, in);
    ASSERT_TRUE(p);
    // Byte 32 is the switch byte: all ticked gives 0x7F, and the three unticked boxes clear bits
    // 0, 2 and 6, leaving 0x3A. The grey box (2) keeps its bit, and bits 3 and 4 stay set because
    // block 4 carries 0x18.
    EXPECT_EQ((*p)[32], 0b0011'1010);

    // Power saving and air flow follow the device, not the editor.
    values.SetDataArray(ostreltest::Block(4, 258), 4);
    in.checks.clear();
    p = DeviceParameterCommand(serial, values, in);
    ASSERT_TRUE(p);
    // With a zeroed block 4 and every box ticked, bits 3 and 4 drop: 0x7F with 0x18 cleared is
    // 0x67.
    EXPECT_EQ((*p)[32], 0b0110'0111);
}

TEST_F(OstrelCommands, DeviceParameterWithoutSerialMarksOnlyTheBoxes) {
    in.text[OstrelInput::txtPreAlarmThreshold] = QStringLiteral("99");
    // An empty serial yields no command, yet the boxes are still checked and marked.
    EXPECT_FALSE(DeviceParameterCommand(QString(), values, in));
    EXPECT_EQ(in.yellow(), Boxes{OstrelInput::txtPreAlarmThreshold});
    FakeInputs fresh;
    // 4294967296 is 2^32, one past the largest 32-bit serial, so the command fails although every
    // box is valid.
    EXPECT_FALSE(DeviceParameterCommand(QStringLiteral("4294967296"), values, fresh));
    EXPECT_TRUE(fresh.yellow().empty());
}

TEST_F(OstrelCommands, AirFlowInit) {
    const auto p = AirFlowInitCommand(serial, values, in);
    ASSERT_TRUE(p);
    // Here the fan voltage (9.0 V = 9000 = 0x2328 mV) and the altitude 0 come from the editor,
    // unlike the device-parameter command; 0x03F5 is 1013 hPa.
    EXPECT_EQ(*p, (Bytes{0x07, 0x83, 0x00, 0x00, 0x01, 0x02, 0x23, 0x28, 0x00, 0x00, 0x03, 0xF5}));

    // Every box is checked, whichever failed first.
    in.text[OstrelInput::txtFanVoltageNormal] = QStringLiteral("12.001");
    in.text[OstrelInput::txtAltitude] = QStringLiteral("-1");
    in.text[OstrelInput::txtAirPressure] = QStringLiteral("1100");
    EXPECT_FALSE(AirFlowInitCommand(serial, values, in));
    // 12.001 V is 12001 mV, over block 2's 12000, and -1 is below the altitude spinner's 0. 1100
    // equals the pressure spinner's maximum and passes.
    EXPECT_EQ(in.yellow(), (Boxes{OstrelInput::txtFanVoltageNormal, OstrelInput::txtAltitude}));
}

TEST_F(OstrelCommands, LearnModeStartAndStop) {
    auto p = LearnModeCommand(serial, values, in, true);
    ASSERT_TRUE(p);
    // 0x0082 is 2 min 10 s = 130 s, followed by blow and suck fan voltages of 9000 and 8000 mV;
    // the last byte is 0xFF to start and 0x00 to stop.
    EXPECT_EQ(*p, (Bytes{0x07, 0x87, 0x00, 0x00, 0x01, 0x02, 0x00, 0x82, 0x23, 0x28, 0x1F, 0x40, 0xFF}));
    p = LearnModeCommand(serial, values, in, false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->back(), 0x00);

    struct Case {
        const char* minutes;
        const char* seconds;
        bool start;
        bool stop;
    };
    // Start passes at 10 s and at 3600 s but not at 5 s; stop passes at 5 s and at 3599 s but not
    // at 3600 s; 0 s and 3601 s fail both.
    const Case cases[] = {
        {"0", "0", false, false}, {"0", "5", false, true},  {"0", "10", true, true},
        {"60", "0", true, false}, {"59", "59", true, true}, {"60", "1", false, false},
    };
    for (const Case& c : cases) {
        for (bool start : {true, false}) {
            FakeInputs box;
            box.text[OstrelInput::txtLocTemporaryBlowTimeMinutes] = QString::fromUtf8(c.minutes);
            box.text[OstrelInput::txtLocTemporaryBlowTimeSeconds] = QString::fromUtf8(c.seconds);
            const bool passes = start ? c.start : c.stop;
            EXPECT_EQ(LearnModeCommand(serial, values, box, start).has_value(), passes)
                << c.minutes << ":" << c.seconds << (start ? " start" : " stop");
            // A time out of range colours both the minute and the second box.
            EXPECT_EQ(box.yellow().size(), passes ? 0u : 2u);
        }
    }
}

TEST_F(OstrelCommands, LearnModeMarksTheTimeEvenWithoutSerial) {
    in.text[OstrelInput::txtLocTemporaryBlowTimeSeconds] = QStringLiteral("?");
    EXPECT_FALSE(LearnModeCommand(QStringLiteral("none"), values, in, true));
    // An unreadable seconds box colours only itself, and is marked although "none" is no serial.
    EXPECT_EQ(in.yellow(), Boxes{OstrelInput::txtLocTemporaryBlowTimeSeconds});
}

TEST_F(OstrelCommands, LocalizationParameter) {
    const auto p = LocalizationParameterCommand(serial, values, in);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->size(), 52u);
    // Each zone takes four bytes from position 6, maximum then minimum. Zone 0 is 50 then 0, and
    // zone 4 at 22 is 0x01C2 = 450 then 0x0190 = 400. Blow time 30 and the two fan voltages
    // follow, then zeros up to 52 bytes.
    EXPECT_EQ(Bytes(p->begin(), p->begin() + 10), (Bytes{0x07, 0x86, 0, 0, 1, 2, 0, 50, 0, 0}));
    EXPECT_EQ(Bytes(p->begin() + 22, p->begin() + 32),
              (Bytes{0x01, 0xC2, 0x01, 0x90, 0, 30, 0x23, 0x28, 0x1F, 0x40}));
    EXPECT_TRUE(std::all_of(p->begin() + 32, p->end(), [](std::uint8_t b) { return b == 0; }));

    // All five zones of a pass are checked; the first failing pass ends the command.
    in.locMin[1] = QStringLiteral("32767");
    in.locMin[3] = QStringLiteral("-1");
    in.locMax[0] = QStringLiteral("x");
    in.text[OstrelInput::txtBlowTime] = QStringLiteral("9");
    // The minimums are checked first: zones 1 (32767) and 3 (-1) fail, so zone 0's unreadable
    // maximum and the blow time of 9 are never checked.
    EXPECT_FALSE(LocalizationParameterCommand(serial, values, in));
    EXPECT_FALSE(in.yellowLocTime(0));
    EXPECT_TRUE(in.yellowLocTime(1));
    EXPECT_TRUE(in.yellowLocTime(3));
    EXPECT_TRUE(in.yellow().empty()); // the blow time was not reached
}

TEST_F(OstrelCommands, LocalizationParameterStopsAtFirstBadBox) {
    in.text[OstrelInput::txtBlowTime] = QStringLiteral("256");
    in.text[OstrelInput::txtSuckFanVoltage] = QStringLiteral("1");
    EXPECT_FALSE(LocalizationParameterCommand(serial, values, in));
    // The suck fan voltage of 1 is never checked, since checking ends at the blow time.
    EXPECT_EQ(in.yellow(), Boxes{OstrelInput::txtBlowTime});
}

TEST_F(OstrelCommands, IndicatorTest) {
    in.indicator = 2;
    // The indicator index is appended as the last byte after the serial.
    EXPECT_EQ(IndicatorTestCommand(serial, in), (Bytes{0x07, 0x8B, 0, 0, 1, 2, 2}));
    in.indicator = -1;
    // A negative index gives no command, as does a negative serial below.
    EXPECT_FALSE(IndicatorTestCommand(serial, in));
    in.indicator = 0;
    EXPECT_FALSE(IndicatorTestCommand(QStringLiteral("-5"), in));
}
