// The device window on its own: its load, menus, help requests, timers, the data-logger entry,
// closing, and the layouts its editors switch between.
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/wait.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "plugins/common/form_text_box.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/tests/access_prompt.h"
#include "plugins/common/tests/menu_events.h"
#include "plugins/common/tests/window_commands.h"
#include "plugins/common/twips.h"
#include "plugins/ostrel/cls_ostrel.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using Help = std::tuple<int, int, int>;

class FrmOstrelTest : public ::testing::Test {
protected:
    // Records every help request as (number, x, y), so tests can compare the whole sequence
    // raised.
    void SetUp() override {
        QObject::connect(&w, &frmOstrel::NotifyHelp, [this](std::int16_t nr, std::int16_t x, std::int16_t y) {
            helps.emplace_back(nr, x, y);
        });
    }

    // A mouse-down as the window system delivers it, with the given keys held.
    static void press(QWidget* widget, Qt::KeyboardModifiers mods, Qt::MouseButton button = Qt::LeftButton) {
        // Sends a mouse press through the window system, so the window's own event handling
        // decides whether a help request is raised.
        plugintest::Press(widget, mods, button);
    }

    // The hole rows shown, as a text of 0 and 1 per hole.
    QString shownRows() const {
        QString rows;
        // One character per hole from A to E, '1' where the time box is shown.
        for (int i = 0; i < 5; ++i)
            rows += w.txtLocTime(i)->isHidden() == false ? QLatin1Char('1') : QLatin1Char('0');
        return rows;
    }
    int shownPipeSegments() const {
        int n = 0;
        // linLocPipe yields key and line pairs. Only visible lines are counted, five for each
        // shown hole.
        for (const auto& [k, line] : w.linLocPipe)
            n += line->isHidden() == false ? 1 : 0;
        return n;
    }

    frmOstrel w;
    std::vector<Help> helps;
};

} // namespace

TEST_F(FrmOstrelTest, LoadSetsTheTimersAndRaisesNothing) {
    // The auto-send, reception-LED, blink and flash timers start with the window. The 800 ms
    // timeout is configured but left stopped.
    EXPECT_TRUE(w.tmrAutoSend->isActive());
    EXPECT_EQ(w.tmrAutoSend->interval(), 100);
    EXPECT_FALSE(w.tmrTimeout->isActive());
    EXPECT_EQ(w.tmrTimeout->interval(), 800);
    EXPECT_TRUE(w.tmrDataLED->isActive());
    EXPECT_EQ(w.tmrDataLED->interval(), 50);
    EXPECT_TRUE(w.tmrBlink->isActive());
    EXPECT_EQ(w.tmrBlink->interval(), 500);
    EXPECT_TRUE(w.tmrFlash->isActive());
    EXPECT_EQ(w.tmrFlash->interval(), 100);
    EXPECT_TRUE(helps.empty());
    // The public members start empty.
    EXPECT_FALSE(w.blnLocLearningIsOn);
    EXPECT_TRUE(w.strMsgTitle.isEmpty());
    EXPECT_TRUE(w.strAccessTitle.isEmpty());
    EXPECT_EQ(w.lngFailureDelayMin, 0);
    EXPECT_EQ(w.lngSmokeValue10Min, 0);
}

TEST_F(FrmOstrelTest, LoadLaysEachEditPairOverItselfAndOrdersTheKeyboard) {
    // Each pair is a display control and the editor that replaces it. Both must share a parent and
    // a position so that switching layouts does not shift the row.
    const std::vector<std::pair<QWidget*, QWidget*>> pairs = {
        {w.lblSensitivity, w.txtSensitivity},
        {w.lblPreAlarmThreshold, w.txtPreAlarmThreshold},
        {w.lblAlarmDelay, w.txtAlarmDelay},
        {w.lblAirFlowRange, w.txtAirFlowRange},
        {w.lblFaultDelayMinutes, w.txtFaultDelayMinutes},
        {w.lblFaultDelaySeconds, w.txtFaultDelaySeconds},
        {w.lblAltitude, w.txtAltitude},
        {w.lblAirPressure, w.txtAirPressure},
        {w.lblFanVoltageNormal, w.txtFanVoltageNormal},
        {w.lblLocNumberOfHoles, w.txtLocNumberOfHoles},
        {w.lblBlowTime, w.txtBlowTime},
        {w.lblSuckFanVoltage, w.txtSuckFanVoltage},
        {w.lblBlowFanVoltage, w.txtBlowFanVoltage},
        {w.chkFaultStore(0), w.chkFaultStore(1)},
        {w.chkDynamicAirflow(0), w.chkDynamicAirflow(1)},
        {w.chkLocalization(0), w.chkLocalization(1)},
        {w.chkDelvari(0), w.chkDelvari(1)},
        {w.chkAlarmAfterLoc(0), w.chkAlarmAfterLoc(1)},
        {w.cmdShowLocLearnMode, w.cmdLocParameterAssume}};
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(a->parentWidget(), b->parentWidget()) << b->objectName().toStdString();
        EXPECT_EQ(a->pos(), b->pos()) << a->metaObject()->className();
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.txtLocTime(i)->pos(), w.lblLocTime(i)->pos()) << i;
    // The abort button sits on the learn button's row, beside it rather than on top of it.
    EXPECT_EQ(w.cmdLocParameterAbort->y(), w.cmdShowLocLearnMode->y());

    // Tab stops in the design's order.
    const std::vector<QWidget*> order = {w.txtSensitivity,
                                         w.txtAlarmDelay,
                                         w.txtAirFlowRange,
                                         w.txtFaultDelayMinutes,
                                         w.txtFaultDelaySeconds,
                                         w.txtPreAlarmThreshold,
                                         w.cmdSettingsAssume,
                                         w.txtAltitude,
                                         w.txtAirPressure,
                                         w.txtFanVoltageNormal,
                                         w.cmdAirFlowInit,
                                         w.txtLocNumberOfHoles,
                                         w.txtBlowTime,
                                         w.txtBlowFanVoltage,
                                         w.txtSuckFanVoltage,
                                         w.txtLocTemporaryBlowTimeMinutes,
                                         w.txtLocTemporaryBlowTimeSeconds,
                                         w.cmdLocSingleHoleLearningStart,
                                         w.txtLocTime(0),
                                         w.txtLocTime(1),
                                         w.txtLocTime(2),
                                         w.txtLocTime(3),
                                         w.txtLocTime(4)};
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Every listed control must take focus both by Tab and by click.
        EXPECT_EQ(order[k]->focusPolicy(), Qt::StrongFocus) << k;
        if (k > 0) {
            // The next control that takes the keyboard focus by Tab.
            QWidget* next = order[k - 1]->nextInFocusChain();
            // Walks the focus chain past controls that do not take Tab focus. It stops if it wraps
            // back to the starting control, so a chain with no other stop cannot loop forever.
            while (next != order[k - 1] && !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            EXPECT_EQ(next, order[k]) << k << " " << next->metaObject()->className();
        }
    }
}

TEST_F(FrmOstrelTest, ValueEditorsOpenInDisplayModeAndSwitchTheirWholeRows) {
    // Unit labels sit a fixed twips distance to the right of their text box, one distance for
    // display and another for editing, converted to pixels here.
    const int display = TwipsToPixels(frmOstrel::kUnitOffsetDisplayTwips);
    const int edit = TwipsToPixels(frmOstrel::kUnitOffsetEditTwips);
    struct Row {
        QWidget* value;
        QLineEdit* text;
        FormUpDown* spinner;
        QWidget* unit;
    };
    const std::vector<Row> settings = {
        {w.lblSensitivity, w.txtSensitivity, w.ctrSensitivity, w.lblSensitivityUnit},
        {w.lblPreAlarmThreshold, w.txtPreAlarmThreshold, w.ctrPreAlarmThreshold, w.lblPreAlarmThresholdUnit},
        {w.lblAlarmDelay, w.txtAlarmDelay, w.ctrAlarmDelay, w.lblAlarmDelayUnit},
        {w.lblAirFlowRange, w.txtAirFlowRange, w.ctrAirFlowRange, w.lblAirFlowRangeUnit},
        {w.lblFaultDelayMinutes, w.txtFaultDelayMinutes, w.ctrFaultDelayMinutes, w.lblFaultDelayMinutesUnit},
        {w.lblFaultDelaySeconds, w.txtFaultDelaySeconds, w.ctrFaultDelaySeconds, w.lblFaultDelaySecondsUnit}};
    const std::vector<Row> airflow = {
        {w.lblAltitude, w.txtAltitude, w.ctrAltitude, w.lblAltitudeUnit},
        {w.lblAirPressure, w.txtAirPressure, w.ctrAirPressure, w.lblAirPressureUnit},
        {w.lblFanVoltageNormal, w.txtFanVoltageNormal, w.ctrFanVoltageNormal, w.lblFanVoltageNormalUnit}};
    auto expectMode = [&](const std::vector<Row>& rows, bool editing, const char* what) {
        for (const Row& r : rows) {
            EXPECT_EQ(r.value->isHidden() == false, !editing) << what;
            EXPECT_EQ(r.text->isHidden() == false, editing) << what;
            EXPECT_EQ(r.spinner->isHidden() == false, editing) << what;
            // For example, in editing mode the unit label's x must equal the text box's x plus the
            // edit offset.
            EXPECT_EQ(r.unit->x(), r.text->x() + (editing ? edit : display)) << what;
        }
    };
    expectMode(settings, false, "settings after load");
    expectMode(airflow, false, "airflow after load");
    EXPECT_TRUE(w.cmdSettings->isHidden() == false);
    EXPECT_FALSE(w.cmdSettingsAssume->isHidden() == false);
    EXPECT_TRUE(w.cmdAirFlowSet->isHidden() == false);
    EXPECT_FALSE(w.cmdAirFlowInit->isHidden() == false);
    EXPECT_TRUE(w.chkDelvari(0)->isHidden() == false);
    EXPECT_FALSE(w.chkDelvari(1)->isHidden() == false);

    // The two editors have their own modes.
    w.showSettingsEditLayout(true);
    // Opening the settings editor swaps only the settings rows and buttons. The air-flow rows stay
    // in display mode until their own editor opens.
    expectMode(settings, true, "settings editing");
    expectMode(airflow, false, "airflow while settings edit");
    EXPECT_FALSE(w.cmdSettings->isHidden() == false);
    for (QWidget* b : {w.cmdSettingsCancel, w.cmdSettingsAssume, w.cmdSettingsStandard})
        EXPECT_TRUE(b->isHidden() == false);
    // The Delvari check pair swaps as well, with the editing box replacing the display box.
    EXPECT_FALSE(w.chkDelvari(0)->isHidden() == false);
    EXPECT_TRUE(w.chkDelvari(1)->isHidden() == false);
    w.showAirFlowEditLayout(true);
    expectMode(airflow, true, "airflow editing");
    for (QWidget* b : {w.cmdAirFlowCancel, w.cmdAirFlowInit, w.cmdAirFlowStandard})
        EXPECT_TRUE(b->isHidden() == false);

    // Cancel returns to the device's values and keeps what was typed.
    w.txtSensitivity->setText(QStringLiteral("0.150"));
    // Cancel only switches the layouts back. The text box keeps "0.150" rather than being reset.
    w.cmdSettingsCancel_Click();
    w.cmdAirFlowCancel_Click();
    expectMode(settings, false, "settings cancelled");
    expectMode(airflow, false, "airflow cancelled");
    EXPECT_EQ(w.txtSensitivity->text(), QStringLiteral("0.150"));
    EXPECT_TRUE(w.chkDelvari(0)->isHidden() == false);
}

TEST_F(FrmOstrelTest, HelpRequestsCarryNumberSevenAndFollowTheShiftRule) {
    struct Case {
        QWidget* widget;
        Qt::KeyboardModifiers mods;
        Qt::MouseButton button;
        Help expected;
    };
    // Shift alone gives x = 2, while no Shift, or Shift with Ctrl or Alt, gives 1, whatever the
    // button. y is the error index plus one, 30 for the air-flow pair and 31 for the chamber pair.
    const std::vector<Case> cases = {
        {w.picErr(3), Qt::ShiftModifier, Qt::LeftButton, {7, 2, 4}},
        {w.picErr(3), Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton, {7, 1, 4}},
        {w.picErr(0), Qt::NoModifier, Qt::LeftButton, {7, 1, 1}},
        {w.picErr(9), Qt::NoModifier, Qt::RightButton, {7, 1, 10}},
        {w.picErr(6), Qt::ShiftModifier | Qt::AltModifier, Qt::LeftButton, {7, 1, 7}},
        {w.lblAirFlow, Qt::NoModifier, Qt::LeftButton, {7, 1, 30}},
        {w.lblAirFlowLegend, Qt::ShiftModifier, Qt::MiddleButton, {7, 2, 30}},
        {w.lblChamber, Qt::ShiftModifier, Qt::LeftButton, {7, 2, 31}},
        {w.lblChamberLegend, Qt::ControlModifier, Qt::LeftButton, {7, 1, 31}},
    };
    for (const Case& c : cases) {
        helps.clear();
        press(c.widget, c.mods, c.button);
        EXPECT_EQ(helps, (std::vector<Help>{c.expected})) << std::get<2>(c.expected);
        // Every help target shows the what's-this cursor.
        EXPECT_EQ(c.widget->cursor().shape(), Qt::WhatsThisCursor);
    }

    helps.clear();
    w.mnuPDFHilfe->trigger();
    w.cmdLocalizationHelp(0)->click();
    w.cmdLocalizationHelp(2)->click();
    w.cmdLocalizationHelp_Click(3); // no such button: nothing
    // The help menu asks for topic 0 and help button i for 20 + i. Topic 23 is not an allowed
    // target, which is why button 3 raises nothing.
    EXPECT_EQ(helps, (std::vector<Help>{{7, 1, 0}, {7, 1, 20}, {7, 1, 22}}));
}

TEST_F(FrmOstrelTest, OnlyTheListedHelpTargetsLeaveTheWindow) {
    // Sweeps x from -1 to 3 and y from -1 to 40 against the allowed list: x is 1 or 2, and y is 0
    // to 16, 20 to 22, 30 or 31.
    for (int x = -1; x <= 3; ++x) {
        for (int y = -1; y <= 40; ++y) {
            const bool listed = (y >= 0 && y <= 16) || y == 20 || y == 21 || y == 22 || y == 30 || y == 31;
            EXPECT_EQ(frmOstrel::HelpRequestAllowed(x, y), (x == 1 || x == 2) && listed) << x << "," << y;
        }
    }
    // 17 lies just past the first range and is refused.
    EXPECT_FALSE(frmOstrel::HelpRequestAllowed(1, 17));
}

TEST_F(FrmOstrelTest, MenusRaiseTheirEvents) {
    std::vector<QString> events;
    // The shared helper records the file-menu events; the device events are added here in the
    // order they are triggered.
    plugintest::RecordMenuEvents(w, events);
    QObject::connect(&w, &frmOstrel::NotifyDeviceSearch, [&] { events.push_back("DeviceSearch"); });
    QObject::connect(&w, &frmOstrel::NotifyDeviceAutoScan, [&] { events.push_back("DeviceAutoScan"); });
    QObject::connect(&w, &frmOstrel::NotifyResetAlarmFault, [&] { events.push_back("ResetAlarmFault"); });
    QObject::connect(&w, &frmOstrel::NotifyResetMessages, [&] { events.push_back("ResetMessages"); });
    plugintest::TriggerFileMenu(w);
    w.mnuDeviceSearch->trigger();
    w.mnuDeviceAutoScan->trigger();
    w.cmdAlarmReset->click();
    w.cmdErrReset->click();
    w.mnuInfo->trigger();
    const QString version = frmOstrel::VersionText();
    // The info event joins the title, the version text and an empty last part with '|'.
    EXPECT_EQ(events, (std::vector<QString>{"Store", "Load", "Schnittstelle", "Sprache", "Protokoll",
                                            "DeviceSearch", "DeviceAutoScan", "ResetAlarmFault",
                                            "ResetMessages", "Info VESTRA MIRDAN|" + version + "|"}));
    EXPECT_EQ(w.mnuSpeichern->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(w.mnuLaden->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

TEST_F(FrmOstrelTest, VersionTextWritesMinorAndRevisionWithTwoDigits) {
    // The major number is written as it is, while minor and revision are padded to two digits, so
    // 1, 2, 7 reads 1.02.07.
    EXPECT_EQ(frmOstrel::VersionText(1, 2, 7), QStringLiteral("1.02.07"));
    EXPECT_EQ(frmOstrel::VersionText(1, 0, 0), QStringLiteral("1.00.00"));
    EXPECT_EQ(frmOstrel::VersionText(12, 34, 56), QStringLiteral("12.34.56"));
}

TEST_F(FrmOstrelTest, UnitEntriesTickTheChoiceAndReportIt) {
    std::vector<int> temps, smokes;
    plugintest::RecordUnitChoices(w, temps, smokes);
    EXPECT_TRUE(w.mnuCelsius->isChecked());
    EXPECT_TRUE(w.mnuProzentMeter->isChecked());
    w.mnuFahrenheit->trigger();
    // Choosing the ticked entry reports it again. Temperature reports 2 for Fahrenheit and 1 for
    // Celsius; the smoke unit reports 2 for feet and 1 for metres.
    w.mnuFahrenheit->trigger(); // the ticked entry again: reported again, still ticked
    w.mnuProzentFuss->trigger();
    // Each group keeps a single tick, so choosing one entry clears the other.
    EXPECT_TRUE(w.mnuFahrenheit->isChecked());
    EXPECT_FALSE(w.mnuCelsius->isChecked());
    EXPECT_TRUE(w.mnuProzentFuss->isChecked());
    EXPECT_FALSE(w.mnuProzentMeter->isChecked());
    w.mnuCelsius->trigger();
    w.mnuProzentMeter->trigger();
    EXPECT_TRUE(w.mnuCelsius->isChecked());
    EXPECT_FALSE(w.mnuFahrenheit->isChecked());
    EXPECT_EQ(temps, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(smokes, (std::vector<int>{2, 1}));
}

TEST_F(FrmOstrelTest, DataLoggerEntryNeedsTheAccessCode) {
    // The prompt's title comes from strAccessTitle, which must be set before the shared check
    // runs.
    w.strAccessTitle = QStringLiteral("VESTRA MIRDAN");
    plugintest::ExpectDataLoggerEntryNeedsTheAccessCode(w, QStringLiteral("VESTRA MIRDAN"));
}

TEST_F(FrmOstrelTest, BlinkEvery500AndFlash100On900Off) {
    std::vector<bool> blinks, flashes;
    QObject::connect(&w, &frmOstrel::NotifyBlink, [&](bool p) { blinks.push_back(p); });
    QObject::connect(&w, &frmOstrel::NotifyFlash, [&](bool p) { flashes.push_back(p); });
    std::vector<int> intervals;
    // Calls the handlers directly, four ticks each, without waiting for the timers.
    for (int k = 0; k < 4; ++k) {
        w.tmrBlink_Timer();
        w.tmrFlash_Timer();
        // The interval is read after each tick, so the on phase lasts 100 ms and the off phase 900
        // ms, one second per cycle.
        intervals.push_back(w.tmrFlash->interval());
    }
    EXPECT_EQ(blinks, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(flashes, (std::vector<bool>{true, false, true, false}));
    // The interval set at a tick is the length of the phase it raises.
    EXPECT_EQ(intervals, (std::vector<int>{100, 900, 100, 900}));
}

TEST_F(FrmOstrelTest, FlashPhasesLastTheirTimeOnTheClock) {
    std::vector<std::pair<bool, qint64>> flashes;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&w, &frmOstrel::NotifyFlash, [&](bool p) { flashes.emplace_back(p, clock.elapsed()); });
    // Waits on the real timers, for up to 4 s, for an on, an off and another on.
    TOLVAD_WAIT_TRUE(flashes.size() >= 3, 4000);
    EXPECT_TRUE(flashes[0].first);
    EXPECT_FALSE(flashes[1].first);
    EXPECT_TRUE(flashes[2].first);
    const qint64 trueLasts = flashes[1].second - flashes[0].second;
    const qint64 falseLasts = flashes[2].second - flashes[1].second;
    // The bounds leave room around 100 ms and 900 ms for timer jitter on a busy machine.
    EXPECT_GE(trueLasts, 80);
    EXPECT_LE(trueLasts, 400);
    EXPECT_GE(falseLasts, 850);
    EXPECT_LE(falseLasts, 1300);
}

TEST_F(FrmOstrelTest, ReceptionLedsGoDarkAfterOneTick) {
    for (int i = 0; i < 4; ++i)
        w.picDataLED(i)->setBackColor(vbGreen);
    // Starts the LED timer so the test can show that a tick stops it.
    frmOstrel::EnableTimer(w.tmrDataLED);
    // A single tick darkens all four reception LEDs and stops the timer.
    w.tmrDataLED_Timer();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.picDataLED(i)->BackColor(), vbWindowBackground) << i;
    EXPECT_FALSE(w.tmrDataLED->isActive());
}

TEST_F(FrmOstrelTest, CloseBoxHidesAndReportsOnceUnloadRaisesNothing) {
    testsupport::ExpectCloseBoxHidesAndReportsOnce(w);
}

TEST_F(FrmOstrelTest, IndicatorChoiceRaisesItsEventEachTime) {
    int raised = 0;
    QObject::connect(&w, &frmOstrel::NotifySendIndicatorTest, [&] { ++raised; });
    w.cboIndicatorTest->addItems({QStringLiteral("Aus"), QStringLiteral("A")});
    // Each activation raises the event once, so two activations give two.
    emit w.cboIndicatorTest->activated(0);
    emit w.cboIndicatorTest->activated(1);
    EXPECT_EQ(raised, 2);
}

TEST_F(FrmOstrelTest, RowsFollowTheNumberOfHoles) {
    struct Case {
        const char* typed;
        bool valid;
        const char* rows;
        int segments;
    };
    // Valid counts run from 2 to 5, where "2.5" shows all five rows and " 3 " is trimmed to three.
    // Invalid text, including an empty box, marks the box yellow.
    const std::vector<Case> cases = {
        {"3", true, "11100", 15}, {"2", true, "11000", 10},   {"4", true, "11110", 20},
        {"5", true, "11111", 25}, {"2.5", true, "11111", 25}, {" 3 ", true, "11100", 15},
        {"6", false, "", 0},      {"1", false, "", 0},        {"abc", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        // Start from all five rows with hole "C" chosen.
        w.txtLocNumberOfHoles->setText(QStringLiteral("5"));
        // Each case starts from a valid count of five with hole C chosen. A valid count then
        // visibly resets the choice to A, and an invalid one visibly keeps C.
        bool cancel = true;
        w.txtLocNumberOfHoles_Validate(cancel);
        w.optLocHole(2)->setChecked(true);
        const QString before = shownRows();

        w.txtLocNumberOfHoles->setText(QString::fromLatin1(c.typed));
        cancel = true;
        w.txtLocNumberOfHoles_Validate(cancel);
        // The validate handler never sets cancel, so focus can leave the box even when its text is
        // invalid.
        EXPECT_FALSE(cancel) << c.typed;
        EXPECT_EQ(TextBoxBackColor(w.txtLocNumberOfHoles), c.valid ? vbWindowBackground : vbYellow)
            << c.typed;
        if (c.valid) {
            EXPECT_EQ(shownRows(), QString::fromLatin1(c.rows)) << c.typed;
            EXPECT_EQ(shownPipeSegments(), c.segments) << c.typed;
            EXPECT_TRUE(w.optLocHole(0)->isChecked()) << c.typed;
            EXPECT_FALSE(w.optLocHole(2)->isChecked()) << c.typed;
        } else {
            EXPECT_EQ(shownRows(), before) << c.typed;
            EXPECT_TRUE(w.optLocHole(2)->isChecked()) << c.typed;
        }
    }
}

TEST_F(FrmOstrelTest, LocalizationLayoutsShowTheirControlsAndPlaceTheButtons) {
    // Button positions are measured from the learn button's x.
    const int learn = w.cmdShowLocLearnMode->x();
    auto shown = [&](QWidget* c) { return c->isHidden() == false; };
    // The window opens in the display layout.
    EXPECT_TRUE(shown(w.lblLocPlace(4)));
    EXPECT_TRUE(shown(w.lblLocTime(4)));
    EXPECT_FALSE(shown(w.txtLocTime(0)));
    EXPECT_FALSE(shown(w.optLocHole(0)));
    EXPECT_TRUE(shown(w.lblBlowTime));
    EXPECT_FALSE(shown(w.txtLocNumberOfHoles));
    EXPECT_FALSE(shown(w.ctlSmokeLevel(1)));
    EXPECT_FALSE(shown(w.fraIndicatorTest));
    EXPECT_TRUE(shown(w.cmdLocShowTestMode));
    // In the display layout the test-mode button sits 1380 twips to the right of the learn button.
    EXPECT_EQ(w.cmdLocShowTestMode->x(), learn + TwipsToPixels(1380));
    EXPECT_FALSE(shown(w.cmdLocParameterAbort));
    EXPECT_TRUE(w.mnuDatei->isEnabled());

    w.ShowLocLearnLayout();
    EXPECT_FALSE(shown(w.lblLocPlace(0)));
    EXPECT_TRUE(shown(w.optLocHole(4)));
    EXPECT_TRUE(shown(w.txtLocTime(4)));
    EXPECT_TRUE(shown(w.txtLocNumberOfHoles));
    EXPECT_TRUE(shown(w.txtBlowTime));
    EXPECT_FALSE(shown(w.lblBlowTime));
    EXPECT_TRUE(shown(w.cmdLocSingleHoleLearningStart));
    EXPECT_TRUE(shown(w.lblLocLearnModeLEDLegend));
    EXPECT_FALSE(shown(w.lblLocTestModeLEDLegend));
    EXPECT_TRUE(shown(w.fraLocLernModeLegend));
    EXPECT_TRUE(shown(w.cmdLocalizationHelp(1)));
    EXPECT_TRUE(shown(w.cmdLocParameterAssume));
    EXPECT_FALSE(shown(w.cmdShowLocLearnMode));
    // The learn layout's abort takes the test button's place, and every menu except help is
    // locked.
    EXPECT_EQ(w.cmdLocParameterAbort->x(), learn + TwipsToPixels(1380));
    for (QAction* menu : {w.mnuDatei, w.mnuProtokoll, w.mnuEinstellungen, w.mnuDeviceSelect})
        EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(w.mnuHilfe->isEnabled());

    // Marked red first, so the test can show that the test layout clears the fire places.
    w.picLocFirePlaceTest(1)->setBackColor(vbRed);
    w.ShowLocTestLayout();
    EXPECT_TRUE(shown(w.lblLocPlace(0)));
    EXPECT_TRUE(shown(w.picLocFirePlaceTest(0)));
    EXPECT_EQ(w.picLocFirePlaceTest(1)->BackColor(), vbWindowBackground);
    EXPECT_FALSE(shown(w.txtLocTime(0)));
    EXPECT_FALSE(shown(w.lblLocTimeUnit(0)));
    EXPECT_FALSE(shown(w.lblBlowTimeLegend));
    EXPECT_TRUE(shown(w.txtLocTemporaryBlowTimeMinutes));
    EXPECT_TRUE(shown(w.lblLocSingleHoleTestLegend));
    EXPECT_FALSE(shown(w.lblLocSingleHoleLearningLegend));
    EXPECT_TRUE(shown(w.lblLocTestModeLEDLegend));
    EXPECT_TRUE(shown(w.fraIndicatorTest));
    EXPECT_TRUE(shown(w.fraLocTestModeLegend));
    EXPECT_FALSE(shown(w.fraLocLernModeLegend));
    EXPECT_FALSE(shown(w.cmdLocalizationHelp(0)));
    EXPECT_FALSE(shown(w.cmdLocParameterAssume));
    // In the test layout the abort moves to 600 twips right of the learn button.
    EXPECT_EQ(w.cmdLocParameterAbort->x(), learn + TwipsToPixels(600));

    // Returning to the display layout hides the learning buttons and the fire places and unlocks
    // the menus again.
    w.DisplayLocalizationDeviceData();
    EXPECT_TRUE(shown(w.cmdShowLocLearnMode));
    EXPECT_FALSE(shown(w.picLocFirePlaceTest(0)));
    EXPECT_FALSE(shown(w.cmdLocSingleHoleLearningStart));
    EXPECT_FALSE(shown(w.cmdLocSingleHoleLearningAbort));
    for (QAction* menu : {w.mnuDatei, w.mnuProtokoll, w.mnuEinstellungen, w.mnuDeviceSelect})
        EXPECT_TRUE(menu->isEnabled());
}

TEST_F(FrmOstrelTest, SpinnerHoldsItsRangeAndReportsEveryChange) {
    FormUpDown* s = w.ctrAltitude;
    int changes = 0;
    QObject::connect(s, &FormUpDown::Change, [&] { ++changes; });
    s->setMin(0);
    s->setMax(9000);
    s->setIncrement(25);
    // setValue returns 0 when it accepts the value. Each accepted value and each arrow click
    // raises Change once.
    EXPECT_EQ(s->setValue(100), 0);
    EXPECT_EQ(changes, 1);
    s->upButton()->click();
    // One increment of 25 takes 100 to 125, and two down clicks then give 75, for four changes in
    // all.
    EXPECT_EQ(s->Value(), 125);
    s->downButton()->click();
    s->downButton()->click();
    EXPECT_EQ(s->Value(), 75);
    EXPECT_EQ(changes, 4);
    // Code outside the range is refused: the value stays and no change is reported.
    EXPECT_EQ(s->setValue(9500), FormUpDown::kInvalidPropertyValue);
    EXPECT_EQ(s->setValue(-1), FormUpDown::kInvalidPropertyValue);
    EXPECT_EQ(s->Value(), 75);
    EXPECT_EQ(changes, 4);
    // Both ends are inside; the arrows stop there.
    EXPECT_EQ(s->setValue(9000), 0);
    s->upButton()->click();
    // 9000 is the maximum, so the up arrow leaves the value there.
    EXPECT_EQ(s->Value(), 9000);
    // A new range leaves the value where it was.
    s->setValue(100);
    s->setMin(200);
    EXPECT_EQ(s->Value(), 100);
    s->upButton()->click(); // the arrow brings it into the range
    // 100 lies under the new minimum of 200. One step of 25 would give 125, yet the arrow sets the
    // value to the minimum, 200.
    EXPECT_EQ(s->Value(), 200);
}

TEST_F(FrmOstrelTest, LanguageTextsCaptionTheWindowAndTheMessageMembers) {
    // A table whose text n reads "<n>", so every caption shows where it came from.
    w.SetLanguageTexts([](int n) { return QStringLiteral("<%1>").arg(n); });
    // Each caption then shows the number of the text it came from.
    EXPECT_EQ(w.mnuDeviceAutoScan->text(), QStringLiteral("<65>"));
    EXPECT_EQ(w.mnuPDFHilfe->text(), QStringLiteral("<68>"));
    EXPECT_EQ(w.tabDisplay->tabText(1), QStringLiteral("<58>"));
    EXPECT_EQ(w.tabDisplay->tabText(3), QStringLiteral("<24>"));
    EXPECT_EQ(w.lblErr(4)->text(), QStringLiteral("<263>"));
    EXPECT_EQ(w.lblErr(9)->text(), QStringLiteral("<265>"));
    // Some captions join two texts or add a colon.
    EXPECT_EQ(w.lblAlarmAfterLocLegend->text(), QStringLiteral("<97> <24>"));
    EXPECT_EQ(w.lblIndicatorTestLegend->text(), QStringLiteral("<91>:"));
    EXPECT_EQ(w.lblSerialNoLegend(3)->text(), QStringLiteral("<47>"));
    // Unit labels are not translated and keep their fixed text.
    EXPECT_EQ(w.lblSensitivityUnit->text(), QStringLiteral("%/m"));
    EXPECT_EQ(w.cmdSettingsCancel->text(), QStringLiteral("<49>"));
    // The message title is fixed and is not taken from the text table.
    EXPECT_EQ(w.strMsgTitle, QStringLiteral("VESTRA MIRDAN"));
    // Messages join several texts with CR LF. The question about leaving learn mode starts with
    // the fixed title.
    EXPECT_EQ(w.strMsgLeaveLearnMode, QStringLiteral("VESTRA MIRDAN <350>\r\n<351>\r\n\r\n<352>"));
    EXPECT_EQ(w.strMsgCheckStandard, QStringLiteral("<355>\r\n<356>"));
    EXPECT_EQ(w.strMsgLocNotPossible, QStringLiteral("<360>\r\n<361>"));
    EXPECT_EQ(w.strIndicatorOff, QStringLiteral("<53>"));
    // Setting the texts also paints the second test-mode picture red.
    EXPECT_EQ(w.picLocTestMode(1)->BackColor(), vbRed);
}

TEST(FrmOstrelWithClass, ClosingHidesRaisesOneFormClosedAndReleasingRaisesNothingMore) {
    auto plugin = std::make_unique<clsOstrel>();
    frmOstrel* w = plugin->DeviceWindow();
    int closed = 0;
    QObject::connect(plugin.get(), &clsOstrel::NotifyFormClosed, [&] { ++closed; });
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Closing hides the window and raises FormClosed once through the class.
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(closed, 1);
    // Destroying the plugin afterwards raises nothing further.
    plugin.reset();
    EXPECT_EQ(closed, 1);
}

TEST(FrmOstrelWithClass, HelpAndInfoReachTheHostThroughTheClass) {
    clsOstrel plugin;
    frmOstrel* w = plugin.DeviceWindow();
    std::vector<Help> helps;
    std::vector<QStringList> infos;
    QObject::connect(&plugin, &clsOstrel::NotifyHelp,
                     [&](std::int16_t nr, std::int16_t x, std::int16_t y) { helps.emplace_back(nr, x, y); });
    QObject::connect(&plugin, &clsOstrel::NotifyInfo,
                     [&](const QString& d, const QString& v, const QString& c) {
                         infos.push_back({d, v, c});
                     });
    w->mnuPDFHilfe->trigger();
    w->cmdLocalizationHelp(2)->click();
    w->mnuInfo->trigger();
    // The class passes the window's help requests on unchanged.
    EXPECT_EQ(helps, (std::vector<Help>{{7, 1, 0}, {7, 1, 22}}));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0][0], QStringLiteral("VESTRA MIRDAN"));
    // Only the title and the empty last part are checked; the version is not compared.
    EXPECT_EQ(infos[0][2], QString());
    // The class hides the logger menu and offers nothing of it.
    EXPECT_FALSE(w->mnuLogger->isVisible());
    EXPECT_FALSE(w->mnuLogData->isEnabled());
}
