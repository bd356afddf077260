/*
 * Builds the Relais library's About box by filling a ControlAboutInfo with its texts and an icon
 * made from the closed-contact picture, which the shared ControlAboutBox base then displays.
 */
#include "controls/relay/frm_about_relais.h"

#include "controls/relay/relais_pictures.h"

ControlAboutInfo frmAboutRelais::Info() {
    ControlAboutInfo info;
    info.library = QStringLiteral("Relais");
    info.caption = QStringLiteral("Über das Relais Control");
    info.title = QStringLiteral("Relais Control");
    info.unavailableMessage = QStringLiteral("System Information Is Unavailable At This Time");
    // The closed contact, shrunk to the icon's size.
    info.icon = QPixmap::fromImage(relais::ClosedContactPicture()
                                       .convertToFormat(QImage::Format_RGB32)
                                       .scaled(16, 15, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return info;
}

frmAboutRelais::frmAboutRelais(QWidget* parent) : ControlAboutBox(Info(), parent) {}

void frmAboutRelais::ShowModal(QWidget* parent) {
    // The box lives on the stack, so it is destroyed once execModal returns.
    frmAboutRelais box(parent);
    box.execModal();
}
