// frmMain: the receive/send indicator, the tray icon and the window state.
#include "host/frm_main.h"
#include "platform/indicator_box.h"
#include "platform/program_pictures.h"

#include <QSystemTrayIcon>

namespace {
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
} // namespace

void frmMain::RxLedOn() {
    picEmpfang_->setUpper(kGreen);
    mintLedBits |= 1;
    TrayIconUpdate();
}

void frmMain::RxLedRaw() {
    picEmpfang_->setUpper(kYellow);
}

void frmMain::RxLedOff() {
    picEmpfang_->setUpper(QColor());
    mintLedBits &= ~1;
    TrayIconUpdate();
}

void frmMain::TxLedOn() {
    picEmpfang_->setLower(kRed);
    mintLedBits |= 2;
    TrayIconUpdate();
}

void frmMain::TxLedOff() {
    picEmpfang_->setLower(QColor());
    mintLedBits &= ~2;
    TrayIconUpdate();
}

void frmMain::tmrRXLED_Timer() {
    RxLedOff();
    tmrRXLED.stop();
}

void frmMain::EnableTmrRXLED() {
    if (!tmrRXLED.isActive())
        tmrRXLED.start();
}

void frmMain::ShowHostWindow() {
    if (mintDisplayCount > 0) {
        setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
    } else {
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        show();
    }
}

const QIcon& frmMain::trayIconFor(int bits) {
    QIcon& icon = trayIcons_[bits & 7];
    if (icon.isNull())
        icon = QIcon(QPixmap::fromImage(TrayIconImage(bits & 7)));
    return icon;
}

void frmMain::TrayIconAdd() {
    if (mblnTrayIcon)
        return;
    mintTrayImage = mintLedBits | (portLost_ ? kTrayLostBit : 0);
    if (trayIcon_) {
        trayIcon_->setIcon(trayIconFor(mintTrayImage));
        trayIcon_->setToolTip(windowTitle());
        trayIcon_->show();
    }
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
    if (message != 0x202 && message != 0x203)
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
