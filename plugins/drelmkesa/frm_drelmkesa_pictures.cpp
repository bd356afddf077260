/*
 * Draws, in code with QPainter, the DrelmKesa status symbols, the DIL switch and the module front.
 * The three status symbols and both switch states are drawn once, on the first call of their
 * function, into function-local statics, and later calls return references to those same pixmaps.
 * KesaModulePicture instead paints a new pixmap at each call. Every position in it is a fraction
 * of the requested size, so it scales with the size asked for.
 */
#include "plugins/drelmkesa/frm_drelmkesa_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap drawOperation() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 110, 40), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree. Starting at 125° and sweeping 290° ends at 55°,
    // which leaves a 70° gap centred on the top, where the stem of the power sign goes.
    p.drawArc(QRectF(6, 7, 20, 20), 125 * 16, 290 * 16);
    p.drawLine(QPointF(16, 4), QPointF(16, 16));
    return pm;
}

QPixmap drawFault() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 210, 0));
    p.drawPolygon(QPolygonF({QPointF(16, 4), QPointF(29, 27), QPointF(3, 27)}));
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 11), QPointF(16, 19));
    // With the 2.5-wide round-cap pen, one point becomes the dot of the exclamation mark.
    p.drawPoint(QPointF(16, 23.5));
    return pm;
}

QPixmap drawShutDown() {
    QPixmap pm(35, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 11), QPointF(11, 11));
    p.drawLine(QPointF(11, 11), QPointF(24, 3));
    p.drawLine(QPointF(24, 11), QPointF(34, 11));
    // The contacts are drawn after the lines and filled white, so they cover the line ends at x 11
    // and x 24.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(11, 11), 1.8, 1.8);
    p.drawEllipse(QPointF(24, 11), 1.8, 1.8);
    return pm;
}

QPixmap drawDilSwitch(bool on) {
    QPixmap pm(25, 12);
    pm.fill(QColor(40, 40, 40));
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(2, 2, 21, 8);
    p.setBrush(QColor(245, 245, 245));
    // The 21-wide slot holds a 10-wide slider. On puts it at x 13 (right half), off puts it at x 2
    // (left half).
    p.drawRect(on ? QRect(13, 2, 10, 8) : QRect(2, 2, 10, 8));
    return pm;
}

} // namespace

const QPixmap& StatusSymbolPicture(StatusSymbol symbol) {
    static const QPixmap operation = drawOperation();
    static const QPixmap fault = drawFault();
    static const QPixmap shutDown = drawShutDown();
    switch (symbol) {
    case StatusSymbol::Operation:
        return operation;
    case StatusSymbol::Fault:
        return fault;
    case StatusSymbol::ShutDown:
        // ShutDown breaks out so that every path ends at one return with a valid reference,
        // including a value outside the three cases.
        break;
    }
    return shutDown;
}

const QPixmap& KesaDilSwitchPicture(bool on) {
    static const QPixmap onPicture = drawDilSwitch(true);
    static const QPixmap offPicture = drawDilSwitch(false);
    return on ? onPicture : offPicture;
}

QPixmap KesaModulePicture(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = size.width();
    const double h = size.height();
    const QRectF body(1, 1, w - 2, h - 2);
    // A light front panel, so the names written on it stay readable.
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(236, 236, 230));
    p.drawRoundedRect(body, 10, 10);
    // The pipe socket on top.
    p.setBrush(QColor(190, 190, 185));
    p.drawRoundedRect(QRectF(w * 0.36, 6, w * 0.28, h * 0.1), 4, 4);
    p.setBrush(QColor(120, 120, 115));
    // The socket starts at y 6 and is h * 0.1 tall, so 6 + h * 0.05 is its vertical centre.
    p.drawEllipse(QPointF(w * 0.5, 6 + h * 0.05), w * 0.06, w * 0.06);
    // The init button, right of its name, and the ring around the diagnosis LED.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(30, 90, 180));
    p.drawEllipse(QPointF(w * 0.87, h * 0.262), w * 0.04, w * 0.04);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(w * 0.778, h * 0.32), w * 0.026, w * 0.026);
    // The terminal strip at the foot, where the connection pointer ends.
    const QRectF strip(w * 0.54, h * 0.895, w * 0.38, h * 0.065);
    p.setBrush(QColor(40, 130, 70));
    p.drawRect(strip);
    p.setBrush(QColor(200, 200, 200));
    for (int k = 0; k < 6; ++k) {
        // The k + 0.5 centres each of the six terminals in its sixth of the strip. With left 100
        // and width 60 the terminals sit at x 105, 115, … 155.
        const double x = strip.left() + (k + 0.5) * strip.width() / 6;
        p.drawEllipse(QPointF(x, strip.center().y()), 2.2, 2.2);
    }
    return pm;
}
