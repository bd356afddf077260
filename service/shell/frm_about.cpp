#include "service/shell/frm_about.h"

#include "platform/about_box.h"

#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    platform::BuildAboutHead(this, QSize(420, 190), {picIcon, lblTolvadVersion, lblDisplay});
    for (int i = 0; i < 2; ++i) {
        lblCopyright[i] = new QLabel(this);
        lblCopyright[i]->setGeometry(70, 80 + i * 22, 340, 22);
    }
    cmdOK = platform::AddAboutOkButton(this, 148);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    captions = CaptionTargets(this);
    captions.add(QStringLiteral("lblTolvadVersion"), lblTolvadVersion);
    captions.add(QStringLiteral("lblDisplay"), lblDisplay);
    captions.add(QStringLiteral("lblCopyright"), 0, lblCopyright[0]);
    captions.add(QStringLiteral("lblCopyright"), 1, lblCopyright[1]);
    captions.add(QStringLiteral("cmdOK"), cmdOK);
}

void frmAbout::cmdOK_Click() {
    accept();
}
