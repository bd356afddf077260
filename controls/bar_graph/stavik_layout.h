#pragma once
// Layout arithmetic of the bar graph: rows, ticks, scale values, column and value row.
// Plain functions without a widget, so every number can be checked exactly.
#include "controls/bar_graph/stavik_export.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace stavik {

// What the layout reads from the control.
struct LayoutInput {
    float SkWerteBereich = 10;
    float SkAnfangsWert = 0;
    float AzWert = 0;
    std::int16_t SkHauptStriche = 10;
    std::int16_t SkUnterStriche = 2;
    std::int16_t SkStrichBreite = 10;
    std::int16_t SkWerteAnz = 3;
    QString SkEinheit;
    QString SkFormat;
    int scaleWidth = 0;
    int scaleHeight = 0;
};

// Text measuring in the scale font: width of a text and the height of a line.
struct TextMeasure {
    std::function<int(const QString&)> width;
    int lineHeight = 0;
};

// The layout values, kept between layouts: a step that cannot be computed keeps the old value.
struct Layout {
    std::int32_t N = 0;  // tick count
    std::int32_t LS = 0; // a scale value at every LS-th tick
    float LH = 0;        // label height
    float LW = 0;        // widest label
    float E = 0;         // value at the top of the column
    float D = 0;         // tick spacing
    std::int32_t Y0 = 0, Y1 = 0;
    std::int32_t XR = 0, XM = 0, Xm = 0;
    std::int32_t CL = 0, CT = 0, CW = 0, CH = 0;
    std::int32_t VY = 0;
    bool labelsShown = false;
};

STAVIK_EXPORT Layout ComputeLayout(const LayoutInput& in, const TextMeasure& measure, const Layout& previous);

// The value row of a laid-out column, the only thing a new value moves: laying the scale out
// again with the same settings gives what it gave before.
STAVIK_EXPORT void PlaceValue(Layout& l, const LayoutInput& in);

// Value written at tick i (tick 0 at the top), in single precision.
STAVIK_EXPORT float LabelValue(float range, float start, std::int32_t n, std::int32_t i);

// Text of one scale value: the value in the pattern, then the unit without a blank.
STAVIK_EXPORT QString LabelText(float value, const QString& pattern, const QString& unit);

// Row of tick i, or nothing when the spacing gives no row (no ticks at all).
STAVIK_EXPORT std::optional<std::int32_t> TickRow(const Layout& l, std::int32_t i);

struct Label {
    std::int32_t tick;
    std::int32_t row;
    QString text;
};

// The scale values the paint writes; empty when the layout has none.
STAVIK_EXPORT std::vector<Label> Labels(const Layout& l, const LayoutInput& in);

struct Tick {
    std::int32_t row;
    std::int32_t left;
    std::int32_t width;
    bool major;
};

// All N + 1 ticks, or nothing when they cannot be drawn (no minor divisions, no usable spacing):
// then the control is not painted.
STAVIK_EXPORT std::optional<std::vector<Tick>> Ticks(const Layout& l, std::int16_t SkUnterStriche,
                                                     std::int16_t SkStrichBreite);

// The frame around the column, two pixels of room on every side.
STAVIK_EXPORT QRect FrameRect(const Layout& l);
// The column itself.
STAVIK_EXPORT QRect ColumnRect(const Layout& l);
// Bar from the value row down to the bottom row.
STAVIK_EXPORT QRect BarRect(const Layout& l);
// Three-row line centred on the value row.
STAVIK_EXPORT QRect LineRect(const Layout& l);
// Diamond corners: left, top, right, bottom.
STAVIK_EXPORT std::array<QPoint, 4> DiamondCorners(const Layout& l);

} // namespace stavik
