#include "plugins/drelmkesa/drelmkesa_decoder.h"

#include "plugins/common/byte_conversions.h"
#include "plugins/common/format_pattern.h"

namespace drelmkesa {

namespace {

bool bit(std::uint32_t value, int k) {
    return ((value >> k) & 1u) != 0;
}

std::uint16_t word(const Bytes& t, int i) {
    return Byte2UInt(t[std::size_t(i)], t[std::size_t(i + 1)]);
}

std::int16_t signedWord(const Bytes& t, int i) {
    return Byte2Int(t[std::size_t(i)], t[std::size_t(i + 1)]);
}

} // namespace

std::optional<QDateTime> TelegramTime(const Bytes& t) {
    return StoredTelegramTime(t, kTimeStampOffset);
}

BoardView DecodeBoard(const Bytes& t, const QDateTime& time, const DecodeSettings& settings,
                      int modulesShownBefore) {
    BoardView v;
    v.caption = DeviceWindowCaption(settings.title, time);

    const std::uint16_t active = word(t, 19);
    const std::uint16_t stored = word(t, 21);
    const std::uint16_t valid = word(t, 23);

    // A device reports its second module by count, or by that module's communication fault.
    const int count = t[9];
    v.modulesShown = modulesShownBefore;
    if (count == 2 || (bit(active, 1) && bit(valid, 1))) {
        v.module2 = Module2::Shown;
        v.modulesShown = 2;
    } else if (count != modulesShownBefore) {
        v.module2 = Module2::Hidden;
        v.modulesShown = 1;
    }

    v.apSoftware = SoftwareNumberText(word(t, 5), t[7], t[8]);
    v.leds = DecodeLampCodes(word(t, 16));
    v.rauchpegel[0] = static_cast<float>(t[14]) / 10.0f;
    v.rauchpegel[1] = static_cast<float>(t[15]) / 10.0f;
    v.relays = DecodeRelays(t[18]);
    for (int k = 0; k < 16; ++k)
        v.boardMessages[std::size_t(k)] = MessageTriple(bit(active, k), bit(stored, k), bit(valid, k));
    v.abschaltungLabel = bit(active, 4) && bit(valid, 4) ? vbButtonText : vbGrayText;
    v.abschaltungBox = bit(active, 6) && bit(valid, 6) ? vbRed : vbWindowBackground;
    return v;
}

std::array<MessageMark, 8> DecodeDetectorMessages(const Bytes& t, int module) {
    const std::uint8_t active = t[std::size_t(kDetectorMessageOffset[module])];
    const std::uint8_t stored = t[std::size_t(kDetectorMessageOffset[module] + 1)];
    std::array<MessageMark, 8> marks;
    for (int k = 0; k < 8; ++k)
        marks[std::size_t(k)] = DetectorMessage(bit(active, k), bit(stored, k));
    return marks;
}

ModuleView DecodeModule(const Bytes& t, int offs, const DecodeSettings& settings, float airFlowMaxBefore,
                        float airFlowMinBefore) {
    ModuleView v;
    auto b = [&](int n) { return t[std::size_t(offs + n)]; };
    auto S16 = [&](int n) { return signedWord(t, offs + n); };

    v.delvari = (b(8) & 1) == 1;
    v.airFlow = (b(8) & 2) == 2;

    // Smoke level: the filtered value against the main-alarm threshold, times the sensitivity.
    const std::int16_t A = S16(39);
    const float B = S16(37);
    const float C = static_cast<float>(S16(45)) / 1000.0f;
    const float L = A > 0 ? B / static_cast<float>(A) * C : 0.0f;
    if (A > 0)
        v.logRauchpegel = FormatPattern(L, u"#0.000");
    if (settings.smoke == 2)
        v.rauchpegel =
            FormatPattern(static_cast<double>(L) / kFeetPerMetre, u"#0.000") + QStringLiteral(" %/ft");
    else
        v.rauchpegel = FormatPattern(L, u"#0.000") + QStringLiteral(" %/m");

    // Air flow: the gauge's band and value, and the deviation from the band the gauge holds.
    const std::int16_t upper = S16(71);
    const std::int16_t lower = S16(69);
    v.luft = PlanGaugeBand(static_cast<float>(upper) * 100.0f, static_cast<float>(S16(67)) * 100.0f,
                           static_cast<float>(lower) * 100.0f, static_cast<float>(S16(59)) * 100.0f,
                           airFlowMaxBefore, airFlowMinBefore);
    if (v.luft.limitsDiffer && v.luft.heldMax > v.luft.heldMin) {
        const float D = AirFlowPercent(v.luft.heldMax, v.luft.heldMin, v.luft.wert, v.luft.sollWert);
        v.luftText = FormatPattern(D, u"0") + QStringLiteral(" %");
        v.logLuft = FormatPattern(D, u"0");
    } else {
        v.luftText = QStringLiteral("--");
    }

    // Air temperature: whole degrees plus 100, and 1/256 degree.
    const float T = static_cast<float>(b(65)) + static_cast<float>(b(66)) / 256.0f - 100.0f;
    v.logTemperatur = FormatPattern(T, u"0.0");
    if (settings.temp == 2)
        v.luftTemperatur =
            FormatPattern(9.0 / 5.0 * static_cast<double>(T) + 32.0, u"0.0") + QStringLiteral(" °F");
    else
        v.luftTemperatur = FormatPattern(T, u"0.0") + QStringLiteral(" °C");

    // Detector state: the chamber value against its calibration, in per cent of the distance
    // to the limit on its side.
    const std::int16_t K = S16(48);
    const std::int16_t R = S16(50);
    const std::int16_t H = S16(52);
    const std::int16_t N = S16(54);
    float Z = 0;
    if (K >= R && H != R)
        Z = static_cast<float>(K - R) / static_cast<float>(H - R) * 100.0f;
    if (K < R && R != N)
        Z = -(static_cast<float>(R - K) / static_cast<float>(R - N) * 100.0f);
    v.zustand = Z;
    v.melderZustand = FormatPattern(Z, u"0") + QStringLiteral(" %");
    v.logMelderZustand = FormatPattern(Z, u"0");
    v.kammerWert = Z * 100.0f;

    // DIL switches 1..8 at +30, 9 and 10 at +29.
    for (int k = 0; k < 8; ++k)
        v.dil[std::size_t(k)] = bit(b(30), k);
    v.dil[8] = bit(b(29), 0);
    v.dil[9] = bit(b(29), 1);

    const double E = (b(45) * 256 + b(46)) / 1000.0;
    v.logEmpfindlichkeit = FormatPattern(E, u"0.000");
    if (settings.smoke == 2)
        v.empfindlichkeit = FormatPattern(E / kFeetPerMetre, u"0.0##") + QStringLiteral(" %/ft");
    else
        v.empfindlichkeit = FormatPattern(E, u"0.0##") + QStringLiteral(" %/m");

    v.alarmVerzZeit = FormatPattern(b(31), u"#0") + QStringLiteral(" s");
    const int delay = b(32) * 256 + b(33);
    if (delay > 60)
        v.stoerVerzZeit = FormatPattern(delay / 60.0, u"#0") + QStringLiteral(" min");
    else
        v.stoerVerzZeit = FormatPattern(delay, u"#0") + QStringLiteral(" s");

    // Air-flow range, switches 5 and 6.
    static constexpr int kCode[4] = {3, 1, 2, 4};                      // b(30) And &H30 = 00, 10, 20, 30
    static constexpr float kFactor[5] = {0, 5.0f, 2.5f, 1.67f, 1.25f}; // by code
    const int code = kCode[(b(30) >> 4) & 3];
    v.logLuftBereich = QString::number(code);
    v.stoerSchwelle = settings.luftBereich[std::size_t(code - 1)];
    v.azBereich = kFactor[code];

    v.speicher = v.dil[8] ? settings.ein : settings.aus;
    v.filter = v.dil[9] ? settings.ein : settings.aus;

    v.serNr = FormatPattern(Byte2ULong(b(0), b(1), b(2), b(3)), u"#######0");
    v.softwareNr = SoftwareNumberText(word(t, offs + 4), b(6), b(7));
    return v;
}

} // namespace drelmkesa
