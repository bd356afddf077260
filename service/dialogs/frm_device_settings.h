#pragma once
// frmDeviceSettings: two groups of device settings the device window does not edit, each in the
// edit pattern of SettingsEditGroup with its own buttons and compare timer, so they are edited
// independently: the manual release (alarm resistor, normal resistor, tolerance; command 0x81,
// every other field as the device reports it) and the beta values of the five NTC sensors
// (command 0x89, the alarm temperatures as the device reports them). The beta group is hidden
// for a device without temperature-sensor support. One refresh of 234 ms updates both.
#include "platform/form_timer.h"
#include "plugins/common/form_controls.h"
#include "service/dialogs/service_dialog.h"
#include "service/dialogs/settings_edit_group.h"
#include "service/values/command_inputs.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

class frmDeviceSettings : public ServiceDialog {
    Q_OBJECT
public:
    explicit frmDeviceSettings(frmDisplay& display);
    ~frmDeviceSettings() override;

    // Tooltips, the beta group by the device's features, both groups in display mode, refresh
    // started; the caller shows the dialog.
    void ShowDeviceSettings();
    void cmdSettings_Click();
    void cmdSettingsAssume_Click();
    void cmdSettingsCancel_Click();
    void tmrCompareSettings_Timer();
    void cmdBetaSettings_Click();
    void cmdBetaSettingsAssume_Click();
    void cmdBetaSettingsCancel_Click();
    void tmrCompareBetaSettings_Timer();
    void tmrRefresh_Timer();
    void cmdClose_Click() override;
    void RefreshDeviceSettings();

    // What commands 0x81 and 0x89 read of the dialog.
    DeviceSettingsInputs& inputs();

    ControlArray<FormFrame> fraDeviceSettings; // 0 manual release, 1 beta values
    // Manual release: 0 alarm resistor, 1 normal resistor, 2 tolerance.
    FormLabel* lblDeviceSettings = nullptr;
    ControlArray<FormLabel> lblParameterName;
    ControlArray<FormLabel> lblParameterValue;
    ControlArray<QLineEdit> txtParameterValue;
    ControlArray<FormLabel> lblParameterUnit;
    QPushButton* cmdSettings = nullptr;
    QPushButton* cmdSettingsAssume = nullptr;
    QPushButton* cmdSettingsCancel = nullptr;
    platform::FormTimer tmrCompareSettings;
    // Beta values, sensors 0..4.
    FormLabel* lblBetaFactorSettings = nullptr;
    ControlArray<FormLabel> lblBetaFactorName;
    ControlArray<FormLabel> lblBetaFactor;
    ControlArray<QLineEdit> txtBetaFactor;
    ControlArray<FormLabel> lblBetaFactorUnit;
    QPushButton* cmdBetaSettings = nullptr;
    QPushButton* cmdBetaSettingsAssume = nullptr;
    QPushButton* cmdBetaSettingsCancel = nullptr;
    platform::FormTimer tmrCompareBetaSettings;

    QPushButton* cmdClose = nullptr;
    platform::FormTimer tmrRefresh;

private:
    void Form_Load();
    void SetToolTips();
    void AssumeSettings();
    void AssumeBetaSettings();

    class Inputs;
    std::unique_ptr<SettingsEditGroup> settingsGroup_;
    std::unique_ptr<SettingsEditGroup> betaGroup_;
    std::unique_ptr<Inputs> inputs_;
};
