/*
 * Draws a PelgorPicture into an OffScreenDC in a fixed order: the background over the whole area,
 * then ticks, frame, column and limit band, the diamond and the value fills, and finally each
 * mark's tick and text. Each drawing call is checked, and the first failure ends the draw.
 */
#include "controls/gauge/pelgor_painter.h"

#include "controls/offscreen/offscreen_dc.h"

bool DrawPelgorPicture(OffScreenDC& dc, const PelgorPicture& pic, const QFont& markFont) {
    std::int32_t rgb = 0; // black until the first colour translates
    const auto colour = [&rgb](OLE_COLOR ole) {
        OleTranslateColor(ole, rgb);
        return rgb;
    };
    const auto fill = [&](const PelgorFill& f) {
        return dc.FillRect(f.left, f.top, f.width, f.height, colour(f.color));
    };

    if (!dc.FillRect(0, 0, pic.width, pic.height, colour(pic.background)))
        return false;
    for (const PelgorFill& tick : pic.ticks)
        if (!fill(tick))
            return false;
    // The sunken frame uses a two-pixel 3-D edge and ignores frame.color, which only the flat fill
    // uses.
    if (pic.frameSunken) {
        if (!dc.Draw3DRect(pic.frame.left, pic.frame.top, pic.frame.width, pic.frame.height, 2))
            return false;
    } else if (!fill(pic.frame)) {
        return false;
    }
    for (const PelgorFill& part : pic.column)
        if (!fill(part))
            return false;
    if (pic.diamond) {
        if (!dc.DrawPolygon(pic.diamondKoord, pic.diamondClip, colour(pic.valueColor)))
            return false;
    }
    for (const PelgorFill& part : pic.value)
        if (!fill(part))
            return false;
    // Set once before the loop, so every mark text is written and measured in markFont.
    dc.SetFont(&markFont);
    // markTicks and marks are pushed in pairs, so index i is valid in both.
    for (std::size_t i = 0; i < pic.marks.size(); ++i) {
        if (!fill(pic.markTicks[i]))
            return false;
        const std::int32_t text = colour(pic.markColor);
        const std::int32_t box = colour(pic.background);
        if (!dc.StringOut(pic.marks[i].text, pic.markTextX, pic.marks[i].textRow, text, box, 1, 1))
            return false;
    }
    return true;
}
