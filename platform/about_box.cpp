/*
 * Builds the fixed parts of an about box: a fixed-size dialog whose closing does not quit the
 * program, an icon label and two empty text labels at set places handed back through head, and a
 * default OK button at a caller-chosen height. Every widget is parented to the box, so Qt deletes
 * it with the box.
 */
#include "platform/about_box.h"

#include "platform/program_pictures.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace platform {

void BuildAboutHead(QDialog* box, QSize size, const AboutHead& head) {
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setFixedSize(size);
    head.icon = new QLabel(box);
    head.icon->setGeometry(16, 16, 32, 32);
    head.icon->setPixmap(ProgramIconPixmap());
    head.firstLine = new QLabel(box);
    head.firstLine->setGeometry(70, 16, 340, 22);
    head.secondLine = new QLabel(box);
    head.secondLine->setGeometry(70, 44, 340, 22);
}

QPushButton* AddAboutOkButton(QDialog* box, int top) {
    auto* ok = new QPushButton(QStringLiteral("OK"), box);
    ok->setGeometry(310, top, 95, 28);
    ok->setDefault(true);
    return ok;
}

} // namespace platform
