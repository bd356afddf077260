#pragma once
// What the localisation learning dialog frmLocalizeLearn works out, without widgets: the rows a
// number of holes shows, the suck-time windows from the typed transport times, the
// pre-selection time from the blow time, the tooltips and the place of the abort button.
#include "service/values/command_inputs.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace localize {

inline constexpr int kHoleCount = 5;
// The pipe is drawn in five segments per hole.
inline constexpr int kSegmentsPerHole = 5;

// A number as the technician types it: blanks around it, a comma or a point as decimal sign.
std::optional<double> TypedNumber(const QString& text);

// The number-of-holes check: the text must be a number from 2 to 5. Exactly 2, 3 or 4 shows
// that many rows (and their pipe segments); a number with a fraction shows all five.
struct HoleRows {
    bool valid = false;
    int rowsShown = kHoleCount; // only when valid
};
HoleRows PlanHoleRows(const QString& numberOfHoles);

// The whole number of holes as the fire-place layout counts its lamps (halves to even), held
// to 0..5; 0 when the text is no number.
int LampsShown(const QString& numberOfHoles);

// The suck-time windows sent with command 0x85, in 1/100 s, holes beyond the number 0.
struct SuckTimeWindows {
    std::array<std::int32_t, kHoleCount> min{};
    std::array<std::int32_t, kHoleCount> max{};
};
// From the transport times of holes 1..n (n = 2..5, in seconds): the first window starts
// halfway to the first hole, neighbouring windows meet halfway between their holes, and the
// last ends as far beyond its hole as it starts before it. Each limit rounded, halves to even.
SuckTimeWindows WindowsFromTimes(const std::vector<float>& times);

// Steps 1 to 5 of the assume button: the number of holes (2..5, whole), then each of the n
// times (0..655.35 s, one decimal), the 2 s between neighbours and a first time above 0.
// Every refused box turns yellow; the windows only when all passed.
std::optional<SuckTimeWindows> CheckTimesForWindows(TextBoxInput& numberOfHoles,
                                                    const std::array<TextBoxInput*, kHoleCount>& times);

// The pre-selection time of a learning run, started from the blow time the device window shows
// (a number of seconds, rounded halves to even); nothing when the caption is no number.
struct PreSelection {
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
};
std::optional<PreSelection> PreSelectionFromBlowTime(const QString& blowTimeCaption);

// The tooltips: "2 - 5", "10 - 255 s", "9 - 13.5 V" (the fan-voltage limits in mV, shown in
// volts in the user's number format) and "10s - 60min".
QString NumberOfHolesToolTip();
QString BlowTimeToolTip(const QString& unit);
QString FanVoltageToolTip(std::int32_t minMilliVolts, std::int32_t maxMilliVolts, const QString& unit);
QString PreSelectionToolTip(const QString& secondsUnit, const QString& minutesUnit);

// The left edge of the leaving button: beside the assume button in the learn layout (mode 0),
// half as far in the fire-place layout, where the assume button is hidden.
int ParameterAbortLeftTwips(int assumeLeftTwips, int mode);

} // namespace localize
