// The device-12 decoder over a chain of telegrams of 286 bytes (panel_checks.h), and what this
// family decodes on its own: the alarm levels, whole numbers the markers take, the smoke level
// against the bar graph's full scale and the detector state.
#include "plugins/drelma/drelma_decoder.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/panel_checks.h"

#include <cmath>

using namespace drelma;

namespace {

// The level labels hold whole numbers or nothing; the markers take them as numbers.
void checkLevel(const QString& text, std::int64_t percent) {
    bool ok = text.isEmpty();
    const qlonglong value = ok ? 0 : text.toLongLong(&ok);
    FUZZ_CHECK(ok && value == percent, "a level label is no whole number");
}

void checkModule(const ModuleView& v, const PanelSettings& s) {
    checkLevel(v.haLevel, v.haPercent);
    checkLevel(v.vaLevel, v.vaPercent);
    checkLevel(v.iaLevel, v.iaPercent);
    if (v.logRauchpegel)
        fuzz::CheckNumber(*v.logRauchpegel);
    fuzz::CheckNumber(v.rauchpegel, fuzz::SmokeUnit(s));
    fuzz::CheckNumber(v.melderZustand, QStringLiteral(" %"));
    fuzz::CheckNumber(v.logZustand);
    FUZZ_CHECK(std::isfinite(v.zustand) && std::isfinite(v.kammerWert), "detector state not finite");

    const MarkerPlacement m = PlaceMarkers(v.haPercent, v.vaPercent, v.iaPercent);
    FUZZ_CHECK(m.actionLeftOffset == (v.haPercent == v.vaPercent ? kMarkerSideStep : 0),
               "pre-alarm marker beside the main alarm marker at another level");
}

} // namespace

namespace fuzz {

int DrelmaDecoderTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const PanelSettings settings = SettingsOf(in.byte(), QStringLiteral("VESTRA ALMIRA"));
    RunTelegramChain(in, std::size_t(kTelegramSize), settings, TelegramTime,
                     [&](const Bytes& t, int i, float heldMax, float heldMin) {
                         const ModuleView module =
                             DecodeModule(t, kModuleOffset[i], settings, heldMax, heldMin);
                         checkModule(module, settings);
                         return module;
                     });
    return 0;
}

} // namespace fuzz
