#pragma once
// Writing decoded values into the controls of a device window, shared by every family: the
// message boxes with their dot, the relay boxes, a lamp in its blink phase, a gauge's band in
// the order that reaches the telegram's values, and the greying of a display area. The
// controls repaint on every property set and a telegram mostly repeats the one before, so
// only what changes is written; what the controls hold is the same either way.
#include "plugins/common/form_controls.h"
#include "plugins/common/panel_decode.h"
#include "plugins/common/plugin_common_export.h"

#include "plugins/contract/plugin_contract.h"

#include <array>
#include <cstdint>

class ctlPelgor;
class ctlRelais;
class ctlStavik;

// The first telegram shows the window (the empty caption marks one not shown yet); every one
// writes its caption.
template <class Window> void ShowWithCaption(Window* w, const QString& caption) {
    if (w->windowTitle().isEmpty())
        w->show();
    w->setWindowTitle(caption);
}

// A label's text and a control's visibility (to its parent), each written only when it changes.
PLUGIN_COMMON_EXPORT void SetTextIfChanged(QLabel* label, const QString& text);
PLUGIN_COMMON_EXPORT void SetVisibleIfChanged(QWidget* widget, bool visible);

PLUGIN_COMMON_EXPORT void SetForeColour(FormLabel* label, OLE_COLOR colour);
PLUGIN_COMMON_EXPORT void SetBackColour(FormLabel* label, OLE_COLOR colour);

// A message box and its label (label may be nullptr). A new background clears an earlier dot.
PLUGIN_COMMON_EXPORT void ShowMessageMark(FormPicture* box, FormLabel* label, const MessageMark& m);

PLUGIN_COMMON_EXPORT void ShowRelayLabel(FormLabel* label, const RelayLabel& r);

// A lamp's back colour for its state and the blink phase; an inactive lamp in inactive.
PLUGIN_COMMON_EXPORT void PaintLamp(FormPicture* lamp, LEDModus state, bool blnPhase, OLE_COLOR on,
                                    OLE_COLOR inactive = vbButtonFace);

// The status lamps of a two-module window for the blink phase: the board's fault and
// operation lamps stand on both module tabs, each module has its info, pre- and main-alarm
// lamp (picStoerung, picBetrieb, picIA, picVA, picHA of the window). Inactive lamps take
// the family's grey.
template <class Window>
void PaintStatusLamps(Window* w, bool blnPhase, LEDModus betrieb, LEDModus stoerung,
                      const std::array<LEDModus, 2>& ia, const std::array<LEDModus, 2>& va,
                      const std::array<LEDModus, 2>& ha, OLE_COLOR inactive = vbButtonFace) {
    for (int i = 0; i < 2; ++i)
        PaintLamp(w->picStoerung(i), stoerung, blnPhase, vbYellow, inactive);
    for (int i = 0; i < 2; ++i)
        PaintLamp(w->picBetrieb(i), betrieb, blnPhase, vbGreen, inactive);
    for (int i = 0; i < 2; ++i)
        PaintLamp(w->picIA(i), ia[std::size_t(i)], blnPhase, vbRed, inactive);
    for (int i = 0; i < 2; ++i)
        PaintLamp(w->picVA(i), va[std::size_t(i)], blnPhase, vbRed, inactive);
    for (int i = 0; i < 2; ++i)
        PaintLamp(w->picHA(i), ha[std::size_t(i)], blnPhase, vbRed, inactive);
}

// The legend of the message boxes: the yellow of an active message, the dot of a stored one.
PLUGIN_COMMON_EXPORT void ShowMessageLegend(FormPicture* active, FormPicture* stored);

// A module's bar graph and gauges in their colours: yellow bar and limits, blue values.
PLUGIN_COMMON_EXPORT void ColourModuleGauges(ctlStavik* rauchpegel, ctlPelgor* luft, ctlPelgor* kammer);

// One gauge value, written only when it changes.
PLUGIN_COMMON_EXPORT void SetGaugeValue(ctlPelgor* gauge, float (ctlPelgor::*get)() const,
                                        void (ctlPelgor::*set)(float), float value);
// The band (limits and set point) and the value, in the order PlanGaugeBand chose.
PLUGIN_COMMON_EXPORT void WriteGaugeBand(ctlPelgor* gauge, const GaugeBand& band);
// The detector-state gauge: its band of +-100 % in hundredths around 0, then the value.
PLUGIN_COMMON_EXPORT void SetChamberGauge(ctlPelgor* kammer, float wert);

// A relay display and its label box. A closed alarm contact turns the label red with text in
// the window colour; the fault relay is closed while there is no fault, and its label turns
// yellow when it opens (its text colour is left alone).
PLUGIN_COMMON_EXPORT void ShowRelayContact(ctlRelais* relay, FormLabel* label, bool closed, bool faultRelay);

// A display area shown (true) or greyed (false): a heading's text colour; a value box's back
// colour (the family's grey when greyed), and a greyed value box is emptied.
PLUGIN_COMMON_EXPORT void ShowAreaCaption(FormLabel* caption, bool on);
PLUGIN_COMMON_EXPORT void ShowAreaValue(FormLabel* value, bool on, OLE_COLOR grey = vbButtonFace);

// Calls f(i) for the module indices that intModul selects: 1 module 1 (0), 2 module 2 (1),
// 3 both; any other number none.
template <class F> void ForModules(std::int16_t intModul, F&& f) {
    if (intModul == 1 || intModul == 3)
        f(0);
    if (intModul == 2 || intModul == 3)
        f(1);
}

// The display areas of module i on a two-module window, shown (true) or greyed (false); the
// Anzeige_ members of the plug-in classes. Greying the smoke level also greys its alarm lamps;
// the lamp states themselves are the class's.
template <class Window> void ShowSmokeLevelArea(Window* w, int i, bool on) {
    for (FormLabel* caption : {w->lblRauchpegelAnzeige(i), w->lblHA(i), w->lblVA(i), w->lblIA(i)})
        ShowAreaCaption(caption, on);
    w->ctlRauchpegel(i)->setProperty("Enabled", on);
    if (!on) {
        w->picHA(i)->setBackColor(vbButtonFace);
        w->picVA(i)->setBackColor(vbButtonFace);
        w->picIA(i)->setBackColor(vbButtonFace);
    }
    w->imgHA(i)->setVisible(on);
    w->imgVA(i)->setVisible(on);
    w->imgIA(i)->setVisible(on);
    ShowAreaValue(w->lblRauchpegel(i), on);
}
// The message "air-flow controller at its limit" (detector message 4) belongs to this area.
template <class Window> void ShowAirFlowArea(Window* w, int i, bool on) {
    for (FormLabel* caption :
         {w->lblErr(i == 0 ? 36 : 76), w->lblLuftstrom(i), w->lblSW5_6(i), w->lblSW7_8(i)})
        ShowAreaCaption(caption, on);
    w->ctlLuft(i)->setProperty("Enabled", on);
    for (FormLabel* value : {w->lblLuft(i), w->lblStoerSchwelle(i), w->lblStoerVerzZeit(i)})
        ShowAreaValue(value, on);
}
template <class Window> void ShowChamberArea(Window* w, int i, bool on) {
    ShowAreaCaption(w->lblKammer(i), on);
    w->ctlKammer(i)->setProperty("Enabled", on);
    ShowAreaValue(w->lblMelderZustand(i), on);
}
template <class Window> void ShowTemperatureArea(Window* w, int i, bool on) {
    ShowAreaCaption(w->lblTemperatur(2 * i), on);
    ShowAreaCaption(w->lblTemperatur(2 * i + 1), on);
    ShowAreaValue(w->lblLuftTemperatur(i), on);
}
template <class Window> void ShowDelvariArea(Window* w, int i, bool on) {
    ShowAreaCaption(w->lblSW10(i), on);
    ShowAreaValue(w->lblFilter(i), on);
}
