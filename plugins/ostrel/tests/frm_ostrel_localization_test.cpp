// The localisation tab with the class behind it: the editing and test layouts filled from
// the device, the checks, the windows sent with "Übernehmen", the abort with its question,
// and single-hole learning driven by the device's blocks.
#include "controls/offscreen/ole_color.h"
#include "plugins/common/form_text_box.h"
#include "plugins/ostrel/tests/ostrel_editor_fixture.h"

#include <QTest>

using ostreltest::Block;
using ostreltest::OstrelEditorFixture;
using ostreltest::Word;

namespace {

// Helpers that read the localisation tab of the fixture's window w() and turn its rows, pipe
// segments and colours into plain values for the tests to compare.
class OstrelLocalization : public OstrelEditorFixture {
protected:
    // Which of the five transport-time rows are shown, as "11100".
    QString shownRows() const {
        // Builds one character per hole row, A to E, with '1' when the row's time box is visible.
        // A device with three holes in the editing layout gives "11100".
        QString rows;
        for (int i = 0; i < 5; ++i)
            rows += w()->txtLocTime(i)->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        return rows;
    }
    int shownSegments() const {
        // Counts the visible segments out of all 25. The tests expect five per shown hole, so
        // three holes give 15 and five give 25.
        int n = 0;
        for (int k = 0; k < 25; ++k)
            n += w()->linLocPipe(k)->isHidden() ? 0 : 1;
        return n;
    }
    void typeHoles(const QString& text) {
        // Clears the box first so the typed text replaces the old count instead of being appended
        // to it. keyClicks then presses and releases each character, and every release redraws, so
        // "2.5" passes through "2" and "2." before it ends.
        w()->txtLocNumberOfHoles->clear();
        QTest::keyClicks(w()->txtLocNumberOfHoles, text);
    }
    void setTimes(std::initializer_list<const char*> times) {
        // Fills the time boxes from hole A onward in the given order. Rows past the end of the
        // list keep their text, so three times leave D and E as they were.
        int i = 0;
        for (const char* t : times)
            w()->txtLocTime(i++)->setText(QString::fromLatin1(t));
    }
    // The background of a hole's time box: vbWindowBackground when unmarked, vbYellow when a rule
    // fails and vbGreen after a measurement in learn mode.
    OLE_COLOR colour(int hole) const { return TextBoxBackColor(w()->txtLocTime(hole)); }

    // A device with NIVARO switched on.
    void nivaroDevice() { firstPass(Settings(5, 90, 150, 10, 50, 0x11)); }
};

} // namespace

TEST_F(OstrelLocalization, EditingLayoutStartsFromTheDeviceAndFollowsTheTypedHoles) {
    // firstPass() with no settings leaves NIVARO off, yet the editing layout still opens; only
    // single-hole learning refuses to start without it.
    firstPass();
    frmOstrel* f = w();
    f->cmdShowLocLearnMode->click();
    // The hole count, the times and the parameters all come from the device's blocks, not from
    // anything typed earlier.
    EXPECT_EQ(f->txtLocNumberOfHoles->text(), QStringLiteral("3"));
    EXPECT_EQ(shownRows(), QStringLiteral("11100"));
    EXPECT_EQ(f->txtLocTime(2)->text(), QStringLiteral("12.5"));
    EXPECT_EQ(f->txtBlowTime->text(), QStringLiteral("130"));
    EXPECT_EQ(f->txtSuckFanVoltage->text(), QStringLiteral("8.0"));
    // 130 s of blow-out time: 2 min 10 s.
    EXPECT_EQ(f->txtLocTemporaryBlowTimeMinutes->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtLocTemporaryBlowTimeSeconds->text(), QStringLiteral("10"));
    EXPECT_EQ(f->lblLocTimeMax(2)->text(), QStringLiteral("1475"));
    // All three shown rows start unmarked, because colours appear only after a check or a
    // measurement.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(colour(i), vbWindowBackground) << i;
    EXPECT_EQ(f->txtBlowTime->toolTip(), QStringLiteral("10 - 255 s"));
    EXPECT_EQ(f->txtSuckFanVoltage->toolTip(), QStringLiteral("6 - 12 V"));
    EXPECT_EQ(f->txtLocTemporaryBlowTimeMinutes->toolTip(), QStringLiteral("10 s - 60 min"));
    // The file menu stays locked while the editing layout is open. It unlocks once the device
    // reports the windows that were sent.
    EXPECT_FALSE(f->mnuDatei->isEnabled());
    EXPECT_FALSE(f->cmdLocParameterAssume->isHidden());

    // Every key release redraws the rows.
    typeHoles(QStringLiteral("4"));
    EXPECT_EQ(shownRows(), QStringLiteral("11110"));
    EXPECT_EQ(shownSegments(), 20);
    typeHoles(QStringLiteral("3"));
    EXPECT_EQ(shownRows(), QStringLiteral("11100"));
    EXPECT_EQ(shownSegments(), 15);
    EXPECT_TRUE(f->optLocHole(0)->isChecked());
    // Six is above five holes, one is below two, and "x" is not a number. Each of them marks the
    // box yellow and keeps the last valid layout of three rows.
    for (const char* bad : {"6", "1", "x"}) {
        typeHoles(QString::fromLatin1(bad));
        EXPECT_EQ(TextBoxBackColor(f->txtLocNumberOfHoles), vbYellow) << bad;
        EXPECT_EQ(shownRows(), QStringLiteral("11100")) << bad;
    }
    // A fraction is accepted and shows all five rows, which the case table in the window's own
    // tests expects as well.
    typeHoles(QStringLiteral("2.5"));
    EXPECT_EQ(shownRows(), QStringLiteral("11111"));
    // A wrong hole count opens no message box and is shown only by colour.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OstrelLocalization, AssumeSendsTheWindowsOfTheTransportTimes) {
    // The device knows four holes; the technician takes three.
    firstPass();
    // The block carries four holes, so four rows show below. The word at offset 28 comes back
    // unchanged in the command sent later.
    hand(Block(7, kSerial,
               {{8, Word(400)},
                {10, Word(100)},
                {12, Word(700)},
                {14, Word(401)},
                {16, Word(1000)},
                {18, Word(701)},
                {20, Word(1300)},
                {22, Word(1001)},
                {28, Word(30)},
                {30, Word(9000)},
                {32, Word(8000)}}));
    frmOstrel* f = w();
    f->cmdShowLocLearnMode->click();
    EXPECT_EQ(shownRows(), QStringLiteral("11110"));
    typeHoles(QStringLiteral("3"));
    // "8,0" shows that a comma is accepted as the decimal sign. After the click it reads "8.0",
    // and "5" becomes "5.0".
    setTimes({"5", "8,0", "12.5"});
    f->cmdLocParameterAssume->click();
    EXPECT_TRUE(dialogs.boxes.empty()); // not in learn mode: no question
    EXPECT_EQ(f->txtLocTime(0)->text(), QStringLiteral("5.0"));
    EXPECT_EQ(f->txtLocTime(1)->text(), QStringLiteral("8.0"));
    // Exactly one command, 134, is sent.
    ASSERT_EQ(commandsSent(), std::vector<int>{134});
    const Bytes p = lastSent(134);
    // The window part starts at offset 6 and spans 20 bytes. Only the first twelve are set; the
    // remaining eight stay zero because only three holes were taken.
    ASSERT_EQ(p.size(), 52u);
    Bytes windows = {0x02, 0x8A, 0x00, 0xFA, 0x04, 0x01, 0x02, 0x8B, 0x05, 0xC3, 0x04, 0x02};
    windows.resize(20, 0x00);
    EXPECT_EQ(Bytes(p.begin() + 6, p.begin() + 26), windows);
    // The word read from offset 28 of the device's block is sent back unchanged after the windows.
    EXPECT_EQ(Bytes(p.begin() + 26, p.begin() + 28), Word(30));
    // The layout waits for the device to report them.
    EXPECT_FALSE(f->cmdLocParameterAssume->isHidden());
    // The device now reports three holes. This block ends the wait, so the editing layout closes
    // and the display layout's button returns.
    hand(Block(7, kSerial,
               {{8, Word(650)},
                {10, Word(250)},
                {12, Word(1025)},
                {14, Word(651)},
                {16, Word(1475)},
                {18, Word(1026)},
                {28, Word(30)},
                {30, Word(9000)},
                {32, Word(8000)}}));
    EXPECT_FALSE(f->cmdShowLocLearnMode->isHidden());
    EXPECT_TRUE(f->mnuDatei->isEnabled());
}

TEST_F(OstrelLocalization, TransportTimesThatBreakTheRulesSendNothing) {
    firstPass();
    frmOstrel* f = w();
    f->cmdShowLocLearnMode->click();

    // Less than 2.0 s after hole "A".
    setTimes({"5.0", "6.5", "9.0"});
    // Only hole B breaks the gap rule, since 6.5 is just 1.5 s after 5.0. A and C stay unmarked
    // and nothing is sent.
    f->cmdLocParameterAssume->click();
    EXPECT_EQ(colour(0), vbWindowBackground);
    EXPECT_EQ(colour(1), vbYellow);
    EXPECT_EQ(colour(2), vbWindowBackground);
    EXPECT_EQ(commandsSent(), std::vector<int>{});

    // 0 s for "A" passes the check but not the take-over.
    setTimes({"0", "2.0", "4.0"});
    bool error = false;
    // CheckLocTransportTimes finds that 0, 2.0 and 4.0 keep the 2.0 s gaps, so error stays false.
    // The take-over's own check then rejects the zero for A.
    f->CheckLocTransportTimes(error);
    EXPECT_FALSE(error);
    f->cmdLocParameterAssume->click();
    EXPECT_EQ(colour(0), vbYellow);
    EXPECT_EQ(commandsSent(), std::vector<int>{});

    // A parameter that fails keeps the times' colours and sends nothing.
    setTimes({"5.0", "6.0", "9.0"});
    // 15 V fails the blow fan voltage check, and that check runs before the transport times are
    // checked.
    f->txtBlowFanVoltage->setText(QStringLiteral("15"));
    f->cmdLocParameterAssume->click();
    EXPECT_EQ(TextBoxBackColor(f->txtBlowFanVoltage), vbYellow);
    // This yellow is the one left on A by the previous click. Because the parameter fails first,
    // the times are not checked again.
    EXPECT_EQ(colour(0), vbYellow);
    EXPECT_EQ(colour(1), vbWindowBackground); // 6.0 was not checked
    EXPECT_EQ(commandsSent(), std::vector<int>{});
}

TEST_F(OstrelLocalization, AbortAsksOnlyInLearnModeAndReturnsToTheDisplayLayout) {
    firstPass();
    frmOstrel* f = w();
    f->cmdShowLocLearnMode->click();
    // Outside learn mode the abort asks nothing. It sends 138 at once and returns to the display
    // layout.
    f->cmdLocParameterAbort->click();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(commandsSent(), std::vector<int>{138});
    EXPECT_FALSE(f->cmdShowLocLearnMode->isHidden());
    EXPECT_TRUE(f->txtLocTime(0)->isHidden());
    // The display layout writes 5 into the hole box and shows all 25 pipe segments, even though
    // the editing layout had three holes.
    EXPECT_EQ(f->txtLocNumberOfHoles->text(), QStringLiteral("5"));
    EXPECT_EQ(shownSegments(), 25);
    EXPECT_TRUE(f->mnuDeviceSelect->isEnabled());

    // In learn mode both buttons ask; No changes nothing.
    learnState(true, false);
    // The device is now in learn mode with no measurement running, which is when both buttons ask
    // before acting.
    f->cmdShowLocLearnMode->click();
    setTimes({"5.0", "8.0", "12.5"});
    // One No for each question. The click and the direct call each use one answer, so neither
    // sends anything and the abort button stays.
    dialogs.answers = {vbNo, vbNo};
    f->cmdLocParameterAbort->click();
    f->cmdLocParameterAssume_Click(); // its button waits for the marks of the learn rules
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    // An exclamation box with No as the default button, so pressing Enter keeps the device in
    // learn mode.
    EXPECT_EQ(dialogs.boxes[0].style, vbYesNo | vbExclamation | vbDefaultButton2);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA MIRDAN"));
    EXPECT_TRUE(dialogs.boxes[0].prompt.startsWith(QStringLiteral("VESTRA MIRDAN wechselt jetzt")));
    EXPECT_EQ(commandsSent(), std::vector<int>{});
    EXPECT_FALSE(f->cmdLocParameterAbort->isHidden());

    // With Yes the abort sends 138 and leaves the editing layout, which hides its own button.
    dialogs.answers = {vbYes};
    f->cmdLocParameterAbort->click();
    EXPECT_EQ(commandsSent(), std::vector<int>{138});
    EXPECT_TRUE(f->cmdLocParameterAbort->isHidden());
}

TEST_F(OstrelLocalization, StartNeedsNivaroAndValidParameters) {
    firstPass(); // NIVARO off in the device
    frmOstrel* f = w();
    f->cmdShowLocLearnMode->click();
    // Start checks NIVARO first. It shows one information box and sends nothing.
    f->cmdLocSingleHoleLearningStart->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Vorgang zur Zeit nicht möglich.\r\n"
                                                      "Schalten Sie zuvor NIVARO im Register Einstellungen "
                                                      "ein."));
    EXPECT_EQ(dialogs.boxes[0].style, vbOKOnly | vbInformation);
    EXPECT_EQ(commandsSent(), std::vector<int>{});

    // Hands over the settings block that nivaroDevice uses. This switches NIVARO on without
    // reopening the layout.
    hand(Settings(5, 90, 150, 10, 50, 0x11));
    // 5.9 lies under the 6 - 12 V range shown in the tooltip, so the parameter check marks the box
    // and Start sends nothing.
    f->txtSuckFanVoltage->setText(QStringLiteral("5.9"));
    f->cmdLocSingleHoleLearningStart->click();
    EXPECT_EQ(TextBoxBackColor(f->txtSuckFanVoltage), vbYellow);
    EXPECT_EQ(commandsSent(), std::vector<int>{});

    f->txtSuckFanVoltage->setText(QStringLiteral("8"));
    // With 8 V the parameters pass, and Start sends a single 135.
    f->cmdLocSingleHoleLearningStart->click();
    ASSERT_EQ(commandsSent(), std::vector<int>{135});
    const Bytes p = lastSent(135);
    // The bytes from offset 6 to the end are compared as a whole. The last one is 0xFF here and
    // 0x00 when a measurement is stopped.
    EXPECT_EQ(Bytes(p.begin() + 6, p.end()), (Bytes{0x00, 0x82, 0x23, 0x28, 0x1F, 0x40, 0xFF}));
    // The only box is still the NIVARO message from before, so a valid start asks nothing.
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(OstrelLocalization, LearningFollowsTheDevicesBlocks) {
    nivaroDevice();
    frmOstrel* f = w();
    f->cmdShowLocLearnMode->click();
    // Kept to show that the stop button takes the start button's place while the device measures.
    const QPoint startAt = f->cmdLocSingleHoleLearningStart->pos();

    // Hole "C" measured: the device learns and measures...
    f->optLocHole(2)->setChecked(true);
    f->cmdLocSingleHoleLearningStart->click();
    ASSERT_EQ(commandsSent(), std::vector<int>{135});
    // Learn mode with a measurement running. Every input is locked while the measurement runs.
    learnState(true, true);
    EXPECT_TRUE(f->cmdLocSingleHoleLearningStart->isHidden());
    EXPECT_FALSE(f->cmdLocSingleHoleLearningAbort->isHidden());
    EXPECT_EQ(f->cmdLocSingleHoleLearningAbort->pos(), startAt);
    EXPECT_FALSE(f->cmdLocParameterAssume->isEnabled());
    for (QWidget* input :
         {static_cast<QWidget*>(f->optLocHole(0)), static_cast<QWidget*>(f->txtLocTime(0)),
          static_cast<QWidget*>(f->txtLocNumberOfHoles), static_cast<QWidget*>(f->txtBlowTime),
          static_cast<QWidget*>(f->txtLocTemporaryBlowTimeMinutes)})
        EXPECT_FALSE(input->isEnabled());

    // ...and reports 12.34 s: "C" takes 12.3 in green.
    learnState(true, false, 1234);
    EXPECT_EQ(f->txtLocTime(2)->text(), QStringLiteral("12.3"));
    EXPECT_EQ(colour(2), vbGreen);
    EXPECT_FALSE(f->cmdLocSingleHoleLearningStart->isHidden());
    EXPECT_TRUE(f->cmdLocSingleHoleLearningAbort->isHidden());
    EXPECT_TRUE(f->optLocHole(0)->isEnabled());
    EXPECT_TRUE(f->txtLocTemporaryBlowTimeSeconds->isEnabled());
    // After a measurement the hole choices and the parameters unlock again. The time boxes stay
    // locked as long as the device is in learn mode.
    EXPECT_FALSE(f->txtLocTime(0)->isEnabled());
    EXPECT_TRUE(f->cmdLocParameterAssume->isEnabled());

    // "A" at 10.0 s and "B" at 11.0 s: "B" is too close.
    auto measure = [&](int hole, int suck) {
        // One full measurement of a hole: select it, start, drop the recorded 135, then report the
        // running measurement and its result in hundredths of a second.
        f->optLocHole(hole)->setChecked(true);
        f->cmdLocSingleHoleLearningStart->click();
        commandsSent();
        learnState(true, true);
        learnState(true, false, suck);
    };
    measure(0, 1000);
    EXPECT_EQ(colour(0), vbGreen);
    EXPECT_EQ(colour(1), vbYellow); // 8.0 from the device, less than 12.0
    EXPECT_EQ(colour(2), vbGreen);  // measured earlier, still in learn mode
    // 1100 is 11.0 s, only 1.0 s after A's 10.0 s, so B stays yellow and Assume stays disabled.
    measure(1, 1100);
    EXPECT_EQ(f->txtLocTime(1)->text(), QStringLiteral("11.0"));
    EXPECT_EQ(colour(1), vbYellow);
    EXPECT_FALSE(f->cmdLocParameterAssume->isEnabled());

    // A stopped measurement writes nothing.
    f->optLocHole(1)->setChecked(true);
    f->cmdLocSingleHoleLearningStart->click();
    commandsSent();
    learnState(true, true);
    f->cmdLocSingleHoleLearningAbort->click();
    ASSERT_EQ(commandsSent(), std::vector<int>{135});
    // The stop repeats command 135 with 0x00 as its last byte, where Start sent 0xFF.
    EXPECT_EQ(lastSent(135).back(), 0x00);
    // A result that arrives after the stop is ignored, so B keeps 11.0 instead of taking 15.0.
    learnState(true, false, 1500);
    EXPECT_EQ(f->txtLocTime(1)->text(), QStringLiteral("11.0"));

    // Measured again with enough time: "B" is green again.
    measure(1, 1250);
    // 12.5 s is 2.5 s after A and meets the 2.0 s gap, so B turns green.
    EXPECT_EQ(f->txtLocTime(1)->text(), QStringLiteral("12.5"));
    EXPECT_EQ(colour(1), vbGreen);

    // The device leaves learn mode by itself: everything enabled, the record cleared.
    learnState(false, false);
    EXPECT_TRUE(f->txtLocTime(0)->isEnabled());
    EXPECT_TRUE(f->txtLocNumberOfHoles->isEnabled());
    EXPECT_EQ(plugin->LocLearnedHoles(), 0);
    EXPECT_FALSE(f->cmdLocParameterAbort->isHidden()); // the layout stays
}

TEST_F(OstrelLocalization, TestLayoutListsTheHolesAndMarksTheFirePlace) {
    nivaroDevice();
    frmOstrel* f = w();
    f->cmdLocShowTestMode->click();
    // One "Aus" entry plus one letter for each of the device's three holes.
    ASSERT_EQ(f->cboIndicatorTest->count(), 4);
    const char* const items[] = {"Aus", "A", "B", "C"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f->cboIndicatorTest->itemText(i), QString::fromLatin1(items[i]));
    // No entry is chosen at first, so opening the layout sends no indicator command.
    EXPECT_EQ(f->cboIndicatorTest->currentIndex(), -1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f->picLocFirePlaceTest(i)->isHidden(), i >= 3) << i;
        EXPECT_EQ(f->lblLocPlace(i)->isHidden(), i >= 3) << i;
        EXPECT_TRUE(f->optLocHole(i)->isHidden()) << i;
        EXPECT_TRUE(f->txtLocTime(i)->isHidden()) << i;
    }
    EXPECT_FALSE(f->fraIndicatorTest->isHidden());
    EXPECT_FALSE(f->mnuEinstellungen->isEnabled());
    EXPECT_EQ(commandsSent(), std::vector<int>{});

    // Hole "A" stays selected, so Start works; 8.00 s lies in hole "B"'s window 651..1025.
    f->cmdLocSingleHoleLearningStart->click();
    ASSERT_EQ(commandsSent(), std::vector<int>{135});
    learnState(true, true);
    // 800 hundredths is 8.00 s. The place of the hole whose window holds that time turns red, and
    // the other places stay plain.
    learnState(true, false, 800);
    EXPECT_EQ(f->picLocFirePlaceTest(1)->BackColor(), vbRed);
    EXPECT_EQ(f->picLocFirePlaceTest(0)->BackColor(), vbWindowBackground);
    EXPECT_EQ(f->picLocFirePlaceTest(2)->BackColor(), vbWindowBackground);
    EXPECT_EQ(f->txtLocTime(0)->text(), QStringLiteral("8.0")); // the hidden input of "A"
}

TEST_F(OstrelLocalization, LayoutsBeforeAnyLocalizationDataCountEmptyLabelsAsZero) {
    // Only the first block and the limits arrive, so the localisation labels the layouts read from
    // are still empty.
    hand(1);
    hand(ostreltest::LimitsBlock(kSerial));
    frmOstrel* f = w();
    f->cmdShowLocLearnMode->click();
    // Empty labels are read as 0, giving zero minutes and zero seconds of blow time.
    EXPECT_EQ(f->txtLocTemporaryBlowTimeMinutes->text(), QStringLiteral("0"));
    EXPECT_EQ(f->txtLocTemporaryBlowTimeSeconds->text(), QStringLiteral("0"));
    // The empty hole count is invalid, so it is marked yellow without any message box.
    EXPECT_EQ(TextBoxBackColor(f->txtLocNumberOfHoles), vbYellow);
    EXPECT_EQ(commandsSent(), std::vector<int>{});
    // With the hole count invalid, Assume sends nothing.
    f->cmdLocParameterAssume->click();
    EXPECT_EQ(commandsSent(), std::vector<int>{});

    f->cmdLocShowTestMode->click();
    // No holes are known, so the list holds only the off entry.
    EXPECT_EQ(f->cboIndicatorTest->count(), 1); // only "Aus"
    EXPECT_TRUE(dialogs.boxes.empty());
}
