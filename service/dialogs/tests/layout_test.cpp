// The three dialogs in the four languages: every shown control inside its parent, every text
// fitting its control, no overlaps, in display and in edit mode.
#include "service/dialogs/frm_device_settings.h"
#include "service/dialogs/frm_extinguish_details.h"
#include "service/dialogs/frm_extinguish_settings.h"
#include "service/dialogs/service_dialogs.h"
#include "service/dialogs/tests/dialogs_fixture.h"
#include "testsupport/layout_check.h"

namespace {

using dialogstest::DialogsTest;
using testsupport::LayoutProblems;

// Uses the base fixture directly, because this test needs no device preset.
TEST_F(DialogsTest, EveryLanguageFitsInDisplayAndEditMode) {
    // The widest values are used: the largest serial, software and parameter numbers, a 50000000
    // resistor and all eight failure bits valid, so every lamp and caption is shown.
    deviceWith(QStringLiteral(
        "GetHasTemperatureSensors=1 EXT_GetSerialNum(0)=4294967295 "
        "EXT_GetHasManualActivationLine(0)=1 EXT_GetAlarmResistorValue(0)=50000000 "
        "EXT_GetSoftwareNum(0)=6553.99.255 EXT_GetParameterID(0)=9999.999.255 "
        "EXT_GetValidFailureMask(0,0)=1 EXT_GetValidFailureMask(0,1)=1 EXT_GetValidFailureMask(0,2)=1 "
        "EXT_GetValidFailureMask(0,3)=1 EXT_GetValidFailureMask(0,4)=1 EXT_GetValidFailureMask(0,5)=1 "
        "EXT_GetValidFailureMask(0,6)=1 EXT_GetValidFailureMask(0,7)=1 "
        "GetAlarmResistorValue=50000000"));
    frmExtinguishDetails& details = ExtinguishDetailsOf(window());
    frmExtinguishSettings& module = ExtinguishSettingsOf(window());
    frmDeviceSettings& device = DeviceSettingsOf(window());
    // The dialogs are shown first, so the layout check sees their real visibility.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&details, &module, &device})
        dialog->show();
    for (int language = 1; language <= 4; ++language) {
        // SetLanguage re-captions all three dialogs; languages 1 to 4 are each checked.
        SetLanguage(language);
        const std::string where = "language " + std::to_string(language);
        details.ShowExtDetails(0);
        // LayoutProblems returns an empty string when nothing is wrong; otherwise its text appears
        // in the failure.
        EXPECT_EQ(LayoutProblems(&details), "") << where;
        module.ShowExtSettings(0);
        device.ShowDeviceSettings();
        EXPECT_EQ(LayoutProblems(&module), "") << where << ", display mode";
        EXPECT_EQ(LayoutProblems(&device), "") << where << ", display mode";
        // All three edit groups are opened before the edit-mode check.
        module.cmdSettings->click();
        device.cmdSettings->click();
        device.cmdBetaSettings->click();
        EXPECT_EQ(LayoutProblems(&module), "") << where << ", edit mode";
        EXPECT_EQ(LayoutProblems(&device), "") << where << ", edit mode";
        // Cancelling returns every group to display mode, so each language starts from the same
        // state.
        module.cmdSettingsCancel->click();
        device.cmdSettingsCancel->click();
        device.cmdBetaSettingsCancel->click();
        // The module without buttons shows the note in their place.
        module.ShowExtSettings(1);
        EXPECT_EQ(LayoutProblems(&module), "") << where << ", no manual release";
    }
}

} // namespace
