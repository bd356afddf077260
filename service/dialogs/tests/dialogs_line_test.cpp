// The three dialogs on the in-memory line with devsim's device 10: what goes out, and the edit
// modes ending by themselves once the device reports what was typed.
#include "service/dialogs/frm_device_settings.h"
#include "service/dialogs/frm_extinguish_details.h"
#include "service/dialogs/frm_extinguish_settings.h"
#include "service/dialogs/service_dialogs.h"
#include "service/dialogs/tests/dialogs_fixture.h"

namespace {

using dialogstest::DialogsOnLine;

// Copies bytes [from, to) of a frame. The caller keeps to <= b.size(), because nothing here checks
// the bounds.
Bytes slice(const Bytes& b, std::size_t from, std::size_t to) {
    return Bytes(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(to));
}

TEST_F(DialogsOnLine, TheModuleSettingsGoOutAndTheEditEndsWhenTheModuleReportsThem) {
    // connect announces the device with block 1, then runs 1500 ms of line time until the window
    // shows it.
    ASSERT_NO_FATAL_FAILURE(connect(QStringLiteral(
        "EXT_GetSerialNum(0)=4711 EXT_GetParameterID(0)=0001.001.017 EXT_GetHasManualActivationLine(0)=1 "
        "EXT_GetAlarmResistorValue(0)=10000 EXT_GetNormalResistorValue(0)=2000 "
        "EXT_GetResistorValueTolerance(0)=5")));
    window().mnuExtinguishSettings->trigger();
    frmExtinguishSettings& s = ExtinguishSettingsOf(window());
    ASSERT_EQ(s.lblParameterValue(0)->text(), QStringLiteral("10000"));
    s.cmdSettings->click();
    s.txtParameterValue(0)->setText(QStringLiteral("22000"));
    s.txtParameterValue(1)->setText(QStringLiteral("1000"));
    s.txtParameterValue(2)->setText(QStringLiteral("10"));
    s.cmdSettingsAssume->click();
    // runLine hands the window's writes to devsim in 10 ms steps. Only frames whose byte 3 is at
    // least 0x81 are recorded as commands.
    runLine(300);
    ASSERT_EQ(commands.size(), 1u);
    // The first ten bytes match the head that ExtinguishSettings expects in its stored block. Then
    // come the two resistors at four bytes each and the tolerance as the single byte 10.
    EXPECT_EQ(slice(commands[0], 2, 21), (Bytes{0x0A, 0x88, 0x00, 0xBC, 0x61, 0x4E, 0x00, 0x00, 0x12, 0x67,
                                                0x46, 0xAB, 0xE0, 0x00, 0x44, 0x7A, 0x00, 0x00, 10}));
    EXPECT_FALSE(s.cmdSettingsCancel->isHidden()) << "block 5 has not been read again yet";
    // The device does not answer a command: after the time-out block 5 shows the values.
    runLine(1500);
    // Here the edit ends by the compare alone, with no cancel.
    EXPECT_TRUE(s.cmdSettingsCancel->isHidden());
    EXPECT_FALSE(s.tmrCompareSettings.isEnabled());
    EXPECT_EQ(s.lblParameterValue(0)->text(), QStringLiteral("22000"));
    EXPECT_EQ(s.lblParameterValue(2)->text(), QStringLiteral("10"));
    // The module list, locked while editing, is enabled again.
    EXPECT_TRUE(s.cboSerialNumber->isEnabled());
}

TEST_F(DialogsOnLine, TheDeviceSettingsStartNoCompareOfTheSettingsEditor) {
    ASSERT_NO_FATAL_FAILURE(connect(
        QStringLiteral("GetHasTemperatureSensors=1 GetAlarmResistorValue=10000 GetNormalResistorValue=2000 "
                       "GetResistorValueTolerance=5 GetNTCbeta(0)=3900 GetNTCbeta(1)=3900 GetNTCbeta(2)=3900 "
                       "GetNTCbeta(3)=3900 GetNTCbeta(4)=3900 GetNTCAlarmValue(0)=55.5")));
    window().mnuDeviceSettings->trigger();
    frmDeviceSettings& s = DeviceSettingsOf(window());
    s.cmdSettings->click();
    s.txtParameterValue(1)->setText(QStringLiteral("1500"));
    s.cmdSettingsAssume->click();
    // The beta edit opens before the line runs, so it is still open when the manual-release values
    // come back.
    s.cmdBetaSettings->click();
    runLine(300);
    ASSERT_EQ(commands.size(), 1u);
    // Only the manual-release command 0x81 is on the line; nothing beta-related has been sent yet.
    EXPECT_EQ(commands[0][3], 0x81);
    // The window's settings editor shows the device: its compare does not start.
    EXPECT_FALSE(window().tmrCompareSettings.isEnabled());
    runLine(1500);
    EXPECT_EQ(s.lblParameterValue(1)->text(), QStringLiteral("1500"));
    EXPECT_TRUE(s.cmdSettingsCancel->isHidden()) << "the manual release is back in display mode";
    EXPECT_FALSE(s.cmdBetaSettingsCancel->isHidden()) << "the beta values are still being edited";
    EXPECT_FALSE(window().tmrCompareSettings.isEnabled());

    // The beta values, with the device's alarm temperatures.
    s.txtBetaFactor(0)->setText(QStringLiteral("4100"));
    s.cmdBetaSettingsAssume->click();
    // 2000 ms covers the write, the read-back of the block and the beta compare.
    runLine(2000);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1][3], 0x89);
    EXPECT_EQ(slice(commands[1], 8, 12), (Bytes{0x42, 0x5E, 0x00, 0x00}))
        << "55.5 °C as the device reports it";
    // The window's own sensor-temperature alarm compare stays off, as its settings compare does
    // above.
    EXPECT_FALSE(window().tmrCompareSensorTempAlarmSet.isEnabled());
    EXPECT_EQ(s.lblBetaFactor(0)->text(), QStringLiteral("4100"));
    EXPECT_TRUE(s.cmdBetaSettingsCancel->isHidden());
}

TEST_F(DialogsOnLine, TheMessagesButtonShowsTheDetailsOfItsModuleInTheCurrentLanguage) {
    ASSERT_NO_FATAL_FAILURE(connect(QStringLiteral(
        "EXT_GetSerialNum(7)=4711 EXT_GetValidFailureMask(7,2)=1 EXT_GetActualFailures(7,2)=1")));
    // The details take gCurLanguage when they open, so they show English here although the fixture
    // set German.
    gCurLanguage = 2;
    window().cmdExtinguisherMessages(7)->click();
    frmExtinguishDetails& d = ExtinguishDetailsOf(window());
    EXPECT_TRUE(d.isVisible());
    // The dialog is non-modal, so the window keeps polling while it is open.
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.SelectedModule, 7);
    EXPECT_EQ(d.lblSerialNo->text(), QStringLiteral("4711"));
    EXPECT_EQ(d.lblErr(2)->text(), QStringLiteral("Fault ignition line"));
    // Bit 2 is both valid and active, so its lamp turns yellow.
    EXPECT_EQ(d.picErr(2)->BackColor(), vbYellow);
    EXPECT_TRUE(commands.empty()) << "the details send nothing";
    // The window keeps polling meanwhile.
    ASSERT_NO_FATAL_FAILURE(runLine(1000));
    EXPECT_TRUE(d.tmrRefresh.isEnabled());
}

} // namespace
