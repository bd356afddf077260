// The builders with typed input: 0x81 (window and dialog), 0x89 (window and dialog), 0x8A,
// 0x82, 0x85, 0x86 and 0x88, against fakes of the windows with the limits they have at load.
#include "service/base/globals.h"
#include "service/values/mod_comands.h"
#include "service/values/tests/fake_inputs.h"
#include "testsupport/test_support.h"

#include <gtest/gtest.h>

namespace {

// Packs a float into four bytes, most significant first, as the blocks and payloads hold it: 12000
// gives 46 3B 80 00, as the expected payloads show.
Bytes f32(float v) {
    Bytes b(4);
    clsQuendValues::Single2Byte(v, b[0], b[1], b[2], b[3]);
    return b;
}

// A device whose blocks 2 and 3 hold the settings the device-parameter command repeats.
struct Device {
    clsQuendValues values;

    // Block 2 byte 33 carries 0x08 when flow is on, and block 3 byte 61 is 0x40 for a two-detector
    // device. Both blocks must load with result 0, or the comparisons below run against wrong
    // device values.
    explicit Device(bool twoDetectors = false, bool flowOn = true) {
        Bytes b2 = quendBlock(2, 258,
                              {{33, {std::uint8_t(flowOn ? 0x08 : 0x00)}},
                               {28, {0x00, 0x78}},  // fault delay 120 s
                               {32, {25}},          // static flow limit
                               {116, {0x03, 0xE8}}, // detector 1 sensitivity 1000
                               {120, {80, 50}},     // thresholds of detector 1
                               {152, {0x07, 0xD0}}, // detector 2 sensitivity 2000
                               {156, {90, 55}}});   // thresholds of detector 2
        Bytes b3 = quendBlock(3, 258,
                              {{25, f32(12000)},
                               {29, f32(1000)},
                               {57, {12, 15, 10}}, // alarm delay, pre-warning, tolerance
                               {61, {std::uint8_t(twoDetectors ? 0x40 : 0x00)}},
                               {68, f32(45.3f)},     // alarm temperature of sensor 1
                               {72, {0x0F, 0x6E}}}); // beta of sensor 1
        EXPECT_EQ(values.SetDataArray(b2, 2), 0);
        EXPECT_EQ(values.SetDataArray(b3, 3), 0);
    }
};

// A box no builder touched; its color is the baseline for a box that was neither read nor
// validated.
const FakeTextBox kUntouched;

} // namespace

// --- 0x81 from the device window ---------------------------------------------------------------

TEST(DeviceParameterCommand, OneDetectorDeviceRepeatsDetectorTwoFromTheDevice) {
    Device device;
    FakeDisplay display;
    // Typed with a comma, read as 1.5 and rewritten as "1.500". Scaled by 1000, it goes out as 05
    // DC = 1500.
    display.sensitivity[0].value = QStringLiteral("1,5");
    display.sensitivity[1].value = QStringLiteral("abc"); // not read for one detector
    display.preAlarm[1].value = QStringLiteral("abc");
    BuildDeviceParameterCommand(device.values, display);

    // Forty bytes: a six-byte head, data at 6 to 29, and zeros after.
    Bytes expected(40, 0);
    const Bytes head = {0x0A, 0x81, 0, 0, 1, 2};
    std::copy(head.begin(), head.end(), expected.begin());
    const Bytes data = {0x46, 0x3B, 0x80, 0x00, 0x44, 0x7A, 0x00, 0x00, 10, // manual release from the device
                        30,   0x00, 0x5A,                                   // airflow range, 1 min 30 s
                        0x05, 0xDC, 0x07, 0xD0,                             // 1.5 typed, 2000 from the device
                        10,   80,   90,   60,   55,   20,                   // delays and thresholds
                        0x90, 0x00};                                        // switches, one detector
    std::copy(data.begin(), data.end(), expected.begin() + 6);
    // Byte 15 is the typed airflow range 30, and bytes 16 and 17 are 1 * 60 + 30 = 90 s. Bytes 20
    // and 21 keep block 2's 2000 because detector 2's boxes are skipped for a one-detector device.
    EXPECT_EQ(device.values.GetDeviceParameter(), expected);
    // sent records each command code the builder handed out, here a single 0x81.
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x81});
    EXPECT_EQ(display.sensitivity[0].value, QStringLiteral("1.500"));
    EXPECT_EQ(display.sensitivity[1].color, kUntouched.color) << "neither read nor validated";
    EXPECT_EQ(display.preAlarm[1].color, kUntouched.color);
}

TEST(DeviceParameterCommand, TwoDetectorDeviceTakesBothBoxes) {
    Device device(true);
    FakeDisplay display;
    BuildDeviceParameterCommand(device.values, display);
    const Bytes payload = device.values.GetDeviceParameter();
    // With block 3 byte 61 at 0x40, detector 2's boxes are taken. Byte 26 is 70 instead of the 55
    // that block 2 supplies in the one-detector payload, and byte 29 turns to 1.
    EXPECT_EQ(slice(payload, 20, 2), (Bytes{0x07, 0xD0}));
    EXPECT_EQ(payload[26], 70);
    EXPECT_EQ(payload[29], 1);
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x81});
}

TEST(DeviceParameterCommand, FaultDelayIsCheckedAsAWhole) {
    struct Case {
        const char* minutes;
        const char* seconds;
        std::int32_t max;
        bool sent;
        Bytes bytes;
    };
    // Minutes and seconds are added before the range check. 1:30 is 90 = 00 5A, and 60:00 is 3600
    // = 0E 10, which passes only while FaultDelayMax allows 3600. With 3599, minutes must stay 0
    // to 59, so 59:59 = 0E 0F passes and 60:00 fails. Seconds of 60 fail even at 3600.
    const Case cases[] = {
        {"1", "30", 3600, true, {0x00, 0x5A}},  {"0", "20", 3600, false, {}}, // below the 30 s minimum
        {"60", "0", 3600, true, {0x0E, 0x10}},  {"60", "0", 3599, false, {}}, // minutes 0..59 then
        {"59", "59", 3599, true, {0x0E, 0x0F}}, {"0", "60", 3600, false, {}},
    };
    for (const Case& c : cases) {
        Device device;
        FakeDisplay display;
        // The maximum comes from the display's limits, so the same text passes or fails depending
        // on the window's loaded limit.
        display.limits.FaultDelayMax = c.max;
        display.faultMinutes.value = QString::fromLatin1(c.minutes);
        display.faultSeconds.value = QString::fromLatin1(c.seconds);
        BuildDeviceParameterCommand(device.values, display);
        EXPECT_EQ(!display.sent.empty(), c.sent) << c.minutes << ":" << c.seconds;
        if (c.sent) {
            EXPECT_EQ(slice(device.values.GetDeviceParameter(), 16, 2), c.bytes)
                << c.minutes << ":" << c.seconds;
            EXPECT_TRUE(display.faultMinutes.window() && display.faultSeconds.window());
        } else {
            // A refused command leaves no payload at all on a freshly loaded device.
            EXPECT_EQ(device.values.GetDeviceParameter(), Bytes());
            EXPECT_TRUE(display.faultMinutes.yellow() && display.faultSeconds.yellow())
                << "both boxes marked for " << c.minutes << ":" << c.seconds;
        }
    }
}

TEST(DeviceParameterCommand, SwitchesComeFromTheEditorBoxes) {
    struct Case {
        const char* what;
        std::function<void(FakeDisplay&)> set;
        bool flowOn;
        std::uint8_t byte28;
    };
    // Byte 28 starts at 0x90 with nothing ticked. Flow off drops 0x10 (giving 0x80), and a ticked
    // buzzer[1] drops 0x80 (giving 0x10). delvari[3] adds 0x04 (0x94), while faultStore[1] with
    // alarmAfterLoc[1] together add 0x48 (0xD8). Elements 0 and 2 are not read.
    const Case cases[] = {
        {"all unticked, flow on", [](FakeDisplay&) {}, true, 0x90},
        {"all unticked, flow off", [](FakeDisplay&) {}, false, 0x80},
        {"buzzer ticked means on", [](FakeDisplay& d) { d.buzzer[1].state = vbChecked; }, true, 0x10},
        {"greyed boxes leave their bits",
         [](FakeDisplay& d) {
             // Every box greyed with flow off gives 0xEF: every bit is set except the flow bit
             // 0x10.
             for (FakeCheckBox* b : {&d.localization[1], &d.faultStore[1], &d.dynamicAirflow[1],
                                     &d.alarmAfterLoc[1], &d.buzzer[1], &d.delvari[1], &d.delvari[3]})
                 b->state = vbGrayed;
         },
         false, 0xEF},
        {"Delvari of detector 2 is element 3",
         [](FakeDisplay& d) {
             d.delvari[3].state = vbChecked;
             d.delvari[2].state = vbChecked; // shows the device's state, not read
         },
         true, 0x94},
        {"element 0 shows the device, element 1 is read",
         [](FakeDisplay& d) {
             d.localization[0].state = vbChecked;
             d.faultStore[1].state = vbChecked;
             d.alarmAfterLoc[1].state = vbChecked;
         },
         true, 0xD8},
    };
    for (const Case& c : cases) {
        Device device(false, c.flowOn);
        FakeDisplay display;
        c.set(display);
        BuildDeviceParameterCommand(device.values, display);
        const Bytes payload = device.values.GetDeviceParameter();
        // ASSERT ends the whole test at the first wrong size, before payload[28] would index past
        // a short payload.
        ASSERT_EQ(payload.size(), 40u) << c.what;
        EXPECT_EQ(payload[28], c.byte28) << c.what;
    }
}

TEST(DeviceParameterCommand, RefusedBoxesAreAllMarkedAndNothingGoesOut) {
    Device device(true);
    FakeDisplay display;
    // Three boxes are out of range at once. Each turns yellow while the valid alarm delay keeps
    // the window color, and neither a payload nor a send follows.
    display.airFlowRange.value = QStringLiteral("96");   // above 95
    display.preAlarm[1].value = QStringLiteral("9");     // below 10
    display.sensitivity[1].value = QStringLiteral("11"); // above 10000 / 1000
    BuildDeviceParameterCommand(device.values, display);
    EXPECT_TRUE(display.airFlowRange.yellow());
    EXPECT_TRUE(display.preAlarm[1].yellow());
    EXPECT_TRUE(display.sensitivity[1].yellow());
    EXPECT_TRUE(display.alarmDelay.window());
    EXPECT_EQ(device.values.GetDeviceParameter(), Bytes());
    EXPECT_TRUE(display.sent.empty());
}

TEST(DeviceParameterCommand, NoSerialNumberSendsNothingAndMarksNoBox) {
    Device device;
    FakeDisplay display;
    display.serial = QStringLiteral("not a number");
    BuildDeviceParameterCommand(device.values, display);
    EXPECT_EQ(device.values.GetDeviceParameter(), Bytes());
    EXPECT_TRUE(display.sent.empty());
    // Compare AirFlowInitCommand below, where boxes are still marked when the serial is bad.
    EXPECT_TRUE(display.airFlowRange.window());
    EXPECT_TRUE(display.faultMinutes.window());
}

TEST(DeviceParameterCommand, AnUnreadableDeviceValueEndsTheBuilder) {
    Device device;
    Bytes b3;
    // Reads block 3 back, spoils the single at bytes 25 to 28 and loads it again, so the alarm
    // resistor is no finite number.
    device.values.GetDataArray(b3, 3);
    b3[25] = 0x7F; // the alarm resistor's exponent bits all set
    b3[26] = 0x80;
    ASSERT_EQ(device.values.SetDataArray(b3, 3), 0);
    // A payload stored beforehand, 1 2 3, must survive this early stop.
    device.values.SetDeviceParameter(Bytes{1, 2, 3});
    FakeDisplay display;
    BuildDeviceParameterCommand(device.values, display);
    EXPECT_EQ(device.values.GetDeviceParameter(), (Bytes{1, 2, 3})) << "the earlier payload stays";
    EXPECT_TRUE(display.sent.empty());
}

// --- 0x81 from the device-settings dialog ------------------------------------------------------

TEST(DeviceSettingsCommand, ResistorsAsSinglesAndTheRestFromTheDevice) {
    struct Case {
        const char* alarm;
        Bytes bytes;
    };
    // The alarm resistor is written as a single. 50000000 = 4C 3E BC 20 is the largest accepted
    // value. 16777217 lies past the 24 bits a single holds exactly, so it rounds to 16777216 = 4B
    // 80 00 00.
    const Case cases[] = {{"12000", {0x46, 0x3B, 0x80, 0x00}},
                          {"50000000", {0x4C, 0x3E, 0xBC, 0x20}},
                          {"16777217", {0x4B, 0x80, 0x00, 0x00}}};
    for (const Case& c : cases) {
        Device device(true);
        FakeDisplay display;
        FakeDeviceSettings dialog;
        dialog.parameters[0].value = QString::fromLatin1(c.alarm);
        BuildDeviceSettingsCommand(device.values, display, dialog);
        const Bytes payload = device.values.GetDeviceParameter();
        EXPECT_EQ(slice(payload, 6, 4), c.bytes) << c.alarm;
        // Bytes 10 to 14 keep the device's 1000 as a single and the 10 after it.
        EXPECT_EQ(slice(payload, 10, 5), (Bytes{0x44, 0x7A, 0x00, 0x00, 10}));
        // Bytes 15 to 29 as the device reported them.
        EXPECT_EQ(slice(payload, 15, 15),
                  (Bytes{25, 0x00, 0x78, 0x03, 0xE8, 0x07, 0xD0, 12, 80, 90, 50, 55, 15, 0x10, 0x01}));
        EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x81});
    }
    Device device;
    FakeDisplay display;
    FakeDeviceSettings dialog;
    // 50000001 is one past the alarm maximum and 100 is out of range for parameters[2]. Both boxes
    // are marked, while the untouched parameters[1] is not.
    dialog.parameters[0].value = QStringLiteral("50000001");
    dialog.parameters[2].value = QStringLiteral("100");
    BuildDeviceSettingsCommand(device.values, display, dialog);
    EXPECT_TRUE(dialog.parameters[0].yellow());
    EXPECT_TRUE(dialog.parameters[1].window());
    EXPECT_TRUE(dialog.parameters[2].yellow());
    EXPECT_TRUE(display.sent.empty());
}

// --- 0x89 --------------------------------------------------------------------------------------

TEST(TemperatureParameterCommand, AlarmTemperaturesTypedBetasFromTheDevice) {
    Device device;
    FakeDisplay display;
    // Comma and point are both accepted: 45.5 = 42 36 00 00 and 60 = 42 70 00 00. 100.0 in the
    // fifth box is taken, while 100.1 is refused below.
    display.sensorTempAlarm[0].value = QStringLiteral("45,5");
    display.sensorTempAlarm[1].value = QStringLiteral("60");
    display.sensorTempAlarm[4].value = QStringLiteral("100.0");
    BuildTemperatureParameterCommand(device.values, display);
    const Bytes payload = device.values.GetTemperatureParameter();
    // 46 bytes: five singles at 6 to 25, five 16-bit betas at 26 to 35, and zeros from 36 to 45.
    ASSERT_EQ(payload.size(), 46u);
    EXPECT_EQ(slice(payload, 0, 2), (Bytes{0x0A, 0x89}));
    EXPECT_EQ(slice(payload, 6, 8), (Bytes{0x42, 0x36, 0x00, 0x00, 0x42, 0x70, 0x00, 0x00}));
    EXPECT_EQ(slice(payload, 22, 4), f32(100.0f));
    // Betas come from block 3 starting at byte 72. Only sensor 1's 0F 6E = 3950 is set there, so
    // the other four go out as 0.
    EXPECT_EQ(slice(payload, 26, 10), (Bytes{0x0F, 0x6E, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(slice(payload, 36, 10), Bytes(10, 0));
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x89});

    FakeDisplay refused;
    refused.sensorTempAlarm[2].value = QStringLiteral("100.1");
    // A fresh, unloaded value model, so a refused command must leave its payload empty.
    clsQuendValues fresh;
    BuildTemperatureParameterCommand(fresh, refused);
    EXPECT_TRUE(refused.sensorTempAlarm[2].yellow());
    EXPECT_TRUE(refused.sensorTempAlarm[3].window());
    EXPECT_EQ(fresh.GetTemperatureParameter(), Bytes());
    EXPECT_TRUE(refused.sent.empty());
}

TEST(BetaSettingsCommand, BetasTypedAlarmTemperaturesFromTheDevice) {
    Device device;
    FakeDisplay display;
    FakeDeviceSettings dialog;
    BuildBetaSettingsCommand(device.values, display, dialog);
    const Bytes payload = device.values.GetTemperatureParameter();
    EXPECT_EQ(slice(payload, 6, 4), (Bytes{0x42, 0x35, 0x33, 0x33})) << "45.3 unchanged";
    // Every beta box of the dialog goes out as 3950 = 0F 6E, two bytes each.
    EXPECT_EQ(slice(payload, 26, 10), (Bytes{0x0F, 0x6E, 0x0F, 0x6E, 0x0F, 0x6E, 0x0F, 0x6E, 0x0F, 0x6E}));
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x89});

    // 3399 and 4501 lie just outside the accepted betas; one bad box refuses the whole command.
    for (const char* beta : {"3399", "4501"}) {
        clsQuendValues fresh;
        FakeDisplay d;
        FakeDeviceSettings refused;
        refused.beta[3].value = QString::fromLatin1(beta);
        BuildBetaSettingsCommand(fresh, d, refused);
        EXPECT_TRUE(refused.beta[3].yellow()) << beta;
        EXPECT_EQ(fresh.GetTemperatureParameter(), Bytes()) << beta;
        EXPECT_TRUE(d.sent.empty()) << beta;
    }
}

// --- 0x8A --------------------------------------------------------------------------------------

TEST(RelayParameterCommand, RowsAndOptionsMakeLowByteFirstMasks) {
    clsQuendValues v;
    FakeDisplay display;
    // Each row becomes one 16-bit mask, sent low byte first. Row 0: boxes 0 and 1 give 0x0003, and
    // option 0 adds 0x4000, making 03 40. Row 1: boxes 9 to 13 give 0x3E00, and option 1 adds
    // 0x8000, making 00 BE. Row 2: greyed box 4 gives 10 00. Row 3: hidden box 5 drops out, while
    // option 1 and box 7 give 0x8080, making 80 80.
    display.relayRows[0][0].state = vbChecked;
    display.relayRows[0][1].state = vbChecked;
    display.relayOptions[0][0].selected = true;
    for (int n = 9; n <= 13; ++n)
        display.relayRows[1][n].state = vbChecked;
    display.relayOptions[1][1].selected = true;
    display.relayRows[2][4].state = vbGrayed; // counts as ticked
    display.relayRows[3][5].state = vbChecked;
    display.relayRows[3][5].shown = false; // hidden: sent as 0 and unticked
    display.relayRows[3][6].shown = false;
    display.relayOptions[3][1].selected = true;
    display.relayRows[3][7].state = vbChecked;
    BuildRelayParameterCommand(v, display);

    // 26 bytes: head, five two-byte masks at 6 to 15, and zeros after.
    Bytes expected(26, 0);
    const Bytes head = {0x0A, 0x8A, 0, 0, 1, 2};
    std::copy(head.begin(), head.end(), expected.begin());
    const Bytes masks = {0x03, 0x40, 0x00, 0xBE, 0x10, 0x00, 0x80, 0x80, 0x00, 0x00};
    std::copy(masks.begin(), masks.end(), expected.begin() + 6);
    EXPECT_EQ(v.GetRelayParameter(), expected);
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x8A});
    EXPECT_EQ(display.relayRows[3][5].state, vbUnchecked);
    EXPECT_EQ(display.relayRows[2][4].state, vbGrayed) << "a shown box keeps its state";

    // Clearing the serial refuses the command, and a fresh model shows nothing stored.
    display.serial.clear();
    display.relayRows[4][0].state = vbChecked;
    display.relayRows[4][0].shown = false;
    clsQuendValues refused;
    BuildRelayParameterCommand(refused, display);
    EXPECT_EQ(refused.GetRelayParameter(), Bytes());
    EXPECT_EQ(display.relayRows[4][0].state, vbUnchecked) << "unticked also when nothing is sent";
}

// --- 0x82 --------------------------------------------------------------------------------------

TEST(AirFlowInitCommand, FanVoltageAltitudeAndPressure) {
    clsQuendValues v;
    FakeDisplay display;
    // The defaults give fan 13500 = 34 BC, altitude 0 and pressure 1013 = 03 F5, each as 16 bits,
    // most significant first.
    BuildAirFlowInitCommand(v, display);
    Bytes expected(22, 0);
    const Bytes data = {0x0A, 0x82, 0, 0, 1, 2, 0x34, 0xBC, 0x00, 0x00, 0x03, 0xF5};
    std::copy(data.begin(), data.end(), expected.begin());
    EXPECT_EQ(v.GetAirFlowInitParameter(), expected);
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x82});

    struct Case {
        const char* fan;
        const char* altitude;
        const char* pressure;
        std::int32_t fanMax;
        Bytes bytes; // 6 to 11, empty when refused
    };
    // Fan volts are scaled by 1000 and checked against FanVoltageMax: 13.6 exceeds 13500 and 12.5
    // exceeds 12000, while 12,0 = 2E E0 passes at its maximum. Altitude is accepted from 0 to 9000
    // (23 28) and pressure from 700 (02 BC) to 1400 (05 78). One step outside any of these ranges
    // is refused.
    const Case cases[] = {
        {"13.6", "0", "1013", 13500, {}},
        {"12.5", "0", "1013", 12000, {}},
        {"12,0", "9000", "700", 12000, {0x2E, 0xE0, 0x23, 0x28, 0x02, 0xBC}},
        {"9", "0", "1400", 13500, {0x23, 0x28, 0x00, 0x00, 0x05, 0x78}},
        {"10", "9001", "1013", 13500, {}},
        {"10", "-1", "1013", 13500, {}},
        {"10", "0", "699", 13500, {}},
        {"10", "0", "1401", 13500, {}},
    };
    for (const Case& c : cases) {
        clsQuendValues fresh;
        FakeDisplay d;
        d.limits.FanVoltageMax = c.fanMax;
        d.fanVoltage.value = QString::fromLatin1(c.fan);
        d.altitude.value = QString::fromLatin1(c.altitude);
        d.airPressure.value = QString::fromLatin1(c.pressure);
        BuildAirFlowInitCommand(fresh, d);
        EXPECT_EQ(slice(fresh.GetAirFlowInitParameter(), 6, 6), c.bytes) << c.fan << " " << c.altitude;
        EXPECT_EQ(d.sent.size(), c.bytes.empty() ? 0u : 1u);
    }
}

TEST(AirFlowInitCommand, EveryBoxIsCheckedAfterARefusal) {
    clsQuendValues v;
    FakeDisplay display;
    // All three boxes are checked even though the first already fails. The two out of range turn
    // yellow, while "1013,0" is accepted and rewritten as "1013".
    display.fanVoltage.value = QStringLiteral("13.6");
    display.altitude.value = QStringLiteral("9001");
    display.airPressure.value = QStringLiteral("1013,0");
    BuildAirFlowInitCommand(v, display);
    EXPECT_TRUE(display.fanVoltage.yellow());
    EXPECT_TRUE(display.altitude.yellow());
    EXPECT_TRUE(display.airPressure.window());
    EXPECT_EQ(display.airPressure.value, QStringLiteral("1013"));
    EXPECT_TRUE(display.sent.empty());

    // With the serial bad and the fan value in range, only altitude 9002 is out of range, and v
    // holds no payload from either run.
    display.serial = QStringLiteral("x");
    display.fanVoltage.value = QStringLiteral("12");
    display.altitude.value = QStringLiteral("9002");
    BuildAirFlowInitCommand(v, display);
    EXPECT_TRUE(display.altitude.yellow()) << "checked also without a serial number";
    EXPECT_EQ(v.GetAirFlowInitParameter(), Bytes());
}

// --- 0x85 and 0x86 -----------------------------------------------------------------------------

class LocalizationCommands : public ::testing::Test {
protected:
    // The confirmation shown while learning uses these two globals, and TearDown resets the
    // program's globals for the tests that follow.
    void SetUp() override {
        gMsgTitle = QStringLiteral("VESTRA TARVEN");
        gMsgNormalMode = QStringLiteral("VESTRA TARVEN now changes to normal operating mode.");
    }
    void TearDown() override { ResetQuendaGlobals(); }

    clsQuendValues values;
    FakeDisplay display;
    FakeLocalizeLearn dialog;
};

TEST_F(LocalizationCommands, ParameterCommandCarriesWindowsBlowTimeAndFans) {
    BuildLocalizationParameterCommand(values, display, dialog);
    const Bytes payload = values.GetLocalizationParameter();
    ASSERT_EQ(payload.size(), 42u);
    EXPECT_EQ(slice(payload, 0, 6), (Bytes{0x0A, 0x85, 0, 0, 1, 2}));
    // Bytes 6 to 13 are four 16-bit values (1500, 500, 2500 and 1501) and 14 to 25 are zero. Bytes
    // 26 to 31 hold 60, 12000 and 10500 as 16-bit values.
    EXPECT_EQ(slice(payload, 6, 8), (Bytes{0x05, 0xDC, 0x01, 0xF4, 0x09, 0xC4, 0x05, 0xDD}));
    EXPECT_EQ(slice(payload, 14, 12), Bytes(12, 0));
    EXPECT_EQ(slice(payload, 26, 6), (Bytes{0x00, 0x3C, 0x2E, 0xE0, 0x29, 0x04}));
    EXPECT_EQ(slice(payload, 32, 10), Bytes(10, 0));
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x85});
    for (const FakeTextBox& box : dialog.locTime)
        EXPECT_TRUE(box.window());
}

TEST_F(LocalizationCommands, WindowsOutsideTheDeviceRangeMarkTheirHole) {
    // 32767 is one past the largest accepted time, 32766, and only locTime[1] turns yellow.
    dialog.longest[1] = 32767;
    BuildLocalizationParameterCommand(values, display, dialog);
    EXPECT_TRUE(dialog.locTime[1].yellow());
    EXPECT_TRUE(dialog.locTime[0].window());
    EXPECT_EQ(values.GetLocalizationParameter(), Bytes());
    EXPECT_TRUE(display.sent.empty());

    dialog.longest[1] = 32766;
    BuildLocalizationParameterCommand(values, display, dialog);
    EXPECT_TRUE(dialog.locTime[1].window());
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x85});

    // A bad shortest time: the longest times are not looked at.
    FakeLocalizeLearn other;
    // A negative shortest time refuses the command before the longest times are checked.
    // longest[3] = 40000 is past 32766, yet locTime[3] keeps the window color.
    other.shortest[0] = -1;
    other.longest[3] = 40000;
    clsQuendValues fresh;
    BuildLocalizationParameterCommand(fresh, display, other);
    EXPECT_TRUE(other.locTime[0].yellow());
    EXPECT_TRUE(other.locTime[3].window());
    EXPECT_EQ(fresh.GetLocalizationParameter(), Bytes());
}

TEST_F(LocalizationCommands, BlowTimeRange) {
    // Blow time is accepted from 10 to 255, and one step past either end is refused and marked.
    for (const auto& [text, accepted] :
         {std::pair{"9", false}, {"10", true}, {"255", true}, {"256", false}}) {
        clsQuendValues fresh;
        FakeDisplay d;
        dialog.blowTime.value = QString::fromLatin1(text);
        BuildLocalizationParameterCommand(fresh, d, dialog);
        EXPECT_EQ(!d.sent.empty(), accepted) << text;
        EXPECT_EQ(dialog.blowTime.yellow(), !accepted) << text;
    }
}

TEST_F(LocalizationCommands, WhileLearningTheTechnicianConfirms) {
    // In learning mode the builder asks first, with Yes/No, an exclamation icon and No as default.
    // Answering No leaves nothing built or sent.
    display.learning = true;
    {
        testsupport::DialogRecorder recorder;
        // The recorder answers the next message box with the queued vbNo and keeps its prompt,
        // title and style.
        recorder.answers.push_back(vbNo);
        BuildLocalizationParameterCommand(values, display, dialog);
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].prompt, gMsgNormalMode);
        EXPECT_EQ(recorder.boxes[0].title, gMsgTitle);
        EXPECT_EQ(recorder.boxes[0].style, vbYesNo | vbExclamation | vbDefaultButton2);
        EXPECT_EQ(values.GetLocalizationParameter(), Bytes());
        EXPECT_TRUE(display.sent.empty());
    }
    {
        testsupport::DialogRecorder recorder;
        recorder.answers.push_back(vbYes);
        BuildLocalizationParameterCommand(values, display, dialog);
        EXPECT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x85});
    }
    {
        // Nothing to confirm when the command would not go out anyway.
        testsupport::DialogRecorder recorder;
        // 300 is above 255, so the command is refused and no question is asked.
        dialog.blowTime.value = QStringLiteral("300");
        BuildLocalizationParameterCommand(values, display, dialog);
        EXPECT_TRUE(recorder.boxes.empty());
    }
}

TEST_F(LocalizationCommands, LearnModeCommandStartsAndStops) {
    // Mode 1 puts FF in byte 12 of the 23-byte payload and mode 0 puts 00. Bytes 6 and 7 hold 150
    // = 00 96, and bytes 8 to 11 repeat the 2E E0 29 04 of 0x85.
    BuildLocalizationLearnModeCommand(values, display, dialog, 1);
    Bytes expected(23, 0);
    const Bytes data = {0x0A, 0x86, 0, 0, 1, 2, 0x00, 0x96, 0x2E, 0xE0, 0x29, 0x04, 0xFF};
    std::copy(data.begin(), data.end(), expected.begin());
    EXPECT_EQ(values.GetLocalizationParameterLearnMode(), expected);
    BuildLocalizationLearnModeCommand(values, display, dialog, 0);
    expected[12] = 0x00;
    EXPECT_EQ(values.GetLocalizationParameterLearnMode(), expected);
    EXPECT_EQ(display.sent, (std::vector<std::int16_t>{0x86, 0x86}));
}

TEST_F(LocalizationCommands, LearnModeBlowTimeMustLieBetweenTenSecondsAndAnHour) {
    struct Case {
        const char* minutes;
        const char* seconds;
        bool minutesYellow;
        bool secondsYellow;
    };
    // Each box is checked alone first, minutes 0 to 60 and seconds 0 to 59, and only the failing
    // box turns yellow (61:00, 0:60). When both pass, the total must lie in 10 to 3600 s, and
    // failing that marks both boxes (0:09, 60:01).
    const Case cases[] = {{"0", "9", true, true},    {"60", "1", true, true},  {"0", "10", false, false},
                          {"60", "0", false, false}, {"0", "60", false, true}, {"61", "0", true, false}};
    for (const Case& c : cases) {
        clsQuendValues fresh;
        FakeDisplay d;
        dialog.blowMinutes.value = QString::fromLatin1(c.minutes);
        dialog.blowSeconds.value = QString::fromLatin1(c.seconds);
        BuildLocalizationLearnModeCommand(fresh, d, dialog, 1);
        EXPECT_EQ(dialog.blowMinutes.yellow(), c.minutesYellow) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(dialog.blowSeconds.yellow(), c.secondsYellow) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(d.sent.empty(), c.minutesYellow || c.secondsYellow) << c.minutes << ":" << c.seconds;
    }
}

// --- 0x88 --------------------------------------------------------------------------------------

TEST(ExtinguisherParameterCommand, ChosenModuleResistorsAndTolerance) {
    clsQuendValues v;
    FakeDisplay display;
    FakeExtinguishSettings dialog;
    // Module entry 123456 at index 2 goes out as 00 01 E2 40. Next come 4700 = 45 92 E0 00 and
    // 1000 = 44 7A 00 00 as singles, then the tolerance 10.
    dialog.modules.index = 2;
    dialog.modules.entry = QStringLiteral("123456");
    BuildExtinguisherParameterCommand(v, display, dialog);
    const Bytes payload = v.GetExtinguisherParameter();
    ASSERT_EQ(payload.size(), 29u);
    EXPECT_EQ(slice(payload, 0, 6), (Bytes{0x0A, 0x88, 0, 0, 1, 2}));
    EXPECT_EQ(slice(payload, 6, 13),
              (Bytes{0x00, 0x01, 0xE2, 0x40, 0x45, 0x92, 0xE0, 0x00, 0x44, 0x7A, 0x00, 0x00, 0x0A}));
    EXPECT_EQ(slice(payload, 19, 10), Bytes(10, 0));
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x88});

    // No module chosen: module 0, still sent.
    clsQuendValues none;
    FakeDisplay d;
    FakeExtinguishSettings unchosen;
    // With the index left unset, the entry is not taken, so bytes 6 to 9 are zero, yet the command
    // still goes out.
    unchosen.modules.entry = QStringLiteral("123456"); // not selected
    BuildExtinguisherParameterCommand(none, d, unchosen);
    EXPECT_EQ(slice(none.GetExtinguisherParameter(), 6, 4), Bytes(4, 0));
    EXPECT_EQ(d.sent, std::vector<std::int16_t>{0x88});
}

TEST(ExtinguisherParameterCommand, RangesOfTheThreeBoxes) {
    struct Case {
        const char* alarm;
        const char* tolerance;
        bool sent;
        Bytes alarmBytes;
    };
    // Alarm values up to 50000000 are accepted and written as singles, so 16777217 becomes
    // 16777216. Tolerance takes 0 to 99, so 100 and -1 refuse the command.
    const Case cases[] = {
        {"50000000", "99", true, {0x4C, 0x3E, 0xBC, 0x20}},
        {"16777217", "0", true, {0x4B, 0x80, 0x00, 0x00}},
        {"50000001", "10", false, {}},
        {"4700", "100", false, {}},
        {"4700", "-1", false, {}},
    };
    for (const Case& c : cases) {
        clsQuendValues v;
        FakeDisplay display;
        FakeExtinguishSettings dialog;
        dialog.parameters[0].value = QString::fromLatin1(c.alarm);
        dialog.parameters[2].value = QString::fromLatin1(c.tolerance);
        BuildExtinguisherParameterCommand(v, display, dialog);
        EXPECT_EQ(!display.sent.empty(), c.sent) << c.alarm << " " << c.tolerance;
        EXPECT_EQ(slice(v.GetExtinguisherParameter(), 10, 4), c.alarmBytes) << c.alarm;
    }

    clsQuendValues v;
    FakeDisplay display;
    FakeExtinguishSettings dialog;
    // A bad serial does not stop validation here: all three boxes holding "x" turn yellow, and
    // nothing goes out.
    display.serial = QStringLiteral("abc");
    for (FakeTextBox& box : dialog.parameters)
        box.value = QStringLiteral("x");
    BuildExtinguisherParameterCommand(v, display, dialog);
    for (const FakeTextBox& box : dialog.parameters)
        EXPECT_TRUE(box.yellow());
    EXPECT_TRUE(display.sent.empty());
}
