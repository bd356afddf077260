// The device-1 decoder over a chain of 59-byte telegrams, the air-flow gauge's band carried from
// one to the next as the window keeps it: no NaN or infinity in any text, number texts read back
// as numbers, lamps and the range factor within their tables, the gauge always holding an
// ordered band (the telegram's, whenever that one is ordered), and "###" exactly where a side of
// a band has no width.
#include "plugins/drelm1/drelm1_decoder.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/panel_checks.h"

#include <cmath>

using namespace drelm1;

namespace {

void checkView(const TelegramView& v, const PanelSettings& s) {
    fuzz::CheckText(v.caption);
    fuzz::CheckNumber(v.serNr);
    fuzz::CheckNumber(v.logSensibilitaet);
    fuzz::CheckNumber(v.empfindlichkeit, fuzz::SmokeUnit(s));
    fuzz::CheckNumber(v.alarmVerzZeit, QStringLiteral(" s"));
    fuzz::CheckNumber(v.stoerVerzZeit.section(u' ', 0, 0));
    fuzz::CheckNumber(v.logTemperatur);
    fuzz::CheckNumber(v.luftTemperatur, s.temp == 2 ? QStringLiteral(" °F") : QStringLiteral(" °C"));
    FUZZ_CHECK(v.azBereich == 5.0f || v.azBereich == 2.5f || v.azBereich == 1.67f || v.azBereich == 1.25f,
               "air-flow range factor outside the table");
    for (LEDModus led : {v.betrieb, v.stoerung})
        FUZZ_CHECK(led == LED_AUS || led == LED_BLINKEND || led == LED_AN,
                   "a lamp state Drelm1 does not know");
    for (std::size_t g = 0; g < 5; ++g)
        FUZZ_CHECK(!(v.marks[g].dot && v.marks[g].boxBackground == vbYellow), "an active group with a dot");

    if (v.luftText && *v.luftText != QStringLiteral("###"))
        fuzz::CheckNumber(*v.luftText, QStringLiteral(" %"));
    if (v.logLuftstrom)
        fuzz::CheckNumber(*v.logLuftstrom);
    FUZZ_CHECK(v.luftEnabled == v.logLuftstrom.has_value(), "air-flow deviation logged without being shown");
    if (v.luftText) {
        const GaugeBand& g = v.luft;
        FUZZ_CHECK(std::isfinite(g.heldMax) && std::isfinite(g.heldMin) && g.heldMin < g.heldMax,
                   "the air-flow gauge holds no ordered band");
        if (g.limitMax > g.limitMin)
            FUZZ_CHECK(g.heldMax == g.limitMax && g.heldMin == g.limitMin,
                       "the air-flow gauge refused an ordered band of the telegram");
        const bool flat = g.heldMax == g.sollWert || g.sollWert == g.heldMin;
        FUZZ_CHECK(flat == (*v.luftText == QStringLiteral("###")), "\"###\" where the band has width");
    }

    if (v.bar) {
        FUZZ_CHECK(std::isfinite(*v.bar) && *v.bar >= 0, "bar graph value not finite");
        fuzz::CheckNumber(*v.logRauchpegel);
        fuzz::CheckNumber(*v.rauchpegel, fuzz::SmokeUnit(s));
    }
    if (v.kammerEnabled) {
        fuzz::CheckNumber(v.melderZustand, QStringLiteral(" %"));
        FUZZ_CHECK(std::isfinite(v.kammerWert), "detector state not finite");
    } else {
        FUZZ_CHECK(v.melderZustand == QStringLiteral("###"), "a flat detector-state band without \"###\"");
    }
}

} // namespace

namespace fuzz {

int Drelm1DecoderTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const PanelSettings settings = SettingsOf(in.byte(), QStringLiteral("VESTRA ALMIRA"));
    // What a new window's air-flow gauge holds.
    float heldMax = 100;
    float heldMin = -100;
    while (in.remaining() >= std::size_t(kTelegramSize)) {
        const Bytes t = in.bytes(std::size_t(kTelegramSize));
        // DataDisp drops a telegram without a real time stamp before anything changes.
        const std::optional<QDateTime> time = TelegramTime(t);
        if (!time)
            continue;
        const TelegramView v = DecodeTelegram(t, *time, settings, heldMax, heldMin, 10);
        checkView(v, settings);
        if (v.luftText) {
            heldMax = v.luft.heldMax;
            heldMin = v.luft.heldMin;
        }
    }
    return 0;
}

} // namespace fuzz
