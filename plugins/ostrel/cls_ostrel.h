#pragma once
// clsOstrel: the display plug-in of device number 7. Unlike the other plug-ins it polls its
// device itself: after a first telegram it asks by serial number for data blocks 1 to 8, then
// for 4 to 8 again and again, keeps them in its value model, shows them in its device window,
// has every complete set saved by the host and sends the technician's commands. The host
// calls FormLanguage, DLLSettings and DataDecoder per telegram; everything else reaches the
// host as the events below.
//
// Its 24 events, in their fixed order: 1 NotifySend, 2 NotifyFormClosed, 3 NotifyStore,
// 4 NotifyLoad, 5 NotifySchnittstelle, 6 NotifySprache, 7 NotifyHelp, 8 NotifyInfo,
// 9 NotifyTemperatur, 10 NotifyRauchpegel, 11 NotifyProtokoll, 12 NotifySendCommand,
// 13 NotifyDeviceSearch, 14 NotifyDeviceSelected, 15 NotifySendSettings,
// 16 NotifySendAirFlowInit, 17 NotifyResetMessages, 18 NotifyResetAlarmFault,
// 19 NotifySendLocalizingParameter, 20 NotifySendStartLocalizingTimeMeasure,
// 21 NotifySendStopLocalizingTimeMeasure, 22 NotifySendAbortLocalizingLearnMode,
// 23 NotifyKillDisplay, 24 NotifyDataLog. The contract (DisplayPlugin) declares those the host
// takes; 11 to 13 and 15 to 22 are part of the interface and never raised.
//
// The class is split: lifecycle, units, languages and relays (cls_ostrel.cpp), the decoder and
// polling (cls_ostrel_decode.cpp), the commands (cls_ostrel_commands.cpp), the display update
// with its frames, markers, LEDs and lamps (cls_ostrel_display.cpp).
#include "link/bytes.h"
#include "plugins/common/data_log.h"
#include "plugins/common/display_plugin_base.h"
#include "plugins/ostrel/led_mode.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>

class clsOstrelValues;
class frmOstrel;
class frmCollectData;
class frmLogData;
class frmOstrelList;
class frmOstrelAutoScan;
class OstrelCommandInputs;

class OSTREL_EXPORT clsOstrel : public DisplayPluginBase {
    Q_OBJECT
public:
    clsOstrel();
    ~clsOstrel() override;

    // --- Members the host calls ------------------------------------------------------------
    void DataDecoder(const Telegram& vaData) override;
    void FormLanguage(std::int32_t lngID) override;
    void DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) override;
    // Device 7 has only DataDecoder; a DataDisp call is the same.
    void DataDisp(const Telegram& vaData) override { DataDecoder(vaData); }
    // The line went: polling pauses (no read, no repeat; a command still reaches the host once).
    // The line is back as a new connection: polling waits, as after construction, for a device
    // to answer the host's probe. True when this call paused or resumed the polling.
    bool lineChanged(bool open) override;
    // The host's word on the scan's save beside the list file (cls_ostrel_search.cpp).
    void listFileSaved(bool saved, const QString& failure) override;

    // --- For the windows of this plug-in and for tests --------------------------------------
    frmOstrel* DeviceWindow() const;
    frmCollectData* CollectDataWindow() const;
    frmLogData* LogDataWindow() const;
    // The device search list and the automatic scan window (cls_ostrel_search.cpp).
    frmOstrelList* SearchListWindow() const;
    frmOstrelAutoScan* AutoScanWindow() const;
    QString ListFile() const { return mstrListFile; }
    // Opens the logging window as the logger menu would; the menu itself stays hidden.
    void ShowLogData() { mfrmOstrel_NotifyShowLogData(); }
    // The value model; null until the first telegram.
    clsOstrelValues* Values() const { return mclsValues.get(); }
    // Where the command builders read the editors' inputs; the editors set it.
    void SetCommandInputs(OstrelCommandInputs* inputs) { mInputs = inputs; }
    // The library's instance counter: how many objects have been created since it was loaded.
    static std::int32_t InstanceCount();

    // Private state the display update and the tests read.
    double SerialNo() const { return mdblSerialNo; }
    QDateTime TelegramTime() const { return mdatTelegram; }
    bool CommandPending() const { return mblnCommandPending; }
    bool SettingsSent() const { return mblnSettingsSent; }
    bool AirFlowInitSent() const { return mblnAirFlowInitSent; }
    bool LocParameterSent() const { return mblnLocParameterSent; }
    bool LearnStopSent() const { return mblnLearnStopSent; }
    bool SearchMode() const { return mblnSearchMode; }
    bool LinePaused() const { return linePaused_; }
    bool AutoScan() const { return mblnAutoScan; }
    std::int16_t Temp() const { return mintTemp; }
    std::int16_t Smoke() const { return mintSmoke; }
    // Lamp i's pending and stored state of the last display update, valid or not.
    bool ErrState(int i) const { return mblnErrState.at(std::size_t(i)); }
    bool ErrStored(int i) const { return mblnErrStored.at(std::size_t(i)); }
    // The LED states the pictures are painted from.
    std::int32_t OpLED() const { return mlngOpLED; }
    std::int32_t FailLED() const { return mlngFailLED; }
    std::int32_t AlarmLED() const { return mlngAlarmLED; }
    std::int32_t PreAlarmLED() const { return mlngPreAlarmLED; }
    std::int32_t FirePlaceLED(int i) const { return mlngFirePlaceLED.at(std::size_t(i)); }
    std::int32_t AirFlowInitLED() const { return mlngAirFlowInitLED; }
    std::int32_t LocLearnModeLED() const { return mlngLocLearnModeLED; }
    std::int32_t LocLearnActivLED() const { return mlngLocLearnActivLED; }
    // The single-hole learning as the display update follows it.
    bool LocMeasureSeen() const { return mintLocMeasureSeen != 0; }
    std::int16_t LocLearnedHoles() const { return mintLocLearnedHoles; }
    // The texts of the language routine.
    QString OffText() const { return mstrOff; }
    QString OnText() const { return mstrOn; }
    QString DeviceTitle() const { return mstrDeviceTitle; }

signals:
    // Events of the interface that no one raises (12, 13, 15 to 22).
    void NotifySendCommand(std::int16_t intCmd, double dblSerialNo);
    void NotifyDeviceSearch();
    void NotifySendSettings();
    void NotifySendAirFlowInit();
    void NotifyResetMessages();
    void NotifyResetAlarmFault();
    void NotifySendLocalizingParameter();
    void NotifySendStartLocalizingTimeMeasure();
    void NotifySendStopLocalizingTimeMeasure();
    void NotifySendAbortLocalizingLearnMode();

private slots:
    // Relays of the device window's events. The plain ones (send, form closed, load, port,
    // language, help, info and the two units) go to the host signal to signal.
    void mfrmOstrel_NotifyBlink(bool blnPhase);
    void mfrmOstrel_NotifyFlash(bool blnPhase);
    void mfrmOstrel_NotifyStore();
    void mfrmOstrel_NotifyProtokoll();
    void mfrmOstrel_notifySendCommand(std::int16_t intCmd, double dblSerialNo);
    void mfrmOstrel_NotifyDeviceSearch();
    void mfrmOstrel_NotifyDeviceAutoScan();
    void mfrmOstrel_NotifySendSettings();
    void mfrmOstrel_NotifySendAirFlowInit();
    void mfrmOstrel_NotifyResetMessages();
    void mfrmOstrel_NotifyResetAlarmFault();
    void mfrmOstrel_NotifySendLocalizingParameter();
    void mfrmOstrel_NotifySendStartLocalizingTimeMeasure();
    void mfrmOstrel_NotifySendStopLocalizingTimeMeasure();
    void mfrmOstrel_NotifySendAbortLocalizingLearnMode();
    void mfrmOstrel_NotifySendIndicatorTest();
    void mfrmOstrel_NotifyShowLogData();
    void mfrmCollectData_NotifyCollectDataClose();
    // The device search and the automatic scan (cls_ostrel_search.cpp).
    void mfrmOstrelList_NotifyDeviceSelected(double dblSerialNo);
    void mfrmOstrelAutoScan_NotifyDeviceSelected(double dblSerialNo);
    void mfrmOstrelAutoScan_NotifyDeviceAutoScanSaveData(double dblSerialNo);
    void mfrmOstrelAutoScan_NotifyDeviceAutoScanEnd();

private:
    // Polling (cls_ostrel_decode.cpp).
    void RequestNext(double dblSerialNo, std::int16_t intNr);
    // The display update (cls_ostrel_display.cpp). A value the device sent without a value
    // shows as not readable and the update goes on.
    void UpdateDisplay(std::int16_t intNr);
    void PlaceThresholdMarks();
    void ShowFeatureFrames();
    void SetLEDStates();
    void ShowMessageLamps();
    // The localisation tab's rules for the device's learn mode and running measurement.
    void ApplyLocalizationRules(bool learning, bool measuring);
    void EvaluateMeasurement(int n);
    void MarkInvalidTransportTimes(int n);
    // The edit confirmations: each ends its edit mode once the device reports what was sent.
    void ConfirmSettings();
    void ConfirmAirFlow();
    void ConfirmLocParameters();
    // The stored-data container to the host: serial 0 and no path ask for the save dialog.
    void SaveDeviceData(double dblSerialNo, const QString& strFilePath);
    // The logs of a complete set (cls_ostrel_datalog.cpp).
    void DataLogMessages(double dblSerialNo, bool blnActive);
    void DataLogValues(double dblSerialNo);
    void raiseLogLine(const QString& line, const QString& fileName);
    // The service report (cls_ostrel_report.cpp).
    void BuildProtocol();
    // Puts a window of the search or the scan in the middle of the device window.
    void centreOverDeviceWindow(QWidget* window) const;
    // The question of a device with another software generation; true once it was answered.
    void AskIncompatible(double serial);

    // Commands (cls_ostrel_commands.cpp).
    void BuildDeviceParameterCommand();
    void BuildAirFlowInitCommand();
    void QueueResetMessages();
    void QueueResetAlarmFault();
    void BuildLocalizationParameterCommand();
    void BuildLearnModeStartCommand();
    void BuildLearnModeStopCommand();
    void QueueAbortLearnMode();
    void BuildIndicatorTestCommand();
    // The common tail of the builders: code c in the send slot for the shown serial.
    void queueCommand(std::int16_t c);
    // A follow-up read after a command went out.
    void queueRead(std::int16_t block, double dblSerialNo);
    // The serial the window shows on its first tab (what commands are sent to).
    QString shownSerialText() const;

    // The objects owned by this plug-in (unloaded by the destructor).
    QPointer<frmOstrel> mfrmOstrel;
    QPointer<frmCollectData> mfrmCollectData;
    QPointer<frmLogData> mfrmLogData;
    QPointer<frmOstrelList> mfrmOstrelList;
    QPointer<frmOstrelAutoScan> mfrmOstrelAutoScan;
    std::unique_ptr<clsOstrelValues> mclsValues;
    OstrelCommandInputs* mInputs = nullptr;

    double mdblSerialNo = 0;
    QDateTime mdatTelegram;
    bool mblnSearchMode = false;
    bool mblnAutoScan = false;
    QString mstrListFile = QStringLiteral("LogInfo.txt");
    // The host's answer to the scan's last save beside the list file: a device counts only
    // once it was saved. The scan says once that it cannot save.
    bool listSaved_ = false;
    QString listSaveFailure_;
    bool scanSaveFailureShown_ = false;
    bool mblnCommandPending = false;
    bool mblnSettingsSent = false;
    bool mblnAirFlowInitSent = false;
    bool mblnLocParameterSent = false;
    bool mblnLearnStopSent = false;
    // The incompatible-device question is open or was answered: polling rests, blocks are
    // dropped, and no second question can stack on the first.
    bool mblnIncompatible = false;
    // The host's line is gone: nothing is read or repeated until it is back.
    bool linePaused_ = false;

    std::int16_t mintTemp = 0;
    std::int16_t mintSmoke = 0;
    bool mblnSettingsDone = false;

    // Indicator LEDs (block 8).
    std::int32_t mlngOpLED = LED_OFF;
    std::int32_t mlngFailLED = LED_OFF;
    std::int32_t mlngPreAlarmLED = LED_OFF;
    std::int32_t mlngAlarmLED = LED_OFF;
    std::array<std::int32_t, 5> mlngFirePlaceLED{};
    std::int32_t mlngAirFlowInitLED = LED_OFF;
    std::int32_t mlngLocLearnModeLED = LED_OFF;
    std::int32_t mlngLocLearnActivLED = LED_OFF;

    // Single-hole learning: a measurement was seen running; the holes measured (bit i) since the
    // device entered learn mode.
    std::int16_t mintLocMeasureSeen = 0;
    std::int16_t mintLocLearnedHoles = 0;

    // The ten lamps' pending and stored states of the last display update.
    std::array<bool, 10> mblnErrState{};
    std::array<bool, 10> mblnErrStored{};

    // The logs' memory: the start line and the lamps as last logged (per logging period), the
    // alarm relay as last logged and the cycle count (both for the object's life).
    EventLogState mLampLogState{10};
    std::int16_t intLastAlarmRel = 0;
    ValueLogCounter mLogCycle{3};

    // The language number of the previous FormLanguage call. A new object holds a number no
    // call can pass (they are 16-bit), so its first call captions the window whatever it
    // carries.
    static constexpr std::int32_t kNoLanguageYet = INT32_MIN;
    std::int32_t lngLastID = kNoLanguageYet;

    // Texts loaded by FormLanguage.
    QString mstrDeviceTitle;
    QString mstrOn;
    QString mstrOff;
    QString mstrIncompatible1;
    QString mstrIncompatible2;
    QString mstrIncompatible3;
    // The scan's box when it cannot save beside its list file.
    QString mstrScanCannotSave;
    QString mstrScanGoesOn;
};
