/*
 * Draws two small pictures, each into a transparent pixmap of the size asked for: a computer with
 * screen, stand and keyboard, and a device with a sampling pipe, a housing, a panel of three LEDs
 * and vent slots. Every coordinate is a fraction of the width or height, so any size gives the
 * same drawing scaled. DevicePicture's phase shifts the strokes in the pipe and dims the middle
 * LED, so alternating phase 0 with another value animates it.
 */
#include "plugins/ostrel/window/ostrel_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// A new QPixmap holds undefined pixels until it is filled; the transparent fill leaves everything
// outside the shapes see-through.
QPixmap blank(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap ComputerPicture(const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    // Screen with its bezel.
    const QRectF bezel(w * 0.1, h * 0.04, w * 0.8, h * 0.58);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(QColor(200, 200, 195));
    p.drawRoundedRect(bezel, 3, 3);
    // For 100 x 100 the bezel spans x 10 to 90 and y 4 to 62, and the inset screen spans x 17 to
    // 83 and y 10 to 54.
    const QRectF screen = bezel.adjusted(w * 0.07, h * 0.06, -w * 0.07, -h * 0.08);
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    glass.setColorAt(0, QColor(40, 80, 150));
    glass.setColorAt(1, QColor(15, 35, 80));
    p.setBrush(glass);
    p.drawRect(screen);
    // A few lines of text on the screen.
    p.setPen(QPen(QColor(170, 210, 255), 1));
    // The four lines sit at 22, 40, 58 and 76 percent of the screen height; odd k ends at 60
    // percent of the width instead of 82, giving ragged lines.
    for (int k = 0; k < 4; ++k) {
        const qreal y = screen.top() + screen.height() * (0.22 + 0.18 * k);
        p.drawLine(QPointF(screen.left() + screen.width() * 0.12, y),
                   QPointF(screen.left() + screen.width() * (k % 2 ? 0.6 : 0.82), y));
    }
    // Stand.
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(QColor(170, 170, 165));
    p.drawRect(QRectF(w * 0.44, bezel.bottom(), w * 0.12, h * 0.08));
    p.drawRoundedRect(QRectF(w * 0.3, bezel.bottom() + h * 0.08, w * 0.4, h * 0.05), 2, 2);
    // Keyboard.
    const QRectF keys(w * 0.06, h * 0.8, w * 0.88, h * 0.16);
    p.setBrush(QColor(215, 215, 210));
    p.drawRoundedRect(keys, 2, 2);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // Two divider lines at one and two thirds of the keyboard height, 3 px in from each side.
    for (int k = 1; k < 3; ++k) {
        const qreal y = keys.top() + keys.height() * k / 3.0;
        p.drawLine(QPointF(keys.left() + 3, y), QPointF(keys.right() - 3, y));
    }
    return pm;
}

QPixmap DevicePicture(const QSize& size, int phase) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    // Sampling pipe entering from the top.
    const QRectF pipe(w * 0.62, 0, w * 0.14, h * 0.18);
    p.setPen(QPen(QColor(90, 20, 20), 1));
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(pipe);
    // Air drawn in: short strokes inside the pipe, one step further in phase 1.
    p.setPen(QPen(QColor(255, 220, 220), 1.5));
    // Any phase other than 0 moves the strokes down by 5 percent of the height; for h = 40 they
    // start at y 0.8 and 4 in phase 0, and at 2.8 and 6 otherwise.
    const qreal shift = phase == 0 ? 0.0 : h * 0.05;
    for (int k = 0; k < 2; ++k) {
        const qreal y = h * 0.02 + shift + k * h * 0.08;
        p.drawLine(QPointF(pipe.center().x(), y), QPointF(pipe.center().x(), y + h * 0.03));
    }

    // Housing.
    const QRectF body(w * 0.08, h * 0.16, w * 0.84, h * 0.8);
    QLinearGradient face(body.topLeft(), body.bottomLeft());
    face.setColorAt(0, QColor(245, 245, 240));
    face.setColorAt(1, QColor(205, 205, 198));
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.setBrush(face);
    p.drawRoundedRect(body, 4, 4);
    // Front panel with the indicator LEDs.
    const QRectF panel(body.left() + w * 0.1, body.top() + h * 0.1, body.width() * 0.55, body.height() * 0.5);
    p.setBrush(QColor(60, 65, 75));
    p.drawRoundedRect(panel, 2, 2);
    // The smaller side sets the radius, so the LEDs stay round and fit the panel on a wide or a
    // tall size.
    const qreal r = std::min(w, h) * 0.045;
    // Green and dark red are the same in every phase; only the middle LED changes, amber in phase
    // 0 and dim otherwise.
    const QColor lit[3] = {QColor(40, 200, 60), phase == 0 ? QColor(250, 200, 30) : QColor(90, 80, 40),
                           QColor(90, 30, 30)};
    for (int k = 0; k < 3; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(lit[k]);
        p.drawEllipse(QPointF(panel.left() + panel.width() * (0.22 + 0.28 * k), panel.center().y()), r, r);
    }
    // Ventilation slots.
    p.setPen(QPen(QColor(150, 150, 145), 1.5));
    for (int k = 0; k < 4; ++k) {
        const qreal y = body.top() + body.height() * (0.72 + 0.06 * k);
        p.drawLine(QPointF(body.left() + body.width() * 0.12, y),
                   QPointF(body.right() - body.width() * 0.12, y));
    }
    return pm;
}
