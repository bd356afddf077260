/*
 * Turns the bytes of a telegram into display values without touching any widget: the time stamp
 * from its fixed place, a module's detector messages from their fixed offset, and one module
 * block. DecodeModule first takes the shared panel decoding of the block and then overwrites the
 * smoke level and the detector state with this family's own formulas. All offsets in DecodeModule
 * are relative to the block start offs.
 */
#include "plugins/drelmkesa/drelmkesa_decoder.h"

#include "plugins/common/format_pattern.h"

namespace drelmkesa {

std::optional<QDateTime> TelegramTime(const Bytes& t) {
    return StoredTelegramTime(t, kTimeStampOffset);
}

std::array<MessageMark, 8> DecodeDetectorMessages(const Bytes& t, int module) {
    return DetectorMessages(t, kDetectorMessageOffset[module]);
}

ModuleView DecodeModule(const Bytes& t, int offs, const PanelSettings& settings, float airFlowMaxBefore,
                        float airFlowMinBefore) {
    ModuleView v;
    static_cast<ModulePanel&>(v) = DecodeModulePanel(t, offs, settings, airFlowMaxBefore, airFlowMinBefore);
    auto S16 = [&](int n) { return SignedWordAt(t, offs + n); };

    // Smoke level: the filtered value against the main-alarm threshold, times the sensitivity.
    const std::int16_t A = S16(39);
    const float B = S16(37);
    const float C = static_cast<float>(S16(45)) / 1000.0f;
    // A zero or negative threshold gives 0 and leaves logRauchpegel empty. Example: B 500, A 1000
    // and word 45 = 2000 (C 2.0) give 500 / 1000 × 2.0 = 1.000 %/m.
    const float L = A > 0 ? B / static_cast<float>(A) * C : 0.0f;
    if (A > 0)
        v.logRauchpegel = FormatPattern(L, u"#0.000");
    if (settings.smoke == 2)
        v.rauchpegel =
            FormatPattern(static_cast<double>(L) / kFeetPerMetre, u"#0.000") + QStringLiteral(" %/ft");
    else
        v.rauchpegel = FormatPattern(L, u"#0.000") + QStringLiteral(" %/m");

    // Detector state: the chamber value against its calibration, in per cent of the distance
    // to the limit on its side.
    const std::int16_t K = S16(48);
    const std::int16_t R = S16(50);
    const std::int16_t H = S16(52);
    const std::int16_t N = S16(54);
    float Z = 0;
    // K at or above the calibration R is scaled toward H, below it toward N, so the sign tells the
    // side. A zero divisor leaves Z at 0. Example: R 100, H 200, K 150 give +50 %. R 100, N 60, K
    // 80 give −50 %.
    if (K >= R && H != R)
        Z = static_cast<float>(K - R) / static_cast<float>(H - R) * 100.0f;
    if (K < R && R != N)
        Z = -(static_cast<float>(R - K) / static_cast<float>(R - N) * 100.0f);
    v.zustand = Z;
    v.melderZustand = FormatPattern(Z, u"0") + QStringLiteral(" %");
    v.logMelderZustand = FormatPattern(Z, u"0");
    // The chamber gauge takes the percentage times 100, so 50 % becomes 5000.
    v.kammerWert = Z * 100.0f;
    return v;
}

} // namespace drelmkesa
