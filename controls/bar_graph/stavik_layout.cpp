/*
 * Derives the bar graph's geometry from the control's settings and a text measure. ComputeLayout
 * starts from the previous Layout and computes, in order, the tick count, label spacing and width,
 * the first and last tick rows, the tick columns and the column rectangle, then calls PlaceValue.
 * Each step rounds through RoundLong, and an empty result leaves that field as it was in previous.
 * Labels, Ticks and the rectangle functions only read the finished Layout.
 */
#include "controls/bar_graph/stavik_layout.h"

#include "controls/bar_graph/stavik_format.h"
#include "controls/offscreen/half_even.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace stavik {

// Tick 0 carries start + range and tick n carries start. With range 10, start 0, n 20 and i 10,
// the step is 0.5 and the value is 5.
float LabelValue(float range, float start, std::int32_t n, std::int32_t i) {
    const float step = range / static_cast<float>(n);
    return step * static_cast<float>(n - i) + start;
}

QString LabelText(float value, const QString& pattern, const QString& unit) {
    return FormatScaleValue(value, pattern, QLocale()) + unit;
}

Layout ComputeLayout(const LayoutInput& in, const TextMeasure& measure, const Layout& previous) {
    Layout l = previous;
    // Every statement that cannot be computed keeps the value it would have set.
    l.E = in.SkAnfangsWert + in.SkWerteBereich;

    // Two int16 values cannot overflow int32. A product outside the int16 range, such as 200 *
    // 200, leaves N unchanged.
    const std::int32_t product = std::int32_t(in.SkHauptStriche) * std::int32_t(in.SkUnterStriche);
    if (product >= std::numeric_limits<std::int16_t>::min() &&
        product <= std::numeric_limits<std::int16_t>::max())
        l.N = product;

    // With the defaults, N is 10 * 2 = 20 and SkWerteAnz is 3, so LS is round(20 / 2) = 10 and
    // labels go at ticks 0, 10 and 20.
    if (in.SkWerteAnz < 2 || in.SkWerteAnz > l.N) {
        l.LW = 0;
        l.LH = 12;
        l.labelsShown = false;
    } else {
        if (auto ls = RoundLong(double(l.N) / double(in.SkWerteAnz - 1)))
            l.LS = *ls;
        l.LW = 0;
        if (l.LS != 0) {
            // Only the ticks that Labels writes are measured, so LW is the widest text actually
            // shown.
            for (std::int32_t i = 0; i <= l.N; ++i) {
                if (i % l.LS != 0)
                    continue;
                const QString text = LabelText(LabelValue(in.SkWerteBereich, in.SkAnfangsWert, l.N, i),
                                               in.SkFormat, in.SkEinheit);
                const int w = measure.width ? measure.width(text) : 0;
                if (float(w) > l.LW)
                    l.LW = float(w);
            }
        }
        l.LH = float(measure.lineHeight);
        if (l.LH < 12)
            l.LH = 12;
        l.labelsShown = true;
    }

    // Half a label height of margin lets the top and bottom labels fit. With LH 12 and a height of
    // 200, Y0 is 7 and Y1 is 192.
    if (auto v = RoundLong(double(l.LH) / 2 + 1))
        l.Y0 = *v;
    if (auto v = RoundLong(double(in.scaleHeight) - double(l.LH) / 2 - 2))
        l.Y1 = *v;
    // A zero tick count gives an infinite or undefined spacing; the paint then draws nothing.
    l.D = static_cast<float>(double(l.Y1 - l.Y0) / double(l.N));

    // With LW 20 and a tick width of 10, XR is 32, XM is 22 and Xm is 27, so minor ticks cover
    // only the right half.
    if (auto v = RoundLong(double(in.SkStrichBreite) + double(l.LW) + 2))
        l.XR = *v;
    if (auto v = RoundLong(double(l.LW) + 2))
        l.XM = *v;
    if (auto v = RoundLong(double(l.XM) + double(in.SkStrichBreite) * 0.5))
        l.Xm = *v;

    l.CL = l.XR + 3;
    l.CT = l.Y0;
    if (auto v = RoundLong(double(in.scaleWidth) - double(l.CL) - 3))
        l.CW = *v;
    l.CH = l.Y1 - l.Y0 + 1;

    PlaceValue(l, in);
    return l;
}

// Maps AzWert linearly from start to start + range onto bottom up to CT, clamped to the column.
// With CT 7, CH 186 and range 10, the value 5 gives t = 192 - 18.5 * 5 = 99.5.
void PlaceValue(Layout& l, const LayoutInput& in) {
    const std::int32_t bottom = l.CT + l.CH - 1;
    if (in.SkWerteBereich > 0) {
        const float t =
            static_cast<float>(double(bottom) - double(l.CH - 1) / double(in.SkWerteBereich) *
                                                    (double(in.AzWert) - double(in.SkAnfangsWert)));
        if (t < float(l.CT))
            l.VY = l.CT;
        else if (t > float(bottom))
            l.VY = bottom;
        else if (auto v = RoundLong(t))
            l.VY = *v;
    } else {
        // A span of zero or less can only come from an edited saved setting: show the empty column.
        l.VY = bottom;
    }
}

std::optional<std::int32_t> TickRow(const Layout& l, std::int32_t i) {
    return RoundLong(double(l.D) * double(i) + double(l.Y0));
}

// This uses the same i % LS filter as the width pass in ComputeLayout. If any row fails, the
// result is an empty list.
std::vector<Label> Labels(const Layout& l, const LayoutInput& in) {
    std::vector<Label> out;
    if (!l.labelsShown || l.LS <= 0)
        return out;
    for (std::int32_t i = 0; i <= l.N; ++i) {
        if (i % l.LS != 0)
            continue;
        const auto row = TickRow(l, i);
        if (!row)
            return {};
        out.push_back(
            {i, *row,
             LabelText(LabelValue(in.SkWerteBereich, in.SkAnfangsWert, l.N, i), in.SkFormat, in.SkEinheit)});
    }
    return out;
}

std::optional<std::vector<Tick>> Ticks(const Layout& l, std::int16_t SkUnterStriche,
                                       std::int16_t SkStrichBreite) {
    std::vector<Tick> out;
    // Major ticks fall on every SkUnterStriche-th tick. A negative N skips the loop and gives an
    // empty list rather than nothing.
    const auto minorWidth = RoundLong(double(SkStrichBreite) / 2);
    for (std::int32_t i = 0; i <= l.N; ++i) {
        const auto row = TickRow(l, i);
        if (!row || SkUnterStriche == 0 || !minorWidth)
            return std::nullopt;
        if (i % SkUnterStriche == 0)
            out.push_back({*row, l.XM, SkStrichBreite, true});
        else
            out.push_back({*row, l.Xm, *minorWidth, false});
    }
    return out;
}

QRect FrameRect(const Layout& l) {
    return QRect(l.CL - 2, l.CT - 2, l.CW + 4, l.CH + 4);
}

QRect ColumnRect(const Layout& l) {
    return QRect(l.CL, l.CT, l.CW, l.CH);
}

QRect BarRect(const Layout& l) {
    return QRect(l.CL, l.VY, l.CW, l.CT + l.CH - l.VY);
}

QRect LineRect(const Layout& l) {
    return QRect(l.CL, l.VY - 1, l.CW, 3);
}

std::array<QPoint, 4> DiamondCorners(const Layout& l) {
    // The diamond's half height is a quarter of the column width. If rounding fails, it falls back
    // to the column edge or the value row.
    const int midX = RoundLong(double(l.CL) + double(l.CW) / 2).value_or(l.CL);
    const int top = RoundLong(double(l.VY) - double(l.CW) / 4).value_or(l.VY);
    const int bottom = RoundLong(double(l.VY) + double(l.CW) / 4).value_or(l.VY);
    return {QPoint(l.CL, l.VY), QPoint(midX, top), QPoint(l.CL + l.CW, l.VY), QPoint(midX, bottom)};
}

} // namespace stavik
