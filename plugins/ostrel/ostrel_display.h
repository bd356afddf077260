#pragma once
// What the device window of device 7 shows, worked out from the value model without a widget:
// the values and texts of one display update, the frames a device's features call for, the
// heights of the two threshold markers, the indicator LEDs and their colours in a blink or
// flash phase, the ten message lamps, and the small rules of the localisation tab. The class
// (cls_ostrel_display.cpp) writes these into frmOstrel.
#include "controls/offscreen/ole_color.h"
#include "plugins/ostrel/led_mode.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class clsOstrelValues;

namespace ostrel {

// --- Threshold markers ----------------------------------------------------------------------

// The upper edge of a marker frame for a threshold in per cent of the alarm sensitivity:
// 4455 twips at 0 %, 525 at 100 %, 39.3 twips a per cent, halves to the even number.
OSTREL_EXPORT int ThresholdMarkTopTwips(int threshold);

// --- Feature frames ---------------------------------------------------------------------------

struct FeatureFrames {
    bool hasFlow = false;         // fraAirFlow, fraHasAirFlow(0) and (2), lblAirflowMeterPerSecond
    bool hasDynFlow = false;      // fraHasAirFlow(1)
    bool hasDelvari = false;      // fraHasDelvari
    bool hasPreAlarm = false;     // fraActionAlarm
    bool hasSingleHole = false;   // the localisation tab, fraFirePlace, fraHasLocalization
    bool hasFanSupply = false;    // fraFanVoltageNormal
    bool settingsAirFlow = false; // fraSettingsAirFlow: airflow or fan supply
    bool preAlarmAndLoc = false;  // fraPreAlarmThreshold, fraAlarmAfterLoc
};
OSTREL_EXPORT FeatureFrames FeatureFramesOf(const clsOstrelValues& v);

// --- Indicator LEDs ---------------------------------------------------------------------------

// The LED states the device reports (block 8), with the operation and airflow-initialisation
// LEDs derived from block 5: while the initialisation runs both blink; otherwise a flashing
// operation LED is shown steadily lit.
struct LedStates {
    std::int32_t fail = LED_OFF;
    std::int32_t op = LED_OFF;
    std::int32_t preAlarm = LED_OFF;
    std::int32_t alarm = LED_OFF;
    std::array<std::int32_t, 5> firePlace{};
    std::int32_t airFlowInit = LED_OFF;
};
OSTREL_EXPORT LedStates LedStatesOf(const clsOstrelValues& v);

// The background of an LED picture at a blink tick: off dark, on lit, blinking by the phase;
// a flashing LED is left to the flash ticks (no colour).
OSTREL_EXPORT std::optional<OLE_COLOR> BlinkColour(std::int32_t mode, bool phase, OLE_COLOR lit);
// At a flash tick only a flashing LED changes: lit in the short phase, dark in the long one.
OSTREL_EXPORT std::optional<OLE_COLOR> FlashColour(std::int32_t mode, bool phase, OLE_COLOR lit);

// --- Message and failure lamps ------------------------------------------------------------------

// One lamp: the word it reads (failures or messages) and its bits in that word, the same bits
// in the pending, stored and valid word; any one of them counts. text: its string-table number.
struct OstrelLamp {
    bool messageWord;
    std::uint16_t bits;
    int text;
};
inline constexpr std::array<OstrelLamp, 10> OstrelLampTable = {{
    {false, 1u << 11, 250},
    {false, 1u << 10, 253},
    {false, 1u << 9, 255},
    {false, 1u << 8, 262},
    {false, 1u << 12, 263},
    {false, 1u << 14, 332},
    {false, (1u << 15) | (1u << 13) | 0x3Fu, 333},
    {false, 1u << 7, 334},
    {false, 1u << 6, 335},
    {true, 1u << 12, 265},
}};
// The order in which the lamps are set.
inline constexpr std::array<int, 10> kLampOrder = {0, 1, 2, 3, 4, 5, 8, 7, 6, 9};

// The 16-bit word of a bit text "bbbbbbbb.bbbbbbbb" (high byte first, bit 7 first); a bit
// counts only where its character is exactly "1".
OSTREL_EXPORT std::uint16_t BitTextWord(const QString& text);

struct LampState {
    bool pending = false;
    bool stored = false;
    bool valid = false;
};
OSTREL_EXPORT std::array<LampState, 10> LampStatesOf(const clsOstrelValues& v);

// --- The display update -----------------------------------------------------------------------

// A temperature or airflow value the device sent without a value (a float with exponent field
// 255) shows NotReadableText() in place of its text, and the update goes on with the next value.
struct DisplayModel {
    // Relays: the getter is 1.
    bool alarmRelay = false;
    bool faultRelay = false;

    // Smoke level: the bar graph (tenths of a per cent of the sensitivity) and the text, which
    // keeps what it showed while the device reports no sensitivity.
    float smokeBar = 0;
    std::optional<QString> smokeText;
    std::int32_t smokeValue10Min = 0;

    QString temperature;

    // Airflow gauge in hundredths of a per cent; "???" without a reference, which leaves the
    // gauge's value alone. A reference, or with one the corrected airflow, that the device sent
    // without a value leaves no deviation to show: "#", and the gauge is greyed with its value
    // hidden until a readable one comes.
    QString airFlowMarkMax;
    QString airFlowMarkMin;
    float airFlowLimitMax = 0;
    float airFlowLimitMin = 0;
    bool noFlowReference = false;
    bool airFlowReadable = true;
    float airFlowValue = 0;
    QString airFlowText;
    QString airSpeed;

    float chamberValue = 0;
    QString chamberText;

    QString softwareNo;
    QString parameterNo;
    bool showParameterNo = false;

    // Settings tab: values and spinner ranges.
    QString sensitivity;
    std::int32_t sensitivityMin = 0, sensitivityMax = 0;
    QString preAlarmThreshold;
    QString alarmDelay;
    std::int32_t alarmDelayMin = 0, alarmDelayMax = 0;
    QString airFlowRange;
    std::int32_t airFlowRangeMin = 0, airFlowRangeMax = 0;
    QString faultDelaySeconds;
    QString faultDelayMinutes;
    std::int32_t faultDelayMinutesMin = 0, faultDelayMinutesMax = 0;
    std::int32_t failureDelayMin = 0, failureDelayMax = 0;
    bool faultStore = false;
    bool dynamicAirflow = false;
    bool localization = false;
    bool delvari = false;
    bool alarmAfterLoc = false;

    // Airflow tab.
    QString altitude;
    QString airPressure;
    QString fanVoltageNormal;
    std::int32_t uFanMin = 0, uFanMax = 0;

    // Localisation tab: the device's state, its suction-time windows (hundredths of a second),
    // the transport times read back from them (seconds), the fire place and the hole count.
    bool learning = false;
    bool measuring = false;
    std::array<QString, 5> deviceMin;
    std::array<QString, 5> deviceMax;
    QString timeMeasured;
    std::array<QString, 5> transportTimes;
    int firePlace = 0;
    int holes = 5;
    QString blowTime;
    QString suckFanVoltage;
    QString blowFanVoltage;
};

struct DisplayUnits {
    std::int16_t temp = 0;  // 2 degrees Fahrenheit, else Celsius
    std::int16_t smoke = 0; // 2 per cent per foot, else per metre
};

OSTREL_EXPORT DisplayModel BuildDisplayModel(const clsOstrelValues& v, DisplayUnits units);

// The text of the fire place: the off text for 0, the hole's letter for 1 to 5, else "-".
OSTREL_EXPORT QString FirePlaceText(int firePlace, const QString& off, const std::array<QString, 5>& holes);

// --- Comparisons of the edit confirmations and the localisation rules ---------------------------

// Two texts as the locale reads numbers; a text that is no number never equals anything.
OSTREL_EXPORT bool SameNumber(const QString& a, const QString& b);

// The transport-time inputs to mark yellow after a measurement, for holes 0..n: the first
// failing test of each pair (i - 1, i) marks one input.
OSTREL_EXPORT std::array<bool, 5> InvalidTransportTimes(const std::array<QString, 5>& times, int n);

// Whether a measured suction time s (hundredths of a second) lies in a hole's device window.
OSTREL_EXPORT bool InDeviceWindow(double s, const QString& deviceMin, const QString& deviceMax);

} // namespace ostrel
