#include "plugins/common/tab_page_backdrop.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace {

// Styles draw lines of their own a pixel or two inside the pane's border.
constexpr int kWidestEdge = 3;

bool OneColour(const QImage& image, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (line[x] != colour)
                return false;
    }
    return true;
}

bool Opaque(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

std::optional<TabPageBackdrop> TabPageBackdrop::Capture(const QStyle& style,
                                                        const QStyleOptionTabWidgetFrame& pane,
                                                        const QWidget* tabs, const QRect& page) {
    if (page.width() <= 2 * kWidestEdge || page.height() <= 2 * kWidestEdge)
        return std::nullopt;
    const QRect canvas = pane.rect | page;
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-canvas.topLeft());
        style.drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &painter, tabs);
    }
    const QRect area = page.translated(-canvas.topLeft());
    if (!Opaque(image, area))
        return std::nullopt;
    for (int edge = 0; edge <= kWidestEdge; ++edge) {
        const QRect inside = area.adjusted(edge, edge, -edge, -edge);
        const QRgb colour = image.pixel(inside.topLeft());
        if (!OneColour(image, inside, colour))
            continue;
        TabPageBackdrop backdrop;
        backdrop.page_ = page;
        backdrop.inside_ = QColor::fromRgb(colour);
        backdrop.edge_ = edge;
        if (edge > 0) {
            const int w = page.width(), h = page.height();
            const QRect strips[4] = {{0, 0, w, edge},
                                     {0, h - edge, w, edge},
                                     {0, edge, edge, h - 2 * edge},
                                     {w - edge, edge, edge, h - 2 * edge}};
            for (int i = 0; i < 4; ++i) {
                backdrop.stripRects_[i] = strips[i];
                backdrop.strips_[i] = image.copy(strips[i].translated(area.topLeft()));
            }
        }
        return backdrop;
    }
    return std::nullopt;
}

void TabPageBackdrop::paint(QPainter& painter, const QRect& dirty) const {
    const QRect inside = QRect(QPoint(0, 0), page_.size()).adjusted(edge_, edge_, -edge_, -edge_);
    painter.fillRect(dirty & inside, inside_);
    for (int i = 0; edge_ > 0 && i < 4; ++i)
        if (dirty.intersects(stripRects_[i]))
            painter.drawImage(stripRects_[i].topLeft(), strips_[i]);
}
