// frmDeviceSettings: two groups in the edit pattern, 0x81 and 0x89, edited independently.
#include "plugins/common/form_text_box.h"
#include "service/dialogs/frm_device_settings.h"
#include "service/dialogs/service_dialogs.h"
#include "service/dialogs/tests/dialogs_fixture.h"

namespace {

using dialogstest::DialogsTest;

// Every beta factor differs (3900 to 3904), so each sensor's place in the labels and in the sent
// block can be told apart. Only the sensor at index 2 reports an alarm temperature. The trailing
// space lets a test append another field.
const char* const kDevice =
    "GetHasTemperatureSensors=1 GetAlarmResistorValue=10000 GetNormalResistorValue=2000 "
    "GetResistorValueTolerance=5 GetNTCbeta(0)=3900 GetNTCbeta(1)=3901 GetNTCbeta(2)=3902 "
    "GetNTCbeta(3)=3903 GetNTCbeta(4)=3904 GetNTCAlarmValue(2)=60 ";

// The fixture loads kDevice before each test. Each group's edit state is read only from whether
// its own cancel button is shown.
class DeviceSettings : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        deviceWith(QString::fromLatin1(kDevice));
    }
    frmDeviceSettings& settings() { return DeviceSettingsOf(window()); }
    // The manual-release group is steered by cmdSettings and the beta group by cmdBetaSettings. A
    // group counts as editing exactly when its cancel button is not hidden.
    bool releaseEditing() { return !settings().cmdSettingsCancel->isHidden(); }
    bool betaEditing() { return !settings().cmdBetaSettingsCancel->isHidden(); }
};

TEST_F(DeviceSettings, OpensBothGroupsInDisplayMode) {
    frmDeviceSettings& s = settings();
    window().mnuDeviceSettings->trigger();
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.tmrRefresh.isEnabled());
    EXPECT_FALSE(s.fraDeviceSettings(1)->isHidden());
    EXPECT_FALSE(releaseEditing());
    EXPECT_FALSE(betaEditing());
    // Labels 0 and 2 show GetAlarmResistorValue and GetResistorValueTolerance, and beta label 3
    // shows GetNTCbeta(3), each as the device reports it.
    EXPECT_EQ(s.lblParameterValue(0)->text(), QStringLiteral("10000"));
    EXPECT_EQ(s.lblParameterValue(2)->text(), QStringLiteral("5"));
    EXPECT_EQ(s.lblBetaFactor(3)->text(), QStringLiteral("3903"));
    EXPECT_EQ(s.txtParameterValue(2)->toolTip(), QStringLiteral("0 - 99 %"));
    EXPECT_EQ(s.txtBetaFactor(0)->toolTip(), QStringLiteral("3400 - 4500 "))
        << "the empty unit leaves a blank";
    // Sensor names count from one, so index 4 reads "Sensor 5"; the text is German because the
    // fixture sets language 1.
    EXPECT_EQ(s.lblBetaFactorName(4)->text(), QStringLiteral("Temperatur Sensor 5"));
}

TEST_F(DeviceSettings, WithoutSensorSupportOnlyTheManualReleaseIsShown) {
    // TEM_GetHasNTC(0) is set, yet the beta frame follows GetHasTemperatureSensors=0 alone.
    deviceWith(QStringLiteral("GetHasTemperatureSensors=0 TEM_GetHasNTC(0)=1"));
    frmDeviceSettings& s = settings();
    // Called directly rather than through the menu, so the frames are laid out again from the new
    // values.
    s.ShowDeviceSettings();
    EXPECT_TRUE(s.fraDeviceSettings(1)->isHidden());
    EXPECT_FALSE(s.fraDeviceSettings(0)->isHidden());
}

TEST_F(DeviceSettings, ABetaOutOfRangeMarksItsBoxAndSendsNone) {
    frmDeviceSettings& s = settings();
    s.ShowDeviceSettings();
    // The boxes start from the device's values, so only box 3 has to change.
    s.cmdBetaSettings->click();
    // 3399 is one below the 3400 shown in the tooltip's range.
    s.txtBetaFactor(3)->setText(QStringLiteral("3399"));
    s.cmdBetaSettingsAssume->click();
    // One refused box keeps the whole 0x89 block from being stored.
    EXPECT_TRUE(values().GetTemperatureParameter().empty());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TextBoxBackColor(s.txtBetaFactor(i)), i == 3 ? vbYellow : vbWindowBackground) << i;
    // After a refusal the group stays in edit mode, so the value can be corrected.
    EXPECT_TRUE(betaEditing());

    // 4500 is the last value taken; the alarm temperatures go as the device reports them.
    s.txtBetaFactor(3)->setText(QStringLiteral("4500"));
    // The 46 bytes carry the command at index 1.
    s.cmdBetaSettingsAssume->click();
    const Bytes sent = values().GetTemperatureParameter();
    ASSERT_EQ(sent.size(), 46u);
    EXPECT_EQ(sent[1], 0x89);
    // The alarm temperature comes from the device's report, not from any box.
    EXPECT_EQ(Bytes(sent.begin() + 14, sent.begin() + 18), (Bytes{0x42, 0x70, 0x00, 0x00}))
        << "60.0 °C, sensor 3";
    // Bytes 26 to 35 hold five two-byte beta factors in sensor order. Only the fourth is the typed
    // value; the others are the device's.
    EXPECT_EQ(Bytes(sent.begin() + 26, sent.begin() + 36),
              (Bytes{0x0F, 0x3C, 0x0F, 0x3D, 0x0F, 0x3E, 0x11, 0x94, 0x0F, 0x40}));
}

TEST_F(DeviceSettings, TheTwoGroupsEditIndependently) {
    frmDeviceSettings& s = settings();
    s.ShowDeviceSettings();
    s.cmdSettings->click();
    s.txtParameterValue(0)->setText(QStringLiteral("22000"));
    s.cmdSettingsAssume->click();
    const Bytes sent = values().GetDeviceParameter();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[1], 0x81);
    // Bytes 6 to 9 carry the typed alarm resistor.
    EXPECT_EQ(Bytes(sent.begin() + 6, sent.begin() + 10), (Bytes{0x46, 0xAB, 0xE0, 0x00}));
    EXPECT_TRUE(s.tmrCompareSettings.isEnabled());
    // Only the group that sent something starts its compare timer.
    EXPECT_FALSE(s.tmrCompareBetaSettings.isEnabled());

    // The beta group can still be edited meanwhile.
    s.cmdBetaSettings->click();
    EXPECT_TRUE(betaEditing());
    s.txtBetaFactor(0)->setText(QStringLiteral("4000"));

    // The device takes the manual-release values: only that group returns to display mode.
    deviceWith(QString::fromLatin1(kDevice) + QStringLiteral("GetAlarmResistorValue=22000"));
    // 100 ms lets the manual-release compare tick at least once.
    timers.advanceMs(100);
    EXPECT_FALSE(releaseEditing());
    EXPECT_FALSE(s.tmrCompareSettings.isEnabled());
    EXPECT_TRUE(betaEditing());
    EXPECT_EQ(s.txtBetaFactor(0)->text(), QStringLiteral("4000"));
    // Nothing goes out for the beta group, because its Assume was never clicked.
    EXPECT_TRUE(values().GetTemperatureParameter().empty());

    // Cancelling the beta group leaves the other alone.
    s.cmdSettings->click();
    s.cmdBetaSettingsCancel->click();
    EXPECT_FALSE(betaEditing());
    EXPECT_TRUE(releaseEditing());
}

TEST_F(DeviceSettings, OpeningAgainAfterCloseResetsBothGroups) {
    frmDeviceSettings& s = settings();
    s.ShowDeviceSettings();
    s.show();
    s.cmdSettings->click();
    s.cmdBetaSettings->click();
    s.cmdBetaSettingsAssume->click();
    s.cmdClose->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.tmrRefresh.isEnabled());
    window().mnuDeviceSettings->trigger();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(releaseEditing());
    EXPECT_FALSE(betaEditing());
    EXPECT_FALSE(s.tmrCompareBetaSettings.isEnabled());
    EXPECT_TRUE(s.tmrRefresh.isEnabled());
    // In display mode each label is shown and its box hidden.
    EXPECT_FALSE(s.lblBetaFactor(0)->isHidden());
    EXPECT_TRUE(s.txtBetaFactor(0)->isHidden());
}

} // namespace
