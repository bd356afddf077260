// The device-8/9 decoder over a chain of telegrams of 304 bytes (panel_checks.h), and what this
// family decodes on its own: its board (lamp codes and their marks, the QVB bus), the smoke level
// against the main-alarm threshold, the detector state, the air-flow threshold code, the alarm
// levels and where their markers go, and the detector messages at their fixed places.
#include "plugins/drelmkesqvb/drelmkesqvb_decoder.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/panel_checks.h"

#include <cmath>

using namespace drelmkesqvb;

namespace {

void checkModule(const ModuleView& v, const PanelSettings& s) {
    if (v.logRauchpegel)
        fuzz::CheckNumber(*v.logRauchpegel);
    fuzz::CheckNumber(v.rauchpegel, fuzz::SmokeUnit(s));
    fuzz::CheckNumber(v.melderZustand, QStringLiteral(" %"));
    fuzz::CheckNumber(v.logKammer);
    FUZZ_CHECK(std::isfinite(v.zustand) && std::isfinite(v.kammerWert), "detector state not finite");
    FUZZ_CHECK(v.luftBereichKnown == !v.logLuftBereich.isEmpty(), "range code logged without a known range");
    FUZZ_CHECK(v.azBereich >= 1.25f && v.azBereich <= 5.0f, "air-flow range factor out of its table");
    for (int level : {v.haLevel, v.vaLevel, v.iaLevel}) {
        FUZZ_CHECK(level >= 0 && level <= 255, "alarm level is not a byte");
        const std::int64_t top = AlarmMarkerTop(level);
        FUZZ_CHECK(top <= kMarkerZeroTop && top >= kMarkerZeroTop - 255 * 40, "marker beyond its range");
    }
}

} // namespace

namespace fuzz {

int DrelmKesQvbDecoderTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const PanelSettings settings = SettingsOf(in.byte(), QStringLiteral("VESTRA BELTRO QVBi"));
    int moduleCount = -1;
    RunTelegramChain(
        in, std::size_t(kTelegramSize), kBoardLayout, settings, TelegramTime,
        [&](const Bytes& t, int i, float heldMax, float heldMin) {
            if (i == 0) {
                const QvbBoardView board = DecodeQvbBoard(t, *TelegramTime(t), settings, moduleCount);
                moduleCount = board.moduleCount;
                for (int code : board.lampCodes)
                    FUZZ_CHECK(code >= 0 && code <= 3, "lamp code beyond two bits");
                for (int lamp : {kLampIA0, kLampVA0, kLampHA0, kLampIA1, kLampVA1, kLampHA1}) {
                    const int code = board.lampCodes[std::size_t(lamp)];
                    FUZZ_CHECK(AlarmMark(code).has_value() == (code == 0 || code == 2),
                               "a blinking or unknown lamp changed a mark");
                }
                const std::optional<QString> title = DeviceTitle(t[std::size_t(kDeviceNumberOffset)]);
                if (title)
                    CheckText(*title);
                // Module 1's FrameZ paints the detector messages of both modules.
                for (int m = 0; m < 2; ++m) {
                    for (const MessageMark& mark : DecodeDetectorMessages(t, m))
                        FUZZ_CHECK(!(mark.dot && mark.boxBackground == vbYellow),
                                   "an active message with a dot");
                }
            }
            const ModuleView module = DecodeModule(t, kModuleOffset[i], settings, heldMax, heldMin);
            checkModule(module, settings);
            return module;
        });
    return 0;
}

} // namespace fuzz
