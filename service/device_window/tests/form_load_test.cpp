// Form_Load: timers, menus, the fixed editor limits and every editor showing the device.
#include "controls/relay/ctl_relais.h"
#include "display_fixture.h"
#include "plugins/common/twips.h"
#include "service/base/mod_global.h"

#include <QToolTip>

using namespace displaytest;

// Loading builds the timers with their intervals but leaves them stopped and sets no request code,
// so loading alone starts no polling.
TEST_F(DisplayTest, LoadLeavesThePollTimersOffAndTheLoggerMenusHidden) {
    loadDisplay();
    frmDisplay& w = window();
    EXPECT_FALSE(w.tmrAutoSend().isActive());
    // The 99 ms auto-send interval is the step the cycle tests advance by to make the window send
    // each request.
    EXPECT_EQ(w.tmrAutoSend().interval(), 99);
    EXPECT_FALSE(w.tmrTimeout().isActive());
    EXPECT_EQ(w.tmrTimeout().interval(), 888);
    EXPECT_EQ(w.tmrReceiveLED.interval(), 100);
    // All five compare timers share one 100 ms interval and start stopped.
    for (platform::FormTimer* t : {&w.tmrCompareSettings, &w.tmrCompareAirFlowSet, &w.tmrCompareRelaySet,
                                   &w.tmrCompareSensorTempAlarmSet, &w.tmrCompareLocalizeSet}) {
        EXPECT_FALSE(t->isActive());
        EXPECT_EQ(t->interval(), 100);
    }
    EXPECT_EQ(w.RequestCode(), 0);
    EXPECT_FALSE(w.mnuLogger->isVisible());
    EXPECT_FALSE(w.mnuLogDataDev->isVisible());
    // The language pass does not bring them back.
    SetLanguage(3);
    EXPECT_FALSE(w.mnuLogger->isVisible());
    EXPECT_FALSE(w.mnuLogDataDev->isVisible());

    // Load leaves the first tab current, the five localisation times at 0 and the measured-value
    // labels on the button-face colour.
    EXPECT_EQ(w.tabDisplay->currentIndex(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.lblLocTime(i)->text(), QStringLiteral("0"));
    for (FormLabel* l : {w.lblAirflowMeterPerSecond, w.lblTemperature, w.lblAirFlow, w.lblSmokeLevel(0),
                         w.lblSmokeLevel(1), w.lblChamber(0), w.lblChamber(1)})
        EXPECT_EQ(l->BackColor(), vbButtonFace) << l->objectName().toStdString();
    // Manual-action lamp 20 and the place of its control are shown, while the window itself stays
    // hidden until a device cycle shows it.
    EXPECT_FALSE(w.picManAct(20)->isHidden());
    EXPECT_FALSE(frmDisplay::PlaceOf(w.ctlManAct(20))->isHidden());
    EXPECT_FALSE(w.isVisible());
}

// Each editor row is a value label, an edit box, an up-down control and a unit label; after load
// only the value label of each row is shown.
TEST_F(DisplayTest, EveryEditorStartsShowingTheDevice) {
    loadDisplay();
    frmDisplay& w = window();
    // The 850 twips between a value label and its unit label are converted to pixels here, so they
    // can be compared with widget x positions.
    const int unitOffset = TwipsToPixels(850);
    struct Row {
        FormLabel* value;
        QLineEdit* text;
        FormUpDown* spin;
        FormLabel* unit;
    };
    std::vector<Row> rows{
        {w.lblAlarmDelay, w.txtAlarmDelay, w.ctrAlarmDelay, w.lblAlarmDelayUnit},
        {w.lblExtinguishDelay, w.txtExtinguishDelay, w.ctrExtinguishDelay, w.lblExtinguishDelayUnit},
        {w.lblAirFlowRange, w.txtAirFlowRange, w.ctrAirFlowRange, w.lblAirFlowRangeUnit},
        {w.lblFaultDelayMinutes, w.txtFaultDelayMinutes, w.ctrFaultDelayMinutes, w.lblFaultDelayMinutesUnit},
        {w.lblFaultDelaySeconds, w.txtFaultDelaySeconds, w.ctrFaultDelaySeconds, w.lblFaultDelaySecondsUnit},
        {w.lblAltitude, w.txtAltitude, w.ctrAltitude, w.lblAltitudeUnit},
        {w.lblAirPressure, w.txtAirPressure, w.ctrAirPressure, w.lblAirPressureUnit},
        {w.lblFanVoltageNormal, w.txtFanVoltageNormal, w.ctrFanVoltageNormal, w.lblFanVoltageNormalUnit}};
    // The sensitivity and pre-alarm rows exist once for each of the two detectors, and the
    // sensor-temperature rows once for each of five sensors.
    for (int d = 0; d < 2; ++d) {
        rows.push_back(
            {w.lblSensitivity(d), w.txtSensitivity(d), w.ctrSensitivity(d), w.lblSensitivityUnit(d)});
        rows.push_back({w.lblPreAlarmThreshold(d), w.txtPreAlarmThreshold(d), w.ctrPreAlarmThreshold(d),
                        w.lblPreAlarmThresholdUnit(d)});
    }
    for (int s = 0; s < 5; ++s) {
        rows.push_back({w.lblSensorTempAlarm(s), w.txtSensorTempAlarm(s), w.ctrSensorTempAlarm(s),
                        w.lblSensorTempAlarmUnit(s)});
    }
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value->objectName().toStdString());
        EXPECT_FALSE(r.value->isHidden());
        EXPECT_TRUE(r.text->isHidden());
        EXPECT_TRUE(r.spin->isHidden());
        // The edit box sits exactly where its value label is, so showing one in place of the other
        // keeps the layout.
        EXPECT_EQ(r.value->pos(), r.text->pos());
        EXPECT_EQ(r.unit->x(), r.value->x() + unitOffset);
    }
    // In each check box pair, index 0 is shown and index 1 is hidden.
    for (ControlArray<QCheckBox>* pair :
         {&w.chkBuzzer, &w.chkFaultStore, &w.chkDynamicAirflow, &w.chkLocalization, &w.chkAlarmAfterLoc}) {
        EXPECT_FALSE((*pair)(0)->isHidden());
        EXPECT_TRUE((*pair)(1)->isHidden());
    }
    // The detector check boxes are indexed two per detector: even indices are shown, odd ones
    // hidden.
    for (int d = 0; d < 2; ++d) {
        EXPECT_FALSE(w.chkDelvari(2 * d)->isHidden());
        EXPECT_TRUE(w.chkDelvari(2 * d + 1)->isHidden());
    }
    // The boxes and options of all five relays start disabled.
    for (int n = 1; n <= 5; ++n) {
        for (const auto& [row, box] : w.chkRelay(n))
            EXPECT_FALSE(box->isEnabled());
        for (const auto& [k, option] : w.optRelay(n))
            EXPECT_FALSE(option->isEnabled());
    }
    // Only the four group buttons are shown; each group's cancel, assume, standard and init
    // buttons stay hidden.
    for (QPushButton* shown : {w.cmdSettings, w.cmdAirFlowSet, w.cmdRelaySet, w.cmdSensorTempAlarmSet})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    for (QPushButton* hidden : {w.cmdSettingsCancel, w.cmdSettingsAssume, w.cmdSettingsStandard,
                                w.cmdAirFlowCancel, w.cmdAirFlowInit, w.cmdAirFlowStandard, w.cmdRelayCancel,
                                w.cmdRelayAssume, w.cmdSensorTempAlarmCancel, w.cmdSensorTempAlarmAssume})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
}

// A new window ticks Fahrenheit only for temperature unit 2 and feet only for smoke unit 2. The
// cases with temperature 0 or 1 and smoke 1 or 3 tick Celsius and meter instead.
TEST_F(DisplayTest, TheUnitMenusCarryExactlyOneTickEach) {
    // Only the start form is made here, because each case builds its own window after setting the
    // unit globals.
    makeForm();
    struct Case {
        std::int16_t temp, smoke;
        bool fahrenheit, feet;
    };
    for (const Case& c : {Case{1, 1, false, false}, Case{2, 2, true, true}, Case{0, 3, false, false},
                          Case{2, 1, true, false}}) {
        SCOPED_TRACE(std::to_string(c.temp) + "/" + std::to_string(c.smoke));
        gTempUnit = c.temp;
        gSmokeUnit = c.smoke;
        // The window reads the unit globals when it is made, so they are set just before.
        const std::unique_ptr<frmDisplay> shown = NewQuendaDisplay(*form);
        frmDisplay& w = *shown;
        EXPECT_EQ(w.mnuFahrenheit->isChecked(), c.fahrenheit);
        EXPECT_EQ(w.mnuCelsius->isChecked(), !c.fahrenheit);
        EXPECT_EQ(w.mnuPercentFeet->isChecked(), c.feet);
        EXPECT_EQ(w.mnuPercentMeter->isChecked(), !c.feet);
    }
}

// Triggering a unit entry ticks it and unticks its partner. It also stores the unit in the global
// and in the settings: 2 for Fahrenheit or feet, 1 for Celsius or meter.
TEST_F(DisplayTest, AUnitMenuTicksItsEntryAloneAndStoresTheUnit) {
    loadDisplay();
    frmDisplay& w = window();
    w.mnuFahrenheit->trigger();
    EXPECT_TRUE(w.mnuFahrenheit->isChecked());
    EXPECT_FALSE(w.mnuCelsius->isChecked());
    EXPECT_EQ(gTempUnit, 2);
    EXPECT_EQ(setting("Temperature"), QStringLiteral("2"));
    // Clicking the ticked entry again keeps its tick.
    w.mnuFahrenheit->trigger();
    EXPECT_TRUE(w.mnuFahrenheit->isChecked());
    EXPECT_FALSE(w.mnuCelsius->isChecked());
    w.mnuCelsius->trigger();
    EXPECT_TRUE(w.mnuCelsius->isChecked());
    EXPECT_FALSE(w.mnuFahrenheit->isChecked());
    EXPECT_EQ(gTempUnit, 1);

    w.mnuPercentFeet->trigger();
    EXPECT_TRUE(w.mnuPercentFeet->isChecked());
    EXPECT_FALSE(w.mnuPercentMeter->isChecked());
    EXPECT_EQ(gSmokeUnit, 2);
    w.mnuPercentMeter->trigger();
    EXPECT_TRUE(w.mnuPercentMeter->isChecked());
    EXPECT_FALSE(w.mnuPercentFeet->isChecked());
    EXPECT_EQ(gSmokeUnit, 1);
}

// These are the fixed limits load writes into the editor limits before any device replaces four of
// their pairs.
TEST_F(DisplayTest, LoadFillsTheFixedLimitsAndTheirToolTips) {
    loadDisplay();
    frmDisplay& w = window();
    const EditorLimits& l = w.editorLimits();
    struct Limit {
        const char* name;
        std::int64_t value, expected;
    };
    // Only the first entry of each group carries the name printed on failure; the entries after it
    // print an empty name.
    for (const Limit& c : {Limit{"AlarmDelay", l.AlarmDelayMin, 0},
                           {"", l.AlarmDelayMax, 60},
                           {"", l.AlarmDelayStd, 10},
                           {"AirFlowRange", l.AirFlowRangeMin, 10},
                           {"", l.AirFlowRangeMax, 95},
                           {"", l.AirFlowRangeStd, 30},
                           {"FaultDelay", l.FaultDelayMin, 30},
                           {"", l.FaultDelayMax, 3600},
                           {"", l.FaultDelayStd, 100},
                           {"ExtinguishDelay", l.ExtinguishDelayMin, 0},
                           {"", l.ExtinguishDelayMax, 60},
                           {"", l.ExtinguishDelayStd, 10},
                           {"Buzzer", l.BuzzerStd, 1},
                           {"FaultStore", l.FaultStoreStd, 0},
                           {"DynamicAirflow", l.DynamicAirflowStd, 0},
                           {"Localization", l.LocalizationStd, 0},
                           {"AlarmAfterLoc", l.AlarmAfterLocStd, 0},
                           {"Delvari", l.DelvariStd, 1},
                           {"PreAlarmThreshold", l.PreAlarmThresholdMin, 10},
                           {"", l.PreAlarmThresholdMax, 80},
                           {"", l.PreAlarmThresholdStd, 60},
                           {"Altitude", l.AltitudeMin, 0},
                           {"", l.AltitudeMax, 9000},
                           {"", l.AltitudeStd, 0},
                           {"AirPressure", l.AirPressureMin, 700},
                           {"", l.AirPressureMax, 1400},
                           {"", l.AirPressureStd, 1013},
                           {"FanVoltage", l.FanVoltageMin, 9000},
                           {"", l.FanVoltageMax, 13500},
                           {"", l.FanVoltageStd, 9000},
                           {"SensorTempAlarm", l.SensorTempAlarmMin, 0},
                           {"", l.SensorTempAlarmMax, 1000},
                           {"AlarmResistor", l.AlarmResistorMin, 0},
                           {"", l.AlarmResistorMax, 50000000},
                           {"NormalResistor", l.NormalResistorMin, 0},
                           {"", l.NormalResistorMax, 50000000},
                           {"ResistorTolerance", l.ResistorToleranceMin, 0},
                           {"", l.ResistorToleranceMax, 99},
                           {"NtcBeta", l.NtcBetaMin, 3400},
                           {"", l.NtcBetaMax, 4500}})
        EXPECT_EQ(c.value, c.expected) << c.name;
    // The standard fault delay of 100 s is 1 min 40 s.
    EXPECT_EQ(l.FaultDelayStd / 60, 1);
    EXPECT_EQ(l.FaultDelayStd % 60, 40);

    // The expectation appends the unit label's own text, because the tooltip takes its unit from
    // that label rather than from a fixed string.
    EXPECT_EQ(w.txtAlarmDelay->toolTip(), QStringLiteral("0 - 60 ") + w.lblAlarmDelayUnit->text());
    // The fan voltage limits 9000 to 13500 are shown divided by 1000 with one decimal.
    EXPECT_EQ(w.txtFanVoltageNormal->toolTip(),
              QStringLiteral("9.0 - 13.5 ") + w.lblFanVoltageNormalUnit->text());
    // The fault delay limits 30 to 3600 s are shown as minutes and seconds.
    EXPECT_EQ(w.txtFaultDelayMinutes->toolTip(), QStringLiteral("0 min 30 s - 60 min 0 s"));
    // The sensor temperature limits 0 to 1000 appear as 0.0 to 100.0, a tenth with one decimal.
    EXPECT_EQ(w.txtSensorTempAlarm(2)->toolTip(), QStringLiteral("0.0 - 100.0 °C"));

    // A window made again starts from the fixed values.
    w.editorLimits().AlarmDelayMin = 5;
    // Calling load again overwrites the changed minimum with the fixed 0.
    w.Form_Load();
    EXPECT_EQ(w.editorLimits().AlarmDelayMin, 0);
}
