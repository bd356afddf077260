// frmOstrel: the settings editor and the airflow editor on the settings tab, their nine
// spinners, the window's check of typed numbers, and what the command builders read.
#include "platform/dialogs.h"
#include "plugins/common/form_text_box.h"
#include "plugins/common/format_pattern.h"
#include "plugins/ostrel/ostrel_editors.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "plugins/ostrel/window/ostrel_window_inputs.h"

#include <cmath>

namespace {

// A whole number as the classic runtime rounds it (half to even).
std::int64_t wholeNumber(double value) {
    // std::nearbyint rounds by the current floating-point rounding mode, which by default goes to
    // the nearest whole number with ties to even: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    return std::int64_t(std::nearbyint(value));
}

// "min - max unit" of a whole-number spinner.
QString rangeTip(const FormUpDown* spinner, const FormLabel* unit) {
    // The bounds come from the spinner as it stands and the unit from the label's current text: a
    // spinner from 0 to 100 with the unit "%" gives "0 - 100 %".
    return QStringLiteral("%1 - %2 %3").arg(spinner->Min()).arg(spinner->Max()).arg(unit->text());
}

} // namespace

// Connects the settings and airflow buttons and the nine spinners' Change signals to their
// handlers, then lets connectLocalization wire the localisation tab.
void frmOstrel::connectEditors() {
    connect(cmdSettings, &QPushButton::clicked, this, &frmOstrel::cmdSettings_Click);
    connect(cmdSettingsAssume, &QPushButton::clicked, this, &frmOstrel::cmdSettingsAssume_Click);
    connect(cmdSettingsStandard, &QPushButton::clicked, this, &frmOstrel::cmdSettingsStandard_Click);
    connect(cmdSettingsCancel, &QPushButton::clicked, this, &frmOstrel::cmdSettingsCancel_Click);
    connect(cmdAirFlowSet, &QPushButton::clicked, this, &frmOstrel::cmdAirFlowSet_Click);
    connect(cmdAirFlowInit, &QPushButton::clicked, this, &frmOstrel::cmdAirFlowInit_Click);
    connect(cmdAirFlowStandard, &QPushButton::clicked, this, &frmOstrel::cmdAirFlowStandard_Click);
    connect(cmdAirFlowCancel, &QPushButton::clicked, this, &frmOstrel::cmdAirFlowCancel_Click);

    connect(ctrSensitivity, &FormUpDown::Change, this, &frmOstrel::ctrSensitivity_Change);
    connect(ctrPreAlarmThreshold, &FormUpDown::Change, this, &frmOstrel::ctrPreAlarmThreshold_Change);
    connect(ctrAlarmDelay, &FormUpDown::Change, this, &frmOstrel::ctrAlarmDelay_Change);
    connect(ctrAirFlowRange, &FormUpDown::Change, this, &frmOstrel::ctrAirFlowRange_Change);
    connect(ctrFaultDelayMinutes, &FormUpDown::Change, this, &frmOstrel::ctrFaultDelayMinutes_Change);
    connect(ctrFaultDelaySeconds, &FormUpDown::Change, this, &frmOstrel::ctrFaultDelaySeconds_Change);
    connect(ctrFanVoltageNormal, &FormUpDown::Change, this, &frmOstrel::ctrFanVoltageNormal_Change);
    connect(ctrAltitude, &FormUpDown::Change, this, &frmOstrel::ctrAltitude_Change);
    connect(ctrAirPressure, &FormUpDown::Change, this, &frmOstrel::ctrAirPressure_Change);

    connectLocalization();
}

// The window's mInputs keeps ownership; the pointer stays valid only while it holds the object.
OstrelCommandInputs* frmOstrel::CommandInputs() const {
    return mInputs.get();
}

// intErr and dblResult are outputs only. The callers here treat intErr 0 as an accepted value and
// then rewrite the box from dblResult.
void frmOstrel::CheckInputValue(const QString& vntValue, double dblMin, double dblMax,
                                std::int16_t intDecimals, std::int16_t& intErr, double& dblResult) const {
    ostrel::CheckInputValue(vntValue, dblMin, dblMax, intDecimals, intErr, dblResult);
}

// A spinner reports acceptance by returning 0 from setValue. Callers AND the result into one flag,
// so a single refused value leads to the one out-of-range box.
bool frmOstrel::setSpinnerValue(FormUpDown* spinner, QLineEdit* box, std::int64_t value) {
    // The editor opens all the same, the refused value marked as the command builder would
    // mark it; one box for all of them comes once the editor is open.
    if (spinner->setValue(value) == 0)
        return true;
    // The yellow mark stays until the next cmdSettings_Click or cmdAirFlowSet_Click resets the box
    // to the window colour.
    SetTextBoxBackColor(box, vbYellow);
    return false;
}

void frmOstrel::showValuesOutOfRange() {
    // The box is modal. It is shown only after the editor layout is visible, so the yellow boxes
    // can already be seen behind it.
    platform::MsgBox(strMsgOutOfRange, vbExclamation | vbOKOnly, strMsgTitle);
}

// --- Spinners -----------------------------------------------------------------------------------

void frmOstrel::ctrSensitivity_Change() {
    // The sensitivity spinner counts thousandths, since cmdSettings_Click loads it as the label's
    // value times 1000. The factor 1000 and the three-decimal pattern match that scale and the
    // tool tip's format.
    ShowSpinnerValue(ctrSensitivity, txtSensitivity, 1000, u"#0.000");
}

void frmOstrel::ctrPreAlarmThreshold_Change() {
    // Whole-number spinners pass no factor or pattern; their value is shown as it is.
    ShowSpinnerValue(ctrPreAlarmThreshold, txtPreAlarmThreshold);
}

void frmOstrel::ctrAlarmDelay_Change() {
    ShowSpinnerValue(ctrAlarmDelay, txtAlarmDelay);
}

void frmOstrel::ctrAirFlowRange_Change() {
    ShowSpinnerValue(ctrAirFlowRange, txtAirFlowRange);
}

void frmOstrel::ctrFaultDelayMinutes_Change() {
    ShowSpinnerValue(ctrFaultDelayMinutes, txtFaultDelayMinutes);
}

void frmOstrel::ctrFaultDelaySeconds_Change() {
    ShowSpinnerValue(ctrFaultDelaySeconds, txtFaultDelaySeconds);
}

void frmOstrel::ctrFanVoltageNormal_Change() {
    // The fan-voltage spinner holds millivolts. The factor 1000 and the one-decimal pattern match
    // cmdAirFlowSet_Click's scaling and tool tip.
    ShowSpinnerValue(ctrFanVoltageNormal, txtFanVoltageNormal, 1000, u"#0.0");
}

void frmOstrel::ctrAltitude_Change() {
    ShowSpinnerValue(ctrAltitude, txtAltitude);
}

void frmOstrel::ctrAirPressure_Change() {
    ShowSpinnerValue(ctrAirPressure, txtAirPressure);
}

// --- Settings editor ------------------------------------------------------------------------------

void frmOstrel::cmdSettings_Click() {
    // 1. A new edit starts without the builder's yellow marks.
    for (QLineEdit* box : {txtSensitivity, txtPreAlarmThreshold, txtAlarmDelay, txtAirFlowRange,
                           txtFaultDelayMinutes, txtFaultDelaySeconds})
        SetTextBoxBackColor(box, vbWindowBackground);

    // 2. Text boxes and spinners from the device's values; the text box shows what the label
    // shows, also for a value the spinner refuses.
    bool inRange = true;
    // The box takes the label's text unchanged, so a value the spinner refuses is still shown as
    // the device reported it.
    txtSensitivity->setText(lblSensitivity->text());
    // In thousandths, a step of 100 is 0.1 of the displayed unit.
    ctrSensitivity->setIncrement(100);
    // A label of "0.125" becomes 125 thousandths before the spinner sees it.
    inRange &= setSpinnerValue(ctrSensitivity, txtSensitivity,
                               wholeNumber(ostrel::LabelNumber(lblSensitivity->text()) * 1000));
    // Each entry pairs a display label with its text box and spinner; all five use whole numbers
    // without scaling.
    const std::pair<FormLabel*, std::pair<QLineEdit*, FormUpDown*>> wholes[] = {
        {lblPreAlarmThreshold, {txtPreAlarmThreshold, ctrPreAlarmThreshold}},
        {lblAlarmDelay, {txtAlarmDelay, ctrAlarmDelay}},
        {lblAirFlowRange, {txtAirFlowRange, ctrAirFlowRange}},
        {lblFaultDelayMinutes, {txtFaultDelayMinutes, ctrFaultDelayMinutes}},
        {lblFaultDelaySeconds, {txtFaultDelaySeconds, ctrFaultDelaySeconds}}};
    for (const auto& [label, pair] : wholes) {
        pair.first->setText(label->text());
        pair.second->setIncrement(1);
        // Each box was filled just before, so a refusal yellows a box that shows the refused text.
        inRange &= setSpinnerValue(pair.second, pair.first, wholeNumber(ostrel::LabelNumber(label->text())));
    }
    // The fault delay is one device value: minutes and seconds may each fit their spinner while
    // the delay lies outside the device's limits.
    const std::int64_t faultDelay = wholeNumber(ostrel::LabelNumber(lblFaultDelayMinutes->text())) * 60 +
                                    wholeNumber(ostrel::LabelNumber(lblFaultDelaySeconds->text()));
    // Labels of 1 and 40 give a delay of 1*60+40 = 100 seconds, which is compared with the
    // device's limits as a whole. Both boxes are marked, because either part may be the one to
    // change.
    if (faultDelay < lngFailureDelayMin || faultDelay > lngFailureDelayMax) {
        SetTextBoxBackColor(txtFaultDelayMinutes, vbYellow);
        SetTextBoxBackColor(txtFaultDelaySeconds, vbYellow);
        inRange = false;
    }

    // 3. Tool tips from the ranges as they are now; the fault delay from the device's limits.
    txtSensitivity->setToolTip(QStringLiteral("%1 - %2 %/m")
                                   .arg(FormatPattern(ctrSensitivity->Min() / 1000.0, u"#0.000"),
                                        FormatPattern(ctrSensitivity->Max() / 1000.0, u"#0.000")));
    // These tips are built after the spinners were loaded, so they state the ranges the spinners
    // hold now.
    txtPreAlarmThreshold->setToolTip(rangeTip(ctrPreAlarmThreshold, lblPreAlarmThresholdUnit));
    txtAlarmDelay->setToolTip(rangeTip(ctrAlarmDelay, lblAlarmDelayUnit));
    txtAirFlowRange->setToolTip(rangeTip(ctrAirFlowRange, lblAirFlowRangeUnit));
    const QString minutes = lblFaultDelayMinutesUnit->text();
    const QString seconds = lblFaultDelaySecondsUnit->text();
    // Splits seconds with integer division and remainder: 100 becomes "1", the minutes unit, "40",
    // the seconds unit.
    auto delay = [&](std::int32_t s) {
        return QStringLiteral("%1 %2 %3 %4").arg(s / 60).arg(minutes).arg(s % 60).arg(seconds);
    };
    // Both fault-delay boxes show the same tip, because the limit applies to the combined value
    // and not to each part.
    const QString delayTip = delay(lngFailureDelayMin) + QStringLiteral(" - ") + delay(lngFailureDelayMax);
    txtFaultDelayMinutes->setToolTip(delayTip);
    txtFaultDelaySeconds->setToolTip(delayTip);

    // 4. The editable switches start from the device's.
    for (ControlArray<QCheckBox>* pair :
         {&chkFaultStore, &chkDynamicAirflow, &chkLocalization, &chkDelvari, &chkAlarmAfterLoc})
        (*pair)(1)->setCheckState((*pair)(0)->checkState());

    // 5 to 8.
    showSettingsEditLayout(true);
    // The warning comes after the layout switch, so the editor is already open with its yellow
    // boxes when it appears.
    if (!inRange)
        showValuesOutOfRange();
}

// Checks only the typed texts against fixed limits and decimal counts; the spinners' ranges play
// no part here.
void frmOstrel::cmdSettingsAssume_Click() {
    struct Check {
        QLineEdit* box;
        double min;
        double max;
        std::int16_t decimals;
    };
    // Sensitivity allows three decimals between 0 and 100. The pre-alarm threshold allows whole
    // numbers from 0 to 100, and the other four allow whole numbers from 0 to 1000.
    const Check checks[] = {{txtSensitivity, 0, 100, 3},        {txtPreAlarmThreshold, 0, 100, 0},
                            {txtAlarmDelay, 0, 1000, 0},        {txtAirFlowRange, 0, 1000, 0},
                            {txtFaultDelayMinutes, 0, 1000, 0}, {txtFaultDelaySeconds, 0, 1000, 0}};
    for (const Check& c : checks) {
        std::int16_t error = 0;
        double result = 0;
        // An accepted text is rewritten in plain number form, so what NotifySendSettings' receiver
        // reads is in one format.
        CheckInputValue(c.box->text(), c.min, c.max, c.decimals, error, result);
        // A rejected text stays as typed; the builder marks it.
        if (error == 0)
            c.box->setText(ostrel::PlainNumberText(result));
    }
    // The signal is raised whatever the checks gave; rejected texts reach the receiver as typed.
    emit NotifySendSettings();
}

void frmOstrel::cmdSettingsStandard_Click() {
    // Only the inputs change; the spinners keep their values and nothing is sent.
    txtSensitivity->setText(FormatPattern(lngSmokeValue10Min / 1000.0, u"#0.000"));
    txtPreAlarmThreshold->setText(QStringLiteral("60"));
    txtAlarmDelay->setText(QStringLiteral("10"));
    txtAirFlowRange->setText(QStringLiteral("30"));
    txtFaultDelayMinutes->setText(QStringLiteral("1"));
    txtFaultDelaySeconds->setText(QStringLiteral("40"));
    // Index 1 of each pair is the editable check box; the device's own switch at index 0 is left
    // untouched.
    chkFaultStore(1)->setChecked(false);
    chkDynamicAirflow(1)->setChecked(false);
    chkLocalization(1)->setChecked(false);
    chkDelvari(1)->setChecked(true);
    chkAlarmAfterLoc(1)->setChecked(false);
    // The defaults stay only in the editor until the user accepts them with cmdSettingsAssume.
    platform::MsgBox(strMsgCheckStandard, vbInformation | vbOKOnly, strMsgTitle);
}

// --- Airflow editor -------------------------------------------------------------------------------

void frmOstrel::cmdAirFlowSet_Click() {
    // 1.
    for (QLineEdit* box : {txtAltitude, txtAirPressure, txtFanVoltageNormal})
        SetTextBoxBackColor(box, vbWindowBackground);

    // 2. Altitude.
    txtAltitude->setText(lblAltitude->text());
    // Unlike the settings editor, the airflow editor sets its spinners' ranges here, before
    // loading them, so that setValue is checked against 0 to 9000 in steps of 25.
    ctrAltitude->setIncrement(25);
    ctrAltitude->setMin(0);
    ctrAltitude->setMax(9000);
    bool inRange =
        setSpinnerValue(ctrAltitude, txtAltitude, wholeNumber(ostrel::LabelNumber(lblAltitude->text())));
    // Built after the range was set: it reads "0 - 9000" with the altitude unit.
    txtAltitude->setToolTip(rangeTip(ctrAltitude, lblAltitudeUnit));

    // 3. Air pressure.
    txtAirPressure->setText(lblAirPressure->text());
    ctrAirPressure->setIncrement(1);
    // The air pressure is accepted from 700 to 1400 in steps of 1.
    ctrAirPressure->setMin(700);
    ctrAirPressure->setMax(1400);
    inRange &= setSpinnerValue(ctrAirPressure, txtAirPressure,
                               wholeNumber(ostrel::LabelNumber(lblAirPressure->text())));
    txtAirPressure->setToolTip(rangeTip(ctrAirPressure, lblAirPressureUnit));

    // 4. Fan voltage, the spinner in millivolts.
    txtFanVoltageNormal->setText(lblFanVoltageNormal->text());
    // In millivolts, a step of 100 is 0.1 V. This spinner's range is not set here, so it keeps
    // whatever it already has.
    ctrFanVoltageNormal->setIncrement(100);
    // A label of "12.5" is loaded as 12500 millivolts.
    inRange &= setSpinnerValue(ctrFanVoltageNormal, txtFanVoltageNormal,
                               wholeNumber(ostrel::LabelNumber(lblFanVoltageNormal->text()) * 1000));
    // Min and Max are converted back to volts with one decimal, in the same format as the
    // spinner's display.
    txtFanVoltageNormal->setToolTip(QStringLiteral("%1 - %2 %3")
                                        .arg(FormatPattern(ctrFanVoltageNormal->Min() / 1000.0, u"#0.0"),
                                             FormatPattern(ctrFanVoltageNormal->Max() / 1000.0, u"#0.0"),
                                             lblFanVoltageNormalUnit->text()));

    // 5 to 8.
    showAirFlowEditLayout(true);
    // As in the settings editor, the warning follows the layout switch.
    if (!inRange)
        showValuesOutOfRange();
}

// All three minimums are 0. The maximums are 10000 for altitude and air pressure and 100 for the
// fan voltage, which alone allows one decimal.
void frmOstrel::cmdAirFlowInit_Click() {
    struct Check {
        QLineEdit* box;
        double max;
        std::int16_t decimals;
    };
    const Check checks[] = {
        {txtAltitude, 10000, 0}, {txtAirPressure, 10000, 0}, {txtFanVoltageNormal, 100, 1}};
    for (const Check& c : checks) {
        std::int16_t error = 0;
        double result = 0;
        // An accepted value replaces the box's text in plain number form; a rejected one stays as
        // typed.
        CheckInputValue(c.box->text(), 0, c.max, c.decimals, error, result);
        if (error == 0)
            c.box->setText(ostrel::PlainNumberText(result));
    }
    // Raised even when a check failed, as in cmdSettingsAssume_Click.
    emit NotifySendAirFlowInit();
}

void frmOstrel::cmdAirFlowStandard_Click() {
    txtAltitude->setText(QStringLiteral("0"));
    txtAirPressure->setText(QStringLiteral("1013"));
    // Passed through the same pattern as the fan-voltage display, so the default looks like the
    // other voltage texts.
    txtFanVoltageNormal->setText(FormatPattern(9.0, u"#0.0"));
    platform::MsgBox(strMsgCheckStandard, vbInformation | vbOKOnly, strMsgTitle);
}
