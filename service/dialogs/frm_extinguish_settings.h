#pragma once
// frmExtinguishSettings: the manual-release settings of one extinguishing module (alarm
// resistor, normal resistor, tolerance), shown every 234 ms and changed with command 0x88 in
// the edit pattern of SettingsEditGroup. An internal module, or one without a manual-release
// line, shows no values and no buttons. While editing, the module list is disabled so the
// module cannot change under the typed values.
#include "platform/form_timer.h"
#include "plugins/common/form_controls.h"
#include "service/dialogs/service_dialog.h"
#include "service/dialogs/settings_edit_group.h"
#include "service/values/command_inputs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <memory>

class frmExtinguishSettings : public ServiceDialog {
    Q_OBJECT
public:
    explicit frmExtinguishSettings(frmDisplay& display);
    ~frmExtinguishSettings() override;

    // Tooltips, display mode, module index (0..9) selected, refresh started; the caller shows
    // the dialog.
    void ShowExtSettings(std::int16_t index);
    void cboSerialNumber_Click();
    void cmdSettings_Click();
    void cmdSettingsAssume_Click();
    void cmdSettingsCancel_Click();
    void tmrCompareSettings_Timer();
    void tmrRefresh_Timer();
    void cmdClose_Click() override;
    void RefreshExtSettings();

    // What command 0x88 reads of the dialog.
    ExtinguishSettingsInputs& inputs();

    // The module shown: the list index at the last click.
    int SelectedModule = 0;

    FormLabel* lblSerialNoLegend = nullptr;
    QComboBox* cboSerialNumber = nullptr;
    FormPicture* picExtOnline = nullptr;
    FormLabel* lblExtOnlineLegend = nullptr;
    FormLabel* lblExtSettings = nullptr;
    // 0 alarm resistor, 1 normal resistor, 2 tolerance.
    ControlArray<FormLabel> lblParameterName;
    ControlArray<FormLabel> lblParameterValue;
    ControlArray<QLineEdit> txtParameterValue;
    ControlArray<FormLabel> lblParameterUnit;
    ControlArray<FormFrame> fraButtons; // 0 the edit buttons, 1 the note without them
    QPushButton* cmdSettings = nullptr;
    QPushButton* cmdSettingsAssume = nullptr;
    QPushButton* cmdSettingsCancel = nullptr;
    FormLabel* lblExtinguishHasManAct = nullptr;
    QPushButton* cmdClose = nullptr;
    platform::FormTimer tmrRefresh;
    platform::FormTimer tmrCompareSettings;

private:
    void Form_Load();
    void SetToolTips();
    void AssumeCommand();

    class Inputs;
    std::unique_ptr<SettingsEditGroup> group_;
    std::unique_ptr<Inputs> inputs_;
};
