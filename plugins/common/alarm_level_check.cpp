/*
 * Checks the two alarm-threshold texts of the editor and builds the command that sets them.
 * ParseAlarmLevel turns one text into an AlarmLevelEntry, reading the locale's decimal separator.
 * CheckAlarmLevels parses both texts and runs its checks in a fixed order, stopping at the first
 * that fails. BuildSetAlarmCommand packs the values into bytes.
 */
#include "plugins/common/alarm_level_check.h"

#include "plugins/common/format_pattern.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

AlarmLevelEntry ParseAlarmLevel(const QString& text, const QLocale& locale) {
    AlarmLevelEntry entry;
    const QString trimmed = text.trimmed();
    const QString point = locale.decimalPoint();
    // Only a plain number counts: no thousands separators, no hex, no words like "inf".
    const QString escaped = QRegularExpression::escape(point);
    // With a German locale the separator is ',', so "1,5e1" and ",5" match while "1.5" and "1.000"
    // do not.
    const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(escaped));
    if (trimmed.isEmpty() || !number.match(trimmed).hasMatch())
        return entry;
    QString plain = trimmed;
    plain.replace(point, QStringLiteral("."));
    bool ok = false;
    const double parsed = plain.toDouble(&ok); // QString::toDouble reads the C notation
    // This is set before the range tests, so a number that does not fit is still numeric and is
    // reported as a range fault rather than NotNumeric.
    entry.numeric = true;
    if (!ok || !std::isfinite(parsed))
        return entry; // an exponent beyond double: numeric, but fits nothing
    const double rounded = RoundHalfEven(parsed);
    // A rounded value of 32768 or -32769 leaves value empty.
    if (rounded >= std::numeric_limits<std::int16_t>::min() &&
        rounded <= std::numeric_limits<std::int16_t>::max())
        entry.value = static_cast<std::int16_t>(rounded);
    return entry;
}

AlarmLevelResult CheckAlarmLevels(const QString& haText, const QString& vaText, const QLocale& locale) {
    const AlarmLevelEntry ha = ParseAlarmLevel(haText, locale);
    const AlarmLevelEntry va = ParseAlarmLevel(vaText, locale);
    AlarmLevelResult result;
    if (!ha.numeric || !va.numeric) {
        result.check = AlarmLevelCheck::NotNumeric;
        return result;
    }
    if (!ha.value || *ha.value < kAlarmLevelMin || *ha.value > kAlarmLevelMax) {
        result.check = AlarmLevelCheck::MainAlarmRange;
        return result;
    }
    result.ha = *ha.value;
    // A pre-alarm beyond 16 bits is out of range, before it could look merely implausible.
    if (!va.value) {
        result.check = AlarmLevelCheck::ValueRange;
        return result;
    }
    result.va = *va.value;
    // Plausibility comes before the pre-alarm's lower bound: ha 50 with va 60 gives NotPlausible,
    // and ha 50 with va 5 gives ValueRange. Va needs no upper test because it cannot pass ha,
    // which is at most 100.
    if (result.ha < result.va)
        result.check = AlarmLevelCheck::NotPlausible;
    else if (result.va < kAlarmLevelMin)
        result.check = AlarmLevelCheck::ValueRange;
    else
        result.check = AlarmLevelCheck::Ok;
    return result;
}

std::vector<std::uint8_t> BuildSetAlarmCommand(std::int16_t deviceNumber, std::int16_t detectorNr,
                                               std::int16_t ha, std::int16_t va) {
    // Each value keeps only its low byte: a device number of 258 is sent as 2.
    return {static_cast<std::uint8_t>(deviceNumber), 4,
            static_cast<std::uint8_t>(detectorNr),   static_cast<std::uint8_t>(ha),
            static_cast<std::uint8_t>(va),           static_cast<std::uint8_t>(va)};
}
