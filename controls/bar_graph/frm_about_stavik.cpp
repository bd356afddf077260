/*
 * Supplies the About box contents (library name, German captions, the unavailable message and a
 * small drawn icon) to ControlAboutBox, and shows that box modally.
 */
#include "controls/bar_graph/frm_about_stavik.h"

#include <QPainter>

namespace {
// A small bar graph: scale ticks and a column with a bar.
QPixmap StavikIcon() {
    QPixmap pixmap(16, 15);
    pixmap.fill(QColor(212, 208, 200));
    QPainter p(&pixmap);
    for (int y = 1; y <= 13; y += 3)
        p.fillRect((y - 1) % 6 == 0 ? 2 : 4, y, (y - 1) % 6 == 0 ? 5 : 3, 1, Qt::black);
    p.fillRect(8, 0, 7, 15, QColor(128, 128, 128));
    p.fillRect(9, 1, 5, 13, Qt::white);
    // Grey frame, white column inside it, and a black bar filling rows 6 to 13.
    p.fillRect(9, 6, 5, 8, Qt::black);
    return pixmap;
}
} // namespace

ControlAboutInfo frmAboutStavik::Info() {
    ControlAboutInfo info;
    info.library = QStringLiteral("Stavik");
    info.caption = QStringLiteral("Über das Stavik Control");
    info.title = QStringLiteral("Stavik Control");
    info.unavailableMessage =
        QStringLiteral("Das System Informationsprogramm ist auf diesem Rechner nicht installiert.");
    info.icon = StavikIcon();
    return info;
}

frmAboutStavik::frmAboutStavik(QWidget* parent) : ControlAboutBox(Info(), parent) {}

void frmAboutStavik::ShowModal(QWidget* parent) {
    frmAboutStavik box(parent);
    box.execModal();
}
