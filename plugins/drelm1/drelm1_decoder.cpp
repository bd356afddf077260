#include "plugins/drelm1/drelm1_decoder.h"

#include "plugins/common/format_pattern.h"

namespace drelm1 {

std::optional<QDateTime> TelegramTime(const Bytes& t) {
    return StoredTelegramTime(t, kTimeStampOffset);
}

std::uint32_t MessageBits(const Bytes& t, int last) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t(t[std::size_t(last - i)]) << (8 * i);
    return bits;
}

std::array<bool, 5> MessageGroups(std::uint32_t bits) {
    auto b = [bits](int k) { return Bit(bits, k); };
    std::array<bool, 5> g{};
    g[0] = b(0) || b(2) || b(3) || b(4);
    bool defective = false;
    for (int k = 7; k <= 15; ++k)
        defective = defective || b(k);
    defective =
        defective || (b(22) && (b(16) || b(20) || b(21))) || (b(23) && b(17)) || (b(31) && (b(24) || b(25)));
    g[1] = defective;
    g[2] = b(23) && b(18);
    g[3] = b(30);
    g[4] = b(31) && b(26);
    return g;
}

std::optional<double> SideDeviation(double value, double setPoint, double upper, double lower) {
    if (upper - setPoint == 0 || setPoint - lower == 0)
        return std::nullopt;
    if (value >= setPoint)
        return (value - setPoint) / (upper - setPoint) * 100.0;
    return -(setPoint - value) / (setPoint - lower) * 100.0;
}

namespace {

QString mark(bool on) {
    return on ? QStringLiteral("X") : QStringLiteral("-");
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TelegramView DecodeTelegram(const Bytes& t, const QDateTime& time, const PanelSettings& s,
                            float airFlowMaxBefore, float airFlowMinBefore, float barRange) {
    TelegramView v;
    auto b = [&t](int n) { return t[std::size_t(n)]; };
    auto u16 = [&t](int n) { return WordAt(t, n); };
    auto s16 = [&t](int n) { return SignedWordAt(t, n); };

    // Display switches. Without air-flow data all three limit words are 0; a device reporting,
    // say, -100, 0 and 100 has data even though their sum is 0.
    v.sw.reinigung = (b(16) & 2) == 2;
    v.sw.keinLuftstrom = s16(31) == 0 && s16(29) == 0 && s16(27) == 0;
    v.sw.keineSensibilitaet = u16(14) == 0;
    v.sw.keinKammerwert = int(u16(41)) + int(u16(43)) + int(u16(39)) == 0;

    // DIL switches: 9 and 10 from byte 45, 1..8 from byte 46.
    for (int k = 0; k < 2; ++k)
        v.dil[std::size_t(8 + k)] = Bit(b(45), k);
    for (int k = 0; k < 8; ++k)
        v.dil[std::size_t(k)] = Bit(b(46), k);

    const ValueTexts sensitivity = SensitivityTexts(u16(14), s.smoke);
    v.logSensibilitaet = sensitivity.log;
    v.empfindlichkeit = sensitivity.shown;
    v.alarmVerzZeit = AlarmDelayText(b(47));
    v.stoerVerzZeit = FaultDelayText(u16(48));

    const AirFlowRange range = AirFlowRangeOf(b(46));
    v.logLuftBereich = QString::number(range.code);
    v.stoerSchwelle = s.luftBereich[std::size_t(range.code - 1)];
    v.azBereich = range.azBereich;

    v.speicher = v.dil[8] ? s.ein : s.aus;
    v.filter = v.dil[9] ? s.ein : s.aus;

    v.anzReinigungen = QLatin1Char(' ') + QString::number(u16(35)) + QLatin1Char(' ');
    const std::uint32_t serial = std::uint32_t(b(3)) << 24 | std::uint32_t(b(4)) << 16 |
                                 std::uint32_t(b(5)) << 8 | std::uint32_t(b(6));
    v.serialNo = serial;
    v.serNr = QString::number(serial);
    v.caption = DeviceWindowCaption(s.title, time) + QStringLiteral(" - ") + v.serNr;
    v.softwareNr = SoftwareNumberText(b(7), b(8), b(9));

    // The cleaning button: its captions are the same in every language.
    if (v.sw.reinigung) {
        v.reinigenCaption = QStringLiteral("Reinigung aktiv");
        v.reinigenEnabled = false;
    } else {
        v.reinigenCaption = QStringLiteral("Luftstromsensor reinigen");
        v.reinigenEnabled = !v.sw.keinLuftstrom;
    }

    // Message groups, active then stored, and how their boxes look.
    v.activeBits = MessageBits(t, 20);
    v.storedBits = MessageBits(t, 24);
    const std::array<bool, 5> active = MessageGroups(v.activeBits);
    const std::array<bool, 5> stored = MessageGroups(v.storedBits);
    for (std::size_t g = 0; g < 5; ++g) {
        v.meldung[g] = active[g];
        v.meldung[g + 5] = stored[g];
        v.marks[g] = DetectorMessage(active[g], stored[g]);
    }

    // Status byte: operation lamp, fault lamp, the two relays.
    v.betrieb = Bit(b(16), 0) ? LED_AN : LED_BLINKEND;
    static constexpr LEDModus kFault[4] = {LED_AUS, LED_BLINKEND, LED_BLINKEND, LED_AN};
    v.stoerung = kFault[(b(16) >> 2) & 3];
    v.faultRelayOn = Bit(b(16), 4);
    v.relaisStoerung = mark(!v.faultRelayOn);
    v.logStoerung = flag(!v.faultRelayOn);
    v.alarmRelayOn = Bit(b(16), 5);
    v.relaisHA = mark(v.alarmRelayOn);
    v.logHA = flag(v.alarmRelayOn);

    // Air flow: the band goes into the gauge in the order that reaches the telegram's values;
    // the deviation is reckoned from what the gauge then holds.
    v.luftEnabled = !(v.sw.reinigung || v.sw.keinLuftstrom);
    if (v.luftEnabled) {
        v.luft = PlanGaugeBand(s16(31), s16(27), s16(29), s16(25), airFlowMaxBefore, airFlowMinBefore);
        const std::optional<double> d =
            SideDeviation(v.luft.wert, v.luft.sollWert, v.luft.heldMax, v.luft.heldMin);
        if (d) {
            v.luftText = FormatPattern(*d, u"#0.0") + QStringLiteral(" %");
            v.logLuftstrom = FormatPattern(*d, u"#0.0");
        } else {
            v.luftEnabled = false;
            v.luftText = QStringLiteral("###");
        }
    }

    const ValueTexts temperature = TemperatureTexts(b(33), b(34), s.temp);
    v.logTemperatur = temperature.log;
    v.luftTemperatur = temperature.shown;

    // Smoke level: the smoke value against the main-alarm threshold on the bar's scale; the
    // level in %/m is the bar's share of the sensitivity. The main-alarm lamp follows the
    // alarm relay, and blinks while the value has reached the threshold without it.
    const int V = u16(10);
    const int H = u16(12);
    if (H > 0) {
        const float bar = static_cast<float>(barRange * double(V) / double(H));
        v.bar = bar;
        const double L = double(bar) * u16(14) / 10000.0;
        v.logRauchpegel = FormatPattern(L, u"0.000");
        if (s.smoke == 2)
            v.rauchpegel = FormatPattern(L / kFeetPerMetre, u"0.000") + QStringLiteral(" %/ft");
        else
            v.rauchpegel = FormatPattern(L, u"0.000") + QStringLiteral(" %/m");
        v.ha = v.alarmRelayOn ? LED_AN : (V >= H ? LED_BLINKEND : LED_AUS);
    }

    // Detector state against its set point, in per cent of the distance to the limit on its side.
    const std::optional<double> e = SideDeviation(u16(37), u16(39), u16(41), u16(43));
    if (e) {
        v.melderZustand = FormatPattern(*e, u"0") + QStringLiteral(" %");
        v.logKammer = FormatPattern(*e, u"0");
        v.kammerWert = static_cast<float>(*e * 100.0);
    } else {
        v.kammerEnabled = false;
        v.melderZustand = QStringLiteral("###");
    }
    return v;
}

} // namespace drelm1
