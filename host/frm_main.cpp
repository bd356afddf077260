#include "host/frm_main.h"

#include "host/cls_log.h"
#include "host/frm_about_tolvad2.h"
#include "host/globals.h"
#include "host/mod_language.h"
#include "host/mod_port.h"
#include "host/mod_settings.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/indicator_box.h"
#include "platform/process_start.h"
#include "platform/program_pictures.h"
#include "platform/serial_device.h"
#include "platform/start_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSystemTrayIcon>

frmMain::frmMain(std::unique_ptr<serial::SerialPort> port, QWidget* parent)
    : QMainWindow(parent),
      port_(port ? std::move(port) : std::make_unique<serial::QtSerialPort>(platform::SerialDevicePath)),
      rx_(std::make_unique<ReceivePath>(*port_, [] { return platform::Now(); })), tmrToRx(rx_->tmrToRx),
      mstrLastSent(rx_->mstrLastSent), mblnFirstRead(rx_->mblnFirstRead) {
    buildWindow();

    for (QTimer* t : {&tmrToTx, &tmrRXLED, &tmrToLeerCmd, &reopenTimer, &backNoteTimer})
        t->setTimerType(Qt::PreciseTimer);
    tmrToLeerCmd.setInterval(1500);
    tmrRXLED.setInterval(200);
    // A lost port is tried again at the idle poll's pace.
    reopenTimer.setInterval(1500);
    // Long enough to be read.
    backNoteTimer.setInterval(5000);
    backNoteTimer.setSingleShot(true);
    connect(&backNoteTimer, &QTimer::timeout, this, [this] {
        if (portNote_ == PortNote::Back)
            showPortNote(PortNote::None);
    });
    connect(rx_.get(), &ReceivePath::burstRead, this, [this] {
        RxLedRaw();
        EnableTmrRXLED();
    });
    connect(rx_.get(), &ReceivePath::telegramStored, this, [this](const Bytes& stored) {
        mbytLastTel = stored;
        gFileLoaded = false;
        emit telegramStored(stored);
        dispatchTelegram(stored, true);
    });
    connect(&tmrToTx, &QTimer::timeout, this, &frmMain::tmrToTx_Timer);
    connect(&tmrRXLED, &QTimer::timeout, this, &frmMain::tmrRXLED_Timer);
    connect(&tmrToLeerCmd, &QTimer::timeout, this, &frmMain::tmrToLeerCmd_Timer);
    connect(&reopenTimer, &QTimer::timeout, this, &frmMain::tryReopenPort);
    connect(port_.get(), &serial::SerialPort::dataReceived, this, &frmMain::comMSComm1_OnComm);
    connect(port_.get(), &serial::SerialPort::deviceLost, this, &frmMain::onPortLost);
}

frmMain::~frmMain() {
    for (QTimer* t : {&tmrToRx, &tmrToTx, &tmrRXLED, &tmrToLeerCmd, &reopenTimer, &backNoteTimer})
        t->stop();
    port_->disconnect(this);
    rx_->disconnect(this);
}

void frmMain::buildWindow() {
    setWindowIcon(QIcon(ProgramIconPixmap()));
    resize(330, 150);

    platform::AddStartMenus(menuBar(), {mnuDatei, mnuLaden, mnuSep1, mnuBeenden, mnuEinstellungen,
                                        mnuSchnittstelle, mnuSprache, mnuHilfe, mnuInfo});
    connect(mnuLaden, &QAction::triggered, this, &frmMain::mnuLaden_Click);
    connect(mnuBeenden, &QAction::triggered, this, &frmMain::mnuBeenden_Click);
    connect(mnuSchnittstelle, &QAction::triggered, this, &frmMain::mnuSchnittstelle_Click);
    connect(mnuSprache, &QAction::triggered, this, &frmMain::mnuSprache_Click);
    connect(mnuInfo, &QAction::triggered, this, &frmMain::mnuInfo_Click);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    lblTOLVADAppName = new QLabel(QStringLiteral("TOLVAD 3"), central);
    QFont big = lblTOLVADAppName->font();
    big.setPointSizeF(18);
    big.setBold(true);
    lblTOLVADAppName->setFont(big);
    lblTOLVADAppName->setGeometry(16, 20, 180, 40);

    picEmpfang_ = lamp_.build(central, QPoint(220, 16), 84, lblEmpangen, lblSenden);

    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon_ = new QSystemTrayIcon(this);
        connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::Trigger)
                TrayIconMessage(0x202);
            else if (r == QSystemTrayIcon::DoubleClick)
                TrayIconMessage(0x203);
        });
    }
}

void frmMain::ApplyTexts(int block) {
    auto set = [block](auto* target, int k) {
        if (!target)
            return;
        if (auto t = FindHostText(block + k)) {
            if constexpr (std::is_same_v<std::remove_pointer_t<decltype(target)>, QMenu>)
                target->setTitle(*t);
            else
                target->setText(*t);
        }
    };
    if (auto t = FindHostText(block + 0))
        setWindowTitle(*t);
    set(mnuDatei, 1);
    set(mnuLaden, 2);
    set(mnuBeenden, 3);
    set(mnuEinstellungen, 4);
    set(mnuSchnittstelle, 5);
    set(mnuSprache, 6);
    set(mnuHilfe, 7);
    set(mnuInfo, 8);
    set(lblTOLVADAppName, 0);
    set(lblEmpangen, 9);
    set(lblSenden, 10);
}

// ---- window life ----

void frmMain::Form_Load() {
    if (mblnExeStarted)
        return;
    tmrRXLED.stop();
    tmrRXLED.setInterval(200);
    mblnFirstRead = false;
    mintDisplayCount = 0;
    mintLedBits = 0;
    mblnTrayIcon = false;
    picEmpfang_->setUpper(QColor());
    picEmpfang_->setLower(QColor());

    port_->setDtr(true);
    GetPortSetting();
    LocaliseForm(gLanguage, kFormMain, this);

    loaded_ = true;
    if (portLost_ || awaitingDevice_) {
        // Loaded again during a loss (language change): the same port is still awaited.
        reopenKeptLoss();
        return;
    }
    bool changed = false;
    if (OpenPort(*port_, gPort, changed) != 0)
        gPort = -1;
    else if (changed)
        PortReset();
    // A note that the connection is back, in the language just chosen.
    if (portNote_ != PortNote::None)
        showPortNote(portNote_);
    if (gPort < 0)
        mnuSchnittstelle_Click();
}

void frmMain::Form_QueryUnload() {
    // The help viewer needs no conversation closed here; the flag only goes down.
    gLinkOpen = false;
}

void frmMain::Form_Unload() {
    if (port_->isOpen())
        port_->close();
    reopenTimer.stop();
    // Closing the window is the technician's choice: a lost port is not tried any more. A
    // reload keeps the loss and its notes for the window that comes back.
    if (!reloading_) {
        endPortLoss(false);
        showPortNote(PortNote::None);
    }
    rx_->reset();
    tmrToTx.stop();
    tmrToLeerCmd.stop();
    TrayIconDelete();
    gLog().Out(LogTimePrefix() + QStringLiteral(" -> Log stopped"));
    loaded_ = false;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (loaded_) {
        Form_QueryUnload();
        Form_Unload();
    }
    event->accept();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        keepPortNote();
    if (event->type() == QEvent::WindowStateChange) {
        // The indicator is not painted while the window is minimised; show its state now.
        if (!isMinimized())
            picEmpfang_->update();
        Form_Resize();
    }
}

void frmMain::Form_Resize() {
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) {
        TrayIconAdd();
        // Without a tray the window simply stays minimised, so it can still be brought back.
        if (trayIcon_)
            hide();
    } else if (!(state & Qt::WindowMaximized) && !(state & Qt::WindowFullScreen)) {
        raise();
        activateWindow();
        TrayIconDelete();
    }
}

void frmMain::mnuBeenden_Click() {
    close();
    platform::EndProgram();
}

void frmMain::mnuInfo_Click() {
    gMenuBusy = true;
    ShowInfo(QString(), QString(), QString());
}

void frmMain::ShowInfo(const QString& strDevice, const QString& strVersion, const QString& strCompiled) {
    gInfoDevice = strDevice;
    gInfoVersion = strVersion;
    gInfoCompiled = strCompiled;
    frmAboutTolvad2 box;
    box.Form_Load();
    platform::ExecModal(box);
    box.Form_Unload();
}

void frmMain::ChangeLanguage() {
    // While the window is hidden, a closing message box (port error, language warning) would
    // be the last window and end the program.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    hide();
    reloading_ = true;
    Form_Unload();
    AskLanguage();
    Form_Load();
    reloading_ = false;
    show();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
}

void frmMain::mnuSchnittstelle_Click() {
    gMenuBusy = true;
    bool cancelled = false;
    const bool changed = SelectPort(*port_, this, &cancelled, portLost_ ? lostPortNumber_ : 0);
    // Cancel, or OK on the lost port while it is still away, keeps the wait for it; a port
    // chosen (or none) ends it.
    const bool stillAwaited = portLost_ && !port_->isOpen() && gPort == lostPortNumber_;
    if (!stillAwaited && (portLost_ || (awaitingDevice_ && changed)))
        endPortLoss(port_->isOpen() && port_->portNumber() == lostPortNumber_);
    // The technician chose the port again: a library that would not load is tried once more.
    if (!cancelled)
        ForgetFailedPlugins();
    if (changed) {
        PortReset();
        if (port_->isOpen())
            tellPluginsLine(true);
    }
}
