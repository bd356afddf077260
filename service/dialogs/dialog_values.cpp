/*
 * Turns value-model readings into the texts and lamp states that the module and device-settings
 * dialogs show. Serial entries are kept in step with the reported serial, floats become display
 * text, and the Read functions walk a module's bits or values through the model's getters. Every
 * reader takes the model by reference and casts the module index to int16.
 */
#include "service/dialogs/dialog_values.h"

#include "plugins/common/byte_conversions.h"
#include "service/base/globals.h"
#include "service/values/cls_quend_values.h"
#include "service/values/quend_numbers.h"

#include <cmath>

namespace dialogvalues {

QString SerialText(double serial) {
    return QString::number(serial, 'f', 0);
}

// Worked cases: entry "0" with serial 87654321 gives "87654321". Entry "5" with serial 0 gives
// "0". An entry equal to the serial, or "0" with serial 0, is returned unchanged.
QString SerialEntryText(const QString& entry, double serial) {
    QString text = entry;
    if (text == QStringLiteral("0") && serial != 0)
        text = SerialText(serial);
    // A text that is no number counts as 0, so it is written again.
    if (text != QStringLiteral("0") && text.toDouble() != serial)
        text = SerialText(serial);
    return text;
}

QString SingleText(float value) {
    if (!std::isfinite(value))
        return QString();
    const double v = value;
    // Whole values below 1e15 in magnitude print through qint64, so 5e7 gives "50000000". The
    // bound keeps the cast inside qint64's range. NaN or infinity gives an empty text.
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return NumberLocale().toString(v, 'g', 7);
}

QString SingleText(const std::optional<float>& value) {
    // An empty optional takes NotReadableText instead of a number.
    return value ? SingleText(*value) : NotReadableText();
}

std::array<display::FaultLamp, kModuleFailureBits> ReadModuleFailureLamps(clsQuendValues& values, int m) {
    std::array<display::FaultLamp, kModuleFailureBits> lamps{};
    const auto module = std::int16_t(m);
    // Each of the eight lamps takes three flags, each set when the model's getter for that module
    // and bit returns nonzero.
    for (std::int16_t bit = 0; bit < kModuleFailureBits; ++bit) {
        display::FaultLamp& lamp = lamps[std::size_t(bit)];
        lamp.active = values.EXT_GetActualFailures(module, bit) != 0;
        lamp.saved = values.EXT_GetSavedFailures(module, bit) != 0;
        lamp.valid = values.EXT_GetValidFailureMask(module, bit) != 0;
    }
    return lamps;
}

std::array<QString, 3> ReadModuleResistors(clsQuendValues& values, int m) {
    const auto module = std::int16_t(m);
    return {SingleText(values.EXT_GetAlarmResistorValue(module)),
            SingleText(values.EXT_GetNormalResistorValue(module)),
            SingleText(values.EXT_GetResistorValueTolerance(module))};
}

std::array<QString, 3> ReadDeviceResistors(clsQuendValues& values) {
    return {SingleText(values.GetAlarmResistorValue()), SingleText(values.GetNormalResistorValue()),
            SingleText(values.GetResistorValueTolerance())};
}

} // namespace dialogvalues
