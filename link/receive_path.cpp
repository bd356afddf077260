/*
 * Collects the port's bytes into a bounded buffer on each receive event and restarts the quiet
 * timer. When the timer fires, the first burst after opening or a reset is thrown away, and each
 * later burst goes to StoreBurstLogged, whose stored telegram is emitted.
 */
#include "link/receive_path.h"

#include "link/hex_text.h"
#include "link/link_log.h"
#include "link/serial_port.h"
#include "link/stored_telegram.h"

ReceivePath::ReceivePath(serial::SerialPort& port, std::function<QDateTime()> clock, QObject* parent)
    : QObject(parent), port_(port), clock_(std::move(clock)) {
    tmrToRx.setTimerType(Qt::PreciseTimer);
    connect(&tmrToRx, &QTimer::timeout, this, &ReceivePath::quietTimeExpired);
}

void ReceivePath::takePending() {
    buffer_ += port_.readAll();
    // Trims from the front so the newest kBufferBound bytes stay; for example, 8200 bytes lose
    // their first 8.
    if (buffer_.size() > kBufferBound)
        buffer_.remove(0, buffer_.size() - kBufferBound);
}

void ReceivePath::onReceive() {
    takePending();
    startQuietTimer();
}

void ReceivePath::startQuietTimer() {
    tmrToRx.stop();
    tmrToRx.setInterval(kQuietTimeMs);
    tmrToRx.start();
}

void ReceivePath::quietTimeExpired() {
    tmrToRx.stop();
    if (!port_.isOpen()) {
        buffer_.clear();
        return;
    }
    if (!mblnFirstRead) {
        mblnFirstRead = true;
        // Takes the still-pending bytes first, so the whole first burst is discarded, not just the
        // part already buffered.
        takePending();
        qCDebug(lcLink) << "first burst after opening thrown away:" << buffer_.size() << "bytes";
        buffer_.clear();
        return;
    }
    read();
}

void ReceivePath::read() {
    if (!port_.isOpen())
        return;
    takePending();
    const Bytes burst(buffer_.begin(), buffer_.end());
    buffer_.clear();
    qCDebug(lcLinkRaw).noquote() << "burst of" << burst.size() << "bytes:" << StringToHex(burst);
    // Emitted before any frame checks, so listeners hear of every burst, even one that is later
    // dropped.
    emit burstRead();

    Bytes stored;
    if (!StoreBurstLogged(burst, mstrLastSent, clock_(), stored, "echo of our own send"))
        return;
    emit telegramStored(stored);
}

void ReceivePath::reset() {
    tmrToRx.stop();
    mblnFirstRead = false;
    buffer_.clear();
}
