#pragma once
// The state the display update keeps between refreshes and reads from the value model, without
// widgets: the indicator codes (LedStateTable), the device's features (DeviceFeatures), the
// fault lamps, the localisation transport times and the supervision of a learning run.
#include "controls/offscreen/ole_color.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class clsQuendValues;

namespace display {

// The indicator codes of the device window and the localisation dialog (LEDMode values).
struct LedStateTable {
    std::array<std::int32_t, 4> PreAlarmLedState{}; // d and d + 2 hold detector d
    std::array<std::int32_t, 4> AlarmLedState{};
    std::int32_t MainAlarmLedState = 0;
    std::int32_t OperationLedState = 0;
    std::int32_t FailureLedState = 0;
    std::int32_t BatteryLedState = 0;
    std::int32_t MainsFailureLedState = 0;
    std::int32_t BlockedLedState = 0;
    std::int32_t ReleasedLedState = 0;
    std::array<std::int32_t, 5> FirePlaceLedState{};
    std::int32_t AirFlowInitLedState = 0;
    std::array<std::int32_t, 10> ExtOperatingLedState{};
    std::array<std::int32_t, 10> ExtReleasedLedState{};
    std::array<std::int32_t, 10> ExtFaultLedState{};
    std::array<std::int32_t, 10> ExtBlockedLedState{};
    std::int32_t LearnModeLedState = 0;
    std::int32_t LocActiveLedState = 0;
};

// The device's indicators of the states tab, with the air-flow initialisation rule (a flashing
// or lit operation LED blinks while the air flow initialises) and the fire-place rule (the five
// LEDs follow the device only while the fire-place display is chosen).
void ReadDeviceLedStates(clsQuendValues& values, LedStateTable& leds);
// Module m's four indicators.
void ReadModuleLedStates(clsQuendValues& values, int m, LedStateTable& leds);

// One indicator the timers paint through its back colour: where its code is and its lit colour.
struct Indicator {
    const std::int32_t* code;
    OLE_COLOR lit;
};
// The 61 indicators in painting order; the main alarm, drawn as a circle, is not among them.
// Entries 0..7 the alarm pictures (pre-alarm i, alarm i), 8..13 picDisplay, 14..18 the fire
// place, 19 air-flow initialisation, 20..59 the modules (four each), 60 and 61 the dialog's.
std::vector<Indicator> IndicatorsInOrder(const LedStateTable& leds);

struct DeviceFeatures {
    bool HasFlow = false;
    bool HasDynFlow = false;
    std::array<bool, 2> HasDelvari{};
    bool HasSingleHoleDetection = false;
    bool HasTemperatureSensors = false;
    std::array<bool, 5> HasNTC{};
    bool AnyNTC = false;
    bool HasTwoDetectors = false;
    bool HasBattery = false;
    bool HasPreAlarmDisplay = false;
    bool HasProgRel = false;
    std::array<bool, 10> ExtIsInternal{};
    std::array<bool, 10> ExtHasManualActivationLine{};
};
// Step 1 of the feature refresh: the device-wide flags (the module flags come per module).
void ReadDeviceFlags(clsQuendValues& values, DeviceFeatures& features);

// One fault lamp: yellow when active, a circle when saved and not active, shown when valid.
struct FaultLamp {
    bool active = false;
    bool saved = false;
    bool valid = false;
};
inline constexpr int kFaultLampCount = 34;
// Lamps 0..31 the fault bits, 32 the group {10, 17, 19}, 33 the group {18, 20}.
std::array<FaultLamp, kFaultLampCount> ReadFaultLamps(clsQuendValues& values);

// The transport times of the five holes worked back from the suck-time windows (1/100 s):
// T(0) = 2 Min(0) / 100, T(k) = 2 Max(k-1) / 100 - T(k-1); an empty window shows 0 and counts
// as 0 for the next hole. Rounded to "#0.0" only after the whole chain.
struct TransportTimes {
    std::array<QString, 5> texts;
    // The first hole whose time shows 0.0, or 5.
    int numberOfHoles = 5;
};
TransportTimes WorkBackTransportTimes(const std::array<std::int32_t, 5>& min,
                                      const std::array<std::int32_t, 5>& max);

// The controls of the localisation dialog that the display refresh writes and reads. The
// dialog implements them; until it is loaded the window keeps them in LocalizeLearnState.
class LocalizeLearnView {
public:
    virtual ~LocalizeLearnView() = default;
    // A run in progress locks the editing controls and offers the abort button.
    virtual void setRunLock(bool running) = 0;
    virtual QString txtLocNumberOfHoles() const = 0;
    virtual bool optLocHole(int i) const = 0;
    virtual QString txtLocTime(int i) const = 0;
    virtual void setTxtLocTime(int i, const QString& text) = 0;
    virtual void setTxtLocTimeBackColor(int i, OLE_COLOR color) = 0;
    virtual void setPicLocFirePlaceTestBackColor(int i, OLE_COLOR color) = 0;
    virtual void setSmokeLevel(int d, float value) = 0;
    virtual void setSmokeLevelShown(int d, bool shown) = 0;
    virtual void setLearnModeLedColor(OLE_COLOR color) = 0;
    virtual void setLearnActivLedColor(OLE_COLOR color) = 0;
};

// The dialog's controls as plain values.
struct LocalizeLearnState : LocalizeLearnView {
    bool startShown = true;
    bool abortShown = false;
    bool editsEnabled = true;
    QString numberOfHoles;
    std::array<bool, 5> holeSelected{};
    std::array<QString, 5> locTime;
    std::array<OLE_COLOR, 5> locTimeBack{vbWindowBackground, vbWindowBackground, vbWindowBackground,
                                         vbWindowBackground, vbWindowBackground};
    std::array<OLE_COLOR, 5> firePlaceTest{vbWindowBackground, vbWindowBackground, vbWindowBackground,
                                           vbWindowBackground, vbWindowBackground};
    std::array<float, 2> smokeLevel{};
    std::array<bool, 2> smokeLevelShown{true, true};
    OLE_COLOR learnModeLed = vbWindowBackground;
    OLE_COLOR learnActivLed = vbWindowBackground;

    void setRunLock(bool running) override {
        startShown = !running;
        abortShown = running;
        editsEnabled = !running;
    }
    QString txtLocNumberOfHoles() const override { return numberOfHoles; }
    bool optLocHole(int i) const override { return holeSelected.at(std::size_t(i)); }
    QString txtLocTime(int i) const override { return locTime.at(std::size_t(i)); }
    void setTxtLocTime(int i, const QString& text) override { locTime.at(std::size_t(i)) = text; }
    void setTxtLocTimeBackColor(int i, OLE_COLOR color) override { locTimeBack.at(std::size_t(i)) = color; }
    void setPicLocFirePlaceTestBackColor(int i, OLE_COLOR color) override {
        firePlaceTest.at(std::size_t(i)) = color;
    }
    void setSmokeLevel(int d, float value) override { smokeLevel.at(std::size_t(d)) = value; }
    void setSmokeLevelShown(int d, bool shown) override { smokeLevelShown.at(std::size_t(d)) = shown; }
    void setLearnModeLedColor(OLE_COLOR color) override { learnModeLed = color; }
    void setLearnActivLedColor(OLE_COLOR color) override { learnActivLed = color; }
};

// The localisation state of the window (module-level, read by the editors and the dialog).
struct LocalizationState {
    bool LearningActive = false;
    bool LocalizationActive = false;
    std::array<std::int32_t, 5> LocSuckTimeMin{};
    std::array<std::int32_t, 5> LocSuckTimeMax{};
    bool SingleHoleLearningAborted = false;
    // Private to the supervision.
    bool LocRunSeen = false;
    std::int16_t LearnedHoles = 0;
};

// Step 8 of the localisation refresh: the supervision of a single-hole learning run, the
// take-over of its measured time and the plausibility marks. firePlaceSuckTime is the device's
// last run time in 1/100 s. A number of holes that is not a number, or above five, ends it
// there (false), as a time text that cannot be read does; nothing past the fifth hole is read.
bool SuperviseLearning(LocalizationState& state, float firePlaceSuckTime, LocalizeLearnView& dialog);

} // namespace display
