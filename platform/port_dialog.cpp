/*
 * Builds the port dialog with fixed geometry and seventeen list entries: entry 0 is the off text
 * and entries 1..16 are the port numbers, so an entry's index equals its port number.
 * ChosenPortFailed and ShowAwaitedPort work on those entries after a probe has replaced unusable
 * ones with "--".
 */
#include "platform/port_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

PortDialog::PortDialog(const QString& offText, QWidget* parent) : QDialog(parent) {
    // Closing this dialog does not count towards quitting the application, even when it is the
    // last window shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(250, 130);
    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(10, 6, 230, 70);
    lblCOMPort = new QLabel(QStringLiteral("COM"), Frame1);
    lblCOMPort->setGeometry(16, 28, 50, 22);
    cboPort = new QComboBox(Frame1);
    cboPort->setGeometry(80, 26, 130, 24);
    for (int k = 0; k <= 16; ++k)
        cboPort->addItem(k == 0 ? offText : QString::number(k));
    cmdOKButton = new QPushButton(QStringLiteral("OK"), this);
    cmdOKButton->setGeometry(30, 90, 85, 28);
    cmdOKButton->setDefault(true);
    cmdCancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancelButton->setGeometry(135, 90, 85, 28);
}

bool PortDialog::ChosenPortFailed() const {
    return cboPort->currentText() == QStringLiteral("--");
}

void PortDialog::ShowAwaitedPort(int k, const QString& lostText) {
    // Reset first, so lostEntry() reports 0 whenever k is out of range or the entry was not "--".
    lostEntry_ = 0;
    if (k < 1 || k >= cboPort->count())
        return;
    if (cboPort->itemText(k) == QStringLiteral("--")) {
        lostEntry_ = k;
        cboPort->setItemText(k, lostText);
    }
    cboPort->setCurrentIndex(k);
}
