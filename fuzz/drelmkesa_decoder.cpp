// The device-6 decoder over a chain of telegrams, carrying what the window keeps from one to
// the next (module layout, the band each air-flow gauge holds). No text may show NaN or
// infinity, every number text must read back as a number, and each air-flow gauge must hold
// an ordered band: the telegram's band whenever that band is ordered.
//
// Input: one byte of settings (bit 0 degrees Fahrenheit, bit 1 per cent per foot), then
// telegrams of 282 bytes; a shorter rest is not a telegram.
#include "plugins/drelmkesa/drelmkesa_decoder.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/input_reader.h"

#include <QLocale>
#include <cmath>

using namespace drelmkesa;

namespace {

void checkText(const QString& text) {
    FUZZ_CHECK(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
                   !text.contains(QLatin1String("inf"), Qt::CaseInsensitive),
               "a text shows NaN or infinity");
}

// A number as the pattern writes it, then the unit.
void checkNumber(const QString& text, const QString& unit = QString()) {
    checkText(text);
    FUZZ_CHECK(text.endsWith(unit), "a number text lost its unit");
    bool ok = false;
    const double value = QLocale().toDouble(QStringView(text).chopped(unit.size()), &ok);
    FUZZ_CHECK(ok && std::isfinite(value), "a number text does not read as a number");
}

void checkBoard(const BoardView& v, int modulesShownBefore) {
    checkText(v.caption);
    checkText(v.apSoftware);
    FUZZ_CHECK(v.modulesShown == 1 || v.modulesShown == 2 || v.modulesShown == modulesShownBefore,
               "module layout outside 1 and 2");
    FUZZ_CHECK((v.module2 == Module2::Shown) == (v.modulesShown == 2) || v.module2 == Module2::Unchanged,
               "module-2 tabs disagree with the module layout");
    for (LEDModus lamp : v.leds)
        FUZZ_CHECK(lamp == LED_AUS || lamp == LED_BLINKEND || lamp == LED_AN, "lamp state out of range");
    for (const RelayView& r : v.relays) {
        for (const QString* s : {&r.strHA, &r.strVA, &r.strIA, &r.strST, &r.logHA, &r.logST})
            checkText(*s);
    }
    for (float bar : v.rauchpegel)
        FUZZ_CHECK(std::isfinite(bar) && bar >= 0.0f && bar <= 25.5f, "bar graph value out of range");
}

void checkModule(const ModuleView& v, const DecodeSettings& s) {
    const QString smokeUnit = s.smoke == 2 ? QStringLiteral(" %/ft") : QStringLiteral(" %/m");
    if (v.logRauchpegel)
        checkNumber(*v.logRauchpegel);
    checkNumber(v.rauchpegel, smokeUnit);
    if (v.luftText != QStringLiteral("--"))
        checkNumber(v.luftText, QStringLiteral(" %"));
    if (v.logLuft)
        checkNumber(*v.logLuft);
    checkNumber(v.logTemperatur);
    checkNumber(v.luftTemperatur, s.temp == 2 ? QStringLiteral(" °F") : QStringLiteral(" °C"));
    checkNumber(v.melderZustand, QStringLiteral(" %"));
    checkNumber(v.logMelderZustand);
    checkNumber(v.logEmpfindlichkeit);
    checkNumber(v.empfindlichkeit, smokeUnit);
    checkNumber(v.alarmVerzZeit, QStringLiteral(" s"));
    FUZZ_CHECK(v.stoerVerzZeit.endsWith(QStringLiteral(" s")) ||
                   v.stoerVerzZeit.endsWith(QStringLiteral(" min")),
               "fault delay without its unit");
    checkNumber(v.stoerVerzZeit.section(u' ', 0, 0));
    checkNumber(v.serNr);
    for (const QString* t : {&v.softwareNr, &v.logLuftBereich, &v.stoerSchwelle, &v.speicher, &v.filter})
        checkText(*t);
    FUZZ_CHECK(std::isfinite(v.zustand) && std::isfinite(v.kammerWert), "detector state not finite");
    FUZZ_CHECK(v.azBereich == 5.0f || v.azBereich == 2.5f || v.azBereich == 1.67f || v.azBereich == 1.25f,
               "air-flow range factor outside the table");

    const GaugeBand& g = v.luft;
    FUZZ_CHECK(std::isfinite(g.heldMax) && std::isfinite(g.heldMin) && g.heldMin < g.heldMax,
               "the air-flow gauge holds no ordered band");
    if (g.limitMax > g.limitMin) {
        FUZZ_CHECK(g.heldMax == g.limitMax && g.heldMin == g.limitMin,
                   "the air-flow gauge refused an ordered band of the telegram");
    }
}

} // namespace

namespace fuzz {

int DrelmKesaDecoderTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const std::uint8_t flags = in.byte();
    DecodeSettings settings;
    settings.title = QStringLiteral("VESTRA BELTRO/a");
    settings.luftBereich = {QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large"),
                            QStringLiteral("very large")};
    settings.ein = QStringLiteral("On");
    settings.aus = QStringLiteral("Off");
    settings.temp = flags & 1 ? 2 : 1;
    settings.smoke = flags & 2 ? 2 : 1;

    // What a new window holds.
    int modulesShown = -1;
    float airFlowMax[2] = {100, 100};
    float airFlowMin[2] = {-100, -100};

    while (in.remaining() >= std::size_t(kTelegramSize)) {
        const Bytes t = in.bytes(std::size_t(kTelegramSize));
        // DataDisp drops a telegram without a real time stamp before anything changes.
        const std::optional<QDateTime> time = TelegramTime(t);
        if (!time)
            continue;
        const BoardView board = DecodeBoard(t, *time, settings, modulesShown);
        checkBoard(board, modulesShown);
        modulesShown = board.modulesShown;
        for (int m = 0; m < 2; ++m) {
            for (const MessageMark& mark : DecodeDetectorMessages(t, m))
                FUZZ_CHECK(!(mark.dot && mark.boxBackground == vbYellow), "an active message with a dot");
        }
        for (int i = 0; i < 2; ++i) {
            const ModuleView module =
                DecodeModule(t, kModuleOffset[i], settings, airFlowMax[i], airFlowMin[i]);
            checkModule(module, settings);
            airFlowMax[i] = module.luft.heldMax;
            airFlowMin[i] = module.luft.heldMin;
        }
    }
    return 0;
}

} // namespace fuzz
