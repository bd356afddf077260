// frmMain: the receive/send indicator, the tray icon and the window state.
#include "host/frm_main.h"
#include "platform/program_pictures.h"

#include <QSystemTrayIcon>

// The five lamp entries only forward to lamp_, so anything the window's timers need lives in the
// methods below them.
void frmMain::RxLedOn() {
    lamp_.received();
}

void frmMain::RxLedRaw() {
    lamp_.receiving();
}

void frmMain::RxLedOff() {
    lamp_.receiveOff();
}

void frmMain::TxLedOn() {
    lamp_.sending();
}

void frmMain::TxLedOff() {
    lamp_.sendOff();
}

// It switches off the receive half once and stops the timer, so one start gives exactly one
// switch-off.
void frmMain::tmrRXLED_Timer() {
    RxLedOff();
    tmrRXLED.stop();
}

// A running timer is left alone, so during a steady stream the lamp goes out one interval after
// the first start, not after the last.
void frmMain::EnableTmrRXLED() {
    if (!tmrRXLED.isActive())
        tmrRXLED.start();
}

void frmMain::ShowHostWindow() {
    // With a positive count the window is only minimized, with the maximized flag cleared;
    // otherwise both flags are cleared and the window is shown normally.
    if (mintDisplayCount > 0) {
        setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
    } else {
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        show();
    }
}

const QIcon& frmMain::trayIconFor(int bits) {
    // Only the low three bits choose the icon, so there are eight cached icons; for example bits 9
    // use slot 1. Each icon is built on its first request and then reused.
    QIcon& icon = trayIcons_[bits & 7];
    if (icon.isNull())
        icon = QIcon(QPixmap::fromImage(TrayIconImage(bits & 7)));
    return icon;
}

void frmMain::TrayIconAdd() {
    if (mblnTrayIcon)
        return;
    // The lamp bits and the lost flag are combined again here, so the icon is correct even after
    // changes made while the tray icon was absent.
    mintTrayImage = mintLedBits | (portLost_ ? kTrayLostBit : 0);
    if (trayIcon_) {
        trayIcon_->setIcon(trayIconFor(mintTrayImage));
        trayIcon_->setToolTip(windowTitle());
        trayIcon_->show();
    }
    // The flag is set even without a tray object, so Update and Delete follow the requested state.
    mblnTrayIcon = true;
}

void frmMain::TrayIconUpdate() {
    if (!mblnTrayIcon)
        return;
    mintTrayImage = mintLedBits | (portLost_ ? kTrayLostBit : 0);
    if (trayIcon_)
        trayIcon_->setIcon(trayIconFor(mintTrayImage));
}

void frmMain::TrayIconDelete() {
    if (!mblnTrayIcon)
        return;
    if (trayIcon_)
        trayIcon_->hide();
    mblnTrayIcon = false;
}

void frmMain::TrayIconMessage(int message) {
    // Only these two message codes bring the window back; every other code is ignored.
    if (message != 0x202 && message != 0x203)
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
