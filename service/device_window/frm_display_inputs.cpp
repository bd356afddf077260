/*
 * Adapts the device window's controls to the DisplayCommandInputs interface that the command
 * builders read. Each control accessor looks up, or creates on first use, one adapter keyed by a
 * control kind and an index, binds it to the widget it gets now and returns it by reference. The
 * adapters live in maps owned by this object, and map nodes do not move, so references returned
 * earlier stay valid while this object lives. Text boxes, check boxes and relay options each have
 * their own map. The remaining queries forward straight to the window.
 */
#include "service/device_window/frm_display_inputs.h"

#include "service/device_window/frm_display.h"

namespace {
// Which control a cached adapter stands for.
enum Kind {
    // Used only as the first half of a map key, so each kind just needs a distinct value.
    kAirFlowRange,
    kFaultDelayMinutes,
    kFaultDelaySeconds,
    kSensitivity,
    kAlarmDelay,
    kExtinguishDelay,
    kPreAlarmThreshold,
    kLocalization,
    kFaultStore,
    kDynamicAirflow,
    kAlarmAfterLoc,
    kBuzzer,
    kDelvari,
    kSensorTempAlarm,
    kRelay1, // kRelay1 + relay - 1 for relays 1 to 5
    // Relays 1 to 5 take kRelay1 to kRelay1 + 4. For example, relay 5 is kRelay1 + 4, which leaves
    // kRelay1 + 5 free for the next kind.
    kFanVoltageNormal = kRelay1 + 5,
    kAltitude,
    kAirPressure,
};
} // namespace

TextBoxInput& DisplayWindowInputs::text(int kind, int index, QLineEdit* box) {
    // operator[] adds an empty slot for a new key, which is filled on the next line.
    auto& slot = texts_[{kind, index}];
    if (!slot)
        slot = std::make_unique<LineEditInput>();
    // The binding is redone on every call, so the adapter always points at the widget passed this
    // time, which may be null.
    slot->bind(box);
    return *slot;
}

CheckBoxInput& DisplayWindowInputs::check(int kind, int index, QCheckBox* box) {
    auto& slot = checks_[{kind, index}];
    if (!slot)
        slot = std::make_unique<CheckBoxValueInput>();
    slot->bind(box);
    return *slot;
}

QString DisplayWindowInputs::SerialNoCaption() const {
    return w_.SerialNoCaption();
}

std::optional<QString> DisplayWindowInputs::ExtSerialNoCaption(int index) const {
    if (FormLabel* label = w_.lblExtSerialNo(index))
        return label->text();
    return std::nullopt;
}

void DisplayWindowInputs::SendCommand(std::int16_t code) {
    w_.SendCommand(code);
}

const EditorLimits& DisplayWindowInputs::editorLimits() const {
    return w_.editorLimits();
}

bool DisplayWindowInputs::LearningActive() const {
    return w_.Localization.LearningActive;
}

TextBoxInput& DisplayWindowInputs::txtAirFlowRange() {
    return text(kAirFlowRange, 0, w_.txtAirFlowRange);
}

TextBoxInput& DisplayWindowInputs::txtFaultDelayMinutes() {
    return text(kFaultDelayMinutes, 0, w_.txtFaultDelayMinutes);
}

TextBoxInput& DisplayWindowInputs::txtFaultDelaySeconds() {
    return text(kFaultDelaySeconds, 0, w_.txtFaultDelaySeconds);
}

TextBoxInput& DisplayWindowInputs::txtSensitivity(int detector) {
    return text(kSensitivity, detector, w_.txtSensitivity(detector));
}

SpinLimits DisplayWindowInputs::ctrSensitivity(int detector) const {
    // Without a spin control, the default SpinLimits is returned.
    if (FormUpDown* spin = w_.ctrSensitivity(detector))
        return {spin->Min(), spin->Max()};
    return {};
}

TextBoxInput& DisplayWindowInputs::txtAlarmDelay() {
    return text(kAlarmDelay, 0, w_.txtAlarmDelay);
}

TextBoxInput& DisplayWindowInputs::txtExtinguishDelay() {
    return text(kExtinguishDelay, 0, w_.txtExtinguishDelay);
}

TextBoxInput& DisplayWindowInputs::txtPreAlarmThreshold(int detector) {
    return text(kPreAlarmThreshold, detector, w_.txtPreAlarmThreshold(detector));
}

CheckBoxInput& DisplayWindowInputs::chkLocalization(int index) {
    return check(kLocalization, index, w_.chkLocalization(index));
}

CheckBoxInput& DisplayWindowInputs::chkFaultStore(int index) {
    return check(kFaultStore, index, w_.chkFaultStore(index));
}

CheckBoxInput& DisplayWindowInputs::chkDynamicAirflow(int index) {
    return check(kDynamicAirflow, index, w_.chkDynamicAirflow(index));
}

CheckBoxInput& DisplayWindowInputs::chkAlarmAfterLoc(int index) {
    return check(kAlarmAfterLoc, index, w_.chkAlarmAfterLoc(index));
}

CheckBoxInput& DisplayWindowInputs::chkBuzzer(int index) {
    return check(kBuzzer, index, w_.chkBuzzer(index));
}

CheckBoxInput& DisplayWindowInputs::chkDelvari(int index) {
    return check(kDelvari, index, w_.chkDelvari(index));
}

TextBoxInput& DisplayWindowInputs::txtSensorTempAlarm(int sensor) {
    return text(kSensorTempAlarm, sensor, w_.txtSensorTempAlarm(sensor));
}

CheckBoxInput& DisplayWindowInputs::chkRelay(int relay, int row) {
    // Relays outside 1 to 5 get an adapter bound to null.
    QCheckBox* box = relay >= 1 && relay <= 5 ? w_.chkRelay(relay)(row) : nullptr;
    return check(kRelay1 + relay - 1, row, box);
}

OptionButtonInput& DisplayWindowInputs::optRelay(int relay, int element) {
    // Options have a map of their own, so the relay number serves directly as the key's first
    // half.
    auto& slot = options_[{relay, element}];
    if (!slot)
        slot = std::make_unique<RadioButtonInput>();
    slot->bind(relay >= 1 && relay <= 5 ? w_.optRelay(relay)(element) : nullptr);
    return *slot;
}

TextBoxInput& DisplayWindowInputs::txtFanVoltageNormal() {
    return text(kFanVoltageNormal, 0, w_.txtFanVoltageNormal);
}

TextBoxInput& DisplayWindowInputs::txtAltitude() {
    return text(kAltitude, 0, w_.txtAltitude);
}

TextBoxInput& DisplayWindowInputs::txtAirPressure() {
    return text(kAirPressure, 0, w_.txtAirPressure);
}

DisplayCommandInputs& frmDisplay::commandInputs() {
    // inputs_ is dereferenced without a check and has to be set before any builder asks for it.
    return *inputs_;
}
