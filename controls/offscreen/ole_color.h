#pragma once
// Colour values of the display controls. Properties hold OLE_COLOR values: &H00BBGGRR, or
// &H800000nn for system colour nn. Drawing works with RGB values (&H00BBGGRR as a 32-bit
// integer, the classic COLORREF). System colours come from a fixed table of the classic
// Windows scheme, so a control looks the same on every desktop.
#include <QColor>
#include <cstdint>

using OLE_COLOR = std::uint32_t;

// The system colours the controls use by default.
constexpr OLE_COLOR vbWindowBackground = 0x80000005u;
constexpr OLE_COLOR vbWindowText = 0x80000008u;
constexpr OLE_COLOR vbButtonFace = 0x8000000Fu;
constexpr OLE_COLOR vbActiveBorder = 0x8000000Au;
constexpr OLE_COLOR vbButtonShadow = 0x80000010u;
constexpr OLE_COLOR vb3DDKShadow = 0x80000015u;
constexpr OLE_COLOR vbInfoBackground = 0x80000018u;
constexpr OLE_COLOR vbGrayText = 0x80000011u;
constexpr OLE_COLOR vbButtonText = 0x80000012u;

// Plain colours the device windows use.
constexpr OLE_COLOR vbYellow = 0x0000FFFFu;
constexpr OLE_COLOR vbGreen = 0x0000FF00u;
constexpr OLE_COLOR vbRed = 0x000000FFu;
constexpr OLE_COLOR vbBlue = 0x00FF0000u;
constexpr OLE_COLOR vbBlack = 0x00000000u;
constexpr OLE_COLOR vbWhite = 0x00FFFFFFu;

// System colour indices used by the 3-D edges.
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;

// The RGB value of system colour nn (0..30) of the classic scheme; 0 for any other index.
std::int32_t GetSysColor(int index);

// Translates an OLE_COLOR to RGB. &H800000nn with nn in 0..30 gives that system colour;
// &H00BBGGRR and &H02BBGGRR are taken as RGB. Anything else fails and leaves rgb as it was.
bool OleTranslateColor(OLE_COLOR color, std::int32_t& rgb);

// An RGB value (&H00BBGGRR) as a QColor, and back.
QColor RgbToQColor(std::int32_t rgb);
std::int32_t QColorToRgb(const QColor& color);

// RGB(r, g, b) as the classic macro builds it.
constexpr std::int32_t RGB(int r, int g, int b) {
    return std::int32_t((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
