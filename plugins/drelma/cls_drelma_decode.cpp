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
#include <cmath>

PanelSettings clsDrelma::decodeSettings() const {
    PanelSettings s;
    s.title = mstrTitle;
    for (int k = 0; k < 4; ++k)
        s.luftBereich[std::size_t(k)] = mstrLuftBereich[std::size_t(k + 1)];
    s.ein = mstrEin;
    s.aus = mstrAus;
    s.temp = mintTemp;
    s.smoke = mintSmoke;
    return s;
}

void clsDrelma::DataDisp(const Telegram& vaData) {
    // Another size or a time stamp that is no real date and time drops the telegram before
    // anything changes.
    const std::optional<QDateTime> time =
        AcceptedTelegramTime(vaData, drelma::kTelegramSize, drelma::TelegramTime);
    if (!time)
        return;
    mvaData = vaData;
    mdteData = *time;
    frmDrelma* w = mfrmDrelma;
    if (!w)
        return;
    const BoardView v = DecodeBoard(vaData, *time, decodeSettings(), mintModuleCount);

    ShowWithCaption(w, v.caption);
    ShowReception(w);

    // Module 2: its tabs (enabled, never hidden) and messages only while the device reports it.
    if (v.module2Tabs != Module2Tabs::Unchanged)
        ShowModule2(w, v.module2Tabs == Module2Tabs::Available, {2, 3}, false);
    mintModuleCount = static_cast<std::int16_t>(v.moduleCount);

    w->lblAPSoftware(0)->setText(v.apSoftware);
    w->lblAPSoftware(1)->setText(v.apSoftware);

    KeepLampStates(v.leds, mLedBetrieb, mLedStoerung, mLedIA, mLedVA, mLedHA);

    ShowSmokeBars(w, v.rauchpegel);

    ShowRelays(w, v.relays,
               {mstrRelaisHA, mstrRelaisVA, mstrRelaisIA, mstrRelaisST, mstrLogRelaisHA, mstrLogRelaisST});

    ShowBoardMessages(w, v.boardMessages);

    for (int i = 0; i < 2; ++i) {
        SetForeColour(w->lblAbschaltung(i), v.abschaltungLabel);
        w->picAbschaltung(i)->setBackColor(v.abschaltungBox);
    }

    // Both modules are decoded whatever the module count; the second also writes the logs.
    FrameZ(vaData, 0, static_cast<std::int16_t>(drelma::kModuleOffset[0]));
    FrameZ(vaData, 1, static_cast<std::int16_t>(drelma::kModuleOffset[1]));
}

void clsDrelma::FrameZ(const Telegram& vaData, std::int16_t Index, std::int16_t offs) {
    if (Index < 0 || Index > 1 || offs < 0 ||
        static_cast<std::size_t>(offs) + drelma::kModuleBlockSize > vaData.size())
        return;
    frmDrelma* w = mfrmDrelma;
    if (!w)
        return;
    const int i = Index;
    const std::size_t n = std::size_t(i);
    ctlPelgor* luft = w->ctlLuft(i);
    const drelma::ModuleView v =
        drelma::DecodeModule(vaData, offs, decodeSettings(), luft->AzLimitMax(), luft->AzLimitMin());

    // Level labels (parked) and the markers beside the bar graph.
    w->lblHALevel(i)->setText(v.haLevel);
    w->lblVALevel(i)->setText(v.vaLevel);
    w->lblIALevel(i)->setText(v.iaLevel);
    PlaceAlarmMarkers(i, v.haPercent, v.vaPercent, v.iaPercent);

    if (v.logRauchpegel)
        mstrLogRauchpegel[n] = *v.logRauchpegel;
    if (const std::optional<QString> deviation = ShowModuleReadings(w, i, v, v.luftText))
        mstrLogLuftstrom[n] = *deviation;
    mstrLogTemperatur[n] = v.logTemperatur;
    mstrLogZustand[n] = v.logZustand;
    ShowDetectorMessages(w, i, v.messages);
    ShowDilSwitches(w, i, v.dil, false);
    mstrLogSensibilitaet[n] = v.logSensibilitaet;
    ShowModuleDelays(w, i, v);

    if (v.airFlowMonitor) {
        Anzeige_Luftstrom(true, static_cast<std::int16_t>(i + 1));
        mstrLogLuftBereich[n] = v.logLuftBereich;
        w->lblStoerSchwelle(i)->setText(v.stoerSchwelle);
        SetGaugeValue(luft, &ctlPelgor::AzBereich, &ctlPelgor::SetAzBereich, v.azBereich);
    } else {
        Anzeige_Luftstrom(false, static_cast<std::int16_t>(i + 1));
    }

    w->lblSpeicher(i)->setText(v.speicher);
    if (v.delvari) {
        Anzeige_Delvari(true, static_cast<std::int16_t>(i + 1));
        w->lblFilter(i)->setText(v.filter);
    } else {
        Anzeige_Delvari(false, static_cast<std::int16_t>(i + 1));
    }

    w->lblSerNr(i)->setText(v.serNr);
    w->lblSoftwareNr(i)->setText(v.softwareNr);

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
