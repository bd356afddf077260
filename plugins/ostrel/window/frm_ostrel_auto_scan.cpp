// frmOstrelAutoScan: the automatic scan's window and its two lists.
#include "plugins/ostrel/window/frm_ostrel_auto_scan.h"

#include "platform/close_box.h"
#include "platform/dialogs.h"
#include "plugins/common/device_list.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/ostrel/window/ostrel_pictures.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

// The item texts in row order; an empty list gives an empty list.
QStringList entriesOf(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

// The current entry without touching the marks.
void setCurrent(QListWidget* list, int row) {
    // NoUpdate moves the current row without selecting or deselecting anything; row -1 leaves no
    // current row.
    list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
}

} // namespace

frmOstrelAutoScan::frmOstrelAutoScan(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A dialog in all but its class: Escape is its close box.
    platform::EscapeClosesWindow(this);
    setWindowIcon(DeviceWindowIcon());
    ApplyDesignFace(this);
    setAutoFillBackground(true);

    fraOstrelList = Placed<FormFrame>(this, 8, 6, 216, 240);
    for (int i = 0; i < 2; ++i) {
        // Both lists lie at the same place: element 0 is the working list that holds the marks,
        // element 1 the copy that is shown.
        lstOstrelAutoScanList[std::size_t(i)] = Placed<QListWidget>(fraOstrelList, 12, 14, 192, 160);
        lstOstrelAutoScanList[std::size_t(i)]->setSelectionMode(QAbstractItemView::MultiSelection);
    }
    // The copy is for looking at: clicks must not change which devices count as saved.
    lstOstrelAutoScanList[1]->setSelectionMode(QAbstractItemView::NoSelection);
    lstOstrelAutoScanList[0]->hide();

    chkAutoScanCounter = Placed<QCheckBox>(fraOstrelList, 12, 182, 18, 22);
    lblAutoScanCounterLegend = PlacedLabel(fraOstrelList, 32, 182, 16, 22, QStringLiteral("="));
    lblAutoScanCounter = PlacedLabel(fraOstrelList, 50, 182, 150, 22, QStringLiteral("0"));
    picDataLED = PlacedLamp(fraOstrelList, 12, 214, 14);
    lblDataLEDLegend = PlacedLabel(fraOstrelList, 32, 210, 172, 22, QString());

    cmdCancel = Placed<QPushButton>(this, 64, 254, 104, 26);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOstrelAutoScan::cmdCancel_Click);

    // tmrDataLED gets its interval only in Form_Load.
    tmrDataLED = new QTimer(this);
    connect(tmrDataLED, &QTimer::timeout, this, &frmOstrelAutoScan::tmrDataLED_Timer);
    tmrRefresh = new QTimer(this);
    tmrRefresh->setInterval(100);
    connect(tmrRefresh, &QTimer::timeout, this, &frmOstrelAutoScan::tmrRefresh_Timer);

    setFixedSize(232, 288);
}

frmOstrelAutoScan::~frmOstrelAutoScan() = default;

// Clears both lists and resets the counter to 0 on every load, and stops a pending LED timeout so
// that it cannot switch off a lamp after the reload.
void frmOstrelAutoScan::Form_Load() {
    for (QListWidget* list : lstOstrelAutoScanList)
        list->clear();
    chkAutoScanCounter->setChecked(true);
    lblAutoScanCounter->setText(QStringLiteral("0"));
    tmrDataLED->stop();
    tmrDataLED->setInterval(100);
    tmrRefresh->start();
    loaded_ = true;
}

// The window loads again on its first show after an unload.
void frmOstrelAutoScan::showEvent(QShowEvent* event) {
    if (!loaded_)
        Form_Load();
    QWidget::showEvent(event);
}

QString frmOstrelAutoScan::GetFilePathAndName(const QString& strFile) {
    return platform::GetSaveFileName(this, QString(), strFile, QStringLiteral("*.txt"));
}

// Each call restarts the 100 ms timer, so a quick series of calls keeps the LED green until 100 ms
// after the last one.
void frmOstrelAutoScan::DataLED_On() {
    picDataLED->setBackColor(vbGreen);
    tmrDataLED->start();
}

void frmOstrelAutoScan::tmrDataLED_Timer() {
    picDataLED->setBackColor(vbWindowBackground);
    tmrDataLED->stop();
}

// A device can arrive before the window has been shown; the load then starts from empty lists. If
// AddDeviceEntry refuses the serial number, the lists stay as they are and no signal is raised.
// Otherwise the entry it left last in entries is appended to both lists, so that their rows stay
// aligned.
void frmOstrelAutoScan::AddDevice(double dblSerialNo) {
    if (!loaded_)
        Form_Load();
    QListWidget* work = lstOstrelAutoScanList[0];
    QStringList entries = entriesOf(work);
    if (!AddDeviceEntry(entries, dblSerialNo))
        return;
    for (QListWidget* list : lstOstrelAutoScanList)
        list->addItem(entries.last());
    setCurrent(work, work->count() - 1);
    emit NotifyDeviceSelected(dblSerialNo);
}

// The save is asked for only when the serial number is in the list; the current row is cleared in
// either case.
void frmOstrelAutoScan::MarkDevice(double dblSerialNo) {
    QListWidget* work = lstOstrelAutoScanList[0];
    // Marked, beeped and counted only once the save has been done (DeviceSaved).
    if (LastDeviceEntry(entriesOf(work), dblSerialNo) >= 0)
        emit NotifyDeviceAutoScanSaveData(dblSerialNo);
    setCurrent(work, -1);
}

// Only a listed device is marked, and each call adds one to the counter; for example the label "4"
// becomes "5". A second save of the same device counts again.
void frmOstrelAutoScan::DeviceSaved(double dblSerialNo) {
    QListWidget* work = lstOstrelAutoScanList[0];
    const int row = LastDeviceEntry(entriesOf(work), dblSerialNo);
    if (row < 0)
        return;
    work->item(row)->setSelected(true);
    platform::Beep();
    lblAutoScanCounter->setText(QString::number(lblAutoScanCounter->text().toInt() + 1));
}

// Every 100 ms the copy is mirrored from the working list, including the current row and the
// marks, over the rows that both lists hold. The check box is set again each time, so unchecking
// it lasts at most one tick.
void frmOstrelAutoScan::tmrRefresh_Timer() {
    QListWidget* work = lstOstrelAutoScanList[0];
    QListWidget* copy = lstOstrelAutoScanList[1];
    work->hide();
    copy->show();
    setCurrent(copy, work->currentRow());
    // The copy takes no clicks, so its marks are set through its selection model.
    for (int i = 0; i < work->count() && i < copy->count(); ++i) {
        const QModelIndex index = copy->model()->index(i, 0);
        copy->selectionModel()->select(index, work->item(i)->isSelected() ? QItemSelectionModel::Select
                                                                          : QItemSelectionModel::Deselect);
    }
    chkAutoScanCounter->setChecked(true);
}

// NotifyDeviceAutoScanEnd is emitted before Unload, and Unload's unloading_ flag keeps closeEvent
// from emitting it a second time.
void frmOstrelAutoScan::cmdCancel_Click() {
    emit NotifyDeviceAutoScanEnd();
    Unload();
}

// Clearing loaded_ makes the next show or AddDevice reload the window with empty lists.
void frmOstrelAutoScan::resetLoaded() {
    tmrDataLED->stop();
    tmrRefresh->stop();
    picDataLED->setBackColor(vbWindowBackground);
    loaded_ = false;
}

void frmOstrelAutoScan::Unload() {
    resetLoaded();
    unloading_ = true;
    close();
    unloading_ = false;
}

// The check on loaded_ means that closing an already unloaded window emits nothing; the close is
// accepted in every case.
void frmOstrelAutoScan::closeEvent(QCloseEvent* event) {
    // The close box ends the scan as Cancel does; otherwise the scan would go on with the
    // device window hidden and nothing to end it.
    if (!unloading_ && loaded_) {
        resetLoaded();
        emit NotifyDeviceAutoScanEnd();
    }
    event->accept();
}
