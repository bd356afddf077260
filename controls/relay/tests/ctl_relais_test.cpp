/*
 * Checks the relay control and its pictures: the bitmaps are probed pixel by pixel, the control is
 * rendered into images to see which contact it shows, and its property sets are watched for change
 * notices, paints and what WriteProperties stores. GapBridged reads the centre pixel, which only
 * the closed contact's line covers, so it tells the two states apart at any size.
 */
#include "controls/offscreen/property_bag.h"
#include "controls/relay/ctl_relais.h"
#include "controls/relay/frm_about_relais.h"
#include "controls/relay/relais_pictures.h"
#include "testsupport/display_paints.h"
#include "testsupport/test_support.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QImage Render(ctlRelais& c) {
    QImage img(c.size(), QImage::Format_RGB32);
    // Magenta marks pixels the control leaves unpainted; it is neither dark nor button face, so
    // such a pixel fails the checks.
    img.fill(Qt::magenta);
    c.render(&img);
    return img;
}

bool Dark(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y)) < 100;
}

// The gap between the two terminals, where only the closed contact has its line.
bool GapBridged(const QImage& img) {
    // On the unscaled 72 by 31 picture this is (36, 15); the open lever passes about six pixels
    // away there, beyond its 2.5-pixel half width, so only the closed line makes it dark.
    const int x = img.width() / 2;
    const int y = img.height() / 2;
    return Dark(img, x, y);
}

} // namespace

TEST(RelaisPictures, ShapesOnThe72By31Bitmaps) {
    const QImage open = relais::OpenContactPicture();
    const QImage closed = relais::ClosedContactPicture();
    ASSERT_EQ(open.size(), QSize(72, 31));
    ASSERT_EQ(closed.size(), QSize(72, 31));
    EXPECT_EQ(open.depth(), 1);
    const auto black = [](const QImage& img, int x, int y) { return img.pixelIndex(x, y) == 1; };
    // The closed line runs 5 rows thick from edge to edge.
    for (int x : {0, 10, 36, 60, 71}) {
        EXPECT_FALSE(black(closed, x, 12)) << x;
        for (int y = 13; y <= 17; ++y)
            EXPECT_TRUE(black(closed, x, y)) << x << "," << y;
        EXPECT_FALSE(black(closed, x, 18)) << x;
    }
    // Both pictures have the terminal discs, wider than the line.
    for (const QImage* img : {&open, &closed}) {
        // Pixel (18, 11) has its centre about 4.03 from the left terminal: inside the 4.5 disc but
        // outside the 2.5 half width of a horizontal line, so only the disc blackens it.
        EXPECT_TRUE(black(*img, 18, 11));
        EXPECT_TRUE(black(*img, 54, 19));
    }
    // The open contact: lines from both edges, a gap in the middle, the lever above the right terminal.
    EXPECT_TRUE(black(open, 0, 15));
    EXPECT_TRUE(black(open, 71, 15));
    EXPECT_FALSE(black(open, 40, 15));
    // (51, 4) lies next to the lever's end at (52, 3.5); the closed picture has nothing there.
    EXPECT_TRUE(black(open, 51, 4));
    EXPECT_FALSE(black(open, 51, 10));
    EXPECT_FALSE(black(closed, 51, 4));
}

TEST(ctlRelais, NewInstanceShowsTheOpenContact) {
    ctlRelais c;
    EXPECT_EQ(c.Value(), ctlRelais::REL_OFF);
    EXPECT_EQ(c.HgFarbe(), 0x8000000Fu);
    c.resize(72, 31);
    const QImage img = Render(c);
    EXPECT_FALSE(GapBridged(img));
    // Multiply keeps the background wherever the picture is white, and row 2 at x 36 is clear of
    // the lever, so the fill colour shows unchanged.
    EXPECT_EQ(img.pixel(36, 2), qRgb(212, 208, 200)); // cleared to button face
    EXPECT_TRUE(Dark(img, 2, 15));
}

TEST(ctlRelais, OnlyValueOneClosesTheContact) {
    ctlRelais c;
    c.resize(47, 21); // the size on the device forms
    struct Case {
        std::int32_t value;
        bool closed;
    };
    // The final 1 checks that the contact closes again after the other values.
    for (const Case& k : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}, Case{1, true}}) {
        c.SetValue(k.value);
        EXPECT_EQ(c.Value(), k.value);
        const QImage img = Render(c);
        EXPECT_EQ(GapBridged(img), k.closed) << k.value;
        // The lines stay visible when shrunk: both outer line ends are dark.
        EXPECT_TRUE(Dark(img, 1, 10)) << k.value;
        EXPECT_TRUE(Dark(img, 45, 10)) << k.value;
        PropertyBag bag;
        c.WriteProperties(bag);
        // Only 0 equals the default and is left out of the bag; 2 and -1 are stored as they are.
        if (k.value == 0)
            EXPECT_FALSE(bag.contains("Value"));
        else
            EXPECT_EQ(bag.values().value("Value").toInt(), k.value);
    }
}

TEST(ctlRelais, SetsNotifyAndHgFarbeLeavesThePicture) {
    ctlRelais c;
    c.resize(47, 21);
    QSignalSpy spy(&c, &ctlRelais::PropertyChanged);
    const QImage before = Render(c);
    c.SetHgFarbe(0x0000FF);
    // The paint clears to a fixed button face, so HgFarbe has no effect on the rendering.
    EXPECT_EQ(Render(c), before);
    c.SetValue(1);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("HgFarbe"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("Value"));

    // Reached by name, as hosts and pages do.
    EXPECT_TRUE(c.setProperty("Value", 0));
    EXPECT_EQ(c.property("Value").toInt(), 0);
    EXPECT_TRUE(c.setProperty("HgFarbe", 0x00FF00u));
    EXPECT_EQ(c.property("HgFarbe").toUInt(), 0x00FF00u);
    // setProperty goes through the same setters, so each call adds a notice: two before and two
    // here.
    EXPECT_EQ(spy.count(), 4);
}

TEST(ctlRelais, TheValueItHoldsNotifiesButPaintsNothing) {
    QWidget form;
    auto* relay = new ctlRelais(&form);
    relay->setGeometry(0, 0, 47, 21);
    relay->SetValue(ctlRelais::REL_ON);
    testsupport::ShowAndSettle(form);
    testsupport::PaintCounter paints(&form);
    QSignalSpy notices(relay, &ctlRelais::PropertyChanged);
    // Each property is set to the value it already holds; both sets notify, yet nothing repaints.
    EXPECT_EQ(testsupport::WriteEveryPropertyBack(*relay), 2);
    testsupport::Settle();
    EXPECT_EQ(notices.size(), 2);
    EXPECT_EQ(paints.count(), 0);

    relay->SetValue(ctlRelais::REL_OFF);
    // A real change outside a telegram paints the relay once, straight away.
    EXPECT_EQ(paints.count(relay), 1);
}

TEST(ctlRelais, ATelegramsSetsPaintOnceWhenItHasBeenApplied) {
    QWidget form;
    auto* relay = new ctlRelais(&form);
    relay->setGeometry(0, 0, 47, 21);
    // Four sets inside one telegram, including a value that leaves REL_ON and returns to it, must
    // still give one paint.
    testsupport::ExpectOnePaintEachAfter(form, {relay}, [&] {
        relay->SetValue(ctlRelais::REL_ON);
        relay->SetHgFarbe(0x00FF00u);
        relay->SetValue(2);
        relay->SetValue(ctlRelais::REL_ON);
    });
    EXPECT_TRUE(GapBridged(relay->grab().toImage())) << "the closed contact";
}

TEST(ctlRelais, PropertyBagRoundTrip) {
    ctlRelais a;
    PropertyBag bag;
    a.WriteProperties(bag);
    EXPECT_TRUE(bag.values().isEmpty()); // defaults are not stored

    a.SetHgFarbe(0x00FF00);
    a.SetValue(2);
    a.WriteProperties(bag);
    EXPECT_EQ(bag.values().value("HgFarbe").toUInt(), 0x00FF00u);
    EXPECT_EQ(bag.values().value("Value").toInt(), 2);

    ctlRelais b;
    QSignalSpy spy(&b, &ctlRelais::PropertyChanged);
    b.ReadProperties(bag);
    EXPECT_EQ(b.HgFarbe(), 0x00FF00u);
    EXPECT_EQ(b.Value(), 2);
    EXPECT_EQ(spy.count(), 0);

    // Missing keys give the defaults; a value that does not convert is skipped.
    b.ReadProperties(PropertyBag(QVariantMap{{"Value", QStringLiteral("zu")}}));
    // HgFarbe was missing from that bag, so it is back at its default; "zu" does not convert, so
    // Value keeps 2.
    EXPECT_EQ(b.HgFarbe(), 0x8000000Fu);
    EXPECT_EQ(b.Value(), 2);
}

TEST(ctlRelais, AboutBox) {
    // The box itself is shared by the three libraries; Relais gives the English message.
    const ControlAboutInfo info = frmAboutRelais::Info();
    EXPECT_EQ(info.library, QStringLiteral("Relais"));
    EXPECT_EQ(info.caption, QStringLiteral("Über das Relais Control"));
    EXPECT_EQ(info.title, QStringLiteral("Relais Control"));
    EXPECT_EQ(info.unavailableMessage, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(info.icon.size(), QSize(16, 15));

    testsupport::DialogRecorder rec;
    QString shown;
    // The handler records which dialog was opened modally and answers Accepted for it.
    rec.onModal = [&](QDialog& d) {
        shown = d.objectName();
        return int(QDialog::Accepted);
    };
    ctlRelais c;
    c.ShowAboutBox();
    EXPECT_EQ(shown, QStringLiteral("frmAboutRelais"));
}
