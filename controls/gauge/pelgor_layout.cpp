#include "controls/gauge/pelgor_layout.h"

#include "controls/offscreen/half_even.h"
#include "controls/offscreen/text_extent.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

// The top of a mark text's box when the text is centred on textRow, as StringOut places it
// (alignment left-middle, one pixel of margin).
std::int64_t markBoxTop(std::int64_t textRow, int textHeight) {
    return RoundLong(double(textRow) - double(textHeight) / 2 - 1).value_or(textRow);
}

// Moves the mark texts apart where they would come closer than two pixels, and into the
// control where they would leave it. Texts are taken top to bottom (on one row: maximum, set
// point, minimum); a run of texts that must stand together is centred on the rows they
// belong to as closely as the control's height allows, so a lone text stays on its row.
void placeMarkTexts(std::vector<PelgorMark>& marks, const std::vector<int>& order, const QFont& font,
                    std::int32_t height) {
    struct Text {
        std::size_t mark;
        int textHeight;
        double box; // box height: text, margin above and below
    };
    std::vector<Text> texts;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i].textRow = marks[i].row;
        if (!marks[i].text.isEmpty()) {
            const int h = TextExtent(font, marks[i].text).height();
            texts.push_back({i, h, double(h) + 2});
        }
    }
    std::stable_sort(texts.begin(), texts.end(), [&](const Text& a, const Text& b) {
        if (marks[a.mark].row != marks[b.mark].row)
            return marks[a.mark].row < marks[b.mark].row;
        return order[a.mark] < order[b.mark];
    });
    if (texts.empty())
        return;

    // Runs of texts whose boxes touch, each with the centre of its first text. Boxes that
    // touch keep the texts two pixels apart (one pixel of margin each).
    struct Run {
        std::size_t first, last;
        double centre;
    };
    const auto offset = [&](std::size_t first, std::size_t k) { // centre of text k from the first's
        double o = 0;
        for (std::size_t j = first; j < k; ++j)
            o += (texts[j].box + texts[j + 1].box) / 2;
        return o;
    };
    const auto place = [&](Run& run) {
        double sum = 0;
        for (std::size_t k = run.first; k <= run.last; ++k)
            sum += double(marks[texts[k].mark].row) - offset(run.first, k);
        run.centre = sum / double(run.last - run.first + 1);
        // Inside the control where it is high enough; the top edge wins otherwise.
        const double lowest = double(height) - texts[run.last].box / 2 - offset(run.first, run.last);
        run.centre = std::min(run.centre, lowest);
        run.centre = std::max(run.centre, texts[run.first].box / 2);
    };
    std::vector<Run> runs;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        runs.push_back({k, k, 0});
        place(runs.back());
        // Join the run above while the two would overlap.
        while (runs.size() > 1) {
            const Run& above = runs[runs.size() - 2];
            const Run& below = runs.back();
            const double aboveBottom =
                above.centre + offset(above.first, above.last) + texts[above.last].box / 2;
            if (below.centre - texts[below.first].box / 2 >= aboveBottom)
                break;
            Run joined{above.first, below.last, 0};
            runs.pop_back();
            runs.back() = joined;
            place(runs.back());
        }
    }
    // Whole rows: the row whose box comes nearest to where the run puts it (StringOut rounds
    // halves to even, so not every box top can be had), then push a text down where it still
    // meets the one above and up where it meets the one below or the control's foot.
    const auto top = [&](std::size_t k) {
        return markBoxTop(marks[texts[k].mark].textRow, texts[k].textHeight);
    };
    for (const Run& run : runs) {
        for (std::size_t k = run.first; k <= run.last; ++k) {
            const double want = run.centre + offset(run.first, k) - texts[k].box / 2;
            std::int32_t& row = marks[texts[k].mark].textRow;
            row = std::int32_t(std::lround(want + double(texts[k].textHeight) / 2 + 1));
            const std::int32_t first = row;
            for (std::int32_t r : {first - 1, first + 1}) {
                if (std::abs(double(markBoxTop(r, texts[k].textHeight)) - want) <
                    std::abs(double(markBoxTop(row, texts[k].textHeight)) - want))
                    row = r;
            }
        }
    }
    for (std::size_t k = 1; k < texts.size(); ++k)
        while (top(k) < top(k - 1) + std::int64_t(texts[k - 1].box))
            ++marks[texts[k].mark].textRow;
    for (std::size_t k = texts.size(); k-- > 0;) {
        const std::int64_t below = k + 1 < texts.size() ? top(k + 1) : std::int64_t(height);
        while (top(k) + std::int64_t(texts[k].box) > below && top(k) > 0)
            --marks[texts[k].mark].textRow;
    }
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
    // On one row the texts stand as the values do: maximum, set point, minimum.
    placeMarkTexts(pic.marks, {0, 2, 1}, p.MarkenTxtFont, pic.height);

    if (!ok)
        return std::nullopt;
    return pic;
}

QRect PelgorMarkBox(const PelgorPicture& pic, std::size_t mark, const QFont& font) {
    if (mark >= pic.marks.size() || pic.marks[mark].text.isEmpty())
        return QRect();
    const QSize extent = TextExtent(font, pic.marks[mark].text);
    const std::int64_t top = markBoxTop(pic.marks[mark].textRow, extent.height());
    return QRect(pic.markTextX, int(top), extent.width() + 2, extent.height() + 2);
}

QStringList PelgorMarkProblems(const PelgorPicture& pic, const QFont& font) {
    QStringList problems;
    const QRect control(0, 0, pic.width, pic.height);
    std::vector<QRect> texts; // inside the margin of each box
    for (std::size_t i = 0; i < pic.marks.size(); ++i) {
        const QRect box = PelgorMarkBox(pic, i, font);
        texts.push_back(box.isNull() ? QRect() : box.adjusted(1, 1, -1, -1));
        if (!box.isNull() && !control.contains(box))
            problems << QStringLiteral("mark text \"%1\" (%2,%3 %4x%5) is cut by the gauge's edge (%6x%7)")
                            .arg(pic.marks[i].text)
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(pic.width)
                            .arg(pic.height);
    }
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            if (texts[a].isNull() || texts[b].isNull() ||
                !texts[a].adjusted(-2, -2, 2, 2).intersects(texts[b]))
                continue;
            problems << QStringLiteral("mark texts \"%1\" (row %2) and \"%3\" (row %4) come closer than 2 px")
                            .arg(pic.marks[a].text)
                            .arg(pic.marks[a].textRow)
                            .arg(pic.marks[b].text)
                            .arg(pic.marks[b].textRow);
        }
    }
    return problems;
}
