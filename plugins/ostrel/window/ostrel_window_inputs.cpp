/*
 * Adapts the editors of a frmOstrel window to the OstrelCommandInputs interface that the command
 * builders read. Each call maps an enum value or an index onto the matching control of the window,
 * which is held by reference, and then reads that control or colours it. Text boxes go through the
 * private box lookup, so Text and SetBackColor share one mapping.
 */
#include "plugins/ostrel/window/ostrel_window_inputs.h"

#include "plugins/common/form_text_box.h"
#include "plugins/ostrel/window/frm_ostrel.h"

// Maps each text-box enum value to its line edit. A value outside the listed cases falls out of
// the switch and yields null; Text turns that into an empty string and SetBackColor does nothing
// with it.
QLineEdit* OstrelWindowInputs::box(OstrelInput which) const {
    switch (which) {
    case OstrelInput::txtAirFlowRange:
        return w_.txtAirFlowRange;
    case OstrelInput::txtFaultDelayMinutes:
        return w_.txtFaultDelayMinutes;
    case OstrelInput::txtFaultDelaySeconds:
        return w_.txtFaultDelaySeconds;
    case OstrelInput::txtSensitivity:
        return w_.txtSensitivity;
    case OstrelInput::txtAlarmDelay:
        return w_.txtAlarmDelay;
    case OstrelInput::txtPreAlarmThreshold:
        return w_.txtPreAlarmThreshold;
    case OstrelInput::txtFanVoltageNormal:
        return w_.txtFanVoltageNormal;
    case OstrelInput::txtAltitude:
        return w_.txtAltitude;
    case OstrelInput::txtAirPressure:
        return w_.txtAirPressure;
    case OstrelInput::txtBlowTime:
        return w_.txtBlowTime;
    case OstrelInput::txtBlowFanVoltage:
        return w_.txtBlowFanVoltage;
    case OstrelInput::txtSuckFanVoltage:
        return w_.txtSuckFanVoltage;
    case OstrelInput::txtLocTemporaryBlowTimeMinutes:
        return w_.txtLocTemporaryBlowTimeMinutes;
    case OstrelInput::txtLocTemporaryBlowTimeSeconds:
        return w_.txtLocTemporaryBlowTimeSeconds;
    }
    return nullptr;
}

QString OstrelWindowInputs::Text(OstrelInput which) const {
    QLineEdit* b = box(which);
    return b ? b->text() : QString();
}

void OstrelWindowInputs::SetBackColor(OstrelInput which, OLE_COLOR color) {
    if (QLineEdit* b = box(which))
        SetTextBoxBackColor(b, color);
}

// Reads element 1 of the named check-box array and encodes its state as 0 for unchecked, 1 for
// checked and 2 for partially checked. An unmapped switch gives 0, the same as unchecked.
int OstrelWindowInputs::CheckValue(OstrelSwitch which) const {
    const ControlArray<QCheckBox>* pair = nullptr;
    switch (which) {
    case OstrelSwitch::chkLocalization:
        pair = &w_.chkLocalization;
        break;
    case OstrelSwitch::chkDelvari:
        pair = &w_.chkDelvari;
        break;
    case OstrelSwitch::chkFaultStore:
        pair = &w_.chkFaultStore;
        break;
    case OstrelSwitch::chkDynamicAirflow:
        pair = &w_.chkDynamicAirflow;
        break;
    case OstrelSwitch::chkAlarmAfterLoc:
        pair = &w_.chkAlarmAfterLoc;
        break;
    }
    if (!pair)
        return 0;
    switch ((*pair)(1)->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// Any value other than ctrAltitude reads the air-pressure spinner, and SpinnerMax makes the same
// two-way choice.
int OstrelWindowInputs::SpinnerMin(OstrelSpinner s) const {
    return s == OstrelSpinner::ctrAltitude ? w_.ctrAltitude->Min() : w_.ctrAirPressure->Min();
}

int OstrelWindowInputs::SpinnerMax(OstrelSpinner s) const {
    return s == OstrelSpinner::ctrAltitude ? w_.ctrAltitude->Max() : w_.ctrAirPressure->Max();
}

// The index goes straight to the label array, and the suction-time limits come back as label text,
// not as numbers.
QString OstrelWindowInputs::LocTimeMinText(int i) const {
    return w_.lblLocTimeMin(i)->text();
}

QString OstrelWindowInputs::LocTimeMaxText(int i) const {
    return w_.lblLocTimeMax(i)->text();
}

void OstrelWindowInputs::SetLocTimeBackColor(int i, OLE_COLOR color) {
    SetTextBoxBackColor(w_.txtLocTime(i), color);
}

int OstrelWindowInputs::IndicatorTestIndex() const {
    return w_.cboIndicatorTest->currentIndex();
}
