// The device window on its own: the two reset commands, the detector menu, help clicks, the
// data-logger entry behind the access code, menus, closing and the parked controls.
#include "plugins/drelm1/frm_drelm1x.h"

#include "controls/relay/ctl_relais.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/twips.h"
#include "testsupport/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using Command = std::vector<std::uint8_t>;
using Help = std::tuple<int, int, int>;

// Each test gets a fresh window. The registry and the dialog recorder are declared before w, so
// they are constructed before the window and destroyed after it.
class FrmDrelm1xTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The connections are made after the window's constructor has run, so nothing the window
        // emits while it is built gets recorded. The load test depends on this.
        QObject::connect(&w, &frmDrelm1x::NotifySend, [this](const Command& c) { sent.push_back(c); });
        QObject::connect(
            &w, &frmDrelm1x::NotifyHelp,
            [this](std::int16_t nr, std::int16_t x, std::int16_t y) { helps.emplace_back(nr, x, y); });
        QObject::connect(&w, &frmDrelm1x::NotifyShowDetector,
                         [this](std::int16_t nr) { detectors.push_back(nr); });
    }

    // A mouse-down as the window system delivers it, with the given button and keys.
    static void press(QWidget* widget, Qt::KeyboardModifiers mods, Qt::MouseButton button = Qt::LeftButton) {
        // The press goes to the widget's centre and sends the button as both the trigger and the
        // held state. sendEvent delivers it at once, so any help signal is already recorded when
        // press returns.
        const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
        QMouseEvent ev(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), button, button, mods);
        QApplication::sendEvent(widget, &ev);
    }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    frmDrelm1x w;
    std::vector<Command> sent;
    std::vector<Help> helps;
    std::vector<int> detectors;
};

} // namespace

TEST_F(FrmDrelm1xTest, LoadPicksDetectorOneAndRunsTheDisplayClocks) {
    // The window's load happened in its constructor, before anyone listened.
    EXPECT_TRUE(detectors.empty());
    // Detector 1 starts checked even though no NotifyShowDetector was recorded, because the mark
    // was set during construction.
    EXPECT_TRUE(w.mnuShowDetector01->isChecked());
    EXPECT_FALSE(w.mnuShowDetector02->isChecked());
    // The blink clock runs at 500 ms and the reception-lamp clock at 200 ms, both started by the
    // load.
    EXPECT_TRUE(w.tmrBlink->isActive());
    EXPECT_EQ(w.tmrBlink->interval(), 500);
    EXPECT_TRUE(w.tmrDataLED->isActive());
    EXPECT_EQ(w.tmrDataLED->interval(), 200);
    EXPECT_EQ(w.SSTab1->count(), 3);
}

// Each click emits its two-byte command at once and in order. Clicking a button again sends again,
// with nothing merged.
TEST_F(FrmDrelm1xTest, ResetButtonsSendTwoBytesWithoutIndex) {
    w.cmdResetAlarm->click();
    w.cmdResetFehler->click();
    w.cmdResetAlarm->click();
    EXPECT_EQ(sent, (std::vector<Command>{{1, 1}, {1, 2}, {1, 1}}));
}

TEST_F(FrmDrelm1xTest, CleaningButtonAssemblesItsCommandButSendsNothing) {
    // isVisibleTo is relative to the window, so this holds without showing the window.
    EXPECT_FALSE(w.cmdReinigen->isVisibleTo(&w));
    // The handler is called directly because the button is hidden. It builds {1, 3} and keeps it
    // for CleaningCommand, but emits no send.
    w.cmdReinigen_Click();
    EXPECT_EQ(w.CleaningCommand(), (Command{1, 3}));
    EXPECT_TRUE(sent.empty());
}

TEST_F(FrmDrelm1xTest, DetectorMenuMovesTheMarkAndRaisesItsNumber) {
    // The detector items act as an exclusive pair: choosing one clears the other's mark.
    w.mnuShowDetector02->trigger();
    EXPECT_FALSE(w.mnuShowDetector01->isChecked());
    EXPECT_TRUE(w.mnuShowDetector02->isChecked());
    // Chosen again: the mark stays, the number is raised again.
    w.mnuShowDetector02->trigger();
    EXPECT_TRUE(w.mnuShowDetector02->isChecked());
    w.mnuShowDetector01->trigger();
    EXPECT_TRUE(w.mnuShowDetector01->isChecked());
    EXPECT_FALSE(w.mnuShowDetector02->isChecked());
    EXPECT_EQ(detectors, (std::vector<int>{2, 2, 1}));
}

TEST_F(FrmDrelm1xTest, HelpClicksFollowTheShiftRuleAndTheTopicList) {
    struct Case {
        QWidget* widget;
        Qt::KeyboardModifiers mods;
        std::vector<Help> expected;
    };
    // Help is raised as (1, x, topic). Shift alone gives x 2, while no modifier, Alt, or Shift
    // with Control gives 1. The topics are picCErrAkt(k) k + 1, the air-flow labels 6, the chamber
    // and detector-state labels 7, and imgDIL 100.
    const std::vector<Case> cases = {
        {w.picCErrAkt(4), Qt::ShiftModifier, {{1, 2, 5}}},
        {w.picCErrAkt(4), Qt::ShiftModifier | Qt::ControlModifier, {{1, 1, 5}}},
        {w.picCErrAkt(0), Qt::NoModifier, {{1, 1, 1}}},
        {w.picCErrAkt(1), Qt::NoModifier, {{1, 1, 2}}},
        {w.lblLuft, Qt::NoModifier, {{1, 1, 6}}},
        {w.lblLuftstrom, Qt::ShiftModifier, {{1, 2, 6}}},
        {w.lblKammer, Qt::NoModifier, {{1, 1, 7}}},
        {w.lblMelderZustand, Qt::AltModifier, {{1, 1, 7}}},
        {w.imgDIL(9), Qt::NoModifier, {{1, 1, 100}}},
        // No help here.
        {w.lblEmpfindlichkeit, Qt::NoModifier, {}},
        {w.lblRauchpegel, Qt::NoModifier, {}},
        {w.fraDilSw, Qt::NoModifier, {}},
    };
    for (const Case& c : cases) {
        // The list is cleared per case so each expectation holds only that press's signals. An
        // empty expectation means the press raised nothing.
        helps.clear();
        press(c.widget, c.mods);
        EXPECT_EQ(helps, c.expected) << c.widget->metaObject()->className() << " " << int(c.mods);
    }
    helps.clear();
    // The help menu item raises topic 0.
    w.mnuPDFHilfe->trigger();
    EXPECT_EQ(helps, (std::vector<Help>{{1, 1, 0}}));
}

TEST_F(FrmDrelm1xTest, HelpFilterAndPointers) {
    // This sweep proves the filter: a request passes only for x from 0 to 2 with a topic from 0 to
    // 7 or exactly 100. For example, (2, 100) passes, while (3, 5) and (1, 8) do not.
    for (int y = -1; y <= 1000; ++y) {
        const bool listed = (y >= 0 && y <= 7) || y == 100;
        for (int x = -1; x <= 3; ++x)
            EXPECT_EQ(frmDrelm1x::HelpRequestAllowed(x, y), listed && x >= 0 && x <= 2) << x << "," << y;
    }
    // Both collections are walked as key and widget pairs. The what's-this cursor marks every
    // widget that raises help.
    for (const auto& [k, box] : w.picCErrAkt)
        EXPECT_EQ(box->cursor().shape(), Qt::WhatsThisCursor) << k;
    for (const auto& [k, sw] : w.imgDIL)
        EXPECT_EQ(sw->cursor().shape(), Qt::WhatsThisCursor) << k;
    for (QWidget* on : {static_cast<QWidget*>(w.lblLuftstrom), static_cast<QWidget*>(w.lblLuft),
                        static_cast<QWidget*>(w.lblKammer), static_cast<QWidget*>(w.lblMelderZustand)})
        EXPECT_EQ(on->cursor().shape(), Qt::WhatsThisCursor);
    // lblEmpfindlichkeit raises no help, so it must not carry that cursor.
    EXPECT_NE(w.lblEmpfindlichkeit->cursor().shape(), Qt::WhatsThisCursor);
}

TEST_F(FrmDrelm1xTest, DataLoggerStartsOnlyBehindTheAccessCode) {
    int shown = 0;
    QObject::connect(&w, &frmDrelm1x::NotifyShowLogData, [&] { ++shown; });
    // The handler runs when a modal dialog opens. The dynamic_cast on a reference throws, failing
    // the test, if that dialog is not the access prompt. The returned result becomes the modal
    // result.
    auto answer = [this](const QString& code) {
        dialogs.onModal = [code](QDialog& d) {
            auto& prompt = dynamic_cast<frmPControl&>(d);
            prompt.txtPC->setText(code);
            prompt.cmdOK->click();
            return prompt.result();
        };
    };
    // A wrong code: the mark goes back, nothing is raised.
    answer(QStringLiteral("1234"));
    // The mark is set before the handler is called, as a menu toggle would, because the handler
    // reads the new state.
    w.mnuLogData->setChecked(true);
    w.mnuLogData_Click();
    // A rejected code takes the mark back and raises no NotifyShowLogData.
    EXPECT_FALSE(w.mnuLogData->isChecked());
    EXPECT_EQ(shown, 0);

    answer(QStringLiteral("4711"));
    w.mnuLogData->setChecked(true);
    w.mnuLogData_Click();
    // With the code "4711", the mark stays and the window is requested exactly once.
    EXPECT_TRUE(w.mnuLogData->isChecked());
    EXPECT_EQ(shown, 1);

    // Taking the mark away raises nothing.
    w.mnuLogData->setChecked(false);
    // The prompt still answers "4711" here, yet no second request follows the unmarking.
    w.mnuLogData_Click();
    EXPECT_EQ(shown, 1);
}

TEST_F(FrmDrelm1xTest, CloseBoxHidesAndReportsOnce) {
    int closed = 0;
    QObject::connect(&w, &frmDrelm1x::NotifyFormClosed, [&] { ++closed; });
    w.show();
    // The window must really be exposed before close acts on a visible window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Closing is refused, so close returns false, but the window hides and reports once.
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closed, 1);
    w.show();
    // The exit menu takes the same path and reports a second time.
    w.mnuBeenden->trigger();
    EXPECT_EQ(closed, 2);
    // Unload after the window is already closed reports nothing more.
    w.Unload();
    EXPECT_EQ(closed, 2);
}

TEST_F(FrmDrelm1xTest, MenusRaiseTheirEvents) {
    std::vector<QString> events;
    QObject::connect(&w, &frmDrelm1x::NotifyStore, [&] { events.push_back("Store"); });
    QObject::connect(&w, &frmDrelm1x::NotifyLoad, [&] { events.push_back("Load"); });
    QObject::connect(&w, &frmDrelm1x::NotifySchnittstelle, [&] { events.push_back("Schnittstelle"); });
    QObject::connect(&w, &frmDrelm1x::NotifySprache, [&] { events.push_back("Sprache"); });
    QObject::connect(&w, &frmDrelm1x::NotifyProtokoll, [&] { events.push_back("Protokoll"); });
    QObject::connect(&w, &frmDrelm1x::Notifyrauchpegel,
                     [&](std::int16_t n) { events.push_back(QString::number(n)); });
    QObject::connect(&w, &frmDrelm1x::NotifyInfo, [&](const QString& d, const QString& v, const QString& c) {
        events.push_back(QStringLiteral("Info %1|%2|%3").arg(d, v, c));
    });
    w.mnuSpeichern->trigger();
    w.mnuLaden->trigger();
    w.mnuSchnittstelle->trigger();
    w.mnuSprache->trigger();
    w.mnuProtokollErstellen->trigger();
    w.mnuProzentFuss->trigger();
    w.mnuInfo->trigger();
    // Each menu raises its own event in trigger order. The per-cent-per-foot item raises
    // Notifyrauchpegel with 2. Info carries the device name, VersionText() and an empty third
    // part.
    EXPECT_EQ(events, (std::vector<QString>{"Store", "Load", "Schnittstelle", "Sprache", "Protokoll", "2",
                                            "Info VESTRA ALMIRA|" + frmDrelm1x::VersionText() + "|"}));
    EXPECT_TRUE(w.mnuProzentFuss->isChecked());
    EXPECT_FALSE(w.mnuProzentMeter->isChecked());
    // The first part of the version stays as it is, while the second and third are padded to two
    // digits: 1, 2, 3 gives "1.02.03".
    EXPECT_EQ(frmDrelm1x::VersionText(1, 2, 3), QStringLiteral("1.02.03"));
}

TEST_F(FrmDrelm1xTest, ReceptionLampsGoDarkOnTheTimersTick) {
    for (int k = 0; k < 3; ++k)
        w.picDataLED(k)->setBackColor(vbGreen);
    // The timer is started first so the test can see that the tick stops it again.
    w.tmrDataLED->start();
    // One tick turns all three lamps back to the window background and stops the timer.
    w.tmrDataLED_Timer();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(w.picDataLED(k)->BackColor(), vbWindowBackground) << k;
    EXPECT_FALSE(w.tmrDataLED->isActive());
}

TEST_F(FrmDrelm1xTest, ParkedControlsLieOutsideTheClientArea) {
    const QRect client = w.centralWidget()->rect();
    for (QWidget* parked : {static_cast<QWidget*>(w.cmdReinigen), static_cast<QWidget*>(w.ctlRelais(0)),
                            static_cast<QWidget*>(w.ctlRelais(1)), static_cast<QWidget*>(w.lblAnzReinigungen),
                            static_cast<QWidget*>(w.Label8)}) {
        // Each rectangle is mapped into the central widget's coordinates, so it is comparable with
        // client, which starts at (0, 0).
        const QRect r(parked->mapTo(w.centralWidget(), QPoint(0, 0)), parked->size());
        EXPECT_FALSE(client.intersects(r)) << parked->metaObject()->className();
    }
    // The client area is 8460 by 6585 twips, converted to pixels.
    EXPECT_EQ(w.centralWidget()->size(), QSize(TwipsToPixels(8460), TwipsToPixels(6585)));
    // The message rows stand in the order 1, 0, 2, 4, 3 from the top.
    std::vector<int> order;
    for (int k = 0; k < 5; ++k)
        order.push_back(w.picCErrAkt(k)->y());
    // These checks compare the rows' y positions: a smaller y stands higher.
    EXPECT_LT(order[1], order[0]);
    EXPECT_LT(order[0], order[2]);
    EXPECT_LT(order[2], order[4]);
    EXPECT_LT(order[4], order[3]);
}
