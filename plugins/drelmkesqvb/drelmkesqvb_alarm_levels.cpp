/*
 * Checks the three alarm-level entries of the threshold editor and builds the command that sends
 * them. Each text is parsed first, and any non-numeric entry fails before range or order is looked
 * at. The remaining checks run in a fixed order and the first failure decides the result.
 */
#include "plugins/drelmkesqvb/drelmkesqvb_alarm_levels.h"

#include "plugins/common/alarm_level_check.h"

namespace drelmkesqvb {

AlarmLevels CheckAlarmLevels(std::int16_t deviceNumber, const QString& haText, const QString& vaText,
                             const QString& iaText, const QLocale& locale) {
    const AlarmLevelEntry ha = ParseAlarmLevel(haText, locale);
    const AlarmLevelEntry va = ParseAlarmLevel(vaText, locale);
    const AlarmLevelEntry ia = ParseAlarmLevel(iaText, locale);
    AlarmLevels r;
    if (!ha.numeric || !va.numeric || !ia.numeric) {
        r.check = AlarmLevelCheck::NotNumeric;
        return r;
    }
    // A number that does not fit 16 bits ("9e9") cannot be a level: it is out of range,
    // whichever box holds it, before any comparison could be made with it.
    if (!ha.value || !va.value || !ia.value) {
        r.check = AlarmLevelCheck::ValueRange;
        return r;
    }
    r.ha = *ha.value;
    r.va = *va.value;
    r.ia = *ia.value;
    // Device 9 is checked on its main alarm first, but pre-alarm and info alarm still go through
    // the later checks; for example, 80/75/40 passes order and range, then fails MinimumDistance
    // because 80 − 75 = 5 is less than 10.
    if (deviceNumber == 9 && (r.ha < kMainAlarmMin9 || r.ha > kLevelMax))
        r.check = AlarmLevelCheck::MainAlarmRange9;
    else if (r.va >= r.ha || r.ia >= r.va)
        r.check = AlarmLevelCheck::NotPlausible;
    else if (r.ha > kLevelMax || r.ia < kLevelMin)
        r.check = AlarmLevelCheck::ValueRange;
    else if (r.ha - r.va < kMinimumDistance || r.va - r.ia < kMinimumDistance)
        r.check = AlarmLevelCheck::MinimumDistance;
    else
        r.check = AlarmLevelCheck::Ok;
    return r;
}

std::vector<std::uint8_t> BuildThresholdCommand(std::int16_t deviceNumber, std::int16_t detectorNr,
                                                const AlarmLevels& levels) {
    // Levels within 10..100 fit a byte unchanged; this function does not look at levels.check.
    return {static_cast<std::uint8_t>(deviceNumber), 4,
            static_cast<std::uint8_t>(detectorNr),   static_cast<std::uint8_t>(levels.ha),
            static_cast<std::uint8_t>(levels.va),    static_cast<std::uint8_t>(levels.ia)};
}

} // namespace drelmkesqvb
