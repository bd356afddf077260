// The device-6 decoder over a chain of telegrams of 282 bytes (panel_checks.h), and what this
// family decodes on its own: the smoke level against the main-alarm threshold, the detector
// state and the detector messages at their fixed places.
#include "plugins/drelmkesa/drelmkesa_decoder.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/panel_checks.h"

#include <cmath>

using namespace drelmkesa;

namespace {

void checkModule(const ModuleView& v, const PanelSettings& s) {
    if (v.logRauchpegel)
        fuzz::CheckNumber(*v.logRauchpegel);
    fuzz::CheckNumber(v.rauchpegel, fuzz::SmokeUnit(s));
    fuzz::CheckNumber(v.melderZustand, QStringLiteral(" %"));
    fuzz::CheckNumber(v.logMelderZustand);
    FUZZ_CHECK(std::isfinite(v.zustand) && std::isfinite(v.kammerWert), "detector state not finite");
}

} // namespace

namespace fuzz {

int DrelmKesaDecoderTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const PanelSettings settings = SettingsOf(in.byte(), QStringLiteral("VESTRA BELTRO/a"));
    RunTelegramChain(in, std::size_t(kTelegramSize), settings, TelegramTime,
                     [&](const Bytes& t, int i, float heldMax, float heldMin) {
                         // Module 1's FrameZ paints the detector messages of both modules.
                         if (i == 0) {
                             for (int m = 0; m < 2; ++m) {
                                 for (const MessageMark& mark : DecodeDetectorMessages(t, m))
                                     FUZZ_CHECK(!(mark.dot && mark.boxBackground == vbYellow),
                                                "an active message with a dot");
                             }
                         }
                         const ModuleView module =
                             DecodeModule(t, kModuleOffset[i], settings, heldMax, heldMin);
                         checkModule(module, settings);
                         return module;
                     });
    return 0;
}

} // namespace fuzz
