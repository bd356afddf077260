#include "service/shell/frm_about.h"

#include "platform/program_pictures.h"
#include "service/shell/globals.h"
#include "service/shell/mod_global.h"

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
}

void frmAbout::ApplyCaptions(int L) {
    auto text = [L](int n) { return QuendaText(L * 1000 + n); };
    if (auto t = text(113))
        setWindowTitle(*t);
    if (auto t = text(114))
        lblTolvadVersion->setText(*t + gVersionSuffix);
    const auto module = text(115);
    const auto title = text(0);
    if (module && title)
        lblDisplay->setText(*module + QLatin1Char(' ') + *title + QStringLiteral(",  ") +
                            ProgramVersionText() + QStringLiteral("  "));
    for (int i = 0; i < 2; ++i) {
        if (auto t = text(116 + i))
            lblCopyright[i]->setText(*t);
    }
    if (auto t = text(71))
        cmdOK->setText(*t);
}

void frmAbout::cmdOK_Click() {
    accept();
}
