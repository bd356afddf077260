#pragma once
// One paint per telegram, checked from outside: the display controls of a window (gauges, bar
// graphs, relays) with what they hold before and after a telegram, and the paints in between.
#include "testsupport/test_support.h"

#include <QRegion>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

class QWidget;

namespace testsupport {

// Every display control inside the root with the values of its own properties.
using ControlStates = std::map<const QWidget*, QVariantList>;
ControlStates DisplayControlStates(const QWidget& root);

// Each shown control whose properties changed between the two states was painted exactly once,
// each other not at all; failures name the control.
struct ChangedControls {
    int changed = 0; // controls with any property changed
    int several = 0; // of them, those with two properties or more changed
};
ChangedControls ExpectOnePaintPerChangedControl(const ControlStates& before, const ControlStates& after,
                                                const PaintCounter& paints);

// Shows the form, runs the sets inside one DisplayUpdate, as a telegram does: nothing is
// painted while they run, each of the controls exactly once when the update closes, before the
// event loop runs, and not again after it.
void ExpectOnePaintEachAfter(QWidget& form, std::initializer_list<const QWidget*> controls,
                             const std::function<void()>& sets);

// Shows the form and applies each telegram inside its own DisplayUpdate; after each, what the
// screen shows of the form must be a whole new picture of it. Returns, per telegram, the
// region of the control that was painted.
std::vector<QRegion> PaintedWhileTheScreenFollows(QWidget& form, QWidget* control,
                                                  const std::vector<std::function<void()>>& telegrams);

} // namespace testsupport
