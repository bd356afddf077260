// clsDrelmKesQVB: lifecycle, event relays, units, display switches and the status-lamp painter.
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/panel_apply.h"
#include "plugins/drelmkesqvb/drelmkesqvb_decoder.h"
#include "plugins/drelmkesqvb/drelmkesqvb_language.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_set_alarm.h"

namespace {

// The library's instance counter.
InstanceCounter gInstanceCounter;

} // namespace

std::int32_t clsDrelmKesQVB::InstanceCount() {
    return gInstanceCounter.count();
}

frmDrelmKesQVB* clsDrelmKesQVB::DeviceWindow() const {
    return mfrmDrelmKesQVB;
}

frmLogData* clsDrelmKesQVB::LogDataWindow() const {
    return mfrmLogData;
}

drelmkesqvb::frmSetAlarm* clsDrelmKesQVB::SetAlarmWindow() const {
    return mfrmSetAlarm;
}

// The base receives the instance number from the counter and the language setup: the string table,
// the block base 2000 (the same base ChooseLanguage passes), the unsupported-language warning text
// and an identifier string.
clsDrelmKesQVB::clsDrelmKesQVB()
    : DisplayPluginBase(gInstanceCounter.next(),
                        {drelmkesqvb::kStringTable, 2000, drelmkesqvb::UnsupportedLanguageText(),
                         QStringLiteral("TOLVAD3")}) {
    mfrmDrelmKesQVB = new frmDrelmKesQVB;
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    // The plain window events go straight on to the host signal for signal; only the events
    // connected below are handled by this class.
    RelayWindowEvents(w);
    connect(w, &frmDrelmKesQVB::NotifyBlink, this, &clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyBlink);
    connect(w, &frmDrelmKesQVB::NotifyStore, this, &clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyStore);
    connect(w, &frmDrelmKesQVB::NotifyProtokoll, this, &clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyProtokoll);
    connect(w, &frmDrelmKesQVB::NotifyShowLogData, this, &clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyShowLogData);
    connect(w, &frmDrelmKesQVB::NotifyShowAlarmLevels, this,
            &clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyShowAlarmLevels);
    connect(w, &frmDrelmKesQVB::NotifyRefreshData, this, &clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyRefreshData);
    // The log window and the threshold editor are created after the device window, and the
    // editor's send is connected at once, so a command it emits always reaches
    // mfrmSetAlarm_NotifySend.
    mfrmLogData = new frmLogData;
    mfrmSetAlarm = new drelmkesqvb::frmSetAlarm;
    connect(mfrmSetAlarm.data(), &drelmkesqvb::frmSetAlarm::NotifySend, this,
            &clsDrelmKesQVB::mfrmSetAlarm_NotifySend);

    // Data logging, the alarm-threshold editor and the detail windows are not offered.
    frmDrelmKesQVB::HideMenu(w->mnuLogger);
    // Both module menus stay hidden even though DataDisp later enables or disables the module 2
    // entry.
    w->mnuSetAlarmLevelModule01->setVisible(false);
    w->mnuSetAlarmLevelModule02->setVisible(false);
    frmDrelmKesQVB::HideMenu(w->mnuDevelop);

    // An empty caption marks a window that has not been shown yet.
    w->setWindowTitle(QString());
    // The window always starts on its first tab.
    w->SSTab1->setCurrentIndex(0);

    ShowMessageLegend(w->picLegende(0), w->picLegende(1));
    // Both modules' gauges and marker frames are prepared here, even if the device later reports
    // only one module.
    for (int i = 0; i < 2; ++i) {
        ColourModuleGauges(w->ctlRauchpegel(i), w->ctlLuft(i), w->ctlKammer(i));
        // These are the three threshold marker frames that PlaceAlarmMarkers moves on every
        // telegram.
        w->fraFireAlarm(i)->setBorderStyle(0);
        w->fraActionAlarm(i)->setBorderStyle(0);
        w->fraInfoAlarm(i)->setBorderStyle(0);
    }
}

clsDrelmKesQVB::~clsDrelmKesQVB() {
    // A window that was already destroyed comes in as a null pointer, because a QPointer clears
    // itself; for example, the editor after mfrmSetAlarm_NotifySend has deleted it.
    ReleaseDeviceWindow(mfrmDrelmKesQVB.data(), {mfrmSetAlarm.data(), mfrmLogData.data()});
}

// --- Units ------------------------------------------------------------------------------------

void clsDrelmKesQVB::DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) {
    // The stored units feed decodeSettings, so a new unit shows from the next decoded telegram on.
    TakeUnits(mfrmDrelmKesQVB, intTemp, intSmoke, mintTemperatur, mintRauchpegel, mblnUnitMenusSet);
}

// --- Display switches ---------------------------------------------------------------------------

void clsDrelmKesQVB::Anzeige_Rauchpegel(bool blnModus, std::int16_t intModul) {
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    // For intModul 3 the lambda runs for i = 0 and then i = 1; for 1 or 2 it runs for that module
    // only.
    ForModules(intModul, [&](int i) {
        // Greying makes the alarm lamps inactive until the next telegram sets them again.
        if (!blnModus) {
            (i == 0 ? mledIA1 : mledIA2) = LED_INAKTIV;
            (i == 0 ? mledVA1 : mledVA2) = LED_INAKTIV;
            (i == 0 ? mledHA1 : mledHA2) = LED_INAKTIV;
        }
        ShowSmokeLevelArea(w, i, blnModus);
    });
}

void clsDrelmKesQVB::Anzeige_Luftstrom(bool blnModus, std::int16_t intModul) {
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    // FrameZ calls this on every telegram with the module's airflow-monitor flag, so a manual
    // setting lasts only until the next telegram.
    ForModules(intModul, [&](int i) { ShowAirFlowArea(w, i, blnModus); });
}

void clsDrelmKesQVB::Anzeige_Kammerwert(bool blnModus, std::int16_t intModul) {
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    ForModules(intModul, [&](int i) { ShowChamberArea(w, i, blnModus); });
}

void clsDrelmKesQVB::Anzeige_Temperatur(bool blnModus, std::int16_t intModul) {
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    ForModules(intModul, [&](int i) { ShowTemperatureArea(w, i, blnModus); });
}

void clsDrelmKesQVB::Anzeige_Delvari(bool blnModus, std::int16_t intModul) {
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    // Like the airflow switch, FrameZ resets this on every telegram from the decoded flag.
    ForModules(intModul, [&](int i) { ShowDelvariArea(w, i, blnModus); });
}

// --- Lamps ------------------------------------------------------------------------------------

void clsDrelmKesQVB::paintLeds(bool blnPhase) {
    // If the device window has been destroyed, the QPointer is null and no lamp is painted.
    if (!mfrmDrelmKesQVB)
        return;
    // The lamp states are the ones DataDisp or the smoke-level switch stored last; only the blink
    // phase comes in from the caller.
    PaintStatusLamps(mfrmDrelmKesQVB.data(), blnPhase, mledBetrieb, mledStoerung, {mledIA1, mledIA2},
                     {mledVA1, mledVA2}, {mledHA1, mledHA2});
}

// --- Relays of the window's events --------------------------------------------------------------

void clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyBlink(bool blnPhase) {
    paintLeds(blnPhase);
}

void clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyStore() {
    // Always hands on the last accepted telegram, with 0 and an empty string, whatever the window
    // shows.
    emit NotifyStore(mvntTelegram, 0, QString());
}

void clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyProtokoll() {
    // The headings are brought into the current language first.
    const QPointer<clsDrelmKesQVB> self(this);
    FormLanguage(mintLanguage);
    if (self)
        BuildProtocol();
}

void clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyShowAlarmLevels(std::int16_t) {}

void clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyRefreshData() {
    // DataDisp decodes its own copy of the kept telegram, so passing the member itself is allowed
    // here.
    DataDisp(mvntTelegram);
    // A detail window that is open shows the same telegram, so it is never empty.
    if (frmDevA::IsLoaded())
        DevAForm(mvntTelegram);
    if (frmDevB::IsLoaded()) {
        // Each module block is read at its own offset from the decoder's table: module 1 at index
        // 0, module 2 at index 1.
        DevBForm(mvntTelegram, 0, static_cast<std::int16_t>(drelmkesqvb::kModuleOffset[0]));
        DevBForm(mvntTelegram, 1, static_cast<std::int16_t>(drelmkesqvb::kModuleOffset[1]));
    }
}

void clsDrelmKesQVB::mfrmSetAlarm_NotifySend(const std::vector<std::uint8_t>& vntData) {
    // The command is copied first, so the emitted vector is independent of the one the sender
    // passed in.
    const std::vector<std::uint8_t> command = vntData;
    emit NotifySend(command);
    // The editor is still inside its own click handler: it goes once that has returned.
    if (mfrmSetAlarm)
        mfrmSetAlarm->deleteLater();
}
