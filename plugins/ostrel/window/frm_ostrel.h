#pragma once
// frmOstrel: the device window of the Ostrel plug-in (device 7). The class clsOstrel writes
// into it from outside (polling, captions, display update) and handles every event it raises;
// the window never talks to the host. Its send slot (SendCommand, ReadyToSend, ResetTimeout,
// tmrAutoSend, tmrTimeout) lives in OstrelSendQueue, which it owns and forwards to.
#include "plugins/common/device_window_base.h"
#include "plugins/common/form_controls.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <vector>

class ctlPelgor;
class ctlStavik;
class OstrelSendQueue;

class OSTREL_EXPORT frmOstrel : public DeviceWindowBase {
    Q_OBJECT
public:
    static constexpr std::uint8_t kDeviceNumber = 7;

    explicit frmOstrel(QWidget* parent = nullptr);
    ~frmOstrel() override;

    // --- Tabs and the controls every tab repeats (element i on tab i) -------------------------
    FormTabs* tabDisplay = nullptr;
    ControlArray<FormLabel> lblSerialNoLegend;
    ControlArray<FormLabel> lblSerialNo;
    ControlArray<FormLabel> lblDataLEDLegend;

    // --- Controls the class sets when it creates the window ------------------------------------
    FormFrame* fraDebugAirFlow = nullptr;
    FormFrame* fraDebugSmoke = nullptr;
    FormFrame* fraDebugLocalization = nullptr;
    ControlArray<FormPicture> picLegend;
    FormFrame* fraFireAlarm = nullptr;
    FormFrame* fraActionAlarm = nullptr;
    ControlArray<FormFrame> fraHasAirFlow;
    FormFrame* fraHasDelvari = nullptr;
    FormFrame* fraAlarmAfterLoc = nullptr;
    FormFrame* fraPreAlarmThreshold = nullptr;
    FormFrame* fraHasLocalization = nullptr;
    FormFrame* fraLocalizeLernMode = nullptr;
    FormFrame* fraFanVoltageNormal = nullptr;
    ControlArray<ctlStavik> ctlSmokeLevel;
    ctlPelgor* ctlAirFlow = nullptr;
    ctlPelgor* ctlChamber = nullptr;
    FormLabel* lblSmokeLevel = nullptr;
    FormLabel* lblTemperature = nullptr;
    FormLabel* lblAirflowMeterPerSecond = nullptr;
    FormLabel* lblAirFlow = nullptr;
    FormLabel* lblChamber = nullptr;
    ControlArray<FormLabel> lblSoftwareNo;
    FormLabel* lblSensitivity = nullptr;
    FormLabel* lblPreAlarmThreshold = nullptr;
    FormLabel* lblAlarmDelay = nullptr;
    FormLabel* lblAirFlowRange = nullptr;
    FormLabel* lblFaultDelayMinutes = nullptr;
    FormLabel* lblFaultDelaySeconds = nullptr;
    FormLabel* lblAltitude = nullptr;
    FormLabel* lblAirPressure = nullptr;
    FormLabel* lblFanVoltageNormal = nullptr;
    ControlArray<FormLabel> lblLocTime;
    FormLabel* lblBlowTime = nullptr;
    FormLabel* lblBlowFanVoltage = nullptr;
    FormLabel* lblSuckFanVoltage = nullptr;

    // --- Controls the decoder and the send handler use -----------------------------------------
    QPushButton* cmdSettingsCancel = nullptr;
    QLineEdit* txtLocNumberOfHoles = nullptr;

    // --- Menus of this window beyond the standard ones ------------------------------------------
    QAction* mnuDeviceSelect = nullptr;
    QAction* mnuDeviceSearch = nullptr;
    QAction* mnuDeviceAutoScan = nullptr;
    QAction* mnuLogger = nullptr;
    QAction* mnuLogData = nullptr;

    // --- Timers beyond the base's tmrBlink and tmrDataLED ---------------------------------------
    QTimer* tmrFlash = nullptr;
    QTimer* tmrAutoSend = nullptr; // the send queue's
    QTimer* tmrTimeout = nullptr;  // the send queue's

    // --- The send slot (OstrelSendQueue) ---------------------------------------------------------
    void SendCommand(std::int16_t intCmd, double dblSerialNo);
    void ReadyToSend(bool blnReady);
    void ResetTimeout(bool blnReset);
    OstrelSendQueue* sendQueue() const { return mSendQueue; }

    // --- Members the class calls -------------------------------------------------------------
    void cmdSettingsCancel_Click();
    void cmdAirFlowCancel_Click();
    void txtLocNumberOfHoles_Validate(bool& Cancel);
    void DisplayLocalizationDeviceData();

    // --- Public members written by other parts ------------------------------------------------
    bool blnLocLearningIsOn = false;
    QString strMsgTitle;
    QString strMsgCheckStandard;
    std::int32_t lngFailureDelayMin = 0;
    std::int32_t lngFailureDelayMax = 0;
    std::int32_t lngSmokeValue10Min = 0;
    QString strAccessTitle;

signals:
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

protected:
    bool HelpRequest(int X, int Y) const override;

private:
    void Form_Load();

    OstrelSendQueue* mSendQueue;
};
