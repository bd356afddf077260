// frmMain: a port that closed itself. The device vanished (adapter pulled, the other end of a
// pseudo-terminal closed) or a send failed: the technician must not take the last values for
// live ones, and the line comes back by itself when the device does.
#include "host/cls_log.h"
#include "host/frm_main.h"
#include "host/globals.h"
#include "host/mod_language.h"
#include "host/mod_port.h"
#include "host/plugin_line.h"
#include "platform/dialogs.h"
#include "platform/indicator_box.h"

#include <QApplication>
#include <QSystemTrayIcon>

namespace {
constexpr int kTextPortLost = 270;
constexpr int kTextLostNote = 271;
constexpr int kTextBackNote = 272;
constexpr int kTextCommandNotSent = 273;
constexpr int kTextCommandCut = 281;

QString hostText(int k) {
    return HostText(EffectiveLanguage(gLanguage) * 1000 + k);
}

// The windows of the plug-ins that show the device's values.
std::vector<QWidget*> deviceWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // An empty caption is a window the plug-in keeps hidden for now (Ostrel reads it). By
        // class name: the host does not link the plug-ins' common library.
        if (w->inherits("DeviceWindowBase") && w->isVisible() && !w->windowTitle().isEmpty())
            windows.push_back(w);
    }
    return windows;
}
} // namespace

void frmMain::onPortLost() {
    if (port_->isOpen())
        port_->close();
    if (portLost_ || !loaded_)
        return;
    portLost_ = true;
    awaitingDevice_ = false;
    backNoteTimer.stop();
    lostPortNumber_ = port_->portNumber();
    PortReset();
    // Nothing goes out any more: the send half must not stay lit from the last send.
    TxLedOff();
    const QString reason = port_->errorText();
    gLog().Out(LogTimePrefix() + QStringLiteral(" -> Error: Port ") +
               platform::PortWithDevice(lostPortNumber_) + QStringLiteral(" lost") +
               (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    showPortNote(PortNote::Lost);
    tellPluginsLine(false);
    reopenTimer.start();
    // Not inside the port's own call: the box runs the event loop.
    if (!lossBoxes_.lossBoxOpen())
        QTimer::singleShot(0, this, &frmMain::showPortLostBox);
}

void frmMain::showPortLostBox() {
    // One box for a loss; while it is open the line is tried again, and a loss that follows
    // a quick return is shown by the marks alone.
    if (portLost_)
        lossBoxes_.showLossBox();
}

void frmMain::lossBox() {
    platform::MsgBox(hostText(kTextPortLost) + QStringLiteral("\r\n\r\n") +
                         platform::PortWithDevice(lostPortNumber_),
                     vbExclamation | vbOKOnly, QStringLiteral("TOLVAD 3"));
}

void frmMain::tryReopenPort() {
    if (!portLost_) {
        reopenTimer.stop();
        return;
    }
    // A dialog of the host decides the port now.
    if (gMenuBusy || mblnExeStarted)
        return;
    bool changed = false;
    if (OpenPort(*port_, std::int16_t(lostPortNumber_), changed) != 0 || !port_->isOpen())
        return;
    gLog().Out(LogTimePrefix() + QStringLiteral(" -> Port ") + platform::PortWithDevice(lostPortNumber_) +
               QStringLiteral(" open again"));
    endPortLoss(true);
    // The idle poll again; the first burst after the reset is thrown away as after any open.
    PortReset();
    tellPluginsLine(true);
}

void frmMain::endPortLoss(bool back) {
    if (!portLost_ && !awaitingDevice_)
        return;
    portLost_ = false;
    reopenTimer.stop();
    // A line that comes back is a new connection: what is shown stays marked as lost until
    // the device answers on it.
    awaitingDevice_ = back;
    if (!back)
        showPortNote(PortNote::None);
}

void frmMain::deviceAnsweredAgain() {
    if (!awaitingDevice_)
        return;
    awaitingDevice_ = false;
    showPortNote(PortNote::Back);
    backNoteTimer.start();
}

void frmMain::reopenKeptLoss() {
    gPort = std::int16_t(lostPortNumber_);
    bool changed = false;
    if (OpenPort(*port_, gPort, changed) == 0 && port_->isOpen()) {
        const bool wasLost = portLost_;
        if (wasLost)
            gLog().Out(LogTimePrefix() + QStringLiteral(" -> Port ") +
                       platform::PortWithDevice(lostPortNumber_) + QStringLiteral(" open again"));
        portLost_ = false;
        awaitingDevice_ = true;
        PortReset();
        // The reload ended the wait: a plug-in that rested for the line looks for its device.
        if (wasLost)
            tellPluginsLine(true);
    } else {
        portLost_ = true;
        awaitingDevice_ = false;
        reopenTimer.start();
    }
    // The note in the language just chosen.
    showPortNote(portNote_);
}

void frmMain::commandNotSent() {
    // One box; what is refused while it is open is only logged.
    lossBoxes_.commandRefused();
}

void frmMain::commandNotSentBox(bool underLossBox) {
    // Refused while the loss box was open, the command had been started before the loss (the
    // closing half of a reset, a queued command): it was cut.
    const int text = underLossBox ? kTextCommandCut : kTextCommandNotSent;
    platform::MsgBox(hostText(text) + QStringLiteral("\r\n\r\n") + platform::PortWithDevice(lostPortNumber_),
                     vbExclamation | vbOKOnly, QStringLiteral("TOLVAD 3"));
}

void frmMain::tellPluginsLine(bool open) {
    pluginsHeardLoss_ = !open;
    TellPluginsLine(*this, open);
}

void frmMain::showPortNote(PortNote note) {
    const int k = note == PortNote::Lost ? kTextLostNote : note == PortNote::Back ? kTextBackNote : 0;
    const QString text = k ? hostText(k) : QString();
    portCaptions_.show(*this, deviceWindows(), lostPortNumber_, text);
    portNote_ = note;
    if (trayIcon_)
        trayIcon_->setToolTip(windowTitle());
    picEmpfang_->setLost(note == PortNote::Lost);
    TrayIconUpdate();
}

void frmMain::keepPortNote() {
    if (!portCaptions_.shown())
        return;
    portCaptions_.keep(*this);
    if (trayIcon_)
        trayIcon_->setToolTip(windowTitle());
}
