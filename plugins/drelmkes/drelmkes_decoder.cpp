#include "plugins/drelmkes/drelmkes_decoder.h"

#include "plugins/common/byte_conversions.h"
#include "plugins/common/format_pattern.h"

namespace drelmkes {

std::optional<QDateTime> TelegramTime(const Bytes& t) {
    return StoredTelegramTime(t, kTimeStampOffset);
}

LEDModus BoardLamp(int code) {
    switch (code & 3) {
    case 1:
    case 2:
        return LED_BLINKEND;
    case 3:
        return LED_AN;
    default:
        return LED_AUS;
    }
}

CompactBoard DecodeCompactBoard(const Bytes& t, const QDateTime& time, const QString& title) {
    CompactBoard v;
    v.caption = DeviceWindowCaption(title, time);
    v.initialising = Bit(t[21], 7);
    v.module2 = t[11] == 2;
    v.betrieb = BoardLamp(t[19] & 3);
    v.stoerung = BoardLamp((t[19] >> 2) & 3);
    // The bar's value goes through its "##0.0" text; for whole bytes that is byte / 10.
    for (int i = 0; i < 2; ++i)
        v.rauchpegel[std::size_t(i)] = static_cast<float>(t[std::size_t(16 + i)]) / 10.0f;
    return v;
}

CompactModule DecodeCompactModule(const Bytes& t, int index, int offs, const PanelSettings& s,
                                  float airFlowMaxBefore, float airFlowMinBefore) {
    CompactModule v;
    auto b = [&](int k) { return t[std::size_t(offs + k)]; };
    auto s16 = [&](int k) { return static_cast<float>(SignedWordAt(t, offs + k)); };

    // Relays: module 1 in bits 0..3, module 2 in bits 4..7, each as main alarm, info alarm,
    // pre-alarm, fault. An alarm relay's lamp follows its contact.
    const int relays = (t[20] >> (4 * index)) & 0x0F;
    for (int r = 0; r < 4; ++r)
        v.relay[std::size_t(r)] = Bit(std::uint32_t(relays), r);
    auto byRelay = [&](Relay r) { return v.relay[std::size_t(r)] ? LED_AN : LED_AUS; };
    v.ha = byRelay(kRelayHA);
    v.ia = byRelay(kRelayIA);
    v.va = byRelay(kRelayVA);

    // Smoke level against the main-alarm threshold, in units of the sensitivity.
    const float L = s16(16);
    const float HA = s16(18);
    const float VA = s16(20);
    const float IA = s16(22);
    const float S = s16(24) / 1000.0f;
    const float level = HA > 0 ? L / HA * S : 0.0f;
    v.rauchpegel = FormatPattern(level, u"#0.000") + QStringLiteral(" %/m");

    // A level that reached a threshold lights its lamp; it blinks while the relay has not
    // switched yet. A threshold of 0 or below counts as reached by any positive level.
    if (L > 0) {
        auto reached = [&](float threshold, Relay r, LEDModus& led) {
            if (L >= threshold)
                led = v.relay[std::size_t(r)] ? LED_AN : LED_BLINKEND;
        };
        reached(IA, kRelayIA, v.ia);
        reached(VA, kRelayVA, v.va);
        reached(HA, kRelayHA, v.ha);
    }

    // Air flow: only a band of three positive values with distinct limits is shown. The band
    // goes into the gauge in the order that reaches the telegram's values; the deviation is
    // reckoned from what the gauge then holds.
    const float U = s16(47);
    const float Lo = s16(45);
    const float R = s16(43);
    v.luftEnabled = U > 0 && Lo > 0 && R > 0 && U != Lo;
    if (v.luftEnabled) {
        v.luft = PlanGaugeBand(U * 100, R * 100, Lo * 100, s16(41) * 100, airFlowMaxBefore, airFlowMinBefore);
        const GaugeBand& g = v.luft;
        const float d =
            g.heldMax != g.heldMin ? AirFlowPercent(g.heldMax, g.heldMin, g.wert, g.sollWert) : 0.0f;
        v.luftText = FormatPattern(d, u"0") + QStringLiteral(" %");
    }

    // Temperature in both units: the window has no unit setting.
    const float T = static_cast<float>(b(49)) + static_cast<float>(b(50)) / 256.0f - 100.0f;
    const float F = 9.0f / 5.0f * T + 32.0f;
    v.luftTemperatur = FormatPattern(T, u"0.0") + QStringLiteral(" °C / ") + FormatPattern(F, u"0.0") +
                       QStringLiteral(" °F");

    // Detector state: per cent of the way from the 0 % value to the +100 % or -100 % value.
    const float C = s16(26);
    const float Z = s16(28);
    const float P = s16(30);
    const float N = s16(32);
    float K = 0;
    if (C >= Z && P - Z != 0)
        K = (C - Z) / (P - Z) * 100.0f;
    else if (C < Z && Z - N != 0)
        K = -((Z - C) / (Z - N) * 100.0f);
    v.melderZustand = FormatPattern(K, u"0") + QStringLiteral(" %");
    v.kammerWert = K * 100.0f;

    // DIL switches: 9 and 10 from +8, 1..8 from +9.
    for (int j = 0; j < 2; ++j)
        v.dil[std::size_t(8 + j)] = Bit(b(8), j);
    for (int j = 0; j < 8; ++j)
        v.dil[std::size_t(j)] = Bit(b(9), j);

    // Settings: sensitivity, delays and the air-flow range come from their fields, not from
    // the switches.
    v.empfindlichkeit = SensitivityTexts(WordAt(t, offs + 24), 1).shown;
    v.alarmVerzZeit = AlarmDelayText(b(10));
    v.stoerVerzZeit = FaultDelayText(WordAt(t, offs + 11));
    const AirFlowRange range = AirFlowRangeOf(b(9));
    v.stoerSchwelle = s.luftBereich[std::size_t(range.code - 1)];
    v.azBereich = range.azBereich;
    v.speicher = v.dil[8] ? s.ein : s.aus;
    v.filter = v.dil[9] ? s.ein : s.aus;

    v.serialNumber = Byte2ULong(b(0), b(1), b(2), b(3));
    v.serNr = FormatPattern(v.serialNumber, u"#######0");
    v.softwareNr = SoftwareNumberText(WordAt(t, offs + 4), b(6), b(7));
    return v;
}

} // namespace drelmkes
