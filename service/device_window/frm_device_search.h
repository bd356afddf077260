#pragma once
// frmDeviceSearch: while the device window's search runs, the serial numbers of the devices of
// number 10 that answered, and the one the user takes over. Its texts stay German in every
// language; its caption is set by the device window when it opens it. The start form owns it
// and says what a choice does.
#include "platform/close_box.h"

#include <QString>
#include <QTimer>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmDeviceSearch : public CloseBoxDialog {
    Q_OBJECT
public:
    explicit frmDeviceSearch(QWidget* parent = nullptr);

    // Flashes the data LED and lists the serial number once.
    void AddDevice(double serial);
    void tmrDataLED_Timer();
    // Hands the selected entry (OK, double click) or the first one (Cancel) to the device
    // window and unloads the window.
    void cmdOK_Click();
    void cmdCancel_Click();
    void lstDeviceList_DblClick() { cmdOK_Click(); }

    QGroupBox* fraOstrelList = nullptr;
    QListWidget* lstDeviceList = nullptr;
    QLabel* picDataLED = nullptr;
    QLabel* lblDataLEDLegend = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer tmrDataLED;
    // Hands the chosen serial number on (to the device window) and unloads this window.
    std::function<void(const QString& serial)> chosen;

protected:
    // Escape and the close box end the search like Cancel: otherwise the search mode would stay
    // on with the polling stopped and no window to go on from.
    void closeBox() override { cmdCancel_Click(); }

private:
    void setLed(const QColor& colour);
    void choose(const QString& serial);
};
