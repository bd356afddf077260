#pragma once
// Design numbers of frmOstrel shared by its layout files (internal to the window).
#include "plugins/common/form_placement.h"

namespace ostrel_design {

// Usable area of a tab page, in pixels, and the band below the serial strip.
constexpr int kPageWidth = 612;
constexpr int kPageHeight = 404;
constexpr int kContentTop = 28;
constexpr int kContentHeight = kPageHeight - kContentTop;

// Smoke-level markers: the upper edge of a marker frame at 100 % and at 0 % of the alarm
// threshold scale (3930 twips apart, 39.3 twips per per cent), and the pre-alarm marker's
// place in the design (60 %).
constexpr int kMarkerTop100Twips = 525;
constexpr int kMarkerTop0Twips = 4455;
constexpr int kMarkerTopPreAlarmTwips = 4455 - 2358;
constexpr int kMarkerHeight = 17;

// Rows of the message lamps inside fraErr.
constexpr int kLampRowTop = 44;
constexpr int kLampRowPitch = 34;
constexpr int kLampTextHeight = 28;

// Columns of the value editors: legend, value (label or text box), spinner; the unit label
// stands 850 or 1080 twips right of the value's left edge.
constexpr int kLegendX = 10;
constexpr int kValueWidth = 52;
constexpr int kSpinnerWidth = 16;
constexpr int kRowHeight = 22;

// A value label: sunken box on the button face, text centred.
inline FormLabel* PlacedValue(QWidget* parent, int x, int y, int w, int h) {
    auto* l = Placed<FormLabel>(parent, x, y, w, h);
    l->setBoxed(true);
    l->setBackColor(vbButtonFace);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace ostrel_design

namespace ostrel_design {

// The localisation tab: pipe walls, the holes' columns and the "Lernen" button's place.
constexpr int kPipeStart = 66;
constexpr int kPipeTop = 40;
constexpr int kPipeBottom = 50;
constexpr int kHoleX0 = 130;
constexpr int kHolePitch = 100;
constexpr int kLearnButtonX = 414;

} // namespace ostrel_design
