// The rules of the localisation dialog without widgets: the windows from the typed times, the
// checks before command 0x85, the rows of a number of holes, the pre-selection and the tooltips.
#include "service/localize_learn/localize_learn_rules.h"
#include "service/values/tests/fake_inputs.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace localize;

namespace {

// A number-of-holes box and one time box per hole, all fakes; time boxes beyond the typed list
// keep their default text.
struct TypedTimes {
    FakeTextBox holes;
    FakeTextBox time[kHoleCount];

    TypedTimes(const QString& number, const std::vector<const char*>& typed) : holes(number) {
        // typed must hold no more than kHoleCount strings, as each one is written to the next time
        // box in turn.
        int i = 0;
        for (const char* t : typed)
            time[i++].value = QString::fromLatin1(t);
    }
    // The time boxes in hole order, as CheckTimesForWindows takes them.
    std::array<TextBoxInput*, kHoleCount> boxes() {
        return {&time[0], &time[1], &time[2], &time[3], &time[4]};
    }
    std::optional<SuckTimeWindows> check() { return CheckTimesForWindows(holes, boxes()); }
};

} // namespace

// Each min and max is a time in hundredths of a second; for 10 and 20 s the first window starts at
// half the first time, 500, the two meet at the midpoint, 1500 and 1501, and the last window ends
// as far past 20 s as the midpoint lies before it, 2500.
TEST(LocalizeWindows, NeighboursMeetHalfwayAndTheLastEndsAsFarBeyondItsHole) {
    struct Case {
        std::vector<float> times;
        SuckTimeWindows expected;
    };
    // The last end is (3 * last - previous) * 50: for 20 and 31 s that is (93 - 20) * 50 = 3650,
    // and the midpoint of 20 and 31 gives 2550 and 2551.
    const std::vector<Case> cases = {
        {{10.0f, 20.0f}, {{500, 1501, 0, 0, 0}, {1500, 2500, 0, 0, 0}}},
        {{4.0f, 7.5f, 12.0f, 20.0f, 31.0f}, {{200, 576, 976, 1601, 2551}, {575, 975, 1600, 2550, 3650}}},
        {{5.0f, 10.0f, 20.0f}, {{250, 751, 1501, 0, 0}, {750, 1500, 2500, 0, 0}}},
        // Single-precision times that are not exact in binary still give whole hundredths.
        {{0.1f, 2.1f}, {{5, 111, 0, 0, 0}, {110, 310, 0, 0, 0}}},
        {{10.1f, 12.3f, 14.7f}, {{505, 1121, 1351, 0, 0}, {1120, 1350, 1590, 0, 0}}},
    };
    for (const Case& c : cases) {
        const SuckTimeWindows w = WindowsFromTimes(c.times);
        EXPECT_EQ(w.min, c.expected.min) << "first time " << c.times.front();
        EXPECT_EQ(w.max, c.expected.max) << "first time " << c.times.front();
    }
}

// 0.25 s gives a first start of 12.5 hundredths, kept at 12; 0.75 gives 37.5, raised to 38; the
// midpoint of 0.25 and 5 s is 262.5, kept at 262.
TEST(LocalizeWindows, HalvesRoundToEven) {
    // Times of one decimal never meet a half; times exact in binary show the rule.
    EXPECT_EQ(WindowsFromTimes({0.25f, 5.0f}).min[0], 12);  // 12.5
    EXPECT_EQ(WindowsFromTimes({0.75f, 5.0f}).min[0], 38);  // 37.5
    EXPECT_EQ(WindowsFromTimes({0.25f, 5.0f}).max[0], 262); // 262.5
}

// Two holes, so only the first two boxes count; the comma in "20,0" is taken as a decimal point,
// and the "99", the empty text and the "x" after them are ignored.
TEST(LocalizeAssumeChecks, TypedTimesGiveTheWindowsWhenEveryCheckPasses) {
    TypedTimes t(QStringLiteral("2"), {"10", "20,0", "99", "", "x"});
    const auto w = t.check();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->min, (std::array<std::int32_t, 5>{500, 1501, 0, 0, 0}));
    EXPECT_EQ(w->max, (std::array<std::int32_t, 5>{1500, 2500, 0, 0, 0}));
    // The validator rewrote the two boxes in use; the others are not looked at.
    EXPECT_EQ(t.time[0].value, QStringLiteral("10.0"));
    EXPECT_EQ(t.time[1].value, QStringLiteral("20.0"));
    // The box that is used ends unmarked.
    EXPECT_TRUE(t.time[1].window());
    EXPECT_EQ(t.time[4].value, QStringLiteral("x"));
    EXPECT_FALSE(t.time[4].yellow());
}

// Each case must give no windows and mark yellow exactly the listed boxes; -1 stands for the
// number-of-holes box.
TEST(LocalizeAssumeChecks, RefusalsMarkTheirBoxesAndGiveNoWindows) {
    struct Case {
        const char* what;
        QString holes;
        std::vector<const char*> times;
        std::vector<int> yellow; // -1 the number of holes
    };
    const std::vector<Case> cases = {
        {"too many holes", QStringLiteral("6"), {"10", "20"}, {-1}},
        {"no number of holes", QStringLiteral("zwei"), {"10", "20"}, {-1}},
        {"one hole", QStringLiteral("1"), {"10", "20"}, {-1}},
        // Every time is checked before the refusal.
        {"two bad times", QStringLiteral("3"), {"abc", "20", "700"}, {0, 2}},
        {"11.9 after 10.0", QStringLiteral("2"), {"10.0", "11.9"}, {1}},
        {"out of order in the middle", QStringLiteral("4"), {"5", "10", "9", "20"}, {2}},
        {"first time 0.0", QStringLiteral("2"), {"0.0", "5"}, {0}},
    };
    // The number-of-holes box is expected yellow only in the cases that list -1 alone.
    for (const Case& c : cases) {
        TypedTimes t(c.holes, c.times);
        EXPECT_FALSE(t.check()) << c.what;
        EXPECT_EQ(t.holes.yellow(), c.yellow == std::vector<int>{-1}) << c.what;
        for (int i = 0; i < kHoleCount; ++i) {
            // A time box counts as marked when its index is listed in the case.
            const bool marked = std::find(c.yellow.begin(), c.yellow.end(), i) != c.yellow.end();
            EXPECT_EQ(t.time[i].yellow(), marked) << c.what << ", hole " << i + 1;
        }
    }
}

// 12.0 after 10.0 passes where 11.9 failed, so two seconds between neighbours is the least
// accepted; a yellow mark already on box 1 is cleared by the check.
TEST(LocalizeAssumeChecks, TwoSecondsApartPassAndTheOrderCheckClearsEarlierMarks) {
    TypedTimes t(QStringLiteral("3"), {"10.0", "12.0", "14"});
    t.time[1].color = vbYellow;
    const auto w = t.check();
    ASSERT_TRUE(w);
    EXPECT_TRUE(t.time[1].window());
    // The last end with 14 after 12: (42 - 12) * 50 = 1500.
    EXPECT_EQ(w->max[2], 1500); // (3 * 14 - 12) * 50
}

// Only 2 to 5 are valid; a whole number hides the rows beyond it, while "2.5" is valid but shows
// all 5 rows, and "3,0" counts as 3.
TEST(LocalizeHoleRows, OnlyWholeNumbersBelowFiveHideRows) {
    struct Case {
        QString text;
        bool valid;
        int rows;
    };
    for (const Case& c : std::vector<Case>{{QStringLiteral("2"), true, 2},
                                           {QStringLiteral(" 3 "), true, 3},
                                           {QStringLiteral("4"), true, 4},
                                           {QStringLiteral("5"), true, 5},
                                           {QStringLiteral("2.5"), true, 5},
                                           {QStringLiteral("3,0"), true, 3},
                                           {QStringLiteral("6"), false, 5},
                                           {QStringLiteral("1"), false, 5},
                                           {QString(), false, 5},
                                           {QStringLiteral("drei"), false, 5}}) {
        const HoleRows plan = PlanHoleRows(c.text);
        EXPECT_EQ(plan.valid, c.valid) << c.text.toStdString();
        if (c.valid) {
            EXPECT_EQ(plan.rowsShown, c.rows) << c.text.toStdString();
        }
    }
    // The lamps follow the rounded number, with 2.5 rounding to 2, capped at 5, and 0 for empty
    // text.
    EXPECT_EQ(LampsShown(QStringLiteral("3")), 3);
    EXPECT_EQ(LampsShown(QStringLiteral("2.5")), 2); // halves to even
    EXPECT_EQ(LampsShown(QStringLiteral("9")), 5);
    EXPECT_EQ(LampsShown(QStringLiteral("")), 0);
}

// The blow time in seconds splits into minutes and seconds: 75 gives 1 and 15, 255 gives 4 and 15;
// 30.5 and 31.5 round to 30 and 32.
TEST(LocalizePreSelection, StartsFromTheBlowTime) {
    struct Case {
        QString caption;
        std::int32_t minutes, seconds;
    };
    for (const Case& c : std::vector<Case>{{QStringLiteral("75"), 1, 15},
                                           {QStringLiteral("60"), 1, 0},
                                           {QStringLiteral("10"), 0, 10},
                                           {QStringLiteral("255"), 4, 15},
                                           {QStringLiteral("30.5"), 0, 30}, // halves to even
                                           {QStringLiteral("31.5"), 0, 32}}) {
        const auto p = PreSelectionFromBlowTime(c.caption);
        ASSERT_TRUE(p) << c.caption.toStdString();
        EXPECT_EQ(p->minutes, c.minutes) << c.caption.toStdString();
        EXPECT_EQ(p->seconds, c.seconds) << c.caption.toStdString();
    }
    // No pre-selection for empty text or a value as large as 1e99.
    EXPECT_FALSE(PreSelectionFromBlowTime(QString()));
    EXPECT_FALSE(PreSelectionFromBlowTime(QStringLiteral("1e99")));
}

TEST(LocalizeToolTips, RangesWithTheirUnits) {
    EXPECT_EQ(NumberOfHolesToolTip(), QStringLiteral("2 - 5"));
    EXPECT_EQ(BlowTimeToolTip(QStringLiteral("s")), QStringLiteral("10 - 255 s"));
    // The voltages are given in millivolts: 9000 and 13500 become 9 and 13.5.
    EXPECT_EQ(FanVoltageToolTip(9000, 13500, QStringLiteral("V")), QStringLiteral("9 - 13.5 V"));
    EXPECT_EQ(PreSelectionToolTip(QStringLiteral("s"), QStringLiteral("min")), QStringLiteral("10s - 60min"));
    // The decimal separator follows the default locale, so German gives 12,5; the default is
    // process-wide and is set back right after.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FanVoltageToolTip(8000, 12500, QStringLiteral("V")), QStringLiteral("8 - 12,5 V"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The second argument only matters as zero or not: 0 gives 4380, and both 1 and 7 give 3690.
    EXPECT_EQ(ParameterAbortLeftTwips(3000, 0), 4380);
    EXPECT_EQ(ParameterAbortLeftTwips(3000, 1), 3690);
    EXPECT_EQ(ParameterAbortLeftTwips(3000, 7), 3690);
}
