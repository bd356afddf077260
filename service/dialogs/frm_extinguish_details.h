#pragma once
// frmExtinguishDetails: the state of one extinguishing module ("Buselement") on the device's
// bus: serial, software and parameter-set numbers, online, and its eight failure messages as
// active (yellow), stored (a circle) or not applicable (hidden). It sends nothing; it reads
// block 5 through the value model every 234 ms while it is open. A click on a failure opens
// the help of that failure.
#include "platform/form_timer.h"
#include "plugins/common/form_controls.h"
#include "service/dialogs/service_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <cstdint>

class frmExtinguishDetails : public ServiceDialog {
    Q_OBJECT
public:
    explicit frmExtinguishDetails(frmDisplay& display);

    // Selects module index (0..9) and starts the refresh; the caller shows the dialog.
    void ShowExtDetails(std::int16_t index);
    void cboSerialNumber_Click();
    void tmrRefresh_Timer();
    void cmdClose_Click() override;
    // Any button; Shift as the mouse events give it (1 Shift, 2 Ctrl, 4 Alt).
    void picErr_MouseDown(int Index, int Button, std::int16_t Shift);
    void RefreshExtDetails();

    // The module shown: the list index at the last click, -1 without a selection.
    int SelectedModule = 0;

    ControlArray<FormLabel> lblSerialNoLegend; // 0 beside the list, 1 beside the number
    QComboBox* cboSerialNumber = nullptr;
    FormPicture* picExtOnline = nullptr;
    FormLabel* lblExtOnlineLegend = nullptr;
    FormLabel* lblSerialNo = nullptr;
    FormLabel* lblSoftwareNoLegend = nullptr;
    FormLabel* lblSoftwareNo = nullptr;
    FormLabel* lblParameterNoLegend = nullptr;
    FormLabel* lblParameterNo = nullptr;
    FormLabel* lblMessages = nullptr;
    FormFrame* fraErr = nullptr;
    ControlArray<FormPicture> picErr;
    ControlArray<FormLabel> lblErr;
    ControlArray<FormPicture> picLegend; // 0 pending, 1 stored
    ControlArray<FormLabel> lblLegend;
    QPushButton* cmdClose = nullptr;
    platform::FormTimer tmrRefresh;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void SetHelpCursors();
};
