/*
 * Draws the tray images, the program icon and the language flags with QPainter instead of loading
 * files. TrayIconImage paints a two-pixel sunken frame and fills its halves by bits 1 and 2. For
 * kTrayLostBit it calls DrawLostCross, which can also mark other indicators. ProgramIconPixmap is
 * the tray image with both halves lit.
 */
#include "platform/program_pictures.h"

#include <QPainter>

QImage TrayIconImage(int bits) {
    QImage img(32, 32, QImage::Format_ARGB32);
    // The fill makes the whole image opaque black; only the frame and the halves drawn after it
    // show other colours.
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
    // Each half is 28 x 14 inside the frame: bits 3 lights both halves, and bits 0 leaves the
    // inside black.
    if (bits & 1)
        p.fillRect(2, 2, 28, 14, QColor(0, 255, 0));
    if (bits & 2)
        p.fillRect(2, 16, 28, 14, QColor(255, 0, 0));
    if (bits & kTrayLostBit)
        DrawLostCross(p, QRectF(2, 2, 28, 28));
    return img;
}

void DrawLostCross(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Wide enough to be seen in a 16-pixel tray and on the 18-pixel lamp; the dark rim keeps
    // it apart from the red send half.
    const qreal width = qMax<qreal>(2.0, area.width() / 6.0);
    const QLineF lines[] = {QLineF(area.topLeft(), area.bottomRight()),
                            QLineF(area.bottomLeft(), area.topRight())};
    // The dark pen is 2 pixels wider and drawn first, so the red pen on top leaves a 1-pixel rim
    // on each side. Flat caps stop the strokes at the corners of area.
    p.setPen(QPen(QColor(64, 0, 0), width + 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLines(lines, 2);
    p.setPen(QPen(QColor(255, 0, 0), width, Qt::SolidLine, Qt::FlatCap));
    p.drawLines(lines, 2);
    // restore undoes the pen and antialiasing, so the caller's painter is left as it was.
    p.restore();
}

QPixmap ProgramIconPixmap() {
    return QPixmap::fromImage(TrayIconImage(3));
}

QPixmap LanguageFlagPixmap(int language) {
    QPixmap pm(32, 20);
    pm.fill(Qt::lightGray);
    QPainter p(&pm);
    // Splits the 32 x 20 pixmap into equal stripes in the given order. With three colours,
    // horizontal stripes start at y 0, 6.67 and 13.33, each 6.67 high.
    auto stripes = [&p](bool vertical, std::initializer_list<QColor> colors) {
        const int n = int(colors.size());
        int i = 0;
        for (const QColor& c : colors) {
            if (vertical)
                p.fillRect(QRectF(32.0 * i / n, 0, 32.0 / n, 20), c);
            else
                p.fillRect(QRectF(0, 20.0 * i / n, 32, 20.0 / n), c);
            ++i;
        }
    };
    switch (language) {
    case 1:
        stripes(false, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)});
        break;
    case 2:
        // Case 2 layers a blue ground, wide white diagonals and thin red diagonals, then a white
        // cross 6 wide with a red cross 4 wide on top. The order matters, since each fill covers
        // the one before.
        p.fillRect(pm.rect(), QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, 5));
        p.drawLine(0, 0, 32, 20);
        p.drawLine(0, 20, 32, 0);
        p.setPen(QPen(QColor(200, 16, 46), 2));
        p.drawLine(0, 0, 32, 20);
        p.drawLine(0, 20, 32, 0);
        p.fillRect(QRect(13, 0, 6, 20), Qt::white);
        p.fillRect(QRect(0, 7, 32, 6), Qt::white);
        p.fillRect(QRect(14, 0, 4, 20), QColor(200, 16, 46));
        p.fillRect(QRect(0, 8, 32, 4), QColor(200, 16, 46));
        break;
    case 3:
        stripes(true, {QColor(0, 85, 164), QColor(255, 255, 255), QColor(239, 65, 53)});
        break;
    case 4:
        stripes(false, {QColor(174, 28, 40), QColor(255, 255, 255), QColor(33, 70, 139)});
        break;
    default:
        break;
    }
    // The grey outline is drawn last, also round the plain grey of an unknown language. The rect
    // is shrunk by one so that its right and bottom edges fall inside the pixmap.
    p.setPen(Qt::darkGray);
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}
