/*
 * Tests drawing on OffScreenDC pixel by pixel: three-dimensional rings, fills with captions placed
 * by an alignment code, boxed strings, font switching, clipped polygons, inversion, copying to a
 * painter, coordinate overflow and handing over the bitmap. Each test draws onto a white Canvas
 * and reads colours back as RGB values through at(). It compares them with system colours, or with
 * ink(), the bounding box of pixels that differ from a background.
 */
#include "controls/offscreen/offscreen_dc.h"
#include "controls/offscreen/ole_color.h"

#include <QFont>
#include <QFontMetrics>
#include <climits>
#include <gtest/gtest.h>

namespace {
// Expected colours use the same RGB packing that QColorToRgb gives for pixels read back.
constexpr std::int32_t kWhite = RGB(255, 255, 255);
constexpr std::int32_t kRed = RGB(255, 0, 0);
constexpr std::int32_t kBlue = RGB(0, 0, 255);

std::int32_t at(const OffScreenDC& dc, int x, int y) {
    return QColorToRgb(QColor(dc.Image().pixel(x, y)));
}

// The smallest rectangle holding every pixel that differs from the background colour.
QRect ink(const OffScreenDC& dc, std::int32_t background, const QRect& area) {
    // The box starts null. Uniting a null rectangle with a pixel gives that pixel, so the result
    // stays null when every pixel matches the background.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(dc, x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

struct Canvas {
    // Initialize without a painter gives a w by h surface. Filling it white means ink() against
    // white finds only what a test draws.
    explicit Canvas(int w = 60, int h = 40) {
        dc.Initialize(nullptr, w, h);
        dc.FillRect(0, 0, w, h, kWhite);
    }
    OffScreenDC dc;
};
} // namespace

TEST(OffScreenDC, SunkenRectGivesTheTwoRingsPixelByPixel) {
    Canvas c;
    // Draws a 10 by 10 sunken rectangle (appearance 2) at the corner. The top and left runs of
    // each ring stop one pixel short, where the right and bottom runs take over. The 6 by 6
    // interior from 2 to 7 is the face colour.
    ASSERT_TRUE(c.dc.Draw3DRect(0, 0, 10, 10, 2));
    const std::int32_t face = GetSysColor(COLOR_BTNFACE), highlight = GetSysColor(COLOR_BTNHIGHLIGHT),
                       light = GetSysColor(COLOR_3DLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW),
                       dark = GetSysColor(COLOR_3DDKSHADOW);
    EXPECT_EQ(c.dc.ThreeDFaceColor(), face);
    EXPECT_EQ(c.dc.ThreeDDKShadowColor(), dark);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(at(c.dc, i, 0), shadow) << i;
        EXPECT_EQ(at(c.dc, 0, i), shadow) << i;
    }
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(at(c.dc, 9, i), highlight) << i;
        EXPECT_EQ(at(c.dc, i, 9), highlight) << i;
    }
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(at(c.dc, i, 1), dark) << i;
        EXPECT_EQ(at(c.dc, 1, i), dark) << i;
    }
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(at(c.dc, 8, i), light) << i;
        EXPECT_EQ(at(c.dc, i, 8), light) << i;
    }
    for (int y = 2; y <= 7; ++y)
        for (int x = 2; x <= 7; ++x)
            EXPECT_EQ(at(c.dc, x, y), face);
    // Nothing is drawn outside the 10 by 10 rectangle, and the face colour remains the DC's back
    // colour afterwards.
    EXPECT_EQ(at(c.dc, 10, 10), kWhite);
    EXPECT_EQ(c.dc.BackColor(), face);
}

TEST(OffScreenDC, RingColoursByAppearance) {
    const std::int32_t highlight = GetSysColor(COLOR_BTNHIGHLIGHT), light = GetSysColor(COLOR_3DLIGHT),
                       shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
    // Each case gives the colours of the outer right and bottom, outer top and left, inner right
    // and bottom, and inner top and left. Appearances 3 and -1 give colour 0 on every ring pixel,
    // while the interior is still the face colour.
    struct Case {
        int appearance;
        std::int32_t c1, c2, c3, c4;
    } cases[] = {
        {0, dark, highlight, shadow, light},
        {1, light, light, dark, dark},
        {3, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0},
    };
    for (const auto& k : cases) {
        Canvas c;
        ASSERT_TRUE(c.dc.Draw3DRect(5, 5, 10, 10, k.appearance));
        EXPECT_EQ(at(c.dc, 14, 9), k.c1) << k.appearance; // outer right
        EXPECT_EQ(at(c.dc, 9, 14), k.c1) << k.appearance; // outer bottom
        EXPECT_EQ(at(c.dc, 9, 5), k.c2) << k.appearance;  // outer top
        EXPECT_EQ(at(c.dc, 5, 9), k.c2) << k.appearance;  // outer left
        EXPECT_EQ(at(c.dc, 13, 9), k.c3) << k.appearance; // inner right
        EXPECT_EQ(at(c.dc, 9, 13), k.c3) << k.appearance; // inner bottom
        EXPECT_EQ(at(c.dc, 9, 6), k.c4) << k.appearance;  // inner top
        EXPECT_EQ(at(c.dc, 6, 9), k.c4) << k.appearance;  // inner left
        EXPECT_EQ(at(c.dc, 9, 9), GetSysColor(COLOR_BTNFACE)) << k.appearance;
    }
}

TEST(OffScreenDC, NegativeHeightFillsUpwards) {
    Canvas c;
    // A height of -6 from y 20 covers rows 14 to 19, ending just above the start row. Width 5 from
    // x 10 covers columns 10 to 14.
    ASSERT_TRUE(c.dc.FillRect(10, 20, 5, -6, kRed));
    for (int y = 10; y < 30; ++y)
        EXPECT_EQ(at(c.dc, 12, y), (y >= 14 && y <= 19) ? kRed : kWhite) << y;
    EXPECT_EQ(at(c.dc, 9, 16), kWhite);
    EXPECT_EQ(at(c.dc, 15, 16), kWhite);
    EXPECT_EQ(c.dc.BackColor(), kRed);
}

TEST(OffScreenDC, CaptionLandsWhereTheAlignmentCodeSays) {
    const QString caption = QStringLiteral("HH");
    const QFontMetrics fm{QFont()};
    const int cx = fm.horizontalAdvance(caption), cy = fm.height();
    // Rectangle (20, 10, 160, 80): centred, 3 pixels in from the left or top, 3 pixels in
    // from the right or bottom.
    const int xs[3] = {20 + (160 - cx) / 2, 23, 20 + 160 - 3 - cx};
    const int ys[3] = {10 + (80 - cy) / 2, 13, 10 + 80 - 3 - cy};
    // code % 3 picks the column and code / 3 the row. So code 5 puts the text at y 13 and x 177 −
    // cx.
    for (int code = 0; code <= 8; ++code) {
        Canvas c(200, 100);
        c.dc.SetTextColor(kBlue);
        ASSERT_TRUE(c.dc.FillRect(20, 10, 160, 80, kWhite, caption, code));
        const QRect found = ink(c.dc, kWhite, QRect(0, 0, 200, 100));
        const QRect cell(xs[code % 3], ys[code / 3], cx, cy);
        ASSERT_FALSE(found.isEmpty()) << code;
        // The ink must lie inside the text's cell and start no more than 3 pixels right of the
        // cell's left edge.
        EXPECT_TRUE(cell.contains(found)) << code;
        EXPECT_LE(found.left() - cell.left(), 3) << code;
    }
}

TEST(OffScreenDC, SmallTextBoxesLookLikeLargeOnes) {
    // Small text boxes are kept and copied; a large one is always drawn afresh. Both must
    // give the same pixels, whatever the text, its colours, font and the box's place.
    struct Case {
        const char* text;
        std::int32_t fore, back;
        int pointSize;
        bool bold;
        QPoint corner;
    };
    const Case cases[] = {
        {"max.", kBlue, kWhite, 8, false, {0, 0}},
        {"-1.000 %/m", 0x000000, 0xC0C0C0, 9, false, {5, 7}},
        {"setpoint", 0x808080, 0xD4D0C8, 8, true, {17, 3}},
        {"100 %", kRed, 0xFFFFE1, 11, false, {1, 30}},
        {"Wjg|", kWhite, 0x404040, 7, false, {-4, -6}},
        {"min.", kBlue, kWhite, 8, false, {0, 0}},
    };
    for (const Case& c : cases) {
        QFont font;
        font.setPointSize(c.pointSize);
        font.setBold(c.bold);
        const QString text = QString::fromLatin1(c.text);
        const QFontMetrics fm(font);
        // Left and top aligned: the text starts 3 pixels in, so a box 6 pixels larger holds it.
        const int w = fm.horizontalAdvance(text) + 6, h = fm.height() + 6;
        // Each case must give a box of at most 4096 pixels, the size this test relies on as small.
        ASSERT_LE(w * h, 4096) << c.text;
        Canvas large(200, 120), small(200, 120);
        for (Canvas* canvas : {&large, &small}) {
            canvas->dc.SetFont(&font);
            canvas->dc.SetTextColor(c.fore);
        }
        // The reference is the same text with code 4 (left and top) in a 150 by 80 box at the same
        // corner, so its text starts at the same point as in the w by h box.
        ASSERT_TRUE(large.dc.FillRect(c.corner.x(), c.corner.y(), 150, 80, c.back, text, 4));
        // Twice: once drawn and kept, once copied.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(small.dc.FillRect(c.corner.x(), c.corner.y(), w, h, c.back, text, 4));
            // Only the part inside the 200 by 120 canvas is compared, because the corner at (-4,
            // -6) puts one box partly outside it.
            const QRect box = QRect(c.corner, QSize(w, h)) & QRect(0, 0, 200, 120);
            EXPECT_EQ(small.dc.Image().copy(box), large.dc.Image().copy(box)) << c.text << " round " << round;
        }
    }
}

TEST(OffScreenDC, CaptionWithAnUnknownCodeStartsAtTheBitmapCorner) {
    for (int code : {9, -1}) {
        Canvas c(200, 100);
        c.dc.SetTextColor(kBlue);
        // The rectangle holds the bitmap's corner: the text shows there.
        ASSERT_TRUE(c.dc.FillRect(0, 0, 100, 40, kWhite, QStringLiteral("HH"), code));
        const QRect found = ink(c.dc, kWhite, QRect(0, 0, 200, 100));
        ASSERT_FALSE(found.isEmpty()) << code;
        // Left below 4 and bottom below 20 place the ink near the top-left corner, not centred in
        // the 100 by 40 rectangle.
        EXPECT_LT(found.left(), 4) << code;
        EXPECT_LT(found.bottom(), 20) << code;
        // Away from the corner the text is clipped away and only the fill remains.
        Canvas d(200, 100);
        d.dc.SetTextColor(kBlue);
        ASSERT_TRUE(d.dc.FillRect(50, 50, 100, 40, kRed, QStringLiteral("HH"), code));
        EXPECT_TRUE(ink(d.dc, kRed, QRect(50, 50, 100, 40)).isEmpty()) << code;
    }
}

TEST(OffScreenDC, EmptyCaptionOnlyFills) {
    Canvas c;
    // With an empty caption, code 1 draws only the fill, so red covers the whole rectangle.
    ASSERT_TRUE(c.dc.FillRect(2, 2, 20, 20, kRed, QString(), 1));
    EXPECT_TRUE(ink(c.dc, kRed, QRect(2, 2, 20, 20)).isEmpty());
}

TEST(OffScreenDC, StringOutAnchorsTheBoxWithItsMargin) {
    Canvas c(200, 60);
    const QFontMetrics fm(QFont{});
    // StringOut also sets the DC's text and back colours. Code 1 puts the box at x 50, vertically
    // centred on y 30.
    ASSERT_TRUE(c.dc.StringOut(QStringLiteral("Max"), 50, 30, kBlue, kRed, 1, 1));
    EXPECT_EQ(c.dc.TextColor(), kBlue);
    EXPECT_EQ(c.dc.BackColor(), kRed);
    // Code 1: the box starts at nX and is centred vertically on nY.
    EXPECT_EQ(at(c.dc, 49, 30), kWhite);
    // For a font 14 pixels high the box starts at row 22, and this checks row 24 inside it.
    EXPECT_EQ(at(c.dc, 50, 30 - fm.height() / 2 + 1), kRed);
    // Pixels unlike red right of x 50, intersected with pixels unlike white, leave the text's ink
    // inside the box.
    const QRect text = ink(c.dc, kRed, QRect(50, 0, 150, 60)) & ink(c.dc, kWhite, QRect(0, 0, 200, 60));
    ASSERT_FALSE(text.isEmpty());
    // The box: from x 50 to 50 + cx + 2, rows round(30 - cy/2 - 1) .. + cy + 2.
    const QRect box = ink(c.dc, kWhite, QRect(0, 0, 200, 60));
    EXPECT_EQ(box.left(), 50);
    EXPECT_EQ(box.width(), fm.horizontalAdvance(QStringLiteral("Max")) + 2);
    EXPECT_EQ(box.height(), fm.height() + 2);
    // For an odd height 15, 30 − 7.5 − 1 = 21.5 rounds to 22 under the default rounding to even.
    EXPECT_EQ(box.top(), int(std::nearbyint(30 - fm.height() / 2.0 - 1)));
}

TEST(OffScreenDC, StringOutDrawsNothingForEmptyTextOrUnknownCode) {
    Canvas c;
    // Empty text still takes the colours. Codes 9 and -1 draw nothing, so the canvas stays white.
    ASSERT_TRUE(c.dc.StringOut(QString(), 10, 10, kBlue, kRed, 1, 1));
    EXPECT_EQ(c.dc.TextColor(), kBlue);
    EXPECT_EQ(c.dc.BackColor(), kRed);
    ASSERT_TRUE(c.dc.StringOut(QStringLiteral("Max"), 10, 10, kBlue, kRed, 9, 1));
    ASSERT_TRUE(c.dc.StringOut(QStringLiteral("Max"), 10, 10, kBlue, kRed, -1, 1));
    EXPECT_TRUE(ink(c.dc, kWhite, QRect(0, 0, 60, 40)).isEmpty());
}

TEST(OffScreenDC, FontNoneRestoresTheFormerFont) {
    Canvas c(400, 100);
    OffScreenDC& dc = c.dc;
    // SetFont(nullptr) returns to the font held before the last SetFont. With no font set, it
    // returns false and Font() stays null.
    EXPECT_FALSE(dc.SetFont(nullptr)); // nothing held yet
    EXPECT_EQ(dc.Font(), nullptr);
    // Measures the red box of "Wide" drawn at row `row` with code 4, as the run of non-white
    // pixels from x 0.
    auto boxWidth = [&dc](int row) {
        dc.StringOut(QStringLiteral("Wide"), 0, row, kBlue, kRed, 4, 0);
        int w = 0;
        while (w < 400 && at(dc, w, row) != kWhite)
            ++w;
        return w;
    };
    const int before = boxWidth(0);
    QFont big;
    big.setPointSize(30);
    ASSERT_TRUE(dc.SetFont(&big));
    EXPECT_EQ(dc.Font(), &big);
    // The canvas is refilled white before each measurement, so the earlier box does not add to the
    // run.
    dc.FillRect(0, 0, 400, 100, kWhite);
    const int large = boxWidth(0);
    EXPECT_GT(large, before);
    ASSERT_TRUE(dc.SetFont(nullptr));
    EXPECT_EQ(dc.Font(), nullptr);
    dc.FillRect(0, 0, 400, 100, kWhite);
    EXPECT_EQ(boxWidth(0), before);
}

TEST(OffScreenDC, PolygonIsFilledInsideTheClipOnly) {
    Canvas c;
    // The clip {0, 0, 20, 60} cuts the square at x 20, so only columns 10 to 19 are red.
    const std::vector<std::int32_t> square = {10, 10, 30, 10, 30, 30, 10, 30};
    ASSERT_TRUE(c.dc.DrawPolygon(square, {0, 0, 20, 60}, kRed));
    EXPECT_EQ(at(c.dc, 15, 20), kRed);
    EXPECT_EQ(at(c.dc, 19, 20), kRed);
    EXPECT_EQ(at(c.dc, 20, 20), kWhite); // right edge of the clip is exclusive
    EXPECT_EQ(at(c.dc, 5, 20), kWhite);
    EXPECT_EQ(c.dc.BackColor(), kRed);
    // A trailing odd element is ignored instead of read past the end.
    Canvas d;
    // The three whole points make a triangle (10,10), (30,10), (30,30). Point (28,15) lies inside
    // it, and (12,28) lies below the diagonal, outside it.
    ASSERT_TRUE(d.dc.DrawPolygon({10, 10, 30, 10, 30, 30, 99}, {0, 0, 60, 40}, kRed));
    EXPECT_EQ(at(d.dc, 28, 15), kRed);
    EXPECT_EQ(at(d.dc, 12, 28), kWhite);
    // A clip rectangle without its four values is refused.
    EXPECT_FALSE(d.dc.DrawPolygon(square, {0, 0, 20}, kRed));
}

TEST(OffScreenDC, InvertRectFlipsEveryPixel) {
    Canvas c;
    c.dc.FillRect(0, 0, 10, 10, kRed);
    // Inverting flips each channel: red becomes cyan and white becomes black. The overlap from 5
    // to 9 was red; the rest of the inverted area was white.
    ASSERT_TRUE(c.dc.InvertRect(5, 5, 10, 10));
    EXPECT_EQ(at(c.dc, 7, 7), RGB(0, 255, 255));
    EXPECT_EQ(at(c.dc, 12, 12), RGB(0, 0, 0));
    EXPECT_EQ(at(c.dc, 3, 3), kRed);
    EXPECT_EQ(at(c.dc, 16, 16), kWhite);
}

TEST(OffScreenDC, BlastToScreenCopiesTheStoredSizeOrTheGivenRows) {
    // Rows -1 copies the height given to Initialize (10); rows 5 copies only the first 5. Column
    // 20 stays green in both cases, so width -1 copies only the stored 20 columns.
    for (int rows : {-1, 5}) {
        QImage screen(30, 20, QImage::Format_RGB32);
        screen.fill(Qt::green);
        {
            QPainter painter(&screen);
            OffScreenDC dc;
            dc.Initialize(&painter, 20, 10);
            dc.FillRect(0, 0, 20, 10, kRed);
            ASSERT_TRUE(dc.BlastToScreen(0, 0, -1, rows));
        }
        const int copied = rows == -1 ? 10 : rows;
        for (int y = 0; y < 20; ++y) {
            EXPECT_EQ(QColor(screen.pixel(19, y)), y < copied ? QColor(Qt::red) : QColor(Qt::green))
                << rows << " " << y;
            EXPECT_EQ(QColor(screen.pixel(20, y)), QColor(Qt::green)) << rows << " " << y;
        }
    }
}

TEST(OffScreenDC, CoordinateOverflowFailsTheCall) {
    Canvas c;
    // Each call's coordinates overflow int: x INT_MAX plus width 10, y INT_MIN with height -10,
    // and so on. Each call fails, and the final check shows none of them drew anything.
    EXPECT_FALSE(c.dc.FillRect(INT_MAX, 0, 10, 10, kRed));
    EXPECT_FALSE(c.dc.FillRect(0, INT_MIN, 10, -10, kRed));
    EXPECT_FALSE(c.dc.Draw3DRect(INT_MAX - 1, 0, 10, 10, 2));
    EXPECT_FALSE(c.dc.InvertRect(0, INT_MAX, 1, 1));
    EXPECT_TRUE(ink(c.dc, kWhite, QRect(0, 0, 60, 40)).isEmpty());
}

// The gauge hands its drawn picture over with every telegram: the picture must keep what was
// drawn, and drawing afterwards must not reach it.
TEST(OffScreenDC, TakeImageHandsOverTheDrawnPictureAndLeavesNothingBehind) {
    Canvas c;
    c.dc.FillRect(2, 3, 4, 5, kRed);
    const QImage drawn = c.dc.Image().copy();
    // takeImage hands the bitmap over with no painter active on it and leaves the DC empty, with
    // width 0. Drawing afterwards leaves the taken picture unchanged.
    const QImage taken = c.dc.takeImage();
    EXPECT_EQ(taken, drawn);
    EXPECT_FALSE(taken.paintingActive());
    EXPECT_TRUE(c.dc.Image().isNull());
    EXPECT_EQ(c.dc.Width(), 0);
    c.dc.FillRect(0, 0, 10, 10, kBlue);
    EXPECT_EQ(taken, drawn);
}
