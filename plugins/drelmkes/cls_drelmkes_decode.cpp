// clsDrelmKes: taking a telegram in. DataDisp and FrameZ decode with the widget-free decoder
// (drelmkes_decoder.h) and write the result into the device window in the order of their steps.
#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/panel_apply.h"
#include "plugins/common/panel_decode.h"
#include "plugins/drelmkes/cls_drelmkes.h"
#include "plugins/drelmkes/drelmkes_decoder.h"
#include "plugins/drelmkes/frm_drelmkes.h"

namespace {

void setText(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

void setVisible(QWidget* widget, bool visible) {
    if (widget->isVisibleTo(widget->parentWidget()) != visible)
        widget->setVisible(visible);
}

} // namespace

PanelSettings clsDrelmKes::decodeSettings() const {
    PanelSettings s;
    s.title = mstrDevice;
    s.luftBereich = {mstrKlein, mstrMittel, mstrGross, mstrSehrGross};
    s.ein = mstrEin;
    s.aus = mstrAus;
    return s;
}

void clsDrelmKes::DataDisp(const Telegram& vaData) {
    // Another size or a time stamp that is no real date and time drops the telegram before
    // anything changes, the kept
    // copy included.
    const std::optional<QDateTime> time =
        AcceptedTelegramTime(vaData, drelmkes::kTelegramSize, drelmkes::TelegramTime);
    if (!time)
        return;
    frmDrelmKes* w = mfrmDrelmKes;
    if (!w)
        return;
    // Our own copy: a caller may hand in the kept telegram itself.
    const Telegram t = vaData;
    mvntTelegram = t;
    const drelmkes::CompactBoard v = drelmkes::DecodeCompactBoard(t, *time, mstrDevice);

    // The first telegram shows the window; the empty caption marks one not shown yet.
    if (w->windowTitle().isEmpty())
        w->show();
    w->setWindowTitle(v.caption);

    // Reception lamps of all four tabs, dark again after 200 ms; the label says whether the
    // device is still initialising and stays until the next telegram.
    for (int j = 0; j < 4; ++j) {
        w->picDataLED(j)->setBackColor(v.initialising ? vbYellow : vbGreen);
        setVisible(w->lblDataLED(j), !v.initialising);
        setVisible(w->lblDataLEDnv(j), v.initialising);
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
        const bool on = v.relay[std::size_t(r)];
        display->SetValue(on ? ::ctlRelais::REL_ON : ::ctlRelais::REL_OFF);
        if (r == drelmkes::kRelayST) {
            SetBackColour(label, on ? vbWindowBackground : vbYellow);
            return;
        }
        SetBackColour(label, on ? vbRed : vbWindowBackground);
        SetForeColour(label, on ? vbWindowBackground : vbButtonText);
    };
    relay(w->ctlRelaisHA(i), w->lblRelaisHA(i), drelmkes::kRelayHA);
    relay(w->ctlRelaisIA(i), w->lblRelaisIA(i), drelmkes::kRelayIA);
    relay(w->ctlRelaisVA(i), w->lblRelaisVA(i), drelmkes::kRelayVA);
    relay(w->ctlRelaisST(i), w->lblRelaisST(i), drelmkes::kRelayST);

    // The three alarm lamps, from the relays and the level.
    (i == 0 ? mledIA1 : mledIA2) = v.ia;
    (i == 0 ? mledVA1 : mledVA2) = v.va;
    (i == 0 ? mledHA1 : mledHA2) = v.ha;

    setText(w->lblRauchpegel(i), v.rauchpegel);

    // Air flow: a gauge without a usable band is switched off and keeps its old values.
    luft->SetEnabled(v.luftEnabled);
    if (v.luftEnabled) {
        SetBackColour(w->lblLuft(i), vbWindowBackground);
        WriteGaugeBand(luft, v.luft);
    } else {
        SetBackColour(w->lblLuft(i), vbActiveBorder);
    }
    setText(w->lblLuft(i), v.luftText);

    setText(w->lblLuftTemperatur(i), v.luftTemperatur);

    // Detector state: +-100 % on the gauge's limits.
    setText(w->lblMelderZustand(i), v.melderZustand);
    ctlPelgor* kammer = w->ctlKammer(i);
    SetGaugeValue(kammer, &ctlPelgor::AzLimitMax, &ctlPelgor::SetAzLimitMax, 10000);
    SetGaugeValue(kammer, &ctlPelgor::AzSollWert, &ctlPelgor::SetAzSollWert, 0);
    SetGaugeValue(kammer, &ctlPelgor::AzLimitMin, &ctlPelgor::SetAzLimitMin, -10000);
    SetGaugeValue(kammer, &ctlPelgor::AzWert, &ctlPelgor::SetAzWert, v.kammerWert);

    // DIL switches: the picture and the Tag "1" or "0".
    const QPixmap& on = w->imgSwitch(1)->Picture();
    const QPixmap& off = w->imgSwitch(0)->Picture();
    for (int k = 0; k < 10; ++k) {
        FormImage* image = w->imgDIL(10 * i + k);
        const bool set = v.dil[std::size_t(k)];
        image->setPicture(set ? on : off);
        image->setProperty("Tag", set ? QStringLiteral("1") : QStringLiteral("0"));
    }

    setText(w->lblEmpfindlichkeit(i), v.empfindlichkeit);
    setText(w->lblAlarmVerzZeit(i), v.alarmVerzZeit);
    setText(w->lblStoerVerzZeit(i), v.stoerVerzZeit);
    // The air-flow range is set whether or not the gauge is in use.
    setText(w->lblStoerSchwelle(i), v.stoerSchwelle);
    SetGaugeValue(luft, &ctlPelgor::AzBereich, &ctlPelgor::SetAzBereich, v.azBereich);
    setText(w->lblSpeicher(i), v.speicher);
    setText(w->lblFilter(i), v.filter);
    setText(w->lblSerNr(i), v.serNr);
    setText(w->lblSoftwareNr(i), v.softwareNr);
}
