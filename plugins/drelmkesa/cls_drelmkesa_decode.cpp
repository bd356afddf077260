// clsDrelmKesa: taking a telegram in. DataDisp and FrameZ decode with the widget-free decoder
// (drelmkesa_decoder.h) and write the result into the device window step by step: later steps
// and the report read back what earlier ones wrote (gauge limits, switch tags).
#include "plugins/drelmkesa/cls_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/format_pattern.h"
#include "plugins/common/panel_apply.h"
#include "plugins/drelmkesa/drelmkesa_decoder.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

namespace {

// The Tag of a DIL-switch image: "1" on, "0" off, read back as a number.
void setSwitchTag(FormImage* image, bool on) {
    image->setProperty("Tag", on ? QStringLiteral("1") : QStringLiteral("0"));
}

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
    if (vaData.size() != std::size_t(drelmkesa::kTelegramSize))
        return;
    // A time stamp that is no real date and time drops the telegram before anything changes.
    const std::optional<QDateTime> time = drelmkesa::TelegramTime(vaData);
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

    // The first telegram shows the window; the empty caption marks one not shown yet.
    if (w->windowTitle().isEmpty())
        w->show();
    w->setWindowTitle(v.caption);

    // Reception lamps of all five tabs, dark again after 200 ms.
    for (int i = 0; i < 5; ++i) {
        w->picDataLED(i)->setBackColor(vbGreen);
        w->lblDataLEDnv(i)->setVisible(false);
        w->lblDataLED(i)->setVisible(true);
    }
    frmDrelmKesa::EnableTimer(w->tmrDataLED);

    // Module 2: its tabs and messages only while the device reports it. A module-2 tab that
    // goes away while it is shown gives way to the first tab.
    if (v.module2Tabs != Module2Tabs::Unchanged) {
        const bool shown = v.module2Tabs == Module2Tabs::Available;
        w->fraSammelFehlerDM(1)->setVisible(shown);
        if (!shown && (w->SSTab1->currentIndex() == 2 || w->SSTab1->currentIndex() == 3))
            w->SSTab1->setCurrentIndex(0);
        for (int tab : {2, 3}) {
            // Setting a tab's state again would lay out the whole tab row.
            if (w->SSTab1->isTabVisible(tab) != shown)
                w->SSTab1->setTabVisible(tab, shown);
            if (w->SSTab1->isTabEnabled(tab) != shown)
                w->SSTab1->setTabEnabled(tab, shown);
        }
    }
    intModulesShown = static_cast<std::int16_t>(v.moduleCount);

    w->lblAPSoftware(0)->setText(v.apSoftware);
    w->lblAPSoftware(1)->setText(w->lblAPSoftware(0)->text());

    // Lamp states; the next blink tick paints them.
    ledBetrieb = v.leds[kLampBetrieb];
    ledStoerung = v.leds[kLampStoerung];
    ledIA[0] = v.leds[kLampIA0];
    ledVA[0] = v.leds[kLampVA0];
    ledHA[0] = v.leds[kLampHA0];
    ledIA[1] = v.leds[kLampIA1];
    ledVA[1] = v.leds[kLampVA1];
    ledHA[1] = v.leds[kLampHA1];

    for (int i = 0; i < 2; ++i) {
        if (w->ctlRauchpegel(i)->AzWert() != v.rauchpegel[std::size_t(i)])
            w->ctlRauchpegel(i)->SetAzWert(v.rauchpegel[std::size_t(i)]);
    }

    for (int i = 0; i < 2; ++i) {
        const std::size_t n = std::size_t(i);
        const RelayView& r = v.relays[n];
        ShowRelayLabel(w->lblRelaisHA(i), r.ha);
        strRelaisHA[n] = r.strHA;
        strLogHauptalarm[n] = r.logHA;
        ShowRelayLabel(w->lblRelaisVA(i), r.va);
        strRelaisVA[n] = r.strVA;
        ShowRelayLabel(w->lblRelaisIA(i), r.ia);
        strRelaisIA[n] = r.strIA;
        ShowRelayLabel(w->lblRelaisST(i), r.st);
        strRelaisST[n] = r.strST;
        strLogStoerung[n] = r.logST;
    }

    for (int k = 0; k < 16; ++k)
        ShowMessageMark(w->picErrAkt(600 + k), w->lblErr(600 + k), v.boardMessages[std::size_t(k)]);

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

    // Smoke level.
    if (v.logRauchpegel)
        strLogRauchpegel[n] = *v.logRauchpegel;
    w->lblRauchpegel(i)->setText(v.rauchpegel);

    // Air flow: the band in the order that reaches the telegram's limits, then the deviation
    // from what the gauge holds.
    WriteGaugeBand(luft, v.luft);
    if (v.luft.limitsDiffer) {
        const float D =
            AirFlowPercent(luft->AzLimitMax(), luft->AzLimitMin(), luft->AzWert(), luft->AzSollWert());
        w->lblLuft(i)->setText(FormatPattern(D, u"0") + QStringLiteral(" %"));
        strLogLuft[n] = FormatPattern(D, u"0");
    } else {
        w->lblLuft(i)->setText(QStringLiteral("--"));
    }

    strLogTemperatur[n] = v.logTemperatur;
    w->lblLuftTemperatur(i)->setText(v.luftTemperatur);

    w->lblMelderZustand(i)->setText(v.melderZustand);
    strLogMelderZustand[n] = v.logMelderZustand;
    ctlPelgor* kammer = w->ctlKammer(i);
    SetGaugeValue(kammer, &ctlPelgor::AzLimitMax, &ctlPelgor::SetAzLimitMax, 10000);
    SetGaugeValue(kammer, &ctlPelgor::AzSollWert, &ctlPelgor::SetAzSollWert, 0);
    SetGaugeValue(kammer, &ctlPelgor::AzLimitMin, &ctlPelgor::SetAzLimitMin, -10000);
    SetGaugeValue(kammer, &ctlPelgor::AzWert, &ctlPelgor::SetAzWert, v.kammerWert);

    // The detector messages of both modules come with module 1.
    if (i == 0) {
        for (int m = 0; m < 2; ++m) {
            const std::array<MessageMark, 8> marks = drelmkesa::DecodeDetectorMessages(vaData, m);
            for (int k = 0; k < 8; ++k)
                ShowMessageMark(w->picErrAkt((m == 0 ? 32 : 72) + k), nullptr, marks[std::size_t(k)]);
        }
    }

    const QPixmap& on = w->imgSwitch(1)->Picture();
    const QPixmap& off = w->imgSwitch(0)->Picture();
    for (int k = 0; k < 10; ++k) {
        FormImage* image = w->imgDIL(10 * i + k);
        image->setPicture(v.dil[std::size_t(k)] ? on : off);
        setSwitchTag(image, v.dil[std::size_t(k)]);
    }

    strLogEmpfindlichkeit[n] = v.logSensibilitaet;
    w->lblEmpfindlichkeit(i)->setText(v.empfindlichkeit);
    w->lblAlarmVerzZeit(i)->setText(v.alarmVerzZeit);
    w->lblStoerVerzZeit(i)->setText(v.stoerVerzZeit);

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
