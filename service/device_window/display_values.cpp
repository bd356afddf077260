/*
 * Turns device values into the texts, colours, contact states and positions the device window
 * shows, with no state kept between calls. The indicator colours are passed on to the lamp
 * helpers, with the window background as the unlit colour.
 */
#include "service/device_window/display_values.h"

#include "link/lamp_state.h"
#include "plugins/common/format_pattern.h"

#include <QLocale>
#include <cmath>

namespace display {

namespace {

constexpr double kMetresPerFoot = 3.28094753764887;

} // namespace

QString SmokeLevelText(float ratio, float setPoint10, std::int16_t smokeUnit) {
    // Example: ratio 50 with set point 2000 gives 50 × 2000 / 100000 = 1.000 %/m. Dividing by
    // 3.28094753764887 turns this into roughly 0.305 %/ft.
    const double level = double(ratio) * (double(setPoint10) / 1000.0 / 100.0);
    if (smokeUnit == 2)
        return FormatPattern(level / kMetresPerFoot, u"#0.000") + QStringLiteral(" %/ft");
    return FormatPattern(level, u"#0.000") + QStringLiteral(" %/m");
}

QString TemperatureText(float celsius, std::int16_t tempUnit) {
    if (tempUnit == 2)
        return FormatPattern(double(celsius) * 9.0 / 5.0 + 32.0, u"#0.0") + QStringLiteral(" °F");
    return FormatPattern(celsius, u"#0.0") + QStringLiteral(" °C");
}

QString PlainText(double value) {
    QLocale plain;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    if (value == 0.0)
        value = 0.0; // no "-0"
    // Seven significant digits, so 1234567.8 shows as "1234568".
    return plain.toString(value, 'g', 7);
}

QString SerialText(double serial) {
    QLocale plain;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    // With no decimals and no grouping, a serial such as 1234567 keeps all its digits in one run.
    return plain.toString(serial, 'f', 0);
}

std::optional<float> FlowDeviation(float flow, float reference) {
    // A zero reference would divide by zero, so no value is returned. Example: a flow of 105
    // against a reference of 100 gives 5 / 1 × 100 = 500, that is 5.00 %.
    if (reference == 0.0f)
        return std::nullopt;
    return float((flow - reference) / (reference / 100.0f) * 100.0f);
}

LabelColours SensorColours(std::int16_t state) {
    switch (state) {
    // States 1 and 2 share yellow, and state 3 is red with window-background text. Every other
    // state falls back to the plain button look.
    case 1:
    case 2:
        return {vbYellow, vbButtonText};
    case 3:
        return {vbRed, vbWindowBackground};
    default:
        return {vbButtonFace, vbButtonText};
    }
}

std::optional<ContactShow> DeviceManActShow(std::int16_t state) {
    switch (state) {
    case 0:
        return ContactShow{0, vbGreen};
    // Compared with ModuleManActShow, states 1 and 2 have their contact values swapped.
    case 1:
        return ContactShow{0, vbYellow};
    case 2:
        return ContactShow{1, vbYellow};
    case 3:
        return ContactShow{1, vbRed};
    default:
        return std::nullopt;
    }
}

std::optional<ContactShow> ModuleManActShow(std::int16_t state) {
    switch (state) {
    case 0:
        return ContactShow{0, vbGreen};
    case 1:
        return ContactShow{1, vbYellow};
    case 2:
        return ContactShow{0, vbYellow};
    case 3:
        return ContactShow{1, vbRed};
    default:
        return std::nullopt;
    }
}

std::int16_t ThresholdMarkTop(float thresholdPercent) {
    // Halves to even, as the classic conversion to a whole number rounds.
    return std::int16_t(std::nearbyint(5855.0 - double(thresholdPercent) * 49.8));
}

int ModuleType(const QString& parameterId) {
    if (parameterId.size() != 12)
        return 0;
    // For "0001.002.017", characters 5..7 are "002", so the type is 2, which IsInternalModule
    // treats as internal.
    const QString type = parameterId.mid(5, 3);
    for (QChar c : type) {
        if (!c.isDigit())
            return 0;
    }
    return type.toInt();
}

// BlinkColour and FlashColour pass the device's codes straight to the lamp helpers, which is only
// right while both sets of constants agree; this check stops the build if they drift apart.
static_assert(LED_OFF == lamp::kOff && LED_FLASH == lamp::kFlashing && LED_BLINK == lamp::kBlinking &&
              LED_ON == lamp::kOn);

std::optional<OLE_COLOR> BlinkColour(std::int32_t code, bool blinkPhase, OLE_COLOR lit) {
    return lamp::BlinkColour(code, blinkPhase, lit, vbWindowBackground);
}

std::optional<OLE_COLOR> FlashColour(std::int32_t code, bool flashPhase, OLE_COLOR lit) {
    return lamp::FlashColour(code, flashPhase, lit, vbWindowBackground);
}

} // namespace display
