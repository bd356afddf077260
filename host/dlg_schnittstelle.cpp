#include "host/dlg_schnittstelle.h"

#include "host/globals.h"
#include "host/mod_language.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// "1 (lost)": the lost port in the list.
constexpr int kTextLostEntry = 286;
} // namespace

dlgSchnittstelle::dlgSchnittstelle(QWidget* parent) : PortDialog(QStringLiteral("OFF"), parent) {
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

void dlgSchnittstelle::ShowAwaitedPort(int k) {
    const QString lost = FindHostText(EffectiveLanguage(gLanguage) * 1000 + kTextLostEntry)
                             .value_or(QStringLiteral("%1 (lost)"));
    PortDialog::ShowAwaitedPort(k, lost.arg(k));
}

void dlgSchnittstelle::Form_Load() {
    LocaliseForm(gLanguage, 2, this);
    mblnCancel = false;
}

void dlgSchnittstelle::cmdOKButton_Click() {
    gMenuBusy = false;
    // A port that failed in the probe cannot be chosen.
    if (ChosenPortFailed())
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
