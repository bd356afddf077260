#pragma once
// frmCollectData: shown instead of the device window until the first complete set of a
// device's eight data blocks has arrived. It animates the transfer between a computer and the
// device, shows which block came last as a pattern of digits, and lets the technician give up:
// Cancel, and the close box as well, raise NotifyCollectDataClose, upon which the class
// releases the whole plug-in and the host keeps running.
#include "plugins/common/form_controls.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>

class OSTREL_EXPORT frmCollectData : public QWidget {
    Q_OBJECT
public:
    explicit frmCollectData(QWidget* parent = nullptr);
    ~frmCollectData() override;

    FormFrame* fraDevice = nullptr;
    FormImage* picComputer = nullptr;
    ControlArray<FormImage> picDevice; // 0 and 1, shown in turn
    FormLabel* lblCollectData = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer* tmrBlink = nullptr; // 500 ms while the window is loaded

    // The progress pattern of block intNr ("1" for block 1 ... "1001101" for block 7; empty for
    // block 8 and any other number).
    void ShowDataFlow(std::int16_t intNr);
    static QString DataFlowPattern(int intNr);

    // Unloads the window from code (first complete set, release of the class): hidden, its
    // timer stopped, no event. Showing it again loads it again.
    void Unload();
    // True between a show and the next unload.
    bool IsLoaded() const { return loaded_; }

signals:
    void NotifyCollectDataClose();

public slots:
    void cmdCancel_Click();
    void tmrBlink_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    bool mblnFlag = false; // which device picture: kept while the class holds the window
    bool loaded_ = false;
    bool unloading_ = false;
};
