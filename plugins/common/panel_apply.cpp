/*
 * Writes decoded telegram values into form controls. Most setters compare a property with what the
 * control already holds and write it only on a difference. The small setters for text, visibility,
 * colours and gauge values do this comparing. The composite helpers build on them for message
 * marks, relay labels and contacts, gauge bands and the detector-state gauge. The colour writes
 * for lamps, the legend, gauge colours and area greying happen every time.
 */
#include "plugins/common/panel_apply.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"

void SetTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

void SetVisibleIfChanged(QWidget* widget, bool visible) {
    // isVisibleTo(parent) checks the widget's own visibility relative to its parent, so a window
    // that is hidden or not yet shown does not make every call rewrite the flag.
    if (widget->isVisibleTo(widget->parentWidget()) != visible)
        widget->setVisible(visible);
}

void SetForeColour(FormLabel* label, OLE_COLOR colour) {
    if (label->ForeColor() != colour)
        label->setForeColor(colour);
}

void SetBackColour(FormLabel* label, OLE_COLOR colour) {
    // The colour is also written when the label does not yet fill its background, whatever
    // BackColor reports.
    if (!label->autoFillBackground() || label->BackColor() != colour)
        label->setBackColor(colour);
}

void ShowMessageMark(FormPicture* box, FormLabel* label, const MessageMark& m) {
    // labelColour is optional: a mark without it leaves the label's text colour alone.
    if (label && m.labelColour)
        SetForeColour(label, *m.labelColour);
    if (!box)
        return;
    // A box that already shows the mark stays as it is.
    if (box->BackColor() == m.boxBackground && box->HasDot() == m.dot)
        return;
    box->setBackColor(m.boxBackground);
    if (m.dot)
        box->DrawDot();
}

void ShowRelayLabel(FormLabel* label, const RelayLabel& r) {
    if (!label)
        return;
    SetBackColour(label, r.background);
    if (r.text)
        SetForeColour(label, *r.text);
}

void PaintLamp(FormPicture* lamp, LEDModus state, bool blnPhase, OLE_COLOR on, OLE_COLOR inactive) {
    lamp->setBackColor(LampColour(state, blnPhase, on, inactive));
}

void ShowMessageLegend(FormPicture* active, FormPicture* stored) {
    active->setBackColor(vbYellow);
    stored->setBackColor(vbWindowBackground);
    stored->setFillColor(vbBlack);
    stored->DrawDot();
}

void ColourModuleGauges(ctlStavik* rauchpegel, ctlPelgor* luft, ctlPelgor* kammer) {
    rauchpegel->SetAzBalkenFarbe(vbYellow);
    rauchpegel->SetAzVgFarbe(vbBlue);
    for (ctlPelgor* gauge : {luft, kammer}) {
        gauge->SetAzLimitFarbe(vbYellow);
        gauge->SetAzWertFarbe(vbBlue);
    }
}

void SetGaugeValue(ctlPelgor* gauge, float (ctlPelgor::*get)() const, void (ctlPelgor::*set)(float),
                   float value) {
    // The getter and setter are passed as member pointers so that one compare-then-write serves
    // every gauge property; the comparison is exact float equality.
    if ((gauge->*get)() != value)
        (gauge->*set)(value);
}

void WriteGaugeBand(ctlPelgor* gauge, const GaugeBand& band) {
    // Both branches write the set point between the two limits and differ only in which limit goes
    // first. The value always follows its band.
    if (band.minimumFirst) {
        SetGaugeValue(gauge, &ctlPelgor::AzLimitMin, &ctlPelgor::SetAzLimitMin, band.limitMin);
        SetGaugeValue(gauge, &ctlPelgor::AzSollWert, &ctlPelgor::SetAzSollWert, band.sollWert);
        SetGaugeValue(gauge, &ctlPelgor::AzLimitMax, &ctlPelgor::SetAzLimitMax, band.limitMax);
    } else {
        SetGaugeValue(gauge, &ctlPelgor::AzLimitMax, &ctlPelgor::SetAzLimitMax, band.limitMax);
        SetGaugeValue(gauge, &ctlPelgor::AzSollWert, &ctlPelgor::SetAzSollWert, band.sollWert);
        SetGaugeValue(gauge, &ctlPelgor::AzLimitMin, &ctlPelgor::SetAzLimitMin, band.limitMin);
    }
    SetGaugeValue(gauge, &ctlPelgor::AzWert, &ctlPelgor::SetAzWert, band.wert);
}

void ShowAreaCaption(FormLabel* caption, bool on) {
    caption->setForeColor(on ? vbButtonText : vbGrayText);
}

void ShowAreaValue(FormLabel* value, bool on, OLE_COLOR grey) {
    value->setBackColor(on ? vbWindowBackground : grey);
    // Only greying empties the text; shown again, the box stays empty until the next value is
    // written.
    if (!on)
        value->setText(QString());
}

void SetChamberGauge(ctlPelgor* kammer, float wert) {
    // This is the same sequence as a band with the maximum first: 10000, then 0, then -10000, then
    // the value.
    SetGaugeValue(kammer, &ctlPelgor::AzLimitMax, &ctlPelgor::SetAzLimitMax, 10000);
    SetGaugeValue(kammer, &ctlPelgor::AzSollWert, &ctlPelgor::SetAzSollWert, 0);
    SetGaugeValue(kammer, &ctlPelgor::AzLimitMin, &ctlPelgor::SetAzLimitMin, -10000);
    SetGaugeValue(kammer, &ctlPelgor::AzWert, &ctlPelgor::SetAzWert, wert);
}

void ShowRelayContact(ctlRelais* relay, FormLabel* label, bool closed, bool faultRelay) {
    relay->SetValue(closed ? ctlRelais::REL_ON : ctlRelais::REL_OFF);
    // The fault relay's label changes only its back colour. An alarm relay's label also swaps its
    // text colour: closed gives a red back with window-colour text, open gives a window back with
    // button text.
    if (faultRelay) {
        SetBackColour(label, closed ? vbWindowBackground : vbYellow);
        return;
    }
    SetBackColour(label, closed ? vbRed : vbWindowBackground);
    SetForeColour(label, closed ? vbWindowBackground : vbButtonText);
}
