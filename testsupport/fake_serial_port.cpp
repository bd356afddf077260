/*
 * Implements an in-memory SerialPort. open succeeds only for numbers in openablePorts, writes
 * append to a buffer that the test takes out, and bytes fed in wait in a queue until readAll
 * empties it.
 */
#include "testsupport/fake_serial_port.h"

namespace testsupport {

FakeSerialPort::FakeSerialPort() {
    for (int k = 1; k <= 16; ++k)
        openablePorts.insert(k);
}

bool FakeSerialPort::open() {
    if (open_)
        return true;
    if (!openablePorts.count(portNumber())) {
        setError(1, QStringLiteral("COM%1: No such device").arg(portNumber()));
        return false;
    }
    open_ = true;
    ++openCount;
    setError(0, QString());
    applyDtr();
    return true;
}

void FakeSerialPort::close() {
    open_ = false;
    // Closing drops unread bytes, so a reopened port starts with an empty queue.
    pending_.clear();
}

bool FakeSerialPort::write(const QByteArray& data) {
    if (!open_ || failWrite)
        return false;
    written += data;
    return true;
}

QByteArray FakeSerialPort::readAll() {
    if (!open_)
        return QByteArray();
    QByteArray b = pending_;
    pending_.clear();
    return b;
}

QByteArray FakeSerialPort::takeWritten() {
    QByteArray b = written;
    written.clear();
    return b;
}

void FakeSerialPort::feed(const QByteArray& bytes) {
    // Bytes fed to a closed port are dropped, and no signal is raised.
    if (!open_)
        return;
    pending_ += bytes;
    emit dataReceived();
}

void FakeSerialPort::vanish() {
    if (!open_)
        return;
    close();
    emit deviceLost();
}

} // namespace testsupport
