/*
 * Implements the logger's Start entry and the resets of the two-module windows. A ticked Start
 * entry asks for the access code and emits NotifyShowLogData only when it is granted; otherwise it
 * unticks itself. Every reset leaves through raiseCommand as a three-byte telegram {device number,
 * command, operand} on NotifySend. The two 500 ms timers finish what a click starts: tmrResetAlarm
 * sends the closing alarm reset, and tmrResetAllMessages steps mintResetStep through fault resets
 * 0, 1 and 2. buildResetTimers must run before any click or stopResetTimers, because both
 * dereference the timers.
 */
#include "plugins/common/module_window_base.h"

#include "plugins/common/frm_p_control.h"

#include <QMenu>
#include <QPointer>
#include <vector>

// --- Data logger ------------------------------------------------------------------------------

void LoggingWindowBase::OfferLogDataAgain(bool onlyWithLoggerMenu) {
    // An entry that is still enabled returns here, so a tick it already carries is never cleared
    // by this call.
    if (mnuLogData->isEnabled() || (onlyWithLoggerMenu && !mnuLogger->isEnabled()))
        return;
    mnuLogData->setEnabled(true);
    mnuLogData->setChecked(false);
}

void LoggingWindowBase::mnuLogData_Click() {
    // The menu has already toggled the check mark when this runs.
    if (!mnuLogData->isChecked())
        return;
    // The plug-in may be released while the prompt waits (another family's telegram).
    QPointer<LoggingWindowBase> self(this);
    const bool granted = AskAccessCode(accessCodeCaption());
    // The QPointer goes null if the window is deleted during the prompt, and touching mnuLogData
    // after that would use a freed object.
    if (!self)
        return;
    if (!granted) {
        // Unticking keeps the entry consistent with logging not started, so the next click ticks
        // it and asks again.
        mnuLogData->setChecked(false);
        return;
    }
    emit NotifyShowLogData();
}

void LoggingWindowBase::addLogDataEntry(QMenu* logger) {
    mnuLogData = addEntry(logger, QStringLiteral("Start"), &LoggingWindowBase::mnuLogData_Click);
    mnuLogData->setCheckable(true);
}

bool LoggingWindowBase::AskAccessCode(const QString& strCaption) {
    return frmPControl::Ask(this, strCaption);
}

int TwoModuleWindowBase::MessageBoxHelpTopic(int n) {
    // Three message ranges map onto consecutive topics: 600..615 to 1..16, 32..39 to 17..24 and
    // 72..79 to 25..32. For example, 36 gives 21 and 605 gives 6.
    if (n >= 600 && n <= 615)
        return n - 599;
    if (n >= 32 && n <= 39)
        return n - 15;
    if (n >= 72 && n <= 79)
        return n - 47;
    return n;
}

// --- Resets -----------------------------------------------------------------------------------

void TwoModuleWindowBase::buildResetTimers() {
    // Each timer calls back into this window through the captured this; the window owns both, so
    // they go with it.
    tmrResetAlarm = std::make_unique<platform::FormTimer>([this] { tmrResetAlarm_Timer(); });
    tmrResetAlarm->setInterval(500);
    tmrResetAllMessages = std::make_unique<platform::FormTimer>([this] { tmrResetAllMessages_Timer(); });
    tmrResetAllMessages->setInterval(500);
}

void TwoModuleWindowBase::stopResetTimers() {
    tmrResetAllMessages->stop();
    tmrResetAlarm->stop();
}

void TwoModuleWindowBase::raiseCommand(std::uint8_t command, std::uint8_t operand) {
    // For example, device 7 with command 1 and operand 2 sends the bytes {7, 1, 2}.
    emit NotifySend(std::vector<std::uint8_t>{deviceNumber(), command, operand});
}

FormPicture* TwoModuleWindowBase::placeMessageBox(int n, QWidget* parent, const QRect& box, const QRect& text,
                                                  const QString& caption) {
    auto* picture = new FormPicture(parent);
    picture->setGeometry(box);
    picture->setBackColor(vbWindowBackground);
    picture->setForeColor(vbWindowText);
    picture->setFillColor(vbBlack);
    // The box and its caption share index n in picErrAkt and lblErr.
    picErrAkt.set(n, picture);
    auto* label = new FormLabel(parent);
    label->setGeometry(text);
    label->setText(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblErr.set(n, label);
    makeHelpable(picture, MessageBoxHelpTopic(n));
    return picture;
}

void TwoModuleWindowBase::ShowRefreshed(QWidget* window) {
    const QPointer<QWidget> shown(window);
    emit NotifyRefreshData();
    if (shown) {
        shown->show();
        shown->raise();
    }
}

void TwoModuleWindowBase::cmdResetAlarm_Click(int Index) {
    raiseCommand(1, std::uint8_t(Index));
    // A second click while the timer runs does not restart it: one {N, 1, 0} closes both.
    tmrResetAlarm->setEnabled(true);
}

void TwoModuleWindowBase::tmrResetAlarm_Timer() {
    // Operand 0 is the closing telegram; stopping the timer makes it fire once per alarm reset.
    raiseCommand(1, 0);
    tmrResetAlarm->stop();
}

void TwoModuleWindowBase::cmdResetFehler_Click(int Index) {
    raiseCommand(2, std::uint8_t(Index));
}

void TwoModuleWindowBase::cmdResetAllMessages_Click() {
    // The disabled button blocks a second run from starting while mintResetStep is midway.
    cmdResetAllMessages->setEnabled(false);
    tmrResetAllMessages->setEnabled(true);
}

void TwoModuleWindowBase::tmrResetAllMessages_Timer() {
    // Each tick sends one fault reset, in the order 0, 1, 2. The default branch also catches any
    // step above 1, finishes the run and sets the counter back to 0.
    switch (mintResetStep) {
    case 0:
        cmdResetFehler_Click(0);
        mintResetStep = 1;
        break;
    case 1:
        cmdResetFehler_Click(1);
        mintResetStep = 2;
        break;
    default:
        cmdResetFehler_Click(2);
        mintResetStep = 0;
        cmdResetAllMessages->setEnabled(true);
        tmrResetAllMessages->stop();
        break;
    }
}
