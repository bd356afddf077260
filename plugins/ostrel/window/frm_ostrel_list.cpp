// frmOstrelList: the device search list.
#include "plugins/ostrel/window/frm_ostrel_list.h"

#include "platform/close_box.h"
#include "plugins/common/device_list.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/ostrel/window/ostrel_pictures.h"

#include <QApplication>
#include <QCloseEvent>

frmOstrelList::frmOstrelList(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A dialog in all but its class: Escape is its close box.
    platform::EscapeClosesWindow(this);
    setWindowIcon(DeviceWindowIcon());
    ApplyDesignFace(this);
    setAutoFillBackground(true);

    fraOstrelList = Placed<FormFrame>(this, 8, 6, 216, 214);
    lstOstrelList = Placed<QListWidget>(fraOstrelList, 12, 14, 192, 160);
    lstOstrelList->setSelectionMode(QAbstractItemView::SingleSelection);
    picDataLED = PlacedLamp(fraOstrelList, 12, 186, 14);
    lblDataLEDLegend = PlacedLabel(fraOstrelList, 32, 182, 172, 22, QString());

    cmdOK = Placed<QPushButton>(this, 8, 228, 104, 26);
    cmdCancel = Placed<QPushButton>(this, 120, 228, 104, 26);
    connect(cmdOK, &QPushButton::clicked, this, &frmOstrelList::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOstrelList::cmdCancel_Click);

    tmrDataLED = new QTimer(this);
    connect(tmrDataLED, &QTimer::timeout, this, &frmOstrelList::tmrDataLED_Timer);

    setFixedSize(232, 262);
}

frmOstrelList::~frmOstrelList() = default;

void frmOstrelList::Form_Load() {
    tmrDataLED->stop();
    tmrDataLED->setInterval(100);
    lstOstrelList->clear();
    loaded_ = true;
}

void frmOstrelList::showEvent(QShowEvent* event) {
    if (!loaded_)
        Form_Load();
    QWidget::showEvent(event);
}

void frmOstrelList::AddDevice(double dblSerialNo) {
    // The class prepares the window before it adds the first device: that loads it.
    if (!loaded_)
        Form_Load();
    picDataLED->setBackColor(vbGreen);
    tmrDataLED->start();

    AddDeviceToList(*lstOstrelList, dblSerialNo);
}

void frmOstrelList::tmrDataLED_Timer() {
    picDataLED->setBackColor(vbWindowBackground);
    tmrDataLED->stop();
}

void frmOstrelList::raiseSelected(const QListWidgetItem* item) {
    // The first entry is selected when it is added, so there is always one; a list emptied by
    // other means chooses nothing.
    if (item)
        emit NotifyDeviceSelected(item->text().toDouble());
}

void frmOstrelList::cmdOK_Click() {
    const QList<QListWidgetItem*> selected = lstOstrelList->selectedItems();
    raiseSelected(selected.isEmpty() ? lstOstrelList->item(0) : selected.first());
    Unload();
}

void frmOstrelList::cmdCancel_Click() {
    raiseSelected(lstOstrelList->item(0));
    Unload();
}

void frmOstrelList::resetLoaded() {
    tmrDataLED->stop();
    lstOstrelList->clear();
    picDataLED->setBackColor(vbWindowBackground);
    loaded_ = false;
}

void frmOstrelList::Unload() {
    resetLoaded();
    unloading_ = true;
    close();
    unloading_ = false;
}

void frmOstrelList::closeEvent(QCloseEvent* event) {
    // The close box goes back to the device of the start, as Cancel does; otherwise polling
    // would stay stopped with the device window hidden.
    if (!unloading_ && loaded_) {
        raiseSelected(lstOstrelList->item(0));
        resetLoaded();
    }
    event->accept();
}
