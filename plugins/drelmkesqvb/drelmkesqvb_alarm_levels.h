#pragma once
// The checks of the QVB threshold editor, apart from its window: three levels, the device-9
// rule for the main alarm, the order of the five checks and the command that sets the levels.
// Entries are read as the model editor reads them (ParseAlarmLevel): strictly numeric, the
// locale's decimal separator, halves to even.
#include "plugins/drelmkesqvb/drelmkesqvb_export.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <vector>

namespace drelmkesqvb {

// The result of the checks, in the order they run; the first that fails wins. The numbers are
// those of the editor's message texts (lblMessageString 1..5).
enum class AlarmLevelCheck {
    Ok = 0,
    NotNumeric = 1,      // a box does not hold a number
    MainAlarmRange9 = 2, // device 9: main alarm outside 30..100
    NotPlausible = 3,    // pre-alarm not below main alarm, or info alarm not below pre-alarm
    ValueRange = 4,      // main alarm above 100 or info alarm below 10 (or beyond 16 bits)
    MinimumDistance = 5, // two neighbouring levels less than 10 apart
};

struct AlarmLevels {
    AlarmLevelCheck check = AlarmLevelCheck::NotNumeric;
    std::int16_t ha = 0;
    std::int16_t va = 0;
    std::int16_t ia = 0;
};

inline constexpr int kLevelMin = 10;
inline constexpr int kLevelMax = 100;
inline constexpr int kMainAlarmMin9 = 30; // device 9 uses the main alarm only
inline constexpr int kMinimumDistance = 10;

// All three texts take part in every check, also for device 9, whose pre- and info-alarm boxes
// are hidden and keep what the editor was given.
DRELMKESQVB_EXPORT AlarmLevels CheckAlarmLevels(std::int16_t deviceNumber, const QString& haText,
                                                const QString& vaText, const QString& iaText,
                                                const QLocale& locale = QLocale());

// {device, 4, detector, main alarm, pre-alarm, info alarm}.
DRELMKESQVB_EXPORT std::vector<std::uint8_t>
BuildThresholdCommand(std::int16_t deviceNumber, std::int16_t detectorNr, const AlarmLevels& levels);

} // namespace drelmkesqvb
