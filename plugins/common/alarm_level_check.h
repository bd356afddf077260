#pragma once
// Checks of the alarm-threshold editor, apart from its window: the numeric test, the 16-bit
// conversion with halves to even, the order of the checks, and the command that sets the levels.
#include "plugins/common/plugin_common_export.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One threshold entry. `numeric` is false for an empty text or anything but a plain decimal
// number (optional sign, the locale's decimal separator, optional exponent). `value` is the
// number rounded half to even; it is empty when the number does not fit a 16-bit integer.
struct AlarmLevelEntry {
    bool numeric = false;
    std::optional<std::int16_t> value;
};

PLUGIN_COMMON_EXPORT AlarmLevelEntry ParseAlarmLevel(const QString& text, const QLocale& locale = QLocale());

// The result of the checks, in the order they run; the first that fails wins.
enum class AlarmLevelCheck {
    Ok,
    NotNumeric,     // an entry is not a number
    MainAlarmRange, // main alarm outside 10..100
    NotPlausible,   // main alarm below pre-alarm
    ValueRange,     // pre-alarm below 10 (or beyond a 16-bit integer)
};

struct AlarmLevelResult {
    AlarmLevelCheck check = AlarmLevelCheck::NotNumeric;
    std::int16_t ha = 0;
    std::int16_t va = 0;
};

inline constexpr int kAlarmLevelMin = 10;
inline constexpr int kAlarmLevelMax = 100;

PLUGIN_COMMON_EXPORT AlarmLevelResult CheckAlarmLevels(const QString& haText, const QString& vaText,
                                                       const QLocale& locale = QLocale());

// {device, 4, detector, main alarm, pre-alarm, pre-alarm again in the info-alarm place}.
PLUGIN_COMMON_EXPORT std::vector<std::uint8_t>
BuildSetAlarmCommand(std::int16_t deviceNumber, std::int16_t detectorNr, std::int16_t ha, std::int16_t va);
