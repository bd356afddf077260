/*
 * Turns the bytes of a two-module device telegram into plain view values that the forms then
 * apply, with no widget touched here. DecodeBoard reads the connection-board fields at the offsets
 * a BoardLayout gives, and DecodeModulePanel reads one detector-module block starting at an
 * offset. Both build on the small helpers above them: word reads, message marks, relay and lamp
 * decoding, the gauge band plan and the value texts. The caller passes in what it kept from the
 * last telegram (module count, the band the gauge holds) and stores what comes back. Only
 * StoredTelegramTime and ModuleBlockInside check offsets; every other reader expects its bytes to
 * be present.
 */
#include "plugins/common/panel_decode.h"

#include "platform/date_text.h"
#include "plugins/common/byte_conversions.h"
#include "plugins/common/format_pattern.h"

#include <cmath>

namespace {

// An energised relay shows a red box with window-background text. A released one shows window
// background with button text.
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
    // Only a stored but inactive valid message gets the dot; an active one shows yellow instead.
    m.dot = stored && valid && !active;
    return m;
}

MessageMark DetectorMessage(bool active, bool stored) {
    MessageMark m;
    m.boxBackground = active ? vbYellow : vbWindowBackground;
    m.dot = stored && !active;
    return m;
}

// Bit k of each byte is message k. Neither byte is bounds-checked here.
std::array<MessageMark, 8> DetectorMessages(const Bytes& t, int offset) {
    const std::uint8_t active = t[std::size_t(offset)];
    const std::uint8_t stored = t[std::size_t(offset + 1)];
    std::array<MessageMark, 8> marks;
    for (int k = 0; k < 8; ++k)
        marks[std::size_t(k)] = DetectorMessage(Bit(active, k), Bit(stored, k));
    return marks;
}

std::array<RelayView, 2> DecodeRelays(std::uint8_t relays) {
    std::array<RelayView, 2> v;
    for (int m = 0; m < 2; ++m) {
        RelayView& r = v[std::size_t(m)];
        // Module m's four relay bits start at 4*m, so module 2's main alarm is bit 4.
        const int b = 4 * m;
        r.ha = alarmRelay(Bit(relays, b));
        r.strHA = mark(Bit(relays, b));
        r.logHA = Bit(relays, b) ? QStringLiteral("1") : QStringLiteral("0");
        r.va = alarmRelay(Bit(relays, b + 1));
        r.strVA = mark(Bit(relays, b + 1));
        r.ia = alarmRelay(Bit(relays, b + 2));
        r.strIA = mark(Bit(relays, b + 2));
        // A clear bit means fault. Byte 0x08 gives module 1 no fault and module 2 a fault, since
        // bit 7 is clear.
        const bool fault = !Bit(relays, b + 3);
        // No text colour is given, so the fault relay's label text is left as it is.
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
        // Code 3 lights only the operation lamp; every other lamp with code 3 stays off.
        return operation ? LED_AN : LED_AUS;
    default:
        return LED_AUS;
    }
}

std::array<LEDModus, 8> DecodeLampCodes(std::uint16_t codes) {
    std::array<LEDModus, 8> lamps{};
    // Lamp i takes bits 2i and 2i+1. Codes 0x0006 give lamp 0 code 2 (on) and lamp 1 code 1
    // (blinking).
    for (int i = 0; i < 8; ++i)
        lamps[std::size_t(i)] = LampOfCode((codes >> (2 * i)) & 3, i == kLampBetrieb);
    return lamps;
}

OLE_COLOR LampColour(LEDModus state, bool blnPhase, OLE_COLOR on, OLE_COLOR inactive) {
    switch (state) {
    case LED_BLINKEND:
        // A blinking lamp alternates between its on colour and the window background with the
        // phase. LED_AUS and any other state fall to the window background.
        return blnPhase ? on : vbWindowBackground;
    case LED_AN:
        return on;
    case LED_INAKTIV:
        return inactive;
    default:
        return vbWindowBackground;
    }
}

std::optional<QDateTime> StoredTelegramTime(const Bytes& t, int offset) {
    // Seven bytes are needed from offset; a negative offset or a short telegram gives nothing.
    if (offset < 0 || static_cast<int>(t.size()) < offset + 7)
        return std::nullopt;
    const std::uint8_t* s = &t[std::size_t(offset)];
    // The century byte c and the year byte y give the year c*100 + y.
    const int year = s[0] * 100 + s[1];
    const QDate date(year, s[2], s[3]);
    const QTime time(s[4], s[5], s[6]);
    // Out-of-range month, day or time fields make QDate or QTime invalid, which is rejected here.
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
    // Example: held band 100/50 and new band 40/10. Since 40 is not above 50, the minimum goes
    // first: 10 < 100 is accepted, then 40 > 10 is accepted, giving 40/10. Writing the maximum
    // first would be refused and leave 100/10.
    g.minimumFirst = limitMax > limitMin && !(limitMax > heldMinBefore);
    float heldMax = heldMaxBefore;
    float heldMin = heldMinBefore;
    // Each writer copies the gauge's refusal against the other limit as held at that moment, so
    // the order of the two calls decides the result.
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
    // This compares the telegram's limits, not the held ones.
    g.limitsDiffer = limitMax != limitMin;
    return g;
}

float AirFlowPercent(float limitMax, float limitMin, float wert, float sollWert) {
    // Example: max 200, min -200, value 150, set point 50 gives 200/400*100 = 50. max must differ
    // from min; DecodeModulePanel checks this before calling.
    return 200.0f / (limitMax - limitMin) * (wert - sollWert);
}

std::uint16_t WordAt(const Bytes& t, int i) {
    return Byte2UInt(t[std::size_t(i)], t[std::size_t(i + 1)]);
}

std::int16_t SignedWordAt(const Bytes& t, int i) {
    return Byte2Int(t[std::size_t(i)], t[std::size_t(i + 1)]);
}

ValueTexts SensitivityTexts(std::uint16_t thousandths, std::int16_t smokeUnit) {
    // Example: 2500 is logged as "2.500". With smoke unit 2 it is shown as "0.762 %/ft".
    const double s = thousandths / 1000.0;
    if (smokeUnit == 2)
        return {FormatPattern(s, u"0.000"),
                FormatPattern(s / kFeetPerMetre, u"0.0##") + QStringLiteral(" %/ft")};
    return {FormatPattern(s, u"0.000"), FormatPattern(s, u"0.0##") + QStringLiteral(" %/m")};
}

ValueTexts TemperatureTexts(std::uint8_t whole, std::uint8_t fraction, std::int16_t tempUnit) {
    // Example: whole 120 and fraction 128 give 20.5 °C, shown as 68.9 °F with unit 2.
    const float tc = static_cast<float>(whole) + static_cast<float>(fraction) / 256.0f - 100.0f;
    if (tempUnit == 2)
        return {FormatPattern(tc, u"0.0"),
                FormatPattern(9.0 / 5.0 * tc + 32.0, u"0.0") + QStringLiteral(" °F")};
    return {FormatPattern(tc, u"0.0"), FormatPattern(tc, u"0.0") + QStringLiteral(" °C")};
}

QString AlarmDelayText(int seconds) {
    return FormatPattern(seconds, u"#0") + QStringLiteral(" s");
}

QString FaultDelayText(int seconds) {
    // Only values above 60 switch to minutes: 60 stays "60 s" and 120 becomes "2 min".
    if (seconds > 60)
        return FormatPattern(seconds / 60.0, u"#0") + QStringLiteral(" min");
    return FormatPattern(seconds, u"#0") + QStringLiteral(" s");
}

AirFlowRange AirFlowRangeOf(std::uint8_t switches1to8) {
    static constexpr AirFlowRange kRanges[4] = {{3, 1.67f}, {1, 5.0f}, {2, 2.5f}, {4, 1.25f}}; // bits 00..11
    // Bits 4 and 5 select the table entry. For example, 0x10 gives index 1, which is code 1.
    return kRanges[(switches1to8 >> 4) & 3];
}

BoardView DecodeBoard(const Bytes& t, const BoardLayout& layout, const QDateTime& time,
                      const PanelSettings& settings, int moduleCountBefore) {
    BoardView v;
    v.time = time;
    v.caption = DeviceWindowCaption(settings.title, time);

    // The active, stored and valid words follow each other at messages, +2 and +4.
    const std::uint16_t active = WordAt(t, layout.messages);
    const std::uint16_t stored = WordAt(t, layout.messages + 2);
    const std::uint16_t valid = WordAt(t, layout.messages + 4);

    // A device reports its second module by count, or by that module's communication fault.
    const int n = t[std::size_t(layout.moduleCount)];
    // Bit 1 active and valid stands for module 2's communication fault.
    const bool module2Fault = Bit(active, 1) && Bit(valid, 1);
    v.moduleCount = moduleCountBefore;
    // Example: a new window (-1) and n = 1 give Unavailable with count 1. The next telegram with n
    // = 1 leaves the tabs Unchanged and keeps the count.
    if (n == 2 || module2Fault) {
        v.module2Tabs = Module2Tabs::Available;
        v.moduleCount = 2;
    } else if (n != moduleCountBefore) {
        v.module2Tabs = Module2Tabs::Unavailable;
        v.moduleCount = 1;
    }

    // The software number uses fixed offsets 5 to 8, whatever the layout says.
    v.apSoftware = SoftwareNumberText(WordAt(t, 5), t[7], t[8]);
    v.leds = DecodeLampCodes(WordAt(t, layout.lamps));
    // The bar level bytes are in tenths, so 45 gives 4.5.
    v.rauchpegel[0] = t[std::size_t(layout.bars)] / 10.0f;
    v.rauchpegel[1] = t[std::size_t(layout.bars + 1)] / 10.0f;
    v.relays = DecodeRelays(t[std::size_t(layout.relays)]);
    for (int k = 0; k < 16; ++k)
        v.boardMessages[std::size_t(k)] = MessageTriple(Bit(active, k), Bit(stored, k), Bit(valid, k));
    // Message bit 4 colours the shut-off labels and bit 6 colours their box; each needs its valid
    // bit too.
    v.abschaltungLabel = Bit(active, 4) && Bit(valid, 4) ? vbButtonText : vbGrayText;
    v.abschaltungBox = Bit(active, 6) && Bit(valid, 6) ? vbRed : vbWindowBackground;
    return v;
}

BoardView DecodeBoard(const Bytes& t, const QDateTime& time, const PanelSettings& settings,
                      int moduleCountBefore) {
    return DecodeBoard(t, kCommonBoardLayout, time, settings, moduleCountBefore);
}

double DetectorStatePercent(int c, int k, int u, int l) {
    double z = 0;
    // Example: c 150, k 100, u 200 give 50. c 80, k 100, l 0 give -20. c equal to k gives 0.
    if (c >= k && u != k)
        z = static_cast<double>(c - k) / (u - k) * 100.0;
    if (c < k && k != l)
        z = -static_cast<double>(k - c) / (k - l) * 100.0;
    return z;
}

std::int64_t AlarmMarkerTop(std::int64_t percent) {
    // 100 % gives 4430 - 3960 = 470.
    return std::llround(kMarkerZeroTop - static_cast<double>(percent) * kMarkerTwipsPerPercent);
}

ModulePanel DecodeModulePanel(const Bytes& t, int d, const PanelSettings& settings, float airFlowMaxBefore,
                              float airFlowMinBefore) {
    ModulePanel v;
    // b(n) reads byte d + n unchecked. The block must already be known to lie within the telegram,
    // for instance through ModuleBlockInside.
    auto b = [&](int n) { return t[std::size_t(d + n)]; };
    v.delvari = Bit(b(8), 0);
    v.airFlowMonitor = Bit(b(8), 1);

    // Air-flow gauge and the deviation from the band the gauge then holds.
    v.luft = PlanGaugeBand(
        static_cast<float>(SignedWordAt(t, d + 71) * 100), static_cast<float>(SignedWordAt(t, d + 67) * 100),
        static_cast<float>(SignedWordAt(t, d + 69) * 100), static_cast<float>(SignedWordAt(t, d + 59) * 100),
        airFlowMaxBefore, airFlowMinBefore);
    const GaugeBand& g = v.luft;
    // The held band must be non-degenerate too, which keeps AirFlowPercent from dividing by zero.
    // Otherwise logLuftstrom stays empty and the log value is left unchanged.
    if (g.limitsDiffer && g.heldMax != g.heldMin) {
        const float p = AirFlowPercent(g.heldMax, g.heldMin, g.wert, g.sollWert);
        v.luftText = FormatPattern(p, u"0") + QStringLiteral(" %");
        v.logLuftstrom = FormatPattern(p, u"0");
    } else {
        v.luftText = QStringLiteral("--");
    }

    const ValueTexts temperature = TemperatureTexts(b(65), b(66), settings.temp);
    v.logTemperatur = temperature.log;
    v.luftTemperatur = temperature.shown;

    // DIL switches 1..8 at +30, 9 and 10 at +29.
    for (int sw = 0; sw < 8; ++sw)
        v.dil[std::size_t(sw)] = Bit(b(30), sw);
    v.dil[8] = Bit(b(29), 0);
    v.dil[9] = Bit(b(29), 1);

    const ValueTexts sensitivity = SensitivityTexts(WordAt(t, d + 45), settings.smoke);
    v.logSensibilitaet = sensitivity.log;
    v.empfindlichkeit = sensitivity.shown;
    v.alarmVerzZeit = AlarmDelayText(b(31));
    v.stoerVerzZeit = FaultDelayText(WordAt(t, d + 32));

    const AirFlowRange range = AirFlowRangeOf(b(30));
    v.logLuftBereich = QString::number(range.code);
    // AirFlowRangeOf's codes are 1 to 4, so the index here is always 0 to 3.
    v.stoerSchwelle = settings.luftBereich[std::size_t(range.code - 1)];
    v.azBereich = range.azBereich;

    // Switch 9 gives the memory text and switch 10 gives the filter text.
    v.speicher = v.dil[8] ? settings.ein : settings.aus;
    v.filter = v.dil[9] ? settings.ein : settings.aus;

    v.serialNumber = Byte2ULong(b(0), b(1), b(2), b(3));
    v.serNr = FormatPattern(v.serialNumber, u"#######0");
    v.softwareNr = SoftwareNumberText(WordAt(t, d + 4), b(6), b(7));
    return v;
}

bool ModuleBlockInside(const Bytes& telegram, int index, int offs, const ModuleApplyLayout& layout) {
    // Only module 0 or 1 is accepted. The sum is taken in size_t, so a large offset cannot
    // overflow an int.
    if (index < 0 || index > 1 || offs < 0 ||
        std::size_t(offs) + std::size_t(layout.blockSize) > telegram.size())
        return false;
    // With messagesOfBoth, the stored byte after module 2's active byte must exist. An offset of
    // 100 needs a telegram longer than 101 bytes.
    return !layout.messagesOfBoth || telegram.size() > std::size_t((*layout.messagesOfBoth)[1] + 1);
}
