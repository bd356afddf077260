#include "host/dlg_schnittstelle.h"

#include "host/globals.h"
#include "host/mod_language.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

dlgSchnittstelle::dlgSchnittstelle(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(250, 130);
    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(10, 6, 230, 70);
    lblCOMPort = new QLabel(QStringLiteral("COM"), Frame1);
    lblCOMPort->setGeometry(16, 28, 50, 22);
    cboPort = new QComboBox(Frame1);
    cboPort->setGeometry(80, 26, 130, 24);
    for (int k = 0; k <= 16; ++k)
        cboPort->addItem(k == 0 ? QStringLiteral("OFF") : QString::number(k));
    cmdOKButton = new QPushButton(QStringLiteral("OK"), this);
    cmdOKButton->setGeometry(30, 90, 85, 28);
    cmdOKButton->setDefault(true);
    cmdCancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancelButton->setGeometry(135, 90, 85, 28);
    connect(cmdOKButton, &QPushButton::clicked, this, &dlgSchnittstelle::cmdOKButton_Click);
    connect(cmdCancelButton, &QPushButton::clicked, this, &dlgSchnittstelle::cmdCancelButton_Click);
}

void dlgSchnittstelle::ApplyTexts(int block) {
    if (auto t = FindHostText(block + 11))
        setWindowTitle(*t);
    if (auto t = FindHostText(block + 12))
        cboPort->setItemText(0, *t);
    if (auto t = FindHostText(block + 27))
        lblCOMPort->setText(*t);
    if (auto t = FindHostText(block + 15))
        cmdOKButton->setText(*t);
    if (auto t = FindHostText(block + 16))
        cmdCancelButton->setText(*t);
}

void dlgSchnittstelle::Form_Load() {
    LocaliseForm(gLanguage, 2, this);
    mblnCancel = false;
}

void dlgSchnittstelle::cmdOKButton_Click() {
    gMenuBusy = false;
    // A port that failed in the probe cannot be chosen.
    if (cboPort->currentText() == QStringLiteral("--"))
        return;
    accept();
}

void dlgSchnittstelle::cmdCancelButton_Click() {
    mblnCancel = true;
    gMenuBusy = false;
    QDialog::reject();
}

void dlgSchnittstelle::reject() {
    // Escape or the close box: the same as Cancel, the port stays as it was.
    cmdCancelButton_Click();
}

void dlgSchnittstelle::Form_Unload() {
    gMenuBusy = false;
}
