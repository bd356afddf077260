#pragma once
// Writing decoded values into the controls of a device window, shared by every family: the
// message boxes with their dot, the relay boxes, a lamp in its blink phase, a gauge's band in
// the order that reaches the telegram's values, and the greying of a display area. The
// controls repaint on every property set and a telegram mostly repeats the one before, so
// only what changes is written; what the controls hold is the same either way.
#include "plugins/common/form_controls.h"
#include "plugins/common/panel_decode.h"
#include "plugins/common/plugin_common_export.h"

#include <cstdint>

class ctlPelgor;

PLUGIN_COMMON_EXPORT void SetForeColour(FormLabel* label, OLE_COLOR colour);
PLUGIN_COMMON_EXPORT void SetBackColour(FormLabel* label, OLE_COLOR colour);

// A message box and its label (label may be nullptr). A new background clears an earlier dot.
PLUGIN_COMMON_EXPORT void ShowMessageMark(FormPicture* box, FormLabel* label, const MessageMark& m);

PLUGIN_COMMON_EXPORT void ShowRelayLabel(FormLabel* label, const RelayLabel& r);

// A lamp's back colour for its state and the blink phase.
PLUGIN_COMMON_EXPORT void PaintLamp(FormPicture* lamp, LEDModus state, bool blnPhase, OLE_COLOR on);

// One gauge value, written only when it changes.
PLUGIN_COMMON_EXPORT void SetGaugeValue(ctlPelgor* gauge, float (ctlPelgor::*get)() const,
                                        void (ctlPelgor::*set)(float), float value);
// The band (limits and set point) and the value, in the order PlanGaugeBand chose.
PLUGIN_COMMON_EXPORT void WriteGaugeBand(ctlPelgor* gauge, const GaugeBand& band);

// A display area shown (true) or greyed (false): a heading's text colour; a value box's back
// colour, and a greyed value box is emptied.
PLUGIN_COMMON_EXPORT void ShowAreaCaption(FormLabel* caption, bool on);
PLUGIN_COMMON_EXPORT void ShowAreaValue(FormLabel* value, bool on);

// Calls f(i) for the module indices that intModul selects: 1 module 1 (0), 2 module 2 (1),
// 3 both; any other number none.
template <class F> void ForModules(std::int16_t intModul, F&& f) {
    if (intModul == 1 || intModul == 3)
        f(0);
    if (intModul == 2 || intModul == 3)
        f(1);
}
