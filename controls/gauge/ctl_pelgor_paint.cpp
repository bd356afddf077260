/*
 * Builds the gauge's picture from its properties and stored layout at the widget's current size,
 * draws it off-screen, and copies a prepared image to the widget on paint. pictureImage() yields
 * nothing when the picture cannot be built or any drawing call fails.
 */
#include "controls/gauge/ctl_pelgor.h"
#include "controls/gauge/pelgor_painter.h"
#include "controls/offscreen/offscreen_dc.h"

#include <QPaintEvent>
#include <QPainter>

std::optional<PelgorPicture> ctlPelgor::picture() const {
    return PelgorPictureFor(p_, layout_, width(), height());
}

std::optional<QImage> ctlPelgor::pictureImage() const {
    const auto pic = picture();
    if (!pic)
        return std::nullopt;
    OffScreenDC dc;
    dc.Initialize(nullptr, width(), height());
    // A failed drawing call discards the half-drawn bitmap rather than returning it.
    if (!DrawPelgorPicture(dc, *pic, p_.MarkenTxtFont))
        return std::nullopt;
    return dc.takeImage();
}

void ctlPelgor::paintEvent(QPaintEvent* event) {
    // A paint that fails copies nothing, so the gauge keeps its previous picture.
    if (const auto image = shown_.forPaint(event->region())) {
        QPainter painter(this);
        painter.drawImage(0, 0, *image);
    }
}
