// The device window on its own: commands and their timing, help clicks, menus, closing, the
// controls at their design indices and places.
#include "plugins/drelmkesa/frm_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/tests/menu_events.h"
#include "plugins/common/tests/window_commands.h"
#include "plugins/common/twips.h"
#include "testsupport/manual_timer_clock.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

using plugintest::Command;
using plugintest::Help;

// The fixture provides the window w, a manual clock, and the commands sent, with their times and
// the help requests. In this window every command and help triple starts with 6.
class FrmDrelmKesaTest : public plugintest::WindowCommandsTest<frmDrelmKesa> {};

} // namespace

// After loading, both reset timers are idle and only the blink and data-LED clocks run. All timers
// last 500 ms, except the data LED at 200 ms.
TEST_F(FrmDrelmKesaTest, LoadStopsTheResetTimersAndRunsTheDisplayClocks) {
    EXPECT_FALSE(w.tmrResetAlarm->isActive());
    EXPECT_FALSE(w.tmrResetAllMessages->isActive());
    EXPECT_TRUE(w.tmrBlink->isActive());
    EXPECT_TRUE(w.tmrDataLED->isActive());
    EXPECT_EQ(w.tmrResetAlarm->interval(), 500);
    EXPECT_EQ(w.tmrResetAllMessages->interval(), 500);
    EXPECT_EQ(w.tmrBlink->interval(), 500);
    EXPECT_EQ(w.tmrDataLED->interval(), 200);
}

// Traced: the click at 0 ms sends {6, 1, 2} at once. When tmrResetAlarm runs out at 500 ms, the
// closing {6, 1, 0} follows and the timer stops, so nothing more is sent up to 2000 ms.
TEST_F(FrmDrelmKesaTest, ModuleTwoAlarmResetSendsItsCommandThenTheClosingOneHalfASecondLater) {
    w.cmdResetAlarm(2)->click();
    clock.advanceMs(2000);
    EXPECT_EQ(sent, (std::vector<Command>{{6, 1, 2}, {6, 1, 0}}));
    EXPECT_EQ(sentAt, (std::vector<qint64>{0, 500}));
    EXPECT_FALSE(w.tmrResetAlarm->isActive());
}

// The second click at 200 ms sends its own command at once. The closing command still comes only
// once, at 500 ms, when the timer started by the first click runs out.
TEST_F(FrmDrelmKesaTest, TwoModuleResetsWithinHalfASecondShareOneClosingCommand) {
    w.cmdResetAlarm(1)->click();
    clock.advanceMs(200);
    w.cmdResetAlarm(2)->click();
    clock.advanceMs(2000);
    EXPECT_EQ(sent, (std::vector<Command>{{6, 1, 1}, {6, 1, 2}, {6, 1, 0}}));
    EXPECT_EQ(sentAt, (std::vector<qint64>{0, 200, 500}));
}

// A second click does not restart the running timer: it still runs out half a second after
// the first.
TEST_F(FrmDrelmKesaTest, SecondClickDoesNotRestartTheRunningTimer) {
    // Due time check: after 150 ms and a second click, dueMs still reports 500, the first click's
    // deadline, and not 150 + 500 = 650.
    w.cmdResetAlarm(1)->click();
    ASSERT_TRUE(w.tmrResetAlarm->isActive());
    clock.advanceMs(150);
    w.cmdResetAlarm(2)->click();
    EXPECT_TRUE(w.tmrResetAlarm->isActive());
    EXPECT_EQ(clock.dueMs(*w.tmrResetAlarm), 500);
}

TEST_F(FrmDrelmKesaTest, ResetAllSendsThreeStepsHalfASecondApartWithTheButtonDisabled) {
    // After the three-step sequence the helper checks, a new click restarts at step 0: half a
    // second later the latest command is {6, 2, 0}.
    expectResetAllSteps(6);

    // The next sequence starts again at step 0.
    w.cmdResetAllMessages->click();
    clock.advanceMs(500);
    EXPECT_EQ(sent.back(), (Command{6, 2, 0}));
}

TEST_F(FrmDrelmKesaTest, AlarmAndFaultResetsInterleaveByTheClock) {
    expectAlarmAndFaultResetsInterleave(6, 1);
}

TEST_F(FrmDrelmKesaTest, ParkedButtonsSendAtOnce) {
    expectParkedButtonsSendAtOnce(6);
}

// The second value is 2 only for a left click with Shift alone. Shift with Ctrl or Alt, or another
// mouse button, gives 1. Message boxes ask for their MessageBoxHelpTopic: 614 gives 15, 36 gives
// 21 and 72 gives 25. Boxes whose topic is not on the allowed list, such as 604 with topic 5, send
// nothing.
TEST_F(FrmDrelmKesaTest, HelpClicksFollowTheShiftRuleAndTheTopicList) {
    const Qt::MouseButton L = Qt::LeftButton;
    const std::vector<plugintest::HelpClick> cases = {
        {w.lblLuft(1), Qt::ShiftModifier, L, {{6, 2, 33}}},
        {w.lblLuft(1), Qt::ShiftModifier | Qt::ControlModifier, L, {{6, 1, 33}}},
        {w.lblLuft(0), Qt::NoModifier, L, {{6, 1, 33}}},
        {w.lblLuftstrom(0), Qt::AltModifier | Qt::ShiftModifier, L, {{6, 1, 33}}},
        {w.lblKammer(1), Qt::NoModifier, Qt::MiddleButton, {{6, 1, 34}}},
        {w.lblMelderZustand(0), Qt::ShiftModifier, L, {{6, 2, 34}}},
        {w.picErrAkt(614), Qt::NoModifier, L, {{6, 1, 15}}},
        {w.picErrAkt(36), Qt::NoModifier, L, {{6, 1, 21}}},
        {w.picErrAkt(600), Qt::ShiftModifier, L, {{6, 2, 1}}},
        {w.picErrAkt(605), Qt::NoModifier, L, {{6, 1, 6}}},
        {w.picErrAkt(72), Qt::NoModifier, L, {{6, 1, 25}}},
        {w.picErrAkt(76), Qt::NoModifier, L, {{6, 1, 29}}},
        {w.imgDIL(13), Qt::NoModifier, Qt::RightButton, {{6, 1, 100}}},
        {w.fraDilSw(1), Qt::NoModifier, L, {{6, 1, 100}}},
        // Topics the list does not pass.
        {w.lblEmpfindlichkeit(0), Qt::NoModifier, L, {}},
        {w.lblEmpfindlichkeit(1), Qt::ShiftModifier, L, {}},
        {w.lblAlarmVerzZeit(0), Qt::NoModifier, L, {}},
        {w.lblStoerSchwelle(1), Qt::NoModifier, L, {}},
        {w.lblStoerVerzZeit(0), Qt::NoModifier, L, {}},
        {w.picDiagnoseLED(1), Qt::NoModifier, L, {}},
        {w.picErrAkt(604), Qt::NoModifier, L, {}},
        {w.picErrAkt(611), Qt::NoModifier, L, {}},
        {w.picErrAkt(37), Qt::NoModifier, L, {}},
        {w.picErrAkt(79), Qt::NoModifier, L, {}},
        // No help at all.
        {w.picDataLED(2), Qt::NoModifier, L, {}},
        {w.lblRauchpegel(0), Qt::NoModifier, L, {}},
    };
    expectHelpClicks(cases);
    helps.clear();
    // The PDF help entry asks for topic 0 with kind 1, whatever the clicked controls asked for
    // before, so helps is cleared first.
    w.mnuPDFHilfe->trigger();
    EXPECT_EQ(helps, (std::vector<Help>{{6, 1, 0}}));
}

TEST_F(FrmDrelmKesaTest, HelpFilterAndTopics) {
    // The sweep runs y from -1 to 1000 and x from -1 to 3. A request is allowed only for a listed
    // topic y with x between 0 and 2, so -1 and 3 are refused even for listed topics.
    for (int y = -1; y <= 1000; ++y) {
        const bool listed = (y >= 0 && y <= 4) || y == 6 || (y >= 13 && y <= 21) || (y >= 25 && y <= 29) ||
                            y == 33 || y == 34 || y == 100;
        for (int x = -1; x <= 3; ++x)
            EXPECT_EQ(frmDrelmKesa::HelpRequestAllowed(x, y), listed && x >= 0 && x <= 2) << x << "," << y;
    }
    // Worked mapping: 600 to 615 give 1 to 16, 32 to 39 give 17 to 24, and 72 to 79 give 25 to 32.
    // Box 40 lies outside these ranges and comes back as 40.
    const std::pair<int, int> topics[] = {{600, 1}, {615, 16}, {32, 17}, {39, 24},
                                          {72, 25}, {79, 32},  {40, 40}};
    for (const auto& [n, topic] : topics)
        EXPECT_EQ(frmDrelmKesa::MessageBoxHelpTopic(n), topic) << n;
}

TEST_F(FrmDrelmKesaTest, HelpPointerMarksExactlyTheControlsThatAnswer) {
    std::set<int> pointed;
    // Pointed boxes are exactly those whose topic is allowed: 605 (topic 6) and 612 to 615 (13 to
    // 16) are pointed, while 604 (topic 5) is not.
    for (const auto& [n, box] : w.picErrAkt) {
        if (box->cursor().shape() == Qt::WhatsThisCursor)
            pointed.insert(n);
    }
    EXPECT_EQ(pointed, (std::set<int>{32, 33, 34, 35, 36, 72, 73, 74, 75, 76, 600, 601, 602, 603, 605, 612,
                                      613, 614, 615}));
    for (const auto& [k, sw] : w.imgDIL)
        EXPECT_EQ(sw->cursor().shape(), Qt::WhatsThisCursor) << k;
    for (int i = 0; i < 2; ++i) {
        for (QWidget* on :
             {static_cast<QWidget*>(w.lblLuftstrom(i)), static_cast<QWidget*>(w.lblLuft(i)),
              static_cast<QWidget*>(w.lblKammer(i)), static_cast<QWidget*>(w.lblMelderZustand(i))})
            EXPECT_EQ(on->cursor().shape(), Qt::WhatsThisCursor);
        // The sensitivity labels and diagnosis LEDs show no help pointer, matching their clicks,
        // which send no help.
        EXPECT_NE(w.lblEmpfindlichkeit(i)->cursor().shape(), Qt::WhatsThisCursor);
        EXPECT_NE(w.picDiagnoseLED(i)->cursor().shape(), Qt::WhatsThisCursor);
    }
}

TEST_F(FrmDrelmKesaTest, CloseBoxHidesAndReportsOnce) {
    testsupport::ExpectCloseBoxHidesAndReportsOnce(w);
}

TEST_F(FrmDrelmKesaTest, MenusRaiseTheirEvents) {
    std::vector<QString> events;
    plugintest::RecordMenuEvents(w, events);
    plugintest::TriggerFileMenu(w);
    w.mnuInfo->trigger();
    // Trigger order sets the order of events. The info event joins a fixed text and VersionText()
    // between bars, with a trailing bar.
    EXPECT_EQ(events, (std::vector<QString>{"Store", "Load", "Schnittstelle", "Sprache", "Protokoll",
                                            "Info VESTRA BELTRO/a|" + frmDrelmKesa::VersionText() + "|"}));
    EXPECT_EQ(w.mnuSpeichern->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(w.mnuLaden->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(w.mnuInfo->text(), QStringLiteral("Info über Anzeige VESTRA BELTRO..."));
    EXPECT_EQ(w.mnuHilfe->text(), QStringLiteral("&?"));
}

TEST(FrmDrelmKesaVersion, MajorThenMinorAndRevisionWithTwoDigits) {
    // The major number stays as it is, and minor and revision are padded to two digits. A value of
    // 100 keeps all three digits.
    EXPECT_EQ(frmDrelmKesa::VersionText(2, 0, 0), QStringLiteral("2.00.00"));
    EXPECT_EQ(frmDrelmKesa::VersionText(1, 2, 13), QStringLiteral("1.02.13"));
    EXPECT_EQ(frmDrelmKesa::VersionText(10, 11, 100), QStringLiteral("10.11.100"));
}

// The entries act as two pairs of choices: triggering one ticks it and unticks its partner. Every
// trigger is reported, even a repeat, so two triggers of mnuProzentFuss give smokes {2, 2}.
// Fahrenheit reports 2 and Celsius 1.
TEST_F(FrmDrelmKesaTest, UnitEntriesTickTheChoiceAndReportIt) {
    std::vector<int> temps, smokes;
    plugintest::RecordUnitChoices(w, temps, smokes);
    EXPECT_TRUE(w.mnuCelsius->isChecked());
    EXPECT_TRUE(w.mnuProzentMeter->isChecked());
    w.mnuFahrenheit->trigger();
    w.mnuProzentFuss->trigger();
    w.mnuProzentFuss->trigger();
    EXPECT_TRUE(w.mnuFahrenheit->isChecked());
    EXPECT_FALSE(w.mnuCelsius->isChecked());
    EXPECT_TRUE(w.mnuProzentFuss->isChecked());
    EXPECT_FALSE(w.mnuProzentMeter->isChecked());
    w.mnuCelsius->trigger();
    EXPECT_TRUE(w.mnuCelsius->isChecked());
    EXPECT_FALSE(w.mnuFahrenheit->isChecked());
    EXPECT_EQ(temps, (std::vector<int>{2, 1}));
    EXPECT_EQ(smokes, (std::vector<int>{2, 2}));
}

TEST_F(FrmDrelmKesaTest, BlinkPhaseStartsTrueAndReceptionLampsGoDarkTogether) {
    expectBlinkPhaseAndReceptionLamps();
}

TEST_F(FrmDrelmKesaTest, ControlArraysKeepTheDesignIndices) {
    // Five tabs: module 1 on tabs 0 and 1, module 2 on 2 and 3, and the messages on 4. Each tab
    // carries its own data LED.
    EXPECT_EQ(w.SSTab1->count(), 5);
    expectMessageBoxNumbers();
    // No label is kept under 40, although MessageBoxHelpTopic maps that number.
    EXPECT_EQ(w.lblErr(40), nullptr);
    EXPECT_EQ(w.cmdResetAlarm.size(), 3u);
    EXPECT_EQ(w.cmdResetFehler.size(), 3u);
    EXPECT_EQ(w.lblTemperatur.size(), 4u);
    EXPECT_EQ(w.imgDIL.size(), 20u);
    EXPECT_EQ(w.Label5.size(), 20u);
    EXPECT_EQ(w.Line5.size(), 14u);
    EXPECT_EQ(w.Line1.size(), 5u);
    EXPECT_EQ(w.picDataLED.size(), 5u);
    for (int k = 0; k < 10; ++k) {
        // Labels 0 to 9 and 10 to 19 read 1 to 9 and then 0, since (9 + 1) % 10 is 0.
        EXPECT_EQ(w.Label5(k)->text(), QString::number((k + 1) % 10));
        EXPECT_EQ(w.Label5(10 + k)->text(), QString::number((k + 1) % 10));
    }
    // Each module's controls sit on its own tabs; the board messages of a module in its frame.
    const std::pair<QWidget*, int> homes[] = {
        {w.ctlRauchpegel(0), 0}, {w.cmdResetAlarm(1), 0}, {w.imgDIL(9), 1},           {w.lblAPSoftware(0), 1},
        {w.ctlKammer(1), 2},     {w.cmdResetAlarm(2), 2}, {w.imgDIL(19), 3},          {w.lblSerNr(1), 3},
        {w.picErrAkt(615), 4},   {w.picErrAkt(602), 4},   {w.cmdResetAllMessages, 4},
    };
    for (const auto& [widget, tab] : homes)
        EXPECT_TRUE(w.SSTab1->widget(tab)->isAncestorOf(widget)) << tab;
    for (int t = 0; t < 5; ++t)
        EXPECT_TRUE(w.SSTab1->widget(t)->isAncestorOf(w.picDataLED(t))) << t;
    for (int n : {600, 612, 613, 32, 36})
        EXPECT_TRUE(w.fraSammelFehlerDM(0)->isAncestorOf(w.picErrAkt(n))) << n;
    for (int n : {601, 614, 615, 72, 76})
        EXPECT_TRUE(w.fraSammelFehlerDM(1)->isAncestorOf(w.picErrAkt(n))) << n;
    for (int n : {602, 603, 605})
        EXPECT_TRUE(w.fraSammelFehlerAP->isAncestorOf(w.picErrAkt(n))) << n;
}

// Design places in twips, 15 to a pixel: a control inside a frame is placed from the frame's
// corner, a control on a tab page from the tab control's corner.
TEST_F(FrmDrelmKesaTest, ControlsStandAtTheirDesignPlaces) {
    // The window must be shown and exposed before geometries count. At 15 twips to a pixel, 9105
    // by 6945 twips gives a 607 by 463 pixel client area.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.centralWidget()->size(), QSize(TwipsToPixels(9105), TwipsToPixels(6945)));
    EXPECT_EQ(w.SSTab1->geometry(), TwipsRect(75, 105, 8970, 6795));
    // The page lies where the layout counted on.
    EXPECT_EQ(w.SSTab1->widget(0)->mapTo(w.SSTab1, QPoint(0, 0)), w.PageOrigin());
    // inTabs measures a control from the tab control's corner, through any frames between.
    auto inTabs = [&](QWidget* c) { return QRect(c->mapTo(w.SSTab1, QPoint(0, 0)), c->size()); };
    EXPECT_EQ(inTabs(w.fraZustand(0)), TwipsRect(300, 780, 8310, 5595));
    EXPECT_EQ(inTabs(w.fraZustand(1)), TwipsRect(300, 780, 8310, 5505));
    EXPECT_EQ(inTabs(w.fraEinstell(1)), TwipsRect(375, 840, 8055, 4770));
    EXPECT_EQ(inTabs(w.fraAPSoftware(0)), TwipsRect(375, 5670, 8055, 600));
    EXPECT_EQ(inTabs(w.fraSammelFehlerAP), TwipsRect(405, 750, 8055, 1260));
    EXPECT_EQ(inTabs(w.fraSammelFehlerDM(1)), TwipsRect(390, 3870, 8055, 1725));
    EXPECT_EQ(inTabs(w.Frame4), TwipsRect(390, 5640, 8055, 660));
    EXPECT_EQ(inTabs(w.frmEmpfangsLED(3)), TwipsRect(105, 6300, 4800, 375));

    // Each rectangle is the widget's geometry in its direct parent, a frame or a tab page.
    const std::pair<QWidget*, QRect> inFrame[] = {
        {w.fraRauchpegel(1), TwipsRect(0, 45, 2200, 5295)},
        {w.ctlRauchpegel(0), TwipsRect(120, 600, 735, 4215)},
        {w.cmdResetAlarm(1), TwipsRect(915, 4395, 1200, 350)},
        {w.lblRauchpegel(0), TwipsRect(300, 4920, 1620, 270)},
        {w.picHA(0), TwipsRect(960, 720, 375, 165)},
        {w.picVA(1), TwipsRect(960, 2040, 375, 165)},
        {w.picIA(0), TwipsRect(960, 3360, 375, 165)},
        {w.imgHA(0), TwipsRect(1425, 510, 480, 360)},
        {w.imgIA(1), TwipsRect(1425, 3225, 480, 300)},
        {w.fraStatus(0), TwipsRect(2310, 45, 2295, 2115)},
        {w.picStoerung(1), TwipsRect(765, 1223, 375, 165)},
        {w.fraRelais(0), TwipsRect(2310, 2160, 2295, 2010)},
        {w.lblRelaisST(0), TwipsRect(525, 1605, 1245, 255)},
        {w.fraTemperatur(1), TwipsRect(2310, 4185, 2295, 1155)},
        {w.lblLuftTemperatur(0), TwipsRect(360, 780, 1605, 270)},
        // Wider than designed, so that "Consigne" reads whole.
        {w.ctlLuft(0), TwipsRect(60, 720, 1455, 4095)},
        {w.lblLuft(1), TwipsRect(240, 4920, 1095, 270)},
        {w.fraKammer(0), TwipsRect(6390, 45, 1845, 5295)},
        {w.ctlKammer(1), TwipsRect(120, 720, 1575, 4095)},
        {w.lblMelderZustand(0), TwipsRect(165, 4920, 1455, 270)},
        {w.Image2(0), TwipsRect(135, 915, 3000, 3540)},
        {w.picDiagnoseLED(0), TwipsRect(2430, 2010, 80, 80)},
        {w.fraDilSw(1), TwipsRect(3150, 840, 855, 2730)},
        {w.imgDIL(13), TwipsRect(240, 960, 375, 180)},
        {w.lblEmpfindlichkeit(0), TwipsRect(6750, 1155, 1080, 255)},
        {w.lblSerNr(1), TwipsRect(6390, 4350, 1440, 255)},
        {w.lblAPSoftware(1), TwipsRect(6390, 225, 1440, 255)},
        {w.lblFilter(0), TwipsRect(6750, 3360, 1080, 255)},
        {w.picErrAkt(602), TwipsRect(240, 570, 495, 195)},
        {w.picErrAkt(605), TwipsRect(4320, 570, 495, 195)},
        {w.picErrAkt(75), TwipsRect(240, 1335, 495, 195)},
        {w.lblErr(615), TwipsRect(4905, 1335, 3090, 195)},
        {w.picLegende(1), TwipsRect(4305, 288, 495, 195)},
        {w.cmdResetAllMessages, TwipsRect(6750, 210, 1200, 350)},
        {w.picDataLED(0), TwipsRect(45, 135, 375, 165)},
    };
    for (const auto& [widget, rect] : inFrame)
        EXPECT_EQ(widget->geometry(), rect) << widget->metaObject()->className() << " " << widget->y();
}

TEST_F(FrmDrelmKesaTest, ParkedControlsLieOutsideTheClientArea) {
    const QRect client = w.centralWidget()->rect();
    // A control counts as parked when its rectangle, mapped into the central widget, does not
    // touch the client area at all.
    auto parked = [&](QWidget* widget) {
        const QRect r(widget->mapTo(w.centralWidget(), QPoint(0, 0)), widget->size());
        return !client.intersects(r);
    };
    // These are the boxes and labels of the numbers that get no help pointer, among them 604, 606
    // to 611, 37 to 39 and 77 to 79.
    for (int n : {604, 606, 607, 608, 609, 610, 611, 37, 38, 39, 77, 78, 79}) {
        EXPECT_TRUE(parked(w.picErrAkt(n))) << n;
        EXPECT_TRUE(parked(w.lblErr(n))) << n;
    }
    // Reset-alarm index 0 and all three fault-reset buttons are parked. Only alarm resets 1 and 2
    // stay in view.
    EXPECT_TRUE(parked(w.cmdResetAlarm(0)));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(parked(w.cmdResetFehler(k))) << k;
    for (int i = 0; i < 2; ++i) {
        for (QWidget* widget :
             {static_cast<QWidget*>(w.ctlRelaisHA(i)), static_cast<QWidget*>(w.ctlRelaisST(i)),
              static_cast<QWidget*>(w.lblLuftDyn(i)), static_cast<QWidget*>(w.imgSwitch(i))})
            EXPECT_TRUE(parked(widget));
    }
    // A parked label still keeps its text: lblLuftDyn(1) reads "1,0 %".
    EXPECT_EQ(w.lblLuftDyn(1)->text(), QStringLiteral("1,0 %"));
    // Box 605 stays in view, unlike its parked neighbours 604 and 606.
    EXPECT_FALSE(parked(w.picErrAkt(605)));
    // The two switch pictures differ: FrameZ copies them into the DIL switches.
    EXPECT_NE(w.imgSwitch(0)->Picture().toImage(), w.imgSwitch(1)->Picture().toImage());
}
