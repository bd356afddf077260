#pragma once
// The receive path of a program's serial line: every receive event takes the pending bytes
// and restarts the 200 ms quiet time; when the line has been quiet that long, the bytes are
// scanned for the last valid frame, echoes of our own sends are dropped, and the frame is
// stamped with the time into a stored telegram. The first burst after opening or a reset is
// thrown away (it may be a fragment).
//
// Only the newest kBufferBound bytes are kept: a line that never pauses (noise, a stuck
// device) costs no more memory than that, and no real telegram comes near it. The scanner
// looks for the last frame, so the newest bytes are the ones that matter.
#include "link/bytes.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

namespace serial {
class SerialPort;
}

class ReceivePath : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kBufferBound = 8192;
    static constexpr int kQuietTimeMs = 200;

    // clock gives the local time that stamps each telegram.
    ReceivePath(serial::SerialPort& port, std::function<QDateTime()> clock, QObject* parent = nullptr);

    // The receive event: takes the pending bytes and restarts the quiet time.
    void onReceive();
    // Starts the quiet time (stop, interval, start).
    void startQuietTimer();
    // The quiet time is over: the first burst is thrown away, any later one is read.
    void quietTimeExpired();
    // Reads the burst: the bytes kept plus any still pending, scanned, filtered and stamped.
    void read();
    // Back to the state after opening: timer stopped, next burst thrown away.
    void reset();

    // The quiet timer (one-shot by hand, as the program's other link timers).
    QTimer tmrToRx;
    // The last frame written to the line; the echo filter compares with it.
    QByteArray mstrLastSent;
    // Cleared after opening and every reset; the first expiry sets it and discards its bytes.
    bool mblnFirstRead = false;

    qsizetype bufferedBytes() const { return buffer_.size(); }

signals:
    // A burst was read from the port (whether or not it held a telegram).
    void burstRead();
    // A stored telegram: the frame, its sum replaced by seven time bytes and a new sum.
    void telegramStored(const Bytes& telegram);

private:
    void takePending();

    serial::SerialPort& port_;
    std::function<QDateTime()> clock_;
    QByteArray buffer_;
};
