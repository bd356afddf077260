// frmExtinguishSettings: the edit pattern with command 0x88 on the real device window.
#include "plugins/common/form_text_box.h"
#include "service/dialogs/frm_extinguish_settings.h"
#include "service/dialogs/service_dialogs.h"
#include "service/dialogs/tests/dialogs_fixture.h"

namespace {

using dialogstest::DialogsTest;

// Module 1 has a manual-release line and reports 10000 / 2000 / 5; module 0 is internal.
const char* const kModules = "EXT_GetSerialNum(0)=100 EXT_GetParameterID(0)=0001.002.017 "
                             "EXT_GetHasManualActivationLine(0)=1 EXT_GetAlarmResistorValue(0)=1 "
                             "EXT_GetSerialNum(1)=4711 EXT_GetParameterID(1)=0001.001.017 "
                             "EXT_GetHasManualActivationLine(1)=1 EXT_GetIsOnline(1)=1 ";

// Module 1 carries the resistor values that most tests edit.
class ExtinguishSettings : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        deviceWith(QString::fromLatin1(kModules) + QStringLiteral("EXT_GetAlarmResistorValue(1)=10000 "
                                                                  "EXT_GetNormalResistorValue(1)=2000 "
                                                                  "EXT_GetResistorValueTolerance(1)=5"));
    }
    frmExtinguishSettings& settings() { return ExtinguishSettingsOf(window()); }
    // Fills the three boxes in the order alarm, normal, tolerance and clicks nothing.
    void type(const char* alarm, const char* normal, const char* tolerance) {
        settings().txtParameterValue(0)->setText(QString::fromLatin1(alarm));
        settings().txtParameterValue(1)->setText(QString::fromLatin1(normal));
        settings().txtParameterValue(2)->setText(QString::fromLatin1(tolerance));
    }
    // Any one failing check counts as edit mode: a hidden label, a shown box, a shown Assume or
    // Cancel, a hidden edit button, a running compare or a locked module list.
    bool displayMode() {
        frmExtinguishSettings& s = settings();
        for (int i = 0; i < 3; ++i) {
            if (s.lblParameterValue(i)->isHidden() || !s.txtParameterValue(i)->isHidden())
                return false;
        }
        return !s.cmdSettings->isHidden() && s.cmdSettingsAssume->isHidden() &&
               s.cmdSettingsCancel->isHidden() && !s.tmrCompareSettings.isEnabled() &&
               s.cboSerialNumber->isEnabled();
    }
};

TEST_F(ExtinguishSettings, OpensInDisplayModeWithTheRangesAsTooltips) {
    frmExtinguishSettings& s = settings();
    s.ShowExtSettings(1);
    EXPECT_EQ(s.txtParameterValue(0)->toolTip(), QStringLiteral("0 - 50000000 Ohm"));
    EXPECT_EQ(s.txtParameterValue(1)->toolTip(), QStringLiteral("0 - 50000000 Ohm"));
    EXPECT_EQ(s.txtParameterValue(2)->toolTip(), QStringLiteral("0 - 99 %"));
    EXPECT_TRUE(displayMode());
    EXPECT_TRUE(s.tmrRefresh.isEnabled());
    EXPECT_EQ(s.lblParameterValue(0)->text(), QStringLiteral("10000"));
    EXPECT_EQ(s.lblParameterValue(1)->text(), QStringLiteral("2000"));
    EXPECT_EQ(s.lblParameterValue(2)->text(), QStringLiteral("5"));
    EXPECT_EQ(s.txtParameterValue(0)->text(), QStringLiteral("10000"));
    EXPECT_EQ(s.picExtOnline->BackColor(), vbGreen);
    // A module with a manual-release line shows the buttons frame and hides frame 1, the note that
    // layout_test expects in the buttons' place.
    EXPECT_FALSE(s.fraButtons(0)->isHidden());
    EXPECT_TRUE(s.fraButtons(1)->isHidden());
    EXPECT_EQ(s.fraButtons(0)->BorderStyle(), 0);
}

TEST_F(ExtinguishSettings, AnInternalModuleShowsNoValuesAndNoButtons) {
    frmExtinguishSettings& s = settings();
    s.ShowExtSettings(1);
    // Setting the index alone does not re-read the module. Emitting activated stands in for a
    // user's pick.
    s.cboSerialNumber->setCurrentIndex(0);
    emit s.cboSerialNumber->activated(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.lblParameterValue(i)->text(), QString()) << i;
    EXPECT_TRUE(s.fraButtons(0)->isHidden());
    EXPECT_FALSE(s.fraButtons(1)->isHidden());
    EXPECT_EQ(s.picExtOnline->BackColor(), vbWindowBackground);
    // A module without a manual-release line alike.
    s.ShowExtSettings(4);
    EXPECT_TRUE(s.fraButtons(0)->isHidden());
}

TEST_F(ExtinguishSettings, AssumeSendsTheModuleValuesAndTheCompareEndsTheEdit) {
    frmExtinguishSettings& s = settings();
    s.ShowExtSettings(1);
    s.cmdSettings->click();
    EXPECT_FALSE(s.cboSerialNumber->isEnabled()) << "the module cannot change while editing";
    EXPECT_TRUE(s.lblParameterValue(0)->isHidden());
    EXPECT_FALSE(s.txtParameterValue(0)->isHidden());
    // Each box sits exactly over its label, so swapping them keeps the layout.
    EXPECT_EQ(s.txtParameterValue(0)->pos(), s.lblParameterValue(0)->pos());
    EXPECT_FALSE(s.cmdSettingsAssume->isHidden());
    EXPECT_TRUE(s.cmdSettings->isHidden());
    type("22000", "1000", "10");
    s.cmdSettingsAssume->click();

    const Bytes sent = values().GetExtinguisherParameter();
    // The block is 29 bytes: the ten-byte head, two four-byte resistors and the one-byte tolerance
    // 10.
    ASSERT_EQ(sent.size(), 29u);
    const Bytes head{10, 0x88, 0x00, 0xBC, 0x61, 0x4E, 0x00, 0x00, 0x12, 0x67};
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 10), head) << "device 12345678, module 4711";
    EXPECT_EQ(Bytes(sent.begin() + 10, sent.begin() + 19),
              (Bytes{0x46, 0xAB, 0xE0, 0x00, 0x44, 0x7A, 0x00, 0x00, 10}));
    // The compare timer starts only after the block is stored.
    EXPECT_TRUE(s.tmrCompareSettings.isEnabled());

    // The device still reports the old values: the edit stays, the hidden labels follow.
    timers.advanceMs(100);
    // The labels are hidden in edit mode, yet they already follow the device's reports.
    EXPECT_FALSE(displayMode());
    deviceWith(QString::fromLatin1(kModules) + QStringLiteral("EXT_GetAlarmResistorValue(1)=22000 "
                                                              "EXT_GetNormalResistorValue(1)=1000 "
                                                              "EXT_GetResistorValueTolerance(1)=10"));
    // The first tick after the device reports them ends the edit.
    timers.advanceMs(100);
    EXPECT_TRUE(displayMode());
    EXPECT_EQ(s.lblParameterValue(0)->text(), QStringLiteral("22000"));
}

TEST_F(ExtinguishSettings, ARefusedValueSendsNothingUntilCancel) {
    frmExtinguishSettings& s = settings();
    s.ShowExtSettings(1);
    s.cmdSettings->click();
    // 50000001 is one above the tooltip's upper bound; the other two values are valid.
    type("50000001", "1000", "10");
    s.cmdSettingsAssume->click();
    // One refused value keeps the whole 0x88 block from being stored.
    EXPECT_TRUE(values().GetExtinguisherParameter().empty());
    EXPECT_EQ(TextBoxBackColor(s.txtParameterValue(0)), vbYellow);
    EXPECT_EQ(TextBoxBackColor(s.txtParameterValue(1)), vbWindowBackground);
    // Nothing was sent, yet the compare keeps running; only Cancel ends the edit.
    timers.advanceMs(1000);
    EXPECT_FALSE(displayMode()) << "the compare runs on, the device never reports the text";
    // Cancel drops the typed text and the yellow mark.
    s.cmdSettingsCancel->click();
    EXPECT_TRUE(displayMode());
    EXPECT_EQ(s.lblParameterValue(0)->text(), QStringLiteral("10000"));
    // Editing again starts from the device's values on the window colour.
    s.cmdSettings->click();
    EXPECT_EQ(s.txtParameterValue(0)->text(), QStringLiteral("10000"));
    EXPECT_EQ(TextBoxBackColor(s.txtParameterValue(0)), vbWindowBackground);
}

// The menu opens module 0 non-modally, and close() also stops the refresh timer.
TEST_F(ExtinguishSettings, TheMenuOpensTheFirstModule) {
    window().mnuExtinguishSettings->trigger();
    frmExtinguishSettings& s = settings();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.isModal());
    EXPECT_EQ(s.SelectedModule, 0);
    EXPECT_TRUE(s.tmrRefresh.isEnabled());
    s.close();
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.tmrRefresh.isEnabled());
}

} // namespace
