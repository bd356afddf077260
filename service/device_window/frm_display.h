#pragma once
// frmDisplay: the device window of the service program. It polls one device of number 10
// block by block, shows what the value model decoded on eight tabs, and offers the menus,
// the editors and the context help. The start form makes it through the shell's factory
// (SetDeviceWindowFactory) and reaches it through DeviceWindow.
//   frm_display.cpp           window, Form_Load, EditorLimits, what the shell calls
//   frm_display_layout*.cpp   the tabs and their controls, the menus
//   frm_display_handlers.cpp  menus, device search and selection, context help
//   frm_display_cycle.cpp     DataDecoder, the request and time-out timers, saving
//   frm_display_update.cpp    the display update
#include "link/bytes.h"
#include "platform/form_timer.h"
#include "plugins/common/form_controls.h"
#include "service/base/caption_pass.h"
#include "service/base/device_window.h"
#include "service/device_window/start_form.h"
#include "service/values/command_inputs.h"
#include "service/values/editor_limits.h"

#include "plugins/common/form_up_down.h"
#include "service/device_window/display_dialogs.h"
#include "service/device_window/display_states.h"
#include "service/device_window/poll_cycle.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ctlPelgor;
class ctlRelais;
class ctlStavik;
class DisplayCycle;
class DisplayWindowInputs;
class PollCycle;

class frmDisplay : public QMainWindow, public DeviceWindow {
    Q_OBJECT
public:
    // Design size of the client area in twips (15 twips per pixel).
    static constexpr int kClientWidthTwips = 12000;
    static constexpr int kClientHeightTwips = 9600;
    static constexpr int kTabCount = 8;

    // The dialogs, the report, the logger and the learning dialog come from the factory.
    frmDisplay(StartForm& startForm, const DisplayDialogsFactory& dialogs, QWidget* parent = nullptr);
    ~frmDisplay() override;

    // ---- DeviceWindow ----
    QWidget* window() override { return this; }
    void DataDecoder(const Bytes& telegram) override;
    QString SerialNoCaption() const override;
    void StopRequests() override;
    void DeviceSelection(const QString& serial) override;
    CaptionTargets* Captions() override { return &captions_; }

    // ---- load and the display ----
    void Form_Load();
    // The display update; the decoder calls it after each accepted block while the window
    // is shown.
    void UpdateDisplay();
    // The tooltips of the numeric editors from EditorLimits: "min - max unit".
    void SetEditorToolTips();
    const EditorLimits& editorLimits() const { return limits_; }
    EditorLimits& editorLimits() { return limits_; }

    // ---- what the display update keeps (frm_display_update*.cpp) ----
    // The indicator codes the two timers paint.
    display::LedStateTable LedStateTable;
    // The connected device's features; the report and the service dialogs read them.
    display::DeviceFeatures DeviceFeatures;
    // LearningActive, LocalizationActive, the suck-time windows and the learning supervision.
    display::LocalizationState Localization;
    // The localisation dialog's controls: the dialog's own once it is plugged in, else kept here.
    display::LocalizeLearnView& frmLocalizeLearn();
    void setLocalizeLearnView(display::LocalizeLearnView* view) { localizeLearnView_ = view; }
    // The indicator timers: tmrBlink 500 ms (off, blinking, lit), tmrFlash 100 / 900 ms.
    platform::FormTimer tmrBlink;
    platform::FormTimer tmrFlash;
    void tmrBlink_Timer();
    void tmrFlash_Timer();

    // ---- polling cycle (frm_display_cycle.cpp, over PollCycle) ----
    platform::FormTimer& tmrAutoSend();
    platform::FormTimer& tmrTimeout();
    std::int16_t RequestCode() const;
    void SetRequestCode(std::int16_t code);
    bool CommandPending() const;
    PollCycle& cycle();
    // serial 0: the save dialog (the Save menu); another: the day's AutoSave file.
    void SaveData(double serial);
    // A data cycle never opens the save dialog, whatever serial number its device reports.
    void SaveData(double serial, StartForm::SaveCall from);
    // Cancel of the close box: true keeps the window (the user declined to end the program).
    bool Form_QueryUnload();
    QTimer tmrReceiveLED;
    void ReceiveLedOn();
    void tmrReceiveLED_Timer();

    // ---- menus (top-level menus as their menu actions) ----
    QAction* mnuFile = nullptr;
    QAction* mnuLoad = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSep1 = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuProtocol = nullptr;
    QAction* mnuProtocolCreate = nullptr;
    QAction* mnuSettings = nullptr;
    QAction* mnuInterface = nullptr;
    QAction* mnuLanguage = nullptr;
    QAction* mnuTemperature = nullptr;
    QAction* mnuCelsius = nullptr;
    QAction* mnuFahrenheit = nullptr;
    QAction* mnuSmokeUnit = nullptr;
    QAction* mnuPercentMeter = nullptr;
    QAction* mnuPercentFeet = nullptr;
    QAction* mnuDeviceSelect = nullptr;
    QAction* mnuDeviceSearch = nullptr;
    QAction* mnuAdvancedSettings = nullptr;
    QAction* mnuExtinguishSettings = nullptr;
    QAction* mnuDeviceSettings = nullptr;
    QAction* mnuLogger = nullptr;
    QAction* mnuLogData = nullptr;
    QAction* mnuLogDataDev = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuPDFHelp = nullptr;
    QAction* mnuInfo = nullptr;

    // ---- compare timers of the editors, 100 ms (frm_display_commands.cpp) ----
    platform::FormTimer tmrCompareSettings;
    platform::FormTimer tmrCompareAirFlowSet;
    platform::FormTimer tmrCompareRelaySet;
    platform::FormTimer tmrCompareSensorTempAlarmSet;
    platform::FormTimer tmrCompareLocalizeSet;

    // ---- controls every tab repeats (element i on tab i) ----
    FormTabs* tabDisplay = nullptr;
    ControlArray<FormFrame> fraReceiveLED;
    ControlArray<FormPicture> picReceiveLED;
    ControlArray<FormLabel> lblReceiveLEDLegend;
    ControlArray<FormLabel> lblSerialNoLegend;
    ControlArray<FormLabel> lblSerialNo;

    // ---- tab 0: states ----
    ControlArray<FormLabel> lblStatusLegend; // 0 device status, 3 the common main alarm
    ControlArray<FormPicture> picDisplay; // 0 operation, 1 fault, 2 battery, 3 mains, 4 blocked, 5 released
    ControlArray<FormLabel> lblDisplayLegend;
    ControlArray<FormPicture> picFireAlarm;       // 0, 1 beside the bar graphs, 2, 3 here, 4 the main alarm
    ControlArray<FormPicture> picActionAlarm;     // 0, 1 beside the bar graphs, 2, 3 here
    ControlArray<FormImage> imgFireAlarm;         // 2, 3
    ControlArray<FormImage> imgActionAlarm;       // 2, 3
    ControlArray<FormLabel> lblFireAlarmLegend;   // 0, 1 the marks, 2 "1", 3 "2"
    ControlArray<FormLabel> lblActionAlarmLegend; // as lblFireAlarmLegend
    ControlArray<FormLabel> lblTemperatureLegend; // 0 temperature, 1 air flow, at one place
    FormLabel* lblTemperature = nullptr;
    FormLabel* lblAirflowMeterPerSecond = nullptr;
    FormFrame* fraAirFlow = nullptr;
    FormLabel* lblAirFlowLegend = nullptr;
    ctlPelgor* ctlAirFlow = nullptr;
    FormLabel* lblAirFlow = nullptr;
    FormFrame* fraFirePlace = nullptr;
    ControlArray<FormLabel> lblFirePlaceLegend; // 0..4 the holes, 5 the title
    ControlArray<FormPicture> picFirePlace;
    ControlArray<FormFrame> fraSensorTemp;       // 0 the values here, 1 the alarm editor, 2..6 its rows
    ControlArray<FormLabel> lblSensorTempLegend; // 0..4 the sensors, 5 the title
    ControlArray<FormLabel> lblSensorTemp;
    ControlArray<FormFrame> fraRelayState;       // 0 programmable relays, 1 alarm relays, 2 inputs
    ControlArray<FormLabel> lblRelayStateLegend; // 0..4, 9..10 numbers; 5..8, 12..14 texts
    ControlArray<ctlRelais> ctlRelayState;       // 0..4, 8..14
    ControlArray<ctlRelais> ctlManAct;           // 0..9 the modules, 20 the device
    ControlArray<FormPicture> picManAct;
    ControlArray<FormLabel> lblManActLegend;
    ControlArray<ctlRelais> ctlEnable;
    ControlArray<FormLabel> lblEnableLegend;
    FormFrame* fraAlarmReset = nullptr;
    FormLabel* lblResetLegend = nullptr;
    ControlArray<QPushButton> cmdAlarmReset; // 0 alarms and faults, 1 buzzer

    // ---- tab 1: smoke measurement ----
    ControlArray<FormFrame> fraSmokeLevel;
    ControlArray<FormLabel> lblSmokeLevelLegend;
    ControlArray<ctlStavik> ctlSmokeLevel;
    ControlArray<FormLabel> lblSmokeLevel;
    ControlArray<FormFrame> fraFireAlarm; // the threshold marks, moved to the thresholds
    ControlArray<FormFrame> fraActionAlarm;
    ControlArray<FormFrame> fraChamber;
    ControlArray<FormLabel> lblChamberLegend;
    ControlArray<ctlPelgor> ctlChamber;
    ControlArray<FormLabel> lblChamber;

    // ---- tab 2: messages and identification ----
    ControlArray<FormFrame> fraErr;   // 0 device, 1 detector module 1, 2 detector module 2
    ControlArray<FormPicture> picErr; // 0..33
    ControlArray<FormLabel> lblErr;
    ControlArray<FormPicture> picLegend; // 0 pending, 1 stored
    ControlArray<FormLabel> lblLegend;
    ControlArray<QPushButton> cmdErrReset;
    FormFrame* fraNumbers = nullptr;
    ControlArray<FormLabel> lblMainboardName;    // 0 here, 1 on the settings
    ControlArray<FormLabel> lblDetectorName;     // 0, 1 here, 2, 3 on the settings
    ControlArray<FormLabel> lblSoftwareNoLegend; // 0 main board, 1, 2 the detector modules
    ControlArray<FormLabel> lblSoftwareNo;
    ControlArray<FormLabel> lblParameterNoLegend;
    ControlArray<FormLabel> lblParameterNo;
    ControlArray<FormLabel> lblSerialNo2Legend;
    ControlArray<FormLabel> lblSerialNo2;

    // ---- tab 3: settings editor and air-flow editor ----
    FormFrame* fraSettingsDevice = nullptr;
    FormLabel* lblAlarmDelayLegend = nullptr;
    FormLabel* lblAlarmDelay = nullptr;
    QLineEdit* txtAlarmDelay = nullptr;
    FormUpDown* ctrAlarmDelay = nullptr;
    FormLabel* lblAlarmDelayUnit = nullptr;
    FormLabel* lblExtinguishDelayLegend = nullptr;
    FormLabel* lblExtinguishDelay = nullptr;
    QLineEdit* txtExtinguishDelay = nullptr;
    FormUpDown* ctrExtinguishDelay = nullptr;
    FormLabel* lblExtinguishDelayUnit = nullptr;
    ControlArray<FormFrame> fraHasAirFlow; // 0 air-flow range and fault delay, 1 dynamic, 2 site values
    FormLabel* lblAirFlowRangeLegend = nullptr;
    FormLabel* lblAirFlowRange = nullptr;
    QLineEdit* txtAirFlowRange = nullptr;
    FormUpDown* ctrAirFlowRange = nullptr;
    FormLabel* lblAirFlowRangeUnit = nullptr;
    FormLabel* lblFaultDelayLegend = nullptr;
    FormLabel* lblFaultDelayMinutes = nullptr;
    QLineEdit* txtFaultDelayMinutes = nullptr;
    FormUpDown* ctrFaultDelayMinutes = nullptr;
    FormLabel* lblFaultDelayMinutesUnit = nullptr;
    FormLabel* lblFaultDelaySeconds = nullptr;
    QLineEdit* txtFaultDelaySeconds = nullptr;
    FormUpDown* ctrFaultDelaySeconds = nullptr;
    FormLabel* lblFaultDelaySecondsUnit = nullptr;
    FormFrame* fraBuzzer = nullptr;
    FormLabel* lblBuzzerLegend = nullptr;
    ControlArray<QCheckBox> chkBuzzer; // 0 the device, 1 the editor
    FormFrame* fraFaultStore = nullptr;
    FormLabel* lblFaultStoreLegend = nullptr;
    ControlArray<QCheckBox> chkFaultStore;
    FormLabel* lblDynamicAirflowLegend = nullptr;
    ControlArray<QCheckBox> chkDynamicAirflow;
    FormFrame* fraHasLocalization = nullptr;
    FormLabel* lblLocalizationLegend = nullptr;
    ControlArray<QCheckBox> chkLocalization;
    FormFrame* fraAlarmAfterLoc = nullptr;
    FormLabel* lblAlarmAfterLocLegend = nullptr;
    ControlArray<QCheckBox> chkAlarmAfterLoc;
    ControlArray<FormFrame> fraDetectorSettings;
    ControlArray<FormFrame> fraSensitivity;
    ControlArray<FormLabel> lblSensitivityLegend;
    ControlArray<FormLabel> lblSensitivity;
    ControlArray<QLineEdit> txtSensitivity;
    ControlArray<FormUpDown> ctrSensitivity;
    ControlArray<FormLabel> lblSensitivityUnit;
    ControlArray<FormFrame> fraPreAlarmThreshold;
    ControlArray<FormLabel> lblPreAlarmThresholdLegend;
    ControlArray<FormLabel> lblPreAlarmThreshold;
    ControlArray<QLineEdit> txtPreAlarmThreshold;
    ControlArray<FormUpDown> ctrPreAlarmThreshold;
    ControlArray<FormLabel> lblPreAlarmThresholdUnit;
    ControlArray<FormFrame> fraHasDelvari;
    ControlArray<FormLabel> lblDelvariLegend;
    ControlArray<QCheckBox> chkDelvari; // 2d the device, 2d + 1 the editor
    QPushButton* cmdSettings = nullptr;
    QPushButton* cmdSettingsCancel = nullptr;
    QPushButton* cmdSettingsStandard = nullptr;
    QPushButton* cmdSettingsAssume = nullptr;
    FormFrame* fraSettingsAirFlow = nullptr;
    FormLabel* lblAirflowSettings = nullptr;
    FormLabel* lblAltitudeLegend = nullptr;
    FormLabel* lblAltitude = nullptr;
    QLineEdit* txtAltitude = nullptr;
    FormUpDown* ctrAltitude = nullptr;
    FormLabel* lblAltitudeUnit = nullptr;
    FormLabel* lblAirPressureLegend = nullptr;
    FormLabel* lblAirPressure = nullptr;
    QLineEdit* txtAirPressure = nullptr;
    FormUpDown* ctrAirPressure = nullptr;
    FormLabel* lblAirPressureUnit = nullptr;
    FormFrame* fraFanVoltageNormal = nullptr;
    FormLabel* lblFanVoltageNormalLegend = nullptr;
    FormLabel* lblFanVoltageNormal = nullptr;
    QLineEdit* txtFanVoltageNormal = nullptr;
    FormUpDown* ctrFanVoltageNormal = nullptr;
    FormLabel* lblFanVoltageNormalUnit = nullptr;
    FormPicture* picAirFlowInitLED = nullptr;
    FormLabel* lblAirFlowInitLEDLegend = nullptr;
    QPushButton* cmdAirFlowSet = nullptr;
    QPushButton* cmdAirFlowCancel = nullptr;
    QPushButton* cmdAirFlowStandard = nullptr;
    QPushButton* cmdAirFlowInit = nullptr;

    // ---- tab 4: relay editor and sensor temperature alarms ----
    FormFrame* fraRelaySettings = nullptr;
    ControlArray<QGroupBox> fraRelais; // 0..4 one column per relay, 5 the legends
    ControlArray<FormLabel> lblRelais; // 0..15 the rows
    // chkRelay1 .. chkRelay5 rows 0..13 and optRelay1 .. optRelay5 elements 0 (OR), 1 (AND),
    // held by relay number 1..5 so the editor can loop over them.
    ControlArray<QCheckBox> chkRelay1, chkRelay2, chkRelay3, chkRelay4, chkRelay5;
    ControlArray<QRadioButton> optRelay1, optRelay2, optRelay3, optRelay4, optRelay5;
    ControlArray<QCheckBox>& chkRelay(int relay);
    ControlArray<QRadioButton>& optRelay(int relay);
    QPushButton* cmdRelaySet = nullptr;
    QPushButton* cmdRelayCancel = nullptr;
    QPushButton* cmdRelayAssume = nullptr;
    ControlArray<FormLabel> lblSensorTempAlarmLegend; // 0..4 the sensors, 5 the title
    ControlArray<FormLabel> lblSensorTempAlarm;
    ControlArray<QLineEdit> txtSensorTempAlarm;
    ControlArray<FormUpDown> ctrSensorTempAlarm;
    ControlArray<FormLabel> lblSensorTempAlarmUnit;
    QPushButton* cmdSensorTempAlarmSet = nullptr;
    QPushButton* cmdSensorTempAlarmCancel = nullptr;
    QPushButton* cmdSensorTempAlarmAssume = nullptr;

    // ---- tab 5: localisation ----
    ControlArray<FormFrame> fraLocalize;
    ControlArray<FormLabel> lblLocTime;
    ControlArray<FormLabel> lblLocTimeUnit;
    FormLabel* lblLocNumberOfHolesLegend = nullptr;
    FormLabel* lblLocNumberOfHoles = nullptr;
    FormLabel* lblBlowTimeLegend = nullptr;
    FormLabel* lblBlowTime = nullptr;
    FormLabel* lblBlowTimeUnit = nullptr;
    FormLabel* lblSuckFanVoltageLegend = nullptr;
    FormLabel* lblSuckFanVoltage = nullptr;
    FormLabel* lblSuckFanVoltageUnit = nullptr;
    FormLabel* lblBlowFanVoltageLegend = nullptr;
    FormLabel* lblBlowFanVoltage = nullptr;
    FormLabel* lblBlowFanVoltageUnit = nullptr;
    ControlArray<QPushButton> cmdShowLocLearnMode; // 0 learn, 1 test

    // ---- tabs 6 and 7: the extinguishing modules, five a tab ----
    ControlArray<FormFrame> fraExtStatus;
    ControlArray<FormPicture> picExtOperating, picExtReleased, picExtFault, picExtBlocked;
    ControlArray<FormPicture> picExtOnline, picExtIgnition, picExtCutOff;
    ControlArray<FormLabel> lblExtOperatingLegend, lblExtReleasedLegend, lblExtFaultLegend,
        lblExtBlockedLegend;
    ControlArray<FormLabel> lblExtOnlineLegend, lblExtIgnitionLegend, lblExtCutOffLegend;
    ControlArray<FormLabel> lblExtSerialNoLegend;
    ControlArray<FormLabel> lblExtSerialNo;
    ControlArray<QPushButton> cmdExtinguisherMessages;
    ControlArray<QPushButton> cmdExtinguisherIdent;
    ControlArray<FormLabel> lblExtinguishIsIntern;

    // The place a display control is shown and hidden through.
    static QWidget* PlaceOf(QWidget* control) { return control ? control->parentWidget() : nullptr; }

    StartForm& startForm() const { return startForm_; }

    // ---- menus (frm_display_handlers.cpp) ----
    void mnuLoad_Click();
    void mnuSave_Click();
    void mnuExit_Click();
    void mnuProtocolCreate_Click();
    void mnuInterface_Click();
    void mnuLanguage_Click();
    void mnuCelsius_Click();
    void mnuFahrenheit_Click();
    void mnuPercentMeter_Click();
    void mnuPercentFeet_Click();
    void mnuDeviceSearch_Click();
    void mnuExtinguishSettings_Click();
    void mnuDeviceSettings_Click();
    void mnuLogDataDev_Click();
    void mnuPDFHelp_Click();
    void mnuInfo_Click();

    // ---- context help ----
    // shift as the mouse events give it (1 Shift, 2 Ctrl, 4 Alt): Shift alone shows the
    // topic's reference, anything else opens the help file at the topic.
    void Help_Table(std::int16_t shift, std::int16_t topic, const QString& remark);
    // Button 1 left, 2 right, 4 middle; the handlers take any button.
    void picErr_MouseDown(int Index, int Button, std::int16_t Shift);
    void lblAirFlow_MouseDown(int Button, std::int16_t Shift);
    void lblAirFlowLegend_MouseDown(int Button, std::int16_t Shift);
    void lblChamber_MouseDown(int Index, int Button, std::int16_t Shift);
    void lblChamberLegend_MouseDown(int Index, int Button, std::int16_t Shift);

    // ---- the editors back to showing the device (Form_Load calls them) ----
    void cmdAirFlowCancel_Click();
    void cmdSettingsCancel_Click();
    void cmdRelayCancel_Click();
    void cmdSensorTempAlarmCancel_Click();

    // ---- what the command builders read (frm_display_inputs.cpp) ----
    DisplayCommandInputs& commandInputs();
    // Schedules the stored command of this code (129 to 139) for the next send.
    void SendCommand(std::int16_t code);

    // ---- cmd: write commands, compare timers, buttons (frm_display_commands.cpp, frm_display_buttons.cpp)
    // ----
    // A write command went out: the compare timer of its editor starts. The settings and
    // sensor-alarm timers start only while their editor is in edit mode, since the same commands
    // also come from the device-settings dialog.
    void StartCompareTimer(CompareTimer timer);
    // Each tick ends the editor's edit mode once the display shows what was typed.
    void tmrCompareSettings_Timer();
    void tmrCompareAirFlowSet_Timer();
    void tmrCompareLocalizeSet_Timer();
    void tmrCompareRelaySet_Timer();
    void tmrCompareSensorTempAlarmSet_Timer();
    // The buttons of the states, messages, localisation and module tabs; Index is the element.
    void cmdAlarmReset_Click(int Index);
    void cmdErrReset_Click(int Index);
    void cmdExtinguisherIdent_Click(int Index);
    void cmdExtinguisherMessages_Click(int Index);
    void cmdShowLocLearnMode_Click(int Index);
    // What the dialogs plug in when they are built; unset, their button or match does nothing.
    // frmExtinguishDetails.ShowExtDetails(module), then shown modeless.
    std::function<void(int module)> showExtinguishDetails;
    // frmLocalizeLearn with this caption, ShowLocLearnMode(mode), then shown modal.
    std::function<void(int mode, const QString& caption)> showLocalizeLearn;
    // The localisation dialog's windows and boxes that tmrCompareLocalizeSet compares with the
    // device's (the same the 0x85 builder reads); null until the dialog plugs itself in.
    LocalizeLearnInputs* localizeLearnInputs = nullptr;
    // Ends the localisation dialog once the device reports what it sent.
    std::function<void()> unloadLocalizeLearn;

    // (end of cmd)

    // ---- set: settings and air-flow editors (frm_display_settings_editor.cpp) ----
    // The settings editor shows its text boxes for editing.
    bool SettingsEditMode() const;
    // The air-flow editor shows its text boxes for editing.
    bool AirFlowEditMode() const;
    void cmdSettings_Click();
    void cmdSettingsStandard_Click();
    void cmdSettingsAssume_Click();
    void ctrAlarmDelay_Change();
    void ctrExtinguishDelay_Change();
    void ctrAirFlowRange_Change();
    void ctrFaultDelayMinutes_Change();
    void ctrFaultDelaySeconds_Change();
    void ctrSensitivity_Change(int Index);
    void ctrPreAlarmThreshold_Change(int Index);
    void cmdAirFlowSet_Click();
    void cmdAirFlowStandard_Click();
    void cmdAirFlowInit_Click();
    void ctrAltitude_Change();
    void ctrAirPressure_Change();
    void ctrFanVoltageNormal_Change();
    // The editors' buttons and spinners to their handlers; the constructor calls it once.
    void connectSettingsEditors();

    // (end of set)

    // ---- relay: relay and sensor-alarm editors (frm_display_relay_editor.cpp) ----
    // The relay matrix is being edited: its boxes are enabled.
    bool RelayEditMode() const;
    // Relay n's OR and AND options as the device's bits 14 and 15 say, neither and both included.
    void ShowRelayCombineMode(int relay, bool orBit, bool andBit);
    // The alarm temperatures show their text boxes for editing.
    bool SensorTempAlarmEditMode() const;
    void cmdRelaySet_Click();
    void cmdRelayAssume_Click();
    void cmdSensorTempAlarmSet_Click();
    void cmdSensorTempAlarmAssume_Click();
    void ctrSensorTempAlarm_Change(int Index);

    // (end of relay)

    // ---- learn: the localisation dialog (service/localize_learn) ----
    // Its life beside this window is localize_learn_host.h's; it plugs itself into the hooks above.

    // (end of learn)

    // ---- ext: module and device dialogs (service/dialogs) ----

    // (end of ext)

    // ---- report: the protocol report (service/report) ----

    // (end of report)

    // ---- logger: the data logger (service/logger) ----
    // The block-5 step of the read cycle: loads the logger hidden when it is not loaded; while
    // it is shown, the complete cycle is one of its passes.
    void LoggerCycleComplete();

    // (end of logger)

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void buildSerialStrip(int tab, QWidget* page);
    void buildStatesTab(QWidget* page);
    void buildSmokeTab(QWidget* page);
    void buildMessagesTab(QWidget* page);
    void buildSettingsTab(QWidget* page);
    void buildAirFlowEditor(QWidget* page);
    void buildRelayTab(QWidget* page);
    void buildLocalizationTab(QWidget* page);
    void buildModulesTab(QWidget* page, int firstModule);
    void SetHelpCursors();
    void createCycle();
    // The display update's parts (frm_display_update*.cpp).
    void ShowLocalizationValues();
    void ShowDeviceFeatures();
    void PlaceAlarmThresholdMarks();
    void ShowFaults();
    void UpdateValues();
    void setupIndicators();

    // Registers a control under its design name for the caption pass and the help clicks.
    template <class T> T* named(T* control, const char* name, int index = -1) {
        const QString n = QString::fromLatin1(name);
        control->setObjectName(index < 0 ? n
                                         : n + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
        captions_.add(n, index, control);
        return control;
    }
    // A value editor: the label showing the device, the text box at its place, the spinner
    // beside it and the unit after them.
    struct EditorRow {
        FormLabel* legend;
        FormLabel* value;
        QLineEdit* text;
        FormUpDown* spin;
        FormLabel* unit;
    };
    EditorRow editorRow(QWidget* parent, int y, int legendWidth, const char* stem, int index = -1);

    StartForm& startForm_;
    CaptionTargets captions_;
    EditorLimits limits_;
    // Shared only so that the window need not see the cycle's class to be destroyed.
    std::shared_ptr<DisplayCycle> cycle_;
    display::LocalizeLearnState localizeLearnState_;
    display::LocalizeLearnView* localizeLearnView_ = nullptr;
    // How each indicator of display::IndicatorsInOrder is painted.
    std::vector<display::Indicator> indicators_;
    std::vector<std::function<void(OLE_COLOR)>> indicatorPaint_;
    bool BlinkPhase = false;
    bool FlashPhase = false;
    std::unique_ptr<DisplayWindowInputs> inputs_;

    // ---- private members by helper: cmd ----
    void setupCompareTimers();
    void connectButtons();
    // The device has what the control stands for: no frame around it is hidden for a missing
    // feature (the control's own flag is its editor's mode).
    bool DeviceHas(const QWidget* control) const;
    // The conditions of the compare timers.
    bool SettingsReported() const;
    bool AirFlowReported() const;
    bool SensorTempAlarmsReported() const;
    bool RelaysReported();
    bool LocalizationReported();

    // ---- set ----

    // ---- relay ----
    void setRelayMatrixEnabled(bool enabled);
    // A click on an option button of relay n: it alone of the relay's two is selected.
    void relayOptionClicked(int relay, int index);
    void connectRelayEditors();

    // ---- learn, ext, report, logger: what the window opens above itself ----
    std::unique_ptr<DisplayDialogs> dialogs_;

    // ---- ext ----

    // ---- report ----
};
