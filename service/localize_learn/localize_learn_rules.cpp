/*
 * Turns the technician's typed texts into what the localisation dialog needs: hole rows, a lamp
 * count, suck-time windows in hundredths of a second, pre-selection minutes and seconds, tooltips
 * and the offset of the abort button. Every text is read through TypedNumber, so a comma and a
 * point both work as decimal sign. CheckTimesForWindows validates and colours the boxes first and
 * only then hands the parsed times to WindowsFromTimes; the other functions stand on their own.
 */
#include "service/localize_learn/localize_learn_rules.h"

#include "plugins/common/format_pattern.h"
#include "service/device_window/display_values.h"
#include "service/values/mod_comands.h"
#include "service/values/quend_numbers.h"

#include <algorithm>
#include <cmath>

namespace localize {

namespace {

// The typed times are single precision, as the device window and the validator hold them.
constexpr float kLeastGapSeconds = 2.0f;
// Upper limit that CheckTimesForWindows passes to ValidateNumberInput for each transport time.
constexpr double kLongestTime = 655.35; // (2^16 - 1) / 100 s

// Callers pass a value already scaled to hundredths; it is rounded with RoundHalfEven, then
// narrowed to int32.
std::int32_t hundredths(double value) {
    return std::int32_t(RoundHalfEven(value));
}

} // namespace

std::optional<double> TypedNumber(const QString& text) {
    QString work = text;
    // Every comma becomes a point before parsing, so "10,0" and "10.0" give the same number.
    work.replace(QLatin1Char(','), QLatin1Char('.'));
    return ReadPointNumber(work);
}

HoleRows PlanHoleRows(const QString& numberOfHoles) {
    HoleRows plan;
    const auto n = TypedNumber(numberOfHoles);
    // Out of range or not a number leaves valid false; rowsShown then keeps its default and is not
    // meant to be used.
    if (!n || *n < 2 || *n > kHoleCount)
        return plan;
    plan.valid = true;
    // Only the whole numbers below five hide rows; 2.5 hides none.
    for (int shown = 2; shown < kHoleCount; ++shown) {
        if (*n == shown)
            plan.rowsShown = shown;
    }
    return plan;
}

int LampsShown(const QString& numberOfHoles) {
    const auto n = TypedNumber(numberOfHoles);
    if (!n)
        return 0;
    // Rounded first, then held to 0..5: "7" gives 5 and "-3" gives 0.
    return int(std::clamp(RoundHalfEven(*n), 0.0, double(kHoleCount)));
}

SuckTimeWindows WindowsFromTimes(const std::vector<float>& times) {
    SuckTimeWindows w;
    // Times beyond the fifth are ignored; an empty list returns all zeros, and holes past n keep
    // the zeros from value-initialisation.
    const int n = std::min(int(times.size()), kHoleCount);
    if (n == 0)
        return w;
    auto t = [&](int k) { return double(times[std::size_t(k)]); };
    // Two holes at 10 s and 20 s: min[0] = 500, max[0] = (10+20)*100/2 = 1500, min[1] = 1501,
    // max[1] = (3*20-10)*100/2 = 2500.
    w.min[0] = hundredths(t(0) * 100 / 2);
    for (int k = 0; k <= n - 2; ++k) {
        w.max[std::size_t(k)] = hundredths((t(k) + t(k + 1)) * 100 / 2);
        w.min[std::size_t(k + 1)] = w.max[std::size_t(k)] + 1;
    }
    // With a single time there is no previous hole, so the window ends at 1.5 times that time.
    const double before = n >= 2 ? t(n - 2) : 0.0;
    w.max[std::size_t(n - 1)] = hundredths((3 * t(n - 1) - before) * 100 / 2);
    return w;
}

std::optional<SuckTimeWindows> CheckTimesForWindows(TextBoxInput& numberOfHoles,
                                                    const std::array<TextBoxInput*, kHoleCount>& times) {
    // A true result from ValidateNumberInput means refused; holes must be a whole number from 2 to
    // kHoleCount.
    if (ValidateNumberInput(numberOfHoles, 2, kHoleCount, 0))
        return std::nullopt;
    const auto holes = TypedNumber(numberOfHoles.text());
    if (!holes)
        return std::nullopt;
    const int n = std::clamp(int(*holes), 2, kHoleCount);

    // Every time is checked (and marked) before the first refusal stops the button.
    bool refused = false;
    for (int i = 0; i < n; ++i)
        refused = ValidateNumberInput(*times[std::size_t(i)], 0, kLongestTime, 1) || refused;
    if (refused)
        return std::nullopt;
    std::vector<float> t;
    for (int i = 0; i < n; ++i) {
        const auto v = TypedNumber(times[std::size_t(i)]->text());
        if (!v)
            return std::nullopt;
        t.push_back(float(*v));
    }

    // A hole needs at least 2 s more than the one before it.
    bool outOfOrder = false;
    for (int i = 1; i < n; ++i) {
        const bool tooClose = t[std::size_t(i)] < t[std::size_t(i - 1)] + kLeastGapSeconds;
        // A passing box is reset to the window background, which clears yellow left by an earlier
        // try. Example: 10.0 then 11.9 fails because 11.9 < 12.0.
        times[std::size_t(i)]->setBackColor(tooClose ? vbYellow : vbWindowBackground);
        outOfOrder = outOfOrder || tooClose;
    }
    if (outOfOrder)
        return std::nullopt;
    // Checked after the gaps, so "0.0" then "5" passes the gap test and only box 0 turns yellow.
    if (t[0] <= 0) {
        times[0]->setBackColor(vbYellow);
        return std::nullopt;
    }
    return WindowsFromTimes(t);
}

std::optional<PreSelection> PreSelectionFromBlowTime(const QString& blowTimeCaption) {
    const auto value = TypedNumber(blowTimeCaption);
    if (!value)
        return std::nullopt;
    const double b = RoundHalfEven(*value);
    // Values beyond int32 are refused before the cast; 75 s gives 1 min 15 s, and a negative value
    // gives negative minutes and seconds through truncating division.
    if (std::fabs(b) > 2147483647.0)
        return std::nullopt;
    const auto whole = std::int32_t(b);
    return PreSelection{whole / 60, whole % 60};
}

QString NumberOfHolesToolTip() {
    return QStringLiteral("2 - 5");
}

QString BlowTimeToolTip(const QString& unit) {
    return QStringLiteral("10 - 255 ") + unit;
}

QString FanVoltageToolTip(std::int32_t minMilliVolts, std::int32_t maxMilliVolts, const QString& unit) {
    // Dividing by 1000.0 keeps the fraction of the volts; PlainText does the formatting.
    return display::PlainText(minMilliVolts / 1000.0) + QStringLiteral(" - ") +
           display::PlainText(maxMilliVolts / 1000.0) + QLatin1Char(' ') + unit;
}

QString PreSelectionToolTip(const QString& secondsUnit, const QString& minutesUnit) {
    return QStringLiteral("10") + secondsUnit + QStringLiteral(" - ") + QStringLiteral("60") + minutesUnit;
}

int ParameterAbortLeftTwips(int assumeLeftTwips, int mode) {
    // Mode 0 adds 1380 twips, any other mode 690.
    return assumeLeftTwips + (mode == 0 ? 1380 : 690);
}

} // namespace localize
