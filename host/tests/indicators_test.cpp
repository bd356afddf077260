// The receive/send indicator, the tray images and the window state rule.
#include "main_window_fixture.h"
#include "platform/program_pictures.h"

#include <QImage>
#include <QTest>

using namespace shelltest;

namespace {
// Grabs the widget's painted image and reads one pixel a third of the way across, at fy of its
// height: 0.25 samples the upper half and 0.75 the lower.
QColor sample(QWidget* w, double fy) {
    const QImage img = w->grab().toImage();
    return img.pixelColor(img.width() / 3, int(img.height() * fy));
}
} // namespace

// Bit 1 lights the green areas and bit 2 the red ones, while the two corner pixels stay grey and
// white in all four images.
TEST(TrayIcons, FourImagesByIndicatorBits) {
    const QColor black(0, 0, 0), green(0, 255, 0), red(255, 0, 0);
    for (int bits = 0; bits < 4; ++bits) {
        const QImage img = TrayIconImage(bits);
        ASSERT_EQ(img.size(), QSize(32, 32));
        EXPECT_EQ(img.pixelColor(10, 2), (bits & 1) ? green : black) << bits;
        EXPECT_EQ(img.pixelColor(29, 15), (bits & 1) ? green : black) << bits;
        EXPECT_EQ(img.pixelColor(2, 16), (bits & 2) ? red : black) << bits;
        EXPECT_EQ(img.pixelColor(20, 29), (bits & 2) ? red : black) << bits;
        EXPECT_EQ(img.pixelColor(0, 0), QColor(128, 128, 128));
        EXPECT_EQ(img.pixelColor(31, 31), QColor(255, 255, 255));
    }
}

TEST_F(MainWindowTest, IndicatorHalvesAndBits) {
    loadOnPort1();
    form->show();
    IndicatorBox* box = form->picEmpfang();
    const QColor background = box->upperColor();

    // Raw bytes colour the upper half yellow but set no bit.
    form->RxLedRaw();
    EXPECT_EQ(sample(box, 0.25), QColor(255, 255, 0));
    EXPECT_EQ(sample(box, 0.75), background);
    EXPECT_EQ(form->ledBits(), 0);

    form->RxLedOn();
    form->TxLedOn();
    EXPECT_EQ(sample(box, 0.25), QColor(0, 255, 0));
    EXPECT_EQ(sample(box, 0.75), QColor(255, 0, 0));
    EXPECT_EQ(form->ledBits(), 3);

    // The timer handler stops its own timer and clears only the upper half, so the send bit 2 and
    // the red lower half stay.
    form->tmrRXLED.start();
    form->tmrRXLED_Timer();
    EXPECT_FALSE(form->tmrRXLED.isActive());
    EXPECT_EQ(sample(box, 0.25), background);
    EXPECT_EQ(sample(box, 0.75), QColor(255, 0, 0));
    EXPECT_EQ(form->ledBits(), 2);
    form->TxLedOff();
    EXPECT_EQ(sample(box, 0.75), background);
    EXPECT_EQ(form->ledBits(), 0);
}

TEST_F(MainWindowTest, AReceiveTimerThatRunsIsNotRestartedByAnotherRead) {
    loadOnPort1();
    form->EnableTmrRXLED();
    // Had the second call restarted the timer, its remaining time would be back up to the full
    // interval after the 120 ms wait.
    QTest::qWait(120);
    form->EnableTmrRXLED();
    EXPECT_LT(form->tmrRXLED.remainingTime(), 120);
}

TEST_F(MainWindowTest, TrayIconFollowsTheBitsWhileMinimised) {
    loadOnPort1();
    form->show();
    form->RxLedOn();
    form->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(form->trayIconShown());
    // The tray image index equals the current indicator bits.
    EXPECT_EQ(form->trayIconImage(), 1);
    form->TxLedOn();
    EXPECT_EQ(form->trayIconImage(), 3);
    form->TxLedOff();
    EXPECT_EQ(form->trayIconImage(), 1);
    form->RxLedOff();
    form->RxLedRaw();
    EXPECT_EQ(form->trayIconImage(), 0) << "raw bytes are not shown in the tray";

    // Minimising again adds no second icon; right click and button press do nothing.
    form->TrayIconAdd();
    EXPECT_TRUE(form->trayIconShown());
    form->TrayIconMessage(0x205);
    form->TrayIconMessage(0x201);
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
    // Releasing the left button brings the window back and removes the icon.
    form->TrayIconMessage(0x202);
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(form->trayIconShown());
    EXPECT_TRUE(form->isVisible());

    form->TrayIconDelete();
    // Once the icon is deleted, an update does not bring it back, and a maximised window shows no
    // icon either.
    form->TrayIconUpdate();
    EXPECT_FALSE(form->trayIconShown());
    form->setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(form->trayIconShown());
}

TEST_F(MainWindowTest, WindowStateRuleFollowsTheDisplayCount) {
    loadOnPort1();
    form->show();
    form->mintDisplayCount = 1;
    // With a display open, the host window is minimised to the tray; with none open, it is
    // restored and the icon goes.
    form->ShowHostWindow();
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(form->trayIconShown());
    form->mintDisplayCount = 0;
    form->ShowHostWindow();
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->trayIconShown());
}

TEST(IndicatorBox, PaintsOnlyChangesAndNothingWhileItsWindowIsMinimised) {
    QWidget window;
    window.resize(100, 60);
    auto* box = new IndicatorBox(&window);
    box->setGeometry(10, 10, 18, 36);
    testsupport::ShowAndSettle(window);
    // Counts paint events per widget in the window, and is reset before each step so that only
    // that step's paints count.
    testsupport::PaintCounter paints(&window);

    box->setUpper(QColor(Qt::green));
    testsupport::Settle();
    EXPECT_GE(paints.count(box), 1);
    paints.reset();
    // Setting the colour the box already has schedules no repaint.
    box->setUpper(QColor(Qt::green));
    testsupport::Settle();
    EXPECT_EQ(paints.count(box), 0) << "the same colour again";

    window.setWindowState(Qt::WindowMinimized);
    testsupport::Settle();
    paints.reset();
    box->setUpper(QColor(Qt::yellow));
    box->setLower(QColor(Qt::red));
    testsupport::Settle();
    EXPECT_EQ(paints.count(box), 0) << "nobody sees a minimised window";
    // The colours are stored even while minimised, so the box can show them once the window is
    // back.
    EXPECT_EQ(box->upperColor(), QColor(Qt::yellow));
    EXPECT_EQ(box->lowerColor(), QColor(Qt::red));
}
