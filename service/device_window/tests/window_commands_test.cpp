// The device window's write commands on an in-memory line with devsim's device 10 at the other
// end: the one-click buttons' frames, the localisation and module buttons, and the compare
// timers ending an edit mode once the device reports what was typed.
#include "service/base/mod_global.h"
#include "service/device_window/poll_cycle.h"
#include "service/device_window/tests/display_fixture.h"
#include "service/values/cls_quend_values.h"
#include "service/values/mod_comands.h"
#include "service/values/tests/fake_inputs.h"
#include "testsupport/manual_timer_clock.h"
#include "tools/devsim/quenda_device.h"

#include <QLineEdit>

using quendatest::fromQ;

namespace {

Bytes hex(std::initializer_list<int> bytes) {
    Bytes b;
    for (int v : bytes)
        b.push_back(std::uint8_t(v));
    return b;
}

class WindowCommands : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        SetValueModelFactory([] { return std::make_unique<clsQuendValues>(); });
        ASSERT_NO_FATAL_FAILURE(loadDisplay());
    }
    // What the window wrote since the last look, frame by frame as the device reads them.
    std::vector<Bytes> written() {
        Bytes all = fromQ(port->takeWritten());
        std::vector<Bytes> frames;
        while (all.size() >= 4) {
            const std::size_t n = std::size_t(all[1]) + 4;
            if (n > all.size())
                break;
            frames.emplace_back(all.begin(), all.begin() + std::ptrdiff_t(n));
            all.erase(all.begin(), all.begin() + std::ptrdiff_t(n));
        }
        return frames;
    }
    // The device takes what was written and answers; ms of line time pass.
    void runLine(int ms) {
        for (int t = 0; t < ms; t += 10) {
            timers.advanceMs(10);
            for (const Bytes& frame : written()) {
                sent.push_back(frame);
                if (deaf && frame[3] >= 0x81)
                    continue;
                if (const auto answer = device.Receive(frame))
                    receive(*answer);
            }
        }
    }
    // Block 1 announces the device, and the cycle runs until the window shows it.
    void connect() {
        receive(device.BlockFrame(1));
        runLine(1000);
        ASSERT_TRUE(window().isVisible());
        sent.clear();
    }
    // The write commands sent, by code.
    std::vector<Bytes> commands() const {
        std::vector<Bytes> c;
        for (const Bytes& f : sent) {
            if (f.size() > 3 && f[3] >= 0x81)
                c.push_back(f);
        }
        return c;
    }

    clsQuendValues& model() { return *dynamic_cast<clsQuendValues*>(gQuendValues.get()); }

    testsupport::ManualTimerClock timers;
    devsim::QuendaDevice device{12345678};
    // The device ignores write commands.
    bool deaf = false;
    std::vector<Bytes> sent;
};

} // namespace

TEST_F(WindowCommands, TheResetButtonsPutTheirCommandsOnTheLineAndTheCycleGoesOn) {
    ASSERT_NO_FATAL_FAILURE(connect());
    window().cmdAlarmReset(1)->click();
    runLine(400);
    ASSERT_EQ(commands().size(), 1u);
    // "Summer": 0x83 with bit 4, for serial 12345678.
    EXPECT_EQ(commands()[0],
              hex({0x02, 0x0A, 0x0A, 0x83, 0x00, 0xBC, 0x61, 0x4E, 0x10, 0x00, 0x6D, 0xAB, 0x03, 0x2C}));

    // "Alarme/Störungen" and both message-memory buttons send every mask bit.
    struct Case {
        QPushButton* button;
        int code;
        int nextBlock;
    };
    const Case cases[] = {{window().cmdAlarmReset(0), 0x83, 2},
                          {window().cmdErrReset(0), 0x84, 3},
                          {window().cmdErrReset(1), 0x84, 3}};
    for (const Case& c : cases) {
        sent.clear();
        c.button->click();
        // The device does not answer a command: the time-out asks for the command's block.
        runLine(299 + 888 + 99 + 20);
        ASSERT_EQ(commands().size(), 1u) << c.code;
        EXPECT_EQ(slice(commands()[0], 2, 8), hex({0x0A, c.code, 0x00, 0xBC, 0x61, 0x4E, 0xFF, 0xFF}));
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent[1][3], c.nextBlock) << c.code;
    }
}

TEST_F(WindowCommands, DuringALossAClickedCommandIsRefusedInOneBoxAndGoesOutOnlyWhenTheDeviceIsBack) {
    ASSERT_NO_FATAL_FAILURE(connect());
    port->vanish();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 1u) << "the loss";
    // Reset "Alarms/Faults" twice and a message reset: one box while it is open.
    dialogs.onOpen = [this] {
        window().cmdAlarmReset(0)->click();
        window().cmdErrReset(0)->click();
        runLine(400);
        QCoreApplication::processEvents();
    };
    window().cmdAlarmReset(0)->click();
    runLine(400);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 2u) << dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(dialogs.boxes[1].prompt,
              QStringLiteral("The command was not sent: the connection to the serial port is lost.\r\n\r\n"
                             "COM1 (/dev/ttyUSB0)"));
    dialogs.onOpen = {};
    // The polling goes on without a box while the line is away.
    runLine(3000);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes.size(), 2u);

    // Back, the device answers the probe: commands go out again.
    port->openablePorts.insert(1);
    form->tmrZeroCommand_Timer();
    ASSERT_TRUE(port->isOpen());
    EXPECT_TRUE(form->awaitingAnswer());
    // The search tick's turn comes to device 10 within three ticks.
    runLine(700);
    for (int tick = 0; tick < 3 && form->awaitingAnswer(); ++tick) {
        form->tmrZeroCommand_Timer();
        runLine(700);
    }
    EXPECT_FALSE(form->awaitingAnswer());
    EXPECT_TRUE(commands().empty());
    sent.clear();
    window().cmdAlarmReset(0)->click();
    runLine(400);
    ASSERT_EQ(commands().size(), 1u);
    EXPECT_EQ(commands()[0][3], 0x83);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
}

TEST_F(WindowCommands, IdentifyCarriesTheSerialNumberItsModuleShows) {
    QString error;
    ASSERT_TRUE(device.set(QStringLiteral("EXT_GetSerialNum(2)=4711"), error));
    ASSERT_NO_FATAL_FAILURE(connect());
    ASSERT_EQ(window().lblExtSerialNo(2)->text(), QStringLiteral("4711"));
    window().cmdExtinguisherIdent(2)->click();
    runLine(400);
    ASSERT_EQ(commands().size(), 1u);
    EXPECT_EQ(slice(commands()[0], 2, 10), hex({0x0A, 0x8B, 0x00, 0xBC, 0x61, 0x4E, 0x00, 0x00, 0x12, 0x67}));
}

TEST_F(WindowCommands, TheLocalisationButtonsNeedTheDevicesSwitchAndFollowTheLanguage) {
    std::vector<std::pair<int, QString>> opened;
    window().showLocalizeLearn = [&](int mode, const QString& caption) {
        opened.emplace_back(mode, caption);
    };
    QString error;
    ASSERT_TRUE(device.set(QStringLiteral("DET_GetHasSingleHoleDetection=1"), error));
    ASSERT_NO_FATAL_FAILURE(connect());

    // The device can localise but has it switched off: only the message.
    dialogs.answers.push_back(vbOK);
    window().cmdShowLocLearnMode(0)->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt,
              QStringLiteral(
                  "Proceedings not possible at the moment.\r\nFirst enable NIVARO in Settings register."));
    EXPECT_EQ(dialogs.boxes[0].title, gMsgTitle);
    EXPECT_EQ(dialogs.boxes[0].style, int(vbOKOnly | vbInformation));
    EXPECT_TRUE(opened.empty());
    // The editor's box does not count.
    window().chkLocalization(1)->setChecked(true);
    dialogs.answers.push_back(vbOK);
    window().cmdShowLocLearnMode(1)->click();
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(device.set(QStringLiteral("DET_GetLocShouldBeOn=1"), error));
    runLine(1000);
    ASSERT_TRUE(window().chkLocalization(0)->isChecked());
    window().cmdShowLocLearnMode(0)->click();
    window().cmdShowLocLearnMode(1)->click();
    SetLanguage(1);
    window().cmdShowLocLearnMode(0)->click();
    window().cmdShowLocLearnMode(1)->click();
    EXPECT_EQ(opened, (std::vector<std::pair<int, QString>>{{0, QStringLiteral("NIVARO - Train")},
                                                            {1, QStringLiteral("NIVARO - Test")},
                                                            {0, QStringLiteral("NIVARO - Lernen")},
                                                            {1, QStringLiteral("NIVARO - Testen")}}));
    EXPECT_EQ(dialogs.boxes.size(), 2u);
}

TEST_F(WindowCommands, TheMessagesButtonOpensTheDetailsOfItsModule) {
    std::vector<int> shown;
    window().showExtinguishDetails = [&](int module) { shown.push_back(module); };
    QString error;
    ASSERT_TRUE(device.set(QStringLiteral("EXT_GetSerialNum(0)=4700 EXT_GetSerialNum(7)=4711"), error));
    ASSERT_NO_FATAL_FAILURE(connect());
    window().cmdExtinguisherMessages(7)->click();
    window().cmdExtinguisherMessages(0)->click();
    EXPECT_EQ(shown, (std::vector<int>{7, 0}));
    EXPECT_TRUE(commands().empty());
}

TEST_F(WindowCommands, AnAirFlowCommandEndsItsEditModeOnceTheDeviceReportsTheTypedValues) {
    ASSERT_NO_FATAL_FAILURE(connect());
    frmDisplay& w = window();
    // Edit mode as the air-flow editor leaves it.
    w.cmdAirFlowSet->setVisible(false);
    w.cmdAirFlowCancel->setVisible(true);
    w.txtAltitude->setText(QStringLiteral("420"));
    w.txtAirPressure->setText(QStringLiteral("990"));
    w.txtFanVoltageNormal->setText(QStringLiteral("11.5"));
    BuildAirFlowInitCommand(model(), w.commandInputs());
    runLine(320);
    ASSERT_EQ(commands().size(), 1u);
    EXPECT_TRUE(w.tmrCompareAirFlowSet.isEnabled()) << "the device has not reported yet";
    EXPECT_FALSE(w.cmdAirFlowCancel->isHidden());
    // No answer to the command: block 2 is read after the time-out and shows the values.
    runLine(1500);
    EXPECT_EQ(w.lblAltitude->text(), QStringLiteral("420"));
    EXPECT_EQ(w.lblAirPressure->text(), QStringLiteral("990"));
    EXPECT_EQ(w.lblFanVoltageNormal->text(), QStringLiteral("11.5"));
    EXPECT_FALSE(w.tmrCompareAirFlowSet.isEnabled());
    EXPECT_TRUE(w.cmdAirFlowCancel->isHidden()) << "cmdAirFlowCancel_Click ended edit mode";
}

TEST_F(WindowCommands, ACommandTheDeviceIgnoresKeepsItsCompareRunning) {
    ASSERT_NO_FATAL_FAILURE(connect());
    frmDisplay& w = window();
    deaf = true;
    w.txtAltitude->setText(QStringLiteral("420"));
    w.txtAirPressure->setText(QStringLiteral("990"));
    w.txtFanVoltageNormal->setText(QStringLiteral("11.5"));
    BuildAirFlowInitCommand(model(), w.commandInputs());
    runLine(5000);
    EXPECT_EQ(commands().size(), 1u) << "sent once, never again";
    EXPECT_EQ(w.lblAltitude->text(), QStringLiteral("250"));
    EXPECT_TRUE(w.tmrCompareAirFlowSet.isEnabled());
    w.cmdAirFlowCancel_Click();
    EXPECT_FALSE(w.tmrCompareAirFlowSet.isEnabled());
}

TEST_F(WindowCommands, DialogCommandsStartNoCompareOfAnEditorInDisplayMode) {
    ASSERT_NO_FATAL_FAILURE(connect());
    frmDisplay& w = window();
    ASSERT_FALSE(w.SettingsEditMode());
    ASSERT_FALSE(w.SensorTempAlarmEditMode());
    // The device-settings dialog's resistor values (0x81) and beta values (0x89).
    FakeDeviceSettings dialog;
    BuildDeviceSettingsCommand(model(), w.commandInputs(), dialog);
    runLine(400);
    BuildBetaSettingsCommand(model(), w.commandInputs(), dialog);
    runLine(400);
    ASSERT_EQ(commands().size(), 2u);
    EXPECT_EQ(commands()[0][3], 0x81);
    EXPECT_EQ(commands()[1][3], 0x89);
    EXPECT_FALSE(w.tmrCompareSettings.isEnabled());
    EXPECT_FALSE(w.tmrCompareSensorTempAlarmSet.isEnabled());
    runLine(2000);
    EXPECT_FALSE(w.tmrCompareSettings.isEnabled());
    EXPECT_FALSE(w.tmrCompareSensorTempAlarmSet.isEnabled());
    EXPECT_FLOAT_EQ(*model().GetAlarmResistorValue(), 12000.f) << "the device took them all the same";
}

TEST_F(WindowCommands, StandardThenAssumeOnAOneModuleDeviceEndsEditModeOnceTheDeviceReports) {
    // devsim's device has one detector module: the second module's boxes are hidden, and
    // "Standard" fills them with values that the device never reports for an absent module.
    ASSERT_NO_FATAL_FAILURE(connect());
    frmDisplay& w = window();
    ASSERT_EQ(model().GetHasTwoDetectors(), 0);
    ASSERT_TRUE(w.fraDetectorSettings(1)->isHidden());
    w.cmdSettings->click();
    dialogs.answers.push_back(vbOK);
    w.cmdSettingsStandard->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    ASSERT_EQ(w.txtSensitivity(0)->text(), QStringLiteral("0.1"));
    ASSERT_NE(w.txtPreAlarmThreshold(1)->text(), w.lblPreAlarmThreshold(1)->text());
    w.cmdSettingsAssume->click();
    runLine(320);
    ASSERT_EQ(commands().size(), 1u);
    EXPECT_EQ(commands()[0][3], 0x81);
    EXPECT_TRUE(w.SettingsEditMode()) << "the device has not reported yet";
    EXPECT_TRUE(w.tmrCompareSettings.isEnabled());
    // No answer to the command: the next reads show the standard values.
    runLine(1500);
    EXPECT_EQ(w.lblSensitivity(0)->text(), QStringLiteral("0.100"));
    EXPECT_FALSE(w.tmrCompareSettings.isEnabled());
    EXPECT_FALSE(w.SettingsEditMode()) << "cmdSettingsCancel_Click ended edit mode";
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(WindowCommands, TheSettingsCompareWaitsForEveryBoxTheDeviceHasAndEveryTick) {
    // Two modules and every feature, so that every box of the editor is shown.
    QString error;
    ASSERT_TRUE(
        device.set(QStringLiteral("GetHasTwoDetectors=1 DET_GetHasDelvari(0)=1 DET_GetHasDelvari(1)=1 "
                                  "DET_GetHasDynFlow=1 DET_GetHasSingleHoleDetection=1"),
                   error));
    ASSERT_NO_FATAL_FAILURE(connect());
    frmDisplay& w = window();
    // The editors holding exactly what the device shows.
    const auto same = [&w] {
        for (auto [text, label] : {std::pair{w.txtAlarmDelay, w.lblAlarmDelay},
                                   std::pair{w.txtExtinguishDelay, w.lblExtinguishDelay},
                                   std::pair{w.txtAirFlowRange, w.lblAirFlowRange},
                                   std::pair{w.txtFaultDelayMinutes, w.lblFaultDelayMinutes},
                                   std::pair{w.txtFaultDelaySeconds, w.lblFaultDelaySeconds}})
            text->setText(label->text());
        for (int d = 0; d < 2; ++d) {
            w.txtSensitivity(d)->setText(w.lblSensitivity(d)->text());
            w.txtPreAlarmThreshold(d)->setText(w.lblPreAlarmThreshold(d)->text());
            w.chkDelvari(2 * d + 1)->setCheckState(w.chkDelvari(2 * d)->checkState());
        }
        for (auto* pair :
             {&w.chkBuzzer, &w.chkFaultStore, &w.chkDynamicAirflow, &w.chkLocalization, &w.chkAlarmAfterLoc})
            (*pair)(1)->setCheckState((*pair)(0)->checkState());
    };
    const auto toggle = [](QCheckBox* box) { box->setChecked(!box->isChecked()); };
    const auto append = [](QLineEdit* box) { box->setText(box->text() + QStringLiteral("0")); };
    // Each difference, and whether a missing feature hides its box.
    struct Difference {
        const char* what;
        std::function<void()> change;
        bool hiddenWithoutFeatures;
    };
    const Difference differences[] = {
        {"alarm delay", [&] { append(w.txtAlarmDelay); }, false},
        {"pre-warning delay", [&] { append(w.txtExtinguishDelay); }, false},
        {"air-flow range", [&] { append(w.txtAirFlowRange); }, false},
        {"fault delay minutes", [&] { append(w.txtFaultDelayMinutes); }, false},
        {"fault delay seconds", [&] { append(w.txtFaultDelaySeconds); }, false},
        {"sensitivity 2", [&] { append(w.txtSensitivity(1)); }, true},
        {"pre-alarm 1", [&] { append(w.txtPreAlarmThreshold(0)); }, false},
        {"pre-alarm 2", [&] { append(w.txtPreAlarmThreshold(1)); }, true},
        {"buzzer", [&] { toggle(w.chkBuzzer(1)); }, false},
        {"fault store", [&] { toggle(w.chkFaultStore(1)); }, false},
        {"dynamic air flow", [&] { toggle(w.chkDynamicAirflow(1)); }, true},
        {"localisation", [&] { toggle(w.chkLocalization(1)); }, true},
        {"alarm after localisation", [&] { toggle(w.chkAlarmAfterLoc(1)); }, true},
        {"Delvari 1", [&] { toggle(w.chkDelvari(1)); }, true},
        {"Delvari 2", [&] { toggle(w.chkDelvari(3)); }, true},
    };
    // With every feature each difference holds the timer; without them (one module, no
    // Delvari, dynamic air flow or localisation) only those whose boxes are still shown.
    for (bool features : {true, false}) {
        if (!features) {
            ASSERT_TRUE(device.set(QStringLiteral("GetHasTwoDetectors=0 DET_GetHasDynFlow=0 "
                                                  "DET_GetHasSingleHoleDetection=0 DET_GetHasDelvari(0)=0"),
                                   error));
            runLine(1000);
            ASSERT_TRUE(w.fraDetectorSettings(1)->isHidden());
        }
        for (const Difference& d : differences) {
            same();
            d.change();
            w.tmrCompareSettings.setEnabled(true);
            runLine(300);
            EXPECT_EQ(w.tmrCompareSettings.isEnabled(), features || !d.hiddenWithoutFeatures)
                << d.what << (features ? "" : " without features");
            w.tmrCompareSettings.setEnabled(false);
        }
        same();
        w.tmrCompareSettings.setEnabled(true);
        runLine(100);
        EXPECT_FALSE(w.tmrCompareSettings.isEnabled());
    }
}

TEST_F(WindowCommands, TheAirFlowCompareWaitsOnlyForTheBoxesTheDeviceHas) {
    QString error;
    ASSERT_TRUE(device.set(QStringLiteral("DET_GetHasFlow=1"), error));
    ASSERT_NO_FATAL_FAILURE(connect());
    frmDisplay& w = window();
    const auto same = [&w] {
        for (auto [text, label] :
             {std::pair{w.txtAltitude, w.lblAltitude}, std::pair{w.txtAirPressure, w.lblAirPressure},
              std::pair{w.txtFanVoltageNormal, w.lblFanVoltageNormal}})
            text->setText(label->text());
    };
    const auto append = [](QLineEdit* box) { box->setText(box->text() + QStringLiteral("0")); };
    // Altitude and air pressure belong to the air-flow monitoring; the fan voltage does not.
    struct Difference {
        const char* what;
        QLineEdit* box;
        bool hiddenWithoutAirFlow;
    };
    const Difference differences[] = {
        {"altitude", w.txtAltitude, true},
        {"air pressure", w.txtAirPressure, true},
        {"fan voltage", w.txtFanVoltageNormal, false},
    };
    for (bool airFlow : {true, false}) {
        if (!airFlow) {
            ASSERT_TRUE(device.set(QStringLiteral("DET_GetHasFlow=0"), error));
            runLine(1000);
            ASSERT_TRUE(w.fraHasAirFlow(2)->isHidden());
            ASSERT_FALSE(w.fraFanVoltageNormal->isHidden());
        }
        for (const Difference& d : differences) {
            same();
            append(d.box);
            w.tmrCompareAirFlowSet.setEnabled(true);
            runLine(300);
            EXPECT_EQ(w.tmrCompareAirFlowSet.isEnabled(), airFlow || !d.hiddenWithoutAirFlow)
                << d.what << (airFlow ? "" : " without air flow");
            w.tmrCompareAirFlowSet.setEnabled(false);
        }
        same();
        w.tmrCompareAirFlowSet.setEnabled(true);
        runLine(100);
        EXPECT_FALSE(w.tmrCompareAirFlowSet.isEnabled());
    }
}

TEST_F(WindowCommands, TheSensorAlarmAndRelayComparesReadTheirLabelsAndTheDevicesMasks) {
    QString error;
    // Relay 3 ANDs rows 0 and 9, relays 1, 2 and 4 OR nothing, relay 5 has neither OR nor AND.
    ASSERT_TRUE(device.set(QStringLiteral("GetHasTemperatureSensors=1 TEM_GetHasNTC(0)=1 TEM_GetHasNTC(2)=1 "
                                          "GetNTCAlarmValue(2)=60 GetRelayCombineMask(2,0)=1 "
                                          "GetRelayCombineMask(2,9)=1 GetRelayCombineMask(2,15)=1 "
                                          "GetRelayCombineMask(0,14)=1 GetRelayCombineMask(1,14)=1 "
                                          "GetRelayCombineMask(3,14)=1"),
                           error));
    ASSERT_NO_FATAL_FAILURE(connect());
    frmDisplay& w = window();
    for (int s = 0; s < 5; ++s)
        w.txtSensorTempAlarm(s)->setText(w.lblSensorTempAlarm(s)->text());
    w.txtSensorTempAlarm(2)->setText(QStringLiteral("60"));
    w.tmrCompareSensorTempAlarmSet.setEnabled(true);
    runLine(300);
    EXPECT_TRUE(w.tmrCompareSensorTempAlarmSet.isEnabled()) << "60 is not 60.0";
    w.txtSensorTempAlarm(2)->setText(QStringLiteral("60.0"));
    runLine(100);
    EXPECT_FALSE(w.tmrCompareSensorTempAlarmSet.isEnabled());

    // The matrix in edit mode, so that the refresh leaves it alone, as the device has it but
    // for one box; a row hidden for the absent second module does not count.
    ASSERT_FALSE(w.optRelay(5)(0)->isChecked());
    ASSERT_FALSE(w.optRelay(5)(1)->isChecked());
    w.cmdRelaySet_Click();
    w.chkRelay(3)(9)->setChecked(false);
    ASSERT_TRUE(w.chkRelay(2)(1)->isHidden());
    w.chkRelay(2)(1)->setChecked(true);
    w.tmrCompareRelaySet.setEnabled(true);
    runLine(300);
    EXPECT_TRUE(w.tmrCompareRelaySet.isEnabled());
    w.chkRelay(3)(9)->setChecked(true);
    runLine(100);
    EXPECT_FALSE(w.tmrCompareRelaySet.isEnabled());
    EXPECT_FALSE(w.chkRelay(3)(9)->isEnabled()) << "cmdRelayCancel_Click ended edit mode";
}

TEST_F(WindowCommands, TheLocalisationCompareWaitsForTheEndOfLearnModeAndClosesTheDialog) {
    QString error;
    ASSERT_TRUE(device.set(QStringLiteral("DET_GetHasSingleHoleDetection=1 DET_GetLocShouldBeOn=1 "
                                          "DET_GetLearningIsOn=1"),
                           error));
    ASSERT_NO_FATAL_FAILURE(connect());
    frmDisplay& w = window();
    int unloads = 0;
    w.unloadLocalizeLearn = [&] { ++unloads; };
    // No dialog plugged in: nothing to compare, the timer waits.
    w.tmrCompareLocalizeSet.setEnabled(true);
    runLine(300);
    EXPECT_TRUE(w.tmrCompareLocalizeSet.isEnabled());
    w.tmrCompareLocalizeSet.setEnabled(false);

    // Windows 500..1500 and 1501..2500, blow time 60 s, fans 12.0 and 10.5 V, sent while the
    // device learns: the question is answered Yes.
    FakeLocalizeLearn dialog;
    w.localizeLearnInputs = &dialog;
    dialogs.answers.push_back(vbYes);
    BuildLocalizationParameterCommand(model(), w.commandInputs(), dialog);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The device is slow to leave learn mode: the windows are there, learning still on.
    deaf = true;
    runLine(320);
    ASSERT_EQ(commands().size(), 1u);
    ASSERT_TRUE(w.tmrCompareLocalizeSet.isEnabled());
    ASSERT_TRUE(
        device.set(QStringLiteral("DET_GetSuckTime1Min=500 DET_GetSuckTime1Max=1500 "
                                  "DET_GetSuckTime2Min=1501 DET_GetSuckTime2Max=2500 DET_GetBlowTime=60 "
                                  "DET_GetBlowFanVoltage=12000 DET_GetSuckFanLocVoltage=10500"),
                   error));
    runLine(2000);
    EXPECT_TRUE(w.Localization.LearningActive);
    EXPECT_EQ(unloads, 0);
    EXPECT_TRUE(w.tmrCompareLocalizeSet.isEnabled());
    ASSERT_TRUE(device.set(QStringLiteral("DET_GetLearningIsOn=0"), error));
    runLine(1000);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(w.tmrCompareLocalizeSet.isEnabled());
    w.localizeLearnInputs = nullptr;
}
