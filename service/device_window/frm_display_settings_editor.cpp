// frmDisplay: the settings editor and the air-flow editor. "Einstellen" puts text boxes and
// spinners over the labels that show the device, "Standard" fills the boxes only, the assume
// buttons let the command builders check and send, and the cancel handlers (with the
// other editors' in frm_display_handlers.cpp) bring the labels back.
#include "service/device_window/frm_display.h"

#include "platform/dialogs.h"
#include "plugins/common/form_text_box.h"
#include "plugins/common/form_up_down.h"
#include "plugins/common/twips.h"
#include "service/base/globals.h"
#include "service/device_window/display_values.h"
#include "service/device_window/editor_ranges.h"
#include "service/values/cls_quend_values.h"
#include "service/values/mod_comands.h"
#include "service/values/quend_numbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Where a unit label stands while its editor is shown: right of the spinner.
constexpr int kEditUnitOffsetTwips = 1080;

// A caption as the spinner's whole number (scaled first), rounded as the classic conversion
// does (halves to even); nothing for a caption that is not a number.
std::optional<std::int64_t> SpinValueOf(const QString& caption, double scale = 1) {
    // An empty or non-numeric caption ends here with no value, so the caller leaves the spinner
    // untouched and only the text box changes.
    const std::optional<double> number = ReadNumberText(caption);
    if (!number)
        return std::nullopt;
    // In the default rounding mode nearbyint sends halves to the even neighbour: with scale 1, a
    // caption of 2.5 gives 2 and 3.5 gives 4. The scale is applied before rounding, so the spinner
    // counts in the scaled unit.
    const double whole = std::nearbyint(*number * scale);
    // NaN, infinities and anything beyond the 32-bit integer range are refused. For example, 3e9
    // gives no value, although the result type is 64-bit.
    if (!std::isfinite(whole) || std::fabs(whole) > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int64_t(whole);
}

// A box takes its label's caption and the spinner the caption's number. A caption that is not
// a number, or a number the spinner refuses, leaves the spinner as it was: only that step is
// skipped.
void TakeCaption(const FormLabel* value, QLineEdit* text, FormUpDown* spin, double scale = 1) {
    // The box always gets the caption as it stands, even when the caption is not a number.
    text->setText(value->text());
    // The spinner moves only when the caption yields a whole number. Otherwise it keeps the
    // position from the last edit, and its next arrow continues from there.
    if (const auto number = SpinValueOf(value->text(), scale))
        spin->setValue(*number);
}

// This only swaps visibility and does not move anything, so the box shows in its own place while
// the label is hidden.
void ShowAsEditor(FormLabel* value, QLineEdit* text) {
    text->setVisible(true);
    value->setVisible(false);
}

// In each check box pair, index 0 shows the device's state and index 1 is the editable copy; this
// shows the copy and hides the device's box.
void ShowAsEditor(QCheckBox* shown, QCheckBox* editor) {
    editor->setVisible(true);
    shown->setVisible(false);
}

// The unit keeps its height and moves to the box's left edge plus 1080 twips (three quarters of an
// inch), which leaves room for the spinner between box and unit.
void MoveUnitBesideSpinner(FormLabel* unit, const QLineEdit* text) {
    unit->move(text->x() + TwipsToPixels(kEditUnitOffsetTwips), unit->y());
}

// This is an informational box with only OK; both "Standard" handlers show it after filling the
// boxes.
void ShowCheckStandardValues() {
    platform::MsgBox(gMsgCheckStandard, vbOKOnly | vbInformation, gMsgTitle);
}

} // namespace

// Qt makes a new connection on every connect call, so this must run only once. A second call would
// run each handler twice per click.
void frmDisplay::connectSettingsEditors() {
    connect(cmdSettings, &QPushButton::clicked, this, &frmDisplay::cmdSettings_Click);
    connect(cmdSettingsCancel, &QPushButton::clicked, this, &frmDisplay::cmdSettingsCancel_Click);
    connect(cmdSettingsStandard, &QPushButton::clicked, this, &frmDisplay::cmdSettingsStandard_Click);
    connect(cmdSettingsAssume, &QPushButton::clicked, this, &frmDisplay::cmdSettingsAssume_Click);
    connect(cmdAirFlowSet, &QPushButton::clicked, this, &frmDisplay::cmdAirFlowSet_Click);
    connect(cmdAirFlowCancel, &QPushButton::clicked, this, &frmDisplay::cmdAirFlowCancel_Click);
    connect(cmdAirFlowStandard, &QPushButton::clicked, this, &frmDisplay::cmdAirFlowStandard_Click);
    connect(cmdAirFlowInit, &QPushButton::clicked, this, &frmDisplay::cmdAirFlowInit_Click);

    connect(ctrAlarmDelay, &FormUpDown::Change, this, &frmDisplay::ctrAlarmDelay_Change);
    connect(ctrExtinguishDelay, &FormUpDown::Change, this, &frmDisplay::ctrExtinguishDelay_Change);
    connect(ctrAirFlowRange, &FormUpDown::Change, this, &frmDisplay::ctrAirFlowRange_Change);
    connect(ctrFaultDelayMinutes, &FormUpDown::Change, this, &frmDisplay::ctrFaultDelayMinutes_Change);
    connect(ctrFaultDelaySeconds, &FormUpDown::Change, this, &frmDisplay::ctrFaultDelaySeconds_Change);
    // Each lambda captures its own detector index d, so both detectors' spinners share one handler
    // that takes an index.
    for (int d = 0; d < 2; ++d) {
        connect(ctrSensitivity(d), &FormUpDown::Change, this, [this, d] { ctrSensitivity_Change(d); });
        connect(ctrPreAlarmThreshold(d), &FormUpDown::Change, this,
                [this, d] { ctrPreAlarmThreshold_Change(d); });
    }
    connect(ctrAltitude, &FormUpDown::Change, this, &frmDisplay::ctrAltitude_Change);
    connect(ctrAirPressure, &FormUpDown::Change, this, &frmDisplay::ctrAirPressure_Change);
    connect(ctrFanVoltageNormal, &FormUpDown::Change, this, &frmDisplay::ctrFanVoltageNormal_Change);
}

// isHidden reports only an explicit hide. Edit mode therefore survives while the whole window or
// tab is hidden, which would not hold for !isVisible().
bool frmDisplay::SettingsEditMode() const {
    return cmdSettings->isHidden();
}

bool frmDisplay::AirFlowEditMode() const {
    return cmdAirFlowSet->isHidden();
}

// ---- the settings editor ----

void frmDisplay::cmdSettings_Click() {
    // 1. A new edit starts without the builder's yellow marks.
    for (QLineEdit* box :
         {txtAlarmDelay, txtExtinguishDelay, txtAirFlowRange, txtFaultDelayMinutes, txtFaultDelaySeconds})
        SetTextBoxBackColor(box, vbWindowBackground);
    // There are two detectors, 0 and 1, and each has its own sensitivity and pre-alarm box.
    for (int d = 0; d < 2; ++d) {
        SetTextBoxBackColor(txtSensitivity(d), vbWindowBackground);
        SetTextBoxBackColor(txtPreAlarmThreshold(d), vbWindowBackground);
    }

    // 2 to 5. The boxes and spinners from the labels, the tooltips from the ranges as the last
    // display update left them.
    const EditorLimits& l = limits_;
    TakeCaption(lblAlarmDelay, txtAlarmDelay, ctrAlarmDelay);
    txtAlarmDelay->setToolTip(RangeToolTip(l.AlarmDelayMin, l.AlarmDelayMax, lblAlarmDelayUnit->text()));
    TakeCaption(lblExtinguishDelay, txtExtinguishDelay, ctrExtinguishDelay);
    txtExtinguishDelay->setToolTip(
        RangeToolTip(l.ExtinguishDelayMin, l.ExtinguishDelayMax, lblExtinguishDelayUnit->text()));
    TakeCaption(lblAirFlowRange, txtAirFlowRange, ctrAirFlowRange);
    txtAirFlowRange->setToolTip(
        RangeToolTip(l.AirFlowRangeMin, l.AirFlowRangeMax, lblAirFlowRangeUnit->text()));
    // Minutes and seconds are separate boxes and spinners, but they share one tooltip built from
    // the single fault delay range.
    TakeCaption(lblFaultDelayMinutes, txtFaultDelayMinutes, ctrFaultDelayMinutes);
    TakeCaption(lblFaultDelaySeconds, txtFaultDelaySeconds, ctrFaultDelaySeconds);
    const QString faultDelay = FaultDelayToolTip(
        l.FaultDelayMin, l.FaultDelayMax, lblFaultDelayMinutesUnit->text(), lblFaultDelaySecondsUnit->text());
    txtFaultDelayMinutes->setToolTip(faultDelay);
    txtFaultDelaySeconds->setToolTip(faultDelay);

    // 6. The detectors; the sensitivity is always given in %/m, whatever smoke unit is chosen.
    for (int d = 0; d < 2; ++d) {
        // The sensitivity spinner counts thousandths of %/m, so a caption of 0.125 sets it to 125.
        // The tooltip takes the spinner's own Min and Max rather than limits_.
        TakeCaption(lblSensitivity(d), txtSensitivity(d), ctrSensitivity(d), 1000);
        txtSensitivity(d)->setToolTip(ScaledRangeToolTip(ctrSensitivity(d)->Min(), ctrSensitivity(d)->Max(),
                                                         1000, "#0.000", QStringLiteral("%/m")));
        // The pre-alarm threshold is unscaled, so the caption's number goes to the spinner as is.
        TakeCaption(lblPreAlarmThreshold(d), txtPreAlarmThreshold(d), ctrPreAlarmThreshold(d));
        txtPreAlarmThreshold(d)->setToolTip(RangeToolTip(l.PreAlarmThresholdMin, l.PreAlarmThresholdMax,
                                                         lblPreAlarmThresholdUnit(d)->text()));
    }

    // 7. The switches start from the device's.
    for (ControlArray<QCheckBox>* pair : {&chkBuzzer, &chkFaultStore, &chkDynamicAirflow, &chkLocalization})
        (*pair)(1)->setCheckState((*pair)(0)->checkState());
    // Delvari boxes are laid out two per detector: even indexes show the device and odd indexes
    // are editors. Detector 0 uses boxes 0 and 1, detector 1 uses boxes 2 and 3.
    for (int d = 0; d < 2; ++d)
        chkDelvari(2 * d + 1)->setCheckState(chkDelvari(2 * d)->checkState());
    chkAlarmAfterLoc(1)->setCheckState(chkAlarmAfterLoc(0)->checkState());

    // 8. The editors over the labels.
    for (int d = 0; d < 2; ++d) {
        // Every value label gives way to its text box. The labels come back only through the
        // cancel handler.
        ShowAsEditor(lblSensitivity(d), txtSensitivity(d));
        ShowAsEditor(lblPreAlarmThreshold(d), txtPreAlarmThreshold(d));
    }
    ShowAsEditor(lblAlarmDelay, txtAlarmDelay);
    ShowAsEditor(lblExtinguishDelay, txtExtinguishDelay);
    ShowAsEditor(lblAirFlowRange, txtAirFlowRange);
    ShowAsEditor(lblFaultDelayMinutes, txtFaultDelayMinutes);
    ShowAsEditor(lblFaultDelaySeconds, txtFaultDelaySeconds);
    for (ControlArray<QCheckBox>* pair : {&chkBuzzer, &chkFaultStore, &chkDynamicAirflow, &chkLocalization})
        ShowAsEditor((*pair)(0), (*pair)(1));
    for (int d = 0; d < 2; ++d)
        ShowAsEditor(chkDelvari(2 * d), chkDelvari(2 * d + 1));
    ShowAsEditor(chkAlarmAfterLoc(0), chkAlarmAfterLoc(1));

    // 9. Room for the spinners between box and unit.
    for (int d = 0; d < 2; ++d) {
        // The units move only after the boxes are shown, and their x positions are taken from the
        // boxes.
        MoveUnitBesideSpinner(lblSensitivityUnit(d), txtSensitivity(d));
        MoveUnitBesideSpinner(lblPreAlarmThresholdUnit(d), txtPreAlarmThreshold(d));
    }
    MoveUnitBesideSpinner(lblAlarmDelayUnit, txtAlarmDelay);
    MoveUnitBesideSpinner(lblExtinguishDelayUnit, txtExtinguishDelay);
    MoveUnitBesideSpinner(lblAirFlowRangeUnit, txtAirFlowRange);
    MoveUnitBesideSpinner(lblFaultDelayMinutesUnit, txtFaultDelayMinutes);
    MoveUnitBesideSpinner(lblFaultDelaySecondsUnit, txtFaultDelaySeconds);

    // 10, 11.
    for (int d = 0; d < 2; ++d) {
        // The spinners appear last, in the room just made between each box and its unit.
        ctrSensitivity(d)->setVisible(true);
        ctrPreAlarmThreshold(d)->setVisible(true);
    }
    for (FormUpDown* spin :
         {ctrAlarmDelay, ctrAirFlowRange, ctrFaultDelayMinutes, ctrFaultDelaySeconds, ctrExtinguishDelay})
        spin->setVisible(true);
    // Hiding this button is itself the switch into edit mode, because SettingsEditMode reads it.
    cmdSettings->setVisible(false);
    cmdSettingsCancel->setVisible(true);
    cmdSettingsAssume->setVisible(true);
    cmdSettingsStandard->setVisible(true);
}

void frmDisplay::cmdSettingsStandard_Click() {
    // Only the boxes and the editors' switches: the spinners keep their values, so the next
    // arrow goes on from there.
    for (QLineEdit* box :
         {txtAlarmDelay, txtExtinguishDelay, txtAirFlowRange, txtFaultDelayMinutes, txtFaultDelaySeconds})
        SetTextBoxBackColor(box, vbWindowBackground);
    for (int d = 0; d < 2; ++d) {
        SetTextBoxBackColor(txtSensitivity(d), vbWindowBackground);
        SetTextBoxBackColor(txtPreAlarmThreshold(d), vbWindowBackground);
    }
    const EditorLimits& l = limits_;
    // Standard values go in as plain integers, without the number format the spinners use.
    txtAlarmDelay->setText(QString::number(l.AlarmDelayStd));
    txtExtinguishDelay->setText(QString::number(l.ExtinguishDelayStd));
    txtAirFlowRange->setText(QString::number(l.AirFlowRangeStd));
    // The standard fault delay is in seconds and is split between the two boxes; 150 gives 2
    // minutes and 30 seconds.
    txtFaultDelayMinutes->setText(QString::number(l.FaultDelayStd / 60));
    txtFaultDelaySeconds->setText(QString::number(l.FaultDelayStd % 60));
    chkBuzzer(1)->setChecked(l.BuzzerStd != 0);
    chkFaultStore(1)->setChecked(l.FaultStoreStd != 0);
    chkDynamicAirflow(1)->setChecked(l.DynamicAirflowStd != 0);
    chkLocalization(1)->setChecked(l.LocalizationStd != 0);
    chkAlarmAfterLoc(1)->setChecked(l.AlarmAfterLocStd != 0);
    // This is null without a value model; then the sensitivity boxes keep whatever text they had.
    clsQuendValues* values = ValueModelOrNull();
    for (int d = 0; d < 2; ++d) {
        // Each detector's own minimum; without a device there is none to take.
        if (values)
            txtSensitivity(d)->setText(
                display::PlainText(float(values->DET_GetSmokeValue10Min(std::int16_t(d))) / 1000.0f));
        // Both detectors get the same standard threshold and Delvari setting; only the sensitivity
        // differs per detector.
        txtPreAlarmThreshold(d)->setText(QString::number(l.PreAlarmThresholdStd));
        chkDelvari(2 * d + 1)->setChecked(l.DelvariStd != 0);
    }
    // The message comes only after every box is filled, so the technician sees the standard values
    // behind it.
    ShowCheckStandardValues();
}

void frmDisplay::cmdSettingsAssume_Click() {
    // The builder checks, marks and sends; edit mode ends by the compare or by "Abbrechen".
    if (clsQuendValues* values = ValueModelOrNull())
        BuildDeviceParameterCommand(*values, commandInputs());
}

// Each spinner change rewrites the whole box from the spinner's value and discards any typed text.
void frmDisplay::ctrAlarmDelay_Change() {
    ShowSpinnerValue(ctrAlarmDelay, txtAlarmDelay);
}

void frmDisplay::ctrExtinguishDelay_Change() {
    ShowSpinnerValue(ctrExtinguishDelay, txtExtinguishDelay);
}

void frmDisplay::ctrAirFlowRange_Change() {
    ShowSpinnerValue(ctrAirFlowRange, txtAirFlowRange);
}

void frmDisplay::ctrFaultDelayMinutes_Change() {
    ShowSpinnerValue(ctrFaultDelayMinutes, txtFaultDelayMinutes);
}

void frmDisplay::ctrFaultDelaySeconds_Change() {
    ShowSpinnerValue(ctrFaultDelaySeconds, txtFaultDelaySeconds);
}

// The value is divided by 1000 and shown with three decimals in the number locale, so 125 becomes
// 0.125.
void frmDisplay::ctrSensitivity_Change(int Index) {
    ShowSpinnerValue(ctrSensitivity(Index), txtSensitivity(Index), 1000, u"#0.000", NumberLocale());
}

void frmDisplay::ctrPreAlarmThreshold_Change(int Index) {
    ShowSpinnerValue(ctrPreAlarmThreshold(Index), txtPreAlarmThreshold(Index));
}

// ---- the air-flow editor ----

void frmDisplay::cmdAirFlowSet_Click() {
    // A new air-flow edit starts without earlier builder marks, as the settings editor does.
    for (QLineEdit* box : {txtAltitude, txtAirPressure, txtFanVoltageNormal})
        SetTextBoxBackColor(box, vbWindowBackground);
    const EditorLimits& l = limits_;
    TakeCaption(lblAltitude, txtAltitude, ctrAltitude);
    txtAltitude->setToolTip(RangeToolTip(l.AltitudeMin, l.AltitudeMax, lblAltitudeUnit->text()));
    TakeCaption(lblAirPressure, txtAirPressure, ctrAirPressure);
    txtAirPressure->setToolTip(RangeToolTip(l.AirPressureMin, l.AirPressureMax, lblAirPressureUnit->text()));
    // The fan voltage spinner counts thousandths, so a caption of 12.0 sets it to 12000. The
    // tooltip shows the range divided by 1000 with one decimal.
    TakeCaption(lblFanVoltageNormal, txtFanVoltageNormal, ctrFanVoltageNormal, 1000);
    txtFanVoltageNormal->setToolTip(
        ScaledRangeToolTip(l.FanVoltageMin, l.FanVoltageMax, 1000, "#0.0", lblFanVoltageNormalUnit->text()));

    ShowAsEditor(lblAltitude, txtAltitude);
    ShowAsEditor(lblAirPressure, txtAirPressure);
    ShowAsEditor(lblFanVoltageNormal, txtFanVoltageNormal);
    MoveUnitBesideSpinner(lblAltitudeUnit, txtAltitude);
    MoveUnitBesideSpinner(lblAirPressureUnit, txtAirPressure);
    MoveUnitBesideSpinner(lblFanVoltageNormalUnit, txtFanVoltageNormal);
    for (FormUpDown* spin : {ctrAltitude, ctrAirPressure, ctrFanVoltageNormal})
        spin->setVisible(true);
    // Hiding this button is what AirFlowEditMode reads. Here cmdAirFlowInit takes the place of an
    // assume button.
    cmdAirFlowSet->setVisible(false);
    cmdAirFlowCancel->setVisible(true);
    cmdAirFlowInit->setVisible(true);
    cmdAirFlowStandard->setVisible(true);
}

void frmDisplay::cmdAirFlowStandard_Click() {
    for (QLineEdit* box : {txtAltitude, txtAirPressure, txtFanVoltageNormal})
        SetTextBoxBackColor(box, vbWindowBackground);
    const EditorLimits& l = limits_;
    // As in the settings editor, only the boxes change and the spinners keep their positions.
    txtAltitude->setText(QString::number(l.AltitudeStd));
    txtAirPressure->setText(QString::number(l.AirPressureStd));
    // The standard fan voltage is in thousandths; 12000 is shown as 12.0.
    txtFanVoltageNormal->setText(NumberText(l.FanVoltageStd / 1000.0, u"0.0"));
    ShowCheckStandardValues();
}

// Without a value model nothing is built or sent, and edit mode stays as it is.
void frmDisplay::cmdAirFlowInit_Click() {
    if (clsQuendValues* values = ValueModelOrNull())
        BuildAirFlowInitCommand(*values, commandInputs());
}

// This copies the altitude spinner's value unscaled into its box.
void frmDisplay::ctrAltitude_Change() {
    ShowSpinnerValue(ctrAltitude, txtAltitude);
}

// This copies the air pressure spinner's value unscaled into its box.
void frmDisplay::ctrAirPressure_Change() {
    ShowSpinnerValue(ctrAirPressure, txtAirPressure);
}

// This divides by 1000 and shows one decimal, matching the scale TakeCaption used when edit mode
// started.
void frmDisplay::ctrFanVoltageNormal_Change() {
    ShowSpinnerValue(ctrFanVoltageNormal, txtFanVoltageNormal, 1000, u"#0.0", NumberLocale());
}
