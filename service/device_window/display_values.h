#pragma once
// What the display update shows, decided without widgets: number texts with their units, the
// colours and contact states of the inputs, the threshold marks, the module type, and the
// colours the indicator timers paint. frm_display_update*.cpp apply them to the window.
#include "controls/offscreen/ole_color.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace display {

// The two-bit indicator codes the device reports.
enum LEDMode : std::int32_t { LED_OFF = 0, LED_FLASH = 1, LED_BLINK = 2, LED_ON = 3 };

// Smoke level of a detector: ratio (bar-graph state in %) × set point (thousandths of %/m at
// level 10) / 100000, "#0.000 %/m", or in %/ft when smokeUnit is 2.
QString SmokeLevelText(float ratio, float setPoint10, std::int16_t smokeUnit);
// "#0.0 °C", or Fahrenheit when tempUnit is 2.
QString TemperatureText(float celsius, std::int16_t tempUnit);
// A number as the classic conversion writes it: at most seven significant digits, the
// locale's decimal separator, no grouping, no leading blank.
QString PlainText(double value);
// A serial number: exact, whole.
QString SerialText(double serial);

// The deviation of the air flow from its reference, in hundredths of a percent; nothing when
// there is no reference.
std::optional<float> FlowDeviation(float flow, float reference);

// The temperature-sensor label's colours by the sensor's state.
struct LabelColours {
    OLE_COLOR back;
    OLE_COLOR fore;
};
LabelColours SensorColours(std::int16_t state);

// A manual-activation line: the contact and the colour behind it; nothing for an unknown state.
struct ContactShow {
    std::int32_t value;
    OLE_COLOR back;
};
// The device's own line: states 1 and 2 differ from the modules' lines.
std::optional<ContactShow> DeviceManActShow(std::int16_t state);
std::optional<ContactShow> ModuleManActShow(std::int16_t state);

// The upper edge of a threshold mark in twips below its container's edge: 0 % lies at 5855,
// one percent is 49.8 twips.
std::int16_t ThresholdMarkTop(float thresholdPercent);

// The module type in characters 6 to 8 of a parameter-set number "0001.002.017"; 0 for a
// number of another shape.
int ModuleType(const QString& parameterId);
inline bool IsInternalModule(const QString& parameterId) {
    return ModuleType(parameterId) == 2;
}

// What a timer tick paints on an indicator of code code; nothing leaves it as it is.
std::optional<OLE_COLOR> BlinkColour(std::int32_t code, bool blinkPhase, OLE_COLOR lit);
std::optional<OLE_COLOR> FlashColour(std::int32_t code, bool flashPhase, OLE_COLOR lit);

} // namespace display
