#include "controls/gauge/ctl_pelgor.h"
#include "controls/gauge/pelgor_painter.h"
#include "controls/offscreen/offscreen_dc.h"

#include <QPainter>

std::optional<PelgorPicture> ctlPelgor::picture() const {
    return PelgorPictureFor(p_, layout_, width(), height());
}

void ctlPelgor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    OffScreenDC dc;
    dc.Initialize(&painter, width(), height());
    const auto pic = picture();
    // A paint that fails copies nothing, so the gauge keeps its previous picture.
    if (!pic || !DrawPelgorPicture(dc, *pic, p_.MarkenTxtFont))
        return;
    dc.BlastToScreen(0, 0, -1, -1);
}
