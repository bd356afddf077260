// The device-2 decoder over a chain of 182-byte telegrams, each module's air-flow band carried
// from one to the next as the window keeps it: no NaN or infinity in any text, number texts
// read back as numbers, lamps only in the library's three states and the range factor within
// its table, the air-flow gauge switched on exactly for a band of three positive values with
// distinct limits, and then holding an ordered band (the telegram's, whenever that one is
// ordered).
#include "plugins/drelmkes/drelmkes_decoder.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/panel_checks.h"

#include <cmath>

using namespace drelmkes;

namespace {

void checkLamp(LEDModus led) {
    FUZZ_CHECK(led == LED_AUS || led == LED_BLINKEND || led == LED_AN, "a lamp state DrelmKes does not know");
}

void checkModule(const CompactModule& v, const Bytes& t, int offs) {
    fuzz::CheckNumber(v.rauchpegel, QStringLiteral(" %/m"));
    fuzz::CheckNumber(v.melderZustand, QStringLiteral(" %"));
    FUZZ_CHECK(std::isfinite(v.kammerWert), "detector state not finite");
    fuzz::CheckText(v.luftTemperatur);
    FUZZ_CHECK(v.luftTemperatur.endsWith(QStringLiteral(" °F")) &&
                   v.luftTemperatur.contains(QStringLiteral(" °C / ")),
               "temperature not in both units");
    fuzz::CheckNumber(v.empfindlichkeit, QStringLiteral(" %/m"));
    fuzz::CheckNumber(v.alarmVerzZeit, QStringLiteral(" s"));
    fuzz::CheckNumber(v.stoerVerzZeit.section(u' ', 0, 0));
    fuzz::CheckNumber(v.serNr);
    fuzz::CheckText(v.softwareNr);
    FUZZ_CHECK(v.azBereich == 5.0f || v.azBereich == 2.5f || v.azBereich == 1.67f || v.azBereich == 1.25f,
               "air-flow range factor outside the table");
    for (LEDModus led : {v.ia, v.va, v.ha})
        checkLamp(led);

    const std::int16_t upper = SignedWordAt(t, offs + 47);
    const std::int16_t lower = SignedWordAt(t, offs + 45);
    const std::int16_t set = SignedWordAt(t, offs + 43);
    FUZZ_CHECK(v.luftEnabled == (upper > 0 && lower > 0 && set > 0 && upper != lower),
               "air-flow gauge switched against its band");
    if (v.luftEnabled) {
        fuzz::CheckNumber(v.luftText, QStringLiteral(" %"));
        const GaugeBand& g = v.luft;
        FUZZ_CHECK(std::isfinite(g.heldMax) && std::isfinite(g.heldMin) && g.heldMin < g.heldMax,
                   "the air-flow gauge holds no ordered band");
        if (g.limitMax > g.limitMin)
            FUZZ_CHECK(g.heldMax == g.limitMax && g.heldMin == g.limitMin,
                       "the air-flow gauge refused an ordered band of the telegram");
    } else {
        FUZZ_CHECK(v.luftText.isEmpty(), "a text for a switched-off air-flow gauge");
    }
}

} // namespace

namespace fuzz {

int DrelmKesDecoderTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const PanelSettings settings = SettingsOf(in.byte(), QStringLiteral("VESTRA BELTRO"));
    // What a new window's air-flow gauges hold.
    float heldMax[2] = {100, 100};
    float heldMin[2] = {-100, -100};
    while (in.remaining() >= std::size_t(kTelegramSize)) {
        const Bytes t = in.bytes(std::size_t(kTelegramSize));
        // DataDisp drops a telegram without a real time stamp before anything changes.
        const std::optional<QDateTime> time = TelegramTime(t);
        if (!time)
            continue;
        const CompactBoard board = DecodeCompactBoard(t, *time, settings.title);
        CheckText(board.caption);
        checkLamp(board.betrieb);
        checkLamp(board.stoerung);
        for (float bar : board.rauchpegel)
            FUZZ_CHECK(bar >= 0.0f && bar <= 25.5f, "bar graph value outside 0 to 25.5");
        for (int i = 0; i < 2; ++i) {
            const int offs = kModuleOffsets[std::size_t(i)];
            const CompactModule v = DecodeCompactModule(t, i, offs, settings, heldMax[i], heldMin[i]);
            checkModule(v, t, offs);
            if (v.luftEnabled) {
                heldMax[i] = v.luft.heldMax;
                heldMin[i] = v.luft.heldMin;
            }
        }
    }
    return 0;
}

} // namespace fuzz
