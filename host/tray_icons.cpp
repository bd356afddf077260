/*
 * Draws the 32×32 tray and program icon. It is an opaque black square inside a two-pixel sunken
 * frame. Bit 0 of bits lights the upper inner half green and bit 1 the lower half red, so
 * ProgramIconPixmap, with 3, shows both halves lit.
 */
#include "host/tray_icons.h"

#include <QPainter>

QImage TrayIconImage(int bits) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(QColor(0, 0, 0));
    QPainter p(&img);
    // Sunken frame: dark upper and left edges, light lower and right edges.
    p.fillRect(0, 0, 32, 1, QColor(128, 128, 128));
    p.fillRect(0, 0, 1, 32, QColor(128, 128, 128));
    p.fillRect(1, 1, 30, 1, QColor(64, 64, 64));
    p.fillRect(1, 1, 1, 30, QColor(64, 64, 64));
    p.fillRect(0, 31, 32, 1, QColor(255, 255, 255));
    p.fillRect(31, 0, 1, 32, QColor(255, 255, 255));
    p.fillRect(1, 30, 30, 1, QColor(192, 192, 192));
    p.fillRect(30, 1, 1, 30, QColor(192, 192, 192));
    // The inner area, rows 2..29, is split at row 16: rows 2..15 are green and rows 16..29 are
    // red. With bits 0, both halves stay black.
    if (bits & 1)
        p.fillRect(2, 2, 28, 14, QColor(0, 255, 0));
    if (bits & 2)
        p.fillRect(2, 16, 28, 14, QColor(255, 0, 0));
    return img;
}

QPixmap ProgramIconPixmap() {
    return QPixmap::fromImage(TrayIconImage(3));
}
