#pragma once
// frmOstrelAutoScan: the automatic scan. Every device of number 7 that answers the host's probe
// is listed once, read once from block 1 to 8, marked (selected) when its complete set was
// saved, counted and beeped. The working list (element 0) is hidden; tmrRefresh copies its
// entries' marks to the displayed copy (element 1). Cancel, and the close box as well, end the
// scan and unload the window, so the next scan starts with empty lists and the counter at "0".
#include "plugins/common/form_controls.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>

class OSTREL_EXPORT frmOstrelAutoScan : public QWidget {
    Q_OBJECT
public:
    explicit frmOstrelAutoScan(QWidget* parent = nullptr);
    ~frmOstrelAutoScan() override;

    FormFrame* fraOstrelList = nullptr;
    std::array<QListWidget*, 2> lstOstrelAutoScanList{}; // 0 working list (hidden), 1 its copy
    FormLabel* lblAutoScanCounterLegend = nullptr;
    FormLabel* lblAutoScanCounter = nullptr;
    QCheckBox* chkAutoScanCounter = nullptr;
    FormPicture* picDataLED = nullptr;
    FormLabel* lblDataLEDLegend = nullptr;
    QTimer* tmrDataLED = nullptr; // 100 ms: the data LED's green
    QTimer* tmrRefresh = nullptr; // 100 ms while loaded
    QPushButton* cmdCancel = nullptr;

    // The save dialog for the list file, proposing strFile; "" when it was cancelled.
    QString GetFilePathAndName(const QString& strFile);
    // Lists a new device in both lists, makes it the current entry and raises
    // NotifyDeviceSelected; a listed one changes nothing.
    void AddDevice(double dblSerialNo);
    // Raises NotifyDeviceAutoScanSaveData for a listed device; then no entry is current.
    void MarkDevice(double dblSerialNo);
    // The device's data are saved beside the list file: its last entry is marked, a beep, and
    // it is counted.
    void DeviceSaved(double dblSerialNo);
    void DataLED_On();

    void Unload();
    bool IsLoaded() const { return loaded_; }

signals:
    void NotifyDeviceSelected(double dblSerialNo);
    void NotifyDeviceAutoScanSaveData(double dblSerialNo);
    void NotifyDeviceAutoScanEnd();

public slots:
    void cmdCancel_Click();
    void tmrDataLED_Timer();
    void tmrRefresh_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void resetLoaded();

    bool loaded_ = false;
    bool unloading_ = false;
};
