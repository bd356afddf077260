/*
 * Tests for ComputePelgorLayout and PelgorPictureFor on a gauge 100 pixels wide and 200 high.
 * ComputePelgorLayout fills a PelgorLayout with rows and spans from the properties and the height.
 * PelgorPictureFor then turns the properties plus that layout into fills for the frame, column,
 * ticks, value and marks. The mark-text tests take the picture one step further through
 * PelgorMarkBox and PelgorMarkProblems with an 8.25-point font. Some tests reuse one layout across
 * calls to show which fields a failing step leaves untouched.
 */
#include "controls/gauge/pelgor_layout.h"

#include <gtest/gtest.h>

namespace {
// Fills a fresh default layout, so no field carries over from an earlier call; the height defaults
// to 200.
PelgorLayout layoutFor(const PelgorProperties& p, double height = 200) {
    PelgorLayout l;
    ComputePelgorLayout(p, height, l);
    return l;
}

// Keeps only the top row of each fill, so a tick list compares as plain numbers.
std::vector<std::int32_t> rows(const std::vector<PelgorFill>& fills) {
    std::vector<std::int32_t> r;
    for (const auto& f : fills)
        r.push_back(f.top);
    return r;
}
} // namespace

// The expected numbers hang together: the column starts at T0 = 3 and is H = 194 rows tall, 20
// ticks sit D = 193 / 20 = 9.65 rows apart, and the span S = 320 is the limit range 200 times the
// range factor 1.6, split evenly into Vtop and Vbot.
TEST(PelgorLayout, DefaultsOnA100By200Control) {
    const PelgorLayout l = layoutFor(PelgorProperties{});
    EXPECT_EQ(l.T0, 3);
    EXPECT_EQ(l.H, 194);
    EXPECT_EQ(l.N, 20);
    EXPECT_EQ(l.D, 9.65f);
    EXPECT_EQ(l.S, 320.0f);
    EXPECT_EQ(l.Vtop, 160.0f);
    EXPECT_EQ(l.Vbot, -160.0f);
    // The column's left edge is 10 pixels, one tick width, further right than the 3 it gets with
    // no ticks; the mark ticks at MX and the texts at TX follow 15 and 10 pixels further on.
    EXPECT_EQ(l.CL, 13);
    EXPECT_EQ(l.CT, 3);
    EXPECT_EQ(l.CW, 12);
    EXPECT_EQ(l.MaxY, 38);
    EXPECT_EQ(l.MinY, 160);
    EXPECT_EQ(l.SollY, 99);
    EXPECT_EQ(l.VY, 100); // v = 100.5, halves to even: one row below the set-point mark
    EXPECT_EQ(l.MX, 28);
    EXPECT_EQ(l.TX, 38);
}

TEST(PelgorLayout, TicksOfTheDefaultScale) {
    const PelgorProperties p;
    const auto pic = PelgorPictureFor(p, layoutFor(p), 100, 200);
    ASSERT_TRUE(pic);
    // Tick rows step by 9.65 from row 3 and round to whole rows, ending at 196, the column's last
    // row (3 + 194 − 1): 21 rows for 20 gaps.
    const std::vector<std::int32_t> expected = {3,   13,  22,  32,  42,  51,  61,  71,  80,  90, 99,
                                                109, 119, 128, 138, 148, 157, 167, 177, 186, 196};
    EXPECT_EQ(rows(pic->ticks), expected);
    // Even indices are major ticks, the full tick width from the left edge; odd ones are minor,
    // half as wide and starting halfway, so both end at the same x.
    for (std::size_t i = 0; i < pic->ticks.size(); ++i) {
        const PelgorFill& t = pic->ticks[i];
        const bool major = i % 2 == 0;
        EXPECT_EQ(t.left, major ? 0 : 5) << i;
        EXPECT_EQ(t.width, major ? 10 : 5) << i;
        EXPECT_EQ(t.height, 1) << i;
        EXPECT_EQ(t.color, vbWindowText) << i;
    }
}

TEST(PelgorLayout, RangeFactorOneWidensNothing) {
    PelgorProperties p;
    p.AzBereich = 1.0f;
    const PelgorLayout l = layoutFor(p);
    // With factor 1 the span equals the limit range of 200, so the maximum and minimum land on the
    // outermost rows.
    EXPECT_EQ(l.S, 200.0f);
    EXPECT_EQ(l.MaxY, 2); // one row above the column, on the frame
    EXPECT_EQ(l.MinY, 196);
    EXPECT_EQ(l.SollY, 99);
    const auto pic = PelgorPictureFor(p, l, 100, 200);
    ASSERT_TRUE(pic);
    // The band runs from MaxY 2 through MinY 196, 195 rows.
    EXPECT_EQ(pic->column[1], (PelgorFill{13, 2, 12, 195, vbInfoBackground}));
}

TEST(PelgorLayout, ValueRowIsClampedToTheColumn) {
    struct Case {
        float value;
        std::int16_t row;
    } cases[] = {{1000.0f, 3},  {170.0f, 3}, {161.0f, 3},  {-160.5f, 196},
                 {-1e30f, 196}, {50.0f, 70}, {-50.0f, 131}};
    // Values past the span in either direction stop at the column's first row 3 or last row 196;
    // 50 and −50 land 30 rows above and 31 below the zero row 100.
    for (const auto& c : cases) {
        PelgorProperties p;
        p.AzWert = c.value;
        EXPECT_EQ(layoutFor(p).VY, c.row) << c.value;
    }
}

TEST(PelgorLayout, NoTicksPutsTheColumnAtThree) {
    struct Case {
        std::int16_t major, minor, n;
    } cases[] = {{-1, 2, -2}, {0, 2, 0}, {10, 0, 0}};
    // In every case N is the product of the major and minor counts, so a negative or zero count
    // gives no ticks; the column then starts at 3, the mark ticks at 18, and the frame at 1.
    for (const auto& c : cases) {
        PelgorProperties p;
        p.SkHauptStriche = c.major;
        p.SkUnterStriche = c.minor;
        const PelgorLayout l = layoutFor(p);
        EXPECT_EQ(l.N, c.n);
        EXPECT_EQ(l.CL, 3);
        EXPECT_EQ(l.MX, 18);
        const auto pic = PelgorPictureFor(p, l, 100, 200);
        ASSERT_TRUE(pic) << c.major << " " << c.minor;
        EXPECT_TRUE(pic->ticks.empty());
        EXPECT_EQ(pic->frame.left, 1);
    }
}

TEST(PelgorLayout, FailingStepsKeepTheirValues) {
    PelgorProperties p;
    // One layout is reused for all calls, so any field a failing step skips still holds the value
    // from the default computation.
    PelgorLayout l = layoutFor(p);
    // A tick count beyond 16 bits keeps the former count.
    p.SkHauptStriche = 200;
    p.SkUnterStriche = 200;
    ComputePelgorLayout(p, 200, l);
    EXPECT_EQ(l.N, 20);
    // A span of zero has no rows: the value and mark rows stay.
    p = PelgorProperties{};
    p.AzBereich = 0.0f;
    p.AzWert = 50.0f;
    ComputePelgorLayout(p, 200, l);
    EXPECT_EQ(l.S, 0.0f);
    // These are the default layout's rows; a value of 50 would have given row 70.
    EXPECT_EQ(l.VY, 100);
    EXPECT_EQ(l.MaxY, 38);
}

TEST(PelgorLayout, SetPointOutsideTheSpanHasNoMark) {
    for (float soll : {170.0f, -170.0f, 1e7f, -1e7f}) {
        PelgorProperties p;
        p.AzSollWert = soll;
        PelgorLayout l = layoutFor(p);
        // A set point of ±170 or more lies past ±160, the ends of the span of 320, so its row is 0
        // and only the Max and Min marks remain.
        EXPECT_EQ(l.SollY, 0) << soll;
        const auto pic = PelgorPictureFor(p, l, 100, 200);
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->marks.size(), 2u);
        // The bar runs from the value to the column edge on the set point's side.
        ASSERT_EQ(pic->value.size(), 1u) << soll;
        // For a positive set point the bar starts at the value row 100 with height −97, reaching
        // up to row 3; for a negative one it starts at 197 and also rises 97 rows, to 100. It is 4
        // pixels wide at 17, centred in the column from 13 to 25.
        if (soll > 0)
            EXPECT_EQ(pic->value[0], (PelgorFill{17, 100, 4, -97, vbWindowText}));
        else
            EXPECT_EQ(pic->value[0], (PelgorFill{17, 197, 4, -97, vbWindowText}));
    }
}

TEST(PelgorLayout, ValueDrawingByMode) {
    PelgorProperties p;
    p.AzWert = 50.0f; // row 70
    struct Case {
        int mode;
        std::vector<PelgorFill> value;
        bool diamond;
    } cases[] = {
        {0, {{13, 98, 12, 3, vbWindowText}, {17, 99, 4, -29, vbWindowText}}, false},
        {1, {{13, 69, 12, 3, vbWindowText}}, false},
        {7, {{13, 69, 12, 3, vbWindowText}}, false},
        {-1, {{13, 69, 12, 3, vbWindowText}}, false},
        {2, {}, true},
    };
    // Mode 0 draws a three-row box around the set-point row 99 plus a bar rising 29 rows from 99
    // to the value row 70. Modes 1, 7 and −1 draw only a three-row box around row 70 (69 to 71).
    // Mode 2 draws a diamond and no fills.
    for (const auto& c : cases) {
        p.AzModus = c.mode;
        const auto pic = PelgorPictureFor(p, layoutFor(p), 100, 200);
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->value, c.value) << c.mode;
        EXPECT_EQ(pic->diamond, c.diamond) << c.mode;
    }
    p.AzModus = 2;
    const auto pic = PelgorPictureFor(p, layoutFor(p), 100, 200);
    // The diamond's left, top, right and bottom points sit 6 pixels either side of the column
    // centre 19 and 3 rows above and below row 70; the clip keeps it within x 13 to 25 and rows 3
    // to 197.
    EXPECT_EQ(pic->diamondKoord, (std::vector<std::int32_t>{13, 70, 19, 67, 25, 70, 19, 73}));
    EXPECT_EQ(pic->diamondClip, (std::vector<std::int32_t>{13, 3, 25, 197}));
}

TEST(PelgorLayout, FrameColumnAndMarks) {
    PelgorProperties p;
    auto pic = PelgorPictureFor(p, layoutFor(p), 100, 200);
    ASSERT_TRUE(pic);
    // The frame surrounds the column with 2 pixels on each side: 13 − 2 = 11 and 12 + 4 = 16.
    EXPECT_EQ(pic->frame, (PelgorFill{11, 1, 16, 198, vb3DDKShadow}));
    EXPECT_TRUE(pic->frameSunken);
    ASSERT_EQ(pic->column.size(), 2u);
    EXPECT_EQ(pic->column[0], (PelgorFill{13, 3, 12, 194, vbWindowBackground}));
    // The band starts at MaxY 38 and runs 123 rows, through MinY 160.
    EXPECT_EQ(pic->column[1], (PelgorFill{13, 38, 12, 123, vbInfoBackground}));
    // Marks are listed maximum, minimum, set point, and here each text row equals its mark row.
    EXPECT_EQ(pic->marks, (std::vector<PelgorMark>{{38, QStringLiteral("Max"), 38},
                                                   {160, QStringLiteral("Min"), 160},
                                                   {99, QStringLiteral("Soll"), 99}}));
    // The set point's mark tick starts at MX 28 and is 10 wide, and the texts begin where it ends,
    // at 38.
    EXPECT_EQ(pic->markTicks[2], (PelgorFill{28, 99, 10, 1, vbWindowText}));
    EXPECT_EQ(pic->markTextX, 38);

    // Only display mode 0 gives a flat frame; 5 gives a sunken one, as the default does.
    p.AzDarstModus = 0;
    EXPECT_FALSE(PelgorPictureFor(p, layoutFor(p), 100, 200)->frameSunken);
    p.AzDarstModus = 5;
    EXPECT_TRUE(PelgorPictureFor(p, layoutFor(p), 100, 200)->frameSunken);
}

TEST(PelgorLayout, DisabledGreysScaleAndHidesValueAndBand) {
    PelgorProperties p;
    p.Enabled = false;
    const auto pic = PelgorPictureFor(p, layoutFor(p), 100, 200);
    ASSERT_TRUE(pic);
    // A disabled gauge draws ticks and marks in the shadow colour, paints the column in the face
    // colour and drops the band, leaving one column fill.
    EXPECT_EQ(pic->ticks[0].color, vbButtonShadow);
    EXPECT_EQ(pic->markColor, vbButtonShadow);
    EXPECT_EQ(pic->valueColor, vbButtonFace);
    ASSERT_EQ(pic->column.size(), 1u);
    EXPECT_EQ(pic->column[0], (PelgorFill{13, 3, 12, 194, vbButtonFace}));
}

TEST(PelgorLayout, HalfTickWidthRoundsToEven) {
    PelgorProperties p;
    p.SkStrichBreite = 5;
    const auto pic = PelgorPictureFor(p, layoutFor(p), 100, 200);
    ASSERT_TRUE(pic);
    // With a tick width of 5, the minor tick's left edge and its width are each half of 5, rounded
    // to 2; the major tick keeps all 5.
    EXPECT_EQ(pic->ticks[1], (PelgorFill{2, 13, 2, 1, vbWindowText}));
    EXPECT_EQ(pic->ticks[0], (PelgorFill{0, 3, 5, 1, vbWindowText}));
}

namespace {
// The same font goes into the picture and into the box and problem checks, so all three measure
// the texts alike.
QFont markFont() {
    QFont f;
    f.setPointSizeF(8.25);
    return f;
}

// The mark texts of a gauge 200 pixels high with the given set point and texts.
PelgorPicture marksWith(float soll, const QString& max, const QString& sollText, const QString& min,
                        float bereich = 1.6f) {
    // Starts from default properties, so only the set point, range factor and texts differ from
    // the gauge in the tests above.
    PelgorProperties p;
    p.AzSollWert = soll;
    p.AzBereich = bereich;
    p.MarkenTxtMax = max;
    p.MarkenTxtSoll = sollText;
    p.MarkenTxtMin = min;
    p.MarkenTxtFont = markFont();
    return *PelgorPictureFor(p, layoutFor(p), 100, 200);
}
} // namespace

TEST(PelgorMarkTexts, ASetPointOnALimitPutsTheTextsEitherSideOfTheSharedTick) {
    // Equal limits from a device leave the set point on the maximum (or the minimum): both
    // ticks stay on the row, the higher value's text above it, the other below, 2 px apart.
    struct Case {
        float soll;
        std::size_t above, below; // indices in the picture: maximum 0, minimum 1, set point 2
    } cases[] = {{100.0f, 0, 2}, {-100.0f, 2, 1}};
    for (const Case& c : cases) {
        const PelgorPicture pic =
            marksWith(c.soll, QStringLiteral("Max."), QStringLiteral("Soll"), QStringLiteral("Min."));
        ASSERT_EQ(pic.marks.size(), 3u);
        EXPECT_EQ(pic.marks[c.above].row, pic.marks[c.below].row) << c.soll;
        EXPECT_EQ(pic.markTicks[c.above].top, pic.markTicks[c.below].top) << c.soll;
        const QRect up = PelgorMarkBox(pic, c.above, markFont());
        const QRect down = PelgorMarkBox(pic, c.below, markFont());
        // The boxes meet or keep a row between them (box tops fall on every other row): the
        // texts are 2 or 3 px apart.
        EXPECT_GE(down.top(), up.bottom() + 1) << c.soll;
        EXPECT_LE(down.top(), up.bottom() + 2) << c.soll;
        // The higher value's text is centred above the shared row and the other's below it.
        EXPECT_LT(up.center().y(), pic.marks[c.above].row) << c.soll;
        EXPECT_GT(down.center().y(), pic.marks[c.below].row) << c.soll;
        EXPECT_EQ(PelgorMarkProblems(pic, markFont()), QStringList()) << c.soll;
    }
}

TEST(PelgorMarkTexts, TextsApartStayOnTheirRowsAndTextsAtTheEdgeMoveIn) {
    PelgorPicture pic =
        marksWith(30.0f, QStringLiteral("Max."), QStringLiteral("Soll"), QStringLiteral("Min."));
    // At 30 the set point lies far enough from both limits that no text needs to move.
    for (const PelgorMark& m : pic.marks)
        EXPECT_EQ(m.textRow, m.row) << m.text.toStdString();
    // A range factor of 1 puts the maximum on row 2: its text moves down into the gauge.
    pic = marksWith(0.0f, QStringLiteral("Max."), QStringLiteral("Soll"), QStringLiteral("Min."), 1.0f);
    EXPECT_EQ(pic.marks[0].row, 2);
    // The box is pushed down to the top of the gauge instead of being centred on row 2.
    EXPECT_EQ(PelgorMarkBox(pic, 0, markFont()).top(), 0);
    EXPECT_EQ(PelgorMarkProblems(pic, markFont()), QStringList());
}

TEST(PelgorMarkTexts, ProblemsNameTextsOverEachOtherAndCutTexts) {
    PelgorPicture pic =
        marksWith(0.0f, QStringLiteral("Max."), QStringLiteral("Soll"), QStringLiteral("Min."));
    pic.marks[2].textRow = pic.marks[0].textRow + 3; // as the classic drawing lays them over
    pic.width = pic.markTextX + 10;                  // and a gauge too narrow for the texts
    const QStringList problems = PelgorMarkProblems(pic, markFont());
    // The narrow width cuts all three texts, while the overlap is reported once and names the
    // set-point text.
    EXPECT_EQ(problems.filter(QStringLiteral("is cut")).size(), 3);
    ASSERT_EQ(problems.filter(QStringLiteral("closer than 2 px")).size(), 1);
    EXPECT_TRUE(problems.filter(QStringLiteral("closer than 2 px"))[0].contains(QStringLiteral("\"Soll\"")));
    // Empty texts draw nothing and meet nothing.
    pic = marksWith(100.0f, QString(), QStringLiteral("Soll"), QString());
    EXPECT_EQ(PelgorMarkBox(pic, 0, markFont()), QRect());
    // With the maximum's text empty, the set point on the maximum's row keeps its text on its own
    // row.
    EXPECT_EQ(pic.marks[2].textRow, pic.marks[2].row);
    EXPECT_EQ(PelgorMarkProblems(pic, markFont()), QStringList());
}
