#pragma once
// frmOstrel: the device window of the Ostrel plug-in (device 7). The class clsOstrel writes
// into it from outside (polling, captions, display update, lamps, LEDs) and handles every
// event it raises; the window never talks to the host. Its send slot (SendCommand,
// ReadyToSend, ResetTimeout, tmrAutoSend, tmrTimeout) lives in OstrelSendQueue, which it owns
// and forwards to.
//
// Four tabs: 0 states, 1 fault messages, 2 settings, 3 localisation (NIVARO). Every tab repeats
// the serial number and the reception LED (element i on tab i). Each value an editor can change
// is an edit-mode pair at one place: a value label over a text box (with its spinner), or a
// check box pair whose element 0 shows the device and element 1 is the editable copy. Which one
// is visible tells the mode. The raw-value frames fraDebug* lie outside the client area.
#include "plugins/common/device_window_base.h"
#include "plugins/common/form_controls.h"
#include "plugins/common/form_up_down.h"
#include "plugins/ostrel/ostrel_export.h"
#include "plugins/ostrel/window/form_line.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ctlPelgor;
class ctlStavik;
class OstrelSendQueue;
class OstrelCommandInputs;
class OstrelWindowInputs;

class OSTREL_EXPORT frmOstrel : public DeviceWindowBase {
    Q_OBJECT
public:
    static constexpr std::uint8_t kDeviceNumber = 7;
    // Design client size in twips (15 twips per pixel).
    static constexpr int kClientWidthTwips = 9420;
    static constexpr int kClientHeightTwips = 6840;
    // Unit labels of the value editors: this far right of their text box's left edge.
    static constexpr int kUnitOffsetDisplayTwips = 850;
    static constexpr int kUnitOffsetEditTwips = 1080;

    explicit frmOstrel(QWidget* parent = nullptr);
    ~frmOstrel() override;

    // --- Tabs and the controls every tab repeats (element i on tab i) -------------------------
    FormTabs* tabDisplay = nullptr;
    ControlArray<FormLabel> lblSerialNoLegend;
    ControlArray<FormLabel> lblSerialNo;
    ControlArray<FormLabel> lblDataLEDLegend;
    // picDataLED(0..3) is the base's.

    // --- Tab 0: states ------------------------------------------------------------------------
    ControlArray<FormFrame> fraZustand; // element 0
    FormFrame* fraSmokeLevel = nullptr;
    FormLabel* lblSmokeLevelLegend = nullptr;
    ControlArray<ctlStavik> ctlSmokeLevel; // 0 here, 1 on the localisation tab
    FormLabel* lblSmokeLevel = nullptr;
    FormFrame* fraFireAlarm = nullptr; // moved to the alarm threshold's height
    FormPicture* picFireAlarm = nullptr;
    FormLabel* lblFireAlarmLegend = nullptr;
    FormFrame* fraActionAlarm = nullptr; // moved to the pre-alarm threshold's height
    FormPicture* picActionAlarm = nullptr;
    FormLabel* lblActionAlarmLegend = nullptr;
    FormLabel* lblStatusLegend = nullptr;
    FormPicture* picOperating = nullptr;
    FormLabel* lblOperatingLegend = nullptr;
    FormPicture* picFault = nullptr;
    FormLabel* lblFaultLegend = nullptr;
    FormLabel* lblRelayLegend = nullptr;
    FormLabel* lblRelayFireAlarm = nullptr;
    FormLabel* lblRelayFault = nullptr;
    ControlArray<FormLabel> lblTemperatureLegend; // 0 "Temperatur", 1 "Luftstrom", at one place
    FormLabel* lblTemperature = nullptr;
    FormLabel* lblAirflowMeterPerSecond = nullptr;
    FormFrame* fraAirFlow = nullptr;
    FormLabel* lblAirFlowLegend = nullptr;
    ctlPelgor* ctlAirFlow = nullptr;
    FormLabel* lblAirFlow = nullptr;
    FormLabel* lblChamberLegend = nullptr;
    ctlPelgor* ctlChamber = nullptr;
    FormLabel* lblChamber = nullptr;
    FormFrame* fraAlarmReset = nullptr;
    FormLabel* lblResetAlarmLegend = nullptr;
    QPushButton* cmdAlarmReset = nullptr;
    FormFrame* fraFirePlace = nullptr;
    ControlArray<FormLabel> lblFirePlaceLegend; // 0..4 the hole letters, 5 the frame's title
    ControlArray<FormPicture> picFirePlace;     // 0..4
    FormLabel* lblFirePlace = nullptr;

    // --- Tab 1: fault messages ------------------------------------------------------------------
    FormFrame* fraNumbers = nullptr;
    ControlArray<FormLabel> lblSoftwareNoLegend; // 0 software, 1 parameter number
    ControlArray<FormLabel> lblSoftwareNo;
    FormFrame* fraErr = nullptr;
    ControlArray<FormPicture> picErr; // 0..9
    ControlArray<FormLabel> lblErr;   // 0..9
    FormFrame* Frame4 = nullptr;
    ControlArray<FormPicture> picLegend; // 0 pending, 1 stored
    ControlArray<FormLabel> lblLegend;
    QPushButton* cmdErrReset = nullptr;

    // --- Tab 2: settings editor -----------------------------------------------------------------
    FormFrame* fraSettingsDetektor = nullptr;
    FormLabel* lblSensitivityLegend = nullptr;
    FormLabel* lblSensitivity = nullptr;
    QLineEdit* txtSensitivity = nullptr;
    FormUpDown* ctrSensitivity = nullptr;
    FormLabel* lblSensitivityUnit = nullptr;
    FormFrame* fraPreAlarmThreshold = nullptr;
    FormLabel* lblPreAlarmThresholdLegend = nullptr;
    FormLabel* lblPreAlarmThreshold = nullptr;
    QLineEdit* txtPreAlarmThreshold = nullptr;
    FormUpDown* ctrPreAlarmThreshold = nullptr;
    FormLabel* lblPreAlarmThresholdUnit = nullptr;
    FormLabel* lblAlarmDelayLegend = nullptr;
    FormLabel* lblAlarmDelay = nullptr;
    QLineEdit* txtAlarmDelay = nullptr;
    FormUpDown* ctrAlarmDelay = nullptr;
    FormLabel* lblAlarmDelayUnit = nullptr;
    ControlArray<FormFrame> fraHasAirFlow; // 0 airflow range, 1 dynamic airflow, 2 site values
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
    FormLabel* lblFaultStoreLegend = nullptr;
    ControlArray<QCheckBox> chkFaultStore; // 0 the device's state, 1 the editable copy
    FormLabel* lblDynamicAirflowLegend = nullptr;
    ControlArray<QCheckBox> chkDynamicAirflow;
    FormFrame* fraHasLocalization = nullptr;
    FormLabel* lblLocalizationLegend = nullptr;
    ControlArray<QCheckBox> chkLocalization;
    FormFrame* fraHasDelvari = nullptr;
    FormLabel* lblDelvariLegend = nullptr;
    ControlArray<QCheckBox> chkDelvari;
    FormFrame* fraAlarmAfterLoc = nullptr;
    FormLabel* lblAlarmAfterLocLegend = nullptr;
    ControlArray<QCheckBox> chkAlarmAfterLoc;
    QPushButton* cmdSettings = nullptr;
    QPushButton* cmdSettingsCancel = nullptr;
    QPushButton* cmdSettingsStandard = nullptr;
    QPushButton* cmdSettingsAssume = nullptr;

    // --- Tab 2: airflow editor --------------------------------------------------------------------
    FormFrame* fraSettingsAirFlow = nullptr;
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

    // --- Tab 3: localisation (NIVARO) -------------------------------------------------------------
    FormFrame* fraLocalizeLernMode = nullptr;
    ControlArray<FormLine> linLocPipe;             // 0..24, five segments per hole
    ControlArray<FormLabel> lblLocPlace;           // 0..4 "A" to "E"
    ControlArray<QRadioButton> optLocHole;         // 0..4
    ControlArray<FormPicture> picLocFirePlaceTest; // 0..4
    ControlArray<FormLabel> lblLocTime;            // 0..4, s
    ControlArray<QLineEdit> txtLocTime;            // 0..4
    ControlArray<FormLabel> lblLocTimeUnit;        // 0..4
    FormLabel* lblLocNumberOfHolesLegend = nullptr;
    FormLabel* lblLocNumberOfHoles = nullptr; // never shown; feeds the input
    QLineEdit* txtLocNumberOfHoles = nullptr;
    FormLabel* lblBlowTimeLegend = nullptr;
    FormLabel* lblBlowTime = nullptr;
    QLineEdit* txtBlowTime = nullptr;
    FormLabel* lblBlowTimeUnit = nullptr;
    FormLabel* lblSuckFanVoltageLegend = nullptr;
    FormLabel* lblSuckFanVoltage = nullptr;
    QLineEdit* txtSuckFanVoltage = nullptr;
    FormLabel* lblSuckFanVoltageUnit = nullptr;
    FormLabel* lblBlowFanVoltageLegend = nullptr;
    FormLabel* lblBlowFanVoltage = nullptr;
    QLineEdit* txtBlowFanVoltage = nullptr;
    FormLabel* lblBlowFanVoltageUnit = nullptr;
    FormLabel* lblLocTemporaryBlowTimeLegend = nullptr;
    QLineEdit* txtLocTemporaryBlowTimeMinutes = nullptr;
    FormLabel* lblLocTemporaryBlowTimeMinutesUnit = nullptr;
    QLineEdit* txtLocTemporaryBlowTimeSeconds = nullptr;
    FormLabel* lblLocTemporaryBlowTimeSecondsUnit = nullptr;
    FormLabel* lblLocSmokeLevelLegend = nullptr;
    QPushButton* cmdShowLocLearnMode = nullptr;
    QPushButton* cmdLocShowTestMode = nullptr;
    QPushButton* cmdLocParameterAssume = nullptr;
    QPushButton* cmdLocParameterAbort = nullptr;
    ControlArray<QPushButton> cmdLocalizationHelp; // 0..2
    FormLabel* lblLocSingleHoleLearningLegend = nullptr;
    FormLabel* lblLocSingleHoleTestLegend = nullptr;
    QPushButton* cmdLocSingleHoleLearningStart = nullptr;
    QPushButton* cmdLocSingleHoleLearningAbort = nullptr;
    FormPicture* picLocLearnModeLED = nullptr;
    FormLabel* lblLocLearnModeLEDLegend = nullptr;
    FormLabel* lblLocTestModeLEDLegend = nullptr;
    FormPicture* picLocLearnActivLED = nullptr;
    FormLabel* lblLocLearnActivLEDLegend = nullptr;
    FormFrame* fraLocLernModeLegend = nullptr;
    ControlArray<FormPicture> picLocLearnMode; // 0..2
    ControlArray<FormLabel> lblLocLearnModeLegend;
    FormFrame* fraLocTestModeLegend = nullptr;
    ControlArray<FormPicture> picLocTestMode; // 0..1
    ControlArray<FormLabel> lblLocTestModeLegend;
    FormFrame* fraIndicatorTest = nullptr;
    FormLabel* lblIndicatorTest = nullptr;
    FormLabel* lblIndicatorTestLegend = nullptr;
    QComboBox* cboIndicatorTest = nullptr;
    FormLabel* lblIndicatorStateLegend = nullptr;

    // --- Outside the tabs: raw values (hidden by the class) and the menu frame ------------------
    FormFrame* fraMenue = nullptr;
    FormFrame* fraDebugSmoke = nullptr;
    FormFrame* fraDebugAirFlow = nullptr;
    FormFrame* fraDebugLocalization = nullptr;
    ControlArray<FormLabel> lblLocTimeMin;       // 0..4, hundredths of a second
    ControlArray<FormLabel> lblLocTimeMax;       // 0..4
    ControlArray<FormLabel> lblLocTimeDeviceMin; // 0..4
    ControlArray<FormLabel> lblLocTimeDeviceMax; // 0..4
    FormLabel* lblLocTimeMeasured = nullptr;     // hundredths of a second

    // --- Menus of this window beyond the standard ones ------------------------------------------
    QAction* mnuDeviceSelect = nullptr;
    QAction* mnuDeviceSearch = nullptr;
    QAction* mnuDeviceAutoScan = nullptr;
    QAction* mnuLogger = nullptr;
    QAction* mnuLogData = nullptr;

    // --- Timers beyond the base's tmrBlink (500 ms) and tmrDataLED (50 ms here) --------------------
    QTimer* tmrFlash = nullptr;    // 100 ms and 900 ms in turn
    QTimer* tmrAutoSend = nullptr; // the send queue's, 100 ms
    QTimer* tmrTimeout = nullptr;  // the send queue's, 800 ms

    // --- The send slot (OstrelSendQueue) ---------------------------------------------------------
    void SendCommand(std::int16_t intCmd, double dblSerialNo);
    void ReadyToSend(bool blnReady);
    void ResetTimeout(bool blnReset);
    OstrelSendQueue* sendQueue() const { return mSendQueue; }

    // --- Public members the class and the editors call -------------------------------------------
    void cmdSettingsCancel_Click();
    void cmdAirFlowCancel_Click();
    void txtLocNumberOfHoles_Validate(bool& Cancel);
    void DisplayLocalizationDeviceData();
    // The message box of the editors' error handlers: critical icon, OK only.
    void ShowErrorBox(QString strTitle, const QString& strMessage);

    // The layouts the editors switch between. Settings and airflow editor: edit mode shows the
    // text boxes, their spinners and the editable switches, with the unit labels moved aside
    // for the spinners; display mode the device's values. Localisation tab: the editing and
    // the test layout.
    void showSettingsEditLayout(bool edit);
    void showAirFlowEditLayout(bool edit);
    void ShowLocLearnLayout();
    void ShowLocTestLayout();

    // The texts of the window that follow the language: text(n) gives string-table text n of
    // the chosen language. The language routine of the class calls it when the language changes.
    void SetLanguageTexts(const std::function<QString(int)>& text);

    // --- Public members written by other parts ------------------------------------------------
    bool blnLocLearningIsOn = false;
    QString strMsgTitle;
    QString strMsgLeaveLearnMode;
    QString strMsgCheckStandard;
    QString strMsgLocNotPossible;
    QString strMsgOutOfRange;
    QString strIndicatorOff;
    std::int32_t lngFailureDelayMin = 0;
    std::int32_t lngFailureDelayMax = 0;
    std::int32_t lngSmokeValue10Min = 0;
    std::int32_t lngUFanMin = 0;
    std::int32_t lngUFanMax = 0;
    std::int16_t intBlowTimeMin = 0;
    std::int16_t intBlowTimeMax = 0;
    QString strAccessTitle;

    // --- The editors (frm_ostrel_editors.cpp, frm_ostrel_localization.cpp) -----------------------
    // Settings and airflow editor: enter edit mode, check and send, standard values.
    void cmdSettings_Click();
    void cmdSettingsAssume_Click();
    void cmdSettingsStandard_Click();
    void cmdAirFlowSet_Click();
    void cmdAirFlowInit_Click();
    void cmdAirFlowStandard_Click();
    // The nine spinners write their value into their text box.
    void ctrSensitivity_Change();
    void ctrPreAlarmThreshold_Change();
    void ctrAlarmDelay_Change();
    void ctrAirFlowRange_Change();
    void ctrFaultDelayMinutes_Change();
    void ctrFaultDelaySeconds_Change();
    void ctrFanVoltageNormal_Change();
    void ctrAltitude_Change();
    void ctrAirPressure_Change();
    // The one check of typed numbers (ostrel::CheckInputValue).
    void CheckInputValue(const QString& vntValue, double dblMin, double dblMax, std::int16_t intDecimals,
                         std::int16_t& intErr, double& dblResult) const;
    // Localisation tab: editing and test layout, take over, abort, single-hole learning.
    void cmdShowLocLearnMode_Click();
    void cmdLocShowTestMode_Click();
    void cmdLocParameterAssume_Click();
    void cmdLocParameterAbort_Click();
    void cmdLocSingleHoleLearningStart_Click();
    void cmdLocSingleHoleLearningAbort_Click();
    void txtLocNumberOfHoles_KeyUp(int KeyCode, int Shift);
    // True in blnError when any input is invalid; the inputs are coloured.
    void CheckLocParameterInputs(bool& blnError);
    void CheckLocTransportTimes(bool& blnError);
    // The editors as the class's command builders read them.
    OstrelCommandInputs* CommandInputs() const;

    // The help requests that leave the window: X 1 or 2, Y 0 to 16, 20 to 22, 30 or 31.
    static bool HelpRequestAllowed(int X, int Y);
    // The version text of the Info entry for this library's own version.
    using DeviceWindowBase::VersionText;
    static QString VersionText();

signals:
    // The window's events in their declared order; NotifySend, NotifyFormClosed, NotifyBlink,
    // NotifyStore, NotifyLoad, NotifySchnittstelle, NotifySprache, NotifyHelp, NotifyInfo,
    // NotifyTemperatur, Notifyrauchpegel and NotifyProtokoll are the base's.
    void NotifyFlash(bool blnPhase);
    void NotifySendCommand(std::int16_t intCmd, double dblSerialNo);
    void NotifyDeviceSearch();
    void NotifyDeviceAutoScan();
    void NotifySendSettings();
    void NotifySendAirFlowInit();
    void NotifyResetMessages();
    void NotifyResetAlarmFault();
    void NotifySendLocalizingParameter();
    void NotifySendStartLocalizingTimeMeasure();
    void NotifySendStopLocalizingTimeMeasure();
    void NotifySendAbortLocalizingLearnMode();
    void NotifySendIndicatorTest();
    void NotifyShowLogData();

public slots:
    void tmrFlash_Timer();
    void mnuDeviceSearch_Click();
    void mnuDeviceAutoScan_Click();
    void mnuLogData_Click();
    void cmdAlarmReset_Click();
    void cmdErrReset_Click();
    void cmdLocalizationHelp_Click(int Index);

protected:
    bool HelpRequest(int X, int Y) const override { return HelpRequestAllowed(X, Y); }

private:
    // Layout (frm_ostrel_layout*.cpp).
    void buildMenus();
    void buildSerialStrip(int t, QWidget* page);
    void buildStatesTab(QWidget* page);
    void buildMessagesTab(QWidget* page);
    void buildSettingsTab(QWidget* page);
    void buildAirFlowFrame(QWidget* page);
    void buildLocalizationTab(QWidget* page);
    void buildPipe(QWidget* parent);
    void buildParkedControls(QWidget* parking);

    // Handlers (frm_ostrel_handlers.cpp).
    void Form_Load();
    void SetHelpPointers();
    bool AskAccessCode(const QString& strTitle);

    // Editors (frm_ostrel_editors.cpp, frm_ostrel_localization.cpp).
    void connectEditors();
    void connectLocalization();
    // A spinner's value set from its label. One the device reports outside the spinner's range
    // is refused: the text box keeps the label's text and is marked yellow, and false comes back.
    bool setSpinnerValue(FormUpDown* spinner, QLineEdit* box, std::int64_t value);
    // The one box of an editor that opened with values marked as outside their ranges.
    void showValuesOutOfRange();
    // Steps 3 to 7 of entering the editing or test layout: the inputs from the device's values.
    void fillLocInputsFromDevice();
    std::unique_ptr<OstrelWindowInputs> mInputs;

    OstrelSendQueue* mSendQueue;
    bool mblnFlashPhase = false;
};
