#include "service/shell/frm_about.h"

#include "platform/program_pictures.h"

#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(420, 190);
    picIcon = new QLabel(this);
    picIcon->setGeometry(16, 16, 32, 32);
    picIcon->setPixmap(ProgramIconPixmap());
    lblTolvadVersion = new QLabel(this);
    lblTolvadVersion->setGeometry(70, 16, 340, 22);
    lblDisplay = new QLabel(this);
    lblDisplay->setGeometry(70, 44, 340, 22);
    for (int i = 0; i < 2; ++i) {
        lblCopyright[i] = new QLabel(this);
        lblCopyright[i]->setGeometry(70, 80 + i * 22, 340, 22);
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(310, 148, 95, 28);
    cmdOK->setDefault(true);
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
