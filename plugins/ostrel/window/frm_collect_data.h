#pragma once
// frmCollectData: shown while the first complete set of a device's eight data blocks is being
// collected. It shows which block came last and lets the technician give up (Cancel), which
// releases the whole plug-in and keeps the host running.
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

    FormLabel* lblCollectData = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer* tmrBlink = nullptr;

    // Writes the progress pattern of block intNr.
    void ShowDataFlow(std::int16_t intNr);

    // Closes the window from code; raises nothing.
    void Unload();

signals:
    void NotifyCollectDataClose();
};
