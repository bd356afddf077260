#include "controls/gauge/pelgor_layout.h"

#include "controls/offscreen/half_even.h"

#include <cmath>

namespace {
bool fits16(std::int64_t v) {
    return v >= -32768 && v <= 32767;
}

bool fits32(std::int64_t v) {
    return v >= -2147483648LL && v <= 2147483647LL;
}

// A single-precision result that the classic arithmetic would not have refused.
bool usable(float v) {
    return std::isfinite(v);
}
} // namespace

void ComputePelgorLayout(const PelgorProperties& p, double scaleHeight, PelgorLayout& l) {
    // 1. Margin and usable height.
    l.T0 = 3;
    if (const auto h = RoundLong(scaleHeight - 6))
        l.H = *h;

    // 2. Tick count, a 16-bit product.
    const std::int64_t n = std::int64_t(p.SkHauptStriche) * p.SkUnterStriche;
    if (fits16(n))
        l.N = std::int16_t(n);

    // 3. Tick spacing; no ticks gives an infinite or undefined spacing, which the paint skips.
    l.D = float(double(std::int64_t(l.H) - 1) / double(l.N));

    // 4. and 5. The visible span, centred on the limit band. Intermediate results are
    // doubles; only the stored values are singles.
    const double band = double(p.AzLimitMax) - double(p.AzLimitMin);
    const float s = float(band * double(p.AzBereich));
    if (usable(s))
        l.S = s;
    const float e = float((double(l.S) - band) / 2);
    if (usable(e)) {
        const float vtop = float(double(p.AzLimitMax) + double(e));
        const float vbot = float(double(p.AzLimitMin) - double(e));
        if (usable(vtop))
            l.Vtop = vtop;
        if (usable(vbot))
            l.Vbot = vbot;
    }

    // 6. The column.
    l.CT = l.T0;
    l.CW = p.AzBalkenBreite;
    if (l.N < 1)
        l.CL = 3;
    else if (fits16(std::int64_t(p.SkStrichBreite) + 3))
        l.CL = p.SkStrichBreite + 3;

    const std::int64_t top = l.CT;
    const std::int64_t last = top + l.H - 1; // the column's last row
    const bool spanUsable = l.S != 0.0f && usable(l.S);

    // 7. Value row: H - 1 rows over the span, bottom edge CT + H, clamped to the column.
    if (spanUsable) {
        const double perValue = double(std::int64_t(l.H) - 1) / double(l.S);
        const float v = float(double(top + l.H) - perValue * (double(p.AzWert) - double(l.Vbot)));
        if (usable(v)) {
            if (v < float(top)) {
                if (fits16(top))
                    l.VY = std::int16_t(top);
            } else if (v > float(last)) {
                if (fits16(last))
                    l.VY = std::int16_t(last);
            } else if (const auto r = RoundInt16(v)) {
                l.VY = *r;
            }
        }
    }

    // 8. Mark rows: H rows over the span, bottom edge CT + H - 1.
    if (spanUsable) {
        const float b = float(last);
        const float k = float(double(l.H) / double(l.S));
        const auto markRow = [&](float value) {
            return RoundInt16(double(b) - (double(value) - double(l.Vbot)) * double(k));
        };
        if (const auto r = markRow(p.AzLimitMax))
            l.MaxY = *r;
        if (const auto r = markRow(p.AzLimitMin))
            l.MinY = *r;
        // A set point too far off to have a row is as invisible as one just off the column.
        const auto soll = markRow(p.AzSollWert);
        l.SollY = (soll && *soll >= top && *soll <= last) ? *soll : std::int16_t(0);
    }

    // 9. Mark ticks and texts.
    const std::int64_t mx = std::int64_t(l.CL) + l.CW + 3;
    if (fits32(mx)) {
        l.MX = std::int32_t(mx);
        const std::int64_t tx = mx + p.SkStrichBreite;
        if (fits32(tx))
            l.TX = std::int32_t(tx);
    }
}

std::optional<PelgorPicture> PelgorPictureFor(const PelgorProperties& p, const PelgorLayout& l, double width,
                                              double height) {
    PelgorPicture pic;
    const auto w = RoundLong(width);
    const auto h = RoundLong(height);
    if (!w || !h)
        return std::nullopt;
    pic.width = *w;
    pic.height = *h;
    pic.background = p.HgFarbe;

    bool ok = true;
    const auto fill = [&ok](std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                            OLE_COLOR color) {
        if (!fits32(left) || !fits32(top) || !fits32(width) || !fits32(height) || !fits32(left + width) ||
            !fits32(top + height)) {
            ok = false;
            return PelgorFill{};
        }
        return PelgorFill{std::int32_t(left), std::int32_t(top), std::int32_t(width), std::int32_t(height),
                          color};
    };

    // Ticks: N + 1 of them, a major one on every SkUnterStriche-th.
    const OLE_COLOR tickColor = p.Enabled ? p.SkStrichFarbe : vbButtonShadow;
    const auto half = RoundLong(double(p.SkStrichBreite) / 2);
    if (l.N >= 1) {
        for (std::int32_t i = 0; i <= l.N; ++i) {
            const auto y = RoundLong(double(i) * double(l.D) + 3);
            if (!y || !half)
                return std::nullopt;
            if (i % p.SkUnterStriche == 0)
                pic.ticks.push_back(fill(0, *y, p.SkStrichBreite, 1, tickColor));
            else
                pic.ticks.push_back(fill(*half, *y, *half, 1, tickColor));
        }
    }

    // Frame around the column with two pixels of room.
    const std::int64_t CL = l.CL, CT = l.CT, CW = l.CW, H = l.H;
    pic.frameSunken = p.AzDarstModus != 0;
    pic.frame = fill(CL - 2, CT - 2, CW + 4, H + 4, vb3DDKShadow);

    // Column and limit band.
    if (p.Enabled) {
        pic.column.push_back(fill(CL, CT, CW, H, p.AzHgFarbe));
        pic.column.push_back(fill(CL, l.MaxY, CW, std::int64_t(l.MinY) - l.MaxY + 1, p.AzLimitFarbe));
    } else {
        pic.column.push_back(fill(CL, CT, CW, H, p.HgFarbe));
    }

    // The value.
    pic.valueColor = p.Enabled ? p.AzWertFarbe : p.HgFarbe;
    const std::int64_t VY = l.VY, SollY = l.SollY;
    if (p.AzModus == 2) {
        const auto midX = RoundLong(double(CW) / 2 + double(CL));
        const auto upY = RoundLong(double(VY) - double(CW) / 4);
        const auto downY = RoundLong(double(VY) + double(CW) / 4);
        if (!midX || !upY || !downY || !fits32(CL + CW) || !fits32(CT + H))
            return std::nullopt;
        pic.diamond = true;
        pic.diamondKoord = {l.CL, l.VY, *midX, *upY, std::int32_t(CL + CW), l.VY, *midX, *downY};
        pic.diamondClip = {l.CL, l.CT, std::int32_t(CL + CW), std::int32_t(CT + H)};
    } else if (p.AzModus == 0) {
        const auto bx = RoundLong(0.3 * double(CW) + double(CL));
        const auto bw = RoundLong(0.3 * double(CW));
        if (!bx || !bw)
            return std::nullopt;
        if (SollY > 0) {
            pic.value.push_back(fill(CL, SollY - 1, CW, 3, pic.valueColor));
            pic.value.push_back(fill(*bx, SollY, *bw, VY - SollY, pic.valueColor));
        } else {
            if (p.AzSollWert > p.AzLimitMax)
                pic.value.push_back(fill(*bx, VY, *bw, CT - VY, pic.valueColor));
            if (p.AzSollWert < p.AzLimitMax)
                pic.value.push_back(fill(*bx, CT + H, *bw, VY - (H + CT), pic.valueColor));
        }
    } else {
        pic.value.push_back(fill(CL, VY - 1, CW, 3, pic.valueColor));
    }

    // Marks: maximum, minimum, and the set point when it is visible.
    pic.markColor = p.Enabled ? p.MarkenTxtFarbe : vbButtonShadow;
    pic.markTextX = l.TX;
    const auto mark = [&](std::int16_t row, const QString& text) {
        pic.markTicks.push_back(fill(l.MX, row, p.SkStrichBreite, 1, pic.markColor));
        pic.marks.push_back({row, text});
    };
    mark(l.MaxY, p.MarkenTxtMax);
    mark(l.MinY, p.MarkenTxtMin);
    if (l.SollY > 0)
        mark(l.SollY, p.MarkenTxtSoll);

    if (!ok)
        return std::nullopt;
    return pic;
}
