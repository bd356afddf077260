/*
 * Shared checks that the fuzz targets run over what the panels display. Each text must be free of
 * NaN and infinity, and each number text must end with its unit and read back as a finite number
 * in the default locale. Board and module views must keep their counts, lamp states, bar values
 * and gauge bands in range. SmokeUnit and SettingsOf turn settings, or a flag byte, into the unit
 * and settings these checks expect.
 */
#include "fuzz/panel_checks.h"

#include "fuzz/fuzz_check.h"
#include "plugins/common/tests/panel_settings.h"

#include <QLocale>
#include <cmath>

namespace fuzz {

void CheckText(const QString& text) {
    FUZZ_CHECK(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
                   !text.contains(QLatin1String("inf"), Qt::CaseInsensitive),
               "a text shows NaN or infinity");
}

void CheckNumber(const QString& text, const QString& unit) {
    CheckText(text);
    FUZZ_CHECK(text.endsWith(unit), "a number text lost its unit");
    bool ok = false;
    // The suffix check above comes first, so chopping the unit's length leaves just the number;
    // for "12.5 %" and " %" that is "12.5".
    const double value = QLocale().toDouble(QStringView(text).chopped(unit.size()), &ok);
    FUZZ_CHECK(ok && std::isfinite(value), "a number text does not read as a number");
}

QString SmokeUnit(const PanelSettings& s) {
    return s.smoke == 2 ? QStringLiteral(" %/ft") : QStringLiteral(" %/m");
}

void CheckBoard(const BoardView& v, int moduleCountBefore) {
    CheckText(v.caption);
    CheckText(v.apSoftware);
    // A view may leave the count as it was, so the count from before the update also passes.
    FUZZ_CHECK(v.moduleCount == 1 || v.moduleCount == 2 || v.moduleCount == moduleCountBefore,
               "module count outside 1 and 2");
    // Unless the tabs are left unchanged, they must be available exactly when there are two
    // modules.
    FUZZ_CHECK((v.module2Tabs == Module2Tabs::Available) == (v.moduleCount == 2) ||
                   v.module2Tabs == Module2Tabs::Unchanged,
               "module-2 tabs disagree with the module count");
    for (LEDModus lamp : v.leds)
        FUZZ_CHECK(lamp == LED_AUS || lamp == LED_BLINKEND || lamp == LED_AN, "lamp state out of range");
    for (const RelayView& r : v.relays) {
        for (const QString* s : {&r.strHA, &r.strVA, &r.strIA, &r.strST, &r.logHA, &r.logST})
            CheckText(*s);
    }
    for (float bar : v.rauchpegel)
        FUZZ_CHECK(std::isfinite(bar) && bar >= 0.0f && bar <= 25.5f, "bar graph value out of range");
}

void CheckModulePanel(const ModulePanel& v, const PanelSettings& s) {
    // "--" stands in place of an air-flow number and is not parsed.
    if (v.luftText != QStringLiteral("--"))
        CheckNumber(v.luftText, QStringLiteral(" %"));
    if (v.logLuftstrom)
        CheckNumber(*v.logLuftstrom);
    CheckNumber(v.logTemperatur);
    CheckNumber(v.luftTemperatur, s.temp == 2 ? QStringLiteral(" °F") : QStringLiteral(" °C"));
    CheckNumber(v.logSensibilitaet);
    CheckNumber(v.empfindlichkeit, SmokeUnit(s));
    CheckNumber(v.alarmVerzZeit, QStringLiteral(" s"));
    FUZZ_CHECK(v.stoerVerzZeit.endsWith(QStringLiteral(" s")) ||
                   v.stoerVerzZeit.endsWith(QStringLiteral(" min")),
               "fault delay without its unit");
    // The first space-separated piece is the bare number, for example "30" from "30 min".
    CheckNumber(v.stoerVerzZeit.section(u' ', 0, 0));
    CheckNumber(v.serNr);
    for (const QString* t : {&v.softwareNr, &v.logLuftBereich, &v.stoerSchwelle, &v.speicher, &v.filter})
        CheckText(*t);
    FUZZ_CHECK(v.azBereich == 5.0f || v.azBereich == 2.5f || v.azBereich == 1.67f || v.azBereich == 1.25f,
               "air-flow range factor outside the table");

    const GaugeBand& g = v.luft;
    FUZZ_CHECK(std::isfinite(g.heldMax) && std::isfinite(g.heldMin) && g.heldMin < g.heldMax,
               "the air-flow gauge holds no ordered band");
    // A band that the telegram gives in order must be taken over exactly; otherwise any finite
    // ordered band passes.
    if (g.limitMax > g.limitMin) {
        FUZZ_CHECK(g.heldMax == g.limitMax && g.heldMin == g.limitMin,
                   "the air-flow gauge refused an ordered band of the telegram");
    }
}

PanelSettings SettingsOf(std::uint8_t flags, const QString& title) {
    // Bit 0 picks 2 for the first numeric setting and bit 1 for the second; a clear bit gives 1,
    // so flags 3 gives 2 and 2.
    return plugintest::EnglishSettings(title, flags & 1 ? 2 : 1, flags & 2 ? 2 : 1);
}

} // namespace fuzz
