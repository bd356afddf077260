// The device window on its own: the device it serves, commands and their timing, help clicks,
// menus, closing, the controls at their design indices and places.
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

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
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

using plugintest::Command;
using plugintest::Help;

// Fixture for the window tests; the window w, the manual clock and the records sent, sentAt and
// helps come from WindowCommandsTest, and this class only adds the device setup.
class FrmDrelmKesQVBTest : public plugintest::WindowCommandsTest<frmDrelmKesQVB> {
protected:
    void SetUp() override {
        WindowCommandsTest::SetUp();
        // Every fixture test starts on device 8 with this name, so the expected commands and help
        // requests carry 8 until a test calls SetDevice. The base SetUp runs first so that the
        // window exists when the device is set.
        w.SetDevice(8, QStringLiteral("VESTRA BELTRO QVBi"));
    }
};

} // namespace

// Built without the fixture, so the window is never given a device and keeps number 0 and an empty
// name.
TEST(FrmDrelmKesQVBDevice, BeforeTheFirstTelegramTheWindowServesNoDevice) {
    frmDrelmKesQVB w;
    EXPECT_EQ(w.DeviceNumber(), 0);
    EXPECT_EQ(w.DeviceName(), QString());
    std::vector<Command> sent;
    QObject::connect(&w, &frmDrelmKesQVB::NotifySend, [&](const Command& c) { sent.push_back(c); });
    w.cmdResetFehler(1)->click();
    // Even with no device the click is not dropped: the command goes out with device 0 in its
    // first field.
    EXPECT_EQ(sent, (std::vector<Command>{{0, 2, 1}}));
}

// After setup both reset timers stand idle while the blink timer already runs. All three 500 ms
// timers share one period, and the data lamp timer uses 200 ms.
TEST_F(FrmDrelmKesQVBTest, LoadStopsTheResetTimersAndRunsTheDisplayClocks) {
    EXPECT_FALSE(w.tmrResetAlarm->isActive());
    EXPECT_FALSE(w.tmrResetAllMessages->isActive());
    EXPECT_TRUE(w.tmrBlink->isActive());
    EXPECT_EQ(w.tmrResetAlarm->interval(), 500);
    EXPECT_EQ(w.tmrResetAllMessages->interval(), 500);
    EXPECT_EQ(w.tmrBlink->interval(), 500);
    EXPECT_EQ(w.tmrDataLED->interval(), 200);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w.fraDetectorSettings(i)->BorderStyle(), 0) << i;
}

// The first command goes out on the click at time 0 and tmrResetAlarm sends the closing {9, 1, 0}
// at 500 ms. Advancing to 2000 ms shows that nothing else follows and that the timer stops after
// the one closing command.
TEST_F(FrmDrelmKesQVBTest, AlarmResetOfDevice9SendsItsCommandThenTheClosingOneHalfASecondLater) {
    w.SetDevice(9, QStringLiteral("VESTRA ALMIRA QVBi"));
    w.cmdResetAlarm(1)->click();
    clock.advanceMs(2000);
    EXPECT_EQ(sent, (std::vector<Command>{{9, 1, 1}, {9, 1, 0}}));
    EXPECT_EQ(sentAt, (std::vector<qint64>{0, 500}));
    EXPECT_FALSE(w.tmrResetAlarm->isActive());

    // Module 2's button on device 8.
    sent.clear();
    // Only the records are cleared. The manual clock keeps its time, so this second sequence is
    // stamped 2000 and 2500 ms.
    sentAt.clear();
    // Switching back to device 8 changes the device field of both commands the module 2 button
    // sends.
    w.SetDevice(8, QStringLiteral("VESTRA BELTRO QVBi"));
    w.cmdResetAlarm(2)->click();
    clock.advanceMs(2000);
    EXPECT_EQ(sent, (std::vector<Command>{{8, 1, 2}, {8, 1, 0}}));
    EXPECT_EQ(sentAt, (std::vector<qint64>{2000, 2500}));
}

// The second click at 200 ms does not restart the pending timer. Only one closing command goes
// out, at 500 ms after the first click rather than 700.
TEST_F(FrmDrelmKesQVBTest, TwoModuleResetsWithinHalfASecondShareOneClosingCommand) {
    w.cmdResetAlarm(1)->click();
    clock.advanceMs(200);
    w.cmdResetAlarm(2)->click();
    clock.advanceMs(2000);
    EXPECT_EQ(sent, (std::vector<Command>{{8, 1, 1}, {8, 1, 2}, {8, 1, 0}}));
    EXPECT_EQ(sentAt, (std::vector<qint64>{0, 200, 500}));
}

// The helper checks the three steps on device 8. The lines below show that a later sequence takes
// its device from the current SetDevice.
TEST_F(FrmDrelmKesQVBTest, ResetAllSendsThreeStepsHalfASecondApartWithTheButtonDisabled) {
    expectResetAllSteps(8);

    // The next sequence starts at step 0 again, with the device shown now.
    w.SetDevice(9, QStringLiteral("VESTRA ALMIRA QVBi"));
    // After 500 ms the last command carries device 9 and step 0, not a step left over from the
    // device 8 sequence.
    w.cmdResetAllMessages->click();
    clock.advanceMs(500);
    EXPECT_EQ(sent.back(), (Command{9, 2, 0}));
}

TEST_F(FrmDrelmKesQVBTest, AlarmAndFaultResetsInterleaveByTheClock) {
    expectAlarmAndFaultResetsInterleave(8, 2);
}

TEST_F(FrmDrelmKesQVBTest, ParkedButtonsSendAtOnce) {
    expectParkedButtonsSendAtOnce(8);
}

// Each case names a widget, the modifiers, the mouse button and the help requests expected. The
// middle field is 2 only with Shift alone; Shift with Ctrl or Alt gives 1. The right and middle
// buttons ask for help like the left one. An empty list means the click raises no request.
TEST_F(FrmDrelmKesQVBTest, HelpClicksFollowTheShiftRuleAndTheTopicList) {
    const Qt::MouseButton L = Qt::LeftButton;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const std::vector<plugintest::HelpClick> cases = {
        {w.lblSpeicher(0), shift, L, {{8, 2, 40}}},
        {w.lblSpeicher(1), shift | Qt::ControlModifier, L, {{8, 1, 40}}},
        {w.lblFilter(1), none, L, {{8, 1, 41}}},
        {w.lblStatus(0), none, Qt::RightButton, {{8, 1, 35}}},
        {w.picDiagnoseLED(0), shift, L, {{8, 2, 35}}},
        {w.lblLuft(1), none, L, {{8, 1, 33}}},
        {w.lblLuftstrom(0), Qt::AltModifier | shift, L, {{8, 1, 33}}},
        {w.lblKammer(1), none, Qt::MiddleButton, {{8, 1, 34}}},
        {w.lblMelderZustand(0), shift, L, {{8, 2, 34}}},
        {w.lblEmpfindlichkeit(1), none, L, {{8, 1, 36}}},
        {w.lblAlarmVerzZeit(0), none, L, {{8, 1, 37}}},
        {w.lblStoerSchwelle(1), none, L, {{8, 1, 38}}},
        {w.lblStoerVerzZeit(0), none, L, {{8, 1, 39}}},
        {w.picErrAkt(600), shift, L, {{8, 2, 1}}},
        {w.picErrAkt(603), none, L, {{8, 1, 4}}},
        {w.picErrAkt(608), none, L, {{8, 1, 9}}},
        {w.picErrAkt(612), none, L, {{8, 1, 13}}},
        {w.picErrAkt(615), none, L, {{8, 1, 16}}},
        {w.picErrAkt(32), none, L, {{8, 1, 17}}},
        {w.picErrAkt(36), none, L, {{8, 1, 21}}},
        {w.picErrAkt(72), none, L, {{8, 1, 25}}},
        {w.picErrAkt(76), none, L, {{8, 1, 29}}},
        // Boxes outside the visible area and the DIL switches: their topics are not listed.
        {w.picErrAkt(604), none, L, {}},
        {w.picErrAkt(605), none, L, {}},
        {w.picErrAkt(607), none, L, {}},
        {w.picErrAkt(37), none, L, {}},
        {w.picErrAkt(79), none, L, {}},
        {w.imgDIL(13), none, L, {}},
        {w.fraDilSw(0), none, L, {}},
        // No help at all.
        {w.picDataLED(2), none, L, {}},
        {w.lblRauchpegel(0), none, L, {}},
        {w.lblSerNr(0), none, L, {}},
    };
    // The helper clicks every case in order and compares the help records with each expected list.
    expectHelpClicks(cases);
    helps.clear();
    // The PDF help entry asks with topic 0. The press after SetDevice(9) shows that help requests,
    // like commands, carry the device shown at that moment.
    w.mnuPDFHilfe->trigger();
    w.SetDevice(9, QStringLiteral("VESTRA ALMIRA QVBi"));
    press(w.picErrAkt(612), none);
    EXPECT_EQ(helps, (std::vector<Help>{{8, 1, 0}, {9, 1, 13}}));
}

// Scans y from -1 to 1000 and x from -1 to 3. A request is allowed only for x 0 to 2 and a topic
// in 0–4, 9–21, 25–29 or 33–41, so both the edges and values far outside are covered.
TEST_F(FrmDrelmKesQVBTest, HelpFilterAndTopics) {
    for (int y = -1; y <= 1000; ++y) {
        const bool listed =
            (y >= 0 && y <= 4) || (y >= 9 && y <= 21) || (y >= 25 && y <= 29) || (y >= 33 && y <= 41);
        for (int x = -1; x <= 3; ++x)
            EXPECT_EQ(frmDrelmKesQVB::HelpRequestAllowed(x, y), listed && x >= 0 && x <= 2) << x << "," << y;
    }
    // Message box numbers map to topics by offset: 600–615 give n − 599, 32–39 give n − 15, 72–79
    // give n − 47, and 40 keeps 40. For example, 612 gives 13, which is listed, while 604 gives 5,
    // which is not. That is why box 604 raised no help above.
    const std::pair<int, int> topics[] = {{600, 1}, {604, 5}, {615, 16}, {32, 17},
                                          {39, 24}, {72, 25}, {79, 32},  {40, 40}};
    for (const auto& [n, topic] : topics)
        EXPECT_EQ(frmDrelmKesQVB::MessageBoxHelpTopic(n), topic) << n;
}

TEST_F(FrmDrelmKesQVBTest, HelpPointerMarksTheListedControls) {
    std::set<int> pointed;
    // Collects every message box whose cursor is the help pointer.
    for (const auto& [n, box] : w.picErrAkt) {
        if (box->cursor().shape() == Qt::WhatsThisCursor)
            pointed.insert(n);
    }
    // These are exactly the boxes whose topics pass the filter: 600–603 give 1–4, 608–615 give
    // 9–16, 32–36 give 17–21 and 72–76 give 25–29.
    EXPECT_EQ(pointed, (std::set<int>{32,  33,  34,  35,  36,  72,  73,  74,  75,  76,  600,
                                      601, 602, 603, 608, 609, 610, 611, 612, 613, 614, 615}));
    // The DIL switches carry the pointer, though their topic is not passed.
    for (const auto& [k, sw] : w.imgDIL)
        EXPECT_EQ(sw->cursor().shape(), Qt::WhatsThisCursor) << k;
    // For both modules every help label carries the pointer, while the serial number label, which
    // raised no help above, does not.
    for (int i = 0; i < 2; ++i) {
        for (QWidget* on : std::initializer_list<QWidget*>{
                 w.lblLuftstrom(i), w.lblLuft(i), w.lblKammer(i), w.lblMelderZustand(i), w.lblStatus(i),
                 w.lblEmpfindlichkeit(i), w.lblAlarmVerzZeit(i), w.lblStoerSchwelle(i), w.lblStoerVerzZeit(i),
                 w.lblSpeicher(i), w.lblFilter(i)})
            EXPECT_EQ(on->cursor().shape(), Qt::WhatsThisCursor) << i;
        EXPECT_NE(w.lblSerNr(i)->cursor().shape(), Qt::WhatsThisCursor);
    }
}

TEST_F(FrmDrelmKesQVBTest, CloseBoxHidesAndReportsOnce) {
    testsupport::ExpectCloseBoxHidesAndReportsOnce(w);
}

// Menu events are recorded as strings in the order they fire, and the alarm-level signal is added
// with its module number.
TEST_F(FrmDrelmKesQVBTest, MenusRaiseTheirEventsWithTheDeviceShown) {
    std::vector<QString> events;
    plugintest::RecordMenuEvents(w, events);
    QObject::connect(&w, &frmDrelmKesQVB::NotifyShowAlarmLevels,
                     [&](std::int16_t n) { events.push_back(QStringLiteral("AlarmLevels %1").arg(n)); });
    plugintest::TriggerFileMenu(w);
    w.mnuSetAlarmLevelModule01->trigger();
    w.mnuSetAlarmLevelModule02->trigger();
    w.mnuInfo->trigger();
    w.SetDevice(9, QStringLiteral("VESTRA ALMIRA QVBi"));
    w.mnuInfo->trigger();
    const QString version = frmDrelmKesQVB::VersionText();
    // The Info text joins the device name and the version with "|" and ends in "|". The second
    // Info entry shows that it follows the device change.
    EXPECT_EQ(events,
              (std::vector<QString>{"Store", "Load", "Schnittstelle", "Sprache", "Protokoll", "AlarmLevels 1",
                                    "AlarmLevels 2", "Info VESTRA BELTRO QVBi|" + version + "|",
                                    "Info VESTRA ALMIRA QVBi|" + version + "|"}));
    EXPECT_EQ(w.mnuSpeichern->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(w.mnuLaden->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(w.mnuHilfe->text(), QStringLiteral("&?"));
    // Hidden in the design: the threshold entries.
    EXPECT_FALSE(w.mnuSetAlarmLevelModule01->isVisible());
    EXPECT_FALSE(w.mnuSetAlarmLevelModule02->isVisible());
}

// The major number is written as it is, while the minor and revision numbers are padded to two
// digits, so 1, 2, 13 gives 1.02.13.
TEST(FrmDrelmKesQVBVersion, MajorThenMinorAndRevisionWithTwoDigits) {
    EXPECT_EQ(frmDrelmKesQVB::VersionText(2, 0, 0), QStringLiteral("2.00.00"));
    EXPECT_EQ(frmDrelmKesQVB::VersionText(1, 2, 13), QStringLiteral("1.02.13"));
}

TEST_F(FrmDrelmKesQVBTest, DataLoggerStartAsksForTheCodeWithTheDeviceAsCaption) {
    testsupport::DialogRecorder dialogs;
    testsupport::ScopedRegistry registry;
    int started = 0;
    QObject::connect(&w, &frmDrelmKesQVB::NotifyShowLogData, [&] { ++started; });
    QString caption;
    // The code dialog is rejected, so the test checks only what happens before and after a
    // cancelled start.
    dialogs.onModal = [&](QDialog& d) {
        caption = d.windowTitle();
        return int(QDialog::Rejected);
    };
    w.mnuLogData->trigger();
    EXPECT_EQ(caption, QStringLiteral("VESTRA BELTRO QVBi"));
    // After the cancel the menu entry stays unchecked and NotifyShowLogData is never raised.
    EXPECT_FALSE(w.mnuLogData->isChecked());
    EXPECT_EQ(started, 0);
}

TEST_F(FrmDrelmKesQVBTest, BlinkPhaseStartsTrueAndReceptionLampsGoDarkTogether) {
    expectBlinkPhaseAndReceptionLamps();
}

TEST_F(FrmDrelmKesQVBTest, ControlArraysKeepTheDesignIndicesAndTheirTabs) {
    EXPECT_EQ(w.SSTab1->count(), 4);
    expectMessageBoxNumbers();
    // The sizes count the design indices, including the parked entries such as cmdResetAlarm(0),
    // so three alarm buttons serve two modules.
    EXPECT_EQ(w.cmdResetAlarm.size(), 3u);
    EXPECT_EQ(w.cmdResetFehler.size(), 3u);
    EXPECT_EQ(w.lblTemperatur.size(), 4u);
    EXPECT_EQ(w.lblStoerung.size(), 3u);
    EXPECT_EQ(w.imgDIL.size(), 20u);
    EXPECT_EQ(w.picDataLED.size(), 5u);
    EXPECT_EQ(w.fraAPSoftware.size(), 2u);
    // "gespeichert" stands in status frame 0 and is hidden.
    EXPECT_TRUE(w.fraStatus(0)->isAncestorOf(w.lblStoerung(2)));
    EXPECT_TRUE(w.lblStoerung(2)->isHidden());
    EXPECT_EQ(w.lblQVBBus(1)->text(), QStringLiteral("QVB"));
    EXPECT_TRUE(w.lblQVBBus(1)->font().bold());

    // Each pair gives a control and the index of the tab page that must contain it.
    const std::pair<QWidget*, int> homes[] = {
        {w.ctlRauchpegel(0), 0}, {w.fraFireAlarm(0), 0},     {w.cmdResetAlarm(1), 0}, {w.picQVBBus(0), 0},
        {w.ctlKammer(1), 1},     {w.fraInfoAlarm(1), 1},     {w.cmdResetAlarm(2), 1}, {w.picErrAkt(615), 2},
        {w.picErrAkt(611), 2},   {w.cmdResetAllMessages, 2}, {w.lblSerNr(1), 3},      {w.lblSerNr(0), 3},
        {w.lblAPSoftware(0), 3}, {w.picDiagnoseLED(0), 3},   {w.picDataLED(4), 3},    {w.picDataLED(2), 2},
    };
    for (const auto& [widget, tab] : homes)
        EXPECT_TRUE(w.SSTab1->widget(tab)->isAncestorOf(widget)) << tab;
    EXPECT_TRUE(w.fraZustand(0)->isAncestorOf(w.fraRauchpegel(0)));
    EXPECT_TRUE(w.fraRelais(1)->isAncestorOf(w.cmdResetAlarm(2)));
    for (int j = 0; j < 2; ++j) {
        EXPECT_TRUE(w.fraRauchpegel(j)->isAncestorOf(w.fraActionAlarm(j)));
        EXPECT_TRUE(w.fraFireAlarm(j)->isAncestorOf(w.picHA(j)));
        EXPECT_TRUE(w.fraActionAlarm(j)->isAncestorOf(w.imgVA(j)));
        EXPECT_TRUE(w.fraInfoAlarm(j)->isAncestorOf(w.picIA(j)));
        EXPECT_TRUE(w.fraEinstell(0)->isAncestorOf(w.fraDetectorSettings(j)));
        EXPECT_TRUE(w.fraDetectorSettings(j)->isAncestorOf(w.lblFilter(j)));
    }
    for (int n : {602, 603, 608, 609, 610, 611})
        EXPECT_TRUE(w.fraSammelFehlerAP->isAncestorOf(w.picErrAkt(n))) << n;
    // Each module's frame holds its detector boxes together with 600 or 601 and its two boxes from
    // 612–615.
    for (int n : {32, 33, 34, 35, 36, 600, 612, 613})
        EXPECT_TRUE(w.fraSammelFehlerDM(0)->isAncestorOf(w.picErrAkt(n))) << n;
    for (int n : {72, 73, 74, 75, 76, 601, 614, 615})
        EXPECT_TRUE(w.fraSammelFehlerDM(1)->isAncestorOf(w.picErrAkt(n))) << n;
    EXPECT_TRUE(w.Frame4->isAncestorOf(w.cmdResetAllMessages));
    EXPECT_TRUE(w.fraEinstellungen->isAncestorOf(w.Frame4));
}

TEST_F(FrmDrelmKesQVBTest, ParkedControlsLieOutsideTheClientArea) {
    const QRect client = w.centralWidget()->rect();
    // A control counts as parked when its rectangle, mapped into the central widget, shares no
    // pixel with the client area.
    auto parked = [&](QWidget* widget) {
        const QRect r(widget->mapTo(w.centralWidget(), QPoint(0, 0)), widget->size());
        return !client.intersects(r);
    };
    for (int n : {604, 605, 606, 607, 37, 38, 39, 77, 78, 79}) {
        EXPECT_TRUE(parked(w.picErrAkt(n))) << n;
        EXPECT_TRUE(parked(w.lblErr(n))) << n;
    }
    EXPECT_TRUE(parked(w.picDataLED(3)));
    EXPECT_TRUE(parked(w.lblDataLED(3)));
    EXPECT_TRUE(parked(w.fraAPSoftware(1)));
    EXPECT_TRUE(parked(w.cmdResetAlarm(0)));
    EXPECT_TRUE(parked(w.lblModul));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(parked(w.cmdResetFehler(k))) << k;
    for (int i = 0; i < 2; ++i) {
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 w.fraDilSw(i), w.ctlRelaisHA(i), w.ctlRelaisVA(i), w.ctlRelaisIA(i), w.ctlRelaisST(i),
                 w.lblHALevel(i), w.lblVALevel(i), w.lblIALevel(i), w.lblHA(i), w.lblVA(i), w.lblIA(i),
                 w.lblRelaisHA(i), w.lblRelaisVA(i), w.lblRelaisIA(i), w.lblRelaisST(i), w.lblLuftDyn(i),
                 w.imgSwitch(i)})
            EXPECT_TRUE(parked(widget));
        EXPECT_TRUE(w.imgSwitch(i)->isHidden());
    }
    for (int k = 0; k < 20; ++k)
        EXPECT_TRUE(parked(w.imgDIL(k))) << k;
    // The two switch pictures differ: FrameZ copies them into the DIL switches.
    EXPECT_NE(w.imgSwitch(0)->Picture().toImage(), w.imgSwitch(1)->Picture().toImage());
}

// Design places in twips, 15 to a pixel.
TEST_F(FrmDrelmKesQVBTest, WindowAndMarkersStandAtTheirDesignPlaces) {
    // The window is shown and exposed first, so the geometries compared below are the laid-out
    // ones.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // At 15 twips to a pixel the client area is 610 by 442 pixels.
    EXPECT_EQ(w.centralWidget()->size(), QSize(TwipsToPixels(9150), TwipsToPixels(6630)));
    EXPECT_EQ(w.SSTab1->geometry(), TwipsRect(60, 60, 9030, 6495));
    EXPECT_EQ(w.SSTab1->widget(0)->mapTo(w.SSTab1, QPoint(0, 0)), w.PageOrigin());
    EXPECT_EQ(w.picDiagnoseLED(0)->size(), TwipsRect(0, 0, 80, 80).size());
    // A marker at 100 %: its pointer meets the top of the bar's column, at 0 % its bottom.
    for (int j = 0; j < 2; ++j) {
        ctlStavik* bar = w.ctlRauchpegel(j);
        const stavik::Layout& l = bar->LayoutValues();
        // The column covers CH rows starting at CT, so its last pixel row is CT + CH − 1.
        const int columnTop = bar->y() + l.CT;
        const int columnBottom = bar->y() + l.CT + l.CH - 1;
        EXPECT_EQ(TwipsToPixels(470 + 255), columnTop) << j;
        EXPECT_EQ(TwipsToPixels(4430 + 255), columnBottom) << j;
        // QRect::right() is x + width − 1, so each marker frame starts on the first pixel column
        // right of the bar.
        for (FormFrame* m : {w.fraFireAlarm(j), w.fraActionAlarm(j), w.fraInfoAlarm(j)})
            EXPECT_EQ(m->x(), bar->geometry().right() + 1);
    }
}
