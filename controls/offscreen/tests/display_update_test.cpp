#include "controls/offscreen/display_update.h"
#include "testsupport/test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Two controls side by side on a shown form, as a device window holds them.
struct Form {
    QWidget form;
    QWidget* a = new QWidget(&form);
    QWidget* b = new QWidget(&form);
    Form() {
        form.resize(120, 60);
        a->setGeometry(0, 0, 50, 50);
        b->setGeometry(60, 0, 50, 50);
        testsupport::ShowAndSettle(form);
    }
};

} // namespace

TEST(DisplayUpdate, OutsideATelegramAControlPaintsAtOnce) {
    Form f;
    testsupport::PaintCounter paints(&f.form);
    EXPECT_FALSE(DisplayUpdate::isOpen());
    DisplayUpdate::redraw(f.a);
    EXPECT_EQ(paints.count(f.a), 1) << "before the event loop runs";
    DisplayUpdate::redraw(f.a);
    EXPECT_EQ(paints.count(f.a), 2);
}

TEST(DisplayUpdate, ATelegramPaintsEachChangedControlOnceWhenItHasBeenApplied) {
    Form f;
    testsupport::PaintCounter paints(&f.form);
    {
        DisplayUpdate outer;
        DisplayUpdate::redraw(f.a);
        DisplayUpdate::redraw(f.b);
        {
            // A display update entered again inside the telegram paints nothing of its own.
            DisplayUpdate inner;
            DisplayUpdate::redraw(f.a);
            DisplayUpdate::redraw(f.b);
        }
        EXPECT_TRUE(DisplayUpdate::isOpen());
        EXPECT_EQ(paints.count(), 0);
    }
    // Without the event loop running.
    EXPECT_FALSE(DisplayUpdate::isOpen());
    EXPECT_EQ(paints.count(f.a), 1);
    EXPECT_EQ(paints.count(f.b), 1);
    testsupport::Settle();
    EXPECT_EQ(paints.count(f.a), 1);
    EXPECT_EQ(paints.count(f.b), 1);

    // After it, a set paints at once again.
    DisplayUpdate::redraw(f.b);
    EXPECT_EQ(paints.count(f.b), 2);
}
