/*
 * Takes snapshots of a widget tree's display controls and checks, with gtest expectations, that a
 * telegram applied inside a DisplayUpdate paints each changed control exactly once.
 * DisplayControlStates reads every property that a control's own class declares into one list per
 * widget. ExpectOnePaintPerChangedControl compares two such snapshots against a PaintCounter.
 * ExpectOnePaintEachAfter and PaintedWhileTheScreenFollows drive the form themselves: they show
 * and settle it, open a DisplayUpdate scope, run the caller's setters and close the scope before
 * counting paints or collecting painted regions.
 */
#include "testsupport/display_paints.h"

#include "controls/offscreen/display_update.h"

#include <QMetaProperty>
#include <QPaintEvent>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Compares the exact class name, so a class derived with its own Q_OBJECT reports its own name and
// is not taken as a display control.
bool IsDisplayControl(const QWidget* w) {
    const char* name = w->metaObject()->className();
    return qstrcmp(name, "ctlPelgor") == 0 || qstrcmp(name, "ctlStavik") == 0 ||
           qstrcmp(name, "ctlRelais") == 0;
}

// Floats bit for bit, as the controls compare them: a not-a-number set again is no change.
bool SameValue(const QVariant& a, const QVariant& b) {
    // Takes this path only when both hold a float; a float against a double falls to QVariant's
    // own comparison.
    if (a.typeId() == QMetaType::Float && b.typeId() == QMetaType::Float) {
        const float x = a.toFloat(), y = b.toFloat();
        // Comparing bytes makes a NaN equal to the same NaN, where == would call it changed, and
        // it tells 0.0 from -0.0.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

// How many properties differ; every one when a control is new.
int ChangedProperties(const QVariantList& before, const QVariantList& after) {
    // A control that is missing from before arrives here as an empty list, so every one of its
    // properties counts as changed: 5 properties give 5.
    if (before.size() != after.size())
        return int(after.size());
    int n = 0;
    for (qsizetype i = 0; i < after.size(); ++i)
        n += SameValue(before[i], after[i]) ? 0 : 1;
    return n;
}

} // namespace

ControlStates DisplayControlStates(const QWidget& root) {
    ControlStates states;
    // findChildren searches the whole tree, so controls on nested and hidden pages are included
    // too.
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (!IsDisplayControl(w))
            continue;
        const QMetaObject* meta = w->metaObject();
        // operator[] creates the entry, so a control without properties of its own still appears,
        // with an empty list.
        QVariantList& values = states[w];
        // Starting at propertyOffset reads only the properties declared by the control's most
        // derived class, not those inherited from QWidget such as geometry.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            values.append(meta->property(i).read(w));
    }
    return states;
}

ChangedControls ExpectOnePaintPerChangedControl(const ControlStates& before, const ControlStates& after,
                                                const PaintCounter& paints) {
    ChangedControls tally;
    // Only controls present in after are checked; a control that is only in before is not looked
    // at.
    for (const auto& [control, values] : after) {
        const auto old = before.find(control);
        const int properties = ChangedProperties(old == before.end() ? QVariantList() : old->second, values);
        const bool differs = properties > 0;
        tally.changed += differs ? 1 : 0;
        // several counts the controls with at least two differing properties, so it never exceeds
        // changed.
        tally.several += properties > 1 ? 1 : 0;
        // A control on a hidden tab is painted when it is shown, not with the telegram.
        const int expected = differs && control->isVisible() ? 1 : 0;
        EXPECT_EQ(paints.count(control), expected)
            << control->objectName().toStdString() << " (" << control->metaObject()->className() << ")"
            << (differs ? " changed" : " unchanged");
    }
    return tally;
}

void ExpectOnePaintEachAfter(QWidget& form, std::initializer_list<const QWidget*> controls,
                             const std::function<void()>& sets) {
    // The paints caused by showing the form happen before the counter exists, so only the
    // telegram's paints are counted.
    ShowAndSettle(form);
    PaintCounter paints(&form);
    {
        // The destructor of telegram, at the end of this scope, is the moment the paints are
        // expected; a count of 0 just before it shows that the sets alone paint nothing.
        DisplayUpdate telegram;
        sets();
        EXPECT_EQ(paints.count(), 0) << "painted while the telegram was applied";
    }
    // The first pass checks the counts right after the update closes, and the second after Settle
    // has run pending events, so a paint queued for later shows up as a second one.
    for (bool settled : {false, true}) {
        if (settled)
            Settle();
        for (const QWidget* w : controls)
            EXPECT_EQ(paints.count(w), 1) << w->metaObject()->className() << (settled ? " settled" : "");
    }
}

namespace {
class PaintRegions : public QObject {
public:
    explicit PaintRegions(const QWidget* control) : control_(control) {}
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets every paint event reach the control; the filter only records its
        // region.
        return false;
    }

private:
    const QWidget* control_;
};
} // namespace

std::vector<QRegion> PaintedWhileTheScreenFollows(QWidget& form, QWidget* control,
                                                  const std::vector<std::function<void()>>& telegrams) {
    ShowAndSettle(form);
    PaintRegions regions(control);
    control->installEventFilter(&regions);
    std::vector<QRegion> painted;
    for (std::size_t i = 0; i < telegrams.size(); ++i) {
        // Reset per telegram, so each element of the result holds only what that telegram and the
        // following Settle painted.
        regions.painted = QRegion();
        {
            DisplayUpdate telegram;
            telegrams[i]();
        }
        Settle();
        painted.push_back(regions.painted);
        EXPECT_TRUE(ScreenShowsAWholeNewPicture(form))
            << "telegram " << i << ": the screen differs from a whole new picture of the form";
    }
    // Removed before regions, a local, goes out of scope.
    control->removeEventFilter(&regions);
    return painted;
}

} // namespace testsupport
