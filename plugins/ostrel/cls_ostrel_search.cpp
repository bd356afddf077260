// clsOstrel: the device search and the automatic scan. Both stop polling and let the host's
// probe find the devices on the line; the decoder hands each answer to their windows.
#include "plugins/ostrel/cls_ostrel.h"

#include "platform/dialogs.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "plugins/ostrel/window/frm_ostrel_auto_scan.h"
#include "plugins/ostrel/window/frm_ostrel_list.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kProductName = QStringLiteral("VESTRA MIRDAN");

} // namespace

frmOstrelList* clsOstrel::SearchListWindow() const {
    return mfrmOstrelList;
}

frmOstrelAutoScan* clsOstrel::AutoScanWindow() const {
    return mfrmOstrelAutoScan;
}

void clsOstrel::centreOverDeviceWindow(QWidget* window) const {
    const frmOstrel* w = mfrmOstrel;
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window->move(w->x() + (w->width() - window->frameGeometry().width()) / 2,
                 w->y() + (w->height() - window->frameGeometry().height()) / 2);
}

// --- Device search --------------------------------------------------------------------------

void clsOstrel::mfrmOstrel_NotifyDeviceSearch() {
    frmOstrel* w = mfrmOstrel;
    frmOstrelList* list = mfrmOstrelList;
    if (!w || !list)
        return;
    w->sendQueue()->StopTimers();

    list->setWindowTitle(kProductName + QStringLiteral(" - ") + w->mnuDeviceSearch->text());
    list->lblDataLEDLegend->setText(w->lblDataLEDLegend(0)->text());
    list->cmdOK->setText(w->cmdSettingsAssume->text());
    list->cmdCancel->setText(w->cmdSettingsCancel->text());
    centreOverDeviceWindow(list);
    list->show();
    list->raise();
    list->activateWindow();
    // The current device heads the list and is selected.
    list->AddDevice(mdblSerialNo);

    w->hide();
    mblnSearchMode = true;
}

void clsOstrel::mfrmOstrelList_NotifyDeviceSelected(double dblSerialNo) {
    frmOstrel* w = mfrmOstrel;
    if (!w)
        return;
    if (dblSerialNo != mdblSerialNo) {
        // Another device: the decoder takes its next data as the first of a device.
        w->setWindowTitle(QString());
        if (frmCollectData* collect = mfrmCollectData) {
            collect->setWindowTitle(kProductName);
            collect->cmdCancel->setText(w->cmdSettingsCancel->text());
            collect->show();
        }
    } else {
        w->show();
    }
    mblnSearchMode = false;
    RequestNext(dblSerialNo, 0);
    emit NotifyDeviceSelected(dblSerialNo);
    if (mfrmOstrel)
        frmOstrel::EnableTimer(mfrmOstrel->tmrAutoSend);
}

// --- Automatic scan -------------------------------------------------------------------------

void clsOstrel::mfrmOstrel_NotifyDeviceAutoScan() {
    frmOstrel* w = mfrmOstrel;
    frmOstrelAutoScan* scan = mfrmOstrelAutoScan;
    if (!w || !scan)
        return;
    const QString file = scan->GetFilePathAndName(mstrListFile);
    if (file.isEmpty())
        return;
    mstrListFile = file;
    scanSaveFailureShown_ = false;
    if (mclsValues)
        mclsValues->DeleteDataArrays();
    w->sendQueue()->StopTimers();

    scan->setWindowTitle(kProductName + QStringLiteral(" - ") + w->mnuDeviceAutoScan->text());
    scan->lblDataLEDLegend->setText(w->lblDataLEDLegend(0)->text());
    scan->cmdCancel->setText(w->cmdSettingsCancel->text());
    centreOverDeviceWindow(scan);
    scan->show();
    scan->raise();
    scan->activateWindow();

    w->hide();
    mblnAutoScan = true;
}

void clsOstrel::mfrmOstrelAutoScan_NotifyDeviceSelected(double dblSerialNo) {
    RequestNext(dblSerialNo, 1);
    emit NotifyDeviceSelected(dblSerialNo);
    if (mfrmOstrel)
        frmOstrel::EnableTimer(mfrmOstrel->tmrAutoSend);
}

void clsOstrel::mfrmOstrelAutoScan_NotifyDeviceAutoScanSaveData(double dblSerialNo) {
    // As in the data cycle: a device without a serial number would make the host ask for a
    // file name while the scan goes on.
    if (dblSerialNo == 0)
        return;
    // The host answers before the store returns; no answer, nothing saved.
    listSaved_ = false;
    listSaveFailure_.clear();
    SaveDeviceData(dblSerialNo, mstrListFile);
    if (listSaved_) {
        if (frmOstrelAutoScan* scan = mfrmOstrelAutoScan)
            scan->DeviceSaved(dblSerialNo);
        return;
    }
    // The scan goes on, and the devices it cannot save stay unmarked and uncounted. One box
    // for the scan: the next device would fail in the same folder. Noted before the box, which
    // runs the event loop while the line goes on talking.
    if (scanSaveFailureShown_)
        return;
    scanSaveFailureShown_ = true;
    const QString crlf = QStringLiteral("\r\n");
    QString text =
        mstrScanCannotSave + crlf + QDir::toNativeSeparators(QFileInfo(mstrListFile).absolutePath());
    if (!listSaveFailure_.isEmpty())
        text += crlf + crlf + listSaveFailure_;
    text += crlf + crlf + mstrScanGoesOn;
    platform::MsgBox(text, vbCritical | vbOKOnly, kProductName);
}

void clsOstrel::listFileSaved(bool saved, const QString& failure) {
    listSaved_ = saved;
    listSaveFailure_ = failure;
}

void clsOstrel::mfrmOstrelAutoScan_NotifyDeviceAutoScanEnd() {
    frmOstrel* w = mfrmOstrel;
    if (!w)
        return;
    w->sendQueue()->StopTimers();
    mblnAutoScan = false;
    // Polling waits for the next probe answer, which is read as the first of a device.
    w->setWindowTitle(QString());
    if (frmCollectData* collect = mfrmCollectData) {
        collect->setWindowTitle(kProductName);
        collect->cmdCancel->setText(w->cmdSettingsCancel->text());
        collect->show();
    }
}
