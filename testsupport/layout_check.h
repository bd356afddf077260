#pragma once
// A layout check for a shown window, shared by the widget tests. It walks every shown control,
// on every page of every tab widget, and reports:
//   - a shown control that does not lie wholly inside its shown parent;
//   - a text that does not fit its control (labels, buttons, check boxes, group-box titles);
//   - sibling controls that overlap;
//   - a text (of a label, button, check box, option button, or a group box's title) that comes
//     closer than 2 px to its own border (a framed or coloured label), to the border of the
//     frame or group box it sits in, to a shown sibling control or to a sibling's text; a
//     text laid over a sibling by design (mayOverlap) must lie 2 px inside it or keep 2 px off;
//   - an etched separator line closer than 3 px to a sibling it does not cross by design;
//   - a gauge whose mark texts come closer than 2 px to each other or are cut by its edge,
//     as it draws them now and with the set point on either limit.
// A text's place is where it is drawn: its advance along the line, the ink of its glyphs
// across it (layout_text.h).
// Controls inside Qt's own composite widgets (lists, combo boxes, spin boxes, tab bars) are
// left to Qt.
#include <functional>
#include <set>
#include <string>

class QWidget;

namespace testsupport {

struct LayoutCheck {
    // Containers left out with everything in them: a window's parking place for controls that
    // only hold texts and lie outside the client area on purpose.
    std::set<const QWidget*> parked;
    // Whether overlapping siblings are reported at all.
    bool overlaps = true;
    // Sibling pairs that overlap by design (in either order); a text on such a sibling may lie
    // inside it.
    std::function<bool(const QWidget*, const QWidget*)> mayOverlap;
};

// The problems found, one line each ("<where>: <what>"); empty when the layout holds, so a
// test reads EXPECT_EQ(LayoutProblems(w), ""). Tab widgets are switched through their pages
// and set back to the page they showed.
std::string LayoutProblems(QWidget* window, const LayoutCheck& check = {});

// Shows the window, waits until it is on screen and checks it; hides it again unless the test
// goes on with the shown window.
enum class AfterCheck { Hide, KeepShown };
std::string ShownLayoutProblems(QWidget& window, AfterCheck after = AfterCheck::Hide);

} // namespace testsupport
