#pragma once
// Where the layout check finds a control's text and what of a control can be seen (used by
// layout_check.cpp). A text's rectangle runs horizontally as the text is drawn (its advance,
// placed by the control's alignment, margins, indent and the style's content rectangle) and
// vertically over the ink of its glyphs, so an accent or a descender counts but the empty
// line spacing above and below does not.
#include <QRect>
#include <QStyleOptionButton>
#include <QVector>

class QAbstractButton;
class QGroupBox;
class QWidget;

namespace testsupport::layout {

// The style option a button is drawn with.
QStyleOptionButton ButtonOption(const QAbstractButton* b);

// The room a label or button lays its text into: a label's inside its frame and margin (before
// any indent), a button's the style's content rectangle; null for other controls.
QRect TextRoom(const QWidget* w);

// The room the style gives a group box's title.
QRect GroupBoxTitleRoom(const QGroupBox* g);

// The text of a label, button, check box or option button, in the control's own coordinates;
// a null rectangle when it shows none (no text, a picture, rich text).
QRect DrawnText(const QWidget* w);

// The title of a group box where it is drawn, in the group box's coordinates; null without one.
QRect GroupBoxTitle(const QWidget* w);

// The inside edge of a control's own border (a framed label or frame, a group box's frame),
// in its own coordinates; null when it draws no border.
QRect InsideBorder(const QWidget* w);

// The inside of the border that encloses what lies in w: w's own, or, when w is a plain
// container without border or background, that of the frame it sits in; in w's coordinates,
// null when there is none.
QRect BorderAround(const QWidget* w);

// Whether the control is a box whose edge can be seen without a border: a label with a back
// colour of its own.
bool IsOpaqueBox(const QWidget* w);

// What of a shown control can be seen, in its parent's coordinates: its rectangle; for a
// transparent label only its text; for a check box or option button its indicator and its
// text; for a line the line as drawn; for a plain container without border or background
// what its own shown controls show.
QVector<QRect> Footprint(const QWidget* w);

// A label without border or background: all that can be seen of it is its text.
bool ShowsOnlyText(const QWidget* w);

// An etched separator line (a sunken or raised horizontal or vertical QFrame line).
bool IsSeparatorLine(const QWidget* w);

// The pixels between two rectangles in the direction where they are apart: 0 when they
// touch, negative when they overlap.
int Gap(const QRect& a, const QRect& b);

// The pixels left between a rectangle and the edge of the area it lies in, on its closest
// side: negative when it reaches out of the area.
int Clearance(const QRect& inner, const QRect& area);

} // namespace testsupport::layout
