// The settings and air-flow editors of the device window: entering edit mode from the labels,
// the tooltips from the ranges, "Standard", the spinners, sending through the builders and the
// way back.
#include "plugins/common/form_text_box.h"
#include "plugins/common/twips.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/device_window/tests/block_fixture.h"
#include "service/device_window/tests/display_fixture.h"
#include "testsupport/manual_timer_clock.h"

#include <QToolButton>

namespace {

// Works like the relay fixture, except that update writes the serial into every serial label
// before refreshing and the timers run on virtual time.
class SettingsEditorTest : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        loadDisplay();
    }
    void update(const QString& fields) {
        auto model = displaytest::ModelWith(fields);
        // If ModelWith failed fatally, no model is installed and the window is not refreshed.
        ASSERT_FALSE(HasFatalFailure());
        gQuendValues = std::move(model);
        // The device as the cycle takes it up: the builders put its serial number in.
        for (const auto& [i, label] : window().lblSerialNo)
            label->setText(QStringLiteral("12345678"));
        window().UpdateDisplay();
    }
    clsQuendValues& values() { return *dynamic_cast<clsQuendValues*>(gQuendValues.get()); }
    // Uses isHidden rather than isVisible, so the check holds while the window itself is not
    // shown.
    static bool shown(const QWidget* w) { return !w->isHidden(); }
    // Converts twips to pixels for the unit labels' offsets: 1080 twips in edit mode and 850
    // outside it.
    static int unitOffset(int twips) { return TwipsToPixels(twips); }
    // What went on the line since the last look.
    QByteArray sent() { return port->takeWritten(); }

    testsupport::ManualTimerClock timers; // made before the window, so its timers count on it
};

// The values are in device units. The fault delay is in seconds, so 150 shows as 2 min 30 s; the
// sensitivity is in thousandths of %/m, so 1500 shows as 1.500; and the fan voltage is in mV, so
// 10500 shows as 10.5 V.
const QString kDevice = QStringLiteral(
    "DET_GetAlarmDelayMin=0 DET_GetAlarmDelayMax=60 DET_GetAlarmDelaySetPoint=15 GetExtinguishDelay=20 "
    "DET_GetStaticFlowDevMin=10 DET_GetStaticFlowDevMax=95 DET_GetStaticFlowDevSetPoint=40 "
    "DET_GetAirFlowFailureDelayMin=30 DET_GetAirFlowFailureDelayMax=3600 "
    "DET_GetAirFlowFailureDelaySetPoint=150 "
    "DET_GetSmokeValue10Min(0)=15 DET_GetSmokeValue10Max(0)=2000 DET_GetSmokeValue10SetPoint(0)=1500 "
    "DET_GetSmokeValue10Min(1)=25 DET_GetSmokeValue10Max(1)=2000 DET_GetSmokeValue10SetPoint(1)=500 "
    "DET_GetPreAlarmThreshold(0)=50 DET_GetPreAlarmThreshold(1)=70 "
    "DET_GetUFanMin=8000 DET_GetUFanMax=12000 DET_GetUFanSetPoint=10500 "
    "DET_GetAltitude=200 DET_GetAirPressureSetPoint=1000");

// For each row the box takes the label's text and the spinner its value. The tooltip shows the
// range with the unit, the unit label moves 1080 twips right of the box, and the box is white.
// Only the settings group enters edit mode, so the air-flow group keeps its labels.
TEST_F(SettingsEditorTest, EinstellenPutsTheDeviceValuesIntoBoxesAndSpinnersBesideTheirUnits) {
    update(kDevice);
    frmDisplay& w = window();
    ASSERT_FALSE(w.SettingsEditMode());
    w.cmdSettings->click();
    EXPECT_TRUE(w.SettingsEditMode());

    struct Row {
        FormLabel* value;
        QLineEdit* text;
        FormUpDown* spin;
        FormLabel* unit;
        const char* shown;
        std::int32_t spinValue;
        QString toolTip;
    };
    // Both fault-delay boxes share one tooltip. It splits the range of 30 s to 3600 s into minutes
    // and seconds, giving 0 min 30 s - 60 min 0 s in the units' own texts.
    const QString faultTip = QStringLiteral("0 ") + w.lblFaultDelayMinutesUnit->text() +
                             QStringLiteral(" 30 ") + w.lblFaultDelaySecondsUnit->text() +
                             QStringLiteral(" - 60 ") + w.lblFaultDelayMinutesUnit->text() +
                             QStringLiteral(" 0 ") + w.lblFaultDelaySecondsUnit->text();
    const Row rows[] = {
        {w.lblAlarmDelay, w.txtAlarmDelay, w.ctrAlarmDelay, w.lblAlarmDelayUnit, "15", 15,
         QStringLiteral("0 - 60 ") + w.lblAlarmDelayUnit->text()},
        {w.lblExtinguishDelay, w.txtExtinguishDelay, w.ctrExtinguishDelay, w.lblExtinguishDelayUnit, "20", 20,
         QStringLiteral("0 - 60 ") + w.lblExtinguishDelayUnit->text()},
        {w.lblAirFlowRange, w.txtAirFlowRange, w.ctrAirFlowRange, w.lblAirFlowRangeUnit, "40", 40,
         QStringLiteral("10 - 95 ") + w.lblAirFlowRangeUnit->text()},
        {w.lblFaultDelayMinutes, w.txtFaultDelayMinutes, w.ctrFaultDelayMinutes, w.lblFaultDelayMinutesUnit,
         "2", 2, faultTip},
        {w.lblFaultDelaySeconds, w.txtFaultDelaySeconds, w.ctrFaultDelaySeconds, w.lblFaultDelaySecondsUnit,
         "30", 30, faultTip},
        {w.lblSensitivity(0), w.txtSensitivity(0), w.ctrSensitivity(0), w.lblSensitivityUnit(0), "1.500",
         1500, QStringLiteral("0.015 - 2.000 %/m")},
        {w.lblSensitivity(1), w.txtSensitivity(1), w.ctrSensitivity(1), w.lblSensitivityUnit(1), "0.500", 500,
         QStringLiteral("0.025 - 2.000 %/m")},
        {w.lblPreAlarmThreshold(1), w.txtPreAlarmThreshold(1), w.ctrPreAlarmThreshold(1),
         w.lblPreAlarmThresholdUnit(1), "70", 70,
         QStringLiteral("10 - 80 ") + w.lblPreAlarmThresholdUnit(1)->text()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text->objectName().toStdString());
        EXPECT_EQ(r.text->text(), QString::fromLatin1(r.shown));
        EXPECT_EQ(r.spin->Value(), r.spinValue);
        EXPECT_EQ(r.text->toolTip(), r.toolTip);
        EXPECT_TRUE(shown(r.text));
        EXPECT_TRUE(shown(r.spin));
        EXPECT_FALSE(shown(r.value));
        EXPECT_EQ(r.unit->x(), r.text->x() + unitOffset(1080));
        EXPECT_EQ(TextBoxBackColor(r.text), vbWindowBackground);
    }
    EXPECT_FALSE(shown(w.cmdSettings));
    for (QPushButton* b : {w.cmdSettingsCancel, w.cmdSettingsStandard, w.cmdSettingsAssume})
        EXPECT_TRUE(shown(b));
    // The air-flow editor is a group of its own.
    EXPECT_TRUE(shown(w.lblAltitude));
    EXPECT_TRUE(shown(w.cmdAirFlowSet));
}

// Switches come in pairs: index 0 shows the device and index 1 is the editable copy. Delvari's
// editable copies are 1 and 3, one for each detector. A buzzer "should be off" of 1 leaves box 1
// unticked.
TEST_F(SettingsEditorTest, EinstellenTakesTheSwitchesAndSkipsASpinnerThatCannotTakeItsLabel) {
    update(kDevice + QStringLiteral(" GetBuzzerShouldBeOff=1 DET_GetFailureStorageIsOn=1 "
                                    "DET_GetDelvariShouldBeOn(0)=0 DET_GetDelvariShouldBeOn(1)=1"));
    frmDisplay& w = window();
    // A return of 0 from setValue counts as accepted. The spinners start at 7 and 8 so that any
    // change by Einstellen would show.
    ASSERT_EQ(w.ctrAlarmDelay->setValue(7), 0);
    ASSERT_EQ(w.ctrExtinguishDelay->setValue(8), 0);
    // A caption that is no number, and one outside the spinner's range: the boxes take them,
    // the spinners keep their values.
    w.lblAlarmDelay->setText(QStringLiteral("--"));
    // "--" is not a number and 75 is above 60. The boxes copy the labels, the spinners keep 7 and
    // 8, and the air-flow range after them is still filled.
    w.lblExtinguishDelay->setText(QStringLiteral("75"));
    w.cmdSettings->click();
    EXPECT_EQ(w.txtAlarmDelay->text(), QStringLiteral("--"));
    EXPECT_EQ(w.ctrAlarmDelay->Value(), 7);
    EXPECT_EQ(w.txtExtinguishDelay->text(), QStringLiteral("75"));
    EXPECT_EQ(w.ctrExtinguishDelay->Value(), 8);
    EXPECT_EQ(w.txtAirFlowRange->text(), QStringLiteral("40")) << "the next steps still run";

    EXPECT_FALSE(w.chkBuzzer(1)->isChecked());
    EXPECT_TRUE(w.chkFaultStore(1)->isChecked());
    EXPECT_FALSE(w.chkDelvari(1)->isChecked());
    EXPECT_TRUE(w.chkDelvari(3)->isChecked());
    // For each of the five switch pairs the editable copy is shown and the device copy hidden.
    for (ControlArray<QCheckBox>* pair :
         {&w.chkBuzzer, &w.chkFaultStore, &w.chkDynamicAirflow, &w.chkLocalization, &w.chkAlarmAfterLoc}) {
        EXPECT_TRUE(shown((*pair)(1)));
        EXPECT_FALSE(shown((*pair)(0)));
    }
    EXPECT_TRUE(shown(w.chkDelvari(3)));
    EXPECT_FALSE(shown(w.chkDelvari(2)));
}

// Standard puts fixed defaults into the boxes: 10, 10, 30, 1 min 40 s and a pre-alarm of 60, with
// Delvari and the buzzer on, the other switches off and each detector's own minimum sensitivity.
// It also clears the yellow mark, shows one information box, sends nothing and stays in edit mode.
TEST_F(SettingsEditorTest, StandardFillsTheBoxesOnlyAndTheSpinnersGoOnFromTheirOldValues) {
    update(kDevice);
    frmDisplay& w = window();
    w.cmdSettings->click();
    w.chkBuzzer(1)->setChecked(false);
    w.chkDelvari(1)->setChecked(false);
    w.chkFaultStore(1)->setChecked(true);
    SetTextBoxBackColor(w.txtAlarmDelay, vbYellow);
    w.cmdSettingsStandard->click();

    EXPECT_EQ(w.txtAlarmDelay->text(), QStringLiteral("10"));
    EXPECT_EQ(w.txtExtinguishDelay->text(), QStringLiteral("10"));
    EXPECT_EQ(w.txtAirFlowRange->text(), QStringLiteral("30"));
    EXPECT_EQ(w.txtFaultDelayMinutes->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtFaultDelaySeconds->text(), QStringLiteral("40"));
    EXPECT_EQ(TextBoxBackColor(w.txtAlarmDelay), vbWindowBackground);
    EXPECT_TRUE(w.chkBuzzer(1)->isChecked());
    EXPECT_FALSE(w.chkFaultStore(1)->isChecked());
    EXPECT_FALSE(w.chkDynamicAirflow(1)->isChecked());
    EXPECT_FALSE(w.chkLocalization(1)->isChecked());
    EXPECT_FALSE(w.chkAlarmAfterLoc(1)->isChecked());
    // Each detector's own minimum sensitivity.
    EXPECT_EQ(w.txtSensitivity(0)->text(), QStringLiteral("0.015"));
    EXPECT_EQ(w.txtSensitivity(1)->text(), QStringLiteral("0.025"));
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(w.txtPreAlarmThreshold(d)->text(), QStringLiteral("60"));
        EXPECT_TRUE(w.chkDelvari(2 * d + 1)->isChecked());
    }
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));
    EXPECT_EQ(dialogs.boxes[0].prompt,
              QStringLiteral(
                  "Examine the set (Standard) values\r\nregarding the relevant application requirements!"));
    EXPECT_EQ(dialogs.boxes[0].style, vbOKOnly | vbInformation);
    EXPECT_TRUE(values().GetDeviceParameter().empty()) << "nothing is sent";
    EXPECT_TRUE(w.SettingsEditMode());

    // The spinners kept the device's values.
    EXPECT_EQ(w.ctrAlarmDelay->Value(), 15);
    // The spinners kept the device's values, so steps start from those: 15 + 1 = 16, 1500 - 100 =
    // 1.400 and 30 + 1 = 31, even though the boxes showed 10, 0.015 and 40.
    w.ctrAlarmDelay->upButton()->click();
    EXPECT_EQ(w.txtAlarmDelay->text(), QStringLiteral("16"));
    w.ctrSensitivity(0)->downButton()->click();
    EXPECT_EQ(w.txtSensitivity(0)->text(), QStringLiteral("1.400"));
    w.ctrFaultDelaySeconds->upButton()->click();
    EXPECT_EQ(w.txtFaultDelaySeconds->text(), QStringLiteral("31"));
}

// The guard sets German number formatting and restores US English when it goes out of scope, even
// when an assertion ends the test early. Both the labels and Standard write the decimal comma, and
// the spinner steps from 1500 to 1,600.
TEST_F(SettingsEditorTest, StandardWritesTheSensitivityInTheUsersNumberFormat) {
    struct GermanNumbers {
        GermanNumbers() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~GermanNumbers() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    } german;
    SetLanguage(1);
    update(kDevice);
    frmDisplay& w = window();
    w.cmdSettings->click();
    EXPECT_EQ(w.txtSensitivity(0)->text(), QStringLiteral("1,500"));
    EXPECT_EQ(w.ctrSensitivity(0)->Value(), 1500);
    w.cmdSettingsStandard->click();
    EXPECT_EQ(w.txtSensitivity(0)->text(), QStringLiteral("0,015"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt,
              QStringLiteral("Überprüfen Sie die gesetzten Standardwerte\r\n"
                             "hinsichtlich der Anforderungen der jeweiligen Applikation!"));
    w.ctrSensitivity(0)->upButton()->click();
    EXPECT_EQ(w.txtSensitivity(0)->text(), QStringLiteral("1,600"));
}

// 61 is above 60, and 0 min 20 s is below the 30 s minimum, which marks the minutes box. Nothing
// is stored and no dialog appears.
TEST_F(SettingsEditorTest, UebernehmenSendsOnlyValidValuesAndStaysInEditMode) {
    update(kDevice);
    frmDisplay& w = window();
    w.cmdSettings->click();
    w.txtAlarmDelay->setText(QStringLiteral("61"));
    w.txtFaultDelayMinutes->setText(QStringLiteral("0"));
    w.txtFaultDelaySeconds->setText(QStringLiteral("20"));
    w.cmdSettingsAssume->click();
    EXPECT_EQ(TextBoxBackColor(w.txtAlarmDelay), vbYellow);
    EXPECT_EQ(TextBoxBackColor(w.txtFaultDelayMinutes), vbYellow);
    EXPECT_EQ(TextBoxBackColor(w.txtAirFlowRange), vbWindowBackground);
    EXPECT_TRUE(values().GetDeviceParameter().empty());
    EXPECT_TRUE(dialogs.boxes.empty()) << "only the yellow boxes tell";

    // "Einstellen" again clears the marks.
    w.cmdSettings->click();
    EXPECT_EQ(TextBoxBackColor(w.txtAlarmDelay), vbWindowBackground);
    w.txtAlarmDelay->setText(QStringLiteral("25"));
    w.cmdSettingsAssume->click();
    // With 25 the telegram is stored: it starts with 10 and command 0x81, followed by the serial's
    // bytes, and the alarm delay sits in byte 22. Edit mode stays on.
    const Bytes sent = values().GetDeviceParameter();
    ASSERT_GE(sent.size(), 23u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 6), (Bytes{10, 0x81, 0x00, 0xBC, 0x61, 0x4E}));
    EXPECT_EQ(sent[22], 25) << "the alarm delay";
    EXPECT_TRUE(w.SettingsEditMode());
}

// Cancel shows the labels with the device's 15 and moves the unit label 850 twips right of them,
// while the hidden box keeps the typed 33. Einstellen then refills the boxes from the labels and
// the switches from their device copies.
TEST_F(SettingsEditorTest, AbbrechenShowsTheDeviceAgainAndEinstellenRefillsFromTheLabels) {
    update(kDevice);
    frmDisplay& w = window();
    w.cmdSettings->click();
    w.txtAlarmDelay->setText(QStringLiteral("33"));
    w.chkBuzzer(1)->setChecked(!w.chkBuzzer(0)->isChecked());
    w.cmdSettingsCancel->click();
    EXPECT_FALSE(w.SettingsEditMode());
    EXPECT_EQ(w.lblAlarmDelay->text(), QStringLiteral("15"));
    EXPECT_TRUE(shown(w.lblAlarmDelay));
    EXPECT_FALSE(shown(w.txtAlarmDelay));
    EXPECT_FALSE(shown(w.ctrAlarmDelay));
    EXPECT_EQ(w.lblAlarmDelayUnit->x(), w.lblAlarmDelay->x() + unitOffset(850));
    EXPECT_EQ(w.txtAlarmDelay->text(), QStringLiteral("33")) << "the typed value stays hidden";
    EXPECT_TRUE(shown(w.cmdSettings));
    EXPECT_FALSE(shown(w.cmdSettingsAssume));

    w.cmdSettings->click();
    EXPECT_EQ(w.txtAlarmDelay->text(), QStringLiteral("15"));
    EXPECT_EQ(w.chkBuzzer(1)->isChecked(), w.chkBuzzer(0)->isChecked());
}

// Before any update the tooltips use fixed ranges. After kDevice the fan range is 8000 to 12000
// mV, shown as 8.0 - 12.0. Entering air-flow edit mode leaves the settings group alone.
TEST_F(SettingsEditorTest, AirFlowTooltipsFollowTheDeviceRangeAndStandardSendsNothing) {
    frmDisplay& w = window();
    gQuendValues = displaytest::ModelWith(QString());
    // Before the first display update the fixed range holds.
    w.cmdAirFlowSet->click();
    EXPECT_EQ(w.txtFanVoltageNormal->toolTip(),
              QStringLiteral("9.0 - 13.5 ") + w.lblFanVoltageNormalUnit->text());
    EXPECT_EQ(w.txtAltitude->toolTip(), QStringLiteral("0 - 9000 ") + w.lblAltitudeUnit->text());
    EXPECT_EQ(w.txtAirPressure->toolTip(), QStringLiteral("700 - 1400 ") + w.lblAirPressureUnit->text());
    w.cmdAirFlowCancel->click();

    update(kDevice);
    w.cmdAirFlowSet->click();
    EXPECT_EQ(w.txtFanVoltageNormal->toolTip(),
              QStringLiteral("8.0 - 12.0 ") + w.lblFanVoltageNormalUnit->text());
    EXPECT_EQ(w.txtAltitude->text(), QStringLiteral("200"));
    EXPECT_EQ(w.ctrAltitude->Value(), 200);
    EXPECT_EQ(w.txtFanVoltageNormal->text(), QStringLiteral("10.5"));
    EXPECT_EQ(w.ctrFanVoltageNormal->Value(), 10500);
    for (auto [text, unit] : {std::pair{w.txtAltitude, w.lblAltitudeUnit},
                              {w.txtAirPressure, w.lblAirPressureUnit},
                              {w.txtFanVoltageNormal, w.lblFanVoltageNormalUnit}}) {
        EXPECT_TRUE(shown(text));
        EXPECT_EQ(unit->x(), text->x() + unitOffset(1080));
    }
    EXPECT_FALSE(shown(w.lblAltitude));
    EXPECT_TRUE(shown(w.ctrFanVoltageNormal));
    for (QPushButton* b : {w.cmdAirFlowCancel, w.cmdAirFlowStandard, w.cmdAirFlowInit})
        EXPECT_TRUE(shown(b));
    EXPECT_FALSE(shown(w.cmdAirFlowSet));
    EXPECT_FALSE(w.SettingsEditMode()) << "the settings editor is a group of its own";

    // Air-flow Standard fills in 0 m, 1013 hPa and 9.0 V, shows one dialog and sends nothing. The
    // spinners still step from the device's 200 m and 10500 mV.
    w.cmdAirFlowStandard->click();
    EXPECT_EQ(w.txtAltitude->text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtAirPressure->text(), QStringLiteral("1013"));
    EXPECT_EQ(w.txtFanVoltageNormal->text(), QStringLiteral("9.0"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));
    EXPECT_TRUE(values().GetAirFlowInitParameter().empty());
    // The spinners go on from the device's values: 25 m and 0.1 V a step.
    w.ctrAltitude->upButton()->click();
    EXPECT_EQ(w.txtAltitude->text(), QStringLiteral("225"));
    w.ctrFanVoltageNormal->downButton()->click();
    EXPECT_EQ(w.txtFanVoltageNormal->text(), QStringLiteral("10.4"));
}

// Init refuses an empty altitude and then 12.5 V, which is above the device's 12.0 V maximum. Each
// time only the bad box turns yellow and nothing is stored. With 11.0 V the telegram starts with
// 10 and 0x82 and carries the three values from byte 6 on.
TEST_F(SettingsEditorTest, InitialisierenChecksTheThreeBoxes) {
    update(kDevice);
    frmDisplay& w = window();
    w.cmdAirFlowSet->click();
    w.txtAltitude->setText(QString());
    w.cmdAirFlowInit->click();
    EXPECT_EQ(TextBoxBackColor(w.txtAltitude), vbYellow);
    EXPECT_EQ(TextBoxBackColor(w.txtAirPressure), vbWindowBackground);
    EXPECT_TRUE(values().GetAirFlowInitParameter().empty());

    w.txtAltitude->setText(QStringLiteral("300"));
    w.txtFanVoltageNormal->setText(QStringLiteral("12.5"));
    w.cmdAirFlowInit->click();
    EXPECT_EQ(TextBoxBackColor(w.txtFanVoltageNormal), vbYellow) << "above the device's 12.0 V";
    EXPECT_TRUE(values().GetAirFlowInitParameter().empty());

    w.txtFanVoltageNormal->setText(QStringLiteral("11.0"));
    w.cmdAirFlowInit->click();
    const Bytes sent = values().GetAirFlowInitParameter();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], 10);
    EXPECT_EQ(sent[1], 0x82);
    ASSERT_GE(sent.size(), 12u);
    EXPECT_EQ(Bytes(sent.begin() + 6, sent.begin() + 12), (Bytes{0x2A, 0xF8, 0x01, 0x2C, 0x03, 0xE8}))
        << "11000 mV, 300 m, 1000 hPa";
    EXPECT_FALSE(w.cmdAirFlowInit->isHidden()) << "edit mode stays on";

    // Cancel returns to the labels, with the unit label 850 twips right of them.
    w.cmdAirFlowCancel->click();
    EXPECT_TRUE(shown(w.lblAltitude));
    EXPECT_FALSE(shown(w.txtAltitude));
    EXPECT_FALSE(shown(w.ctrAltitude));
    EXPECT_EQ(w.lblAltitudeUnit->x(), w.lblAltitude->x() + unitOffset(850));
}

// sent() first discards the earlier writes, so the 0x81 at byte 3 comes from the telegram put on
// the line within 299 ms. While the device reports its old values, the comparison timer keeps
// waiting. After a matching update edit mode still holds at 99 ms and ends at 100 ms, and the
// label then shows 25.
TEST_F(SettingsEditorTest, EditModeEndsOnceTheDeviceReportsTheSentValues) {
    update(kDevice);
    frmDisplay& w = window();
    w.cmdSettings->click();
    w.txtAlarmDelay->setText(QStringLiteral("25"));
    w.chkFaultStore(1)->setChecked(true);
    w.cmdSettingsAssume->click();
    sent();
    timers.advanceMs(299);
    const QByteArray line = sent();
    ASSERT_GE(line.size(), 4);
    EXPECT_EQ(std::uint8_t(line[3]), 0x81) << line.toHex(' ').toStdString();
    EXPECT_TRUE(w.tmrCompareSettings.isActive());
    // The device still shows its old values: the editor waits, however long.
    timers.advanceMs(5000);
    EXPECT_TRUE(w.SettingsEditMode());

    update(kDevice + QStringLiteral(" DET_GetAlarmDelaySetPoint=25 DET_GetFailureStorageIsOn=1"));
    timers.advanceMs(99);
    EXPECT_TRUE(w.SettingsEditMode());
    timers.advanceMs(1);
    EXPECT_FALSE(w.SettingsEditMode());
    EXPECT_FALSE(w.tmrCompareSettings.isActive());
    EXPECT_TRUE(shown(w.lblAlarmDelay));
    EXPECT_EQ(w.lblAlarmDelay->text(), QStringLiteral("25"));
}

// The altitude matches, but the fan label reads "10.50" where 10.5 was sent, so the comparison
// does not match. Only Cancel ends edit mode and stops the timer.
TEST_F(SettingsEditorTest, AValueReportedInAnotherFormatKeepsEditModeUntilAbbrechen) {
    update(kDevice);
    frmDisplay& w = window();
    w.cmdAirFlowSet->click();
    w.txtAltitude->setText(QStringLiteral("300"));
    w.cmdAirFlowInit->click();
    timers.advanceMs(299);
    EXPECT_TRUE(w.tmrCompareAirFlowSet.isActive());
    update(kDevice + QStringLiteral(" DET_GetAltitude=300"));
    // The same number, written another way.
    w.lblFanVoltageNormal->setText(QStringLiteral("10.50"));
    timers.advanceMs(1000);
    EXPECT_TRUE(w.AirFlowEditMode());
    w.cmdAirFlowCancel->click();
    EXPECT_FALSE(w.AirFlowEditMode());
    EXPECT_FALSE(w.tmrCompareAirFlowSet.isActive());
}

// An Assume followed at once by Cancel still sends 0x81 but leaves the comparison timer off. A
// later Einstellen is therefore not closed by that telegram, even after 1000 ms.
TEST_F(SettingsEditorTest, ASettingsCommandSentWhileShowingTheDeviceLeavesALaterEinstellenOpen) {
    update(kDevice);
    frmDisplay& w = window();
    // 0x81 as the device-settings dialog sends it, while the editor shows the device.
    w.cmdSettings->click();
    w.cmdSettingsAssume->click();
    w.cmdSettingsCancel->click();
    timers.advanceMs(299);
    EXPECT_EQ(std::uint8_t(sent().at(3)), 0x81);
    EXPECT_FALSE(w.tmrCompareSettings.isActive());
    w.cmdSettings->click();
    timers.advanceMs(1000);
    EXPECT_TRUE(w.SettingsEditMode());
}

} // namespace
