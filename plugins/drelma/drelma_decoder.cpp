#include "plugins/drelma/drelma_decoder.h"

#include "plugins/common/byte_conversions.h"
#include "plugins/common/format_pattern.h"

#include <cmath>

namespace drelma {

namespace {

bool bit(std::uint32_t value, int k) {
    return ((value >> k) & 1u) != 0;
}

std::uint16_t word(const Bytes& t, int i) {
    return Byte2UInt(t[i], t[i + 1]);
}

std::int16_t signedWord(const Bytes& t, int i) {
    return Byte2Int(t[i], t[i + 1]);
}

// The level labels hold whole numbers; an empty text counts as 0.
std::int64_t wholeNumber(const QString& text) {
    return text.isEmpty() ? 0 : text.toLongLong();
}

} // namespace

std::optional<QDateTime> TelegramTime(const Bytes& t) {
    return StoredTelegramTime(t, kTimeStampOffset);
}

BoardView DecodeBoard(const Bytes& t, const QDateTime& time, const DecodeSettings& settings,
                      int moduleCountBefore) {
    BoardView v;
    v.time = time;
    v.caption = DeviceWindowCaption(settings.title, time);

    const std::uint16_t active = word(t, 19);
    const std::uint16_t stored = word(t, 21);
    const std::uint16_t valid = word(t, 23);

    // A device reports its second module by count, or by that module's communication fault.
    const int n = t[9];
    const bool module2Fault = bit(active, 1) && bit(valid, 1);
    v.moduleCount = moduleCountBefore;
    if (n == 2 || module2Fault) {
        v.module2Tabs = Module2Tabs::Available;
        v.moduleCount = 2;
    } else if (n != moduleCountBefore) {
        v.module2Tabs = Module2Tabs::Unavailable;
        v.moduleCount = 1;
    }

    v.apSoftware = SoftwareNumberText(word(t, 5), t[7], t[8]);

    v.leds = DecodeLampCodes(word(t, 16));

    v.rauchpegel[0] = t[14] / 10.0f;
    v.rauchpegel[1] = t[15] / 10.0f;

    v.relays = DecodeRelays(t[18]);

    for (int k = 0; k < 16; ++k)
        v.boardMessages[k] = MessageTriple(bit(active, k), bit(stored, k), bit(valid, k));

    v.abschaltungLabel = bit(active, 4) && bit(valid, 4) ? vbButtonText : vbGrayText;
    v.abschaltungBox = bit(active, 6) && bit(valid, 6) ? vbRed : vbWindowBackground;
    return v;
}

std::int64_t MarkerTop(std::int64_t percent) {
    return std::llround(kMarkerZeroTop - static_cast<double>(percent) * kMarkerTwipsPerPercent);
}

MarkerPlacement PlaceMarkers(std::int64_t HA, std::int64_t VA, std::int64_t IA) {
    MarkerPlacement m;
    m.fireTop = MarkerTop(HA);
    m.actionTop = MarkerTop(VA);
    m.infoTop = MarkerTop(IA);
    m.actionLeftOffset = HA == VA ? kMarkerSideStep : 0;
    return m;
}

ModuleView DecodeModule(const Bytes& t, int d, const DecodeSettings& settings, float airFlowMaxBefore,
                        float airFlowMinBefore) {
    ModuleView v;
    const std::uint8_t features = t[d + 8];
    v.delvari = bit(features, 0);
    v.airFlowMonitor = bit(features, 1);

    const double s = word(t, d + 45) / 1000.0;
    const int L = signedWord(t, d + 37);
    const int B = signedWord(t, d + 115);

    // Alarm levels in per cent of the bar graph.
    if (B < 1) {
        v.haLevel = QStringLiteral("100");
        v.vaLevel = QStringLiteral("70");
        v.iaLevel = QStringLiteral("33");
    } else {
        v.haLevel = FormatPattern(signedWord(t, d + 39) / static_cast<double>(B) * 100.0, u"#");
        v.vaLevel = FormatPattern(signedWord(t, d + 41) / static_cast<double>(B) * 100.0, u"#");
        v.iaLevel = FormatPattern(signedWord(t, d + 43) / static_cast<double>(B) * 100.0, u"#");
    }
    v.haPercent = wholeNumber(v.haLevel);
    v.vaPercent = wholeNumber(v.vaLevel);
    v.iaPercent = wholeNumber(v.iaLevel);

    // Smoke level.
    const double level = B < 1 ? 0.0 : L / static_cast<double>(B) * s;
    if (B > 0)
        v.logRauchpegel = FormatPattern(level, u"#0.000");
    if (settings.smoke == 2)
        v.rauchpegel = FormatPattern(level / kFeetPerMetre, u"#0.000") + QStringLiteral(" %/ft");
    else
        v.rauchpegel = FormatPattern(level, u"#0.000") + QStringLiteral(" %/m");

    // Air-flow gauge. The gauge refuses a maximum not above its minimum and a minimum not below
    // its maximum; when the new band lies wholly below the old one, the minimum goes first so
    // that the gauge ends up holding the telegram's band.
    const int upper = signedWord(t, d + 71);
    const int lower = signedWord(t, d + 69);
    v.luft = PlanGaugeBand(static_cast<float>(upper * 100), static_cast<float>(signedWord(t, d + 67) * 100),
                           static_cast<float>(lower * 100), static_cast<float>(signedWord(t, d + 59) * 100),
                           airFlowMaxBefore, airFlowMinBefore);
    const GaugeBand& g = v.luft;
    if (g.limitsDiffer && g.heldMax != g.heldMin) {
        const float p = AirFlowPercent(g.heldMax, g.heldMin, g.wert, g.sollWert);
        v.luftText = FormatPattern(p, u"0") + QStringLiteral(" %");
        v.logLuftstrom = FormatPattern(p, u"0");
    } else {
        v.luftText = QStringLiteral("--");
    }

    // Temperature, whole degrees + 100 and 1/256 degree.
    const float tc = static_cast<float>(t[d + 65]) + static_cast<float>(t[d + 66]) / 256.0f - 100.0f;
    v.logTemperatur = FormatPattern(tc, u"0.0");
    if (settings.temp == 2)
        v.luftTemperatur = FormatPattern(9.0 / 5.0 * tc + 32.0, u"0.0") + QStringLiteral(" °F");
    else
        v.luftTemperatur = FormatPattern(tc, u"0.0") + QStringLiteral(" °C");

    // Detector state: the chamber value against its calibration, in per cent of the distance to
    // the limit on its side.
    const int c = signedWord(t, d + 48);
    const int k = signedWord(t, d + 50);
    const int u = signedWord(t, d + 52);
    const int l = signedWord(t, d + 54);
    double z = 0;
    if (c >= k && u != k)
        z = static_cast<double>(c - k) / (u - k) * 100.0;
    if (c < k && k != l)
        z = -static_cast<double>(k - c) / (k - l) * 100.0;
    v.zustand = z;
    v.melderZustand = FormatPattern(z, u"0") + QStringLiteral(" %");
    v.logZustand = FormatPattern(z, u"0");
    v.kammerWert = static_cast<float>(z * 100.0);

    // Detector messages: active and stored, no valid set.
    const std::uint8_t msgActive = t[d + 11];
    const std::uint8_t msgStored = t[d + 12];
    for (int m = 0; m < 8; ++m) {
        v.messages[std::size_t(m)] = DetectorMessage(bit(msgActive, m), bit(msgStored, m));
    }

    // DIL switches 1..8 at +30, 9 and 10 at +29.
    for (int sw = 0; sw < 8; ++sw)
        v.dil[sw] = bit(t[d + 30], sw);
    v.dil[8] = bit(t[d + 29], 0);
    v.dil[9] = bit(t[d + 29], 1);

    v.logSensibilitaet = FormatPattern(s, u"0.000");
    if (settings.smoke == 2)
        v.empfindlichkeit = FormatPattern(s / kFeetPerMetre, u"0.0##") + QStringLiteral(" %/ft");
    else
        v.empfindlichkeit = FormatPattern(s, u"0.0##") + QStringLiteral(" %/m");

    v.alarmVerzZeit = FormatPattern(t[d + 31], u"#0") + QStringLiteral(" s");
    const int f = word(t, d + 32);
    if (f > 60)
        v.stoerVerzZeit = FormatPattern(f / 60.0, u"#0") + QStringLiteral(" min");
    else
        v.stoerVerzZeit = FormatPattern(f, u"#0") + QStringLiteral(" s");

    // Air-flow range, switches 5 and 6: 01 small, 10 medium, 00 large, 11 very large.
    static constexpr float kFactor[4] = {5.0f, 2.5f, 1.67f, 1.25f};
    static constexpr int kCodeOfBits[4] = {3, 1, 2, 4}; // bits 5..4 = 00, 01, 10, 11
    const int code = kCodeOfBits[(t[d + 30] >> 4) & 3];
    v.logLuftBereich = QString::number(code);
    v.stoerSchwelle = settings.luftBereich[code - 1];
    v.azBereich = kFactor[code - 1];

    v.speicher = v.dil[8] ? settings.ein : settings.aus;
    v.filter = v.dil[9] ? settings.ein : settings.aus;

    v.serialNumber = Byte2ULong(t[d], t[d + 1], t[d + 2], t[d + 3]);
    v.serNr = FormatPattern(v.serialNumber, u"#######0");
    v.softwareNr = SoftwareNumberText(word(t, d + 4), t[d + 6], t[d + 7]);
    return v;
}

} // namespace drelma
