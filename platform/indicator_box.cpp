#include "platform/indicator_box.h"

#include "platform/program_pictures.h"

#include <QPainter>

IndicatorBox::IndicatorBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void IndicatorBox::setUpper(const QColor& c) {
    if (upper_ == c)
        return;
    upper_ = c;
    repaintUnlessMinimised();
}

void IndicatorBox::setLower(const QColor& c) {
    if (lower_ == c)
        return;
    lower_ = c;
    repaintUnlessMinimised();
}

void IndicatorBox::setLost(bool lost) {
    if (lost_ == lost)
        return;
    lost_ = lost;
    repaintUnlessMinimised();
}

void IndicatorBox::repaintUnlessMinimised() {
    // While a device window is open the host window is minimised and the lamp flickers with
    // every telegram; nobody sees it then. The window paints it anew when it is restored.
    if (!window()->isMinimized())
        update();
}

QColor IndicatorBox::upperColor() const {
    return upper_.isValid() ? upper_ : palette().color(backgroundRole());
}

QColor IndicatorBox::lowerColor() const {
    return lower_.isValid() ? lower_ : palette().color(backgroundRole());
}

void IndicatorBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal w = width();
    const qreal h = height();
    p.fillRect(QRectF(0, 0, w - 1, h / 2), upperColor());
    p.fillRect(QRectF(0, h / 2, w - 1, h / 2), lowerColor());
    if (lost_)
        DrawLostCross(p, QRectF(0, 0, w - 1, h));
}
