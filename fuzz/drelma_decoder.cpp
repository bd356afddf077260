// The device-12 decoder over a chain of telegrams, carrying what the window keeps from one to
// the next (module count, the band each air-flow gauge holds). No text may show NaN or
// infinity, every number text must read back as a number, and each air-flow gauge must hold
// an ordered band: the telegram's band whenever that band is ordered.
//
// Input: one byte of settings (bit 0 degrees Fahrenheit, bit 1 per cent per foot), then
// telegrams of 286 bytes; a shorter rest is not a telegram.
#include "plugins/drelma/drelma_decoder.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/input_reader.h"

#include <QLocale>
#include <cmath>

using namespace drelma;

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

// The level labels hold whole numbers or nothing; the markers take them as numbers.
void checkLevel(const QString& text, std::int64_t percent) {
    bool ok = text.isEmpty();
    const qlonglong value = ok ? 0 : text.toLongLong(&ok);
    FUZZ_CHECK(ok && value == percent, "a level label is no whole number");
}

void checkBoard(const BoardView& v, int moduleCountBefore) {
    checkText(v.caption);
    checkText(v.apSoftware);
    FUZZ_CHECK(v.moduleCount == 1 || v.moduleCount == 2 || (v.moduleCount == moduleCountBefore),
               "module count outside 1 and 2");
    for (const RelayView& r : v.relays) {
        for (const QString* s : {&r.strHA, &r.strVA, &r.strIA, &r.strST, &r.logHA, &r.logST})
            checkText(*s);
    }
    for (float bar : v.rauchpegel)
        FUZZ_CHECK(std::isfinite(bar), "bar graph value not finite");
}

void checkModule(const ModuleView& v, const DecodeSettings& s) {
    checkLevel(v.haLevel, v.haPercent);
    checkLevel(v.vaLevel, v.vaPercent);
    checkLevel(v.iaLevel, v.iaPercent);
    if (v.logRauchpegel)
        checkNumber(*v.logRauchpegel);
    checkNumber(v.rauchpegel, s.smoke == 2 ? QStringLiteral(" %/ft") : QStringLiteral(" %/m"));
    if (v.luftText != QStringLiteral("--"))
        checkNumber(v.luftText, QStringLiteral(" %"));
    if (v.logLuftstrom)
        checkNumber(*v.logLuftstrom);
    checkNumber(v.logTemperatur);
    checkNumber(v.luftTemperatur, s.temp == 2 ? QStringLiteral(" °F") : QStringLiteral(" °C"));
    checkNumber(v.melderZustand, QStringLiteral(" %"));
    checkNumber(v.logZustand);
    checkNumber(v.logSensibilitaet);
    checkNumber(v.empfindlichkeit, s.smoke == 2 ? QStringLiteral(" %/ft") : QStringLiteral(" %/m"));
    checkNumber(v.alarmVerzZeit, QStringLiteral(" s"));
    FUZZ_CHECK(v.stoerVerzZeit.endsWith(QStringLiteral(" s")) ||
                   v.stoerVerzZeit.endsWith(QStringLiteral(" min")),
               "fault delay without its unit");
    checkNumber(v.stoerVerzZeit.section(u' ', 0, 0));
    checkNumber(v.serNr);
    for (const QString* t : {&v.softwareNr, &v.logLuftBereich, &v.stoerSchwelle, &v.speicher, &v.filter})
        checkText(*t);
    FUZZ_CHECK(std::isfinite(v.zustand) && std::isfinite(v.kammerWert), "detector state not finite");

    const GaugeBand& g = v.luft;
    FUZZ_CHECK(std::isfinite(g.heldMax) && std::isfinite(g.heldMin) && g.heldMin < g.heldMax,
               "the air-flow gauge holds no ordered band");
    if (g.limitMax > g.limitMin) {
        FUZZ_CHECK(g.heldMax == g.limitMax && g.heldMin == g.limitMin,
                   "the air-flow gauge refused an ordered band of the telegram");
    }
    const MarkerPlacement m = PlaceMarkers(v.haPercent, v.vaPercent, v.iaPercent);
    FUZZ_CHECK(m.actionLeftOffset == (v.haPercent == v.vaPercent ? kMarkerSideStep : 0),
               "pre-alarm marker beside the main alarm marker at another level");
}

} // namespace

namespace fuzz {

int DrelmaDecoderTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const std::uint8_t flags = in.byte();
    DecodeSettings settings;
    settings.title = QStringLiteral("VESTRA ALMIRA");
    settings.luftBereich = {QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large"),
                            QStringLiteral("very large")};
    settings.ein = QStringLiteral("On");
    settings.aus = QStringLiteral("Off");
    settings.temp = flags & 1 ? 2 : 1;
    settings.smoke = flags & 2 ? 2 : 1;

    // What a new window holds.
    int moduleCount = -1;
    float airFlowMax[2] = {100, 100};
    float airFlowMin[2] = {-100, -100};

    while (in.remaining() >= std::size_t(kTelegramSize)) {
        const Bytes t = in.bytes(std::size_t(kTelegramSize));
        // DataDisp drops a telegram without a real time stamp before anything changes.
        const std::optional<QDateTime> time = TelegramTime(t);
        if (!time)
            continue;
        const BoardView board = DecodeBoard(t, *time, settings, moduleCount);
        checkBoard(board, moduleCount);
        moduleCount = board.moduleCount;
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
