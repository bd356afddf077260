// The device window on its own: commands and their timing, help clicks, menus, closing.
#include "plugins/drelma/frm_drelma.h"
#include "testsupport/wait.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/tests/access_prompt.h"
#include "plugins/common/tests/menu_events.h"
#include "plugins/common/tests/window_commands.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

using Command = std::vector<std::uint8_t>;
using Help = std::tuple<int, int, int>;

// Fixture built afresh for each test: it records every NotifySend command in `sent` and every
// NotifyHelp triple in `helps`. `sentAt[k]` holds the milliseconds since SetUp for `sent[k]`, so
// the two vectors always have the same length.
class FrmDrelmaTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&w, &frmDrelma::NotifySend, [this](const Command& c) {
            sent.push_back(c);
            // The clock starts only after both connections exist. Nothing is sent before that, so
            // every recorded time counts from the end of SetUp.
            sentAt.push_back(clock.elapsed());
        });
        QObject::connect(&w, &frmDrelma::NotifyHelp, [this](std::int16_t nr, std::int16_t x, std::int16_t y) {
            // The three int16 arguments are widened into an int tuple, so the expected values can
            // be written as plain integer triples.
            helps.emplace_back(nr, x, y);
        });
        clock.start();
    }

    // A mouse-down as the window system delivers it, with the given keys held.
    static void press(QWidget* widget, Qt::KeyboardModifiers mods) { plugintest::Press(widget, mods); }

    frmDrelma w;
    std::vector<Command> sent;
    std::vector<qint64> sentAt;
    std::vector<Help> helps;
    QElapsedTimer clock;
};

} // namespace

// An alarm reset sends its module's command {12, 1, n} at once. It arms a 500 ms timer whose tick
// sends the closing telegram {12, 1, 0} and stops the timer.
TEST_F(FrmDrelmaTest, ModuleTwoAlarmResetSendsItsCommandThenTheClosingTelegram) {
    w.cmdResetAlarm(2)->click();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Command{12, 1, 2}));
    EXPECT_TRUE(w.tmrResetAlarm->isActive());
    EXPECT_EQ(w.tmrResetAlarm->interval(), 500);

    // The wait lets the timer fire on its own, up to the 2000 bound.
    TOLVAD_WAIT_EQ(sent.size(), std::size_t(2), 2000);
    EXPECT_EQ(sent[1], (Command{12, 1, 0}));
    // A window of 450 to 900 ms around the 500 ms interval allows for timer jitter on a busy
    // machine.
    EXPECT_GE(sentAt[1] - sentAt[0], 450);
    EXPECT_LE(sentAt[1] - sentAt[0], 900);
    EXPECT_FALSE(w.tmrResetAlarm->isActive());
    // After 50 more ms of events the count must still be 2: the closing telegram is sent once, not
    // on every tick.
    QTest::qWait(50);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(FrmDrelmaTest, ModuleOneResetAndASecondClickShareOneClosingTelegram) {
    w.cmdResetAlarm(1)->click();
    w.cmdResetAlarm(1)->click();
    // Calling the slot directly stands for the tick without waiting. Two clicks give two commands
    // but only one closing telegram.
    w.tmrResetAlarm_Timer();
    EXPECT_EQ(sent, (std::vector<Command>{{12, 1, 1}, {12, 1, 1}, {12, 1, 0}}));
    EXPECT_FALSE(w.tmrResetAlarm->isActive());
}

// Reset-all sends nothing on the click itself and disables its button. Each 500 ms tick sends the
// next step {12, 2, k}. The button comes back and the timer stops only after the third step.
TEST_F(FrmDrelmaTest, ResetAllSendsThreeStepsHalfASecondApartWithTheButtonDisabled) {
    w.cmdResetAllMessages->click();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(w.cmdResetAllMessages->isEnabled());

    TOLVAD_WAIT_EQ(sent.size(), std::size_t(2), 3000);
    EXPECT_FALSE(w.cmdResetAllMessages->isEnabled());
    TOLVAD_WAIT_EQ(sent.size(), std::size_t(3), 3000);
    EXPECT_TRUE(w.cmdResetAllMessages->isEnabled());
    EXPECT_FALSE(w.tmrResetAllMessages->isActive());
    EXPECT_EQ(sent, (std::vector<Command>{{12, 2, 0}, {12, 2, 1}, {12, 2, 2}}));
    // The first step comes a full interval after the click, not at once.
    EXPECT_GE(sentAt[0], 450);
    // Each gap between consecutive steps must fall in the same 450 to 900 window. The streamed k
    // names the failing gap.
    for (int k = 1; k < 3; ++k) {
        EXPECT_GE(sentAt[k] - sentAt[k - 1], 450) << k;
        EXPECT_LE(sentAt[k] - sentAt[k - 1], 900) << k;
    }
}

// Each parked fault-reset button k sends the same {12, 2, k} as step k of reset-all, but at once
// and without starting the reset-all timer.
TEST_F(FrmDrelmaTest, ParkedFaultResetButtonsSendAtOnce) {
    for (int k = 0; k < 3; ++k)
        w.cmdResetFehler(k)->click();
    EXPECT_EQ(sent, (std::vector<Command>{{12, 2, 0}, {12, 2, 1}, {12, 2, 2}}));
    EXPECT_FALSE(w.tmrResetAllMessages->isActive());
}

// With both timers driven by hand, the telegrams come out in the order the ticks are called. The
// alarm's closing {12, 1, 0} lands between reset steps 0 and 1.
TEST_F(FrmDrelmaTest, ResetStepsRunInTickOrderAlongsideAnAlarmReset) {
    w.cmdResetAllMessages->click();
    w.cmdResetAlarm(2)->click();
    w.tmrResetAllMessages_Timer();
    w.tmrResetAlarm_Timer();
    w.tmrResetAllMessages_Timer();
    w.tmrResetAllMessages_Timer();
    EXPECT_EQ(sent, (std::vector<Command>{{12, 1, 2}, {12, 2, 0}, {12, 1, 0}, {12, 2, 1}, {12, 2, 2}}));
    EXPECT_TRUE(w.cmdResetAllMessages->isEnabled());
}

// Shift alone gives x = 2; no modifier, Shift+Ctrl and Shift+Alt all give x = 1. The y value is
// the control's help topic: box 612 maps to 13, 32 to 17, 76 to 29. Boxes 604, 607, 37 and 79 map
// to 5, 8, 22 and 32, which are not on the whitelist, so no help is raised.
TEST_F(FrmDrelmaTest, HelpClicksFollowTheShiftRuleAndTheWhitelist) {
    struct Case {
        QWidget* widget;
        Qt::KeyboardModifiers mods;
        std::vector<Help> expected;
    };
    const std::vector<Case> cases = {
        {w.picErrAkt(612), Qt::ShiftModifier, {{12, 2, 13}}},
        {w.picErrAkt(612), Qt::ShiftModifier | Qt::ControlModifier, {{12, 1, 13}}},
        {w.picErrAkt(612), Qt::NoModifier, {{12, 1, 13}}},
        {w.picErrAkt(612), Qt::ShiftModifier | Qt::AltModifier, {{12, 1, 13}}},
        {w.picErrAkt(600), Qt::NoModifier, {{12, 1, 1}}},
        {w.picErrAkt(32), Qt::ShiftModifier, {{12, 2, 17}}},
        {w.picErrAkt(76), Qt::NoModifier, {{12, 1, 29}}},
        {w.lblLuft(1), Qt::NoModifier, {{12, 1, 33}}},
        {w.lblKammer(0), Qt::NoModifier, {{12, 1, 34}}},
        {w.lblMelderZustand(1), Qt::ShiftModifier, {{12, 2, 34}}},
        {w.imgDIL(13), Qt::NoModifier, {{12, 1, 100}}},
        {w.fraDilSw(0), Qt::NoModifier, {{12, 1, 100}}},
        // Off the whitelist: parked boxes, the diagnosis LED, the setting values.
        {w.picErrAkt(604), Qt::NoModifier, {}},
        {w.picErrAkt(607), Qt::ShiftModifier, {}},
        {w.picErrAkt(37), Qt::NoModifier, {}},
        {w.picErrAkt(79), Qt::NoModifier, {}},
        {w.picDiagnoseLED(0), Qt::NoModifier, {}},
        {w.lblEmpfindlichkeit(0), Qt::NoModifier, {}},
        {w.lblStoerVerzZeit(1), Qt::NoModifier, {}},
        // Not help-able at all.
        {w.lblRauchpegel(0), Qt::NoModifier, {}},
    };
    // `helps` is cleared for each case, so every expectation covers one press only.
    for (const Case& c : cases) {
        helps.clear();
        // Stops at a missing control before it is dereferenced.
        ASSERT_NE(c.widget, nullptr);
        press(c.widget, c.mods);
        // The message names the widget class and the modifier bits of the failing case.
        EXPECT_EQ(helps, c.expected) << c.widget->metaObject()->className() << " " << int(c.mods);
    }
}

// The menu entry asks for topic 0 with x = 1, the same as a click without Shift.
TEST_F(FrmDrelmaTest, HelpMenuAsksForTheStartPage) {
    w.mnuPDFHilfe->trigger();
    EXPECT_EQ(helps, (std::vector<Help>{{12, 1, 0}}));
}

// Only x in 0..2 together with a listed y is allowed. The ranges go one step past both ends to
// cover rejected values.
TEST_F(FrmDrelmaTest, HelpWhitelistAndTopics) {
    for (int y = -1; y <= 120; ++y) {
        const bool listed = (y >= 0 && y <= 4) || y == 6 || (y >= 13 && y <= 21) || (y >= 25 && y <= 29) ||
                            y == 33 || y == 34 || y == 100;
        for (int x = -1; x <= 3; ++x)
            EXPECT_EQ(frmDrelma::HelpRequestAllowed(x, y), listed && x >= 0 && x <= 2) << x << "," << y;
    }
    // The pairs fit n − 599 for 600..615, n − 15 for 32..39 and n − 47 for 72..79. Any other
    // number, such as 500, is returned unchanged.
    EXPECT_EQ(frmDrelma::MessageBoxHelpTopic(600), 1);
    EXPECT_EQ(frmDrelma::MessageBoxHelpTopic(615), 16);
    EXPECT_EQ(frmDrelma::MessageBoxHelpTopic(32), 17);
    EXPECT_EQ(frmDrelma::MessageBoxHelpTopic(39), 24);
    EXPECT_EQ(frmDrelma::MessageBoxHelpTopic(72), 25);
    EXPECT_EQ(frmDrelma::MessageBoxHelpTopic(79), 32);
    EXPECT_EQ(frmDrelma::MessageBoxHelpTopic(500), 500);
}

// A box gets the what's-this cursor exactly when its topic is on the whitelist. For example,
// 600..603 give 1..4, 605 gives 6, 612..615 give 13..16, 32..36 give 17..21 and 72..76 give
// 25..29.
TEST_F(FrmDrelmaTest, HelpPointerMarksExactlyTheControlsThatAnswer) {
    std::set<int> pointed;
    // `picErrAkt` iterates as pairs of design number and widget.
    for (const auto& [n, box] : w.picErrAkt) {
        if (box->cursor().shape() == Qt::WhatsThisCursor)
            pointed.insert(n);
    }
    EXPECT_EQ(pointed, (std::set<int>{32, 33, 34, 35, 36, 72, 73, 74, 75, 76, 600, 601, 602, 603, 605, 612,
                                      613, 614, 615}));
    for (const auto& [k, sw] : w.imgDIL)
        EXPECT_EQ(sw->cursor().shape(), Qt::WhatsThisCursor) << k;
    // Every one of the 20 DIL pictures carries the cursor.
    EXPECT_EQ(w.imgDIL.size(), 20u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w.lblLuftstrom(i)->cursor().shape(), Qt::WhatsThisCursor);
        EXPECT_EQ(w.lblMelderZustand(i)->cursor().shape(), Qt::WhatsThisCursor);
        EXPECT_NE(w.lblEmpfindlichkeit(i)->cursor().shape(), Qt::WhatsThisCursor);
        EXPECT_NE(w.picDiagnoseLED(i)->cursor().shape(), Qt::WhatsThisCursor);
    }
}

TEST_F(FrmDrelmaTest, CloseBoxHidesAndReportsOnce) {
    testsupport::ExpectCloseBoxHidesAndReportsOnce(w);
}

// Unload hides the window without raising NotifyFormClosed, unlike the close box.
TEST_F(FrmDrelmaTest, UnloadFromCodeRaisesNothing) {
    int closed = 0;
    QObject::connect(&w, &frmDrelma::NotifyFormClosed, [&] { ++closed; });
    w.show();
    w.Unload();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closed, 0);
}

// Events are recorded in trigger order. The Info event carries the device name and the version
// between bars.
TEST_F(FrmDrelmaTest, MenusRaiseTheirEvents) {
    std::vector<QString> events;
    plugintest::RecordMenuEvents(w, events);
    QObject::connect(&w, &frmDrelma::NotifyShowAlarmLevels,
                     [&](std::int16_t nr) { events.push_back(QStringLiteral("AlarmLevels %1").arg(nr)); });
    QObject::connect(&w, &frmDrelma::NotifyRefreshData, [&] { events.push_back("Refresh"); });
    plugintest::TriggerFileMenu(w);
    w.mnuSetAlarmLevelModule01->trigger();
    w.mnuSetAlarmLevelModule02->trigger();
    w.mnuDevA->trigger();
    w.mnuInfo->trigger();
    // Major, then minor and revision with two digits each (1.2.3 gives 1.02.03).
    const QString version = frmDrelma::VersionText();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]{2}\\.[0-9]{2}$")).match(version).hasMatch())
        << version.toStdString();
    EXPECT_EQ(events,
              (std::vector<QString>{"Store", "Load", "Schnittstelle", "Sprache", "Protokoll", "AlarmLevels 1",
                                    "AlarmLevels 2", "Refresh", "Info VESTRA ALMIRA|" + version + "|"}));
    EXPECT_EQ(w.mnuSpeichern->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(w.mnuLaden->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

// Each click on `cmdSpalten[0]` removes a column. The loop reaches the minimum without any box.
// One more click must raise exactly one box, titled with the plug-in's name.
TEST_F(FrmDrelmaTest, HexDumpOpenedFromTheMenuTitlesItsBoxesWithThePlugInsName) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    w.mnuHEX->trigger();
    ASSERT_TRUE(frmHexDump::IsLoaded());
    frmHexDump* hex = frmHexDump::Default();
    while (hex->Columns() > frmHexDump::kMinColumns)
        hex->cmdSpalten[0]->click();
    hex->cmdSpalten[0]->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt.toStdString(), "Minimum erreicht");
    EXPECT_EQ(dialogs.boxes[0].title.toStdString(), "Drelma");
    // Unloading the shared default instance keeps it from carrying over into other tests.
    frmHexDump::Unload();
}

// Each group behaves like radio entries. Fahrenheit and Fuss report 2, Celsius and Meter report 1.
// Choosing the ticked entry again still reports, which gives smokes {2, 2, 1}.
TEST_F(FrmDrelmaTest, UnitEntriesTickTheChoiceAndReportIt) {
    std::vector<int> temps, smokes;
    plugintest::RecordUnitChoices(w, temps, smokes);
    EXPECT_TRUE(w.mnuCelsius->isChecked());
    EXPECT_TRUE(w.mnuProzentMeter->isChecked());
    w.mnuFahrenheit->trigger();
    EXPECT_TRUE(w.mnuFahrenheit->isChecked());
    EXPECT_FALSE(w.mnuCelsius->isChecked());
    w.mnuProzentFuss->trigger();
    w.mnuProzentFuss->trigger(); // choosing the ticked entry again keeps it ticked
    EXPECT_TRUE(w.mnuProzentFuss->isChecked());
    EXPECT_FALSE(w.mnuProzentMeter->isChecked());
    w.mnuCelsius->trigger();
    w.mnuProzentMeter->trigger();
    EXPECT_TRUE(w.mnuCelsius->isChecked());
    EXPECT_FALSE(w.mnuFahrenheit->isChecked());
    EXPECT_TRUE(w.mnuProzentMeter->isChecked());
    EXPECT_EQ(temps, (std::vector<int>{2, 1}));
    EXPECT_EQ(smokes, (std::vector<int>{2, 2, 1}));
}

TEST_F(FrmDrelmaTest, DataLoggerEntryNeedsTheAccessCode) {
    plugintest::ExpectDataLoggerEntryNeedsTheAccessCode(w, QStringLiteral("VESTRA ALMIRA"));
}

// The blink timer runs from construction. Each tick flips the phase, and the first tick reports
// true.
TEST_F(FrmDrelmaTest, BlinkPhaseAlternatesStartingTrue) {
    std::vector<bool> phases;
    QObject::connect(&w, &frmDrelma::NotifyBlink, [&](bool p) { phases.push_back(p); });
    EXPECT_TRUE(w.tmrBlink->isActive());
    EXPECT_EQ(w.tmrBlink->interval(), 500);
    w.tmrBlink_Timer();
    w.tmrBlink_Timer();
    w.tmrBlink_Timer();
    EXPECT_EQ(phases, (std::vector<bool>{true, false, true}));
}

// One tick of the 200 ms timer darkens all five reception lamps and stops the timer, so it fires
// once per arming.
TEST_F(FrmDrelmaTest, ReceptionLampsGoDarkTogether) {
    for (int t = 0; t < 5; ++t)
        w.picDataLED(t)->setBackColor(vbGreen);
    frmDrelma::EnableTimer(w.tmrDataLED);
    EXPECT_EQ(w.tmrDataLED->interval(), 200);
    w.tmrDataLED_Timer();
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(w.picDataLED(t)->BackColor(), vbWindowBackground) << t;
    EXPECT_FALSE(w.tmrDataLED->isActive());
}

// The 32 boxes are 600..615, 32..39 and 72..79. A number outside the design, such as 40, yields
// nullptr.
TEST_F(FrmDrelmaTest, ControlArraysKeepTheDesignIndices) {
    EXPECT_EQ(w.SSTab1->count(), 5);
    EXPECT_EQ(w.picErrAkt.size(), 32u);
    for (int n : {32, 39, 72, 79, 600, 615})
        EXPECT_NE(w.lblErr(n), nullptr) << n;
    EXPECT_EQ(w.lblErr(40), nullptr);
    EXPECT_EQ(w.cmdResetAlarm.size(), 3u);
    EXPECT_EQ(w.cmdResetFehler.size(), 3u);
    EXPECT_EQ(w.lblTemperatur.size(), 4u);
    EXPECT_EQ(w.picDataLED.size(), 5u);
    EXPECT_EQ(w.imgSwitch.size(), 2u);
    // The module-2 controls sit on the module-2 tabs.
    EXPECT_TRUE(w.SSTab1->widget(2)->isAncestorOf(w.ctlRauchpegel(1)));
    EXPECT_TRUE(w.SSTab1->widget(3)->isAncestorOf(w.imgDIL(19)));
    EXPECT_TRUE(w.SSTab1->widget(4)->isAncestorOf(w.picErrAkt(615)));
    for (int t = 0; t < 5; ++t)
        EXPECT_TRUE(w.SSTab1->widget(t)->isAncestorOf(w.picDataLED(t))) << t;
}

// A control is parked when its rectangle, mapped into the central widget's coordinates, misses the
// client area entirely.
TEST_F(FrmDrelmaTest, ParkedControlsLieOutsideTheClientArea) {
    const QRect client = w.centralWidget()->rect();
    auto parked = [&](QWidget* widget) {
        const QRect r(widget->mapTo(w.centralWidget(), QPoint(0, 0)), widget->size());
        return !client.intersects(r);
    };
    for (int n : {604, 606, 607, 611, 37, 38, 39, 77, 79}) {
        EXPECT_TRUE(parked(w.picErrAkt(n))) << n;
        EXPECT_TRUE(parked(w.lblErr(n))) << n;
    }
    EXPECT_TRUE(parked(w.cmdResetAlarm(0)));
    for (int i = 0; i < 2; ++i) {
        for (QWidget* widget :
             {static_cast<QWidget*>(w.lblHA(i)), static_cast<QWidget*>(w.lblIALevel(i)),
              static_cast<QWidget*>(w.lblRelaisIA(i)), static_cast<QWidget*>(w.ctlRelaisST(i)),
              static_cast<QWidget*>(w.lblLuftDyn(i))})
            EXPECT_TRUE(parked(widget));
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(parked(w.cmdResetFehler(k)));
    // Box 605 is a counter-check: it has help and sits inside the client area.
    EXPECT_FALSE(parked(w.picErrAkt(605)));
    // Fixes the client size that the parking test depends on.
    EXPECT_EQ(w.centralWidget()->size(), QSize(607, 463));
}
