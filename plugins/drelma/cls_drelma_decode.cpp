// clsDrelma: taking a telegram in. DataDisp and FrameZ decode with the widget-free decoder
// (drelma_decoder.h) and write the result into the device window in the order the device
// window's readers expect: the report, the logs and the detail windows read the captions back.
#include "plugins/common/panel_decode.h"
#include "plugins/common/twips.h"
#include "plugins/drelma/cls_drelma.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/module_apply.h"
#include "plugins/drelma/drelma_decoder.h"
#include "plugins/drelma/frm_drelma.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Each module's detector messages come with its own block; module 2's tabs are disabled, never
// hidden.
constexpr ModuleApplyLayout kModuleApply{
    .moduleOffsets = std::to_array(drelma::kModuleOffset),
    .blockSize = drelma::kModuleBlockSize,
    .messagesOfBoth = std::nullopt,
    .switchTags = false,
    .hideModule2Tabs = false,
};

} // namespace

PanelSettings clsDrelma::decodeSettings() const {
    PanelSettings s{mstrTitle, {}, mstrEin, mstrAus, mintTemp, mintSmoke};
    std::copy(mstrLuftBereich.begin() + 1, mstrLuftBereich.end(), s.luftBereich.begin()); // 1..4
    return s;
}

void clsDrelma::DataDisp(const Telegram& vaData) {
    // Another size or a time stamp that is no real date and time drops the telegram before
    // anything changes. Both modules are decoded whatever the module count; the second also
    // writes the logs.
    const std::optional<TakenTelegram> taken =
        KeepTelegram(vaData, drelma::kTelegramSize, drelma::TelegramTime, mvaData, &mdteData);
    if (!taken || !mfrmDrelma)
        return;
    const RelayMarkTargets relays{mstrRelaisHA, mstrRelaisVA,    mstrRelaisIA,
                                  mstrRelaisST, mstrLogRelaisHA, mstrLogRelaisST};
    ShowBoardAndModules(this, mfrmDrelma.data(), *taken, decodeSettings(), kModuleApply,
                        {mintModuleCount, mLedBetrieb, mLedStoerung, mLedIA, mLedVA, mLedHA, relays});
}

void clsDrelma::FrameZ(const Telegram& vaData, std::int16_t Index, std::int16_t offs) {
    frmDrelma* w = mfrmDrelma;
    if (!w || !ModuleBlockInside(vaData, Index, offs, kModuleApply))
        return;
    const int i = Index;
    ctlPelgor* luft = w->ctlLuft(i);
    const drelma::ModuleView v =
        drelma::DecodeModule(vaData, offs, decodeSettings(), luft->AzLimitMax(), luft->AzLimitMin());

    // Level labels (parked) and the markers beside the bar graph.
    w->lblHALevel(i)->setText(v.haLevel);
    w->lblVALevel(i)->setText(v.vaLevel);
    w->lblIALevel(i)->setText(v.iaLevel);
    PlaceAlarmMarkers(i, v.haPercent, v.vaPercent, v.iaPercent);

    const ModuleLogTargets logs{mstrLogRauchpegel, mstrLogLuftstrom,     mstrLogTemperatur,
                                mstrLogZustand,    mstrLogSensibilitaet, mstrLogLuftBereich};
    ShowModuleValues(w, vaData, i, offs, v, v.logZustand, kModuleApply, logs);
    ShowModuleFeatures(w, this, i, v, logs);

    // After module 2, whatever the module count: the logs of this telegram.
    if (i == 1)
        WriteLogs();
}

void clsDrelma::PlaceAlarmMarkers(int Index, std::int64_t HA, std::int64_t VA, std::int64_t IA) {
    frmDrelma* w = mfrmDrelma;
    const drelma::MarkerPlacement m = drelma::PlaceMarkers(HA, VA, IA);
    FormFrame* fire = w->fraFireAlarm(Index);
    FormFrame* action = w->fraActionAlarm(Index);
    FormFrame* info = w->fraInfoAlarm(Index);
    fire->move(fire->x(), TwipsToPixels(m.fireTop));
    info->move(info->x(), TwipsToPixels(m.infoTop));
    const std::int64_t fireLeftTwips = std::int64_t(fire->x()) * 15;
    action->move(TwipsToPixels(fireLeftTwips + m.actionLeftOffset), TwipsToPixels(m.actionTop));
}
