/*
 * Exercises ctlPelgor through its setters, its Qt properties and its property bag. It checks the
 * results in the stored layout, the PropertyChanged notices, the paints a change triggers and the
 * exact pixels it renders. Most cases start from a 100 x 200 gauge with default properties, so
 * every asserted number can be traced by hand: 194 usable rows, tick spacing 9.65, a visible span
 * of 320 from -160 to 160, and a column at x 13..24 over rows 3..196. Paint counts and painted
 * regions come from testsupport helpers.
 */
#include "controls/gauge/ctl_pelgor.h"

#include "controls/offscreen/ole_color.h"
#include "controls/offscreen/property_bag.h"
#include "testsupport/display_paints.h"
#include "testsupport/test_support.h"

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Pre-filled with magenta so that any pixel the gauge leaves unpainted stands out against every
// colour the tests expect.
QImage render(ctlPelgor& gauge) {
    QImage image(gauge.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    gauge.render(&image);
    return image;
}

QColor at(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

// Expected pixel colours as the tests use them: kFace for the default background, kWhite for the
// column, kInfo for the limit band, kShadow and kDark for the frame's edges and disabled ticks,
// and kBlack for the text-coloured parts.
const QColor kFace(212, 208, 200), kWhite(255, 255, 255), kBlack(0, 0, 0), kInfo(255, 255, 225),
    kShadow(128, 128, 128), kDark(64, 64, 64);

// Every traced row and column below assumes this 100 x 200 size.
struct Gauge {
    Gauge() { gauge.resize(100, 200); }
    ctlPelgor gauge;
};
} // namespace

TEST(ctlPelgor, PropertiesByNameWithTheirDefaults) {
    Gauge g;
    const std::pair<const char*, QVariant> expected[] = {
        {"SkStrichBreite", QVariant::fromValue<short>(10)},
        {"SkHauptStriche", QVariant::fromValue<short>(10)},
        {"SkUnterStriche", QVariant::fromValue<short>(2)},
        {"SkStrichFarbe", QVariant::fromValue<quint32>(0x80000008u)},
        {"AzBalkenBreite", QVariant::fromValue<short>(12)},
        {"AzWert", QVariant::fromValue<float>(0.0f)},
        {"AzWertFarbe", QVariant::fromValue<quint32>(0x80000008u)},
        {"AzModus", QVariant::fromValue<int>(0)},
        {"AzDarstModus", QVariant::fromValue<int>(1)},
        {"AzBereich", QVariant::fromValue<float>(1.6f)},
        {"AzLimitMax", QVariant::fromValue<float>(100.0f)},
        {"AzSollWert", QVariant::fromValue<float>(0.0f)},
        {"AzLimitMin", QVariant::fromValue<float>(-100.0f)},
        {"AzHgFarbe", QVariant::fromValue<quint32>(0x80000005u)},
        {"AzLimitFarbe", QVariant::fromValue<quint32>(0x80000018u)},
        {"MarkenTxtMax", QStringLiteral("Max")},
        {"MarkenTxtSoll", QStringLiteral("Soll")},
        {"MarkenTxtMin", QStringLiteral("Min")},
        {"MarkenTxtFarbe", QVariant::fromValue<quint32>(0x80000008u)},
        {"HgFarbe", QVariant::fromValue<quint32>(0x8000000Fu)},
        {"Enabled", true},
    };
    // Type and value are both compared, so a property returning an int instead of a short fails
    // even when the numbers match; colours come back as raw quint32 OLE_COLOR values.
    for (const auto& [name, value] : expected) {
        const QVariant got = g.gauge.property(name);
        EXPECT_EQ(got.typeId(), value.typeId()) << name;
        EXPECT_EQ(got, value) << name;
    }
    // The font has no fixed default of its own; it must equal the ambient font.
    EXPECT_EQ(g.gauge.property("MarkenTxtFont").value<QFont>(), g.gauge.AmbientFont());
    EXPECT_TRUE(g.gauge.setProperty("AzWert", 50.0f));
    // Trace: the span is 320 from -160 with 193 rows over it, so v = 197 - 193 / 320 * (50 + 160)
    // = 70.34, which rounds to 70.
    EXPECT_EQ(g.gauge.layout().VY, 70);
}

TEST(ctlPelgor, EverySetNotifiesAndRecomputesTheLayout) {
    Gauge g;
    QSignalSpy notices(&g.gauge, &ctlPelgor::PropertyChanged);
    g.gauge.SetAzBereich(1.0f);
    g.gauge.SetMarkenTxtMax(QStringLiteral("Oben"));
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("AzBereich"));
    EXPECT_EQ(notices[1][0].toString(), QStringLiteral("MarkenTxtMax"));
    // With a factor of 1 the span equals the band of 200, and k = 194 / 200 = 0.97. So 100 maps to
    // 196 - 200 * 0.97 = 2 and -100 stays on row 196.
    EXPECT_EQ(g.gauge.layout().MaxY, 2);
    EXPECT_EQ(g.gauge.layout().MinY, 196);
    // A resize recomputes too.
    g.gauge.show();
    g.gauge.resize(100, 106);
    // A height of 106 leaves 106 - 6 = 100 usable rows.
    EXPECT_EQ(g.gauge.layout().H, 100);
}

TEST(ctlPelgor, TheValueItHoldsNotifiesButPaintsNothing) {
    QWidget form;
    auto* gauge = new ctlPelgor(&form);
    gauge->setGeometry(0, 0, 100, 200);
    testsupport::ShowAndSettle(form);
    testsupport::PaintCounter paints(&form);
    QSignalSpy notices(gauge, &ctlPelgor::PropertyChanged);
    // Each property is written back with the value it already holds. This still emits one notice
    // per write, but must not cause any paint.
    const int written = testsupport::WriteEveryPropertyBack(*gauge);
    testsupport::Settle();
    EXPECT_EQ(notices.size(), written);
    EXPECT_EQ(paints.count(), 0);

    // A new value paints at once, before the event loop runs.
    gauge->SetAzWert(30.0f);
    // Counted without settling the event loop, so the paint happened inside the setter itself.
    EXPECT_EQ(paints.count(gauge), 1);
    gauge->SetMarkenTxtMax(QStringLiteral("Oben"));
    EXPECT_EQ(paints.count(gauge), 2);
}

TEST(ctlPelgor, ATelegramsSetsPaintOnceWhenItHasBeenApplied) {
    QWidget form;
    auto* gauge = new ctlPelgor(&form);
    gauge->setGeometry(0, 0, 100, 200);
    const PelgorLayout before = gauge->layout();
    // The helper expects exactly one paint of the gauge after the whole block, however many
    // setters run. The layout, by contrast, must already have changed inside the block.
    testsupport::ExpectOnePaintEachAfter(form, {gauge}, [&] {
        // The order the device windows write a gauge in, the value twice.
        gauge->SetAzLimitMax(90.0f);
        gauge->SetAzSollWert(10.0f);
        gauge->SetAzLimitMin(-80.0f);
        gauge->SetAzWert(30.0f);
        gauge->SetAzWert(35.0f);
        EXPECT_NE(gauge->layout(), before) << "laid out at once all the same";
    });
}

// Inside a telegram the gauge sends the screen only what its picture changed, and nothing when
// no pixel changed; whatever comes between telegrams, the screen shows a whole new picture.
TEST(ctlPelgor, ATelegramPaintsOnlyWhatChangedAndTheScreenFollows) {
    QWidget form;
    form.resize(140, 230);
    auto* gauge = new ctlPelgor(&form);
    gauge->setGeometry(10, 10, 100, 200);
    QPalette other = form.palette();
    other.setColor(QPalette::Button, Qt::darkCyan);
    // One entry per telegram; painted[i] is the region the gauge sent while entry i ran. At 10 the
    // value row is 197 - 0.603125 * 170 = 94.47, rounding to 94; at 12 it is 93.26, rounding to
    // 93. At 12.0001 it still rounds to 93, so no pixel moves.
    const std::vector<std::function<void()>> telegrams = {
        [&] { gauge->SetAzWert(10.0f); },
        [&] { gauge->SetAzWert(12.0f); },
        [&] { gauge->SetAzWert(12.0001f); }, // moves no pixel
        [&] { gauge->SetAzWert(-90.0f); },
        [&] {
            gauge->SetAzSollWert(20.0f);
            gauge->SetMarkenTxtMax(QStringLiteral("Oben"));
        },
        [&] {
            gauge->SetAzModus(ctlPelgor::RAUTEN_ANZEIGE);
            gauge->SetAzWert(30.0f);
        },
        [&] {
            // The telegrams after the third are checked only by the helper, which compares the
            // screen with a whole new picture.
            gauge->resize(100, 180);
            gauge->SetAzWert(31.0f);
        },
        [&] { form.setPalette(other); },
        [&] { gauge->SetAzWert(60.0f); },
        [&] {
            gauge->hide();
            gauge->SetAzWert(70.0f);
        },
        [&] {
            gauge->show();
            gauge->SetAzWert(71.0f);
        },
        [&] { gauge->SetEnabled(false); },
    };
    const std::vector<QRegion> painted = testsupport::PaintedWhileTheScreenFollows(form, gauge, telegrams);
    const auto area = [](const QRegion& r) {
        int a = 0;
        for (const QRect& rect : r)
            a += rect.width() * rect.height();
        return a;
    };
    EXPECT_GT(area(painted[0]), 0);
    // From 10 to 12 the bar grows by one row; the bound is a quarter of the gauge's 20000 pixels.
    EXPECT_LT(area(painted[1]), 100 * 200 / 4) << "a small move paints a few rows";
    EXPECT_TRUE(painted[2].isEmpty());
}

TEST(ctlPelgor, RefusedLimitsChangeNothing) {
    Gauge g;
    g.gauge.SetAzWert(40.0f);
    const QImage before = render(g.gauge);
    const PelgorLayout layout = g.gauge.layout();
    QSignalSpy notices(&g.gauge, &ctlPelgor::PropertyChanged);
    // Equality counts as refused: the maximum must stay strictly above the minimum, and the
    // minimum strictly below the maximum.
    g.gauge.SetAzLimitMax(-100.0f); // equal to the minimum
    g.gauge.SetAzLimitMax(-150.0f);
    g.gauge.SetAzLimitMin(100.0f); // equal to the maximum
    g.gauge.SetAzLimitMin(150.0f);
    // A refused limit sends no notice and leaves the value, the layout and every pixel as they
    // were.
    EXPECT_EQ(notices.size(), 0);
    EXPECT_EQ(g.gauge.AzLimitMax(), 100.0f);
    EXPECT_EQ(g.gauge.AzLimitMin(), -100.0f);
    EXPECT_EQ(g.gauge.AzWert(), 40.0f);
    EXPECT_EQ(g.gauge.layout(), layout);
    EXPECT_EQ(render(g.gauge), before);
}

TEST(ctlPelgor, HostOrderCompletesACrossingBandOnTheNextUpdate) {
    Gauge g;
    const auto update = [&g] {
        g.gauge.SetAzLimitMax(-200.0f);
        g.gauge.SetAzSollWert(-250.0f);
        g.gauge.SetAzLimitMin(-300.0f);
    };
    // First round: -200 is not above the old minimum -100, so the maximum is refused. -300 is
    // below the still current maximum 100, so the minimum is accepted. The second round finds the
    // minimum at -300 and lets the maximum through.
    update();
    EXPECT_EQ(g.gauge.AzLimitMax(), 100.0f); // not above the old minimum: ignored
    EXPECT_EQ(g.gauge.AzLimitMin(), -300.0f);
    update();
    EXPECT_EQ(g.gauge.AzLimitMax(), -200.0f);
    EXPECT_EQ(g.gauge.AzLimitMin(), -300.0f);
}

TEST(ctlPelgor, BagWithEqualOrSwappedLimitsIsCorrectedAndWrittenBack) {
    {
        Gauge g;
        // Equal limits from a bag fall back to both defaults, 100 and -100.
        PropertyBag bag(
            QVariantMap{{QStringLiteral("AzLimitMax"), 50.0f}, {QStringLiteral("AzLimitMin"), 50.0f}});
        g.gauge.ReadProperties(bag);
        EXPECT_EQ(g.gauge.AzLimitMax(), 100.0f);
        EXPECT_EQ(g.gauge.AzLimitMin(), -100.0f);
        // Written back with their defaults, so the bag no longer holds the equal pair.
        EXPECT_FALSE(bag.contains(QStringLiteral("AzLimitMax")));
        EXPECT_FALSE(bag.contains(QStringLiteral("AzLimitMin")));
    }
    {
        Gauge g;
        // Swapped limits are exchanged rather than reset, and the bag is rewritten with the
        // corrected pair.
        PropertyBag bag(
            QVariantMap{{QStringLiteral("AzLimitMax"), -20.0f}, {QStringLiteral("AzLimitMin"), 30.0f}});
        g.gauge.ReadProperties(bag);
        EXPECT_EQ(g.gauge.AzLimitMax(), 30.0f);
        EXPECT_EQ(g.gauge.AzLimitMin(), -20.0f);
        EXPECT_EQ(bag.ReadProperty(QStringLiteral("AzLimitMax")).toFloat(), 30.0f);
        EXPECT_EQ(bag.ReadProperty(QStringLiteral("AzLimitMin")).toFloat(), -20.0f);
    }
    {
        // Only one limit saved, beyond the other's default: read without the setters' check.
        Gauge g;
        // The lone minimum 150 and the default maximum 100 form a swapped pair and end as maximum
        // 150, minimum 100.
        PropertyBag bag(QVariantMap{{QStringLiteral("AzLimitMin"), 150.0f}});
        g.gauge.ReadProperties(bag);
        EXPECT_EQ(g.gauge.AzLimitMax(), 150.0f);
        EXPECT_EQ(g.gauge.AzLimitMin(), 100.0f);
    }
}

TEST(ctlPelgor, BagRoundTripKeepsOnlyChangedValues) {
    Gauge g;
    PropertyBag empty;
    // A gauge at its defaults writes no keys; only values that differ from their defaults are
    // stored.
    g.gauge.WriteProperties(empty);
    EXPECT_TRUE(empty.values().isEmpty());

    g.gauge.SetAzWert(12.5f);
    g.gauge.SetAzModus(2);
    g.gauge.SetMarkenTxtSoll(QStringLiteral("Ziel"));
    g.gauge.SetHgFarbe(0x00336699u);
    g.gauge.SetEnabled(false);
    QFont font = g.gauge.AmbientFont();
    font.setPointSize(font.pointSize() + 3);
    g.gauge.SetMarkenTxtFont(font);
    PropertyBag bag;
    g.gauge.WriteProperties(bag);
    // Six properties differ from their defaults, so six keys; the font counts as one.
    EXPECT_EQ(bag.values().size(), 6);

    Gauge h;
    h.gauge.ReadProperties(bag);
    EXPECT_EQ(h.gauge.AzWert(), 12.5f);
    EXPECT_EQ(h.gauge.AzModus(), 2);
    EXPECT_EQ(h.gauge.MarkenTxtSoll(), QStringLiteral("Ziel"));
    EXPECT_EQ(h.gauge.HgFarbe(), 0x00336699u);
    EXPECT_FALSE(h.gauge.Enabled());
    EXPECT_EQ(h.gauge.MarkenTxtFont(), font);
    // The restored properties must drive the layout to identical numbers.
    EXPECT_EQ(h.gauge.layout(), g.gauge.layout());
}

TEST(ctlPelgor, BagKeyThatDoesNotConvertKeepsItsField) {
    Gauge g;
    // "weit" does not convert to a float and 70000 does not fit the short property, so both keep
    // their defaults. The int 50 converts to 50.0 and gives value row 70, as traced in the first
    // test.
    PropertyBag bag(QVariantMap{{QStringLiteral("AzBereich"), QStringLiteral("weit")},
                                {QStringLiteral("SkHauptStriche"), 70000},
                                {QStringLiteral("AzWert"), 50}});
    g.gauge.ReadProperties(bag);
    EXPECT_EQ(g.gauge.AzBereich(), 1.6f);
    EXPECT_EQ(g.gauge.SkHauptStriche(), 10);
    EXPECT_EQ(g.gauge.AzWert(), 50.0f);
    EXPECT_EQ(g.gauge.layout().VY, 70);
}

TEST(ctlPelgor, RendersScaleColumnBandBarAndMarks) {
    Gauge g;
    g.gauge.SetAzWert(50.0f); // value row 70, set point row 99
    const QImage image = render(g.gauge);
    EXPECT_EQ(at(image, 95, 5), kFace); // background
    // Major ticks are SkStrichBreite = 10 wide from x 0, on rows round(i * 9.65 + 3) for i =
    // 0..20, so the first is row 3 and the last row 196.
    EXPECT_EQ(at(image, 0, 3), kBlack); // first major tick
    EXPECT_EQ(at(image, 9, 3), kBlack);
    // Minor ticks start at round(10 / 2) = 5 and are 5 wide; the first falls on row round(12.65) =
    // 13.
    EXPECT_EQ(at(image, 4, 13), kFace); // minor tick starts at x 5
    EXPECT_EQ(at(image, 5, 13), kBlack);
    EXPECT_EQ(at(image, 0, 196), kBlack);  // last tick
    // The frame runs from CL - 2 = 11 to 11 + 16 - 1 = 26, with a two-pixel 3-D edge.
    EXPECT_EQ(at(image, 11, 50), kShadow); // sunken frame, outer left
    EXPECT_EQ(at(image, 12, 50), kDark);   // inner left
    EXPECT_EQ(at(image, 26, 50), kWhite);  // outer right
    EXPECT_EQ(at(image, 14, 20), kWhite);  // column above the band
    // MaxY = round(196 - 260 * 0.60625) = round(38.375) = 38 and MinY = round(196 - 60 * 0.60625)
    // = 160; the band covers both rows.
    EXPECT_EQ(at(image, 14, 38), kInfo);   // band from MaxY
    EXPECT_EQ(at(image, 14, 160), kInfo);  // to MinY
    EXPECT_EQ(at(image, 14, 161), kWhite);
    // The set-point line covers SollY - 1 .. SollY + 1 across the column; SollY = 196 - 160 *
    // 0.60625 = 99.
    for (int y = 98; y <= 100; ++y)
        EXPECT_EQ(at(image, 14, y), kBlack) << y; // set-point line
    // The bar starts at round(0.3 * 12 + 13) = 17 and is round(3.6) = 4 wide. Its height 70 - 99 =
    // -29 is negative, so it reaches upwards from row 98 to row 70.
    for (int y = 70; y <= 97; ++y) {
        EXPECT_EQ(at(image, 17, y), kBlack) << y; // deviation bar x 17..20
        EXPECT_EQ(at(image, 20, y), kBlack) << y;
        EXPECT_EQ(at(image, 21, y), kInfo) << y;
    }
    EXPECT_EQ(at(image, 17, 69), kInfo);
    // Mark ticks start at MX = CL + CW + 3 = 28 and are 10 wide.
    for (int row : {38, 160, 99}) {
        EXPECT_EQ(at(image, 28, row), kBlack) << row; // mark ticks x 28..37
        EXPECT_EQ(at(image, 37, row), kBlack) << row;
    }
    // Mark texts are written right of x 38, centred on their rows.
    int dark = 0;
    // Rows 30..46 surround the maximum's row 38, and its text starts at TX = 28 + 10 = 38.
    for (int y = 30; y <= 46; ++y)
        for (int x = 39; x < 100; ++x)
            dark += at(image, x, y).lightness() < 100;
    EXPECT_GT(dark, 5);
}

TEST(ctlPelgor, EqualLimitsFromADeviceDrawTheSetPointTextApartFromTheMaximum) {
    // A host writes the maximum, the set point and the minimum; equal values leave the band
    // from the new maximum to the old minimum and the set point on the maximum's row.
    Gauge g;
    g.gauge.SetMarkenTxtMax(QStringLiteral("Max."));
    g.gauge.SetMarkenTxtSoll(QStringLiteral("Soll"));
    // 40 is above the minimum -100 and is accepted; the set point 40 then lands on the maximum's
    // row, and the minimum 40 is refused.
    g.gauge.SetAzLimitMax(40.0f);
    g.gauge.SetAzSollWert(40.0f);
    g.gauge.SetAzLimitMin(40.0f); // refused: not below the maximum
    // On a shared row the two texts would be written over each other unless they are placed apart.
    ASSERT_EQ(g.gauge.layout().SollY, g.gauge.layout().MaxY);
    const auto pic = g.gauge.picture();
    ASSERT_TRUE(pic);
    // An empty list means no text is closer than two pixels to another, and no text is cut by the
    // edge.
    EXPECT_EQ(PelgorMarkProblems(*pic, g.gauge.MarkenTxtFont()), QStringList());
    // Both texts are drawn: ink above and below the shared tick.
    const QImage image = render(g.gauge);
    const int row = g.gauge.layout().MaxY;
    const auto inkRows = [&](int from, int to) {
        int dark = 0;
        for (int y = std::max(0, from); y <= std::min(image.height() - 1, to); ++y)
            for (int x = pic->markTextX + 1; x < image.width(); ++x)
                dark += at(image, x, y).lightness() < 100;
        return dark;
    };
    // On a shared row the maximum's text goes above and the set point's below; each window starts
    // two rows off the shared tick.
    EXPECT_GT(inkRows(row - 16, row - 2), 5);
    EXPECT_GT(inkRows(row + 2, row + 16), 5);
}

TEST(ctlPelgor, RendersLineOnFlatFrameAndDiamond) {
    Gauge g;
    g.gauge.SetAzWert(50.0f);
    g.gauge.SetAzModus(ctlPelgor::STRICH_ANZEIGE);
    // In flat mode the frame is a plain fill in the dark 3-D shadow colour, so both of its edges
    // read kDark.
    g.gauge.SetAzDarstModus(ctlPelgor::MODUS_2D);
    QImage image = render(g.gauge);
    EXPECT_EQ(at(image, 11, 50), kDark); // flat frame
    EXPECT_EQ(at(image, 26, 50), kDark);
    // The line covers VY - 1 .. VY + 1 = 69..71 over the full column width, up to x 24.
    for (int y = 69; y <= 71; ++y)
        EXPECT_EQ(at(image, 24, y), kBlack) << y;
    EXPECT_EQ(at(image, 24, 72), kInfo);
    EXPECT_EQ(at(image, 14, 99), kInfo); // no set-point line in this mode

    g.gauge.SetAzModus(ctlPelgor::RAUTEN_ANZEIGE);
    image = render(g.gauge);
    // Corners: (13, 70), (19, 67), (25, 70) and (19, 73), from midX = 12 / 2 + 13 and VY ± 12 / 4.
    // Row 75, and x 14 on row 67, lie outside the diamond.
    EXPECT_EQ(at(image, 19, 70), kBlack); // diamond centre
    EXPECT_EQ(at(image, 19, 68), kBlack);
    EXPECT_EQ(at(image, 14, 67), kInfo); // outside its slanted edge
    EXPECT_EQ(at(image, 19, 75), kInfo);
}

TEST(ctlPelgor, DisabledRendersGreyScaleWithoutValueOrBand) {
    Gauge g;
    g.gauge.SetAzWert(50.0f);
    g.gauge.SetEnabled(false);
    // SetEnabled changes only the gauge's own Enabled property.
    EXPECT_TRUE(g.gauge.isEnabled()); // the widget itself is untouched
    const QImage image = render(g.gauge);
    // Disabled ticks and mark ticks are drawn in the button-shadow colour.
    EXPECT_EQ(at(image, 0, 3), kShadow);
    EXPECT_EQ(at(image, 28, 38), kShadow);
    // x 18 lies inside the bar's x 17..20. Disabled, the column and the value are drawn in the
    // background colour and no band is drawn, so every sampled row reads kFace.
    for (int y = 3; y <= 196; y += 7)
        EXPECT_EQ(at(image, 18, y), kFace) << y;
    // The frame's colour and style do not depend on Enabled.
    EXPECT_EQ(at(image, 11, 50), kShadow); // the frame is unchanged
}

TEST(ctlPelgor, ShowAboutBoxRunsTheLibrarysBoxModally) {
    testsupport::DialogRecorder dialogs;
    QString caption;
    // The recorder takes the modal dialog instead of running it, keeps its caption and closes it
    // as accepted.
    dialogs.onModal = [&caption](QDialog& d) {
        caption = d.windowTitle();
        return int(QDialog::Accepted);
    };
    Gauge g;
    g.gauge.ShowAboutBox();
    EXPECT_EQ(caption, QStringLiteral("Über das Pelgor Control"));
}

TEST(ctlPelgor, OddValuesDrawOrKeepThePictureWithoutHarm) {
    const float nan = std::nanf(""), inf = INFINITY;
    // Examples: SkUnterStriche -3 gives a tick count of -30, so no ticks are drawn and the column
    // moves to x 3. SkHauptStriche 32767 times 2 exceeds 16 bits and leaves the count as it was.
    // AzBereich 0 makes the span unusable, so the value and mark rows are skipped.
    struct Case {
        const char* name;
        QVariant value;
    } cases[] = {
        {"AzBalkenBreite", QVariant::fromValue<short>(32767)},
        {"AzBalkenBreite", QVariant::fromValue<short>(-50)},
        {"SkStrichBreite", QVariant::fromValue<short>(-32768)},
        {"SkStrichBreite", QVariant::fromValue<short>(32767)},
        {"SkUnterStriche", QVariant::fromValue<short>(-3)},
        {"SkHauptStriche", QVariant::fromValue<short>(32767)},
        {"AzBereich", QVariant::fromValue<float>(0.0f)},
        {"AzBereich", QVariant::fromValue<float>(-1.0f)},
        {"AzBereich", QVariant::fromValue<float>(inf)},
        {"AzBereich", QVariant::fromValue<float>(nan)},
        {"AzBereich", QVariant::fromValue<float>(1e-30f)},
        {"AzWert", QVariant::fromValue<float>(nan)},
        {"AzWert", QVariant::fromValue<float>(-inf)},
        {"AzSollWert", QVariant::fromValue<float>(3e38f)},
        {"AzLimitMax", QVariant::fromValue<float>(3e38f)},
        {"AzModus", QVariant::fromValue<int>(INT_MIN)},
        {"AzDarstModus", QVariant::fromValue<int>(-7)},
        {"HgFarbe", QVariant::fromValue<quint32>(0xFFFFFFFFu)},
    };
    // Each case runs on a fresh gauge at four sizes, in both diamond and bar mode. At 3 x 4 the
    // usable height is negative, and 0 x 0 is never rendered. The test passes when nothing
    // crashes.
    for (const QSize size : {QSize(100, 200), QSize(3, 4), QSize(0, 0), QSize(40, 2000)}) {
        for (const auto& c : cases) {
            ctlPelgor gauge;
            gauge.resize(size);
            gauge.SetAzModus(ctlPelgor::RAUTEN_ANZEIGE);
            ASSERT_TRUE(gauge.setProperty(c.name, c.value)) << c.name;
            if (!size.isEmpty())
                render(gauge);
            gauge.SetAzModus(ctlPelgor::BALKEN_ANZEIGE);
            if (!size.isEmpty())
                render(gauge);
        }
    }
}

TEST(ctlPelgor, HelpTextsForThePropertyBrowser) {
    const QMetaObject& meta = ctlPelgor::staticMetaObject;
    // Help texts for the property browser are class-info entries keyed "help:" plus the property
    // name.
    const int index = meta.indexOfClassInfo("help:AzBereich");
    ASSERT_GE(index, 0);
    EXPECT_TRUE(
        QString::fromUtf8(meta.classInfo(index).value()).startsWith(QStringLiteral("Faktor, der die Größe")));
    // Enabled has no such entry.
    EXPECT_LT(meta.indexOfClassInfo("help:Enabled"), 0);
}
