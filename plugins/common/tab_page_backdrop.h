#pragma once
// What a tab control's pane shows under its pages, kept so that a page can paint it itself.
// A control that changes on a page then repaints from the page up, instead of from the window
// down through the tab control and every frame in between. Only a pane that is opaque under
// the page and of one colour inside a thin edge is kept; anything else stays with the pane.
#include <QColor>
#include <QImage>
#include <QRect>
#include <optional>

class QPainter;
class QStyle;
class QStyleOptionTabWidgetFrame;
class QWidget;

class TabPageBackdrop {
public:
    // Draws the pane as the tab control's paintEvent does and keeps what lies under page
    // (in the tab control's coordinates).
    static std::optional<TabPageBackdrop> Capture(const QStyle& style, const QStyleOptionTabWidgetFrame& pane,
                                                  const QWidget* tabs, const QRect& page);

    const QRect& page() const { return page_; }
    // Paints the kept pane into the dirty part of the page (page coordinates).
    void paint(QPainter& painter, const QRect& dirty) const;
    // The pane's one colour under area (page coordinates), when area lies inside its edge.
    std::optional<QColor> colourUnder(const QRect& area) const;

private:
    QRect page_;
    QColor inside_;
    int edge_ = 0;
    // The edge strips, in page coordinates: top, bottom, left, right.
    QRect stripRects_[4];
    QImage strips_[4];
};
