#include "controls/bar_graph/ctl_stavik.h"
#include "controls/offscreen/property_bag.h"
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "testsupport/display_paints.h"
#include "testsupport/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalSpy>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kFace = qRgb(212, 208, 200);
const QRgb kShadow = qRgb(128, 128, 128);
const QRgb kDarkShadow = qRgb(64, 64, 64);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// A control of the given size with its first layout done, as after the container's resize.
void Place(ctlStavik& c, int w = 60, int h = 200) {
    c.resize(w, h);
    QResizeEvent e(c.size(), QSize());
    QApplication::sendEvent(&c, &e);
}

QImage Paint(const ctlStavik& c) {
    auto picture = c.Picture();
    EXPECT_TRUE(picture);
    return picture ? *picture : QImage();
}

// True when any pixel of the rectangle is dark (text drawn there).
bool AnyDark(const QImage& img, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.rect().contains(x, y) && qGray(img.pixel(x, y)) < 110)
                return true;
    return false;
}

} // namespace

TEST(ctlStavik, DefaultsReadByName) {
    ctlStavik c;
    const struct {
        const char* name;
        QVariant value;
    } expected[] = {
        {"HgFarbe", 0x8000000Fu},
        {"SkWerteBereich", 10.0f},
        {"SkAnfangsWert", 0.0f},
        {"AzWert", 0.0f},
        {"SkHauptStriche", 10},
        {"SkUnterStriche", 2},
        {"SkStrichBreite", 10},
        {"SkWerteAnz", 3},
        {"SkEinheit", QString()},
        {"SkFormat", QString()},
        {"SkStrichFarbe", 0x80000008u},
        {"SkTextFarbe", 0x80000008u},
        {"AzHgFarbe", 0x80000005u},
        {"AzVgFarbe", 0x80000008u},
        {"AzBalkenFarbe", 0x80000008u},
        {"AzModus", 0},
        {"AzDarstModus", 1},
        {"Enabled", true},
    };
    for (const auto& e : expected) {
        const QVariant v = c.property(e.name);
        ASSERT_TRUE(v.isValid()) << e.name;
        EXPECT_EQ(v.toString(), e.value.toString()) << e.name;
    }
    EXPECT_EQ(c.SkFont(), c.font());   // the container's font
    EXPECT_EQ(c.LayoutValues().LS, 0); // no layout before the first resize
}

TEST(ctlStavik, SetsNotifyAndSpanRefusesNonPositive) {
    ctlStavik c;
    Place(c);
    QSignalSpy spy(&c, &ctlStavik::PropertyChanged);
    for (float bad : {0.0f, -5.0f, std::nanf("")}) {
        c.SetSkWerteBereich(bad);
        EXPECT_FLOAT_EQ(c.SkWerteBereich(), 10);
    }
    EXPECT_TRUE(c.setProperty("SkWerteBereich", 0));
    EXPECT_FLOAT_EQ(c.SkWerteBereich(), 10);
    EXPECT_EQ(spy.count(), 0);

    c.SetSkWerteBereich(20);
    c.setProperty("AzWert", 5);
    c.setProperty("SkEinheit", QStringLiteral(" %"));
    c.SetAzModus(7); // kept unchecked
    c.SetEnabled(false);
    ASSERT_EQ(spy.count(), 5);
    QStringList names;
    for (const auto& args : spy)
        names << args.at(0).toString();
    EXPECT_EQ(names, (QStringList{"SkWerteBereich", "AzWert", "SkEinheit", "AzModus", "Enabled"}));
    EXPECT_EQ(c.AzModus(), 7);
    EXPECT_FALSE(c.Enabled());
    EXPECT_TRUE(c.isEnabled()); // QWidget's own flag is not touched
    // Sets that move something lay out at once.
    EXPECT_FLOAT_EQ(c.LayoutValues().E, 20);
    const auto& l = c.LayoutValues();
    const int bottom = l.CT + l.CH - 1;
    EXPECT_EQ(l.VY, int(std::nearbyint(bottom - (l.CH - 1) / 4.0))); // 5 of 20: a quarter up
}

TEST(ctlStavik, TheValueItHoldsNotifiesButPaintsNothing) {
    QWidget form;
    auto* bar = new ctlStavik(&form);
    bar->setGeometry(0, 0, 60, 200);
    bar->SetSkEinheit(QStringLiteral(" %"));
    testsupport::ShowAndSettle(form);
    testsupport::PaintCounter paints(&form);
    QSignalSpy notices(bar, &ctlStavik::PropertyChanged);
    const int written = testsupport::WriteEveryPropertyBack(*bar);
    testsupport::Settle();
    EXPECT_EQ(notices.size(), written);
    EXPECT_EQ(paints.count(), 0);

    // A new value lays out and paints at once, before the event loop runs.
    bar->SetAzWert(5.0f);
    EXPECT_EQ(paints.count(bar), 1);
    const auto& l = bar->LayoutValues();
    EXPECT_EQ(l.VY, int(std::nearbyint(l.CT + l.CH - 1 - (l.CH - 1) / 2.0))); // 5 of 10: half way up
}

TEST(ctlStavik, ATelegramsSetsPaintOnceWhenItHasBeenApplied) {
    QWidget form;
    auto* bar = new ctlStavik(&form);
    bar->setGeometry(0, 0, 60, 200);
    testsupport::ExpectOnePaintEachAfter(form, {bar}, [&] {
        bar->SetSkWerteBereich(20.0f);
        bar->SetAzWert(4.0f);
        bar->SetAzWert(5.0f);
        const auto& l = bar->LayoutValues();
        EXPECT_EQ(l.VY, int(std::nearbyint(l.CT + l.CH - 1 - (l.CH - 1) / 4.0))) << "laid out at once";
    });
}

// Inside a telegram the bar graph sends the screen only what its picture changed; whatever
// comes between telegrams, the screen shows a whole new picture.
TEST(ctlStavik, ATelegramPaintsOnlyWhatChangedAndTheScreenFollows) {
    QWidget form;
    form.resize(100, 230);
    auto* bar = new ctlStavik(&form);
    bar->setGeometry(10, 10, 60, 200);
    bar->SetSkEinheit(QStringLiteral(" %"));
    const std::vector<std::function<void()>> telegrams = {
        [&] { bar->SetAzWert(3.0f); },
        [&] { bar->SetAzWert(3.5f); },
        [&] { bar->SetAzWert(3.5001f); }, // moves no pixel
        [&] { bar->SetSkWerteBereich(20.0f); },
        [&] {
            bar->SetAzModus(ctlStavik::RAUTEN_ANZEIGE);
            bar->SetAzWert(12.0f);
        },
        [&] {
            bar->resize(70, 180);
            bar->SetAzWert(13.0f);
        },
        [&] { bar->SetSkFont(QFont(QStringLiteral("Sans"), 12)); },
        [&] { bar->SetEnabled(false); },
    };
    const std::vector<QRegion> painted = testsupport::PaintedWhileTheScreenFollows(form, bar, telegrams);
    EXPECT_FALSE(painted[0].isEmpty());
    EXPECT_LT(painted[1].boundingRect().height(), 200 / 4) << "a small move paints a few rows";
    EXPECT_TRUE(painted[2].isEmpty());
}

TEST(ctlStavik, PropertyBagRoundTrip) {
    ctlStavik a;
    PropertyBag bag;
    a.WriteProperties(bag);
    EXPECT_TRUE(bag.values().isEmpty()); // nothing differs from its default

    a.SetSkWerteBereich(100);
    a.SetSkWerteAnz(11);
    a.SetSkEinheit(QStringLiteral(" %"));
    a.SetAzBalkenFarbe(0x0000FF);
    a.SetAzModus(3);
    a.SetEnabled(false);
    QFont f = a.font();
    f.setPointSize(f.pointSize() + 3);
    a.SetSkFont(f);
    a.WriteProperties(bag);
    EXPECT_EQ(bag.values().size(), 7);
    EXPECT_FLOAT_EQ(bag.values().value("SkWerteBereich").toFloat(), 100);

    ctlStavik b;
    b.resize(60, 200);
    QSignalSpy spy(&b, &ctlStavik::PropertyChanged);
    b.ReadProperties(bag);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FLOAT_EQ(b.SkWerteBereich(), 100);
    EXPECT_EQ(b.SkWerteAnz(), 11);
    EXPECT_EQ(b.SkEinheit(), QStringLiteral(" %"));
    EXPECT_EQ(b.AzBalkenFarbe(), 0x0000FFu);
    EXPECT_EQ(b.AzModus(), 3);
    EXPECT_FALSE(b.Enabled());
    EXPECT_EQ(b.SkFont(), f);
    EXPECT_EQ(b.LayoutValues().LS, 2); // reading ends with the layout

    // A saved span is taken unchecked; a value that does not convert is skipped; a missing key
    // gives the default.
    b.ReadProperties(PropertyBag(QVariantMap{
        {"SkWerteBereich", -5.0f}, {"SkWerteAnz", QStringLiteral("elf")}, {"SkHauptStriche", 70000}}));
    EXPECT_FLOAT_EQ(b.SkWerteBereich(), -5);
    EXPECT_EQ(b.SkWerteAnz(), 11);
    EXPECT_EQ(b.SkHauptStriche(), 10);
    EXPECT_EQ(b.SkEinheit(), QString());
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.SkFont(), b.font());
}

TEST(ctlStavik, RendersNewInstance) {
    ctlStavik c;
    Place(c);
    c.SetAzWert(5);
    const auto& l = c.LayoutValues();
    const QImage img = Paint(c);
    ASSERT_EQ(img.size(), QSize(60, 200));

    // Ticks: major ones full length from XM, minor ones only on their right half.
    const int row0 = l.Y0;
    const int row1 = *stavik::TickRow(l, 1);
    EXPECT_EQ(img.pixel(l.XM, row0), kBlack);
    EXPECT_EQ(img.pixel(l.XM + 9, row0), kBlack);
    EXPECT_EQ(img.pixel(l.XM + 10, row0), kFace);
    EXPECT_EQ(img.pixel(l.XM + 1, row1), kFace);
    EXPECT_EQ(img.pixel(l.Xm, row1), kBlack);
    EXPECT_EQ(img.pixel(l.XM, row0 + 1), kFace);

    // Sunken frame: shadow and dark shadow on top and left, highlight and light on bottom and right.
    const QRect frame = stavik::FrameRect(l);
    EXPECT_EQ(img.pixel(frame.left() + 5, frame.top()), kShadow);
    EXPECT_EQ(img.pixel(frame.left() + 5, frame.top() + 1), kDarkShadow);
    EXPECT_EQ(img.pixel(frame.left(), frame.top() + 50), kShadow);
    EXPECT_EQ(img.pixel(frame.right(), frame.top() + 50), kWhite);
    EXPECT_EQ(img.pixel(frame.right() - 1, frame.top() + 50), kFace); // light
    EXPECT_EQ(img.pixel(frame.left() + 5, frame.bottom()), kWhite);

    // Column: white above the value, the bar from the value row down to the bottom row.
    const int mid = l.CL + l.CW / 2;
    EXPECT_EQ(img.pixel(mid, l.CT), kWhite);
    EXPECT_EQ(img.pixel(mid, l.VY - 1), kWhite);
    EXPECT_EQ(img.pixel(mid, l.VY), kBlack);
    EXPECT_EQ(img.pixel(mid, l.CT + l.CH - 1), kBlack);
    EXPECT_EQ(img.pixel(l.CL, l.VY), kBlack);
    EXPECT_EQ(img.pixel(l.CL + l.CW - 1, l.VY), kBlack);

    // Scale values left of the ticks at rows 0, 10 and 20; nothing at tick 5.
    for (int tick : {0, 10, 20})
        EXPECT_TRUE(AnyDark(img, QRect(0, *stavik::TickRow(l, tick) - 3, l.XM, 7))) << tick;
    EXPECT_FALSE(AnyDark(img, QRect(0, *stavik::TickRow(l, 5) - 2, l.XM - 1, 5)));
}

TEST(ctlStavik, UnitWidensTheScale) {
    ctlStavik c;
    Place(c, 80, 200);
    const int plain = c.LayoutValues().XM;
    c.SetSkEinheit(QStringLiteral(" %"));
    const QFontMetrics fm(c.SkFont());
    EXPECT_FLOAT_EQ(c.LayoutValues().LW, float(fm.horizontalAdvance(QStringLiteral("10 %"))));
    EXPECT_GT(c.LayoutValues().XM, plain);
}

// A new value moves only the value row, and the scale values are kept with the layout; whatever
// the scale went through before, layout and picture must be what a fresh control with the same
// settings gives.
TEST(ctlStavik, AValueSetLaysOutAndDrawsAsAFreshControlWould) {
    const auto fresh = [](const ctlStavik& like, float value) {
        auto f = std::make_unique<ctlStavik>();
        f->SetSkWerteBereich(like.SkWerteBereich());
        f->SetSkAnfangsWert(like.SkAnfangsWert());
        f->SetSkEinheit(like.SkEinheit());
        f->SetAzWert(value);
        Place(*f, like.width(), like.height());
        return f;
    };
    const auto same = [](const stavik::Layout& a, const stavik::Layout& b) {
        return a.VY == b.VY && a.LW == b.LW && a.CT == b.CT && a.CH == b.CH && a.XM == b.XM && a.Y1 == b.Y1;
    };
    ctlStavik c;
    Place(c, 60, 200);
    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"value only", [&] {}},
        {"wider scale values", [&] { c.SetSkWerteBereich(1000); }},
        {"unit", [&] { c.SetSkEinheit(QStringLiteral(" %")); }},
        {"start", [&] { c.SetSkAnfangsWert(-500); }},
        // Resized while hidden: no resize event has come yet when the value arrives.
        {"taller without its resize event", [&] { c.resize(60, 300); }},
    };
    float value = 3;
    for (const auto& s : steps) {
        s.change();
        value += 217;
        c.SetAzWert(value);
        const auto f = fresh(c, value);
        EXPECT_TRUE(same(c.LayoutValues(), f->LayoutValues())) << s.step;
        EXPECT_EQ(Paint(c), Paint(*f)) << s.step;
    }
}

TEST(ctlStavik, ValueModes) {
    struct Case {
        std::int32_t mode;
        bool bar, line, diamond;
    };
    const Case cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true},
                          {3, true, true, false},  {4, true, false, true},  {7, true, false, false},
                          {-1, true, false, false}};
    for (const auto& k : cases) {
        ctlStavik c;
        Place(c);
        c.SetAzBalkenFarbe(0xFF0000); // blue (&HBBGGRR)
        c.SetAzVgFarbe(0x0000FF);     // red
        c.SetAzModus(k.mode);
        c.SetAzWert(5);
        const auto& l = c.LayoutValues();
        const QImage img = Paint(c);
        const int mid = l.CL + l.CW / 2;
        // Well below the value: the bar or the column background.
        EXPECT_EQ(img.pixel(l.CL + 1, l.VY + 30), k.bar ? kBlue : kWhite) << k.mode;
        // The line covers three rows across the whole column.
        EXPECT_EQ(img.pixel(l.CL, l.VY - 1) == kRed, k.line) << k.mode;
        EXPECT_EQ(img.pixel(l.CL + l.CW - 1, l.VY + 1) == kRed, k.line) << k.mode;
        // The diamond: its top corner area is red, the column corners beside it are not.
        const auto d = stavik::DiamondCorners(l);
        EXPECT_EQ(img.pixel(mid, d[1].y() + 2) == kRed, k.diamond) << k.mode;
        EXPECT_EQ(img.pixel(mid, l.VY) == kRed, k.line || k.diamond) << k.mode;
        EXPECT_NE(img.pixel(l.CL + 1, d[1].y() + 1), kRed) << k.mode;
    }
}

TEST(ctlStavik, FlatFrameAndDisabledLook) {
    ctlStavik c;
    Place(c);
    c.SetAzDarstModus(0);
    c.SetAzWert(5);
    const auto& l = c.LayoutValues();
    QImage img = Paint(c);
    const QRect frame = stavik::FrameRect(l);
    for (QPoint p : {QPoint(frame.left(), frame.top() + 40), QPoint(frame.left() + 1, frame.top() + 40),
                     QPoint(frame.right(), frame.top() + 40), QPoint(frame.left() + 5, frame.bottom())})
        EXPECT_EQ(img.pixel(p), kDarkShadow) << p.x() << "," << p.y();

    c.SetAzDarstModus(5); // anything but 0 is sunken
    img = Paint(c);
    EXPECT_EQ(img.pixel(frame.left(), frame.top() + 40), kShadow);

    c.SetEnabled(false);
    img = Paint(c);
    const int mid = l.CL + l.CW / 2;
    EXPECT_EQ(img.pixel(mid, l.VY + 5), kFace); // column in HgFarbe, no bar
    EXPECT_EQ(img.pixel(mid, l.CT + 2), kFace);
    EXPECT_EQ(img.pixel(l.XM, l.Y0), kShadow);                     // greyed ticks
    EXPECT_EQ(img.pixel(frame.left(), frame.top() + 40), kShadow); // frame unchanged
    // The scale values are written in the button-shadow grey, no longer in black.
    bool black = false, grey = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < l.XM; ++x) {
            black = black || img.pixel(x, y) == kBlack;
            grey = grey || img.pixel(x, y) == kShadow;
        }
    EXPECT_FALSE(black);
    EXPECT_TRUE(grey);
}

TEST(ctlStavik, NoMinorDivisionsPaintsNothing) {
    ctlStavik c;
    Place(c);
    c.SetAzWert(5);
    const QImage good = c.grab().toImage();
    c.SetSkUnterStriche(0);
    EXPECT_FALSE(c.Picture());
    // The control keeps its last picture.
    EXPECT_EQ(c.grab().toImage(), good);

    c.SetSkUnterStriche(2);
    c.SetSkHauptStriche(0);
    EXPECT_FALSE(c.Picture());

    // A negative tick count draws no ticks but still paints.
    c.SetSkHauptStriche(-1);
    const auto picture = c.Picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixel(c.LayoutValues().XM, c.LayoutValues().Y0), kFace);
}

TEST(ctlStavik, AboutBox) {
    testsupport::ScopedRegistry registry;
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QString::fromLatin1(platform::kTolvadKey),
                         QStringLiteral("SysInfo"), QStringLiteral("/nonexistent/folder/sysinfo-tool")));
    testsupport::DialogRecorder rec;
    QString caption, title, version;
    rec.onModal = [&](QDialog& d) {
        caption = d.windowTitle();
        title = d.findChild<QLabel*>("lblTitle")->text();
        version = d.findChild<QLabel*>("lblVersion")->text();
        d.findChild<QPushButton*>("cmdSysInfo")->click(); // no tool to start
        return int(QDialog::Accepted);
    };
    ctlStavik c;
    c.ShowAboutBox();
    EXPECT_EQ(caption, QStringLiteral("Über das Stavik Control"));
    EXPECT_EQ(title, QStringLiteral("Stavik Control"));
    EXPECT_EQ(version, QStringLiteral("Version 1.0.0"));
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].prompt,
              QStringLiteral("Das System Informationsprogramm ist auf diesem Rechner nicht installiert."));
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral("Stavik"));
}

TEST(ctlStavik, HelpTexts) {
    const QMetaObject& meta = ctlStavik::staticMetaObject;
    const auto help = [&meta](const char* name) {
        const int i = meta.indexOfClassInfo((QByteArray("help:") + name).constData());
        return i < 0 ? QString() : QString::fromUtf8(meta.classInfo(i).value());
    };
    EXPECT_EQ(help("SkWerteAnz"),
              QStringLiteral("Anzahl Skalenwerte, die dargestellt werden sollen. 0..1 = Keine "
                             "Werte, > 1  = Werte neben den Skalenstrichen anzeigen"));
    EXPECT_EQ(help("HgFarbe"), QStringLiteral("Hintergrundfarbe des Controls"));
    EXPECT_TRUE(help("AzBalkenFarbe").isEmpty());
    EXPECT_TRUE(help("Enabled").isEmpty());
}
