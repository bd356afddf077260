/*
 * The start window: it builds the menus, logo, LED lamp, hidden byte monitor and tray icon, and
 * Form_Load reads the stored settings, applies language and port, and starts the search timer.
 * Every way of closing ends in finishClosing, which stops the timers, closes the port, unloads the
 * other windows and ends the program. The dialogs are created lazily into QPointers and unloaded
 * by hiding and deleteLater. The device window is held by unique_ptr and is destroyed one
 * event-loop turn after its unload. The first instance built becomes the form QuendaForm returns
 * and the caption pass's window lookup.
 */
#include "service/shell/frm_quenda.h"

#include "platform/dialogs.h"
#include "platform/indicator_box.h"
#include "platform/process_start.h"
#include "platform/program_pictures.h"
#include "platform/serial_device.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/base/mod_reg_settings.h"
#include "service/base/value_model.h"
#include "service/device_window/frm_device_search.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_about.h"
#include "service/shell/frm_connect.h"
#include "service/shell/frm_interface.h"
#include "service/shell/frm_language.h"
#include "service/shell/set_com_port.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>

namespace {
// The function-local static holds the registered start form; returning a reference lets the
// constructor set it and the destructor clear it.
frmQuenda*& startForm() {
    static frmQuenda* form = nullptr;
    return form;
}

// The maker's logo, drawn rather than shipped.
QPixmap logoPicture() {
    QPixmap pm(150, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(178, 34, 34));
    p.drawRect(0, 6, 28, 28);
    p.setBrush(Qt::white);
    p.drawRect(6, 12, 6, 16);
    p.drawRect(16, 12, 6, 16);
    p.drawRect(6, 18, 16, 4);
    QFont f = p.font();
    f.setPointSizeF(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRect(34, 0, 116, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("HALVERN"));
    return pm;
}
} // namespace

frmQuenda* QuendaForm() {
    return startForm();
}

// port_ is declared before every other member, so it exists before the timers and signal
// connections below use it.
frmQuenda::frmQuenda(std::unique_ptr<serial::SerialPort> port, QWidget* parent)
    : QMainWindow(parent),
      port_(port ? std::move(port) : std::make_unique<serial::QtSerialPort>(platform::SerialDevicePath)),
      captions_(this) {
    // Only the first instance registers; a later one neither replaces the lookup nor is returned
    // by QuendaForm.
    if (!startForm()) {
        startForm() = this;
        SetCaptionFormLookup([this](const QString& form) { return CaptionTargetsOf(form); });
    }
    buildWindow();
    // Precise timers keep the millisecond intervals set in Form_Load.
    for (QTimer* t : {&tmrToRx, &tmrZeroCommand, &tmrReceiveLED, &tmrSendLED})
        t->setTimerType(Qt::PreciseTimer);
    connect(&tmrToRx, &QTimer::timeout, this, &frmQuenda::tmrToRx_Timer);
    connect(&tmrZeroCommand, &QTimer::timeout, this, &frmQuenda::tmrZeroCommand_Timer);
    connect(&tmrReceiveLED, &QTimer::timeout, this, &frmQuenda::tmrReceiveLED_Timer);
    connect(&tmrSendLED, &QTimer::timeout, this, &frmQuenda::tmrSendLED_Timer);
    backNoteTimer.setSingleShot(true);
    backNoteTimer.setInterval(kBackNoteMs);
    // The note is cleared only if it still shows "back"; a Lost note shown in the meantime stays.
    connect(&backNoteTimer, &QTimer::timeout, this, [this] {
        if (portNote_ == PortNote::Back)
            showPortNote(PortNote::None);
    });
    connect(port_.get(), &serial::SerialPort::dataReceived, this, &frmQuenda::comMSComm1_OnComm);
    // The port has closed itself (the adapter was pulled): shown, and tried again.
    connect(port_.get(), &serial::SerialPort::deviceLost, this, &frmQuenda::onPortLost);
}

// The timers are stopped and the port's signals cut before members go. port_, declared first, is
// destroyed last, so without the disconnect a signal could still reach a half-destroyed form.
frmQuenda::~frmQuenda() {
    for (QTimer* t : {&tmrToRx, &tmrZeroCommand, &tmrReceiveLED, &tmrSendLED, &backNoteTimer})
        t->stop();
    port_->disconnect(this);
    if (trayIcon_)
        trayIcon_->hide();
    display_.reset();
    unloaded_.clear();
    // Only the registered instance clears the registration and the caption lookup.
    if (startForm() == this) {
        startForm() = nullptr;
        SetCaptionFormLookup({});
    }
}

void frmQuenda::buildWindow() {
    setWindowIcon(QIcon(ProgramIconPixmap()));
    setWindowTitle(QStringLiteral("VESTRA TARVEN"));

    platform::AddStartMenus(menuBar(), {mnuFile, mnuLoad, mnuSep1, mnuCloseApp, mnuSettings, mnuInterface,
                                        mnuLanguage, mnuHelp, mnuInfo});
    connect(mnuLoad, &QAction::triggered, this, &frmQuenda::mnuLoad_Click);
    connect(mnuCloseApp, &QAction::triggered, this, &frmQuenda::mnuCloseApp_Click);
    connect(mnuInterface, &QAction::triggered, this, &frmQuenda::mnuInterface_Click);
    connect(mnuLanguage, &QAction::triggered, this, &frmQuenda::mnuLanguage_Click);
    connect(mnuInfo, &QAction::triggered, this, &frmQuenda::mnuInfo_Click);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    picHALVERN = new QLabel(central);
    picHALVERN->setPixmap(logoPicture());
    picHALVERN->setGeometry(16, 12, 150, 40);
    lblAppName = new QLabel(central);
    lblAppName->setGeometry(180, 20, 200, 24);

    picReceive = lamp_.build(central, QPoint(480, 300), 92, lblReceive, lblSend);

    // The communication monitor; hidden in normal use, still written.
    fraComSend = new QGroupBox(QStringLiteral("COM Port output (sent data bytes, HEX)"), central);
    fraComSend->setGeometry(8, 360, 584, 130);
    chkSendEnable = new QCheckBox(QStringLiteral("Send Enable"), fraComSend);
    chkSendEnable->setGeometry(10, 20, 160, 20);
    chkSendEnable->setChecked(true);
    txtComSend = new QPlainTextEdit(fraComSend);
    txtComSend->setReadOnly(true);
    txtComSend->setGeometry(10, 44, 564, 78);
    fraComReceive = new QGroupBox(QStringLiteral("COM Port input (received data bytes, HEX)"), central);
    fraComReceive->setGeometry(8, 496, 584, 150);
    txtComReceive = new QPlainTextEdit(fraComReceive);
    txtComReceive->setReadOnly(true);
    txtComReceive->setGeometry(10, 20, 564, 96);
    lblDevice = new QLabel(fraComReceive);
    lblDevice->setGeometry(10, 122, 564, 20);
    fraComSend->hide();
    fraComReceive->hide();

    // The keys are the control names the caption rows use; a control not added here is never
    // captioned.
    captions_.add(QStringLiteral("mnuFile"), mnuFile);
    captions_.add(QStringLiteral("mnuLoad"), mnuLoad);
    captions_.add(QStringLiteral("mnuCloseApp"), mnuCloseApp);
    captions_.add(QStringLiteral("mnuSettings"), mnuSettings);
    captions_.add(QStringLiteral("mnuInterface"), mnuInterface);
    captions_.add(QStringLiteral("mnuLanguage"), mnuLanguage);
    captions_.add(QStringLiteral("mnuHelp"), mnuHelp);
    captions_.add(QStringLiteral("mnuInfo"), mnuInfo);
    captions_.add(QStringLiteral("lblAppName"), lblAppName);
    captions_.add(QStringLiteral("lblReceive"), lblReceive);
    captions_.add(QStringLiteral("lblSend"), lblSend);
    captions_.add(QStringLiteral("fraComSend"), fraComSend);
    captions_.add(QStringLiteral("fraComReceive"), fraComReceive);

    // Without a system tray trayIcon_ stays null, and the tray methods then only track
    // mblnTrayIcon.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon_ = new QSystemTrayIcon(this);
        connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::Trigger)
                TrayCallback(514);
            else if (r == QSystemTrayIcon::DoubleClick)
                TrayCallback(515);
        });
    }
}

void frmQuenda::paintEvent(QPaintEvent* event) {
    // The background picture: a light steel gradient with the product name.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(236, 240, 244));
    g.setColorAt(1, QColor(176, 190, 204));
    p.fillRect(rect(), g);
    // The product texts are placed below the menu bar, so they keep their place whatever height
    // the bar has.
    const int top = menuBar()->height();
    QFont f = font();
    f.setPointSizeF(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(58, 78, 102));
    p.drawText(QRect(0, top + 120, width(), 50), Qt::AlignCenter, QStringLiteral("VESTRA TARVEN"));
    f.setPointSizeF(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(80, 96, 112));
    p.drawText(QRect(0, top + 170, width(), 24), Qt::AlignCenter, QStringLiteral("Service"));
    QMainWindow::paintEvent(event);
}

// ---- program life ----

void frmQuenda::Form_Load(const QStringList& arguments) {
    // Once closing has begun, a start-up does nothing.
    if (gClosing)
        return;
    // Intervals are in milliseconds. Only the search timer runs after start-up; the receive and
    // LED timers start elsewhere.
    tmrToRx.setInterval(321);
    tmrZeroCommand.setInterval(1789);
    tmrReceiveLED.setInterval(100);
    tmrSendLED.setInterval(100);
    tmrToRx.stop();
    tmrZeroCommand.start();
    tmrReceiveLED.stop();
    tmrSendLED.stop();

    // The settings are read before SetLanguage so the stored language is applied. The window is
    // shown before AddTrayIcon, whose tooltip uses the window title.
    gCurLanguage = RegGetLanguage();
    gTempUnit = RegGetTemperature();
    gSmokeUnit = RegGetSmoke();
    gVersionSuffix = VersionSuffix(RegGetVersion());
    SetLanguage(gCurLanguage);
    ReportUnreadableSettingsFile();
    SetComPort(RegGetPort());
    show();
    AddTrayIcon();

    gCmdArgs = CommandLineArgs(arguments);
    // Only gCmdArgs[1] is examined. "/LOGGER" is compared case-insensitively, and an argument that
    // is neither it nor a data file is ignored.
    if (gCmdArgs.size() > 1 && !gCmdArgs[1].isEmpty()) {
        const QString& a = gCmdArgs[1];
        if (a.toUpper() == QStringLiteral("/LOGGER"))
            return; // accepted, no effect
        if (IsDataFileArgument(a))
            LoadFile(a);
    }
}

bool frmQuenda::askBeforeClosing() {
    // The question comes only when a value model exists and its buzzer flag is exactly 1. No is
    // the default button, and every answer other than No lets the close go on.
    if (!gQuendValues || gQuendValues->GetBuzzerShouldBeOff() != 1)
        return true;
    const int answer = platform::MsgBox(gMsgBuzzerOff + QStringLiteral("\r\n\r\n") + gMsgReallyExit,
                                        vbYesNo | vbExclamation | vbDefaultButton2, gMsgTitle);
    return answer != vbNo;
}

// A second call during closing returns true at once without asking again.
bool frmQuenda::CloseApplication() {
    if (gClosing)
        return true;
    if (!askBeforeClosing())
        return false;
    finishClosing();
    return true;
}

// The timers stop first so no tick reopens the port. gClosing is set before Form_Unload so that
// DispatchTelegram and Form_Load ignore anything that arrives during the unload.
void frmQuenda::finishClosing() {
    tmrToRx.stop();
    tmrZeroCommand.stop();
    tmrReceiveLED.stop();
    tmrSendLED.stop();
    if (port_->isOpen())
        ClosePort();
    gClosing = true;
    Form_Unload();
    hide();
    platform::EndProgram();
}

void frmQuenda::Form_Unload() {
    RemoveTrayIcon();
    // The windows go later: this may run inside a handler of one of them.
    if (display_) {
        if (QWidget* w = display_->window())
            w->hide();
        // Moving the window into unloaded_ keeps it alive until a zero-delay timer clears the list
        // on the next event-loop turn.
        unloaded_.push_back(std::move(display_));
        QTimer::singleShot(0, this, [this] { unloaded_.clear(); });
    }
    UnloadInterface();
    UnloadLanguage();
    unloadAbout();
    UnloadDeviceSearch();
    UnloadConnect();
}

// The event is accepted even when closing is already under way.
void frmQuenda::closeEvent(QCloseEvent* event) {
    // Closing the start form never asks and ends the program.
    if (!gClosing)
        finishClosing();
    event->accept();
}

void frmQuenda::mnuLoad_Click() {
    LoadFile(QString());
}

void frmQuenda::mnuCloseApp_Click() {
    CloseApplication();
}

void frmQuenda::mnuInterface_Click() {
    // The captions are rewritten in the current language before the dialog appears. ShowCOMPort
    // runs after show, so the port probe fills a visible dialog.
    SetLanguage(gCurLanguage);
    frmInterface& dialog = loadInterface();
    dialog.show();
    dialog.raise();
    dialog.ShowCOMPort();
}

void frmQuenda::mnuLanguage_Click() {
    SetLanguage(gCurLanguage);
    frmLanguage& dialog = loadLanguage();
    dialog.show();
    dialog.raise();
}

void frmQuenda::mnuInfo_Click() {
    SetLanguage(gCurLanguage);
    // The about box is unloaded after each modal run, so every Info builds a fresh one.
    platform::ExecModal(loadAbout());
    unloadAbout();
}

// The global-scope call reaches the free SetComPort; an unqualified call would call this member
// again.
void frmQuenda::SetComPort(int port) {
    ::SetComPort(port);
}

// ---- captions ----

CaptionTargets* frmQuenda::CaptionTargetsOf(const QString& form) {
    // Each named window is loaded hidden when it is missing, and frmDisplay creates the device
    // window. Any other name goes to LoadCaptionForm, which gets the device window only through
    // the lambda.
    if (form == QStringLiteral("frmQuenda"))
        return &captions_;
    if (form == QStringLiteral("frmInterface"))
        return &loadInterface().captions;
    if (form == QStringLiteral("frmLanguage"))
        return &loadLanguage().captions;
    if (form == QStringLiteral("frmDisplay"))
        return frmDisplay().Captions();
    if (form == QStringLiteral("frmAbout"))
        return &loadAbout().captions;
    if (form == QStringLiteral("frmConnect"))
        return &loadConnect().captions;
    return LoadCaptionForm(form, [this]() -> DeviceWindow& { return frmDisplay(); });
}

// ---- tray icon ----

void frmQuenda::AddTrayIcon() {
    // The flag is set even without a system tray, so Update and Remove still pair with this call.
    // The tooltip is cut to 63 characters.
    if (mblnTrayIcon)
        return;
    if (trayIcon_) {
        trayIcon_->setIcon(QIcon(QPixmap::fromImage(TrayIconImage(trayImage()))));
        trayIcon_->setToolTip(windowTitle().left(63));
        trayIcon_->show();
    }
    mblnTrayIcon = true;
}

void frmQuenda::UpdateTrayIcon() {
    // Before AddTrayIcon or after RemoveTrayIcon the icon is left alone.
    if (!mblnTrayIcon || !trayIcon_)
        return;
    trayIcon_->setIcon(QIcon(QPixmap::fromImage(TrayIconImage(trayImage()))));
}

void frmQuenda::RemoveTrayIcon() {
    if (!mblnTrayIcon)
        return;
    if (trayIcon_)
        trayIcon_->hide();
    mblnTrayIcon = false;
}

void frmQuenda::TrayCallback(int message) {
    // Every other message is ignored.
    if (message != 514 && message != 515)
        return;
    QWidget* display = display_ ? display_->window() : nullptr;
    // Only windows already visible are restored. A missing device window or a deleted connect box
    // (QPointer null) is skipped, and clearing only the minimized bit keeps a maximized state.
    for (QWidget* w : {static_cast<QWidget*>(this), display, static_cast<QWidget*>(connect_.data())}) {
        if (!w || !w->isVisible())
            continue;
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
    }
}

// ---- the other windows ----

frmInterface& frmQuenda::loadInterface() {
    // The dialogs are children of this form; their QPointer turns null on its own when the dialog
    // is deleted.
    if (!interface_)
        interface_ = new frmInterface(this);
    return *interface_;
}

frmLanguage& frmQuenda::loadLanguage() {
    if (!language_) {
        language_ = new frmLanguage(this);
        // Form_Load runs only when the dialog is created, so reopening a dialog that is still
        // loaded keeps a choice not yet applied with OK.
        language_->Form_Load();
    }
    return *language_;
}

frmAbout& frmQuenda::loadAbout() {
    if (!about_)
        about_ = new frmAbout(this);
    return *about_;
}

frmConnect& frmQuenda::loadConnect() {
    if (!connect_)
        connect_ = new frmConnect(this);
    return *connect_;
}

DeviceWindow& frmQuenda::frmDisplay() {
    if (!display_)
        display_ = NewDeviceWindow(*this);
    return *display_;
}

frmInterface* frmQuenda::interfaceWindow() const {
    return interface_;
}

frmLanguage* frmQuenda::languageWindow() const {
    return language_;
}

frmConnect* frmQuenda::connectWindow() const {
    return connect_;
}

frmDeviceSearch& frmQuenda::DeviceSearchWindow() {
    if (!deviceSearch_) {
        deviceSearch_ = new frmDeviceSearch(this);
        // The callback finds the start form at call time instead of capturing this, and only hides
        // the search window when no start form exists.
        deviceSearch_->chosen = [search = deviceSearch_.data()](const QString& serial) {
            frmQuenda* form = QuendaForm();
            if (!form) {
                search->hide();
                return;
            }
            form->frmDisplay().DeviceSelection(serial);
            // Unloading goes through deleteLater, so the search window is not deleted while its
            // own callback is still running.
            form->UnloadDeviceSearch();
        };
    }
    return *deviceSearch_;
}

void frmQuenda::ShowConnectBox(const QString& serial) {
    // Captions are applied only to a newly created box; one already loaded keeps its captions and
    // only gets a new title.
    if (!connect_) {
        loadConnect();
        ApplyCaptionRows(QStringLiteral("frmConnect"), &connect_->captions,
                         CaptionContextFor(EffectiveLanguage(gCurLanguage)));
    }
    connect_->setWindowTitle(gTitle + QStringLiteral(" - ") + serial);
    connect_->setWindowState(Qt::WindowNoState);
    const QRect outer = frameGeometry();
    const QSize box = connect_->frameGeometry().size();
    // The box is centred on the client size from the frame's corner: a form at left 100 with width
    // 600 and a box 200 wide gives x = 100 + (600-200)/2 = 300.
    connect_->move(outer.left() + (width() - box.width()) / 2, outer.top() + (height() - box.height()) / 2);
    connect_->show();
    connect_->raise();
    connect_->activateWindow();
}

namespace {
// A null pointer returns at once, so unloading twice, or unloading a window never loaded, does
// nothing.
template <typename T> void unloadLater(QPointer<T>& window) {
    if (!window)
        return;
    window->hide();
    window->deleteLater();
    // The pointer is cleared at once, so the next load builds a new window even before deleteLater
    // has removed the old one.
    window = nullptr;
}
} // namespace

void frmQuenda::UnloadInterface() {
    unloadLater(interface_);
}

void frmQuenda::UnloadLanguage() {
    unloadLater(language_);
}

void frmQuenda::unloadAbout() {
    unloadLater(about_);
}

void frmQuenda::UnloadConnect() {
    unloadLater(connect_);
}

void frmQuenda::UnloadDeviceSearch() {
    unloadLater(deviceSearch_);
}
