/*
 * Builds the tooltips of the numeric editors and copies a device's reported ranges into the
 * whole-number members of EditorLimits. The copying goes through Convert, which rounds and refuses
 * values that do not fit.
 */
#include "service/device_window/editor_ranges.h"

#include "service/values/quend_numbers.h"

#include <cmath>
#include <limits>

namespace {

// A whole number of the member's width, or nothing when the value does not fit.
template <class T> bool Convert(float value, T& member) {
    if (!std::isfinite(value))
        return false;
    // Rounding halves to even means 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(double(value)); // the default mode rounds halves to even
    // The check is done in double, before the cast, because casting a value outside T's range
    // would give no usable result; in that case the member keeps its old value.
    if (rounded < double(std::numeric_limits<T>::min()) || rounded > double(std::numeric_limits<T>::max()))
        return false;
    member = T(rounded);
    return true;
}

} // namespace

QString RangeToolTip(std::int64_t min, std::int64_t max, const QString& unit) {
    return QString::number(min) + QStringLiteral(" - ") + QString::number(max) + QLatin1Char(' ') + unit;
}

QString ScaledRangeToolTip(std::int64_t min, std::int64_t max, double divisor, const char* pattern,
                           const QString& unit) {
    const QString p = QString::fromLatin1(pattern);
    // Both ends go through the same pattern, so min and max are written alike.
    return NumberText(double(min) / divisor, p) + QStringLiteral(" - ") +
           NumberText(double(max) / divisor, p) + QLatin1Char(' ') + unit;
}

QString FaultDelayToolTip(std::int32_t minSeconds, std::int32_t maxSeconds, const QString& minutesUnit,
                          const QString& secondsUnit) {
    auto part = [&](std::int32_t seconds) {
        // Example: 90 s gives "1 min 30 s". Integer division truncates toward zero, so −90 would
        // give "-1 min -30 s".
        return QString::number(seconds / 60) + QLatin1Char(' ') + minutesUnit + QLatin1Char(' ') +
               QString::number(seconds % 60) + QLatin1Char(' ') + secondsUnit;
    };
    return part(minSeconds) + QStringLiteral(" - ") + part(maxSeconds);
}

bool TakeDeviceRanges(EditorLimits& limits, const DeviceRanges& device) {
    // Each on its own: one that does not fit must not keep the others from being taken.
    bool all = true;
    // The non-short-circuit &= runs every Convert even after one has failed.
    all &= Convert(device.alarmDelayMin, limits.AlarmDelayMin);
    all &= Convert(device.alarmDelayMax, limits.AlarmDelayMax);
    all &= Convert(device.faultDelayMin, limits.FaultDelayMin);
    all &= Convert(device.faultDelayMax, limits.FaultDelayMax);
    all &= Convert(device.airFlowRangeMin, limits.AirFlowRangeMin);
    all &= Convert(device.airFlowRangeMax, limits.AirFlowRangeMax);
    all &= Convert(device.fanVoltageMin, limits.FanVoltageMin);
    all &= Convert(device.fanVoltageMax, limits.FanVoltageMax);
    return all;
}
