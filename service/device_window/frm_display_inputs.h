#pragma once
// The device window as the command builders read it: every box, check box and option the
// builders name, under its design name, over the window's controls.
#include "service/device_window/command_adapters.h"
#include "service/values/command_inputs.h"

#include <map>
#include <memory>
#include <utility>

class frmDisplay;

class DisplayWindowInputs final : public DisplayCommandInputs {
public:
    explicit DisplayWindowInputs(frmDisplay& form) : w_(form) {}

    QString SerialNoCaption() const override;
    std::optional<QString> ExtSerialNoCaption(int index) const override;
    void SendCommand(std::int16_t code) override;
    const EditorLimits& editorLimits() const override;
    bool LearningActive() const override;

    TextBoxInput& txtAirFlowRange() override;
    TextBoxInput& txtFaultDelayMinutes() override;
    TextBoxInput& txtFaultDelaySeconds() override;
    TextBoxInput& txtSensitivity(int detector) override;
    SpinLimits ctrSensitivity(int detector) const override;
    TextBoxInput& txtAlarmDelay() override;
    TextBoxInput& txtExtinguishDelay() override;
    TextBoxInput& txtPreAlarmThreshold(int detector) override;
    CheckBoxInput& chkLocalization(int index) override;
    CheckBoxInput& chkFaultStore(int index) override;
    CheckBoxInput& chkDynamicAirflow(int index) override;
    CheckBoxInput& chkAlarmAfterLoc(int index) override;
    CheckBoxInput& chkBuzzer(int index) override;
    CheckBoxInput& chkDelvari(int index) override;
    TextBoxInput& txtSensorTempAlarm(int sensor) override;
    CheckBoxInput& chkRelay(int relay, int row) override;
    OptionButtonInput& optRelay(int relay, int element) override;
    TextBoxInput& txtFanVoltageNormal() override;
    TextBoxInput& txtAltitude() override;
    TextBoxInput& txtAirPressure() override;

private:
    // One adapter per control, made when a builder first asks for it, so that a builder may
    // hold several at once.
    using Key = std::pair<int, int>;
    TextBoxInput& text(int kind, int index, QLineEdit* box);
    CheckBoxInput& check(int kind, int index, QCheckBox* box);

    frmDisplay& w_;
    std::map<Key, std::unique_ptr<LineEditInput>> texts_;
    std::map<Key, std::unique_ptr<CheckBoxValueInput>> checks_;
    std::map<Key, std::unique_ptr<RadioButtonInput>> options_;
};
