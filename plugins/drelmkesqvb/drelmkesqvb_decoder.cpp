/*
 * Turns a QVB telegram into plain values, texts and marks for the device window. The shared board
 * and module decoders fill the common fields first, and this family's extras are then read from
 * fixed offsets: lamp codes, bus state, smoke level, detector state, function bits, air-flow code
 * and alarm levels. Results that may be absent are optional, so the caller keeps what it already
 * shows.
 */
#include "plugins/drelmkesqvb/drelmkesqvb_decoder.h"

#include "plugins/common/format_pattern.h"

namespace drelmkesqvb {

std::optional<QDateTime> TelegramTime(const Bytes& t) {
    return StoredTelegramTime(t, kTimeStampOffset);
}

std::optional<QString> DeviceTitle(int device) {
    if (device == 8)
        return QStringLiteral("VESTRA BELTRO QVBi");
    if (device == 9)
        return QStringLiteral("VESTRA ALMIRA QVBi");
    return std::nullopt;
}

// Only a final '3' is removed, along with the blanks before it: "Alarme  3" becomes "Alarme".
QString WithoutLevelNumber(const QString& caption) {
    if (!caption.endsWith(u'3'))
        return caption;
    QString shortened = caption.left(caption.size() - 1);
    while (shortened.endsWith(u' '))
        shortened.chop(1);
    return shortened;
}

QvbBoardView DecodeQvbBoard(const Bytes& t, const QDateTime& time, const PanelSettings& settings,
                            int moduleCountBefore) {
    QvbBoardView v;
    // The common board fields come from DecodeBoard, and only the lamp codes and the bus lamp are
    // added here.
    static_cast<BoardView&>(v) = DecodeBoard(t, kBoardLayout, time, settings, moduleCountBefore);
    const std::uint16_t codes = WordAt(t, kBoardLayout.lamps);
    // Each lamp takes two bits, counting from the lowest: lamp 0 uses bits 0–1 and lamp 7 uses
    // bits 14–15. For example, a word of 0x0008 gives lamp 1 code 2.
    for (int k = 0; k < 8; ++k)
        v.lampCodes[std::size_t(k)] = (codes >> (2 * k)) & 3;
    const std::uint16_t active = WordAt(t, kBoardLayout.messages);
    const std::uint16_t valid = WordAt(t, kBoardLayout.messages + 4);
    // The valid word lies four bytes after the active word, and the bus counts as ready only when
    // message 7 is set in both.
    v.qvbBus = Bit(active, kQvbBusMessage) && Bit(valid, kQvbBusMessage);
    return v;
}

std::optional<QString> AlarmMark(int code) {
    if (code == 0)
        return QStringLiteral("-");
    if (code == 2)
        return QStringLiteral("X");
    return std::nullopt;
}

std::optional<QString> AlarmLogMark(int code) {
    if (code == 0)
        return QStringLiteral("0");
    if (code == 2)
        return QStringLiteral("1");
    return std::nullopt;
}

std::array<MessageMark, 8> DecodeDetectorMessages(const Bytes& t, int module) {
    return DetectorMessages(t, kDetectorMessageOffset[module]);
}

ModuleView DecodeModule(const Bytes& t, int d, const PanelSettings& settings, float airFlowMaxBefore,
                        float airFlowMinBefore) {
    ModuleView v;
    static_cast<ModulePanel&>(v) = DecodeModulePanel(t, d, settings, airFlowMaxBefore, airFlowMinBefore);
    auto b = [&](int n) { return t[std::size_t(d + n)]; };

    // Smoke level: the filtered value against the main-alarm threshold, times the sensitivity.
    const int T = SignedWordAt(t, d + 39);
    const int R = SignedWordAt(t, d + 37);
    const double S = SignedWordAt(t, d + 45) / 1000.0;
    const double L = T > 0 ? R / static_cast<double>(T) * S : 0.0;
    // With a threshold of 0 or below, L is 0 and the display reads 0.000, but the log value stays
    // empty so the earlier entry is kept.
    if (T > 0)
        v.logRauchpegel = FormatPattern(L, u"#0.000");
    if (settings.smoke == 2)
        v.rauchpegel = FormatPattern(L / kFeetPerMetre, u"#0.000") + QStringLiteral(" %/ft");
    else
        v.rauchpegel = FormatPattern(L, u"#0.000") + QStringLiteral(" %/m");

    v.zustand = DetectorStatePercent(SignedWordAt(t, d + 48), SignedWordAt(t, d + 50),
                                     SignedWordAt(t, d + 52), SignedWordAt(t, d + 54));
    v.melderZustand = FormatPattern(v.zustand, u"0") + QStringLiteral(" %");
    v.logKammer = FormatPattern(v.zustand, u"0");
    // The gauge value is the detector state multiplied by 100.
    v.kammerWert = static_cast<float>(v.zustand * 100.0);

    // Module functions: evaluation feature (bit 0) and fault latching (bit 1).
    v.filter = Bit(b(115), 0) ? settings.ein : settings.aus;
    v.speicher = Bit(b(115), 1) ? settings.ein : settings.aus;

    // Air-flow threshold: a code 1..4 gives the range word and the gauge's range factor; any
    // other code shows no word, the widest factor and leaves the log column alone.
    static constexpr float kFactor[4] = {5.0f, 2.5f, 1.67f, 1.25f};
    const int code = b(116);
    v.luftBereichKnown = code >= 1 && code <= 4;
    if (v.luftBereichKnown) {
        // For example, code 2 gives settings.luftBereich[1], gauge factor 2.5 and the log entry
        // "2".
        v.stoerSchwelle = settings.luftBereich[std::size_t(code - 1)];
        v.azBereich = kFactor[code - 1];
        v.logLuftBereich = QString::number(code);
    } else {
        v.stoerSchwelle = QString();
        v.azBereich = 1.25f;
        v.logLuftBereich = QString();
    }

    // The three alarm levels are single raw bytes at +117..+119, with no scaling.
    v.haLevel = b(117);
    v.vaLevel = b(118);
    v.iaLevel = b(119);
    return v;
}

} // namespace drelmkesqvb
