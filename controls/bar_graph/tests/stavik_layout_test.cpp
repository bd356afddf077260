/*
 * Checks the bar graph's layout arithmetic and number formatting with a fake text measure, so
 * every expected pixel can be worked by hand. ComputeLayout turns a LayoutInput, the measure and
 * an earlier Layout into a new Layout. Labels, Ticks and the rect helpers then read that Layout to
 * place texts, tick marks and value shapes. Several cases pass an earlier Layout to show which
 * results are carried over from it when the input cannot supply them.
 */
#include "controls/bar_graph/stavik_format.h"
#include "controls/bar_graph/stavik_layout.h"

#include <gtest/gtest.h>

using namespace stavik;

namespace {

// Six pixels per character, a line of 13 pixels: every number below follows by hand.
TextMeasure Measure(int lineHeight = 13) {
    return TextMeasure{[](const QString& s) { return int(s.size()) * 6; }, lineHeight};
}

// Only the size is set. The other fields keep their LayoutInput defaults, which the first label
// case shows as ten major ticks, two minor ticks and three values over a span of 10 from 0.
LayoutInput Input(int width = 60, int height = 200) {
    LayoutInput in;
    in.scaleWidth = width;
    in.scaleHeight = height;
    return in;
}

QStringList Texts(const std::vector<Label>& labels) {
    QStringList out;
    for (const auto& l : labels)
        out << l.text;
    return out;
}

std::vector<int> TicksOf(const std::vector<Label>& labels) {
    std::vector<int> out;
    for (const auto& l : labels)
        out.push_back(l.tick);
    return out;
}

} // namespace

TEST(StavikLayout, NewInstanceOnSixtyByTwoHundred) {
    const LayoutInput in = Input();
    const Layout l = ComputeLayout(in, Measure(), Layout{});
    EXPECT_EQ(l.N, 20);
    EXPECT_EQ(l.LS, 10);
    EXPECT_TRUE(l.labelsShown);
    EXPECT_FLOAT_EQ(l.LW, 12); // "10" is the widest
    EXPECT_FLOAT_EQ(l.LH, 13);
    EXPECT_FLOAT_EQ(l.E, 10);
    EXPECT_EQ(l.Y0, 8);   // round(7.5)
    EXPECT_EQ(l.Y1, 192); // round(191.5)
    EXPECT_FLOAT_EQ(l.D, 9.2f);
    EXPECT_EQ(l.XR, 24);
    EXPECT_EQ(l.XM, 14);
    EXPECT_EQ(l.Xm, 19);
    EXPECT_EQ(l.CL, 27);
    EXPECT_EQ(l.CT, 8);
    EXPECT_EQ(l.CW, 30);
    EXPECT_EQ(l.CH, 185);
    EXPECT_EQ(l.VY, 192); // AzWert 0 sits on the bottom row

    const auto labels = Labels(l, in);
    // Three values over 20 tick steps: 20 / (3 - 1) puts a label every 10 steps, valued 10, 5 and
    // 0 from top to bottom.
    EXPECT_EQ(Texts(labels), (QStringList{"10", "5", "0"}));
    EXPECT_EQ(TicksOf(labels), (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(labels.front().row, 8);
    EXPECT_EQ(labels[1].row, 100);
    EXPECT_EQ(labels.back().row, 192);

    const auto ticks = Ticks(l, in.SkUnterStriche, in.SkStrichBreite);
    ASSERT_TRUE(ticks);
    ASSERT_EQ(ticks->size(), 21u);
    std::vector<int> rows;
    for (const auto& t : *ticks)
        rows.push_back(t.row);
    // Rows step by 184 / 20 = 9.2 from row 8 and are rounded, so 8 + 3 × 9.2 = 35.6 gives 36 and
    // the twentieth step lands on 192.
    EXPECT_EQ(rows, (std::vector<int>{8,   17,  26,  36,  45,  54,  63,  72,  82,  91, 100,
                                      109, 118, 128, 137, 146, 155, 164, 174, 183, 192}));
    // Major ticks every second row, full length; minor ticks half as long, right ends flush.
    EXPECT_TRUE((*ticks)[0].major);
    EXPECT_EQ((*ticks)[0].left, 14);
    EXPECT_EQ((*ticks)[0].width, 10);
    EXPECT_FALSE((*ticks)[1].major);
    // The minor tick ends at 19 + 5 = 24, the same right end as the major tick at 14 + 10.
    EXPECT_EQ((*ticks)[1].left, 19);
    EXPECT_EQ((*ticks)[1].width, 5);
}

TEST(StavikLayout, LabelStepsForTheValueCounts) {
    struct Case {
        std::int16_t haupt, unter, anz;
        int ls;
        QStringList texts;
        std::vector<int> ticks;
    };
    // The expected numbers follow tick steps / (values - 1), rounded half to even, for the label
    // step. Label values then fall by span × label step / tick steps, for example 10 × 3 / 20 =
    // 1.5 in the third case.
    const std::vector<Case> cases = {
        {10, 2, 3, 10, {"10", "5", "0"}, {0, 10, 20}},
        {10,
         2,
         11,
         2,
         {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        // round(3.33) = 3: seven values, none on the bottom tick.
        {10, 2, 7, 3, {"10", "8.5", "7", "5.5", "4", "2.5", "1"}, {0, 3, 6, 9, 12, 15, 18}},
        // round(2.5) = 2, halves to even: six values.
        {5, 2, 5, 2, {"10", "8", "6", "4", "2", "0"}, {0, 2, 4, 6, 8, 10}},
    };
    for (const auto& c : cases) {
        LayoutInput in = Input();
        in.SkHauptStriche = c.haupt;
        in.SkUnterStriche = c.unter;
        in.SkWerteAnz = c.anz;
        const Layout l = ComputeLayout(in, Measure(), Layout{});
        EXPECT_EQ(l.LS, c.ls) << c.anz;
        const auto labels = Labels(l, in);
        EXPECT_EQ(Texts(labels), c.texts) << c.anz;
        EXPECT_EQ(TicksOf(labels), c.ticks) << c.anz;
    }
}

TEST(StavikLayout, NoScaleValuesKeepsTheOldStepButShowsNone) {
    const Layout first = ComputeLayout(Input(), Measure(), Layout{});
    ASSERT_EQ(first.LS, 10);
    // Each of these counts, including 21 with only 20 tick steps, hides the labels but keeps the
    // step of 10 from the earlier layout.
    for (std::int16_t anz : {0, 1, 21}) {
        LayoutInput in = Input();
        in.SkWerteAnz = anz;
        const Layout l = ComputeLayout(in, Measure(), first);
        EXPECT_FALSE(l.labelsShown) << anz;
        EXPECT_EQ(l.LS, 10) << anz;
        EXPECT_FLOAT_EQ(l.LW, 0);
        EXPECT_FLOAT_EQ(l.LH, 12);
        EXPECT_EQ(l.Y0, 7);
        EXPECT_EQ(l.Y1, 192); // round(200 - 8)
        EXPECT_EQ(l.XM, 2);
        EXPECT_EQ(l.CL, 15);
        EXPECT_TRUE(Labels(l, in).empty()) << anz;
    }
}

TEST(StavikLayout, UnitFormatAndFontHeight) {
    LayoutInput in = Input();
    in.SkEinheit = QStringLiteral(" %");
    Layout l = ComputeLayout(in, Measure(15), Layout{});
    EXPECT_EQ(Texts(Labels(l, in)), (QStringList{"10 %", "5 %", "0 %"}));
    // The widest text "10 %" has four characters, 4 × 6 = 24 pixels.
    EXPECT_FLOAT_EQ(l.LW, 24);
    EXPECT_EQ(l.Y0, 8);   // round(8.5), halves to even
    EXPECT_EQ(l.Y1, 190); // round(190.5)

    in.SkEinheit.clear();
    in.SkFormat = QStringLiteral("0.0");
    l = ComputeLayout(in, Measure(8), Layout{});
    EXPECT_EQ(Texts(Labels(l, in)), (QStringList{"10.0", "5.0", "0.0"}));
    EXPECT_FLOAT_EQ(l.LH, 12); // a small font still gets 12 rows
}

TEST(StavikLayout, ValueRowIsClampedAndRoundedHalfEven) {
    struct Case {
        float range, start, value;
        int vy;
    };
    // Column rows 8..192; 184 rows of travel.
    const std::vector<Case> cases = {
        {10, 0, 0, 192},   {10, 0, -3, 192},  {10, 0, 5, 100},
        {10, 0, 10, 8},    {10, 0, 250, 8},   {8, 0, 0.5f, 180}, // t = 180.5 rounds to 180
        {8, 0, 1.5f, 158},                                       // t = 157.5 rounds to 158
        {10, 20, 25, 100}, {10, -5, -5, 192},
    };
    for (const auto& c : cases) {
        LayoutInput in = Input();
        in.SkWerteBereich = c.range;
        in.SkAnfangsWert = c.start;
        in.AzWert = c.value;
        EXPECT_EQ(ComputeLayout(in, Measure(), Layout{}).VY, c.vy) << c.range << " " << c.value;
    }
}

TEST(StavikLayout, ZeroSpanFromASavedSettingShowsAnEmptyColumn) {
    LayoutInput in = Input();
    in.SkWerteBereich = 0;
    in.AzWert = 3;
    const Layout l = ComputeLayout(in, Measure(), Layout{});
    // With the default layout that row is 8 + 185 - 1 = 192, the bottom of the column, even though
    // the value is 3.
    EXPECT_EQ(l.VY, l.CT + l.CH - 1);
}

TEST(StavikLayout, TickCountOverflowAndZeroDivisions) {
    const Layout first = ComputeLayout(Input(), Measure(), Layout{});
    LayoutInput in = Input();
    in.SkHauptStriche = 300;
    in.SkUnterStriche = 200; // 60000 does not fit 16 bits: N stays
    // The product 60000 does not fit, so the count of 20 is taken from first.
    EXPECT_EQ(ComputeLayout(in, Measure(), first).N, 20);

    in = Input();
    in.SkUnterStriche = 0;
    Layout l = ComputeLayout(in, Measure(), first);
    EXPECT_EQ(l.N, 0);
    // A zero count gives no tick list at all, unlike the negative case below, which gives an empty
    // list.
    EXPECT_FALSE(Ticks(l, in.SkUnterStriche, in.SkStrichBreite)); // nothing to paint

    in = Input();
    in.SkHauptStriche = 0;
    l = ComputeLayout(in, Measure(), first);
    EXPECT_FALSE(Ticks(l, in.SkUnterStriche, in.SkStrichBreite));

    // A negative count draws no ticks but still paints.
    in = Input();
    in.SkHauptStriche = -1;
    l = ComputeLayout(in, Measure(), first);
    EXPECT_EQ(l.N, -2);
    const auto ticks = Ticks(l, in.SkUnterStriche, in.SkStrichBreite);
    ASSERT_TRUE(ticks);
    EXPECT_TRUE(ticks->empty());
}

TEST(StavikLayout, ValueShapes) {
    LayoutInput in = Input();
    in.AzWert = 5;
    const Layout l = ComputeLayout(in, Measure(), Layout{});
    ASSERT_EQ(l.VY, 100);
    // The frame reaches two pixels past the column on every side: 27 - 2 = 25 and 30 + 4 = 34, and
    // 8 - 2 = 6 and 185 + 4 = 189.
    EXPECT_EQ(FrameRect(l), QRect(25, 6, 34, 189));
    EXPECT_EQ(ColumnRect(l), QRect(27, 8, 30, 185));
    EXPECT_EQ(BarRect(l), QRect(27, 100, 30, 93)); // down to row 192 inclusive
    // Three rows centred on the value row 100, rows 99 to 101.
    EXPECT_EQ(LineRect(l), QRect(27, 99, 30, 3));
    // The side corners sit on the value row at the column edges 27 and 57. Top and bottom lie 7.5
    // rows, a quarter of the width 30, above and below it, with the centre x at 27 + 15.
    const auto d = DiamondCorners(l);
    EXPECT_EQ(d[0], QPoint(27, 100));
    EXPECT_EQ(d[1], QPoint(42, 92)); // round(92.5)
    EXPECT_EQ(d[2], QPoint(57, 100));
    EXPECT_EQ(d[3], QPoint(42, 108)); // round(107.5)

    // -1 lies below the start of 0, so the value row clamps to the bottom row 192 and the bar
    // keeps a single row.
    in.AzWert = -1;
    const Layout low = ComputeLayout(in, Measure(), Layout{});
    EXPECT_EQ(BarRect(low).height(), 1); // at least one row
}

TEST(StavikFormat, Patterns) {
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    struct Case {
        QString pattern;
        float value;
        QLocale locale;
        QString text;
    };
    // An empty pattern gives the shortest text with up to seven significant digits and no minus
    // sign on zero. "0" rounds halves away from zero, 2.5 to 3 and -2.5 to -3. "#" drops an
    // unneeded digit, so "0.0#" gives 1.2 and "#.0" gives .5.
    const std::vector<Case> cases = {
        {"", 10, en, "10"},
        {"", 8.5f, en, "8.5"},
        {"", 1.0f / 3.0f, en, "0.3333333"},
        {"", 1234567, en, "1234567"},
        {"", -0.0f, en, "0"},
        {"", 2.5f, de, "2,5"},
        {"0", 2.5f, en, "3"},
        {"0", -2.5f, en, "-3"},
        {"0.0", 5, en, "5.0"},
        {"0.0", 2.25f, de, "2,3"},
        {"0.00", 0.004f, en, "0.00"},
        {"0.0#", 1.234f, en, "1.23"},
        {"0.0#", 1.2f, en, "1.2"},
        {"#.0", 0.5f, en, ".5"},
        {"00", 7, en, "07"},
        {"#,##0", 12345, en, "12,345"},
        {"0 V", 3, en, "3 V"},
        {"0.0", -0.01f, en, "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatScaleValue(c.value, c.pattern, c.locale), c.text)
            << c.pattern.toStdString() << " " << c.value;
}
