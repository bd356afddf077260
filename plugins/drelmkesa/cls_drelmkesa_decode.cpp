// clsDrelmKesa: taking a telegram in. DataDisp and FrameZ decode with the widget-free decoder
// (drelmkesa_decoder.h) and write the result into the device window step by step: later steps
// and the report read back what earlier ones wrote (gauge limits, switch tags).
#include "plugins/common/panel_decode.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/module_apply.h"
#include "plugins/drelmkesa/drelmkesa_decoder.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

namespace {

// The Tag of a DIL-switch image ("1" on, "0" off), read back as a number.
bool switchTagOn(const FormImage* image) {
    return image->property("Tag").toString().toInt() != 0;
}

} // namespace

PanelSettings clsDrelmKesa::decodeSettings() const {
    PanelSettings s;
    s.title = strTitle;
    for (int k = 0; k < 4; ++k)
        s.luftBereich[std::size_t(k)] = strLuftBereich[std::size_t(k + 1)];
    s.ein = strEin;
    s.aus = strAus;
    s.temp = intTempUnit;
    s.smoke = intSmokeUnit;
    return s;
}

void clsDrelmKesa::DataDisp(const Telegram& vaData) {
    // Another size or a time stamp that is no real date and time drops the telegram before
    // anything changes.
    const std::optional<QDateTime> time =
        AcceptedTelegramTime(vaData, drelmkesa::kTelegramSize, drelmkesa::TelegramTime);
    if (!time)
        return;
    // Our own copy: the refresh relay hands in vaTelegram itself.
    const Telegram t = vaData;
    vaTelegram = t;
    datTelegram = *time;
    frmDrelmKesa* w = mfrmDrelmKesa;
    if (!w)
        return;
    const BoardView v = DecodeBoard(t, *time, decodeSettings(), intModulesShown);

    ShowWithCaption(w, v.caption);
    ShowReception(w);

    // Module 2: its tabs and messages only while the device reports it.
    if (v.module2Tabs != Module2Tabs::Unchanged)
        ShowModule2(w, v.module2Tabs == Module2Tabs::Available, {2, 3}, true);
    intModulesShown = static_cast<std::int16_t>(v.moduleCount);

    w->lblAPSoftware(0)->setText(v.apSoftware);
    w->lblAPSoftware(1)->setText(w->lblAPSoftware(0)->text());

    KeepLampStates(v.leds, ledBetrieb, ledStoerung, ledIA, ledVA, ledHA);

    ShowSmokeBars(w, v.rauchpegel);

    ShowRelays(w, v.relays,
               {strRelaisHA, strRelaisVA, strRelaisIA, strRelaisST, strLogHauptalarm, strLogStoerung});

    ShowBoardMessages(w, v.boardMessages);

    for (int i = 0; i < 2; ++i) {
        SetForeColour(w->lblAbschaltung(i), v.abschaltungLabel);
        w->picAbschaltung(i)->setBackColor(v.abschaltungBox);
    }

    FrameZ(t, 0, static_cast<std::int16_t>(drelmkesa::kModuleOffset[0]));
    FrameZ(t, 1, static_cast<std::int16_t>(drelmkesa::kModuleOffset[1]));
}

void clsDrelmKesa::FrameZ(const Telegram& vaData, std::int16_t Index, std::int16_t offs) {
    // Outside the contract (module index, block beyond the telegram, message bytes missing):
    // nothing is read.
    if (Index < 0 || Index > 1 || offs < 0 ||
        static_cast<std::size_t>(offs) + drelmkesa::kModuleBlockSize > vaData.size() ||
        vaData.size() <= std::size_t(drelmkesa::kDetectorMessageOffset[1] + 1))
        return;
    frmDrelmKesa* w = mfrmDrelmKesa;
    if (!w)
        return;
    const int i = Index;
    const std::size_t n = std::size_t(i);
    const auto modul = static_cast<std::int16_t>(i + 1);
    ctlPelgor* luft = w->ctlLuft(i);
    const drelmkesa::ModuleView v =
        drelmkesa::DecodeModule(vaData, offs, decodeSettings(), luft->AzLimitMax(), luft->AzLimitMin());

    // Smoke level, air flow (the deviation from the band the gauge holds), temperature,
    // detector state.
    if (v.logRauchpegel)
        strLogRauchpegel[n] = *v.logRauchpegel;
    if (const std::optional<QString> deviation = ShowModuleReadings(w, i, v, QStringLiteral("--")))
        strLogLuft[n] = *deviation;
    strLogTemperatur[n] = v.logTemperatur;
    strLogMelderZustand[n] = v.logMelderZustand;

    // The detector messages of both modules come with module 1.
    if (i == 0) {
        for (int m = 0; m < 2; ++m)
            ShowDetectorMessages(w, m, drelmkesa::DecodeDetectorMessages(vaData, m));
    }

    ShowDilSwitches(w, i, v.dil, true);
    strLogEmpfindlichkeit[n] = v.logSensibilitaet;
    ShowModuleDelays(w, i, v);

    // Without air-flow monitoring the area is greyed and its values emptied; the range code
    // and the gauge's range keep what an earlier telegram gave them.
    if (v.airFlowMonitor) {
        Anzeige_Luftstrom(true, modul);
        strLogLuftBereich[n] = v.logLuftBereich;
        w->lblStoerSchwelle(i)->setText(v.stoerSchwelle);
        SetGaugeValue(luft, &ctlPelgor::AzBereich, &ctlPelgor::SetAzBereich, v.azBereich);
    } else {
        Anzeige_Luftstrom(false, modul);
    }

    w->lblSpeicher(i)->setText(switchTagOn(w->imgDIL(10 * i + 8)) ? strEin : strAus);
    if (v.delvari) {
        Anzeige_Delvari(true, modul);
        w->lblFilter(i)->setText(switchTagOn(w->imgDIL(10 * i + 9)) ? strEin : strAus);
    } else {
        Anzeige_Delvari(false, modul);
    }

    serialNumber[n] = v.serialNumber;
    w->lblSerNr(i)->setText(v.serNr);
    w->lblSoftwareNr(i)->setText(v.softwareNr);

    // A family without the data logger has no hand-off.
    if (i == 1 && variant_.loggerAndDetails)
        DataLogHandOff();
}
