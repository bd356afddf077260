#pragma once
// frmOstrelList: the device search. While it is open the class stops polling and hands it the
// serial of every device that answers the host's probe; each serial is listed once, the device
// that was current when the search started first and selected. OK takes the selected entry,
// Cancel (and the close box) the first one; both raise NotifyDeviceSelected and unload the
// list, so every search starts with an empty one.
#include "plugins/common/form_controls.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class OSTREL_EXPORT frmOstrelList : public QWidget {
    Q_OBJECT
public:
    explicit frmOstrelList(QWidget* parent = nullptr);
    ~frmOstrelList() override;

    FormFrame* fraOstrelList = nullptr;
    QListWidget* lstOstrelList = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    FormPicture* picDataLED = nullptr;
    FormLabel* lblDataLEDLegend = nullptr;
    QTimer* tmrDataLED = nullptr; // 100 ms: the data LED's green

    // Lists a device unless its serial is listed already; the data LED flashes either way.
    void AddDevice(double dblSerialNo);

    // Unloads the window from code: hidden, the list emptied, no event.
    void Unload();
    bool IsLoaded() const { return loaded_; }

signals:
    void NotifyDeviceSelected(double dblSerialNo);

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void tmrDataLED_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void raiseSelected(const QListWidgetItem* item);
    void resetLoaded();

    bool loaded_ = false;
    bool unloading_ = false;
};
