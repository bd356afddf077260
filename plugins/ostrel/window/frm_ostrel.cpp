// frmOstrel: creation of the window, its menus, timers and the send slot.
#include "plugins/ostrel/window/frm_ostrel.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/ostrel/ostrel_send_queue.h"

#include <QMenu>
#include <QMenuBar>

namespace {

template <class T> T* make(QWidget* parent) {
    return new T(parent);
}

} // namespace

// The window's timer fields point at the send queue's own timers, so code that starts or stops
// tmrAutoSend or tmrTimeout through the window acts on the queue's timers.
frmOstrel::frmOstrel(QWidget* parent)
    : DeviceWindowBase(kDeviceNumber, parent), mSendQueue(new OstrelSendQueue(this)) {
    tmrAutoSend = mSendQueue->tmrAutoSend;
    tmrTimeout = mSendQueue->tmrTimeout;
    // A signal-to-signal connection: each NotifySendCommand of the queue is re-emitted as the
    // window's own NotifySendCommand with the same command and serial number.
    connect(mSendQueue, &OstrelSendQueue::NotifySendCommand, this, &frmOstrel::NotifySendCommand);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    tabDisplay = new FormTabs(central);
    // Four pages, one per tab, and element i of the repeated serial-number and LED strip goes onto
    // page i; the tab titles stay empty here.
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget;
        tabDisplay->addTab(page, QString());
        // make gives each control its page as Qt parent, so the page deletes it with itself.
        lblSerialNoLegend.set(i, make<FormLabel>(page));
        lblSerialNo.set(i, make<FormLabel>(page));
        lblDataLEDLegend.set(i, make<FormLabel>(page));
        picDataLED.set(i, make<FormPicture>(page));
    }

    fraDebugAirFlow = make<FormFrame>(central);
    fraDebugSmoke = make<FormFrame>(central);
    fraDebugLocalization = make<FormFrame>(central);
    for (int i = 0; i < 2; ++i)
        picLegend.set(i, make<FormPicture>(central));
    fraFireAlarm = make<FormFrame>(central);
    fraActionAlarm = make<FormFrame>(central);
    for (int i = 0; i < 3; ++i)
        fraHasAirFlow.set(i, make<FormFrame>(central));
    fraHasDelvari = make<FormFrame>(central);
    fraAlarmAfterLoc = make<FormFrame>(central);
    fraPreAlarmThreshold = make<FormFrame>(central);
    fraHasLocalization = make<FormFrame>(central);
    fraLocalizeLernMode = make<FormFrame>(central);
    fraFanVoltageNormal = make<FormFrame>(central);
    for (int i = 0; i < 2; ++i)
        ctlSmokeLevel.set(i, make<ctlStavik>(central));
    ctlAirFlow = make<ctlPelgor>(central);
    ctlChamber = make<ctlPelgor>(central);
    // Going through the addresses of the member pointers lets one loop create every single value
    // label, each parented to the central widget.
    for (FormLabel** label :
         {&lblSmokeLevel, &lblTemperature, &lblAirflowMeterPerSecond, &lblAirFlow, &lblChamber,
          &lblSensitivity, &lblPreAlarmThreshold, &lblAlarmDelay, &lblAirFlowRange, &lblFaultDelayMinutes,
          &lblFaultDelaySeconds, &lblAltitude, &lblAirPressure, &lblFanVoltageNormal, &lblBlowTime,
          &lblBlowFanVoltage, &lblSuckFanVoltage})
        *label = make<FormLabel>(central);
    for (int i = 0; i < 2; ++i)
        lblSoftwareNo.set(i, make<FormLabel>(central));
    for (int i = 0; i < 5; ++i)
        lblLocTime.set(i, make<FormLabel>(central));
    cmdSettingsCancel = new QPushButton(QStringLiteral("Abbrechen"), central);
    txtLocNumberOfHoles = new QLineEdit(central);

    // The lambda adds the device-selection and logger menus to the menu bar; only the two device
    // entries are connected here, while the logger entry is just made checkable.
    buildStandardMenus(nullptr, [this] {
        QMenu* select = menuBar()->addMenu(QStringLiteral("Geräteauswahl"));
        mnuDeviceSelect = select->menuAction();
        mnuDeviceSearch = select->addAction(QStringLiteral("Suchen"));
        connect(mnuDeviceSearch, &QAction::triggered, this, &frmOstrel::NotifyDeviceSearch);
        mnuDeviceAutoScan = select->addAction(QStringLiteral("Automatischer Scan"));
        connect(mnuDeviceAutoScan, &QAction::triggered, this, &frmOstrel::NotifyDeviceAutoScan);
        QMenu* logger = menuBar()->addMenu(QStringLiteral("Logger"));
        mnuLogger = logger->menuAction();
        mnuLogData = logger->addAction(QStringLiteral("Daten"));
        mnuLogData->setCheckable(true);
    });

    // tmrFlash must exist before Form_Load runs, because Form_Load starts it.
    tmrFlash = new QTimer(this);
    tmrFlash->setInterval(100);
    Form_Load();
}

frmOstrel::~frmOstrel() = default;

// The queue is loaded before the display timers start; tmrDataLED is the base's and gets its 50 ms
// here.
void frmOstrel::Form_Load() {
    mSendQueue->Load();
    tmrDataLED->setInterval(50);
    startDisplayTimers();
    tmrFlash->start();
}

void frmOstrel::SendCommand(std::int16_t intCmd, double dblSerialNo) {
    mSendQueue->SendCommand(intCmd, dblSerialNo);
}

void frmOstrel::ReadyToSend(bool blnReady) {
    mSendQueue->ReadyToSend(blnReady);
}

void frmOstrel::ResetTimeout(bool blnReset) {
    mSendQueue->ResetTimeout(blnReset);
}

void frmOstrel::cmdSettingsCancel_Click() {}

void frmOstrel::cmdAirFlowCancel_Click() {}

void frmOstrel::txtLocNumberOfHoles_Validate(bool& Cancel) {
    Cancel = false;
}

void frmOstrel::DisplayLocalizationDeviceData() {}

// True only for X 1 or 2 with Y from 0 to 16, 20 to 22, 30 or 31; for example X 2 with Y 18 gives
// false, and X 3 gives false for any Y.
bool frmOstrel::HelpRequest(int X, int Y) const {
    if (X != 1 && X != 2)
        return false;
    return (Y >= 0 && Y <= 16) || Y == 20 || Y == 21 || Y == 22 || Y == 30 || Y == 31;
}
