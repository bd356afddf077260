// FormUpDown: the editors' spinner. Its value lives apart from any text box, its range is taken
// as given (a minimum above the maximum included), its arrows step by the editor's increment and
// stop at the ends, and a value set by code outside the range is refused with error 380.
#include "plugins/common/form_up_down.h"

#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Spinner {
    FormUpDown s;
    std::vector<std::int32_t> changes; // the value at each Change
    Spinner(std::int32_t min, std::int32_t max, std::int32_t increment) {
        s.setMin(min);
        s.setMax(max);
        s.setIncrement(increment);
        QObject::connect(&s, &FormUpDown::Change, [this] { changes.push_back(s.Value()); });
    }
};

TEST(FormUpDown, ArrowsStepByTheIncrementTowardsEitherEnd) {
    struct Case {
        const char* what;
        std::int32_t min, max, increment, start;
        int ups, downs;
        std::vector<std::int32_t> seen;
    };
    const Case cases[] = {
        {"altitude in 25 m", 0, 9000, 25, 200, 1, 2, {225, 200, 175}},
        {"fan voltage in 100 mV", 8000, 12000, 100, 9000, 2, 0, {9100, 9200}},
        {"sensitivity in 1/1000 %/m", 15, 2000, 100, 1950, 2, 0, {2000}},
        {"clipped at the minimum", 10, 95, 1, 11, 0, 3, {10}},
        // A device that reports its minimum above its maximum: up still runs towards Max.
        {"reversed range", 60, 0, 1, 30, 2, 1, {29, 28, 29}},
        {"reversed range at Max", 60, 0, 5, 0, 1, 1, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spinner sp(c.min, c.max, c.increment);
        ASSERT_EQ(sp.s.setValue(c.start), 0);
        sp.changes.clear();
        for (int i = 0; i < c.ups; ++i)
            sp.s.upButton()->click();
        for (int i = 0; i < c.downs; ++i)
            sp.s.downButton()->click();
        EXPECT_EQ(sp.changes, c.seen);
    }
}

TEST(FormUpDown, CodeOutsideTheRangeIsRefusedAndChangesNothing) {
    Spinner sp(60, 0, 1); // reversed: 0..60 are all inside
    for (std::int64_t v : {std::int64_t(0), std::int64_t(60), std::int64_t(33)})
        EXPECT_EQ(sp.s.setValue(v), 0) << v;
    EXPECT_EQ(sp.changes, (std::vector<std::int32_t>{0, 60, 33}));
    for (std::int64_t v : {std::int64_t(-1), std::int64_t(61), std::int64_t(1) << 40})
        EXPECT_EQ(sp.s.setValue(v), FormUpDown::kInvalidPropertyValue) << v;
    EXPECT_EQ(sp.s.Value(), 33);
    EXPECT_EQ(sp.changes.size(), 3u);
    EXPECT_EQ(FormUpDown::ErrorDescription(FormUpDown::kInvalidPropertyValue),
              QStringLiteral("Invalid property value"));
}

TEST(FormUpDown, ANewRangeLeavesTheValueAndTheNextArrowBringsItIn) {
    Spinner sp(0, 60, 1);
    ASSERT_EQ(sp.s.setValue(15), 0);
    sp.changes.clear();
    sp.s.setMin(20);
    sp.s.setMax(30);
    EXPECT_EQ(sp.s.Value(), 15);
    EXPECT_TRUE(sp.changes.empty());
    sp.s.downButton()->click();
    EXPECT_EQ(sp.changes, std::vector<std::int32_t>{20});
}

TEST(FormUpDown, ItsValueIsWrittenIntoTheBoxWholeOrScaledInThePattern) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    Spinner sp(0, 100000, 1);
    QLineEdit box;
    ASSERT_EQ(sp.s.setValue(12345), 0);
    ShowSpinnerValue(&sp.s, &box);
    EXPECT_EQ(box.text(), QStringLiteral("12345")); // no group separator
    ShowSpinnerValue(&sp.s, &box, 1000, u"#0.000", english);
    EXPECT_EQ(box.text(), QStringLiteral("12.345"));
    ShowSpinnerValue(&sp.s, &box, 1000, u"#0.0", german);
    EXPECT_EQ(box.text(), QStringLiteral("12,3"));
    ASSERT_EQ(sp.s.setValue(9050), 0);
    ShowSpinnerValue(&sp.s, &box, 1000, u"#0.0", english);
    EXPECT_EQ(box.text(), QStringLiteral("9.1")); // halves away from zero, as the patterns round
}

} // namespace
