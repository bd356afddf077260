// The settings and airflow editors of the device window with the class behind them: edit
// mode from the device's values, the spinners, the checks, "Standard" and what reaches the
// line.
#include "plugins/common/form_text_box.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/tests/ostrel_editor_fixture.h"

#include <QToolButton>
#include <algorithm>

using ostreltest::OstrelEditorFixture;

namespace {

// The empty subclass only gives these tests their own group name on top of the shared fixture.
class OstrelSettingsEditor : public OstrelEditorFixture {};

} // namespace

TEST_F(OstrelSettingsEditor, EditModeStartsFromTheDevicesValuesWithRangesInTheToolTips) {
    firstPass();
    frmOstrel* f = w();
    // The box is set yellow first, so the test proves that opening the editor resets the colour.
    SetTextBoxBackColor(f->txtAlarmDelay, vbYellow); // left from a refused send
    f->cmdSettings->click();
    EXPECT_TRUE(f->lblSensitivity->isHidden());
    EXPECT_FALSE(f->txtSensitivity->isHidden());
    EXPECT_FALSE(f->ctrSensitivity->isHidden());
    EXPECT_FALSE(f->cmdSettingsAssume->isHidden());
    EXPECT_EQ(f->txtSensitivity->text(), QStringLiteral("0.150"));
    // The spinner counts thousandths: 150 is shown as 0.150.
    EXPECT_EQ(f->ctrSensitivity->Value(), 150);
    // An increment of 100 thousandths makes one arrow click add 0.100, so 0.150 becomes 0.250.
    EXPECT_EQ(f->ctrSensitivity->Increment(), 100);
    // Minutes and seconds split one delay: 1 and 30 is 90 s.
    EXPECT_EQ(f->txtFaultDelayMinutes->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txtFaultDelaySeconds->text(), QStringLiteral("30"));
    EXPECT_EQ(TextBoxBackColor(f->txtAlarmDelay), vbWindowBackground);
    EXPECT_EQ(f->txtSensitivity->toolTip(), QStringLiteral("0.010 - 2.000 %/m"));
    EXPECT_EQ(f->txtPreAlarmThreshold->toolTip(), QStringLiteral("10 - 80 %"));
    EXPECT_EQ(f->txtAlarmDelay->toolTip(), QStringLiteral("0 - 60 s"));
    // The fault delay from the device's limits, not from the spinners.
    EXPECT_EQ(f->txtFaultDelayMinutes->toolTip(), QStringLiteral("0 min 10 s - 60 min 0 s"));
    // Both halves show the same tooltip, because the limits apply to the combined delay.
    EXPECT_EQ(f->txtFaultDelaySeconds->toolTip(), f->txtFaultDelayMinutes->toolTip());
    EXPECT_TRUE(dialogs.boxes.empty());

    // The arrows write the text; typing does not move the spinner.
    f->ctrSensitivity->upButton()->click();
    EXPECT_EQ(f->txtSensitivity->text(), QStringLiteral("0.250"));
    // Typed text does not reach the spinner. The spinner still holds its old value, so the up
    // arrow writes 11 over the typed 33.
    f->txtAlarmDelay->setText(QStringLiteral("33"));
    f->ctrAlarmDelay->upButton()->click();
    EXPECT_EQ(f->txtAlarmDelay->text(), QStringLiteral("11"));

    f->cmdSettingsCancel->click();
    EXPECT_FALSE(f->lblSensitivity->isHidden());
    EXPECT_TRUE(f->txtSensitivity->isHidden());
    EXPECT_TRUE(f->ctrSensitivity->isHidden());
    // Cancel returns to the labels without sending anything.
    EXPECT_EQ(commandsSent(), std::vector<int>{});
}

TEST_F(OstrelSettingsEditor, ValuesTheDeviceReportsOutOfRangeOpenTheEditorMarkedWithOneBox) {
    // Each case: the settings block (airflow range, fault delay in s, sensitivity, alarm delay,
    // pre-alarm threshold) and the text boxes that open yellow. The limits: range 1..50 %,
    // fault delay 10..3600 s, sensitivity 0.010..2.000 %/m, alarm delay 0..60 s, pre-alarm
    // 10..80 %.
    struct Case {
        const char* name;
        Bytes settings;
        std::vector<int> yellow; // 0 sensitivity, 1 pre-alarm, 2 alarm delay, 3 range, 4 and 5 fault delay
    };
    const Case cases[] = {
        {"all inside", Settings(5, 90, 150, 10, 50), {}},
        {"pre-alarm above", Settings(5, 90, 150, 10, 90), {1}},
        // What a device sends before it was set up: zeros below most limits.
        {"zeros", Settings(0, 0, 0, 0, 0), {0, 1, 3, 4, 5}},
        {"sensitivity and fault delay below", Settings(5, 5, 5, 10, 50), {0, 4, 5}},
        {"alarm delay and fault delay above", Settings(5, 3601, 150, 61, 50), {2, 4, 5}},
    };
    for (const Case& c : cases) {
        firstPass(c.settings);
        frmOstrel* f = w();
        // The list is cleared right before the click, so only boxes raised by this opening are
        // counted.
        dialogs.boxes.clear();
        f->cmdSettings->click();
        // The editor is open whatever the values.
        EXPECT_FALSE(f->txtSensitivity->isHidden()) << c.name;
        EXPECT_FALSE(f->cmdSettingsAssume->isHidden()) << c.name;
        const FormLabel* labels[] = {f->lblSensitivity,  f->lblPreAlarmThreshold, f->lblAlarmDelay,
                                     f->lblAirFlowRange, f->lblFaultDelayMinutes, f->lblFaultDelaySeconds};
        QLineEdit* boxes[] = {f->txtSensitivity,  f->txtPreAlarmThreshold, f->txtAlarmDelay,
                              f->txtAirFlowRange, f->txtFaultDelayMinutes, f->txtFaultDelaySeconds};
        for (int i = 0; i < 6; ++i) {
            const bool marked = std::find(c.yellow.begin(), c.yellow.end(), i) != c.yellow.end();
            // Each editor shows what its label shows, marked or not.
            EXPECT_EQ(boxes[i]->text(), labels[i]->text()) << c.name << ", box " << i;
            EXPECT_EQ(TextBoxBackColor(boxes[i]), marked ? vbYellow : vbWindowBackground)
                << c.name << ", box " << i;
        }
        if (c.yellow.empty()) {
            EXPECT_TRUE(dialogs.boxes.empty()) << c.name;
        } else {
            // A single box covers every marked field, however many are out of range.
            ASSERT_EQ(dialogs.boxes.size(), 1u) << c.name;
            EXPECT_EQ(
                dialogs.boxes[0].prompt,
                QStringLiteral("Das Gerät meldet Werte außerhalb ihres Bereichs; sie sind gelb markiert."));
            EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA MIRDAN"));
            EXPECT_EQ(dialogs.boxes[0].style, vbExclamation | vbOKOnly);
        }
        // The editor is closed so that the next case opens it again.
        f->cmdSettingsCancel->click();
    }

    // The device set right: the next edit opens unmarked from the new values, without a box.
    firstPass(Settings(0, 0, 0, 0, 0));
    w()->cmdSettings->click();
    w()->cmdSettingsCancel->click();
    dialogs.boxes.clear();
    // New values arrive while the window is in display mode. The next opening reads them afresh,
    // and the yellow marks of the earlier opening do not carry over.
    hand(Settings(5, 90, 500, 10, 50));
    w()->cmdSettings->click();
    EXPECT_EQ(w()->lblSensitivity->text(), QStringLiteral("0.500"));
    EXPECT_EQ(w()->txtSensitivity->text(), QStringLiteral("0.500"));
    EXPECT_EQ(w()->ctrSensitivity->Value(), 500);
    EXPECT_EQ(TextBoxBackColor(w()->txtSensitivity), vbWindowBackground);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OstrelSettingsEditor, AssumeNormalisesWhatPassesAndLeavesTheRestAsTyped) {
    firstPass();
    frmOstrel* f = w();
    f->cmdSettings->click();
    // A comma is taken as the decimal sign. An accepted value is written back as parsed, so "0,15"
    // becomes "0.15", not "0.150".
    f->txtSensitivity->setText(QStringLiteral("0,15"));
    // Seconds are whole numbers, so 29.6 is rounded to 30.
    f->txtFaultDelaySeconds->setText(QStringLiteral("29.6"));
    f->txtAlarmDelay->setText(QStringLiteral("1.2.3"));
    f->cmdSettingsAssume->click();
    EXPECT_EQ(f->txtSensitivity->text(), QStringLiteral("0.15"));
    EXPECT_EQ(f->txtFaultDelaySeconds->text(), QStringLiteral("30"));
    EXPECT_EQ(f->txtAlarmDelay->text(), QStringLiteral("1.2.3"));
    // The builder refuses it: yellow, nothing sent, still editing.
    EXPECT_EQ(TextBoxBackColor(f->txtAlarmDelay), vbYellow);
    EXPECT_EQ(commandsSent(), std::vector<int>{});
    EXPECT_FALSE(f->cmdSettingsAssume->isHidden());

    // An empty box is no number either.
    f->txtAlarmDelay->clear();
    f->cmdSettingsAssume->click();
    EXPECT_EQ(f->txtAlarmDelay->text(), QString());
    EXPECT_EQ(commandsSent(), std::vector<int>{});

    f->txtAlarmDelay->setText(QStringLiteral("12"));
    f->cmdSettingsAssume->click();
    // Command 129 goes out once, and only when every box parses and lies in range.
    EXPECT_EQ(commandsSent(), std::vector<int>{129});
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OstrelSettingsEditor, StandardFillsTheInputsOnlyAndAssumeSendsThem) {
    firstPass();
    frmOstrel* f = w();
    f->cmdSettings->click();
    f->chkFaultStore(1)->setChecked(true);
    f->chkLocalization(1)->setChecked(true);
    // The spinner values are saved to show that Standard writes only the text boxes and checks,
    // never the spinners.
    const int spinners[] = {f->ctrSensitivity->Value(), f->ctrPreAlarmThreshold->Value(),
                            f->ctrFaultDelaySeconds->Value()};

    f->cmdSettingsStandard->click();
    EXPECT_EQ(f->txtSensitivity->text(), QStringLiteral("0.010")); // the most sensitive
    EXPECT_EQ(f->txtPreAlarmThreshold->text(), QStringLiteral("60"));
    EXPECT_EQ(f->txtAlarmDelay->text(), QStringLiteral("10"));
    EXPECT_EQ(f->txtAirFlowRange->text(), QStringLiteral("30"));
    EXPECT_EQ(f->txtFaultDelayMinutes->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txtFaultDelaySeconds->text(), QStringLiteral("40"));
    EXPECT_TRUE(f->chkDelvari(1)->isChecked());
    for (QCheckBox* off :
         {f->chkFaultStore(1), f->chkDynamicAirflow(1), f->chkLocalization(1), f->chkAlarmAfterLoc(1)})
        EXPECT_FALSE(off->isChecked());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Überprüfen Sie die gesetzten Standardwerte\r\n"
                                                      "hinsichtlich der Anforderungen der jeweiligen "
                                                      "Applikation!"));
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA MIRDAN"));
    EXPECT_EQ(dialogs.boxes[0].style, vbInformation | vbOKOnly);
    EXPECT_EQ(f->ctrSensitivity->Value(), spinners[0]);
    EXPECT_EQ(f->ctrPreAlarmThreshold->Value(), spinners[1]);
    EXPECT_EQ(f->ctrFaultDelaySeconds->Value(), spinners[2]);
    EXPECT_EQ(commandsSent(), std::vector<int>{});
    // An arrow starts from the spinner's old value.
    f->ctrPreAlarmThreshold->upButton()->click();
    // The spinner still holds 50, so its arrow writes 51 over the standard 60. The test then types
    // 60 back.
    EXPECT_EQ(f->txtPreAlarmThreshold->text(), QStringLiteral("51"));
    f->txtPreAlarmThreshold->setText(QStringLiteral("60"));

    f->cmdSettingsAssume->click();
    ASSERT_EQ(commandsSent(), std::vector<int>{129});
    const Bytes p = lastSent(129);
    // The settings telegram is 53 bytes long, and the following checks read its fields at fixed
    // offsets.
    ASSERT_EQ(p.size(), 53u);
    EXPECT_EQ(p[12], 30);                                                    // airflow range
    EXPECT_EQ(Bytes(p.begin() + 13, p.begin() + 15), ostreltest::Word(100)); // 1 min 40 s
    EXPECT_EQ(Bytes(p.begin() + 19, p.begin() + 21), ostreltest::Word(10));  // 0.010
    EXPECT_EQ(p[21], 10);
    EXPECT_EQ(p[23], 60);
    EXPECT_EQ(p[32], 0x12); // DELVARI, and the device's air flow

    // The device reports the values: the editor goes back to display mode by itself.
    hand(Settings(30, 100, 10, 10, 60, 0x12));
    // The device's new report ends edit mode with no click.
    EXPECT_TRUE(f->txtSensitivity->isHidden());
    EXPECT_FALSE(f->cmdSettings->isHidden());
}

TEST_F(OstrelSettingsEditor, TheAirflowEditorOpensWithAnAirPressureOutOfRangeMarkedAndOneBox) {
    // 1500 hPa is above the editor's 700 to 1400.
    firstPass(ostreltest::Block(4, kSerial,
                                {{8, {0x23, 0x28, 0x1F, 0x40, 5, 6}},
                                 {14, {5}},
                                 {15, ostreltest::Word(90)},
                                 {17, {0x00, 0xC8, 0x05, 0xDC}},
                                 {21, ostreltest::Word(150)},
                                 {23, {10, 100, 50}},
                                 {34, {0x10}}}));
    frmOstrel* f = w();
    dialogs.boxes.clear();
    // Only the air pressure is outside its range, so it alone is marked, while altitude and fan
    // voltage stay unmarked.
    f->cmdAirFlowSet->click();
    EXPECT_FALSE(f->cmdAirFlowInit->isHidden());
    EXPECT_EQ(f->txtAirPressure->text(), f->lblAirPressure->text());
    EXPECT_EQ(TextBoxBackColor(f->txtAirPressure), vbYellow);
    EXPECT_EQ(TextBoxBackColor(f->txtAltitude), vbWindowBackground);
    EXPECT_EQ(TextBoxBackColor(f->txtFanVoltageNormal), vbWindowBackground);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].style, vbExclamation | vbOKOnly);
}

TEST_F(OstrelSettingsEditor, AirFlowEditorStandardAndChecks) {
    firstPass();
    frmOstrel* f = w();
    f->cmdAirFlowSet->click();
    EXPECT_EQ(f->txtAltitude->text(), QStringLiteral("200"));
    // The altitude spinner steps by 25. After Standard it still holds 200, so its arrow gives 225
    // rather than 25.
    EXPECT_EQ(f->ctrAltitude->Value(), 200);
    EXPECT_EQ(f->ctrAltitude->Increment(), 25);
    EXPECT_EQ(f->ctrAirPressure->Min(), 700);
    EXPECT_EQ(f->ctrAirPressure->Max(), 1400);
    // 9000 stands for 9.0 V, so one step down shows 8.9.
    EXPECT_EQ(f->ctrFanVoltageNormal->Value(), 9000);
    EXPECT_EQ(f->txtAltitude->toolTip(), QStringLiteral("0 - 9000 m"));
    EXPECT_EQ(f->txtAirPressure->toolTip(), QStringLiteral("700 - 1400 hPa"));
    EXPECT_EQ(f->txtFanVoltageNormal->toolTip(), QStringLiteral("6.0 - 12.0 V"));
    EXPECT_FALSE(f->cmdAirFlowInit->isHidden());
    EXPECT_TRUE(f->lblAltitude->isHidden());
    f->ctrFanVoltageNormal->downButton()->click();
    EXPECT_EQ(f->txtFanVoltageNormal->text(), QStringLiteral("8.9"));

    f->cmdAirFlowStandard->click();
    EXPECT_EQ(f->txtAltitude->text(), QStringLiteral("0"));
    EXPECT_EQ(f->txtAirPressure->text(), QStringLiteral("1013"));
    EXPECT_EQ(f->txtFanVoltageNormal->text(), QStringLiteral("9.0"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA MIRDAN"));
    EXPECT_EQ(commandsSent(), std::vector<int>{});
    f->ctrAltitude->upButton()->click();
    EXPECT_EQ(f->txtAltitude->text(), QStringLiteral("225"));

    // 9500 m passes the window's check but not the spinner's range; 12.3 V is above the
    // device's 12.0 V.
    f->txtAltitude->setText(QStringLiteral("9500"));
    f->txtFanVoltageNormal->setText(QStringLiteral("12,34"));
    f->cmdAirFlowInit->click();
    EXPECT_EQ(f->txtAltitude->text(), QStringLiteral("9500"));
    // The voltage is normalised to one decimal, with the comma accepted, so "12,34" becomes
    // "12.3", which is still above the limit.
    EXPECT_EQ(f->txtFanVoltageNormal->text(), QStringLiteral("12.3"));
    EXPECT_EQ(TextBoxBackColor(f->txtAltitude), vbYellow);
    EXPECT_EQ(TextBoxBackColor(f->txtFanVoltageNormal), vbYellow);
    EXPECT_EQ(commandsSent(), std::vector<int>{});
    EXPECT_FALSE(f->cmdAirFlowInit->isHidden());

    f->txtAltitude->setText(QStringLiteral("250"));
    f->txtFanVoltageNormal->setText(QStringLiteral("9,04"));
    f->cmdAirFlowInit->click();
    // "9,04" rounds to 9.0 and is written back as "9", while Standard writes "9.0".
    EXPECT_EQ(f->txtFanVoltageNormal->text(), QStringLiteral("9"));
    ASSERT_EQ(commandsSent(), std::vector<int>{131});
    // 0x83 is 131, the command number. 0x2328 is 9000 for 9 V, 0x00FA is the typed 250 m, and
    // 0x03F5 is the standard 1013 hPa.
    EXPECT_EQ(lastSent(131), (Bytes{0x07, 0x83, 0x00, 0x00, 0x01, 0x02, 0x23, 0x28, 0x00, 0xFA, 0x03, 0xF5}));
    f->cmdAirFlowCancel->click();
    EXPECT_FALSE(f->lblAltitude->isHidden());
    EXPECT_FALSE(f->cmdAirFlowSet->isHidden());
}
