// clsDrelma: lifecycle, event relays, units, display switches and the status-lamp painter.
#include "plugins/drelma/cls_drelma.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/frm_set_alarm.h"
#include "plugins/common/panel_apply.h"
#include "plugins/drelma/drelma_language.h"
#include "plugins/drelma/frm_drelma.h"

#include <QLabel>

namespace {

// The library's instance counter.
InstanceCounter gInstanceCounter;

} // namespace

std::int32_t clsDrelma::InstanceCount() {
    return gInstanceCounter.count();
}

frmDrelma* clsDrelma::DeviceWindow() const {
    return mfrmDrelma;
}

frmLogData* clsDrelma::LogDataWindow() const {
    return mfrmLogData;
}

frmSetAlarm* clsDrelma::AlarmLevelEditor() const {
    return mfrmSetAlarm;
}

void clsDrelma::loadAlarmLevelEditor() {
    mfrmSetAlarm = new frmSetAlarm;
    connect(mfrmSetAlarm, &frmSetAlarm::NotifySend, this, &clsDrelma::mfrmSetAlarm_NotifySend);
}

clsDrelma::clsDrelma()
    : DisplayPluginBase(
          gInstanceCounter.next(),
          {drelma::kStringTable, 2000, drelma::UnsupportedLanguageText(), QStringLiteral("TOLVAD3")}) {
    // The eight lamps start off; the module count -1 makes the first telegram set the
    // module-2 tabs whatever it reports.
    mintModuleCount = -1;

    mfrmDrelma = new frmDrelma;
    frmDrelma* w = mfrmDrelma;
    RelayWindowEvents(w);
    connect(w, &frmDrelma::NotifyBlink, this, &clsDrelma::mfrmDrelma_NotifyBlink);
    connect(w, &frmDrelma::NotifyStore, this, &clsDrelma::mfrmDrelma_NotifyStore);
    connect(w, &frmDrelma::NotifyProtokoll, this, &clsDrelma::mfrmDrelma_NotifyProtokoll);
    connect(w, &frmDrelma::NotifyShowLogData, this, &clsDrelma::mfrmDrelma_NotifyShowLogData);
    connect(w, &frmDrelma::NotifyShowAlarmLevels, this, &clsDrelma::mfrmDrelma_NotifyShowAlarmLevels);
    connect(w, &frmDrelma::NotifyRefreshData, this, &clsDrelma::mfrmDrelma_NotifyRefreshData);
    mfrmLogData = new frmLogData;
    loadAlarmLevelEditor();

    // This plug-in offers neither data logging, nor the alarm-threshold editor, nor the
    // additional-data windows.
    frmDrelma::HideMenu(w->mnuLogger);
    frmDrelma::HideMenu(w->mnuSetAlarmLevelModule01);
    frmDrelma::HideMenu(w->mnuSetAlarmLevelModule02);
    frmDrelma::HideMenu(w->mnuDevelop);

    // An empty caption marks a window that has not been shown yet.
    w->setWindowTitle(QString());
    w->SSTab1->setCurrentIndex(0);

    ShowMessageLegend(w->picLegende(0), w->picLegende(1));

    for (int i = 0; i < 2; ++i) {
        ColourModuleGauges(w->ctlRauchpegel(i), w->ctlLuft(i), w->ctlKammer(i));
        w->fraFireAlarm(i)->setBorderStyle(0);
        w->fraActionAlarm(i)->setBorderStyle(0);
        w->fraInfoAlarm(i)->setBorderStyle(0);
        // This plug-in never shows the info-alarm marker and relay.
        w->fraInfoAlarm(i)->setVisible(false);
        w->lblRelaisIA(i)->setVisible(false);
    }
}

clsDrelma::~clsDrelma() {
    ReleaseDeviceWindow(mfrmDrelma.data(), {mfrmSetAlarm.data(), mfrmLogData.data()});
}

// --- Units ------------------------------------------------------------------------------------

void clsDrelma::DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) {
    TakeUnits(mfrmDrelma, intTemp, intSmoke, mintTemp, mintSmoke, mblnSettingsDone);
}

// --- Display switches ---------------------------------------------------------------------------

void clsDrelma::Anzeige_Rauchpegel(bool blnModus, std::int16_t intModul) {
    frmDrelma* w = mfrmDrelma;
    ForModules(intModul, [&](int i) {
        if (!blnModus) {
            mLedIA[std::size_t(i)] = LED_INAKTIV;
            mLedVA[std::size_t(i)] = LED_INAKTIV;
            mLedHA[std::size_t(i)] = LED_INAKTIV;
        }
        ShowSmokeLevelArea(w, i, blnModus);
    });
}

void clsDrelma::Anzeige_Luftstrom(bool blnModus, std::int16_t intModul) {
    ForModules(intModul, [&](int i) { ShowAirFlowArea(mfrmDrelma.data(), i, blnModus); });
}

void clsDrelma::Anzeige_Kammerwert(bool blnModus, std::int16_t intModul) {
    ForModules(intModul, [&](int i) { ShowChamberArea(mfrmDrelma.data(), i, blnModus); });
}

void clsDrelma::Anzeige_Temperatur(bool blnModus, std::int16_t intModul) {
    ForModules(intModul, [&](int i) { ShowTemperatureArea(mfrmDrelma.data(), i, blnModus); });
}

void clsDrelma::Anzeige_Delvari(bool blnModus, std::int16_t intModul) {
    ForModules(intModul, [&](int i) { ShowDelvariArea(mfrmDrelma.data(), i, blnModus); });
}

// --- Lamps ------------------------------------------------------------------------------------

void clsDrelma::paintLeds(bool blnPhase) {
    PaintStatusLamps(mfrmDrelma.data(), blnPhase, mLedBetrieb, mLedStoerung, mLedIA, mLedVA, mLedHA);
}

// --- Relays of the window's events --------------------------------------------------------------

void clsDrelma::mfrmDrelma_NotifyBlink(bool blnPhase) {
    paintLeds(blnPhase);
}

void clsDrelma::mfrmDrelma_NotifyStore() {
    emit NotifyStore(mvaData, 0, QString());
}

void clsDrelma::mfrmDrelma_NotifyProtokoll() {
    // The report copies the window's captions, so they must be in the current language.
    FormLanguage(mintLanguage);
    BuildProtocol();
}

void clsDrelma::mfrmDrelma_NotifyShowLogData() {
    frmDrelma* w = mfrmDrelma;
    if (!w || !mfrmLogData)
        return;
    ShowLoggingWindow(*mfrmLogData, *w, w->centralWidget()->size(), QStringLiteral("VESTRA ALMIRA"));
    w->mnuLogData->setEnabled(false);
}

void clsDrelma::mfrmDrelma_NotifyShowAlarmLevels(std::int16_t) {
    // The alarm-threshold editor is not offered by this plug-in.
}

void clsDrelma::mfrmDrelma_NotifyRefreshData() {
    DataDisp(mvaData);
}

void clsDrelma::mfrmSetAlarm_NotifySend(const std::vector<std::uint8_t>& vntData) {
    const std::vector<std::uint8_t> copy = vntData;
    emit NotifySend(copy);
    // Unload the editor: it goes once its send has returned, and a fresh one takes its place.
    if (mfrmSetAlarm) {
        mfrmSetAlarm->disconnect(this);
        mfrmSetAlarm->hide();
        mfrmSetAlarm->deleteLater();
    }
    loadAlarmLevelEditor();
    captionCommonDialogs(mintTextBlock);
}
