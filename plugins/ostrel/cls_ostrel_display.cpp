// clsOstrel: the display update, the feature frames, the threshold markers, the indicator LEDs,
// the message lamps, the localisation tab's device-driven rules and the edit confirmations.
// What to show is worked out without widgets (ostrel_display.h); here it goes into the window.
#include "plugins/ostrel/cls_ostrel.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/byte_conversions.h"
#include "plugins/common/form_text_box.h"
#include "plugins/common/format_pattern.h"
#include "plugins/common/panel_apply.h"
#include "plugins/common/twips.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_display.h"
#include "plugins/ostrel/window/frm_ostrel.h"

#include <algorithm>
#include <cmath>

using namespace ostrel;

namespace {

void setText(FormLabel* label, const QString& text) {
    label->setText(text);
}

void setRange(FormUpDown* spinner, std::int32_t min, std::int32_t max) {
    // The minimum first, as the spinner wants it.
    spinner->setMin(min);
    spinner->setMax(max);
}

void setCheck(QCheckBox* box, bool ticked) {
    box->setChecked(ticked);
}

// The hole count typed on the localisation tab, less one: the last hole index the rules
// look at (-1 for none). A text that is no number stands for no holes.
int lastHoleIndex(const QLineEdit* holes) {
    const std::optional<double> n = valuemodel::NumericValue(holes->text());
    if (!n)
        return -1;
    return std::clamp(int(std::floor(*n)) - 1, -1, 4);
}

} // namespace

// Returns at once unless both the window and the values exist, then builds the display model once
// from the values, mintTemp and mintSmoke. The order matters: the message lamps fill
// mblnErrStored, which the report reads; the localisation rules read the device min/max labels
// written in step 14; the three confirmations compare the labels just written against the edit
// boxes, so they come last.
void clsOstrel::UpdateDisplay(std::int16_t) {
    if (!mfrmOstrel || !mclsValues)
        return;
    frmOstrel* w = mfrmOstrel;
    const DisplayModel m = BuildDisplayModel(*mclsValues, {mintTemp, mintSmoke});

    // 1, 2.
    w->strAccessTitle = QStringLiteral("VESTRA MIRDAN");
    // These three read mclsValues directly rather than the model. SetLEDStates only stores the LED
    // states; the blink and flash handlers paint them later.
    PlaceThresholdMarks();
    ShowFeatureFrames();
    SetLEDStates();

    // 3. Relays. The fault relay is energised while there is no fault.
    SetBackColour(w->lblRelayFireAlarm, m.alarmRelay ? vbRed : vbWindowBackground);
    SetForeColour(w->lblRelayFireAlarm, m.alarmRelay ? vbWindowBackground : vbButtonText);
    // faultRelay true means energised, which is the no-fault state, so yellow appears only when it
    // is false.
    SetBackColour(w->lblRelayFault, m.faultRelay ? vbWindowBackground : vbYellow);

    // 4, 5. Smoke level.
    w->ctlSmokeLevel(0)->SetAzWert(m.smokeBar);
    // The second bar takes the first bar's value as read back from the control, not m.smokeBar, so
    // both bars show whatever the first one holds.
    w->ctlSmokeLevel(1)->SetAzWert(w->ctlSmokeLevel(0)->AzWert());
    // With no smoke text in the model the label keeps its earlier text.
    if (m.smokeText)
        setText(w->lblSmokeLevel, *m.smokeText);
    w->lngSmokeValue10Min = m.smokeValue10Min;

    // 6. Temperature.
    setText(w->lblTemperature, m.temperature);

    // 7. Airflow gauge: marks, set point, then the maximum before the minimum.
    ctlPelgor* airFlow = w->ctlAirFlow;
    airFlow->SetMarkenTxtSoll(QStringLiteral("0 %"));
    airFlow->SetMarkenTxtMax(m.airFlowMarkMax);
    airFlow->SetMarkenTxtMin(m.airFlowMarkMin);
    airFlow->SetAzSollWert(0);
    airFlow->SetAzLimitMax(m.airFlowLimitMax);
    airFlow->SetAzLimitMin(m.airFlowLimitMin);
    // There are three cases. An unreadable flow greys the gauge. A readable flow with a reference
    // sets the value and enables the gauge. A readable flow without a reference touches neither,
    // so the gauge keeps its previous value and enabled state.
    if (!m.airFlowReadable) {
        // No deviation to show: the gauge keeps its place but greys and hides its old value.
        airFlow->SetEnabled(false);
    } else if (!m.noFlowReference) {
        airFlow->SetAzWert(m.airFlowValue);
        airFlow->SetEnabled(true);
    }
    setText(w->lblAirFlow, m.airFlowText);
    setText(w->lblAirflowMeterPerSecond, m.airSpeed);

    // 8. Chamber gauge.
    ctlPelgor* chamber = w->ctlChamber;
    chamber->SetAzSollWert(0);
    // The chamber gauge's limits are fixed at plus and minus 10000 for every device, unlike the
    // airflow limits, which come from the model.
    chamber->SetAzLimitMax(10000);
    chamber->SetAzLimitMin(-10000);
    chamber->SetAzWert(m.chamberValue);
    setText(w->lblChamber, m.chamberText);

    // 9. Software and parameter number.
    setText(w->lblSoftwareNo(0), m.softwareNo);
    setText(w->lblSoftwareNo(1), m.parameterNo);
    w->lblSoftwareNo(1)->setVisible(m.showParameterNo);
    w->lblSoftwareNoLegend(1)->setVisible(m.showParameterNo);

    // 10. Settings tab: the device's values and the spinners' ranges.
    setText(w->lblSensitivity, m.sensitivity);
    // Spinner ranges come from the model, except the pre-alarm threshold (10 to 80) and the fault
    // delay seconds (0 to 59), which are fixed.
    setRange(w->ctrSensitivity, m.sensitivityMin, m.sensitivityMax);
    setText(w->lblPreAlarmThreshold, m.preAlarmThreshold);
    setRange(w->ctrPreAlarmThreshold, 10, 80);
    setText(w->lblAlarmDelay, m.alarmDelay);
    setRange(w->ctrAlarmDelay, m.alarmDelayMin, m.alarmDelayMax);
    setText(w->lblAirFlowRange, m.airFlowRange);
    setRange(w->ctrAirFlowRange, m.airFlowRangeMin, m.airFlowRangeMax);
    setText(w->lblFaultDelaySeconds, m.faultDelaySeconds);
    setText(w->lblFaultDelayMinutes, m.faultDelayMinutes);
    setRange(w->ctrFaultDelayMinutes, m.faultDelayMinutesMin, m.faultDelayMinutesMax);
    setRange(w->ctrFaultDelaySeconds, 0, 59);
    // These failure delay limits are stored on the window; no spinner gets them here.
    w->lngFailureDelayMin = m.failureDelayMin;
    w->lngFailureDelayMax = m.failureDelayMax;
    // Index 0 of each checkbox pair shows the device's state. ConfirmSettings compares index 1,
    // the edited copy, against it.
    setCheck(w->chkFaultStore(0), m.faultStore);
    setCheck(w->chkDynamicAirflow(0), m.dynamicAirflow);
    setCheck(w->chkLocalization(0), m.localization);
    setCheck(w->chkDelvari(0), m.delvari);
    setCheck(w->chkAlarmAfterLoc(0), m.alarmAfterLoc);

    // 11. Airflow tab.
    setText(w->lblAltitude, m.altitude);
    setText(w->lblAirPressure, m.airPressure);
    setText(w->lblFanVoltageNormal, m.fanVoltageNormal);
    setRange(w->ctrFanVoltageNormal, m.uFanMin, m.uFanMax);

    // 12, 13.
    ShowMessageLamps();
    // The fan voltage limits go both to the spinner above and to window fields. The blow time
    // limits 10 to 255 are fixed.
    w->lngUFanMin = m.uFanMin;
    w->lngUFanMax = m.uFanMax;
    w->intBlowTimeMin = 10;
    w->intBlowTimeMax = 255;

    // 14. Localisation tab: the device's values.
    w->blnLocLearningIsOn = m.learning;
    for (int i = 0; i < 5; ++i) {
        setText(w->lblLocTimeDeviceMin(i), m.deviceMin[std::size_t(i)]);
        setText(w->lblLocTimeDeviceMax(i), m.deviceMax[std::size_t(i)]);
    }
    setText(w->lblLocTimeMeasured, m.timeMeasured);
    for (int i = 0; i < 5; ++i)
        setText(w->lblLocTime(i), m.transportTimes[std::size_t(i)]);
    // The fire place text is built from the five hole place labels as they read now, with mstrOff
    // passed for the off case.
    std::array<QString, 5> holes;
    for (int i = 0; i < 5; ++i)
        holes[std::size_t(i)] = w->lblLocPlace(i)->text();
    setText(w->lblFirePlace, FirePlaceText(m.firePlace, mstrOff, holes));
    // This label shows the device's hole count. The editable txtLocNumberOfHoles, which the rules
    // read, is a separate box.
    setText(w->lblLocNumberOfHoles, QString::number(m.holes));
    setText(w->lblBlowTime, m.blowTime);
    setText(w->lblSuckFanVoltage, m.suckFanVoltage);
    setText(w->lblBlowFanVoltage, m.blowFanVoltage);

    // 15 to 18.
    ApplyLocalizationRules(m.learning, m.measuring);
    ConfirmSettings();
    ConfirmAirFlow();
    ConfirmLocParameters();
}

// --- Frames, markers and LEDs -------------------------------------------------------------------

void clsOstrel::PlaceThresholdMarks() {
    // Dereferences mfrmOstrel and mclsValues without checks, so both must be set, as UpdateDisplay
    // ensures. The main alarm frame and the pre-alarm frame each get a top derived from their
    // threshold in twips and converted to pixels. The x position is kept, and a frame moves only
    // when its top changes.
    frmOstrel* w = mfrmOstrel;
    for (const auto& [frame, threshold] :
         {std::pair{w->fraFireAlarm, int(mclsValues->GetMainAlarmThreshold())},
          std::pair{w->fraActionAlarm, int(mclsValues->GetPreAlarmThreshold())}}) {
        const int top = TwipsToPixels(ThresholdMarkTopTwips(threshold));
        if (frame->y() != top)
            frame->move(frame->x(), top);
    }
}

// Needs mfrmOstrel and mclsValues set. Each frame's visibility follows one feature flag of the
// device, so a frame can show again after a device change.
void clsOstrel::ShowFeatureFrames() {
    frmOstrel* w = mfrmOstrel;
    const FeatureFrames f = FeatureFramesOf(*mclsValues);
    w->fraAirFlow->setVisible(f.hasFlow);
    for (int i = 0; i < 3; ++i)
        w->fraHasAirFlow(i)->setVisible(f.hasFlow);
    w->lblAirflowMeterPerSecond->setVisible(f.hasFlow);
    // This overrides the loop for the middle frame, which follows dynamic flow alone. With hasFlow
    // set and hasDynFlow not, frames 0 and 2 show and frame 1 hides.
    w->fraHasAirFlow(1)->setVisible(f.hasDynFlow);
    // The air speed's legend stands where the temperature's would.
    const bool speedShown = !w->lblAirflowMeterPerSecond->isHidden();
    w->lblTemperatureLegend(0)->setVisible(!speedShown);
    w->lblTemperatureLegend(1)->setVisible(speedShown);
    w->fraHasDelvari->setVisible(f.hasDelvari);
    w->fraActionAlarm->setVisible(f.hasPreAlarm);
    // A device without single-hole detection has no localisation tab.
    if (w->tabDisplay->isTabVisible(3) != f.hasSingleHole)
        w->tabDisplay->setTabVisible(3, f.hasSingleHole);
    w->fraFirePlace->setVisible(f.hasSingleHole);
    w->fraHasLocalization->setVisible(f.hasSingleHole);
    w->fraFanVoltageNormal->setVisible(f.hasFanSupply);
    w->fraSettingsAirFlow->setVisible(f.settingsAirFlow);
    w->fraPreAlarmThreshold->setVisible(f.preAlarmAndLoc);
    w->fraAlarmAfterLoc->setVisible(f.preAlarmAndLoc);
}

// Copies six of the eight LED states the blink handlers paint. The two learn LEDs are set by
// ApplyLocalizationRules instead.
void clsOstrel::SetLEDStates() {
    const LedStates s = LedStatesOf(*mclsValues);
    mlngOpLED = s.op;
    mlngFailLED = s.fail;
    mlngPreAlarmLED = s.preAlarm;
    mlngAlarmLED = s.alarm;
    mlngFirePlaceLED = s.firePlace;
    mlngAirFlowInitLED = s.airFlowInit;
}

namespace {

// Pairs one LED picture with its current state and the colour it shows when lit.
struct LedPicture {
    std::int32_t state;
    FormPicture* picture;
    OLE_COLOR lit;
};

} // namespace

// The LED pictures in the order they are painted, with their states and lit colours.
static std::array<LedPicture, 12> ledPictures(frmOstrel* w, std::int32_t fail, std::int32_t op,
                                              std::int32_t preAlarm, std::int32_t alarm,
                                              const std::array<std::int32_t, 5>& firePlace,
                                              std::int32_t airFlowInit, std::int32_t learnMode,
                                              std::int32_t learnActiv) {
    // Twelve entries: fault, operating, pre-alarm, fire alarm, the five fire places, airflow init,
    // learn mode and learn active.
    return {{{fail, w->picFault, vbYellow},
             {op, w->picOperating, vbGreen},
             {preAlarm, w->picActionAlarm, vbRed},
             {alarm, w->picFireAlarm, vbRed},
             {firePlace[0], w->picFirePlace(0), vbRed},
             {firePlace[1], w->picFirePlace(1), vbRed},
             {firePlace[2], w->picFirePlace(2), vbRed},
             {firePlace[3], w->picFirePlace(3), vbRed},
             {firePlace[4], w->picFirePlace(4), vbRed},
             {airFlowInit, w->picAirFlowInitLED, vbGreen},
             {learnMode, w->picLocLearnModeLED, vbGreen},
             {learnActiv, w->picLocLearnActivLED, vbGreen}}};
}

// The array is rebuilt on each call from the current member states, so a state changed by
// UpdateDisplay shows at the next phase. When BlinkColour gives no colour for a state, that
// picture keeps its colour and the flash handler may paint it instead.
void clsOstrel::mfrmOstrel_NotifyBlink(bool blnPhase) {
    if (!mfrmOstrel)
        return;
    for (const LedPicture& led :
         ledPictures(mfrmOstrel, mlngFailLED, mlngOpLED, mlngPreAlarmLED, mlngAlarmLED, mlngFirePlaceLED,
                     mlngAirFlowInitLED, mlngLocLearnModeLED, mlngLocLearnActivLED)) {
        if (const std::optional<OLE_COLOR> c = BlinkColour(led.state, blnPhase, led.lit))
            led.picture->setBackColor(*c);
    }
}

// Works like the blink handler but uses FlashColour, so each LED takes its colour from whichever
// of the two handlers returns one for its state.
void clsOstrel::mfrmOstrel_NotifyFlash(bool blnPhase) {
    if (!mfrmOstrel)
        return;
    for (const LedPicture& led :
         ledPictures(mfrmOstrel, mlngFailLED, mlngOpLED, mlngPreAlarmLED, mlngAlarmLED, mlngFirePlaceLED,
                     mlngAirFlowInitLED, mlngLocLearnModeLED, mlngLocLearnActivLED)) {
        if (const std::optional<OLE_COLOR> c = FlashColour(led.state, blnPhase, led.lit))
            led.picture->setBackColor(*c);
    }
}

// --- Message lamps ------------------------------------------------------------------------------

void clsOstrel::ShowMessageLamps() {
    // Both flag arrays are cleared first, so a lamp no longer pending or stored drops out. Only
    // indices listed in kLampOrder are visited; any other lamp keeps false flags and untouched
    // widgets.
    frmOstrel* w = mfrmOstrel;
    mblnErrState.fill(false);
    mblnErrStored.fill(false);
    const std::array<LampState, 10> lamps = LampStatesOf(*mclsValues);
    for (const int i : kLampOrder) {
        const LampState& lamp = lamps[std::size_t(i)];
        FormPicture* picture = w->picErr(i);
        // A new background also wipes the dot of an earlier stored state.
        picture->setBackColor(lamp.pending ? vbYellow : vbWindowBackground);
        if (lamp.pending)
            mblnErrState[std::size_t(i)] = true;
        if (lamp.stored) {
            mblnErrStored[std::size_t(i)] = true;
            // The dot is drawn only on a lamp that is not pending. A lamp both pending and stored
            // shows plain yellow, though both flags are set.
            if (picture->BackColor() != vbYellow)
                picture->DrawDot();
        }
        // An invalid lamp is hidden with its label, but its flags are still recorded.
        picture->setVisible(lamp.valid);
        w->lblErr(i)->setVisible(lamp.valid);
    }
}

// --- Localisation tab ---------------------------------------------------------------------------

void clsOstrel::ApplyLocalizationRules(bool learning, bool measuring) {
    frmOstrel* w = mfrmOstrel;
    // One setting each for the assume button, the hole options, the time boxes, the four parameter
    // boxes and the two temporary blow time boxes.
    auto enableInputs = [w](bool assume, bool holes, bool times, bool parameters, bool presetTime) {
        w->cmdLocParameterAssume->setEnabled(assume);
        for (int i = 0; i < 5; ++i) {
            w->optLocHole(i)->setEnabled(holes);
            w->txtLocTime(i)->setEnabled(times);
        }
        for (QWidget* box :
             {w->txtLocNumberOfHoles, w->txtBlowTime, w->txtSuckFanVoltage, w->txtBlowFanVoltage})
            box->setEnabled(parameters);
        w->txtLocTemporaryBlowTimeMinutes->setEnabled(presetTime);
        w->txtLocTemporaryBlowTimeSeconds->setEnabled(presetTime);
    };

    // Idle: every input is enabled, and the measurement marker and the learned hole bits are
    // reset.
    if (!learning && !measuring) {
        mlngLocLearnModeLED = LED_OFF;
        mlngLocLearnActivLED = LED_OFF;
        enableInputs(true, true, true, true, true);
        mintLocMeasureSeen = 0;
        mintLocLearnedHoles = 0;
    } else if (learning && measuring) {
        mlngLocLearnModeLED = LED_ON;
        mlngLocLearnActivLED = LED_BLINK;
        // "Abbrechen" takes the place of "Start" in the layouts that have one.
        w->cmdLocSingleHoleLearningStart->hide();
        // The abort button shows only where cmdLocParameterAbort is not hidden; the start button
        // shows under the same condition.
        w->cmdLocSingleHoleLearningAbort->move(w->cmdLocSingleHoleLearningStart->pos());
        w->cmdLocSingleHoleLearningAbort->setVisible(!w->cmdLocParameterAbort->isHidden());
        enableInputs(false, false, false, false, false);
        mintLocMeasureSeen = 1;
    } else if (learning && !measuring) {
        mlngLocLearnModeLED = LED_ON;
        mlngLocLearnActivLED = LED_OFF;
        w->cmdLocSingleHoleLearningStart->setVisible(!w->cmdLocParameterAbort->isHidden());
        w->cmdLocSingleHoleLearningAbort->hide();
        for (int i = 0; i < 5; ++i) {
            w->optLocHole(i)->setEnabled(true);
            w->txtLocTime(i)->setEnabled(false);
        }
        for (QWidget* box :
             {w->txtLocNumberOfHoles, w->txtBlowTime, w->txtSuckFanVoltage, w->txtBlowFanVoltage})
            box->setEnabled(false);
        w->txtLocTemporaryBlowTimeMinutes->setEnabled(true);
        w->txtLocTemporaryBlowTimeSeconds->setEnabled(true);
        const int n = lastHoleIndex(w->txtLocNumberOfHoles);
        // A measurement that ended by itself; a stopped one leaves no result.
        if (mintLocMeasureSeen != 0 && !mblnLearnStopSent)
            EvaluateMeasurement(n);
        // Marking runs after the evaluation, so a box that is both learned and invalid ends up
        // yellow, not green.
        MarkInvalidTransportTimes(n);
        // Assume is enabled only when none of the first n+1 time boxes is yellow. With n = -1 the
        // loop is skipped and Assume is enabled.
        bool anyYellow = false;
        for (int i = 0; i <= n; ++i)
            anyYellow = anyYellow || TextBoxBackColor(w->txtLocTime(i)) == vbYellow;
        w->cmdLocParameterAssume->setEnabled(!anyYellow);
        // Resetting both flags makes each measurement evaluate once. mintLocLearnedHoles is not
        // reset here, so learned holes add up until the idle state clears them.
        mintLocMeasureSeen = 0;
        mblnLearnStopSent = false;
    }
    // Measuring outside learn mode changes nothing.
}

// s is the device's suck time for the fire place. Each hole up to n is lit red when s falls within
// its device window, judged from the min and max label texts.
void clsOstrel::EvaluateMeasurement(int n) {
    frmOstrel* w = mfrmOstrel;
    const double s = mclsValues->LOC_GetFirePlaceSuckTime();
    for (int i = 0; i <= n; ++i) {
        const bool here =
            InDeviceWindow(s, w->lblLocTimeDeviceMin(i)->text(), w->lblLocTimeDeviceMax(i)->text());
        w->picLocFirePlaceTest(i)->setBackColor(here ? vbRed : vbWindowBackground);
    }
    for (int i = 0; i <= n; ++i) {
        if (!w->optLocHole(i)->isChecked())
            continue;
        // Every checked hole gets s/100 with one decimal, so an s of 1234 shows as 12.3, and its
        // bit is set: hole 2 sets the value 4.
        w->txtLocTime(i)->setText(FormatPattern(s / 100, u"#0.0"));
        mintLocLearnedHoles = std::int16_t(mintLocLearnedHoles | (1 << i));
    }
    // All learned holes turn green, including those from earlier measurements in the same learn
    // session.
    for (int i = 0; i <= n; ++i) {
        if (mintLocLearnedHoles & (1 << i))
            SetTextBoxBackColor(w->txtLocTime(i), vbGreen);
    }
}

// Reads all five time texts, but InvalidTransportTimes is given n. This only sets yellow; boxes it
// does not flag keep their current colour.
void clsOstrel::MarkInvalidTransportTimes(int n) {
    frmOstrel* w = mfrmOstrel;
    std::array<QString, 5> times;
    for (int i = 0; i < 5; ++i)
        times[std::size_t(i)] = w->txtLocTime(i)->text();
    const std::array<bool, 5> yellow = InvalidTransportTimes(times, n);
    for (int i = 0; i < 5; ++i) {
        if (yellow[std::size_t(i)])
            SetTextBoxBackColor(w->txtLocTime(i), vbYellow);
    }
}

// --- Edit confirmations -------------------------------------------------------------------------

void clsOstrel::ConfirmSettings() {
    // Runs only while a settings edit is awaiting confirmation. The flag is cleared, then set
    // again if any device label differs from its edit box by SameNumber, or any checkbox pair
    // differs. When everything matches, the Cancel handler runs.
    if (!mblnSettingsSent)
        return;
    frmOstrel* w = mfrmOstrel;
    mblnSettingsSent = false;
    const std::pair<FormLabel*, QLineEdit*> values[] = {{w->lblAirFlowRange, w->txtAirFlowRange},
                                                        {w->lblSensitivity, w->txtSensitivity},
                                                        {w->lblPreAlarmThreshold, w->txtPreAlarmThreshold},
                                                        {w->lblAlarmDelay, w->txtAlarmDelay},
                                                        {w->lblFaultDelayMinutes, w->txtFaultDelayMinutes},
                                                        {w->lblFaultDelaySeconds, w->txtFaultDelaySeconds}};
    for (const auto& [label, box] : values) {
        if (!SameNumber(label->text(), box->text()))
            mblnSettingsSent = true;
    }
    for (ControlArray<QCheckBox>* pair : {&w->chkLocalization, &w->chkDelvari, &w->chkAlarmAfterLoc,
                                          &w->chkFaultStore, &w->chkDynamicAirflow}) {
        // (1) is the edited copy and (0) the device's state, as written by UpdateDisplay.
        if ((*pair)(1)->checkState() != (*pair)(0)->checkState())
            mblnSettingsSent = true;
    }
    if (!mblnSettingsSent)
        w->cmdSettingsCancel_Click();
}

// Same scheme as ConfirmSettings, for the fan voltage, altitude and air pressure.
void clsOstrel::ConfirmAirFlow() {
    if (!mblnAirFlowInitSent)
        return;
    frmOstrel* w = mfrmOstrel;
    mblnAirFlowInitSent = false;
    const std::pair<FormLabel*, QLineEdit*> values[] = {{w->lblFanVoltageNormal, w->txtFanVoltageNormal},
                                                        {w->lblAltitude, w->txtAltitude},
                                                        {w->lblAirPressure, w->txtAirPressure}};
    for (const auto& [label, box] : values) {
        if (!SameNumber(label->text(), box->text()))
            mblnAirFlowInitSent = true;
    }
    if (!mblnAirFlowInitSent)
        w->cmdAirFlowCancel_Click();
}

// Unlike the other two confirmations, it compares texts exactly. The edited min/max labels must
// equal the device labels for all five holes, and the three parameters must equal their boxes.
void clsOstrel::ConfirmLocParameters() {
    if (!mblnLocParameterSent)
        return;
    frmOstrel* w = mfrmOstrel;
    mblnLocParameterSent = false;
    for (int i = 0; i < 5; ++i) {
        if (w->lblLocTimeMin(i)->text() != w->lblLocTimeDeviceMin(i)->text() ||
            w->lblLocTimeMax(i)->text() != w->lblLocTimeDeviceMax(i)->text())
            mblnLocParameterSent = true;
    }
    const std::pair<FormLabel*, QLineEdit*> values[] = {{w->lblBlowTime, w->txtBlowTime},
                                                        {w->lblBlowFanVoltage, w->txtBlowFanVoltage},
                                                        {w->lblSuckFanVoltage, w->txtSuckFanVoltage}};
    for (const auto& [label, box] : values) {
        if (label->text() != box->text())
            mblnLocParameterSent = true;
    }
    if (mblnLocParameterSent)
        return;
    // Once confirmed, the hole count box is set back to 5 and run through its validate handler
    // before the device's localisation data is redisplayed.
    w->txtLocNumberOfHoles->setText(QStringLiteral("5"));
    bool cancel = false;
    w->txtLocNumberOfHoles_Validate(cancel);
    w->DisplayLocalizationDeviceData();
}
