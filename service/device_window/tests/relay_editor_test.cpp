// The relay editor and the sensor temperature alarm editor of the real window, driven through
// their buttons and spinners, on small block fixtures: edit mode is the matrix's enabled state,
// an open matrix keeps its ticks through the polling, "Abbrechen" redraws a shown window from
// the device, hidden rows go out as 0, and the alarm temperatures are edited and sent in °C in
// tenths.
#include "plugins/common/byte_conversions.h"
#include "plugins/common/form_text_box.h"
#include "plugins/common/twips.h"
#include "service/device_window/tests/block_fixture.h"
#include "service/device_window/tests/display_fixture.h"

#include <QToolButton>

namespace {

// Every test starts with the window loaded. update installs a model with programmable relays, two
// detectors and the pre-alarm display plus the test's own fields, puts a serial in label 0 and
// refreshes once.
class RelayEditorTest : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        loadDisplay();
    }
    // A device with programmable relays and these fields, then one update.
    void update(const QString& fields) {
        auto model = displaytest::ModelWith(QStringLiteral("GetHasProgRel=1 GetHasTwoDetectors=1 "
                                                           "GetHasPreAlarmDisplay=1 ") +
                                            fields);
        // If ModelWith failed fatally, no model is installed and the window is not refreshed.
        ASSERT_FALSE(HasFatalFailure());
        gQuendValues = std::move(model);
        // The builders put the device's serial into the telegrams they store, so the label must
        // hold one before any Assume.
        window().lblSerialNo(0)->setText(QStringLiteral("12345678"));
        window().UpdateDisplay();
    }
    // Valid only after update has run; before that gQuendValues is empty, as the test of Assume
    // before any device asserts.
    clsQuendValues& values() { return *dynamic_cast<clsQuendValues*>(gQuendValues.get()); }
    frmDisplay& w() { return window(); }
    // Every box and option of the matrix, rows 0..13 then the options.
    std::vector<QAbstractButton*> matrix() {
        // There are 5 relays with 14 boxes and 2 options each, 80 buttons in all, in the order the
        // comment gives.
        std::vector<QAbstractButton*> all;
        for (int n = 1; n <= 5; ++n) {
            for (int r = 0; r <= 13; ++r)
                all.push_back(w().chkRelay(n)(r));
            for (int k = 0; k <= 1; ++k)
                all.push_back(w().optRelay(n)(k));
        }
        return all;
    }
    // Relay r's 16-bit mask from the stored 0x8A telegram, low byte first.
    int sentMask(int relay) {
        // Returns -1 until a telegram of at least 26 bytes is stored. Relay n's mask sits at bytes
        // 6 + 2(n - 1) and 7 + 2(n - 1), so relay 1 reads bytes 6 and 7 and relay 5 reads bytes 14
        // and 15. The bytes 0x04 and 0x40 give 0x4004.
        const Bytes payload = values().GetRelayParameter();
        if (payload.size() < 26)
            return -1;
        const std::size_t at = std::size_t(6 + 2 * (relay - 1));
        return payload[at] | (payload[at + 1] << 8);
    }
};

// Edit mode goes together with the enabled matrix and with the buttons shown: Einstellen hides
// itself while Cancel and Assume appear, and Cancel reverses all of it. Disabling tab 4 leaves
// RelayEditMode true.
TEST_F(RelayEditorTest, EditModeIsTheMatrixBeingEnabled) {
    update(QString());
    EXPECT_FALSE(w().RelayEditMode());
    w().cmdRelaySet->click();
    EXPECT_TRUE(w().RelayEditMode());
    for (QAbstractButton* b : matrix())
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w().cmdRelaySet->isHidden());
    EXPECT_FALSE(w().cmdRelayCancel->isHidden());
    EXPECT_FALSE(w().cmdRelayAssume->isHidden());

    // A disabled tab greys the boxes without ending edit mode.
    w().tabDisplay->setTabEnabled(4, false);
    EXPECT_TRUE(w().RelayEditMode());
    w().tabDisplay->setTabEnabled(4, true);

    w().cmdRelayCancel->click();
    EXPECT_FALSE(w().RelayEditMode());
    for (QAbstractButton* b : matrix())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(w().cmdRelaySet->isHidden());
    EXPECT_TRUE(w().cmdRelayCancel->isHidden());
    EXPECT_TRUE(w().cmdRelayAssume->isHidden());
}

// Masks are given as GetRelayCombineMask(relay index from 0, bit). Box r is bit r, option 0 is bit
// 14 (OR) and option 1 is bit 15 (AND), as the sent masks in the later tests show.
TEST_F(RelayEditorTest, TelegramsLeaveAnOpenMatrixAloneAndCancelRedrawsItAtOnce) {
    update(QStringLiteral("GetRelayCombineMask(0,0)=1 GetRelayCombineMask(2,15)=1"));
    ASSERT_TRUE(w().chkRelay1(0)->isChecked());
    ASSERT_TRUE(w().optRelay3(1)->isChecked());
    w().cmdRelaySet->click();
    w().chkRelay1(0)->click();
    w().chkRelay4(9)->click();
    w().optRelay3(0)->click();

    // The device reports other masks; the open matrix keeps the technician's ticks.
    update(QStringLiteral("GetRelayCombineMask(1,2)=1 GetRelayCombineMask(2,15)=1"));
    // The update brought other masks, yet the ticks made in edit mode stand: relay 1 box 0 is off,
    // relay 4 box 9 is on, and relay 3 keeps option 0.
    EXPECT_FALSE(w().chkRelay1(0)->isChecked());
    EXPECT_TRUE(w().chkRelay4(9)->isChecked());
    EXPECT_FALSE(w().chkRelay2(2)->isChecked());
    EXPECT_TRUE(w().optRelay3(0)->isChecked());

    // "Abbrechen" throws the ticks away and shows the device's masks.
    w().show();
    w().cmdRelayCancel->click();
    EXPECT_FALSE(w().chkRelay1(0)->isChecked());
    EXPECT_FALSE(w().chkRelay4(9)->isChecked());
    EXPECT_TRUE(w().chkRelay2(2)->isChecked());
    EXPECT_TRUE(w().optRelay3(1)->isChecked());
    EXPECT_FALSE(w().optRelay3(0)->isChecked());

    // On a hidden window the closed matrix waits for the next update.
    w().hide();
    // On a hidden window Cancel ends edit mode but keeps the ticks until the next update draws the
    // device's masks.
    w().cmdRelaySet->click();
    w().chkRelay4(9)->click();
    w().cmdRelayCancel->click();
    EXPECT_FALSE(w().RelayEditMode());
    EXPECT_TRUE(w().chkRelay4(9)->isChecked());
    update(QStringLiteral("GetRelayCombineMask(1,2)=1 GetRelayCombineMask(2,15)=1"));
    EXPECT_FALSE(w().chkRelay4(9)->isChecked());
}

// All five relays start with OR. Choosing AND on relay 3 clears only relay 3's OR option, and a
// second click keeps AND. Relay 3 sends 0x8000 and the others send 0x4000.
TEST_F(RelayEditorTest, TheAndOptionOfOneRelayClearsOnlyItsOwnOr) {
    update(
        QStringLiteral("GetRelayCombineMask(0,14)=1 GetRelayCombineMask(1,14)=1 GetRelayCombineMask(2,14)=1 "
                       "GetRelayCombineMask(3,14)=1 GetRelayCombineMask(4,14)=1"));
    w().cmdRelaySet->click();
    w().optRelay3(1)->click();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(w().optRelay(n)(0)->isChecked(), n != 3) << n;
        EXPECT_EQ(w().optRelay(n)(1)->isChecked(), n == 3) << n;
    }
    // A click on the selected one keeps it.
    w().optRelay3(1)->click();
    EXPECT_TRUE(w().optRelay3(1)->isChecked());
    EXPECT_FALSE(w().optRelay3(0)->isChecked());
    w().cmdRelayAssume->click();
    EXPECT_EQ(sentMask(3), 0x8000);
    for (int n : {1, 2, 4, 5})
        EXPECT_EQ(sentMask(n), 0x4000) << n;
}

TEST_F(RelayEditorTest, ARelayWithNeitherOrNorAndIsShownSoAndGoesBackAsItCame) {
    // Relay 1 ORs, 2 has neither, 3 neither with an event, 4 both, 5 ANDs.
    update(
        QStringLiteral("GetRelayCombineMask(0,14)=1 GetRelayCombineMask(2,0)=1 GetRelayCombineMask(3,14)=1 "
                       "GetRelayCombineMask(3,15)=1 GetRelayCombineMask(4,15)=1"));
    // Relay 2 has no bit set and relay 3 has only bit 0, so neither option is ticked for them;
    // relay 4 has both bits, so both of its options are ticked.
    const bool shown[5][2] = {{true, false}, {false, false}, {false, false}, {true, true}, {false, true}};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(w().optRelay(n)(0)->isChecked(), shown[n - 1][0]) << n;
        EXPECT_EQ(w().optRelay(n)(1)->isChecked(), shown[n - 1][1]) << n;
    }
    // Another relay changed: the untouched ones go back with their bits 14 and 15 as they came.
    w().cmdRelaySet->click();
    // Box 2 on relay 1 adds 0x0004 to its 0x4000. The relays left alone send their stored bits 14
    // and 15 unchanged, whether both, neither or one of them is set.
    w().chkRelay1(2)->click();
    w().cmdRelayAssume->click();
    EXPECT_EQ(sentMask(1), 0x4000 | 0x0004);
    EXPECT_EQ(sentMask(2), 0x0000);
    EXPECT_EQ(sentMask(3), 0x0001);
    EXPECT_EQ(sentMask(4), 0xC000);
    EXPECT_EQ(sentMask(5), 0x8000);
    // The bytes of the stored telegram, relay by relay, low byte first.
    const Bytes payload = values().GetRelayParameter();
    ASSERT_EQ(payload.size(), 26u);
    EXPECT_EQ(Bytes(payload.begin() + 6, payload.begin() + 16),
              (Bytes{0x04, 0x40, 0x00, 0x00, 0x01, 0x00, 0x00, 0xC0, 0x00, 0x80}));

    // A click chooses one of the two, from neither and from both.
    w().optRelay2(1)->click();
    // From neither, option 1 on relay 2 gives AND only; from both, option 0 on relay 4 gives OR
    // only, so they send 0x8000 and 0x4000.
    w().optRelay4(0)->click();
    EXPECT_FALSE(w().optRelay2(0)->isChecked());
    EXPECT_TRUE(w().optRelay2(1)->isChecked());
    EXPECT_TRUE(w().optRelay4(0)->isChecked());
    EXPECT_FALSE(w().optRelay4(1)->isChecked());
    w().cmdRelayAssume->click();
    EXPECT_EQ(sentMask(2), 0x8000);
    EXPECT_EQ(sentMask(4), 0x4000);
}

// Rows 1 and 5 of relay 2 are hidden but ticked through setChecked. Assume sends them as 0 and
// unticks them, while the shown box 0 goes out as 0x0001 together with the OR bit. Relay 1 is
// untouched and sends its 0x4000. The stored telegram has 26 bytes and starts with 0x0A, 0x8A.
TEST_F(RelayEditorTest, ARowHiddenForAMissingFeatureGoesOutAsZeroAndUnticked) {
    // One detector module: rows 1 and 3 hidden; no learned holes: rows 4..8 hidden. Every
    // relay ORs.
    update(QStringLiteral(
        "GetHasTwoDetectors=0 GetRelayCombineMask(0,14)=1 GetRelayCombineMask(1,14)=1 "
        "GetRelayCombineMask(2,14)=1 GetRelayCombineMask(3,14)=1 GetRelayCombineMask(4,14)=1"));
    ASSERT_TRUE(w().chkRelay2(1)->isHidden());
    ASSERT_TRUE(w().chkRelay2(5)->isHidden());
    ASSERT_FALSE(w().chkRelay2(0)->isHidden());
    w().cmdRelaySet->click();
    w().chkRelay2(1)->setChecked(true); // held over from an earlier device
    w().chkRelay2(5)->setChecked(true);
    w().chkRelay2(0)->click();
    w().chkRelay5(2)->click();
    w().cmdRelayAssume->click();

    const Bytes payload = values().GetRelayParameter();
    ASSERT_EQ(payload.size(), 26u);
    EXPECT_EQ(payload[0], 0x0A);
    EXPECT_EQ(payload[1], 0x8A);
    // These four bytes depend on the serial that update puts in label 0.
    EXPECT_EQ(Bytes(payload.begin() + 2, payload.begin() + 6), (Bytes{0x00, 0xBC, 0x61, 0x4E}));
    EXPECT_EQ(sentMask(2), 0x0001 | 0x4000);
    EXPECT_EQ(sentMask(5), 0x0004 | 0x4000);
    EXPECT_EQ(sentMask(1), 0x4000);
    EXPECT_FALSE(w().chkRelay2(1)->isChecked());
    EXPECT_FALSE(w().chkRelay2(5)->isChecked());
    EXPECT_TRUE(w().chkRelay2(0)->isChecked());
    EXPECT_TRUE(w().RelayEditMode()) << "sending keeps the editor open";
}

// With no model yet, both Assume buttons send nothing and leave CommandPending false, and Cancel
// still ends relay edit mode.
TEST_F(RelayEditorTest, AssumeBeforeAnyDeviceSendsNothing) {
    ASSERT_FALSE(gQuendValues);
    w().cmdRelaySet->click();
    w().cmdRelayAssume->click();
    w().cmdSensorTempAlarmSet->click();
    w().cmdSensorTempAlarmAssume->click();
    EXPECT_FALSE(w().CommandPending());
    w().cmdRelayCancel->click();
    EXPECT_FALSE(w().RelayEditMode());
}

// ---- sensor temperature alarms ----

TEST_F(RelayEditorTest, SetFillsTheBoxesSpinnersAndToolTipsFromTheLabels) {
    // Sensors 2 and 3 have no alarm value and show 0.0. The spinners count in tenths, so 45.5
    // becomes 455 and 100 becomes 1000.
    update(QStringLiteral("GetNTCAlarmValue(0)=60 GetNTCAlarmValue(1)=45.5 GetNTCAlarmValue(4)=100"));
    ASSERT_EQ(w().lblSensorTempAlarm(0)->text(), QStringLiteral("60.0"));
    // The yellow box must turn back to the window colour when edit mode is entered.
    SetTextBoxBackColor(w().txtSensorTempAlarm(2), vbYellow); // an earlier refused send
    w().cmdSensorTempAlarmSet->click();
    EXPECT_TRUE(w().SensorTempAlarmEditMode());
    const struct {
        const char* text;
        int spin;
    } expected[5] = {{"60.0", 600}, {"45.5", 455}, {"0.0", 0}, {"0.0", 0}, {"100.0", 1000}};
    // In edit mode the unit label sits 1080 twips right of the box; outside edit mode it sits 850
    // twips right of the value label.
    const int editOffset = TwipsToPixels(1080);
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(w().txtSensorTempAlarm(s)->text(), QString::fromLatin1(expected[s].text));
        EXPECT_EQ(w().ctrSensorTempAlarm(s)->Value(), expected[s].spin);
        EXPECT_EQ(w().txtSensorTempAlarm(s)->toolTip(),
                  QStringLiteral("0.0 - 100.0 ") + w().lblSensorTempAlarmUnit(s)->text());
        EXPECT_EQ(TextBoxBackColor(w().txtSensorTempAlarm(s)), vbWindowBackground);
        EXPECT_TRUE(w().lblSensorTempAlarm(s)->isHidden());
        EXPECT_FALSE(w().txtSensorTempAlarm(s)->isHidden());
        EXPECT_FALSE(w().ctrSensorTempAlarm(s)->isHidden());
        EXPECT_EQ(w().lblSensorTempAlarmUnit(s)->x(), w().txtSensorTempAlarm(s)->x() + editOffset);
    }
    EXPECT_EQ(w().lblSensorTempAlarmUnit(0)->text(), QStringLiteral("°C"));
    EXPECT_TRUE(w().cmdSensorTempAlarmSet->isHidden());
    EXPECT_FALSE(w().cmdSensorTempAlarmCancel->isHidden());
    EXPECT_FALSE(w().cmdSensorTempAlarmAssume->isHidden());

    // One click up: a tenth of a degree.
    w().ctrSensorTempAlarm(0)->upButton()->click();
    EXPECT_EQ(w().ctrSensorTempAlarm(0)->Value(), 601);
    EXPECT_EQ(w().txtSensorTempAlarm(0)->text(), QStringLiteral("60.1"));
    w().ctrSensorTempAlarm(4)->upButton()->click();
    EXPECT_EQ(w().txtSensorTempAlarm(4)->text(), QStringLiteral("100.0")) << "stops at the maximum";

    // Cancel puts each label back on its box's position and hides the box and the spinner. The
    // label keeps the device's 60.0, not the stepped 60.1.
    w().cmdSensorTempAlarmCancel->click();
    EXPECT_FALSE(w().SensorTempAlarmEditMode());
    const int showOffset = TwipsToPixels(850);
    for (int s = 0; s < 5; ++s) {
        EXPECT_FALSE(w().lblSensorTempAlarm(s)->isHidden());
        EXPECT_TRUE(w().txtSensorTempAlarm(s)->isHidden());
        EXPECT_TRUE(w().ctrSensorTempAlarm(s)->isHidden());
        EXPECT_EQ(w().lblSensorTempAlarm(s)->pos(), w().txtSensorTempAlarm(s)->pos());
        EXPECT_EQ(w().lblSensorTempAlarmUnit(s)->x(), w().lblSensorTempAlarm(s)->x() + showOffset);
    }
    EXPECT_EQ(w().lblSensorTempAlarm(0)->text(), QStringLiteral("60.0")) << "the device's value stays";
}

// Set followed by Cancel first loads 600 into spinner 0. A label of "?" or "250.0" is copied into
// the box as it stands, while the spinners keep the values they already had, 600 and 0.
TEST_F(RelayEditorTest, ACaptionThatIsNoNumberLeavesTheSpinnerWhereItWas) {
    update(QStringLiteral("GetNTCAlarmValue(0)=60"));
    w().cmdSensorTempAlarmSet->click();
    w().cmdSensorTempAlarmCancel->click();
    ASSERT_EQ(w().ctrSensorTempAlarm(0)->Value(), 600);
    w().lblSensorTempAlarm(0)->setText(QStringLiteral("?"));
    w().lblSensorTempAlarm(1)->setText(QStringLiteral("250.0")); // beyond the spinner's range
    w().cmdSensorTempAlarmSet->click();
    EXPECT_EQ(w().txtSensorTempAlarm(0)->text(), QStringLiteral("?"));
    EXPECT_EQ(w().ctrSensorTempAlarm(0)->Value(), 600);
    EXPECT_EQ(w().txtSensorTempAlarm(1)->text(), QStringLiteral("250.0"));
    EXPECT_EQ(w().ctrSensorTempAlarm(1)->Value(), 0);
}

TEST_F(RelayEditorTest, FahrenheitShownStillEditsAndSendsCelsius) {
    gTempUnit = 2;
    update(QStringLiteral("GetNTCAlarmValue(0)=60 TEM_GetNTCTemperature(0)=20 GetNTCbeta(0)=3950"));
    ASSERT_EQ(w().lblSensorTemp(0)->text(), QStringLiteral("68.0 °F"));
    ASSERT_EQ(w().lblSensorTempAlarm(0)->text(), QStringLiteral("60.0"));
    w().cmdSensorTempAlarmSet->click();
    EXPECT_EQ(w().txtSensorTempAlarm(0)->text(), QStringLiteral("60.0"));
    w().ctrSensorTempAlarm(0)->upButton()->click();
    w().cmdSensorTempAlarmAssume->click();

    const Bytes payload = values().GetTemperatureParameter();
    ASSERT_EQ(payload.size(), 46u);
    EXPECT_EQ(payload[1], 0x89);
    EXPECT_EQ(Byte2Float(payload[6], payload[7], payload[8], payload[9]), std::optional<float>(60.1f));
    EXPECT_EQ(payload[26] * 256 + payload[27], 3950) << "the device's beta value";
    EXPECT_TRUE(w().SensorTempAlarmEditMode()) << "sending keeps the editor open";
}

// 100.1 is above the 100.0 maximum, so only box 3 turns yellow and no telegram is stored; entering
// Set again clears the mark.
TEST_F(RelayEditorTest, AnAlarmTemperatureOutOfRangeMarksItsBoxAndSendsNothing) {
    update(QStringLiteral("GetNTCAlarmValue(0)=60"));
    w().cmdSensorTempAlarmSet->click();
    w().txtSensorTempAlarm(3)->setText(QStringLiteral("100.1"));
    w().cmdSensorTempAlarmAssume->click();
    EXPECT_EQ(TextBoxBackColor(w().txtSensorTempAlarm(3)), vbYellow);
    EXPECT_EQ(TextBoxBackColor(w().txtSensorTempAlarm(0)), vbWindowBackground);
    EXPECT_TRUE(values().GetTemperatureParameter().empty());
    // Entering again clears the mark.
    w().cmdSensorTempAlarmSet->click();
    EXPECT_EQ(TextBoxBackColor(w().txtSensorTempAlarm(3)), vbWindowBackground);
}

} // namespace
