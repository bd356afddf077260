// frmDisplay: the write commands. SendCommand hands a stored command to the polling cycle; once
// it is out, the compare timer of its editor watches the display until the device reports what
// was typed, and then ends that editor's edit mode.
#include "service/device_window/frm_display.h"

#include "service/device_window/command_adapters.h"

#include "service/base/globals.h"
#include "service/device_window/poll_cycle.h"
#include "service/values/cls_quend_values.h"

namespace {

bool sameText(const QLineEdit* text, const FormLabel* label) {
    return text->text() == label->text();
}

} // namespace

void frmDisplay::SendCommand(std::int16_t code) {
    cycle().SendCommand(code);
}

void frmDisplay::setupCompareTimers() {
    tmrCompareSettings.setHandler([this] { tmrCompareSettings_Timer(); });
    tmrCompareAirFlowSet.setHandler([this] { tmrCompareAirFlowSet_Timer(); });
    tmrCompareLocalizeSet.setHandler([this] { tmrCompareLocalizeSet_Timer(); });
    tmrCompareRelaySet.setHandler([this] { tmrCompareRelaySet_Timer(); });
    tmrCompareSensorTempAlarmSet.setHandler([this] { tmrCompareSensorTempAlarmSet_Timer(); });
}

void frmDisplay::StartCompareTimer(CompareTimer timer) {
    switch (timer) {
    case CompareTimer::tmrCompareSettings:
        // 0x81 also comes from the device-settings dialog: only an editor that is being edited
        // waits for the device, else a later "Einstellen" would close again by itself.
        if (SettingsEditMode())
            tmrCompareSettings.setEnabled(true);
        break;
    case CompareTimer::tmrCompareSensorTempAlarmSet:
        // The same for 0x89 from the dialog's beta values.
        if (SensorTempAlarmEditMode())
            tmrCompareSensorTempAlarmSet.setEnabled(true);
        break;
    case CompareTimer::tmrCompareAirFlowSet:
        tmrCompareAirFlowSet.setEnabled(true);
        break;
    case CompareTimer::tmrCompareLocalizeSet:
        tmrCompareLocalizeSet.setEnabled(true);
        break;
    case CompareTimer::tmrCompareRelaySet:
        tmrCompareRelaySet.setEnabled(true);
        break;
    case CompareTimer::None:
        break;
    }
}

bool frmDisplay::DeviceHas(const QWidget* control) const {
    // A frame hidden for a missing feature, up to the tab page; the control's own flag is its
    // editor's mode and does not count.
    for (const QWidget* w = control ? control->parentWidget() : nullptr;
         w && w != this && tabDisplay->indexOf(const_cast<QWidget*>(w)) < 0; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    return true;
}

// The compares look only at what the device has: a box hidden for a missing feature (the
// second detector module of a one-module device, say) may hold a standard value the device
// never reports back.
bool frmDisplay::SettingsReported() const {
    for (auto [text, label] :
         {std::pair{txtAlarmDelay, lblAlarmDelay}, std::pair{txtExtinguishDelay, lblExtinguishDelay},
          std::pair{txtAirFlowRange, lblAirFlowRange}, std::pair{txtFaultDelayMinutes, lblFaultDelayMinutes},
          std::pair{txtFaultDelaySeconds, lblFaultDelaySeconds}}) {
        if (DeviceHas(text) && !sameText(text, label))
            return false;
    }
    for (int i = 0; i < 2; ++i) {
        if ((DeviceHas(txtSensitivity(i)) && !sameText(txtSensitivity(i), lblSensitivity(i))) ||
            (DeviceHas(txtPreAlarmThreshold(i)) &&
             !sameText(txtPreAlarmThreshold(i), lblPreAlarmThreshold(i))))
            return false;
    }
    for (const ControlArray<QCheckBox>* pair :
         {&chkBuzzer, &chkFaultStore, &chkDynamicAirflow, &chkLocalization, &chkAlarmAfterLoc}) {
        if (DeviceHas((*pair)(1)) && CheckBoxValue((*pair)(1)) != CheckBoxValue((*pair)(0)))
            return false;
    }
    for (int i = 0; i < 2; ++i) {
        if (DeviceHas(chkDelvari(2 * i + 1)) &&
            CheckBoxValue(chkDelvari(2 * i + 1)) != CheckBoxValue(chkDelvari(2 * i)))
            return false;
    }
    return true;
}

bool frmDisplay::AirFlowReported() const {
    for (auto [text, label] : {std::pair{txtAltitude, lblAltitude}, std::pair{txtAirPressure, lblAirPressure},
                               std::pair{txtFanVoltageNormal, lblFanVoltageNormal}}) {
        if (DeviceHas(text) && !sameText(text, label))
            return false;
    }
    return true;
}

bool frmDisplay::SensorTempAlarmsReported() const {
    for (int i = 0; i < 5; ++i) {
        if (DeviceHas(txtSensorTempAlarm(i)) && !sameText(txtSensorTempAlarm(i), lblSensorTempAlarm(i)))
            return false;
    }
    return true;
}

bool frmDisplay::RelaysReported() {
    // The relay masks are read from the device's values, not from labels.
    clsQuendValues* values = ValueModelOrNull();
    if (!values)
        return false;
    for (int r = 1; r <= 5; ++r) {
        for (int i = 0; i <= 13; ++i) {
            // A row hidden for a missing feature went out as 0, whatever the device keeps.
            if (chkRelay(r)(i)->isHidden())
                continue;
            if (CheckBoxValue(chkRelay(r)(i)) !=
                values->GetRelayCombineMask(std::int16_t(r - 1), std::int16_t(i)))
                return false;
        }
        for (int i = 0; i <= 1; ++i) {
            if (optRelay(r)(i)->isChecked() !=
                (values->GetRelayCombineMask(std::int16_t(r - 1), std::int16_t(14 + i)) != 0))
                return false;
        }
    }
    return true;
}

bool frmDisplay::LocalizationReported() {
    // Without the dialog there is nothing it sent to compare with.
    LocalizeLearnInputs* dialog = localizeLearnInputs;
    if (!dialog)
        return false;
    // All five holes, those beyond the number of holes in use as well.
    for (std::size_t k = 0; k < 5; ++k) {
        if (dialog->EnteredSuckTimeMin()[k] != Localization.LocSuckTimeMin[k] ||
            dialog->EnteredSuckTimeMax()[k] != Localization.LocSuckTimeMax[k])
            return false;
    }
    return dialog->txtBlowTime().text() == lblBlowTime->text() &&
           dialog->txtBlowFanVoltage().text() == lblBlowFanVoltage->text() &&
           dialog->txtSuckFanVoltage().text() == lblSuckFanVoltage->text();
}

void frmDisplay::tmrCompareSettings_Timer() {
    if (!SettingsReported())
        return;
    tmrCompareSettings.setEnabled(false);
    cmdSettingsCancel_Click();
}

void frmDisplay::tmrCompareAirFlowSet_Timer() {
    if (!AirFlowReported())
        return;
    tmrCompareAirFlowSet.setEnabled(false);
    cmdAirFlowCancel_Click();
}

void frmDisplay::tmrCompareSensorTempAlarmSet_Timer() {
    if (!SensorTempAlarmsReported())
        return;
    tmrCompareSensorTempAlarmSet.setEnabled(false);
    cmdSensorTempAlarmCancel_Click();
}

void frmDisplay::tmrCompareRelaySet_Timer() {
    if (!RelaysReported())
        return;
    tmrCompareRelaySet.setEnabled(false);
    cmdRelayCancel_Click();
}

void frmDisplay::tmrCompareLocalizeSet_Timer() {
    // While the device is still learning the windows are not final: wait.
    if (Localization.LearningActive || !LocalizationReported())
        return;
    tmrCompareLocalizeSet.setEnabled(false);
    if (unloadLocalizeLearn)
        unloadLocalizeLearn();
}
