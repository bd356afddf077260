// clsDrelm1x: taking a telegram in. DataDisp decodes with the widget-free decoder
// (drelm1_decoder.h) and writes the result into the device window in the order of its steps:
// the report and the logs read back what it wrote, and a cleaning, a missing sensitivity or a
// missing detector state end it early, before the logs.
#include "plugins/common/panel_decode.h"
#include "plugins/drelm1/cls_drelm1x.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/module_apply.h"
#include "plugins/drelm1/drelm1_decoder.h"
#include "plugins/drelm1/frm_drelm1x.h"

namespace {

// A value box greyed and emptied, or shown again.
void showValue(QLabel* label, bool on) {
    label->setEnabled(on);
    if (!on)
        SetTextIfChanged(label, QString());
}

} // namespace

PanelSettings clsDrelm1x::decodeSettings() const {
    const std::array<QString, 4> luftBereich{mstrKlein, mstrMittel, mstrGross, mstrSehrGross};
    return {mstrDevice, luftBereich, mstrEin, mstrAus, mintTemperatur, mintRauchpegel};
}

void clsDrelm1x::DataDisp(const Telegram& vaData) {
    // Another size or a time stamp that is no real date and time drops the telegram before
    // anything changes; without the window nothing is kept either. A caller may hand in the kept
    // telegram itself: the update reads its own copy.
    frmDrelm1x* w = mfrmDrelm1x;
    if (!w)
        return;
    const std::optional<TakenTelegram> taken =
        KeepTelegram(vaData, drelm1::kTelegramSize, drelm1::TelegramTime, mvntTelegram, &mdatTelegram);
    if (!taken)
        return;
    const drelm1::TelegramView v =
        drelm1::DecodeTelegram(taken->telegram, taken->time, decodeSettings(), w->ctlLuft->AzLimitMax(),
                               w->ctlLuft->AzLimitMin(), w->ctlRauchpegel->SkWerteBereich());
    ShowWithCaption(w, v.caption);

    // Reception lamps of all three tabs, dark again after 200 ms.
    for (int k = 0; k < 3; ++k)
        w->picDataLED(k)->setBackColor(vbGreen);
    frmDrelm1x::EnableTimer(w->tmrDataLED);

    mblnReinigung = v.sw.reinigung;
    mblnKeinLuftstrom = v.sw.keinLuftstrom;
    mblnKeineSensibilitaet = v.sw.keineSensibilitaet;
    mblnKeinKammerwert = v.sw.keinKammerwert;
    // Without air-flow data the air-flow range and the fault delay go.
    for (QWidget* c : {static_cast<QWidget*>(w->lblStoerVerzZeit), static_cast<QWidget*>(w->lblStoerSchwelle),
                       static_cast<QWidget*>(w->lblSW5_6), static_cast<QWidget*>(w->lblSW7_8)})
        SetVisibleIfChanged(c, !mblnKeinLuftstrom);

    // DIL switches: the picture and the Tag "1" or "0".
    ShowDilSwitches(w, 0, v.dil, true);

    mstrLogSensibilitaet = v.logSensibilitaet;
    SetTextIfChanged(w->lblEmpfindlichkeit, v.empfindlichkeit);
    SetTextIfChanged(w->lblAlarmVerzZeit, v.alarmVerzZeit);
    SetTextIfChanged(w->lblStoerVerzZeit, v.stoerVerzZeit);
    mstrLogLuftBereich = v.logLuftBereich;
    SetTextIfChanged(w->lblStoerSchwelle, v.stoerSchwelle);
    SetGaugeValue(w->ctlLuft, &ctlPelgor::AzBereich, &ctlPelgor::SetAzBereich, v.azBereich);
    SetTextIfChanged(w->lblSpeicher, v.speicher);
    SetTextIfChanged(w->lblFilter, v.filter);

    SetTextIfChanged(w->lblAnzReinigungen, v.anzReinigungen);
    mdblSerialNo = v.serialNo;
    SetTextIfChanged(w->lblSerNr, v.serNr);
    SetTextIfChanged(w->lblSoftwareNr, v.softwareNr);

    w->cmdReinigen->setText(v.reinigenCaption);
    w->cmdReinigen->setEnabled(v.reinigenEnabled);

    mblnMeldung = v.meldung;
    for (int g = 0; g < 5; ++g)
        ShowMessageMark(w->picCErrAkt(g), nullptr, v.marks[std::size_t(g)]);

    mledBetrieb = v.betrieb;
    mledStoerung = v.stoerung;

    // Fault relay: energised while there is no fault.
    ShowRelayContact(w->ctlRelais(1), w->lblRelais(2), v.faultRelayOn, true);
    mstrRelaisStoerung = v.relaisStoerung;
    mstrLogStoerung = v.logStoerung;
    // Alarm relay.
    ShowRelayContact(w->ctlRelais(0), w->lblRelais(1), v.alarmRelayOn, false);
    mstrRelaisHA = v.relaisHA;
    mstrLogHA = v.logHA;

    // Air flow.
    const bool luftData = !(mblnReinigung || mblnKeinLuftstrom);
    w->ctlLuft->SetEnabled(v.luftEnabled);
    showValue(w->lblLuft, v.luftEnabled);
    SetVisibleIfChanged(w->fraLuftstrom, !mblnKeinLuftstrom);
    if (luftData) {
        WriteGaugeBand(w->ctlLuft, v.luft);
        if (v.luftText)
            SetTextIfChanged(w->lblLuft, *v.luftText);
        if (v.logLuftstrom)
            mstrLogLuftstrom = *v.logLuftstrom;
    }

    mstrLogTemperatur = v.logTemperatur;
    SetTextIfChanged(w->lblLuftTemperatur, v.luftTemperatur);

    // A cleaning leaves no smoke level, no detector state and no log line.
    w->ctlRauchpegel->SetEnabled(!mblnReinigung);
    w->ctlKammer->SetEnabled(!mblnReinigung);
    showValue(w->lblRauchpegel, !mblnReinigung);
    showValue(w->lblMelderZustand, !mblnReinigung);
    if (mblnReinigung)
        return;

    SetVisibleIfChanged(w->fraRauchpegel, !mblnKeineSensibilitaet);
    SetVisibleIfChanged(w->fraKammer, !mblnKeineSensibilitaet);
    if (mblnKeineSensibilitaet)
        return;

    // Smoke level; without a threshold the bar is greyed and the lamp and log keep their values.
    if (v.bar) {
        if (w->ctlRauchpegel->AzWert() != *v.bar)
            w->ctlRauchpegel->SetAzWert(*v.bar);
        mstrLogRauchpegel = *v.logRauchpegel;
        SetTextIfChanged(w->lblRauchpegel, *v.rauchpegel);
        mledHA = *v.ha;
    } else {
        w->ctlRauchpegel->SetEnabled(false);
        showValue(w->lblRauchpegel, false);
    }

    // Detector state.
    if (mblnKeinKammerwert) {
        SetVisibleIfChanged(w->fraKammer, false);
        return;
    }
    if (!v.kammerEnabled) {
        w->ctlKammer->SetEnabled(false);
        w->lblMelderZustand->setEnabled(false);
        SetTextIfChanged(w->lblMelderZustand, v.melderZustand);
    } else {
        SetTextIfChanged(w->lblMelderZustand, v.melderZustand);
        mstrLogKammer = *v.logKammer;
        SetChamberGauge(w->ctlKammer, v.kammerWert);
    }

    // The logs: logging is on while the logging window's marker holds a text.
    frmLogData* log = mfrmLogData;
    if (log && log->LoggingOn()) {
        DataLogMessages(mdblSerialNo, true);
        DataLogValues(mdblSerialNo);
    } else {
        DataLogMessages(mdblSerialNo, false);
        if (mfrmDrelm1x)
            w->OfferLogDataAgain(true);
    }
}
