#pragma once
// The gauge's arithmetic without a widget: the property values, the layout the gauge keeps
// between paints, and the picture a paint draws. ctlPelgor only stores, calls these and draws.
#include "controls/gauge/pelgor_export.h"
#include "controls/offscreen/ole_color.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// Every property of the gauge, with its default.
struct PELGOR_EXPORT PelgorProperties {
    std::int16_t SkStrichBreite = 10;
    std::int16_t SkHauptStriche = 10;
    std::int16_t SkUnterStriche = 2;
    OLE_COLOR SkStrichFarbe = vbWindowText;
    std::int16_t AzBalkenBreite = 12;
    float AzWert = 0.0f;
    OLE_COLOR AzWertFarbe = vbWindowText;
    std::int32_t AzModus = 0;      // AnzeigeModi: 0 bar, 1 line, 2 diamond; any value is kept
    std::int32_t AzDarstModus = 1; // DarstModi: 0 flat, 1 sunken 3-D; any value is kept
    float AzBereich = 1.6f;
    float AzLimitMax = 100.0f;
    float AzSollWert = 0.0f;
    float AzLimitMin = -100.0f;
    OLE_COLOR AzHgFarbe = vbWindowBackground;
    OLE_COLOR AzLimitFarbe = vbInfoBackground;
    QString MarkenTxtMax = QStringLiteral("Max");
    QString MarkenTxtSoll = QStringLiteral("Soll");
    QString MarkenTxtMin = QStringLiteral("Min");
    OLE_COLOR MarkenTxtFarbe = vbWindowText;
    QFont MarkenTxtFont;
    OLE_COLOR HgFarbe = vbButtonFace;
    bool Enabled = true;
};

// The layout values, kept in the control and changed only by ComputePelgorLayout.
struct PELGOR_EXPORT PelgorLayout {
    std::int32_t T0 = 0;   // top margin, always 3
    std::int32_t H = 0;    // usable height = column height
    std::int16_t N = 0;    // tick count
    float D = 0.0f;        // tick spacing
    float S = 0.0f;        // visible span
    float Vtop = 0.0f;     // value at the column's top
    float Vbot = 0.0f;     // value at the column's bottom
    std::int32_t CL = 0;   // column left
    std::int32_t CT = 0;   // column top
    std::int32_t CW = 0;   // column width
    std::int16_t VY = 0;   // row of the value
    std::int16_t MaxY = 0; // rows of the marks; SollY is 0 when the set point is not visible
    std::int16_t SollY = 0;
    std::int16_t MinY = 0;
    std::int32_t MX = 0; // x of the mark ticks
    std::int32_t TX = 0; // x of the mark texts

    bool operator==(const PelgorLayout&) const = default;
};

// Recomputes the layout for a client area scaleHeight pixels high. Every step runs; a step
// that fails (16-bit overflow, a division by a zero span) leaves its values as they were.
PELGOR_EXPORT void ComputePelgorLayout(const PelgorProperties& p, double scaleHeight, PelgorLayout& layout);

// One filled rectangle of the picture. The height may be negative: the fill then extends
// upwards from top (top + height .. top - 1).
struct PELGOR_EXPORT PelgorFill {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    OLE_COLOR color = 0;
    bool operator==(const PelgorFill&) const = default;
};

struct PELGOR_EXPORT PelgorMark {
    std::int32_t row = 0; // the row of the mark's tick
    QString text;
    // The row the text is centred on: the tick's row, unless the text had to move away from
    // another mark's text or from the control's edge to stay readable.
    std::int32_t textRow = 0;
    bool operator==(const PelgorMark&) const = default;
};

// What one paint draws, in drawing order; colours are still OLE_COLOR values.
struct PELGOR_EXPORT PelgorPicture {
    std::int32_t width = 0, height = 0;
    OLE_COLOR background = 0; // whole area; also the box of the mark texts
    std::vector<PelgorFill> ticks;
    PelgorFill frame;               // the frame around the column
    bool frameSunken = true;        // Draw3DRect sunken, else a flat fill in frame.color
    std::vector<PelgorFill> column; // the column, then the limit band
    std::vector<PelgorFill> value;  // the value as line or bar (set-point line first)
    bool diamond = false;
    std::vector<std::int32_t> diamondKoord; // x, y of left, top, right, bottom
    std::vector<std::int32_t> diamondClip;  // left, top, right, bottom (exclusive)
    OLE_COLOR valueColor = 0;
    OLE_COLOR markColor = 0;
    std::vector<PelgorFill> markTicks; // one per mark, in markColor
    std::vector<PelgorMark> marks;     // maximum, minimum, then set point when visible
    std::int32_t markTextX = 0;
};

// Builds the picture for a client area width x height from the properties and the layout.
// Empty when an arithmetic step fails: the paint is then abandoned. A scale without ticks
// (tick count below 1) draws no ticks. The mark texts keep two pixels between each other
// and stay inside the control where it is high enough: texts that would come closer (a set
// point on a limit) move apart as little as they must, the higher value's text above, while
// their ticks stay on their rows.
PELGOR_EXPORT std::optional<PelgorPicture>
PelgorPictureFor(const PelgorProperties& p, const PelgorLayout& layout, double width, double height);

// The box that mark number `mark` of the picture is written in, in the given font (one pixel
// of margin round the text, from markTextX, centred on the text row); empty for an empty text.
PELGOR_EXPORT QRect PelgorMarkBox(const PelgorPicture& pic, std::size_t mark, const QFont& font);

// What keeps the mark texts of a picture from being read: two texts closer than two pixels
// (or drawn over each other), or a text that the control's edge cuts. One line each; empty
// when every text reads.
PELGOR_EXPORT QStringList PelgorMarkProblems(const PelgorPicture& pic, const QFont& font);
