/*
 * A fixed-size dialog that lists serial numbers as devices answer, lighting a data LED briefly for
 * each one. The OK button, a double click and Cancel all lead to choose, which passes a serial to
 * the chosen callback, or only hides the dialog when no callback is set.
 */
#include "service/device_window/frm_device_search.h"

#include "plugins/common/device_list.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

frmDeviceSearch::frmDeviceSearch(QWidget* parent) : CloseBoxDialog(parent) {
    // This dialog closing does not by itself end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(260, 250);
    fraOstrelList = new QGroupBox(this);
    fraOstrelList->setGeometry(10, 6, 240, 170);
    lstDeviceList = new QListWidget(fraOstrelList);
    lstDeviceList->setGeometry(10, 18, 220, 142);
    picDataLED = new QLabel(this);
    picDataLED->setGeometry(16, 186, 14, 14);
    picDataLED->setAutoFillBackground(true);
    picDataLED->setFrameShape(QFrame::Panel);
    picDataLED->setFrameShadow(QFrame::Sunken);
    lblDataLEDLegend = new QLabel(QStringLiteral("Empfang"), this);
    lblDataLEDLegend->setGeometry(38, 184, 200, 18);
    cmdOK = new QPushButton(QStringLiteral("\u00dcbernehmen"), this);
    cmdOK->setGeometry(20, 212, 105, 28);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdCancel->setGeometry(135, 212, 105, 28);
    connect(cmdOK, &QPushButton::clicked, this, &frmDeviceSearch::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDeviceSearch::cmdCancel_Click);
    connect(lstDeviceList, &QListWidget::itemDoubleClicked, this, &frmDeviceSearch::lstDeviceList_DblClick);
    tmrDataLED.setInterval(100);
    connect(&tmrDataLED, &QTimer::timeout, this, &frmDeviceSearch::tmrDataLED_Timer);
    // An invalid colour stands for "unlit" and is painted in the dialog's Base colour.
    setLed(QColor());
}

void frmDeviceSearch::setLed(const QColor& colour) {
    QPalette p = picDataLED->palette();
    p.setColor(QPalette::Window, colour.isValid() ? colour : palette().color(QPalette::Base));
    picDataLED->setPalette(p);
}

void frmDeviceSearch::AddDevice(double serial) {
    setLed(QColor(0, 255, 0));
    // Starting a running QTimer restarts it, so the LED stays lit until 100 ms after the last
    // device answers.
    tmrDataLED.start();
    AddDeviceToList(*lstDeviceList, serial);
}

void frmDeviceSearch::tmrDataLED_Timer() {
    setLed(QColor());
    tmrDataLED.stop();
}

void frmDeviceSearch::choose(const QString& serial) {
    // When a callback is set, the dialog is not hidden here; the callback decides what happens
    // next.
    if (!chosen) {
        hide();
        return;
    }
    chosen(serial);
}

void frmDeviceSearch::cmdOK_Click() {
    const QListWidgetItem* item = lstDeviceList->currentItem();
    // With nothing selected, an empty serial is passed on.
    choose(item ? item->text() : QString());
}

void frmDeviceSearch::cmdCancel_Click() {
    const QListWidgetItem* first = lstDeviceList->item(0);
    // Cancel passes the first entry, or an empty serial when the list is empty.
    choose(first ? first->text() : QString());
}
