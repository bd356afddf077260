/*
 * Draws the small pictures of the device windows in code: standing and lying DIL switches, alarm
 * symbols and level pointers per alarm level, status symbols, the detector and front modules and
 * the window icon. Most are drawn once into function-local statics on first call and returned by
 * reference, so every caller shares one pixmap. DetectorModulePicture keeps one drawing per size,
 * and FrontModulePicture draws a new one on each call. Alarm levels outside 0..2 fall back to
 * level 0.
 */
#include "plugins/common/form_pictures.h"

#include <QPainter>

#include <QPainterPath>
#include <array>
#include <map>
#include <utility>

namespace {

// A 12×24 switch: a grey slot at (2,2), 8 by 20, with a white slider in its upper half (rows
// 2..10) when on and its lower half (rows 13..21) when off.
QPixmap drawDilSwitch(bool on) {
    QPixmap pm(12, 24);
    pm.fill(QColor(40, 40, 40));
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(2, 2, 8, 20);
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(on ? QRect(2, 2, 8, 9) : QRect(2, 13, 8, 9));
    return pm;
}

// Dark red for the main alarm, orange for the pre-alarm, yellow for the info alarm.
const std::array<QColor, 3> kLevelColours = {QColor(176, 0, 0), QColor(230, 120, 0), QColor(220, 200, 0)};

// Any level below 0 or above 2, such as -1 or 3, gives index 0, the main-alarm colour.
const QColor& levelColour(int level) {
    return kLevelColours[std::size_t(level < 0 || level > 2 ? 0 : level)];
}

// A 6×10 triangle pointing left, its tip at (0.5,5) and its base along x = 5.5.
QPixmap drawLevelPointer(int level) {
    QPixmap pm(6, 10);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(levelColour(level));
    p.drawPolygon(QPolygonF({QPointF(0.5, 5), QPointF(5.5, 0.5), QPointF(5.5, 9.5)}));
    return pm;
}

// The arrow's tip is at (1,8), its head reaches back to x = 9, and its shaft runs from there to x
// = 15 between y = 5 and y = 11.
QPixmap drawAlarmSymbol(int level) {
    // A pointer towards the bar in the colour of the level.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.moveTo(1, 8);
    path.lineTo(9, 1);
    path.lineTo(9, 5);
    path.lineTo(15, 5);
    path.lineTo(15, 11);
    path.lineTo(9, 11);
    path.lineTo(9, 15);
    path.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(levelColour(level));
    p.drawPath(path);
    return pm;
}

QPixmap drawOperation() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 110, 40), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree: the arc starts at 125° and runs 290° to 55°,
    // leaving a 70° gap centred on the top, where the line below stands.
    p.drawArc(QRectF(6, 7, 20, 20), 125 * 16, 290 * 16);
    p.drawLine(QPointF(16, 4), QPointF(16, 16));
    return pm;
}

// A yellow warning triangle with an exclamation mark: a stroke from y 11 to 19 and a dot at 23.5.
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
    p.drawPoint(QPointF(16, 23.5));
    return pm;
}

// An open switch: two contacts at x 11 and 24, with the blade rising from the left one to (24,3).
QPixmap drawShutDown() {
    QPixmap pm(35, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 11), QPointF(11, 11));
    p.drawLine(QPointF(11, 11), QPointF(24, 3));
    p.drawLine(QPointF(24, 11), QPointF(34, 11));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(11, 11), 1.8, 1.8);
    p.drawEllipse(QPointF(24, 11), 1.8, 1.8);
    return pm;
}

// The same switch turned on its side, 25×12: the slider fills the right half of the slot when on
// and the left half when off.
QPixmap drawLyingDilSwitch(bool on) {
    QPixmap pm(25, 12);
    pm.fill(QColor(40, 40, 40));
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(2, 2, 21, 8);
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(on ? QRect(13, 2, 10, 8) : QRect(2, 2, 10, 8));
    return pm;
}

} // namespace

const QPixmap& DilSwitchPicture(bool on) {
    // Like every static pixmap here, drawn on the first call; that call needs the application
    // object to exist, because Qt cannot create a QPixmap before it.
    static const QPixmap onPicture = drawDilSwitch(true);
    static const QPixmap offPicture = drawDilSwitch(false);
    return on ? onPicture : offPicture;
}

const QPixmap& AlarmSymbolPicture(int level) {
    static const std::array<QPixmap, 3> pictures = {drawAlarmSymbol(0), drawAlarmSymbol(1),
                                                    drawAlarmSymbol(2)};
    return pictures[std::size_t(level < 0 || level > 2 ? 0 : level)];
}

const QPixmap& LevelPointerPicture(int level) {
    static const std::array<QPixmap, 3> pictures = {drawLevelPointer(0), drawLevelPointer(1),
                                                    drawLevelPointer(2)};
    return pictures[std::size_t(level < 0 || level > 2 ? 0 : level)];
}

namespace {
QPixmap drawDetectorModule(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    // Housing and the circuit board behind the cover opening.
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(225, 225, 220));
    p.drawRoundedRect(body, 8, 8);
    // The board is inset 8 pixels on every side of the body, and both sockets below are centred on
    // the body's middle.
    const QRectF board = body.adjusted(8, 8, -8, -8);
    p.setPen(QPen(QColor(20, 80, 40), 1));
    p.setBrush(QColor(40, 120, 70));
    p.drawRect(board);
    // Pipe socket on the top and cable gland at the bottom.
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(180, 180, 175));
    p.drawRect(QRectF(body.center().x() - 14, 0, 28, 6));
    p.drawRect(QRectF(body.center().x() - 10, body.bottom() - 5, 20, 6));
    return pm;
}
} // namespace

// Every module tab of a window shows the same picture: one copy per size, shared.
QPixmap DetectorModulePicture(const QSize& size) {
    // A new size makes operator[] insert a null pixmap, which the isNull test then fills. Entries
    // are never removed, so every size ever asked for stays drawn; callers get a copy that shares
    // the stored pixmap's data.
    static std::map<std::pair<int, int>, QPixmap> drawn;
    QPixmap& pm = drawn[{size.width(), size.height()}];
    if (pm.isNull())
        pm = drawDetectorModule(size);
    return pm;
}

namespace {
QIcon drawDeviceWindowIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(230, 230, 225));
    p.drawRoundedRect(QRectF(4, 3, 24, 26), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 0));
    p.drawRect(QRectF(9, 8, 5, 16));
    p.setBrush(QColor(0, 80, 200));
    p.drawRect(QRectF(18, 14, 5, 10));
    return QIcon(pm);
}
} // namespace

QIcon DeviceWindowIcon() {
    // One icon for every window: the pixmaps a window system takes of a fresh icon would stay
    // in Qt's pixmap cache under keys of their own each time a device window is created.
    static const QIcon icon = drawDeviceWindowIcon();
    return icon;
}

const QPixmap& StatusSymbolPicture(StatusSymbol symbol) {
    static const QPixmap operation = drawOperation();
    static const QPixmap fault = drawFault();
    static const QPixmap shutDown = drawShutDown();
    // Operation and Fault have their own pictures; ShutDown, and any other value, falls through to
    // the shut-down picture.
    switch (symbol) {
    case StatusSymbol::Operation:
        return operation;
    case StatusSymbol::Fault:
        return fault;
    case StatusSymbol::ShutDown:
        break;
    }
    return shutDown;
}

const QPixmap& LyingDilSwitchPicture(bool on) {
    static const QPixmap onPicture = drawLyingDilSwitch(true);
    static const QPixmap offPicture = drawLyingDilSwitch(false);
    return on ? onPicture : offPicture;
}

// Nothing is cached. Positions and sizes are fractions of the size asked for, so the parts scale
// with it: at a width of 200 the pipe socket starts at x = 72 and is 56 wide.
QPixmap FrontModulePicture(const QSize& size) {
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
        // Each of the six pins sits at the centre of one sixth of the strip: pin 0 lies one
        // twelfth of the strip's width from its left edge.
        const double x = strip.left() + (k + 0.5) * strip.width() / 6;
        p.drawEllipse(QPointF(x, strip.center().y()), 2.2, 2.2);
    }
    return pm;
}
