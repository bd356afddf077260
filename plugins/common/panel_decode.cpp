#include "plugins/common/panel_decode.h"

#include "platform/date_text.h"
#include "plugins/common/format_pattern.h"

namespace {

bool bit(std::uint32_t value, int k) {
    return ((value >> k) & 1u) != 0;
}

RelayLabel alarmRelay(bool energised) {
    return energised ? RelayLabel{vbRed, vbWindowBackground} : RelayLabel{vbWindowBackground, vbButtonText};
}

QString mark(bool on) {
    return on ? QStringLiteral("X") : QStringLiteral("-");
}

} // namespace

MessageMark MessageTriple(bool active, bool stored, bool valid) {
    MessageMark m;
    m.labelColour = valid ? vbButtonText : vbGrayText;
    m.boxBackground = active && valid ? vbYellow : vbWindowBackground;
    m.dot = stored && valid && !active;
    return m;
}

MessageMark DetectorMessage(bool active, bool stored) {
    MessageMark m;
    m.boxBackground = active ? vbYellow : vbWindowBackground;
    m.dot = stored && !active;
    return m;
}

std::array<RelayView, 2> DecodeRelays(std::uint8_t relays) {
    std::array<RelayView, 2> v;
    for (int m = 0; m < 2; ++m) {
        RelayView& r = v[std::size_t(m)];
        const int b = 4 * m;
        r.ha = alarmRelay(bit(relays, b));
        r.strHA = mark(bit(relays, b));
        r.logHA = bit(relays, b) ? QStringLiteral("1") : QStringLiteral("0");
        r.va = alarmRelay(bit(relays, b + 1));
        r.strVA = mark(bit(relays, b + 1));
        r.ia = alarmRelay(bit(relays, b + 2));
        r.strIA = mark(bit(relays, b + 2));
        const bool fault = !bit(relays, b + 3);
        r.st = RelayLabel{fault ? vbYellow : vbWindowBackground, std::nullopt};
        r.strST = mark(fault);
        r.logST = fault ? QStringLiteral("1") : QStringLiteral("0");
    }
    return v;
}

LEDModus LampOfCode(int code, bool operation) {
    switch (code) {
    case 1:
        return LED_BLINKEND;
    case 2:
        return LED_AN;
    case 3:
        return operation ? LED_AN : LED_AUS;
    default:
        return LED_AUS;
    }
}

std::array<LEDModus, 8> DecodeLampCodes(std::uint16_t codes) {
    std::array<LEDModus, 8> lamps{};
    for (int i = 0; i < 8; ++i)
        lamps[std::size_t(i)] = LampOfCode((codes >> (2 * i)) & 3, i == kLampBetrieb);
    return lamps;
}

OLE_COLOR LampColour(LEDModus state, bool blnPhase, OLE_COLOR on) {
    switch (state) {
    case LED_BLINKEND:
        return blnPhase ? on : vbWindowBackground;
    case LED_AN:
        return on;
    case LED_INAKTIV:
        return vbButtonFace;
    default:
        return vbWindowBackground;
    }
}

std::optional<QDateTime> StoredTelegramTime(const Bytes& t, int offset) {
    if (offset < 0 || static_cast<int>(t.size()) < offset + 7)
        return std::nullopt;
    const std::uint8_t* s = &t[std::size_t(offset)];
    const int year = s[0] * 100 + s[1];
    const QDate date(year, s[2], s[3]);
    const QTime time(s[4], s[5], s[6]);
    if (year < 1 || year > 9999 || !date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QString DeviceWindowCaption(const QString& title, const QDateTime& time) {
    return title + QStringLiteral(" - [") + platform::DateTimeText(time) + u']';
}

QString SoftwareNumberText(std::uint16_t first, std::uint8_t second, std::uint8_t third) {
    return FormatPattern(first, u"0000") + u'.' + FormatPattern(second, u"00") + u'.' +
           FormatPattern(third, u"000");
}

GaugeBand PlanGaugeBand(float limitMax, float sollWert, float limitMin, float wert, float heldMaxBefore,
                        float heldMinBefore) {
    GaugeBand g;
    g.limitMax = limitMax;
    g.sollWert = sollWert;
    g.limitMin = limitMin;
    g.wert = wert;
    g.minimumFirst = limitMax > limitMin && !(limitMax > heldMinBefore);
    float heldMax = heldMaxBefore;
    float heldMin = heldMinBefore;
    auto writeMax = [&] {
        if (limitMax > heldMin)
            heldMax = limitMax;
    };
    auto writeMin = [&] {
        if (limitMin < heldMax)
            heldMin = limitMin;
    };
    if (g.minimumFirst) {
        writeMin();
        writeMax();
    } else {
        writeMax();
        writeMin();
    }
    g.heldMax = heldMax;
    g.heldMin = heldMin;
    g.limitsDiffer = limitMax != limitMin;
    return g;
}

float AirFlowPercent(float limitMax, float limitMin, float wert, float sollWert) {
    return 200.0f / (limitMax - limitMin) * (wert - sollWert);
}
