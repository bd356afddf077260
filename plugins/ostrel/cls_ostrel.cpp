// clsOstrel: lifecycle, units, languages and the relays of the windows' events.
#include "plugins/ostrel/cls_ostrel.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "platform/dialogs.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_store.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "plugins/ostrel/window/frm_ostrel_auto_scan.h"
#include "plugins/ostrel/window/frm_ostrel_list.h"

namespace {

// The library's instance counter.
InstanceCounter gInstanceCounter;

constexpr const char* kStringTable = ":/strings/ostrel.txt";

// The warning for a language the plug-in has no texts for; fixed English.
const QString kUnsupportedText = QStringLiteral("Selected language in diagnosis module not supported!\r\n ");
const QString kUnsupportedTitle = QStringLiteral("TOLVAD3");

} // namespace

std::int32_t clsOstrel::InstanceCount() {
    return gInstanceCounter.count();
}

frmOstrel* clsOstrel::DeviceWindow() const {
    return mfrmOstrel;
}

frmCollectData* clsOstrel::CollectDataWindow() const {
    return mfrmCollectData;
}

frmLogData* clsOstrel::LogDataWindow() const {
    return mfrmLogData;
}

clsOstrel::clsOstrel()
    : DisplayPluginBase(gInstanceCounter.next(), {kStringTable, 1000, kUnsupportedText, kUnsupportedTitle}) {
    mlngOpLED = LED_OFF;
    mlngFailLED = LED_OFF;
    mlngPreAlarmLED = LED_OFF;
    mlngAlarmLED = LED_OFF;
    mlngFirePlaceLED.fill(LED_OFF);

    mfrmOstrel = new frmOstrel;
    frmOstrel* w = mfrmOstrel;
    RelayWindowEvents(w);
    connect(w, &frmOstrel::NotifyBlink, this, &clsOstrel::mfrmOstrel_NotifyBlink);
    connect(w, &frmOstrel::NotifyFlash, this, &clsOstrel::mfrmOstrel_NotifyFlash);
    connect(w, &frmOstrel::NotifyStore, this, &clsOstrel::mfrmOstrel_NotifyStore);
    connect(w, &frmOstrel::NotifyProtokoll, this, &clsOstrel::mfrmOstrel_NotifyProtokoll);
    connect(w, &frmOstrel::NotifySendCommand, this, &clsOstrel::mfrmOstrel_notifySendCommand);
    connect(w, &frmOstrel::NotifyDeviceSearch, this, &clsOstrel::mfrmOstrel_NotifyDeviceSearch);
    connect(w, &frmOstrel::NotifyDeviceAutoScan, this, &clsOstrel::mfrmOstrel_NotifyDeviceAutoScan);
    connect(w, &frmOstrel::NotifySendSettings, this, &clsOstrel::mfrmOstrel_NotifySendSettings);
    connect(w, &frmOstrel::NotifySendAirFlowInit, this, &clsOstrel::mfrmOstrel_NotifySendAirFlowInit);
    connect(w, &frmOstrel::NotifyResetMessages, this, &clsOstrel::mfrmOstrel_NotifyResetMessages);
    connect(w, &frmOstrel::NotifyResetAlarmFault, this, &clsOstrel::mfrmOstrel_NotifyResetAlarmFault);
    connect(w, &frmOstrel::NotifySendLocalizingParameter, this,
            &clsOstrel::mfrmOstrel_NotifySendLocalizingParameter);
    connect(w, &frmOstrel::NotifySendStartLocalizingTimeMeasure, this,
            &clsOstrel::mfrmOstrel_NotifySendStartLocalizingTimeMeasure);
    connect(w, &frmOstrel::NotifySendStopLocalizingTimeMeasure, this,
            &clsOstrel::mfrmOstrel_NotifySendStopLocalizingTimeMeasure);
    connect(w, &frmOstrel::NotifySendAbortLocalizingLearnMode, this,
            &clsOstrel::mfrmOstrel_NotifySendAbortLocalizingLearnMode);
    connect(w, &frmOstrel::NotifySendIndicatorTest, this, &clsOstrel::mfrmOstrel_NotifySendIndicatorTest);
    connect(w, &frmOstrel::NotifyShowLogData, this, &clsOstrel::mfrmOstrel_NotifyShowLogData);

    // The command builders read the window's editors; a test may put others in their place.
    // Should the window go first, the builders read nothing.
    SetCommandInputs(w->CommandInputs());
    connect(w, &QObject::destroyed, this, [this, inputs = w->CommandInputs()] {
        if (mInputs == inputs)
            mInputs = nullptr;
    });

    mfrmCollectData = new frmCollectData;
    connect(mfrmCollectData, &frmCollectData::NotifyCollectDataClose, this,
            &clsOstrel::mfrmCollectData_NotifyCollectDataClose);
    mfrmLogData = new frmLogData(nullptr, frmLogData::Columns::NineWithUnits);
    mfrmOstrelList = new frmOstrelList;
    connect(mfrmOstrelList, &frmOstrelList::NotifyDeviceSelected, this,
            &clsOstrel::mfrmOstrelList_NotifyDeviceSelected);
    mfrmOstrelAutoScan = new frmOstrelAutoScan;
    connect(mfrmOstrelAutoScan, &frmOstrelAutoScan::NotifyDeviceSelected, this,
            &clsOstrel::mfrmOstrelAutoScan_NotifyDeviceSelected);
    connect(mfrmOstrelAutoScan, &frmOstrelAutoScan::NotifyDeviceAutoScanSaveData, this,
            &clsOstrel::mfrmOstrelAutoScan_NotifyDeviceAutoScanSaveData);
    connect(mfrmOstrelAutoScan, &frmOstrelAutoScan::NotifyDeviceAutoScanEnd, this,
            &clsOstrel::mfrmOstrelAutoScan_NotifyDeviceAutoScanEnd);

    // This plug-in offers no data logging, and the raw-value frames are for development.
    frmOstrel::HideMenu(w->mnuLogger);
    w->fraDebugAirFlow->setVisible(false);
    w->fraDebugSmoke->setVisible(false);
    w->fraDebugLocalization->setVisible(false);

    mstrListFile = QStringLiteral("LogInfo.txt");
    // An empty caption: no complete set of blocks has been shown yet.
    w->setWindowTitle(QString());
    w->tabDisplay->setCurrentIndex(0);

    // The two looks of the message lamps: yellow for active, a circle for stored.
    w->picLegend(0)->setBackColor(vbYellow);
    w->picLegend(1)->setBackColor(vbWindowBackground);
    w->picLegend(1)->DrawDot();

    for (FormFrame* frame :
         {w->fraFireAlarm, w->fraActionAlarm, w->fraHasAirFlow(0), w->fraHasAirFlow(1), w->fraHasAirFlow(2),
          w->fraHasDelvari, w->fraAlarmAfterLoc, w->fraPreAlarmThreshold, w->fraHasLocalization,
          w->fraLocalizeLernMode, w->fraFanVoltageNormal})
        frame->setBorderStyle(0);

    w->ctlSmokeLevel(0)->SetAzBalkenFarbe(vbYellow);
    w->ctlSmokeLevel(1)->SetAzBalkenFarbe(w->ctlSmokeLevel(0)->AzBalkenFarbe());
    w->ctlSmokeLevel(0)->SetAzVgFarbe(vbBlue);
    w->ctlSmokeLevel(1)->SetAzVgFarbe(w->ctlSmokeLevel(0)->AzVgFarbe());
    for (ctlPelgor* gauge : {w->ctlAirFlow, w->ctlChamber}) {
        gauge->SetAzLimitFarbe(vbYellow);
        gauge->SetAzWertFarbe(vbBlue);
    }

    for (FormLabel* label : {w->lblSmokeLevel,        w->lblTemperature,       w->lblAirflowMeterPerSecond,
                             w->lblAirFlow,           w->lblChamber,           w->lblSerialNo(0),
                             w->lblSerialNo(1),       w->lblSerialNo(2),       w->lblSerialNo(3),
                             w->lblSoftwareNo(0),     w->lblSoftwareNo(1),     w->lblSensitivity,
                             w->lblPreAlarmThreshold, w->lblAlarmDelay,        w->lblAirFlowRange,
                             w->lblFaultDelayMinutes, w->lblFaultDelaySeconds, w->lblAltitude,
                             w->lblAirPressure,       w->lblFanVoltageNormal,  w->lblLocTime(0),
                             w->lblLocTime(1),        w->lblLocTime(2),        w->lblLocTime(3),
                             w->lblLocTime(4),        w->lblBlowTime,          w->lblBlowFanVoltage,
                             w->lblSuckFanVoltage})
        label->setBackColor(vbButtonFace);
}

clsOstrel::~clsOstrel() {
    // Unloading from code raises nothing; a window already gone is skipped.
    if (mfrmOstrelAutoScan) {
        mfrmOstrelAutoScan->disconnect(this);
        mfrmOstrelAutoScan->Unload();
        delete mfrmOstrelAutoScan.data();
    }
    if (mfrmOstrelList) {
        mfrmOstrelList->disconnect(this);
        mfrmOstrelList->Unload();
        delete mfrmOstrelList.data();
    }
    if (mfrmLogData) {
        mfrmLogData->disconnect(this);
        delete mfrmLogData.data();
    }
    if (mfrmCollectData) {
        mfrmCollectData->disconnect(this);
        mfrmCollectData->Unload();
        delete mfrmCollectData.data();
    }
    if (mfrmOstrel) {
        mfrmOstrel->disconnect(this);
        mfrmOstrel->Unload();
        delete mfrmOstrel.data();
    }
    mclsValues.reset();
    // The report viewer and the comment dialog go with the plug-in (DisplayPluginBase).
}

// --- Units and languages --------------------------------------------------------------------

void clsOstrel::DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) {
    mintTemp = intTemp;
    mintSmoke = intSmoke;
    if (mblnSettingsDone || !mfrmOstrel)
        return;
    // Only the first call sets the check marks; later the menu handlers keep them.
    mblnSettingsDone = true;
    mfrmOstrel->mnuFahrenheit->setChecked(intTemp == 2);
    mfrmOstrel->mnuCelsius->setChecked(intTemp != 2);
    mfrmOstrel->mnuProzentFuss->setChecked(intSmoke == 2);
    mfrmOstrel->mnuProzentMeter->setChecked(intSmoke != 2);
}

void clsOstrel::FormLanguage(std::int32_t lngID) {
    // The number is kept as a 16-bit integer: one that does not fit changes nothing.
    if (lngID < INT16_MIN || lngID > INT16_MAX)
        return;
    mintLanguage = lngID;
    const bool supported = lngID >= 1 && lngID <= 4;
    const int block = supported ? lngID * 1000 : 1000;
    // Once for each change to an unsupported number. A new object counts as called with 0, so
    // the host's default choice never warns on a new device.
    const std::int32_t previous = lngLastID == kNoLanguageYet ? 0 : lngLastID;
    const bool textsDue = lngID != lngLastID;
    // Remembered before the box: it runs the event loop, and a call that comes meanwhile with
    // the same number must not warn again.
    lngLastID = lngID;
    mintLastLanguage = lngID;
    if (!supported && lngID != previous)
        platform::MsgBox(kUnsupportedText, vbExclamation | vbOKOnly, kUnsupportedTitle);
    mintTextBlock = block;
    mstrDeviceTitle = TextOf(block, 0);
    mstrOn = TextOf(block, 52);
    mstrOff = TextOf(block, 53);

    // The window's hundred-odd texts only when the number changed: the host calls this before
    // every telegram.
    if (textsDue && mfrmOstrel)
        mfrmOstrel->SetLanguageTexts([this, block](int n) { return TextOf(block, n); });

    CaptionSharedDialogs(block, {69, 70, 71, 72, 73, 74, 75, 76});
    mstrIncompatible1 = TextOf(block, 365);
    mstrIncompatible2 = TextOf(block, 366);
    mstrIncompatible3 = TextOf(block, 367);
    mstrScanCannotSave = TextOf(block, 373);
    mstrScanGoesOn = TextOf(block, 374);
}

// --- Relays ---------------------------------------------------------------------------------

void clsOstrel::mfrmOstrel_NotifyStore() {
    SaveDeviceData(0, QString());
}

void clsOstrel::mfrmOstrel_NotifyProtokoll() {
    // The report speaks the window's language.
    FormLanguage(mintLanguage);
    BuildProtocol();
}

void clsOstrel::mfrmOstrel_NotifySendSettings() {
    BuildDeviceParameterCommand();
}

void clsOstrel::mfrmOstrel_NotifySendAirFlowInit() {
    BuildAirFlowInitCommand();
}

void clsOstrel::mfrmOstrel_NotifyResetMessages() {
    QueueResetMessages();
}

void clsOstrel::mfrmOstrel_NotifyResetAlarmFault() {
    QueueResetAlarmFault();
}

void clsOstrel::mfrmOstrel_NotifySendLocalizingParameter() {
    BuildLocalizationParameterCommand();
}

void clsOstrel::mfrmOstrel_NotifySendStartLocalizingTimeMeasure() {
    BuildLearnModeStartCommand();
    mblnLearnStopSent = false;
}

void clsOstrel::mfrmOstrel_NotifySendStopLocalizingTimeMeasure() {
    BuildLearnModeStopCommand();
    mblnLearnStopSent = true;
}

void clsOstrel::mfrmOstrel_NotifySendAbortLocalizingLearnMode() {
    QueueAbortLearnMode();
}

void clsOstrel::mfrmOstrel_NotifySendIndicatorTest() {
    BuildIndicatorTestCommand();
}

void clsOstrel::mfrmCollectData_NotifyCollectDataClose() {
    emit NotifyKillDisplay();
}

// --- Saving ---------------------------------------------------------------------------------

void clsOstrel::SaveDeviceData(double dblSerialNo, const QString& strFilePath) {
    // Before the first telegram there is no model yet: the blocks are saved as zeros.
    const Bytes container = mclsValues ? ostrel::BuildStoreContainer(*mclsValues)
                                       : ostrel::BuildStoreContainer(clsOstrelValues());
    emit NotifyStore(container, dblSerialNo, strFilePath);
}
