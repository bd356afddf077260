// frmQuenda: a port that closed itself. The device vanished (adapter pulled, the other end of a
// pseudo-terminal closed) or a send failed: the technician must not take the last values for
// live ones, and the line comes back by itself when the device does. A line that comes back is
// a new connection: another device may be on it, so the device is looked for as at start.
#include "platform/dialogs.h"
#include "platform/indicator_box.h"
#include "platform/program_pictures.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_interface.h"
#include "service/shell/frm_quenda.h"

#include <QEvent>
#include <QSystemTrayIcon>

namespace {
constexpr int kTextPortLost = 510;
constexpr int kTextLostNote = 511;
constexpr int kTextBackNote = 512;
constexpr int kTextCommandNotSent = 513;

QString quendaText(int k) {
    return QuendaText(EffectiveLanguage(gCurLanguage) * 1000 + k).value_or(QString());
}
} // namespace

void frmQuenda::onPortLost() {
    ClosePort();
    if (portLost_ || gClosing)
        return;
    portLost_ = true;
    lostPortNumber_ = port_->portNumber();
    // Nothing goes out any more: the send LED must not stay lit from the last send.
    tmrSendLED.stop();
    SendLedOff();
    showPortNote(PortNote::Lost);
    // Not inside the port's own call: the box runs the event loop.
    if (!lossBoxes_.lossBoxOpen())
        QTimer::singleShot(0, this, &frmQuenda::showPortLostBox);
}

void frmQuenda::showPortLostBox() {
    // One box for a loss; while it is open the search tick tries the port again, and a loss
    // that follows a quick return is shown by the marks alone.
    if (portLost_ && !gClosing)
        lossBoxes_.showLossBox();
}

void frmQuenda::lossBox() {
    platform::MsgBox(quendaText(kTextPortLost) + QStringLiteral("\r\n\r\n") +
                         platform::PortWithDevice(lostPortNumber_),
                     vbExclamation | vbOKOnly, gTitle);
}

bool frmQuenda::tryReopenPort() {
    if (!portLost_)
        return false;
    port_->setPortNumber(lostPortNumber_);
    if (!OpenPort())
        return false;
    endPortLoss(true);
    return true;
}

void frmQuenda::EndPortLoss() {
    const bool back = port_->isOpen() && port_->portNumber() == lostPortNumber_;
    if (portLost_) {
        endPortLoss(back);
    } else if (awaitingAnswer_ && !back) {
        awaitingAnswer_ = false;
        showPortNote(PortNote::None);
    }
}

void frmQuenda::endPortLoss(bool back) {
    if (!portLost_)
        return;
    portLost_ = false;
    if (!back) {
        awaitingAnswer_ = false;
        showPortNote(PortNote::None);
        return;
    }
    // The old device may be gone: it is not asked again. The search tick's probes find what
    // is on the line now, and the dispatcher takes it up as at start.
    awaitingAnswer_ = true;
    if (display_)
        display_->StopRequests();
    // The port is open again; the values shown stay marked until the device has answered.
    picReceive->setLost(false);
    UpdateTrayIcon();
}

void frmQuenda::deviceAnswered(const QString& serial) {
    if (!awaitingAnswer_ || gSearchMode || mblnFromFile || !display_ || serial != display_->SerialNoCaption())
        return;
    awaitingAnswer_ = false;
    showPortNote(PortNote::Back);
    backNoteTimer.start();
}

void frmQuenda::LanguageChosen() {
    if (portNote_ != PortNote::None)
        showPortNote(portNote_);
    if (interface_)
        interface_->ShowLostPortText();
}

bool frmQuenda::commandRefused() {
    if (!portLost_ && !awaitingAnswer_)
        return false;
    // One box at a time, never on top of the loss box.
    lossBoxes_.commandRefused();
    return true;
}

void frmQuenda::commandRefusedBox() {
    // A command goes out whole in one telegram or not at all: refused, nothing of it was sent,
    // also when it was refused under the loss box.
    if (gClosing)
        return;
    platform::MsgBox(quendaText(kTextCommandNotSent) + QStringLiteral("\r\n\r\n") +
                         platform::PortWithDevice(lostPortNumber_),
                     vbExclamation | vbOKOnly, gTitle);
}

int frmQuenda::trayImage() const {
    return mintLedState | (portLost_ ? kTrayLostBit : 0);
}

void frmQuenda::showPortNote(PortNote note) {
    const int k = note == PortNote::Lost ? kTextLostNote : note == PortNote::Back ? kTextBackNote : 0;
    const QString text = k ? quendaText(k) : QString();
    // Only a device window on screen with a caption shows values to mark.
    std::vector<QWidget*> windows;
    QWidget* display = display_ ? display_->window() : nullptr;
    if (display && display->isVisible() && !display->windowTitle().isEmpty())
        windows.push_back(display);
    portCaptions_.show(*this, windows, lostPortNumber_, text);
    portNote_ = note;
    if (trayIcon_ && mblnTrayIcon)
        trayIcon_->setToolTip(windowTitle().left(63));
    picReceive->setLost(note == PortNote::Lost);
    UpdateTrayIcon();
}

void frmQuenda::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowTitleChange || !portCaptions_.shown())
        return;
    portCaptions_.keep(*this);
    if (trayIcon_ && mblnTrayIcon)
        trayIcon_->setToolTip(windowTitle().left(63));
}
