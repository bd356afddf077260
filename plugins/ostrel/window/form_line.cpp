/*
 * Draws a single line as its own widget, ignoring the mouse. setLine and setBorderWidth resize the
 * widget to the line's box, widened by the pen width. paintEvent then draws in that local space:
 * it fills the box for straight lines and draws an antialiased flat-capped stroke otherwise.
 */
#include "plugins/ostrel/window/form_line.h"

#include "plugins/common/form_controls.h"

#include <QPainter>
#include <algorithm>

FormLine::FormLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormLine::setLine(int x1, int y1, int x2, int y2) {
    line_ = QLine(x1, y1, x2, y2);
    place();
}

void FormLine::setBorderColor(OLE_COLOR color) {
    color_ = color;
    update();
}

void FormLine::setBorderWidth(int width) {
    // The width is at least 1, so the widget's geometry never collapses to zero.
    width_ = std::max(1, width);
    place();
}

void FormLine::place() {
    // Example: the line (10,20)-(50,20) at width 3 gives half 1, so the geometry is (9,19) with
    // size 43x3.
    const int half = width_ / 2;
    const int left = std::min(line_.x1(), line_.x2()) - half;
    const int top = std::min(line_.y1(), line_.y2()) - half;
    setGeometry(left, top, std::abs(line_.dx()) + width_, std::abs(line_.dy()) + width_);
    update();
}

void FormLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint origin = geometry().topLeft();
    if (line_.dx() == 0 || line_.dy() == 0) {
        // Straight lines fill their box exactly, with no antialiased fringe.
        p.fillRect(rect(), OleColorToQColor(color_));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(OleColorToQColor(color_), width_, Qt::SolidLine, Qt::FlatCap));
    // Shifting by the widget's origin turns the parent coordinates into the widget's own.
    p.drawLine(line_.translated(-origin));
}
