// clsDrelmKesQVB: taking a telegram in. DataDisp and FrameZ decode with the widget-free decoder
// (drelmkesqvb_decoder.h) and write the result into the device window step by step: later steps
// and the report read back what earlier ones wrote (gauge limits, switch tags, the serial number).
#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/module_apply.h"
#include "plugins/common/panel_decode.h"
#include "plugins/common/twips.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/drelmkesqvb_decoder.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

#include <array>

namespace {

// Module 1's block draws the detector messages of both modules.
constexpr ModuleApplyLayout kModuleApply{
    .moduleOffsets = std::to_array(drelmkesqvb::kModuleOffset),
    .blockSize = drelmkesqvb::kModuleBlockSize,
    .messagesOfBoth = std::to_array(drelmkesqvb::kDetectorMessageOffset),
    .switchTags = true,
    .hideModule2Tabs = true,
};

} // namespace

PanelSettings clsDrelmKesQVB::decodeSettings() const {
    const std::array<QString, 4> luftBereich{mstrKlein, mstrMittel, mstrGross, mstrSehrGross};
    return {mstrDevice, luftBereich, mstrEin, mstrAus, mintTemperatur, mintRauchpegel};
}

void clsDrelmKesQVB::DataDisp(const Telegram& vaData) {
    // Another size or a time stamp that is no real date and time drops the telegram before
    // anything changes. The refresh relay hands in mvntTelegram itself: the update reads its own
    // copy.
    const std::optional<TakenTelegram> taken =
        KeepTelegram(vaData, drelmkesqvb::kTelegramSize, drelmkesqvb::TelegramTime, mvntTelegram);
    if (!taken)
        return;
    const Telegram& t = taken->telegram;
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;

    // The device is taken anew from every telegram; the window learns it before anything is
    // drawn, so commands and help carry the number of the device shown.
    mintDevice = t[std::size_t(drelmkesqvb::kDeviceNumberOffset)];
    if (const std::optional<QString> title = drelmkesqvb::DeviceTitle(mintDevice)) {
        mstrDevice = *title;
        if (w) {
            w->SetDevice(mintDevice, mstrDevice);
            // Device 9 has the main alarm only: no pre- and info-alarm markers or relays.
            const bool allAlarms = mintDevice == 8;
            for (int i = 0; i < 2; ++i) {
                if (!allAlarms && mintLanguage == 3) {
                    w->lblHA(i)->setText(drelmkesqvb::WithoutLevelNumber(w->lblHA(i)->text()));
                    w->lblRelaisHA(i)->setText(drelmkesqvb::WithoutLevelNumber(w->lblRelaisHA(i)->text()));
                }
                w->fraActionAlarm(i)->setVisible(allAlarms);
                w->fraInfoAlarm(i)->setVisible(allAlarms);
                w->lblRelaisVA(i)->setVisible(allAlarms);
                w->lblRelaisIA(i)->setVisible(allAlarms);
            }
        }
    }
    mdatTelegram = taken->time;
    if (!w)
        return;
    const drelmkesqvb::QvbBoardView v =
        drelmkesqvb::DecodeQvbBoard(t, taken->time, decodeSettings(), mintModules);

    ShowWithCaption(w, v.caption);
    ShowReception(w);

    // Module 2: its tab, messages and settings only while the device reports it.
    if (v.module2Tabs != Module2Tabs::Unchanged) {
        const bool shown = v.module2Tabs == Module2Tabs::Available;
        ShowModule2(w, shown, {1}, kModuleApply.hideModule2Tabs,
                    [w](bool on) { w->fraDetectorSettings(1)->setVisible(on); });
        w->mnuSetAlarmLevelModule02->setEnabled(shown);
    }
    mintModules = static_cast<std::int16_t>(v.moduleCount);

    w->lblAPSoftware(0)->setText(v.apSoftware);
    w->lblAPSoftware(1)->setText(v.apSoftware);

    // Lamp states; the next blink tick paints them. The alarm lamps also give the report and
    // value-log marks, which a blinking lamp leaves as they were.
    mledBetrieb = v.leds[kLampBetrieb];
    mledStoerung = v.leds[kLampStoerung];
    mledIA1 = v.leds[kLampIA0];
    mledVA1 = v.leds[kLampVA0];
    mledHA1 = v.leds[kLampHA0];
    mledIA2 = v.leds[kLampIA1];
    mledVA2 = v.leds[kLampVA1];
    mledHA2 = v.leds[kLampHA1];
    auto mark = [&](QString& target, int lamp) {
        if (const std::optional<QString> m = drelmkesqvb::AlarmMark(v.lampCodes[std::size_t(lamp)]))
            target = *m;
    };
    auto logMark = [&](QString& target, int lamp) {
        if (const std::optional<QString> m = drelmkesqvb::AlarmLogMark(v.lampCodes[std::size_t(lamp)]))
            target = *m;
    };
    mark(mstrProtIA[0], kLampIA0);
    mark(mstrProtVA[0], kLampVA0);
    mark(mstrProtHA[0], kLampHA0);
    logMark(mstrLogHA[0], kLampHA0);
    mark(mstrProtIA[1], kLampIA1);
    mark(mstrProtVA[1], kLampVA1);
    mark(mstrProtHA[1], kLampHA1);
    logMark(mstrLogHA[1], kLampHA1);

    ShowSmokeBars(w, v.rauchpegel);

    // Relays: the alarm relays colour their labels; the fault relay gives the fault marks.
    for (int i = 0; i < 2; ++i) {
        const std::size_t n = std::size_t(i);
        const RelayView& r = v.relays[n];
        ShowRelays(w, i, r);
        mstrProtST[n] = r.strST;
        mstrLogStoerung[n] = r.logST;
    }

    ShowBoardMessages(w, v.boardMessages);

    for (int i = 0; i < 2; ++i)
        w->picQVBBus(i)->setBackColor(v.qvbBus ? vbGreen : vbWindowBackground);

    FrameZ(t, 0, static_cast<std::int16_t>(kModuleApply.moduleOffsets[0]));
    FrameZ(t, 1, static_cast<std::int16_t>(kModuleApply.moduleOffsets[1]));
}

void clsDrelmKesQVB::FrameZ(const Telegram& vaData, std::int16_t Index, std::int16_t offs) {
    // Outside the contract (module index, block beyond the telegram, message bytes missing):
    // nothing is read.
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    if (!w || !ModuleBlockInside(vaData, Index, offs, kModuleApply))
        return;
    const int i = Index;
    const std::size_t n = std::size_t(i);
    const auto modul = static_cast<std::int16_t>(i + 1);
    ctlPelgor* luft = w->ctlLuft(i);
    const drelmkesqvb::ModuleView v =
        drelmkesqvb::DecodeModule(vaData, offs, decodeSettings(), luft->AzLimitMax(), luft->AzLimitMin());

    const ModuleLogTargets logs{mstrLogRauchpegel, mstrLogLuftstrom,     mstrLogTemperatur,
                                mstrLogKammer,     mstrLogSensibilitaet, mstrLogLuftBereich};
    ShowModuleValues(w, vaData, i, offs, v, v.logKammer, kModuleApply, logs);

    Anzeige_Luftstrom(v.airFlowMonitor, modul);
    Anzeige_Delvari(v.delvari, modul);

    w->lblSerNr(i)->setText(v.serNr);
    mdblSerialNo[n] = double(v.serialNumber);
    w->lblSoftwareNr(i)->setText(v.softwareNr);

    w->lblFilter(i)->setText(v.filter);
    w->lblSpeicher(i)->setText(v.speicher);

    w->lblStoerSchwelle(i)->setText(v.stoerSchwelle);
    SetGaugeValue(luft, &ctlPelgor::AzBereich, &ctlPelgor::SetAzBereich, v.azBereich);
    if (v.luftBereichKnown)
        mstrLogLuftBereich[n] = v.logLuftBereich;

    w->lblHALevel(i)->setText(QString::number(v.haLevel));
    w->lblVALevel(i)->setText(QString::number(v.vaLevel));
    w->lblIALevel(i)->setText(QString::number(v.iaLevel));
    PlaceAlarmMarkers(Index, static_cast<std::int16_t>(v.haLevel), static_cast<std::int16_t>(v.vaLevel),
                      static_cast<std::int16_t>(v.iaLevel));

    if (i == 1)
        DataLogHandOff();
}

void clsDrelmKesQVB::PlaceAlarmMarkers(std::int16_t Index, std::int16_t HA, std::int16_t VA,
                                       std::int16_t IA) {
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    if (!w || Index < 0 || Index > 1)
        return;
    // Only the upper edges move; equal levels put one marker over the other. The frame keeps
    // its upper edge in twips ("Top"), as the pixel position is rounded.
    auto place = [](FormFrame* frame, std::int16_t level) {
        const std::int64_t top = AlarmMarkerTop(level);
        frame->setProperty("Top", QVariant::fromValue<qlonglong>(top));
        frame->move(frame->x(), TwipsToPixels(top));
    };
    place(w->fraFireAlarm(Index), HA);
    place(w->fraActionAlarm(Index), VA);
    place(w->fraInfoAlarm(Index), IA);
}
