// The display update into the real window, on small block fixtures: texts, gauges, contacts,
// colours, the relay matrix, the fault lamps, the features, the marks and the two indicator
// timers on virtual time.
#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/twips.h"
#include "service/base/mod_global.h"
#include "service/device_window/display_values.h"
#include "service/device_window/tests/block_fixture.h"
#include "service/device_window/tests/display_fixture.h"
#include "testsupport/display_paints.h"
#include "testsupport/manual_timer_clock.h"

#include <QRandomGenerator>
#include <QTest>
#include <functional>

namespace {

using namespace display;

// Fixture for every test here. The base DisplayTest is set up first and the display is then
// loaded. A test drives the window by replacing the global value model gQuendValues and calling
// UpdateDisplay. The indicator timers only move when the test advances the clock member.
class UpdateDisplayTest : public displaytest::DisplayTest {
protected:
    // Each test starts from a loaded window with no value model set. The first test checks this by
    // asserting gQuendValues is empty.
    void SetUp() override {
        DisplayTest::SetUp();
        loadDisplay();
    }
    // The value model with these fields, then one update.
    void update(const QString& fields) {
        // ModelWith reads a space-separated list of name=value fields. If it records a fatal
        // failure, the ASSERT on the next line returns from update early, so neither the global
        // model nor the window is touched.
        auto model = displaytest::ModelWith(fields);
        ASSERT_FALSE(HasFatalFailure());
        // Moving the new model into the global replaces the previous one wholesale, so fields not
        // named in this call are not carried over from earlier updates.
        gQuendValues = std::move(model);
        window().UpdateDisplay();
    }
    // Precondition: gQuendValues must hold a clsQuendValues. Otherwise the cast yields null and
    // the dereference is undefined.
    clsQuendValues& values() { return *dynamic_cast<clsQuendValues*>(gQuendValues.get()); }
    // The visibility a control has by its own flag, on whichever tab it sits.
    static bool shown(const QWidget* w) { return !w->isHidden(); }

    // Tests step virtual time with advanceMs and read it with nowMs, and with dueMs for a given
    // timer.
    testsupport::ManualTimerClock timers; // made before the window, so its timers count on it
};

// With no model at all, UpdateDisplay must leave labels, tab visibility and feature flags exactly
// as loaded. Their texts are captured before the call and compared after it.
TEST_F(UpdateDisplayTest, BeforeAnyTelegramNothingIsWritten) {
    ASSERT_FALSE(gQuendValues);
    const QString temperature = window().lblTemperature->text();
    const QString smoke = window().lblSmokeLevel(0)->text();
    const bool tab5 = window().tabDisplay->isTabVisible(5);
    window().UpdateDisplay();
    EXPECT_EQ(window().lblTemperature->text(), temperature);
    EXPECT_EQ(window().lblSmokeLevel(0)->text(), smoke);
    EXPECT_EQ(window().lblLocTime(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(window().tabDisplay->isTabVisible(5), tab5);
    EXPECT_FALSE(window().DeviceFeatures.HasFlow);
}

TEST_F(UpdateDisplayTest, ValuesWithTheirUnits) {
    struct Case {
        std::int16_t smokeUnit, tempUnit;
        const char* smoke;
        const char* temperature;
        const char* sensor;
    };
    // Unit setting 1 gives the metric strings and 2 the imperial ones, worked as standard
    // conversions. 1.000 %/m times 0.3048 gives 0.305 %/ft. 20 °C is 68 °F and -5 °C is 23 °F.
    const Case cases[] = {{1, 1, "1.000 %/m", "20.0 °C", "-5.0 °C"},
                          {2, 2, "0.305 %/ft", "68.0 °F", "23.0 °F"}};
    for (const Case& c : cases) {
        gSmokeUnit = c.smokeUnit;
        gTempUnit = c.tempUnit;
        update(
            QStringLiteral("DET_GetSmokeValueRatio(0)=50 DET_GetSmokeValue10SetPoint(0)=2000 "
                           "DET_GetAirTemperature=20.0 TEM_GetNTCTemperature(1)=-5 GetNTCAlarmValue(1)=60"));
        EXPECT_EQ(window().lblSmokeLevel(0)->text(), QString::fromUtf8(c.smoke));
        // The gauge value is independent of the unit setting: it reads 5.0 in both cases.
        EXPECT_FLOAT_EQ(window().ctlSmokeLevel(0)->AzWert(), 5.0f);
        EXPECT_EQ(window().lblTemperature->text(), QString::fromUtf8(c.temperature));
        EXPECT_EQ(window().lblSensorTemp(1)->text(), QString::fromUtf8(c.sensor));
        EXPECT_EQ(window().lblSensorTempAlarm(1)->text(), QStringLiteral("60.0")) << "always °C, no unit";
    }
}

// Worked numbers: a flow of 5.5 against a reference of 5.0 deviates by (5.5-5.0)/5.0 = 10 %. The
// gauge holds that as 1000, in hundredths of a percent. A deviation setpoint of 20 gives limits of
// ±2000 and marks of ±20 % around a 0 % set mark.
TEST_F(UpdateDisplayTest, TheAirFlowGaugeAndItsRange) {
    update(QStringLiteral("DET_GetFlowValue=5.5 DET_GetFlowRefValue=5.0 DET_GetStaticFlowDevSetPoint=20"));
    ctlPelgor* gauge = window().ctlAirFlow;
    EXPECT_FLOAT_EQ(gauge->AzWert(), 1000.0f);
    EXPECT_EQ(window().lblAirFlow->text(), QStringLiteral("10 %"));
    EXPECT_EQ(window().lblAirflowMeterPerSecond->text(), QStringLiteral("5.50 m/s"));
    EXPECT_EQ(gauge->MarkenTxtMax(), QStringLiteral("20 %"));
    EXPECT_EQ(gauge->MarkenTxtMin(), QStringLiteral("-20 %"));
    EXPECT_EQ(gauge->MarkenTxtSoll(), QStringLiteral("0 %"));
    EXPECT_FLOAT_EQ(gauge->AzLimitMax(), 2000.0f);
    EXPECT_FLOAT_EQ(gauge->AzLimitMin(), -2000.0f);

    // No reference: "?" and the gauge keeps its value; a range of 0 takes the maximum only.
    update(QStringLiteral("DET_GetFlowValue=3 DET_GetFlowRefValue=0 DET_GetStaticFlowDevSetPoint=0"));
    EXPECT_EQ(window().lblAirFlow->text(), QStringLiteral("?"));
    EXPECT_FLOAT_EQ(gauge->AzWert(), 1000.0f);
    EXPECT_FLOAT_EQ(gauge->AzLimitMax(), 0.0f);
    EXPECT_FLOAT_EQ(gauge->AzLimitMin(), -2000.0f);
}

TEST_F(UpdateDisplayTest, AFloatSentWithoutAValueShowsAsNotReadableAndTheUpdateGoesOn) {
    struct Case {
        // The file's own comment already names the bit patterns; the field string carries them as
        // hex after the name.
        const char* field; // exponent field 255: a not-a-number or an infinity
        std::function<QString(frmDisplay&)> shown;
        // Whether the air-flow gauge stays enabled. Only the two flow fields make it unreadable.
        bool gaugeReadable;
    };
    const Case cases[] = {
        {"DET_GetAirTemperature=0x7FC00000", [](frmDisplay& w) { return w.lblTemperature->text(); }, true},
        {"DET_GetFlowValue=0x7FC00000", [](frmDisplay& w) { return w.lblAirflowMeterPerSecond->text(); },
         false},
        {"DET_GetFlowRefValue=0xFF800000", [](frmDisplay& w) { return w.lblAirFlow->text(); }, false},
        {"TEM_GetNTCTemperature(1)=0x7F800001", [](frmDisplay& w) { return w.lblSensorTemp(1)->text(); },
         true},
        {"GetNTCAlarmValue(1)=0x7FC00000", [](frmDisplay& w) { return w.lblSensorTempAlarm(1)->text(); },
         true},
    };
    for (const Case& c : cases) {
        // The baseline sets the alarm delay to 12 and sensor alarm 2 to 40. The next update
        // changes them to 33 and 55, so seeing the new values proves the update ran on past the
        // bad float.
        update(
            QStringLiteral("DET_GetAlarmDelaySetPoint=12 GetNTCAlarmValue(2)=40 TEM_GetNTCTemperature(1)=20 "
                           "GetNTCAlarmValue(1)=60"));
        // Preconditions from the baseline: the gauge is enabled and fault lamp 10 is in its idle
        // colour. Checking them makes a change in the second update visible.
        ASSERT_TRUE(window().ctlAirFlow->Enabled());
        ASSERT_EQ(window().picErr(10)->BackColor(), vbWindowBackground);
        // The bad value with a new fault, new settings and a module behind it.
        update(QString::fromLatin1(c.field) +
               QStringLiteral(" DET_GetSmokeValueRatio(0)=30 DET_GetSmokeValue10SetPoint(0)=1000 "
                              "CTRL_GetFailures(10)=1 CTRL_GetValidFailureMask(10)=1 DISP_GetLedFailure=3 "
                              "DET_GetAlarmDelaySetPoint=33 GetNTCAlarmValue(2)=55 EXT_GetSerialNum(4)=777"));
        // "#" is what a field sent without a value shows, whichever label it feeds.
        EXPECT_EQ(c.shown(window()), QStringLiteral("#")) << c.field;
        EXPECT_EQ(window().ctlAirFlow->Enabled(), c.gaugeReadable) << c.field;
        // Smoke ratio 30 with setpoint 1000 shows as 0.300 %/m. This proves the smoke section was
        // still written in the same update.
        EXPECT_EQ(window().lblSmokeLevel(0)->text(), QStringLiteral("0.300 %/m")) << c.field;
        EXPECT_EQ(window().picErr(10)->BackColor(), vbYellow) << c.field;
        EXPECT_EQ(window().LedStateTable.FailureLedState, LED_ON) << c.field;
        EXPECT_EQ(window().lblAlarmDelay->text(), QStringLiteral("33")) << c.field;
        EXPECT_EQ(window().lblSensorTempAlarm(2)->text(), QStringLiteral("55.0")) << c.field;
        EXPECT_EQ(window().lblExtSerialNo(4)->text(), QStringLiteral("777")) << c.field;
    }
}

// This test goes through the frame decoder instead of update(). Simulated blocks are stamped and
// fed to DataDecoder one by one. The test then checks that the request cycle moves on to block 3
// even after a block carrying a value-less float.
TEST_F(UpdateDisplayTest, AfterAFloatWithoutValueTheNextRequestStillGoesOut) {
    devsim::QuendaDevice device(12345678);
    QString error;
    // An air temperature with exponent field 255 (0x7F800000): no value.
    ASSERT_TRUE(device.set(QStringLiteral("DET_GetFlowValue=4.25"), error));
    // DataDecoder fills this fresh, empty model, not one built by ModelWith.
    gQuendValues = std::make_unique<clsQuendValues>();
    // The serial label is set to the number the simulated device was created with.
    window().lblSerialNo(0)->setText(QStringLiteral("12345678"));
    Bytes stored;
    ASSERT_TRUE(StampFrame(device.BlockFrame(1), QDateTime(QDate(2026, 12, 13), QTime(10, 0)), stored));
    window().DataDecoder(stored);
    window().show();
    ASSERT_TRUE(StampFrame(device.BlockFrame(2), QDateTime(QDate(2026, 12, 13), QTime(10, 0)), stored));
    // Bytes 16 and 17 of the stamped block-2 frame are overwritten with 0x7F and 0x80. The
    // expectation below ties them to the air temperature, while the flow value set on the device
    // still shows.
    stored[16] = 0x7F;
    stored[17] = 0x80;
    window().DataDecoder(stored);
    EXPECT_EQ(window().lblTemperature->text(), QStringLiteral("#"));
    EXPECT_EQ(window().lblAirflowMeterPerSecond->text(), QStringLiteral("4.25 m/s")) << "shown after it";
    // Writes so far are discarded, so only what goes out in the next 99 ms of virtual time is
    // examined.
    port->takeWritten();
    timers.advanceMs(99);
    const QByteArray sent = port->takeWritten();
    ASSERT_GE(sent.size(), 4);
    // Byte 3 of the written request is compared with the block number. Blocks 1 and 2 were
    // decoded, so 3 is expected.
    EXPECT_EQ(std::uint8_t(sent[3]), 3) << "block 3 is requested next";
}

TEST_F(UpdateDisplayTest, AnUpdatePaintsEachChangedControlOnceBeforeItReturns) {
    // Establishes a first state: 10 % deviation with a band of ±20 %.
    update(QStringLiteral("DET_GetFlowValue=5.5 DET_GetFlowRefValue=5.0 DET_GetStaticFlowDevSetPoint=20"));
    // The tab with the air-flow gauge, shown.
    for (int i = 0; i < window().tabDisplay->count(); ++i) {
        // The gauge sits on some tab; making that tab current lets it become visible and get
        // painted.
        if (window().tabDisplay->widget(i)->isAncestorOf(window().ctlAirFlow))
            window().tabDisplay->setCurrentIndex(i);
    }
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    // Exposure and Settle let pending paints finish before the snapshot, so the counter below
    // starts from a quiet window.
    testsupport::Settle();
    ASSERT_TRUE(window().ctlAirFlow->isVisible());

    const testsupport::ControlStates before = testsupport::DisplayControlStates(window());
    // The counter is attached only after the before-snapshot, so earlier paints are not counted.
    testsupport::PaintCounter paints(&window());
    // A new band with its marks and a new value: five properties of one gauge.
    update(
        QStringLiteral("DET_GetFlowValue=6.0 DET_GetFlowRefValue=5.0 DET_GetStaticFlowDevSetPoint=30 "
                       "DET_GetChamberValueRatio(1)=-40 DET_GetSmokeValueRatio(0)=50 REL_GetRelState(2)=1"));
    // No event loop has run since: what shows was painted inside the update.
    const testsupport::ChangedControls changed = testsupport::ExpectOnePaintPerChangedControl(
        before, testsupport::DisplayControlStates(window()), paints);
    // At least three controls changed and at least one changed several properties. The air-flow
    // gauge changed its value (6.0 against 5.0 is 20 %), its limits and its marks (setpoint 30),
    // yet it must be painted exactly once.
    EXPECT_GE(changed.changed, 3);
    EXPECT_GE(changed.several, 1);
    EXPECT_EQ(paints.count(window().ctlAirFlow), 1);
}

TEST_F(UpdateDisplayTest, ChambersContactsAndInputs) {
    update(QStringLiteral(
        "DET_GetChamberValueRatio(1)=-40 REL_GetRelState(2)=1 BMZ_GetAlarmState(1)=1 "
        "CTRL_GetManActLineState=1 CTRL_GetEnableInputState=1 EXT_GetManActLineState(3)=1 "
        "TEM_GetNTCState(2)=3 EXT_GetIsOnline(4)=1 EXT_GetIsReleased(4)=1 EXT_GetSerialNum(4)=777"));
    // -40 % is stored in hundredths as -4000, the same scale as the air-flow gauge.
    EXPECT_FLOAT_EQ(window().ctlChamber(1)->AzWert(), -4000.0f);
    EXPECT_EQ(window().lblChamber(1)->text(), QStringLiteral("-40 %"));
    EXPECT_EQ(window().ctlRelayState(2)->Value(), 1);
    EXPECT_EQ(window().ctlRelayState(11)->Value(), 1);
    EXPECT_EQ(window().ctlRelayState(9)->Value(), 0);
    // Manual-activation state 1 reads as open (0) for the device's own input at index 20, but as
    // closed (1) for module 3. Both pictures turn yellow.
    EXPECT_EQ(window().ctlManAct(20)->Value(), 0) << "the device's state 1: open";
    EXPECT_EQ(window().picManAct(20)->BackColor(), vbYellow);
    EXPECT_EQ(window().ctlManAct(3)->Value(), 1) << "a module's state 1: closed";
    EXPECT_EQ(window().picManAct(3)->BackColor(), vbYellow);
    EXPECT_EQ(window().ctlEnable(20)->Value(), 1);
    // NTC state 3 gives sensor 2 a red background with text in the window background colour.
    EXPECT_EQ(window().lblSensorTemp(2)->BackColor(), vbRed);
    EXPECT_EQ(window().lblSensorTemp(2)->ForeColor(), vbWindowBackground);
    // Module 4 online shows green, released shows red, and cut-off, not sent, stays in the idle
    // colour.
    EXPECT_EQ(window().picExtOnline(4)->BackColor(), vbGreen);
    EXPECT_EQ(window().picExtIgnition(4)->BackColor(), vbRed);
    EXPECT_EQ(window().picExtCutOff(4)->BackColor(), vbWindowBackground);
    EXPECT_EQ(window().lblExtSerialNo(4)->text(), QStringLiteral("777"));
}

TEST_F(UpdateDisplayTest, SettingsIdentificationAndRangesFromTheDevice) {
    update(QStringLiteral(
        "DET_GetAlarmDelayMin=5 DET_GetAlarmDelayMax=30 DET_GetAlarmDelaySetPoint=12 "
        "DET_GetAirFlowFailureDelaySetPoint=125 DET_GetSmokeValue10SetPoint(1)=1500 "
        "DET_GetSmokeValue10Min(1)=200 DET_GetSmokeValue10Max(1)=4000 DET_GetDetSerialNum(1)=4711 "
        "GetBuzzerShouldBeOff=1 DET_GetUFanSetPoint=10500"));
    EXPECT_EQ(window().editorLimits().AlarmDelayMin, 5);
    EXPECT_EQ(window().editorLimits().AlarmDelayMax, 30);
    // AlarmDelayStd stays 10 because no field in this update sets it.
    EXPECT_EQ(window().editorLimits().AlarmDelayStd, 10);
    EXPECT_EQ(window().lblAlarmDelay->text(), QStringLiteral("12"));
    // Worked number: a fault delay of 125 s is split into 2 minutes and 5 seconds.
    EXPECT_EQ(window().lblFaultDelayMinutes->text(), QStringLiteral("2"));
    EXPECT_EQ(window().lblFaultDelaySeconds->text(), QStringLiteral("5"));
    // A sensitivity of 1500 shows with three decimals as 1.500, and a fan voltage of 10500 shows
    // with one decimal as 10.5.
    EXPECT_EQ(window().lblSensitivity(1)->text(), QStringLiteral("1.500"));
    EXPECT_EQ(window().lblFanVoltageNormal->text(), QStringLiteral("10.5"));
    EXPECT_FALSE(window().chkBuzzer(0)->isChecked());
    // The detector serial sent for index 1 appears on lblSerialNo2 at index 2, while the label at
    // index 0 stays hidden.
    EXPECT_EQ(window().lblSerialNo2(2)->text(), QStringLiteral("4711"));
    EXPECT_EQ(window().lblSoftwareNo(0)->text(), QStringLiteral("3104.02.015"));
    EXPECT_FALSE(shown(window().lblSerialNo2(0)));
}

TEST_F(UpdateDisplayTest, TheRelayMatrixOutsideEditModeOnly) {
    update(
        QStringLiteral("GetRelayCombineMask(0,3)=1 GetRelayCombineMask(1,14)=1 GetRelayCombineMask(1,15)=1 "
                       "GetRelayCombineMask(2,15)=1"));
    // Combine mask (0,3) ticks relay 1's box for row 3; row 2, not sent, stays unticked.
    EXPECT_TRUE(window().chkRelay1(3)->isChecked());
    EXPECT_FALSE(window().chkRelay1(2)->isChecked());
    // OR and AND as bits 14 and 15 are: neither, both, AND alone.
    const bool options[3][2] = {{false, false}, {true, true}, {false, true}};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(window().optRelay(n)(0)->isChecked(), options[n - 1][0]) << n;
        EXPECT_EQ(window().optRelay(n)(1)->isChecked(), options[n - 1][1]) << n;
    }

    // In edit mode the matrix keeps what is ticked; the rest is still refreshed.
    for (int n = 1; n <= 5; ++n) {
        // Enabling every box of the five relay columns is what puts the matrix into edit mode for
        // the next update.
        for (const auto& [row, box] : window().chkRelay(n))
            box->setEnabled(true);
    }
    window().chkRelay1(5)->setChecked(true);
    // This update sends no combine mask at all. Outside edit mode that would untick rows 3 and 5.
    // Here both stay ticked, while the alarm delay label still updates.
    update(QStringLiteral("DET_GetAlarmDelaySetPoint=33"));
    EXPECT_TRUE(window().chkRelay1(5)->isChecked());
    EXPECT_TRUE(window().chkRelay1(3)->isChecked());
    EXPECT_EQ(window().lblAlarmDelay->text(), QStringLiteral("33"));
}

TEST_F(UpdateDisplayTest, FaultLampsColoursCirclesAndVisibility) {
    update(QStringLiteral("CTRL_GetFailures(10)=1 GetSavedFailures(17)=1 CTRL_GetValidFailureMask(10)=1 "
                          "CTRL_GetValidFailureMask(17)=1"));
    // A current failure colours lamp 10 yellow without a dot. A stored failure leaves lamp 17 idle
    // but adds a dot.
    EXPECT_EQ(window().picErr(10)->BackColor(), vbYellow);
    EXPECT_FALSE(window().picErr(10)->HasDot());
    EXPECT_EQ(window().picErr(17)->BackColor(), vbWindowBackground);
    EXPECT_TRUE(window().picErr(17)->HasDot());
    // Lamp 32 turns yellow and is shown, though only lamp 10 was named; lamp 33 and legend 5 stay
    // hidden.
    EXPECT_EQ(window().picErr(32)->BackColor(), vbYellow);
    EXPECT_FALSE(window().picErr(32)->HasDot());
    EXPECT_TRUE(shown(window().picErr(32)));
    EXPECT_FALSE(shown(window().picErr(33)));
    EXPECT_FALSE(shown(window().lblErr(5)));

    // The circle goes once the stored bit clears; a mask of 0 hides every lamp and legend.
    update(QStringLiteral("CTRL_GetValidFailureMask(0)=0 CTRL_GetValidFailureMask(1)=0 "
                          "CTRL_GetValidFailureMask(2)=0 CTRL_GetValidFailureMask(3)=0"));
    EXPECT_FALSE(window().picErr(17)->HasDot());
    for (int i = 0; i < 34; ++i) {
        EXPECT_FALSE(shown(window().picErr(i))) << i;
        EXPECT_FALSE(shown(window().lblErr(i))) << i;
    }
}

TEST_F(UpdateDisplayTest, FaultLegendsInGerman) {
    // Language 1 relabels the legends; two lamps share the same German legend.
    SetLanguage(1);
    EXPECT_EQ(window().lblErr(22)->text(), QStringLiteral("Messkammer verschmutzt"));
    EXPECT_EQ(window().lblErr(23)->text(), QStringLiteral("Messkammer verschmutzt"));
    EXPECT_EQ(window().lblErr(29)->text(), QStringLiteral("frei"));
}

TEST_F(UpdateDisplayTest, FeaturesShowHideAndEnable) {
    // One detector, a pre-alarm display and programmable relays are switched on. Two modules have
    // different parameter IDs, and only module 5 has a manual-activation line.
    update(
        QStringLiteral("GetHasTwoDetectors=0 GetHasPreAlarmDisplay=1 GetHasProgRel=1 "
                       "EXT_GetSerialNum(5)=1001 EXT_GetSerialNum(9)=1002 EXT_GetParameterID(5)=0001.002.017 "
                       "EXT_GetParameterID(9)=0001.003.017 EXT_GetHasManualActivationLine(5)=1"));
    // With no second detector, its smoke frame and the alarm pictures at index 3 are hidden, as
    // are relay row 1 and relay 4's box in row 3.
    EXPECT_FALSE(shown(window().fraSmokeLevel(1)));
    EXPECT_FALSE(shown(window().picFireAlarm(3)));
    EXPECT_FALSE(shown(window().picActionAlarm(3)));
    EXPECT_TRUE(shown(window().picActionAlarm(2)));
    EXPECT_TRUE(shown(window().fraActionAlarm(1)));
    EXPECT_FALSE(shown(window().lblRelais(1)));
    EXPECT_FALSE(shown(window().chkRelay4(3)));
    EXPECT_TRUE(shown(window().chkRelay4(2)));
    EXPECT_TRUE(shown(window().lblRelais(0)));
    // The localize-learn state records the hidden smoke level too, not only the window.
    EXPECT_FALSE(static_cast<display::LocalizeLearnState&>(window().frmLocalizeLearn()).smokeLevelShown[1]);
    EXPECT_FALSE(window().tabDisplay->isTabEnabled(6));
    EXPECT_TRUE(window().tabDisplay->isTabVisible(6));
    EXPECT_TRUE(window().tabDisplay->isTabEnabled(7));
    EXPECT_FALSE(shown(window().fraExtStatus(0)));
    EXPECT_TRUE(shown(window().fraExtStatus(5)));
    // Module 5 is taken as internal and module 9 not. An internal module hides its ident button
    // and shows the internal label instead.
    EXPECT_TRUE(window().DeviceFeatures.ExtIsInternal[5]);
    EXPECT_FALSE(window().DeviceFeatures.ExtIsInternal[9]);
    EXPECT_FALSE(shown(window().cmdExtinguisherIdent(5)));
    EXPECT_TRUE(shown(window().lblExtinguishIsIntern(5)));
    EXPECT_TRUE(shown(window().cmdExtinguisherIdent(9)));
    EXPECT_TRUE(window().DeviceFeatures.ExtHasManualActivationLine[5]);
    // PlaceOf gives the container holding the control, which is shown only for the module that has
    // a manual-activation line.
    EXPECT_TRUE(shown(frmDisplay::PlaceOf(window().ctlManAct(5))));
    EXPECT_FALSE(shown(frmDisplay::PlaceOf(window().ctlManAct(9))));
    EXPECT_TRUE(window().tabDisplay->isTabEnabled(4)) << "programmable relays";
    // Without single-hole detection the localisation tab is hidden and disabled; the next test
    // turns it on.
    EXPECT_FALSE(window().tabDisplay->isTabVisible(5));
    EXPECT_FALSE(window().tabDisplay->isTabEnabled(5));
}

TEST_F(UpdateDisplayTest, LearnedHolesGiveRelayRowsAndTheLocalisationTab) {
    update(QStringLiteral("DET_GetHasSingleHoleDetection=1 DET_GetSuckTime1Min=250 DET_GetSuckTime1Max=750 "
                          "DET_GetSuckTime2Min=751 DET_GetSuckTime2Max=1500 DET_GetSuckTime3Min=1501 "
                          "DET_GetSuckTime3Max=2500 DET_GetBlowTime=30 DET_GetSuckFanLocVoltage=11500"));
    EXPECT_EQ(window().lblLocTime(0)->text(), QStringLiteral("5.0"));
    EXPECT_EQ(window().lblLocTime(2)->text(), QStringLiteral("20.0"));
    // Three suck-time ranges give three holes, and each hole adds a relay row. Rows 4 to 6 appear,
    // while 7 and 8 stay hidden.
    EXPECT_EQ(window().lblLocNumberOfHoles->text(), QStringLiteral("3"));
    EXPECT_EQ(window().lblBlowTime->text(), QStringLiteral("30"));
    // A fan voltage of 11500 shows as 11.5, like the fan setpoint earlier.
    EXPECT_EQ(window().lblSuckFanVoltage->text(), QStringLiteral("11.5"));
    for (int row = 4; row <= 6; ++row)
        EXPECT_TRUE(shown(window().lblRelais(row)) && shown(window().chkRelay5(row))) << row;
    for (int row = 7; row <= 8; ++row)
        EXPECT_FALSE(shown(window().lblRelais(row)) || shown(window().chkRelay5(row))) << row;
    EXPECT_TRUE(window().tabDisplay->isTabVisible(5));
    EXPECT_TRUE(window().tabDisplay->isTabEnabled(5));
    // The localisation data keeps the raw maximum of range 3 (2500), not the scaled label text.
    EXPECT_EQ(window().Localization.LocSuckTimeMax[2], 2500);
}

TEST_F(UpdateDisplayTest, ThresholdMarksFollowTheDevice) {
    update(QStringLiteral("DET_GetAlarmThreshold(0)=50 DET_GetPreAlarmThreshold(1)=255"));
    // Positions are compared through TwipsToPixels, so the test holds at any screen scaling.
    EXPECT_EQ(window().fraFireAlarm(0)->y(), TwipsToPixels(3365));
    EXPECT_EQ(window().fraActionAlarm(1)->y(), TwipsToPixels(-6844));
}

TEST_F(UpdateDisplayTest, IndicatorTimersOnVirtualTime) {
    update(
        QStringLiteral("DISP_GetLedOp=2 DISP_GetLedFailure=1 DISP_GetLedReleased=3 DISP_GetLedMainAlarm=0"));
    FormPicture* blinking = window().picDisplay(0);
    FormPicture* flashing = window().picDisplay(1);
    FormPicture* lit = window().picDisplay(5);
    FormPicture* mainAlarm = window().picFireAlarm(4);
    // The window's timers were started when it was loaded; start from a known phase.
    timers.advanceMs(timers.dueMs(window().tmrBlink) - timers.nowMs());
    const bool phase = blinking->BackColor() == vbGreen;
    for (int tick = 1; tick <= 4; ++tick) {
        timers.advanceMs(500);
        // The blinking indicator toggles at every tick: odd ticks differ from the starting phase
        // and even ticks match it.
        EXPECT_EQ(blinking->BackColor() == vbGreen, tick % 2 == 1 ? !phase : phase) << tick;
        EXPECT_EQ(lit->BackColor(), vbRed);
        // Overwriting the colour proves each blink tick repaints a lit indicator red again, rather
        // than painting it once.
        lit->setBackColor(vbBlue); // repainted at the next blink tick
    }
    // Main-alarm state 0 leaves the picture unfilled but with its dot.
    EXPECT_EQ(mainAlarm->FillColor(), vbWindowBackground);
    EXPECT_TRUE(mainAlarm->HasDot());

    // Flashing: lit for 100 ms, dark for 900 ms; the blink tick leaves it.
    qint64 litFrom = -1, darkFrom = -1;
    // Steps 1 ms at a time, for at most 2200 ms, until it has seen a rise to yellow followed by a
    // fall. The rise time goes to litFrom and the fall time to darkFrom.
    for (int ms = 0; ms < 2200 && (litFrom < 0 || darkFrom < 0 || darkFrom < litFrom); ++ms) {
        const bool wasLit = flashing->BackColor() == vbYellow;
        timers.advanceMs(1);
        const bool isLit = flashing->BackColor() == vbYellow;
        if (!wasLit && isLit)
            litFrom = timers.nowMs();
        if (wasLit && !isLit && litFrom >= 0)
            darkFrom = timers.nowMs();
    }
    ASSERT_GE(litFrom, 0);
    ASSERT_GT(darkFrom, litFrom);
    // The lit span must be exactly 100 ms. After 899 more ms it is still dark, and 1 ms later it
    // is lit again, a period of 1000 ms.
    EXPECT_EQ(darkFrom - litFrom, 100);
    timers.advanceMs(899);
    EXPECT_EQ(flashing->BackColor(), vbWindowBackground) << "dark for 900 ms";
    timers.advanceMs(1);
    EXPECT_EQ(flashing->BackColor(), vbYellow);
    // Painting it blue and waiting 50 ms shows no tick in that span touches a flashing indicator.
    flashing->setBackColor(vbBlue);
    timers.advanceMs(50);
    EXPECT_EQ(flashing->BackColor(), vbBlue) << "no other tick paints a flashing indicator";
}

TEST_F(UpdateDisplayTest, RandomBlocksUpdateWithoutReadingOutsideTheArrays) {
    // The fixed seed 2712 makes every run feed the same 40 rounds of random blocks.
    QRandomGenerator random(2712);
    for (int round = 0; round < 40; ++round) {
        auto model = std::make_unique<clsQuendValues>();
        for (int block = 1; block <= 5; ++block) {
            // Each of the five blocks is filled with random bytes to its full size from
            // kBlockSize. SetDataArray must accept it with a return of 0.
            Bytes data(std::size_t(quend::kBlockSize[block - 1]));
            for (auto& b : data)
                b = std::uint8_t(random.bounded(256));
            ASSERT_EQ(model->SetDataArray(data, std::int16_t(block)), 0);
        }
        gQuendValues = std::move(model);
        window().UpdateDisplay();
        // Advancing 500 ms after each update runs the indicator timers on the random state too.
        // The test passes when no round aborts.
        timers.advanceMs(500);
    }
}

} // namespace
