// devsim's device 10 takes the service program's write commands into its blocks: each command is
// built by the real builder from typed values, framed as the device window sends it, and read
// back through the value model.
#include "link/stored_telegram.h"
#include "link/telegram_frame.h"
#include "service/values/mod_comands.h"
#include "service/values/tests/fake_inputs.h"
#include "tools/devsim/quenda_device.h"

#include <gtest/gtest.h>

using namespace devsim;

namespace {

// The device's serial. readRequest and the commands the model builds must carry it, as 0, 0, 1, 2,
// for the device to take them.
constexpr std::uint32_t kSerial = 258;

// Frames a payload with a CRC, and fails the test if BuildSendFrame refuses.
Bytes frameOf(const Bytes& payload) {
    Bytes frame;
    EXPECT_TRUE(BuildSendFrame(payload, true, frame));
    return frame;
}

// Family 10, the block, then serial 258 big-endian.
Bytes readRequest(int block) {
    return frameOf({10, std::uint8_t(block), 0, 0, 1, 2});
}

class QuendaCommands : public ::testing::Test {
protected:
    // The model starts from the device's blocks, so builders that keep values they do not change
    // read those values from the device.
    void SetUp() override { reload(); }

    // The device's five blocks into the model, as the service program stores them.
    void reload() {
        // Each block is stamped with one fixed time and loaded at its block number; SetDataArray
        // returns 0 when it takes the block.
        for (int block = 1; block <= 5; ++block) {
            Bytes stored;
            ASSERT_TRUE(
                StampFrame(device.BlockFrame(block), QDateTime(QDate(2026, 12, 13), QTime(9, 0)), stored));
            ASSERT_EQ(model.SetDataArray(stored, std::int16_t(block)), 0) << block;
        }
    }
    // The stored command of the last builder call on the line, then the device's blocks read back.
    void send(const Bytes& payload) {
        // An empty payload means the builder refused its input and stored no command.
        ASSERT_FALSE(payload.empty()) << "the builder stored nothing";
        EXPECT_FALSE(device.Receive(frameOf(payload))) << "a write command gets no answer";
        // Reloading after each command lets the checks read the device's new state through the
        // model, rather than the values the builder wrote.
        reload();
    }
    // One read of block 2, as the cycle asks for it.
    void readBlock2() {
        // Block-2 reads drive the learn run, which ends after a set number of them.
        ASSERT_TRUE(device.Receive(readRequest(2)));
        reload();
    }

    // Each test gets a fresh device, model and display.
    QuendaDevice device{kSerial};
    clsQuendValues model;
    FakeDisplay display;
};

} // namespace

TEST_F(QuendaCommands, SettingsAreTakenAsTyped) {
    display.alarmDelay.value = QStringLiteral("15");
    display.extinguishDelay.value = QStringLiteral("25");
    display.airFlowRange.value = QStringLiteral("40");
    display.faultMinutes.value = QStringLiteral("2");
    display.faultSeconds.value = QStringLiteral("5");
    display.sensitivity[0].value = QStringLiteral("1.25");
    display.preAlarm[0].value = QStringLiteral("55");
    display.buzzer[1].state = vbUnchecked; // the buzzer off
    display.localization[1].state = vbChecked;
    display.delvari[1].state = vbChecked;
    display.faultStore[1].state = vbUnchecked;
    display.dynamicAirflow[1].state = vbChecked;
    display.alarmAfterLoc[1].state = vbChecked;
    BuildDeviceParameterCommand(model, display);
    // The builder records command 0x81 on the display fake, and only once.
    ASSERT_EQ(display.sent, (std::vector<std::int16_t>{0x81}));
    send(model.GetDeviceParameter());

    EXPECT_EQ(model.DET_GetAlarmDelaySetPoint(), 15);
    EXPECT_EQ(model.GetExtinguishDelay(), 25);
    EXPECT_EQ(model.DET_GetStaticFlowDevSetPoint(), 40);
    // A fault delay of 2 minutes and 5 seconds is sent as 2 * 60 + 5 = 125.
    EXPECT_EQ(model.DET_GetAirFlowFailureDelaySetPoint(), 125);
    // A sensitivity of 1.25 reads back as 1250.
    EXPECT_EQ(model.DET_GetSmokeValue10SetPoint(0), 1250);
    EXPECT_EQ(model.DET_GetPreAlarmThreshold(0), 55);
    EXPECT_EQ(model.DET_GetAlarmThreshold(0), 100) << "kept from the device";
    // The buzzer box left unchecked reads back as BuzzerShouldBeOff = 1.
    EXPECT_EQ(model.GetBuzzerShouldBeOff(), 1);
    EXPECT_EQ(model.DET_GetLocShouldBeOn(), 1);
    EXPECT_EQ(model.DET_GetDelvariShouldBeOn(0), 1);
    EXPECT_EQ(model.DET_GetDelvariShouldBeOn(1), 0);
    EXPECT_EQ(model.DET_GetFailureStorageIsOn(), 0);
    EXPECT_EQ(model.DET_GetFlowShouldBeOn(), 1) << "kept from the device";
    EXPECT_EQ(model.DET_GetDynFlowShouldBeOn(), 1);
    EXPECT_EQ(model.DET_GetAlarmAfterLoc(0), 1);

    // The manual-release values of the device-settings dialog go the same way.
    FakeDeviceSettings dialog;
    // FakeDeviceSettings, left at its defaults, supplies 12000, 1000 and 10. The command is the
    // same device-parameter one, so the values from the first send must survive it.
    BuildDeviceSettingsCommand(model, display, dialog);
    send(model.GetDeviceParameter());
    EXPECT_FLOAT_EQ(*model.GetAlarmResistorValue(), 12000.f);
    EXPECT_FLOAT_EQ(*model.GetNormalResistorValue(), 1000.f);
    EXPECT_EQ(model.GetResistorValueTolerance(), 10);
    EXPECT_EQ(model.DET_GetAlarmDelaySetPoint(), 15) << "the rest as the device had it";
    EXPECT_EQ(model.GetBuzzerShouldBeOff(), 1);
}

TEST_F(QuendaCommands, AirFlowSensorAlarmsRelaysAndModules) {
    display.fanVoltage.value = QStringLiteral("11.5");
    display.altitude.value = QStringLiteral("420");
    display.airPressure.value = QStringLiteral("990");
    BuildAirFlowInitCommand(model, display);
    send(model.GetAirFlowInitParameter());
    // A fan voltage of 11.5 reads back as 11500.
    EXPECT_EQ(model.DET_GetUFanSetPoint(), 11500);
    EXPECT_EQ(model.DET_GetAltitude(), 420);
    EXPECT_EQ(model.DET_GetAirPressureSetPoint(), 990);

    QString error;
    // The beta is set only on the device. Reloading puts it into the model, so the temperature
    // command carries it back unchanged.
    ASSERT_TRUE(device.set(QStringLiteral("GetNTCbeta(1)=3950"), error));
    reload();
    BuildTemperatureParameterCommand(model, display);
    send(model.GetTemperatureParameter());
    EXPECT_FLOAT_EQ(*model.GetNTCAlarmValue(0), 45.5f);
    EXPECT_FLOAT_EQ(*model.GetNTCAlarmValue(1), 60.f);
    EXPECT_EQ(model.GetNTCbeta(1), 3950) << "kept from the device";
    FakeDeviceSettings betas;
    betas.beta[3].value = QStringLiteral("4100");
    // The beta dialog sends the same temperature command. It changes beta 3 and keeps the alarm
    // values from the earlier send.
    BuildBetaSettingsCommand(model, display, betas);
    send(model.GetTemperatureParameter());
    EXPECT_EQ(model.GetNTCbeta(3), 4100);
    EXPECT_FLOAT_EQ(*model.GetNTCAlarmValue(0), 45.5f);

    // Row 2 gets bits 0 and 9 from its boxes, and option 1 of row 2 adds bit 15; row 4 gets bit
    // 13.
    display.relayRows[2][0].state = vbChecked;
    display.relayRows[2][9].state = vbChecked;
    display.relayOptions[2][1].selected = true;
    display.relayRows[4][13].state = vbChecked;
    BuildRelayParameterCommand(model, display);
    send(model.GetRelayParameter());
    // All 5 rows by 16 bits are checked, so a bit set in the wrong place also fails.
    for (int r = 0; r < 5; ++r) {
        for (int bit = 0; bit < 16; ++bit) {
            const bool set = (r == 2 && (bit == 0 || bit == 9 || bit == 15)) || (r == 4 && bit == 13);
            EXPECT_EQ(model.GetRelayCombineMask(r, bit), set ? 1 : 0) << r << " " << bit;
        }
    }

    // Only the module with the chosen serial number takes the values.
    ASSERT_TRUE(device.set(QStringLiteral("EXT_GetSerialNum(0)=4700 EXT_GetSerialNum(1)=4711"), error));
    reload();
    FakeExtinguishSettings modules;
    modules.modules.index = 1;
    modules.modules.entry = QStringLiteral("4711");
    modules.parameters[0].value = QStringLiteral("22000");
    BuildExtinguisherParameterCommand(model, display, modules);
    send(model.GetExtinguisherParameter());
    EXPECT_FLOAT_EQ(*model.EXT_GetAlarmResistorValue(1), 22000.f);
    EXPECT_FLOAT_EQ(*model.EXT_GetNormalResistorValue(1), 1000.f);
    EXPECT_EQ(model.EXT_GetResistorValueTolerance(1), 10);
    EXPECT_FLOAT_EQ(*model.EXT_GetAlarmResistorValue(0), 0.f);
}

TEST_F(QuendaCommands, ResetsClearTheBuzzerAndTheMessageMemory) {
    QString error;
    ASSERT_TRUE(device.set(
        QStringLiteral("DISP_GetBuzzerState=3 GetSavedFailures(2)=1 GetSavedFailures(20)=1"), error));
    reload();
    // Reset mask 3 leaves the buzzer state at 3; mask 4 then clears it to 0.
    BuildResetAlarmAndFaultCommand(model, display, 3);
    send(model.GetResetAlarmAndFault());
    EXPECT_EQ(model.DISP_GetBuzzerState(), 3) << "only the buzzer bit silences it";
    BuildResetAlarmAndFaultCommand(model, display, 4);
    send(model.GetResetAlarmAndFault());
    EXPECT_EQ(model.DISP_GetBuzzerState(), 0);
    // Mask 16 clears the saved failures, both at index 2 and at index 20.
    BuildResetMessagesCommand(model, display, 16);
    send(model.GetResetMessages());
    EXPECT_EQ(model.GetSavedFailures(2), 0);
    EXPECT_EQ(model.GetSavedFailures(20), 0);
}

TEST_F(QuendaCommands, ALearnRunReportsItsTimeAfterThreeReadsAndParametersEndLearnMode) {
    QString error;
    ASSERT_TRUE(device.set(QStringLiteral("learn.result=1575"), error));
    FakeLocalizeLearn dialog;
    // The dialog fake's defaults give a blow time of 150 and fan voltages of 12000 and 10500,
    // which are read back after the send.
    BuildLocalizationLearnModeCommand(model, display, dialog, 1);
    send(model.GetLocalizationParameterLearnMode());
    EXPECT_EQ(model.DET_GetLearningIsOn(), 1);
    EXPECT_EQ(model.DET_GetBlowLrnTime(), 150);
    EXPECT_EQ(model.DET_GetBlowFanLrnVoltage(), 12000);
    EXPECT_EQ(model.DET_GetSuckFanLrnVoltage(), 10500);
    // The run is active before each of the three reads and ends with the third, which reports
    // 1575.
    for (int read = 1; read <= 3; ++read) {
        EXPECT_EQ(model.DET_GetLocIsActive(), 1) << read;
        readBlock2();
    }
    EXPECT_EQ(model.DET_GetLocIsActive(), 0);
    EXPECT_EQ(model.DET_GetFirePlaceSuckTime(), 1575);
    EXPECT_EQ(model.DET_GetLearningIsOn(), 1) << "learn mode stays for the next hole";

    // An aborted run reports nothing.
    ASSERT_TRUE(device.set(QStringLiteral("learn.result=900"), error));
    // Start, one read, then a stop with 0. The four reads after it never report 900, so 1575
    // stays.
    BuildLocalizationLearnModeCommand(model, display, dialog, 1);
    send(model.GetLocalizationParameterLearnMode());
    readBlock2();
    BuildLocalizationLearnModeCommand(model, display, dialog, 0);
    send(model.GetLocalizationParameterLearnMode());
    for (int read = 0; read < 4; ++read)
        readBlock2();
    EXPECT_EQ(model.DET_GetLocIsActive(), 0);
    EXPECT_EQ(model.DET_GetFirePlaceSuckTime(), 1575);

    // New windows end the learn mode and are reported as sent.
    display.learning = false;
    BuildLocalizationParameterCommand(model, display, dialog);
    send(model.GetLocalizationParameter());
    EXPECT_EQ(model.DET_GetLearningIsOn(), 0);
    EXPECT_EQ(model.DET_GetSuckTime1Min(), 500);
    EXPECT_EQ(model.DET_GetSuckTime1Max(), 1500);
    EXPECT_EQ(model.DET_GetSuckTime2Min(), 1501);
    EXPECT_EQ(model.DET_GetSuckTime2Max(), 2500);
    EXPECT_EQ(model.DET_GetSuckTime3Max(), 0);
    EXPECT_EQ(model.DET_GetBlowTime(), 60);
    EXPECT_EQ(model.DET_GetBlowFanVoltage(), 12000);
    EXPECT_EQ(model.DET_GetSuckFanLocVoltage(), 10500);

    // 0x87 leaves the learn mode, a run with it.
    BuildLocalizationLearnModeCommand(model, display, dialog, 1);
    send(model.GetLocalizationParameterLearnMode());
    // A run is started first, so the abort command 0x87 has both a learn mode and an active run to
    // end.
    BuildLocalizationAbortCommand(model, display);
    send(model.GetLocalizationAbortLearnMode());
    EXPECT_EQ(model.DET_GetLearningIsOn(), 0);
    EXPECT_EQ(model.DET_GetLocIsActive(), 0);
}

TEST_F(QuendaCommands, CommandsForAnotherDeviceOrDamagedOnesChangeNothing) {
    display.alarmDelay.value = QStringLiteral("33");
    BuildDeviceParameterCommand(model, display);
    // The good frame is built first so the damaged copies are made from it, and block 3 is kept to
    // show they change nothing.
    const Bytes good = frameOf(model.GetDeviceParameter());
    const Bytes before = device.BlockFrame(3);

    Bytes otherSerial = model.GetDeviceParameter();
    // Payload byte 5 is the serial's low byte, so 258 becomes 259.
    otherSerial[5] = 3;
    // The sum fits, the CRC does not.
    Bytes withCrc(good.begin() + 2, good.end() - 2);
    withCrc.back() ^= 1;
    Bytes badCrc;
    ASSERT_TRUE(BuildSendFrame(withCrc, false, badCrc));
    Bytes shortened = model.GetDeviceParameter();
    // Drops the last payload byte but frames the rest correctly.
    shortened.pop_back();
    for (const Bytes& frame : {frameOf(otherSerial), badCrc, frameOf(shortened)}) {
        EXPECT_FALSE(device.Receive(frame));
        EXPECT_EQ(device.BlockFrame(3), before);
    }
    EXPECT_FALSE(device.Receive(good));
    // The same command, undamaged, does change block 3, so the frames above were refused for their
    // damage.
    EXPECT_NE(device.BlockFrame(3), before);
}
