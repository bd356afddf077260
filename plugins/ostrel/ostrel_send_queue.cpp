#include "plugins/ostrel/ostrel_send_queue.h"

namespace {

// Like the classic timer: enabling a running timer does not restart its count.
void enable(QTimer* timer) {
    if (!timer->isActive())
        timer->start();
}

} // namespace

OstrelSendQueue::OstrelSendQueue(QObject* parent)
    : QObject(parent), tmrAutoSend(new QTimer(this)), tmrTimeout(new QTimer(this)) {
    tmrAutoSend->setObjectName(QStringLiteral("tmrAutoSend"));
    tmrTimeout->setObjectName(QStringLiteral("tmrTimeout"));
    tmrAutoSend->setInterval(kAutoSendMs);
    tmrTimeout->setInterval(kTimeoutMs);
    connect(tmrAutoSend, &QTimer::timeout, this, &OstrelSendQueue::tmrAutoSend_Timer);
    connect(tmrTimeout, &QTimer::timeout, this, &OstrelSendQueue::tmrTimeout_Timer);
}

void OstrelSendQueue::Load() {
    tmrAutoSend->setInterval(kAutoSendMs);
    tmrTimeout->setInterval(kTimeoutMs);
    tmrTimeout->stop();
    enable(tmrAutoSend);
}

void OstrelSendQueue::SendCommand(std::int16_t intCmd, double dblSerialNo) {
    mintCmd = intCmd;
    mdblSerialNo = dblSerialNo;
}

void OstrelSendQueue::ReadyToSend(bool blnReady) {
    mblnReady = blnReady;
}

void OstrelSendQueue::ResetTimeout(bool blnReset) {
    if (blnReset)
        mblnTimeout = false;
}

void OstrelSendQueue::RunTimers() {
    enable(tmrAutoSend);
    enable(tmrTimeout);
}

void OstrelSendQueue::StopTimers() {
    tmrAutoSend->stop();
    tmrTimeout->stop();
}

void OstrelSendQueue::tmrAutoSend_Timer() {
    if (!mblnReady)
        return;
    // The repeat counts its 800 ms from this send.
    tmrTimeout->start();
    mblnReady = false;
    const std::int16_t sent = mintCmd;
    emit NotifySendCommand(sent, mdblSerialNo);
    // The handler may have queued a follow-up read; the repeat is of what went out now.
    mintLastCmd = sent;
}

void OstrelSendQueue::tmrTimeout_Timer() {
    emit NotifySendCommand(mintLastCmd, mdblSerialNo);
}
