// The DrelmNet window: DrelmKesa's window in the device-5 variant. Its commands and help carry
// device number 5, it is 6975 twips high, shows the main-alarm row and the main-alarm and
// fault relays only, and keeps the pre- and info-alarm controls below the visible area.
#include "plugins/drelmnet/frm_drelmnet.h"

#include "plugins/common/twips.h"
#include "testsupport/test_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using Command = std::vector<std::uint8_t>;

// Fixture: a DrelmNet window whose sent commands and help requests are recorded in the order they
// are emitted.
class FrmDrelmNetTest : public ::testing::Test {
protected:
    // Connected before any test step, so every signal raised in a test body lands in sent or
    // helps.
    void SetUp() override {
        QObject::connect(&w, &frmDrelmNet::NotifySend, [this](const Command& c) { sent.push_back(c); });
        QObject::connect(
            &w, &frmDrelmNet::NotifyHelp,
            [this](std::int16_t nr, std::int16_t x, std::int16_t y) { helps.emplace_back(nr, x, y); });
    }
    // Delivers a left-button press at the widget's centre straight to it with sendEvent, so help
    // handlers run synchronously and see exactly the given modifier keys.
    static void press(QWidget* widget, Qt::KeyboardModifiers mods) {
        const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
        // The global position is derived from the same centre point, so handlers reading either
        // coordinate agree.
        QMouseEvent ev(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                       Qt::LeftButton, mods);
        QApplication::sendEvent(widget, &ev);
    }
    // Where a control lies in the window's inner area.
    QRect inClient(QWidget* c) const { return QRect(c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size()); }

    frmDrelmNet w;
    std::vector<Command> sent;
    std::vector<std::tuple<int, int, int>> helps;
};

} // namespace

// Six commands are expected in this order, each starting with device number 5: three from the
// alarm resets and their timer tick, three from resetting all messages and the timer's three
// steps.
TEST_F(FrmDrelmNetTest, ResetsCarryDeviceNumberFive) {
    w.cmdResetAlarm(1)->click();
    w.cmdResetAlarm(2)->click();
    w.tmrResetAlarm_Timer();
    w.cmdResetAllMessages->click();
    // The reset-all button stays disabled while its timer steps run and is enabled again after the
    // third.
    EXPECT_FALSE(w.cmdResetAllMessages->isEnabled());
    for (int step = 0; step < 3; ++step)
        w.tmrResetAllMessages_Timer();
    EXPECT_TRUE(w.cmdResetAllMessages->isEnabled());
    EXPECT_EQ(sent, (std::vector<Command>{{5, 1, 1}, {5, 1, 2}, {5, 1, 0}, {5, 2, 0}, {5, 2, 1}, {5, 2, 2}}));
}

// Of the six presses, only four emit help: the label missing from the list and the LED with no
// topic emit nothing, and each emitted tuple starts with 5.
TEST_F(FrmDrelmNetTest, HelpRequestsCarryDeviceNumberFiveThroughTheSameFilter) {
    press(w.lblKammer(0), Qt::ShiftModifier);
    press(w.lblLuft(1), Qt::ShiftModifier | Qt::ControlModifier);
    press(w.imgDIL(13), Qt::NoModifier);
    press(w.picErrAkt(614), Qt::NoModifier);
    press(w.lblEmpfindlichkeit(0), Qt::NoModifier); // not on the list
    press(w.picDataLED(0), Qt::NoModifier);         // no topic
    EXPECT_EQ(helps,
              (std::vector<std::tuple<int, int, int>>{{5, 2, 34}, {5, 1, 33}, {5, 1, 100}, {5, 1, 15}}));
}

// The inner area must be 9105 by 6975 twips once converted to pixels; showing the window first
// makes the sizes final.
TEST_F(FrmDrelmNetTest, TheSmallerWindowAtItsDesignPlaces) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.centralWidget()->size(), QSize(TwipsToPixels(9105), TwipsToPixels(6975)));
    // These controls sit inside frames, so their rects are relative to the parent frame.
    const std::pair<QWidget*, QRect> inFrame[] = {
        {w.fraRelais(0), TwipsRect(2310, 2220, 2295, 1900)},
        {w.fraRelais(1), TwipsRect(2310, 2220, 2295, 1900)},
        {w.lblRelaisHA(0), TwipsRect(525, 870, 1245, 255)},
        {w.lblRelaisST(1), TwipsRect(525, 1305, 1245, 255)},
        {w.picHA(1), TwipsRect(960, 720, 375, 165)},
        {w.imgHA(0), TwipsRect(1425, 510, 480, 360)},
        {w.cmdResetAlarm(2), TwipsRect(915, 4395, 1200, 350)},
    };
    // The message includes the y position to tell apart controls of the same class.
    for (const auto& [widget, rect] : inFrame)
        EXPECT_EQ(widget->geometry(), rect) << widget->metaObject()->className() << " " << widget->y();
    // The pre- and info-alarm rows and relay boxes on the window, below the visible area.
    const std::pair<QWidget*, QRect> below[] = {
        {w.picVA(0), TwipsRect(3060, 7995, 375, 165)},
        {w.picVA(1), TwipsRect(4800, 7995, 375, 165)},
        {w.lblVA(0), TwipsRect(3060, 8235, 930, 195)},
        {w.imgVA(1), TwipsRect(5265, 7860, 480, 300)},
        {w.picIA(0), TwipsRect(3060, 9315, 375, 165)},
        {w.lblIA(1), TwipsRect(4800, 9555, 930, 195)},
        {w.imgIA(0), TwipsRect(3525, 9180, 480, 300)},
        {w.lblRelaisVA(0), TwipsRect(2820, 10140, 1245, 255)},
        {w.lblRelaisIA(1), TwipsRect(4620, 10485, 1245, 255)},
    };
    for (const auto& [widget, rect] : below)
        EXPECT_EQ(inClient(widget), rect) << widget->metaObject()->className();
}

// Whatever is written into them, the pre- and info-alarm controls never reach the visible
// area: they lie below it, outside every tab, and nothing moves them.
TEST_F(FrmDrelmNetTest, NoPreOrInfoAlarmControlIsEverVisible) {
    // The window must be exposed for visibleRegion to report what is really drawn.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect client = w.centralWidget()->rect();
    for (int i = 0; i < 2; ++i) {
        // Writes that a decoded telegram could make (colour, visibility) come first, to show none
        // of them brings a control into view.
        w.picVA(i)->setBackColor(vbRed);
        w.lblRelaisIA(i)->setBackColor(vbRed);
        w.imgVA(i)->setVisible(true);
        for (QWidget* c :
             {static_cast<QWidget*>(w.picVA(i)), static_cast<QWidget*>(w.lblVA(i)),
              static_cast<QWidget*>(w.imgVA(i)), static_cast<QWidget*>(w.Line1(i)),
              static_cast<QWidget*>(w.picIA(i)), static_cast<QWidget*>(w.lblIA(i)),
              static_cast<QWidget*>(w.imgIA(i)), static_cast<QWidget*>(w.Line2(i)),
              static_cast<QWidget*>(w.lblRelaisVA(i)), static_cast<QWidget*>(w.lblRelaisIA(i))}) {
            // Three separate checks: the rect lies outside the inner area, the control is not on
            // any tab, and nothing of it is drawn.
            EXPECT_FALSE(client.intersects(inClient(c))) << c->metaObject()->className() << " " << i;
            EXPECT_FALSE(w.SSTab1->isAncestorOf(c)) << c->metaObject()->className() << " " << i;
            EXPECT_TRUE(c->visibleRegion().isEmpty()) << c->metaObject()->className() << " " << i;
        }
        // The pre-alarm lamp and relay label were not placed into the state frames they would
        // belong to in DrelmKesa's window.
        EXPECT_FALSE(w.fraRauchpegel(i)->isAncestorOf(w.picVA(i)));
        EXPECT_FALSE(w.fraRelais(i)->isAncestorOf(w.lblRelaisVA(i)));
    }
    // The main-alarm row and the two relay boxes that remain are on the state tabs.
    for (int i = 0; i < 2; ++i) {
        // The main-alarm lamp and both remaining relay labels are children of those frames.
        EXPECT_TRUE(w.fraRauchpegel(i)->isAncestorOf(w.picHA(i)));
        EXPECT_TRUE(w.fraRelais(i)->isAncestorOf(w.lblRelaisHA(i)));
        EXPECT_TRUE(w.fraRelais(i)->isAncestorOf(w.lblRelaisST(i)));
    }
}

// The menu text is read before any FormLanguage call, so it shows the window's built-in German
// caption.
TEST_F(FrmDrelmNetTest, InfoNamesTheDeviceAndTheMenusKeepTheirEvents) {
    QStringList info;
    QObject::connect(&w, &frmDrelmNet::NotifyInfo,
                     [&](const QString& d, const QString& v, const QString& c) { info << d << v << c; });
    int reports = 0;
    QObject::connect(&w, &frmDrelmNet::NotifyProtokoll, [&] { ++reports; });
    EXPECT_EQ(w.mnuInfo->text(), QStringLiteral("Info über Anzeige VESTRA ALMIRA..."));
    w.mnuInfo->trigger();
    w.mnuProtokollErstellen->trigger();
    // The info event carries the device title, DrelmKesa's version text and an empty third field.
    EXPECT_EQ(info, (QStringList{QStringLiteral("VESTRA ALMIRA"), frmDrelmKesa::VersionText(), QString()}));
    EXPECT_EQ(reports, 1);
}
