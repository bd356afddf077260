#pragma once
// What the command builders of modComands read, and in places change, in the windows. The
// device window frmDisplay and the localisation, device-settings and extinguishing-settings
// dialogs implement these; the tests use fakes. Control names are the windows' own, arrays
// take their design index.
#include "controls/offscreen/ole_color.h"
#include "service/values/editor_limits.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// A text box: its text and its back colour (an OLE_COLOR value).
class TextBoxInput {
public:
    virtual ~TextBoxInput() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void setBackColor(OLE_COLOR color) = 0;
};

// A check box's value as the builders count it, kept apart from Qt's check states: a greyed
// box counts as ticked where a builder asks "not unticked" and as unticked where it asks
// "ticked".
enum CheckBoxValue : std::int16_t { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBoxInput {
public:
    virtual ~CheckBoxInput() = default;
    virtual std::int16_t value() const = 0;
    virtual void setValue(std::int16_t value) = 0;
    // The box's own visible flag, not whether it is on the screen now: a box on a tab that is
    // not shown still counts as visible.
    virtual bool visible() const = 0;
};

class OptionButtonInput {
public:
    virtual ~OptionButtonInput() = default;
    virtual bool value() const = 0;
};

class ComboBoxInput {
public:
    virtual ~ComboBoxInput() = default;
    // The selected entry, -1 when none is.
    virtual int listIndex() const = 0;
    // The text of the selected entry.
    virtual QString text() const = 0;
};

// The range of an up-down control (its Min and Max).
struct SpinLimits {
    std::int32_t min = 0;
    std::int32_t max = 0;
};

// The device window frmDisplay.
class DisplayCommandInputs {
public:
    virtual ~DisplayCommandInputs() = default;

    // The caption of lblSerialNo(0): the device's serial number, empty before a device.
    virtual QString SerialNoCaption() const = 0;
    // The caption of lblExtSerialNo(index); no value when there is no such element.
    virtual std::optional<QString> ExtSerialNoCaption(int index) const = 0;
    // Schedules the stored command of this code (129 to 139) for the next send.
    virtual void SendCommand(std::int16_t code) = 0;
    virtual const EditorLimits& editorLimits() const = 0;
    // The device reports its localisation learn mode.
    virtual bool LearningActive() const = 0;

    // The settings tab (command 0x81).
    virtual TextBoxInput& txtAirFlowRange() = 0;
    virtual TextBoxInput& txtFaultDelayMinutes() = 0;
    virtual TextBoxInput& txtFaultDelaySeconds() = 0;
    virtual TextBoxInput& txtSensitivity(int detector) = 0;
    virtual SpinLimits ctrSensitivity(int detector) const = 0;
    virtual TextBoxInput& txtAlarmDelay() = 0;
    virtual TextBoxInput& txtExtinguishDelay() = 0;
    virtual TextBoxInput& txtPreAlarmThreshold(int detector) = 0;
    virtual CheckBoxInput& chkLocalization(int index) = 0;
    virtual CheckBoxInput& chkFaultStore(int index) = 0;
    virtual CheckBoxInput& chkDynamicAirflow(int index) = 0;
    virtual CheckBoxInput& chkAlarmAfterLoc(int index) = 0;
    virtual CheckBoxInput& chkBuzzer(int index) = 0;
    virtual CheckBoxInput& chkDelvari(int index) = 0;

    // The sensor-temperature editors (command 0x89), sensors 0 to 4.
    virtual TextBoxInput& txtSensorTempAlarm(int sensor) = 0;

    // The relay matrix (command 0x8A): chkRelay1 to chkRelay5 rows 0 to 13, optRelay1 to
    // optRelay5 elements 0 (OR) and 1 (AND); relay counts from 1.
    virtual CheckBoxInput& chkRelay(int relay, int row) = 0;
    virtual OptionButtonInput& optRelay(int relay, int element) = 0;

    // The airflow editors (command 0x82).
    virtual TextBoxInput& txtFanVoltageNormal() = 0;
    virtual TextBoxInput& txtAltitude() = 0;
    virtual TextBoxInput& txtAirPressure() = 0;
};

// The device-settings dialog frmDeviceSettings.
class DeviceSettingsInputs {
public:
    virtual ~DeviceSettingsInputs() = default;
    // 0 alarm resistor, 1 normal resistor (ohm), 2 resistor tolerance (%).
    virtual TextBoxInput& txtParameterValue(int index) = 0;
    // The beta value of sensors 0 to 4.
    virtual TextBoxInput& txtBetaFactor(int sensor) = 0;
};

// The localisation dialog frmLocalizeLearn.
class LocalizeLearnInputs {
public:
    virtual ~LocalizeLearnInputs() = default;
    // The suck-time windows the dialog prepared for command 0x85, holes 1 to 5, in 1/100 s.
    virtual const std::array<std::int32_t, 5>& EnteredSuckTimeMin() const = 0;
    virtual const std::array<std::int32_t, 5>& EnteredSuckTimeMax() const = 0;
    virtual TextBoxInput& txtLocTime(int hole) = 0;
    virtual TextBoxInput& txtBlowTime() = 0;
    virtual TextBoxInput& txtBlowFanVoltage() = 0;
    virtual TextBoxInput& txtSuckFanVoltage() = 0;
    virtual TextBoxInput& txtLocTemporaryBlowTimeMinutes() = 0;
    virtual TextBoxInput& txtLocTemporaryBlowTimeSeconds() = 0;
};

// The extinguishing-module settings dialog frmExtinguishSettings.
class ExtinguishSettingsInputs {
public:
    virtual ~ExtinguishSettingsInputs() = default;
    // The modules' serial numbers as decimal texts.
    virtual ComboBoxInput& cboSerialNumber() = 0;
    // 0 alarm resistor, 1 normal resistor (ohm), 2 resistor tolerance (%).
    virtual TextBoxInput& txtParameterValue(int index) = 0;
};
