#include "plugins/drelma/drelma_decoder.h"

#include "plugins/common/format_pattern.h"

#include <cmath>

namespace drelma {

namespace {

// The level labels hold whole numbers; an empty text counts as 0.
std::int64_t wholeNumber(const QString& text) {
    return text.isEmpty() ? 0 : text.toLongLong();
}

} // namespace

std::optional<QDateTime> TelegramTime(const Bytes& t) {
    return StoredTelegramTime(t, kTimeStampOffset);
}

MarkerPlacement PlaceMarkers(std::int64_t HA, std::int64_t VA, std::int64_t IA) {
    MarkerPlacement m;
    m.fireTop = AlarmMarkerTop(HA);
    m.actionTop = AlarmMarkerTop(VA);
    m.infoTop = AlarmMarkerTop(IA);
    m.actionLeftOffset = HA == VA ? kMarkerSideStep : 0;
    return m;
}

ModuleView DecodeModule(const Bytes& t, int d, const PanelSettings& settings, float airFlowMaxBefore,
                        float airFlowMinBefore) {
    ModuleView v;
    static_cast<ModulePanel&>(v) = DecodeModulePanel(t, d, settings, airFlowMaxBefore, airFlowMinBefore);

    const double s = WordAt(t, d + 45) / 1000.0;
    const int L = SignedWordAt(t, d + 37);
    const int B = SignedWordAt(t, d + 115);

    // Alarm levels in per cent of the bar graph.
    if (B < 1) {
        v.haLevel = QStringLiteral("100");
        v.vaLevel = QStringLiteral("70");
        v.iaLevel = QStringLiteral("33");
    } else {
        v.haLevel = FormatPattern(SignedWordAt(t, d + 39) / static_cast<double>(B) * 100.0, u"#");
        v.vaLevel = FormatPattern(SignedWordAt(t, d + 41) / static_cast<double>(B) * 100.0, u"#");
        v.iaLevel = FormatPattern(SignedWordAt(t, d + 43) / static_cast<double>(B) * 100.0, u"#");
    }
    v.haPercent = wholeNumber(v.haLevel);
    v.vaPercent = wholeNumber(v.vaLevel);
    v.iaPercent = wholeNumber(v.iaLevel);

    // Smoke level: the filtered value against the bar graph's full scale, times the sensitivity.
    const double level = B < 1 ? 0.0 : L / static_cast<double>(B) * s;
    if (B > 0)
        v.logRauchpegel = FormatPattern(level, u"#0.000");
    if (settings.smoke == 2)
        v.rauchpegel = FormatPattern(level / kFeetPerMetre, u"#0.000") + QStringLiteral(" %/ft");
    else
        v.rauchpegel = FormatPattern(level, u"#0.000") + QStringLiteral(" %/m");

    // Detector state: the chamber value against its calibration, in per cent of the distance to
    // the limit on its side.
    const double z = DetectorStatePercent(SignedWordAt(t, d + 48), SignedWordAt(t, d + 50),
                                          SignedWordAt(t, d + 52), SignedWordAt(t, d + 54));
    v.zustand = z;
    v.melderZustand = FormatPattern(z, u"0") + QStringLiteral(" %");
    v.logZustand = FormatPattern(z, u"0");
    v.kammerWert = static_cast<float>(z * 100.0);

    // Detector messages: active and stored, no valid set.
    const std::uint8_t msgActive = t[d + 11];
    const std::uint8_t msgStored = t[d + 12];
    for (int m = 0; m < 8; ++m) {
        v.messages[std::size_t(m)] = DetectorMessage(Bit(msgActive, m), Bit(msgStored, m));
    }
    return v;
}

} // namespace drelma
