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
#include "plugins/common/panel_apply.h"
#include "plugins/drelm1/drelm1_decoder.h"
#include "plugins/drelm1/frm_drelm1x.h"

namespace {

void setText(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

void setVisible(QWidget* widget, bool visible) {
    if (widget->isVisibleTo(widget->parentWidget()) != visible)
        widget->setVisible(visible);
}

// A value box greyed and emptied, or shown again.
void showValue(QLabel* label, bool on) {
    label->setEnabled(on);
    if (!on)
        setText(label, QString());
}

} // namespace

PanelSettings clsDrelm1x::decodeSettings() const {
    PanelSettings s;
    s.title = mstrDevice;
    s.luftBereich = {mstrKlein, mstrMittel, mstrGross, mstrSehrGross};
    s.ein = mstrEin;
    s.aus = mstrAus;
    s.temp = mintTemperatur;
    s.smoke = mintRauchpegel;
    return s;
}

void clsDrelm1x::DataDisp(const Telegram& vaData) {
    // Another size or a time stamp that is no real date and time drops the telegram before
    // anything changes.
    const std::optional<QDateTime> time =
        AcceptedTelegramTime(vaData, drelm1::kTelegramSize, drelm1::TelegramTime);
    if (!time)
        return;
    frmDrelm1x* w = mfrmDrelm1x;
    if (!w)
        return;
    // Our own copy: a caller may hand in the kept telegram itself.
    const Telegram t = vaData;
    mvntTelegram = t;
    mdatTelegram = *time;
    const drelm1::TelegramView v =
        drelm1::DecodeTelegram(t, *time, decodeSettings(), w->ctlLuft->AzLimitMax(), w->ctlLuft->AzLimitMin(),
                               w->ctlRauchpegel->SkWerteBereich());

    // The first telegram shows the window; the empty caption marks one not shown yet.
    if (w->windowTitle().isEmpty())
        w->show();
    w->setWindowTitle(v.caption);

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
        setVisible(c, !mblnKeinLuftstrom);

    // DIL switches: the picture and the Tag "1" or "0".
    const QPixmap& on = w->imgSwitch(1)->Picture();
    const QPixmap& off = w->imgSwitch(0)->Picture();
    for (int k = 0; k < 10; ++k) {
        FormImage* image = w->imgDIL(k);
        image->setPicture(v.dil[std::size_t(k)] ? on : off);
        image->setProperty("Tag", v.dil[std::size_t(k)] ? QStringLiteral("1") : QStringLiteral("0"));
    }

    mstrLogSensibilitaet = v.logSensibilitaet;
    setText(w->lblEmpfindlichkeit, v.empfindlichkeit);
    setText(w->lblAlarmVerzZeit, v.alarmVerzZeit);
    setText(w->lblStoerVerzZeit, v.stoerVerzZeit);
    mstrLogLuftBereich = v.logLuftBereich;
    setText(w->lblStoerSchwelle, v.stoerSchwelle);
    SetGaugeValue(w->ctlLuft, &ctlPelgor::AzBereich, &ctlPelgor::SetAzBereich, v.azBereich);
    setText(w->lblSpeicher, v.speicher);
    setText(w->lblFilter, v.filter);

    setText(w->lblAnzReinigungen, v.anzReinigungen);
    mdblSerialNo = v.serialNo;
    setText(w->lblSerNr, v.serNr);
    setText(w->lblSoftwareNr, v.softwareNr);

    w->cmdReinigen->setText(v.reinigenCaption);
    w->cmdReinigen->setEnabled(v.reinigenEnabled);

    mblnMeldung = v.meldung;
    for (int g = 0; g < 5; ++g)
        ShowMessageMark(w->picCErrAkt(g), nullptr, v.marks[std::size_t(g)]);

    mledBetrieb = v.betrieb;
    mledStoerung = v.stoerung;

    // Fault relay: energised while there is no fault.
    w->ctlRelais(1)->SetValue(v.faultRelayOn ? ::ctlRelais::REL_ON : ::ctlRelais::REL_OFF);
    SetBackColour(w->lblRelais(2), v.faultRelayOn ? vbWindowBackground : vbYellow);
    mstrRelaisStoerung = v.relaisStoerung;
    mstrLogStoerung = v.logStoerung;
    // Alarm relay.
    w->ctlRelais(0)->SetValue(v.alarmRelayOn ? ::ctlRelais::REL_ON : ::ctlRelais::REL_OFF);
    SetBackColour(w->lblRelais(1), v.alarmRelayOn ? vbRed : vbWindowBackground);
    SetForeColour(w->lblRelais(1), v.alarmRelayOn ? vbWindowBackground : vbButtonText);
    mstrRelaisHA = v.relaisHA;
    mstrLogHA = v.logHA;

    // Air flow.
    const bool luftData = !(mblnReinigung || mblnKeinLuftstrom);
    w->ctlLuft->SetEnabled(v.luftEnabled);
    showValue(w->lblLuft, v.luftEnabled);
    setVisible(w->fraLuftstrom, !mblnKeinLuftstrom);
    if (luftData) {
        WriteGaugeBand(w->ctlLuft, v.luft);
        if (v.luftText)
            setText(w->lblLuft, *v.luftText);
        if (v.logLuftstrom)
            mstrLogLuftstrom = *v.logLuftstrom;
    }

    mstrLogTemperatur = v.logTemperatur;
    setText(w->lblLuftTemperatur, v.luftTemperatur);

    // A cleaning leaves no smoke level, no detector state and no log line.
    w->ctlRauchpegel->SetEnabled(!mblnReinigung);
    w->ctlKammer->SetEnabled(!mblnReinigung);
    showValue(w->lblRauchpegel, !mblnReinigung);
    showValue(w->lblMelderZustand, !mblnReinigung);
    if (mblnReinigung)
        return;

    setVisible(w->fraRauchpegel, !mblnKeineSensibilitaet);
    setVisible(w->fraKammer, !mblnKeineSensibilitaet);
    if (mblnKeineSensibilitaet)
        return;

    // Smoke level; without a threshold the bar is greyed and the lamp and log keep their values.
    if (v.bar) {
        if (w->ctlRauchpegel->AzWert() != *v.bar)
            w->ctlRauchpegel->SetAzWert(*v.bar);
        mstrLogRauchpegel = *v.logRauchpegel;
        setText(w->lblRauchpegel, *v.rauchpegel);
        mledHA = *v.ha;
    } else {
        w->ctlRauchpegel->SetEnabled(false);
        showValue(w->lblRauchpegel, false);
    }

    // Detector state.
    if (mblnKeinKammerwert) {
        setVisible(w->fraKammer, false);
        return;
    }
    if (!v.kammerEnabled) {
        w->ctlKammer->SetEnabled(false);
        w->lblMelderZustand->setEnabled(false);
        setText(w->lblMelderZustand, v.melderZustand);
    } else {
        setText(w->lblMelderZustand, v.melderZustand);
        mstrLogKammer = *v.logKammer;
        SetGaugeValue(w->ctlKammer, &ctlPelgor::AzLimitMax, &ctlPelgor::SetAzLimitMax, 10000);
        SetGaugeValue(w->ctlKammer, &ctlPelgor::AzSollWert, &ctlPelgor::SetAzSollWert, 0);
        SetGaugeValue(w->ctlKammer, &ctlPelgor::AzLimitMin, &ctlPelgor::SetAzLimitMin, -10000);
        SetGaugeValue(w->ctlKammer, &ctlPelgor::AzWert, &ctlPelgor::SetAzWert, v.kammerWert);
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
