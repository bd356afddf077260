#pragma once
// What the two report sections copy, without widgets: the device window's controls as they
// show now (captions, visibility, check-box values), the dialogs' captions, the LED states and
// module values read fresh from the value model, and the device's feature flags. frmProtocol
// reads them from the real windows; tests give them from tables.
#include "service/device_window/display_states.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class clsQuendValues;

namespace report {

class ProtocolSource {
public:
    virtual ~ProtocolSource() = default;
    // The caption a control of the device window shows; an empty name gives the window's own
    // title. index -1 for a single control, else the array element.
    virtual QString caption(const QString& control, int index = -1) const = 0;
    // The caption of tab `tab` of tabDisplay.
    virtual QString tabCaption(int tab) const = 0;
    // Shown by its own flag (!isHidden()), whichever tab it sits on.
    virtual bool shown(const QString& control, int index = -1) const = 0;
    // A check box's value (0, 1, 2) or an option button's selection (1 selected, else 0).
    virtual int value(const QString& control, int index = -1) const = 0;
    // A label caption of frmDeviceSettings, frmExtinguishDetails or frmExtinguishSettings.
    virtual QString dialogCaption(const QString& form, const QString& control, int index = -1) const = 0;
};

// The LED states section 1 reads from the value model (LEDMode codes 0..3).
struct DeviceLeds {
    int failure = 0;
    int battery = 0;
    int mainsFailure = 0;
    int blocked = 0;
    int released = 0;
    std::array<int, 2> alarm{};
    std::array<int, 2> preAlarm{};
};
DeviceLeds ReadDeviceLeds(clsQuendValues& values);

// One extinguishing module's values as section 2 prints them.
struct ModuleValues {
    double serial = 0;
    int online = 0;
    int ledFailure = 0;
    int ledBlocked = 0;
    int hasIgnition = 0;
    int released = 0;
    int hasCutOffRelay = 0;
    int activated = 0;
    QString software;
    QString parameter;
    std::optional<float> alarmResistor = 0.0f;
    std::optional<float> normalResistor = 0.0f;
    float tolerance = 0;
};

// The device values section 2 reads from the value model.
struct SettingsValues {
    std::array<float, 5> beta{};
    std::optional<float> alarmResistor = 0.0f;
    std::optional<float> normalResistor = 0.0f;
    float tolerance = 0;
    std::array<ModuleValues, 10> modules{};
};
SettingsValues ReadSettingsValues(clsQuendValues& values);

// The general number text of a single (7 significant digits) or a double (15): the user's
// decimal sign, no group separators, no trailing zeros.
QString SingleText(float value);
QString DoubleText(double value);

} // namespace report
