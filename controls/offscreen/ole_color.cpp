#include "controls/offscreen/ole_color.h"

#include <array>

namespace {
// The classic ("Windows Classic") system colours, by index.
constexpr std::array<std::int32_t, 31> kClassicColours = {
    RGB(212, 208, 200), //  0 scroll bar
    RGB(58, 110, 165),  //  1 desktop
    RGB(10, 36, 106),   //  2 active caption
    RGB(128, 128, 128), //  3 inactive caption
    RGB(212, 208, 200), //  4 menu
    RGB(255, 255, 255), //  5 window background
    RGB(0, 0, 0),       //  6 window frame
    RGB(0, 0, 0),       //  7 menu text
    RGB(0, 0, 0),       //  8 window text
    RGB(255, 255, 255), //  9 caption text
    RGB(212, 208, 200), // 10 active border
    RGB(212, 208, 200), // 11 inactive border
    RGB(128, 128, 128), // 12 application workspace
    RGB(10, 36, 106),   // 13 highlight
    RGB(255, 255, 255), // 14 highlight text
    RGB(212, 208, 200), // 15 button face
    RGB(128, 128, 128), // 16 button shadow
    RGB(128, 128, 128), // 17 grey text
    RGB(0, 0, 0),       // 18 button text
    RGB(212, 208, 200), // 19 inactive caption text
    RGB(255, 255, 255), // 20 button highlight
    RGB(64, 64, 64),    // 21 3-D dark shadow
    RGB(212, 208, 200), // 22 3-D light
    RGB(0, 0, 0),       // 23 tooltip text
    RGB(255, 255, 225), // 24 tooltip background
    RGB(181, 181, 181), // 25 (unnamed)
    RGB(0, 0, 128),     // 26 hot-tracked item
    RGB(166, 202, 240), // 27 gradient of the active caption
    RGB(192, 192, 192), // 28 gradient of the inactive caption
    RGB(10, 36, 106),   // 29 menu highlight
    RGB(212, 208, 200), // 30 menu bar
};
} // namespace

std::int32_t GetSysColor(int index) {
    if (index < 0 || index >= int(kClassicColours.size()))
        return 0;
    return kClassicColours[std::size_t(index)];
}

bool OleTranslateColor(OLE_COLOR color, std::int32_t& rgb) {
    const std::uint32_t kind = color >> 24;
    if (kind == 0x80u) {
        const std::uint32_t index = color & 0x00FFFFFFu;
        if (index >= kClassicColours.size())
            return false;
        rgb = kClassicColours[index];
        return true;
    }
    if (kind == 0x00u || kind == 0x02u) {
        rgb = std::int32_t(color & 0x00FFFFFFu);
        return true;
    }
    return false;
}

QColor RgbToQColor(std::int32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::int32_t QColorToRgb(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}
