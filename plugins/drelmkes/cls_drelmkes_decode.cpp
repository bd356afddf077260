// clsDrelmKes: taking a telegram in. DataDisp and FrameZ decode with the widget-free decoder
// (drelmkes_decoder.h) and write the result into the device window in the order of their steps.
#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/module_apply.h"
#include "plugins/common/panel_decode.h"
#include "plugins/drelmkes/cls_drelmkes.h"
#include "plugins/drelmkes/drelmkes_decoder.h"
#include "plugins/drelmkes/frm_drelmkes.h"

PanelSettings clsDrelmKes::decodeSettings() const {
    const std::array<QString, 4> luftBereich{mstrKlein, mstrMittel, mstrGross, mstrSehrGross};
    return {mstrDevice, luftBereich, mstrEin, mstrAus}; // the window has no unit setting
}

void clsDrelmKes::DataDisp(const Telegram& vaData) {
    // Another size or a time stamp that is no real date and time drops the telegram before
    // anything changes, the kept copy included; without the window nothing is kept either. A
    // caller may hand in the kept telegram itself: the update reads its own copy.
    frmDrelmKes* w = mfrmDrelmKes;
    if (!w)
        return;
    const std::optional<TakenTelegram> taken =
        KeepTelegram(vaData, drelmkes::kTelegramSize, drelmkes::TelegramTime, mvntTelegram);
    if (!taken)
        return;
    const Telegram& t = taken->telegram;
    const drelmkes::CompactBoard v = drelmkes::DecodeCompactBoard(t, taken->time, mstrDevice);
    ShowWithCaption(w, v.caption);

    // Reception lamps of all four tabs, dark again after 200 ms; the label says whether the
    // device is still initialising and stays until the next telegram.
    for (int j = 0; j < 4; ++j) {
        w->picDataLED(j)->setBackColor(v.initialising ? vbYellow : vbGreen);
        SetVisibleIfChanged(w->lblDataLED(j), !v.initialising);
        SetVisibleIfChanged(w->lblDataLEDnv(j), v.initialising);
    }
    frmDrelmKes::EnableTimer(w->tmrDataLED);

    // Module 2's tabs are usable exactly while the device reports two modules; a module-2 tab
    // that goes away while it is shown gives way to the first tab.
    if (!v.module2 && (w->SSTab1->currentIndex() == 2 || w->SSTab1->currentIndex() == 3))
        w->SSTab1->setCurrentIndex(0);
    for (int tab : {2, 3}) {
        // Setting a tab's state again would lay out the whole tab row.
        if (w->SSTab1->isTabVisible(tab) != v.module2)
            w->SSTab1->setTabVisible(tab, v.module2);
        if (w->SSTab1->isTabEnabled(tab) != v.module2)
            w->SSTab1->setTabEnabled(tab, v.module2);
    }

    // Lamp states; the next blink tick paints them.
    mledBetrieb = v.betrieb;
    mledStoerung = v.stoerung;

    for (int i = 0; i < 2; ++i) {
        ctlStavik* bar = w->ctlRauchpegel(i);
        if (bar->AzWert() != v.rauchpegel[std::size_t(i)])
            bar->SetAzWert(v.rauchpegel[std::size_t(i)]);
    }

    // Both module blocks, whatever the module count says.
    FrameZ(t, 0, std::int16_t(drelmkes::kModuleOffsets[0]));
    FrameZ(t, 1, std::int16_t(drelmkes::kModuleOffsets[1]));
}

void clsDrelmKes::FrameZ(const Telegram& vaData, std::int16_t Index, std::int16_t offs) {
    // Only the two modules, and only a block that lies within the telegram (which then also
    // holds the relay byte 20).
    if ((Index != 0 && Index != 1) || offs < 0 ||
        std::size_t(offs) + drelmkes::kModuleBlockSize > vaData.size())
        return;
    frmDrelmKes* w = mfrmDrelmKes;
    if (!w)
        return;
    const int i = Index;
    ctlPelgor* luft = w->ctlLuft(i);
    const drelmkes::CompactModule v = drelmkes::DecodeCompactModule(vaData, i, offs, decodeSettings(),
                                                                    luft->AzLimitMax(), luft->AzLimitMin());

    // Relays: a closed alarm contact turns its label red; the fault relay is closed while there
    // is no fault, and its label turns yellow when it opens.
    using drelmkes::Relay;
    auto relay = [&](::ctlRelais* display, FormLabel* label, Relay r) {
        ShowRelayContact(display, label, v.relay[std::size_t(r)], r == drelmkes::kRelayST);
    };
    relay(w->ctlRelaisHA(i), w->lblRelaisHA(i), drelmkes::kRelayHA);
    relay(w->ctlRelaisIA(i), w->lblRelaisIA(i), drelmkes::kRelayIA);
    relay(w->ctlRelaisVA(i), w->lblRelaisVA(i), drelmkes::kRelayVA);
    relay(w->ctlRelaisST(i), w->lblRelaisST(i), drelmkes::kRelayST);

    // The three alarm lamps, from the relays and the level.
    (i == 0 ? mledIA1 : mledIA2) = v.ia;
    (i == 0 ? mledVA1 : mledVA2) = v.va;
    (i == 0 ? mledHA1 : mledHA2) = v.ha;

    SetTextIfChanged(w->lblRauchpegel(i), v.rauchpegel);

    // Air flow: a gauge without a usable band is switched off and keeps its old values.
    luft->SetEnabled(v.luftEnabled);
    if (v.luftEnabled) {
        SetBackColour(w->lblLuft(i), vbWindowBackground);
        WriteGaugeBand(luft, v.luft);
    } else {
        SetBackColour(w->lblLuft(i), vbActiveBorder);
    }
    SetTextIfChanged(w->lblLuft(i), v.luftText);

    SetTextIfChanged(w->lblLuftTemperatur(i), v.luftTemperatur);

    // Detector state: +-100 % on the gauge's limits.
    SetTextIfChanged(w->lblMelderZustand(i), v.melderZustand);
    SetChamberGauge(w->ctlKammer(i), v.kammerWert);

    // DIL switches: the picture and the Tag "1" or "0".
    ShowDilSwitches(w, i, v.dil, true);

    SetTextIfChanged(w->lblEmpfindlichkeit(i), v.empfindlichkeit);
    SetTextIfChanged(w->lblAlarmVerzZeit(i), v.alarmVerzZeit);
    SetTextIfChanged(w->lblStoerVerzZeit(i), v.stoerVerzZeit);
    // The air-flow range is set whether or not the gauge is in use.
    SetTextIfChanged(w->lblStoerSchwelle(i), v.stoerSchwelle);
    SetGaugeValue(luft, &ctlPelgor::AzBereich, &ctlPelgor::SetAzBereich, v.azBereich);
    SetTextIfChanged(w->lblSpeicher(i), v.speicher);
    SetTextIfChanged(w->lblFilter(i), v.filter);
    SetTextIfChanged(w->lblSerNr(i), v.serNr);
    SetTextIfChanged(w->lblSoftwareNr(i), v.softwareNr);
}
