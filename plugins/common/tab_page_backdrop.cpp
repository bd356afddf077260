#include "plugins/common/tab_page_backdrop.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Styles draw lines of their own a pixel or two inside the pane's border.
constexpr int kWidestEdge = 3;
// The pane is drawn a band of rows at a time, so looking at it never holds a picture of it.
constexpr int kBandRows = 32;

} // namespace

std::optional<TabPageBackdrop> TabPageBackdrop::Capture(const QStyle& style,
                                                        const QStyleOptionTabWidgetFrame& pane,
                                                        const QWidget* tabs, const QRect& page) {
    const int w = page.width(), h = page.height();
    if (w <= 2 * kWidestEdge || h <= 2 * kWidestEdge)
        return std::nullopt;
    // Rows [top, top + band.height()) of the page, as the pane draws them.
    QImage band(w, kBandRows, QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&](int top) {
        band.fill(Qt::transparent);
        QPainter painter(&band);
        painter.translate(-page.left(), -page.top() - top);
        style.drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &painter, tabs);
    };
    draw(h / 2);
    const QRgb inside = band.pixel(w / 2, 0);
    if (qAlpha(inside) != 255)
        return std::nullopt; // the window shows through: the pane paints it

    // The widest edge that is not of the inside colour, and edge strips as wide as any can be
    // (the side strips run the full height; the corners are kept twice, alike).
    const int k = kWidestEdge;
    QImage strips[4] = {
        QImage(w, k, QImage::Format_ARGB32_Premultiplied), QImage(w, k, QImage::Format_ARGB32_Premultiplied),
        QImage(k, h, QImage::Format_ARGB32_Premultiplied), QImage(k, h, QImage::Format_ARGB32_Premultiplied)};
    const std::vector<QRgb> plain(std::size_t(w), inside);
    int edge = 0;
    // False when the pixel rules the page out; else widens the edge as far as it must.
    const auto edgePixel = [&](int x, int y, QRgb pixel) {
        if (pixel == inside)
            return true;
        const int fromBorder = std::min({x, y, w - 1 - x, h - 1 - y});
        if (qAlpha(pixel) != 255 || fromBorder >= k)
            return false;
        edge = std::max(edge, fromBorder + 1);
        return true;
    };
    for (int top = 0; top < h; top += kBandRows) {
        draw(top);
        for (int y = top; y < std::min(h, top + kBandRows); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(band.constScanLine(y - top));
            const bool edgeRow = y < k || y >= h - k;
            if (edgeRow) {
                for (int x = 0; x < w; ++x)
                    if (!edgePixel(x, y, line[x]))
                        return std::nullopt;
                QImage& strip = strips[y < k ? 0 : 1];
                std::memcpy(strip.scanLine(y < k ? y : y - (h - k)), line, std::size_t(w) * sizeof(QRgb));
            } else if (std::memcmp(line + k, plain.data(), std::size_t(w - 2 * k) * sizeof(QRgb)) != 0) {
                return std::nullopt;
            }
            for (int x = 0; x < k; ++x) {
                if (!edgeRow && (!edgePixel(x, y, line[x]) || !edgePixel(w - k + x, y, line[w - k + x])))
                    return std::nullopt;
                strips[2].setPixel(x, y, line[x]);
                strips[3].setPixel(x, y, line[w - k + x]);
            }
        }
    }

    TabPageBackdrop backdrop;
    backdrop.page_ = page;
    backdrop.inside_ = QColor::fromRgb(inside);
    backdrop.edge_ = edge;
    if (edge > 0) {
        const int cut = kWidestEdge - edge; // what the bottom and right strips leave out
        const QRect kept[4] = {
            {0, 0, w, edge}, {0, h - edge, w, edge}, {0, 0, edge, h}, {w - edge, 0, edge, h}};
        const QRect from[4] = {{0, 0, w, edge}, {0, cut, w, edge}, {0, 0, edge, h}, {cut, 0, edge, h}};
        for (int i = 0; i < 4; ++i) {
            backdrop.stripRects_[i] = kept[i];
            backdrop.strips_[i] = strips[i].copy(from[i]);
        }
    }
    return backdrop;
}

namespace {
QRect insideOf(const QRect& page, int edge) {
    return QRect(QPoint(0, 0), page.size()).adjusted(edge, edge, -edge, -edge);
}
} // namespace

std::optional<QColor> TabPageBackdrop::colourUnder(const QRect& area) const {
    if (!insideOf(page_, edge_).contains(area))
        return std::nullopt;
    return inside_;
}

void TabPageBackdrop::paint(QPainter& painter, const QRect& dirty) const {
    const QRect inside = insideOf(page_, edge_);
    painter.fillRect(dirty & inside, inside_);
    for (int i = 0; edge_ > 0 && i < 4; ++i)
        if (dirty.intersects(stripRects_[i]))
            painter.drawImage(stripRects_[i].topLeft(), strips_[i]);
}
