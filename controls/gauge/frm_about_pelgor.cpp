/*
 * Supplies the About box of the Pelgor library. Info() fills a ControlAboutInfo with the library
 * name, captions, the message for missing system information and a small painted icon. The
 * constructor hands that to ControlAboutBox, and ShowModal runs one box modally on the stack.
 */
#include "controls/gauge/frm_about_pelgor.h"

#include <QPainter>

namespace {
// A small gauge: scale ticks, a sunken column and the limit band.
QPixmap pelgorIcon() {
    QPixmap pixmap(16, 15);
    pixmap.fill(QColor(212, 208, 200));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    // Ticks fall on rows 1, 4, 7, 10 and 13; odd rows reach x 3 and even rows x 2.
    for (int y = 1; y < 15; y += 3)
        p.drawLine(0, y, y % 2 ? 3 : 2, y);
    p.fillRect(6, 0, 6, 15, QColor(128, 128, 128));
    p.fillRect(7, 1, 5, 14, Qt::white);
    p.fillRect(7, 4, 5, 7, QColor(255, 255, 225));
    p.fillRect(7, 7, 5, 2, Qt::black);
    p.fillRect(13, 4, 3, 1, Qt::black);
    p.fillRect(13, 10, 3, 1, Qt::black);
    return pixmap;
}
} // namespace

ControlAboutInfo frmAboutPelgor::Info() {
    ControlAboutInfo info;
    info.library = QStringLiteral("Pelgor");
    info.caption = QStringLiteral("Über das Pelgor Control");
    info.title = QStringLiteral("Pelgor Control");
    info.unavailableMessage = QStringLiteral("System Information Is Unavailable At This Time");
    info.icon = pelgorIcon();
    return info;
}

frmAboutPelgor::frmAboutPelgor(QWidget* parent) : ControlAboutBox(Info(), parent) {}

void frmAboutPelgor::ShowModal(QWidget* parent) {
    frmAboutPelgor box(parent);
    box.execModal();
}
