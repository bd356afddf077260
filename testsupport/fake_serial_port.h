#pragma once
// An in-memory serial line for tests.
#include "link/serial_port.h"

#include <set>

namespace testsupport {

// An in-memory line for tests: feed bytes in, read what was written, make things fail.
class FakeSerialPort : public serial::SerialPort {
    Q_OBJECT
public:
    FakeSerialPort();

    bool open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool write(const QByteArray& data) override;
    QByteArray readAll() override;

    // Port numbers that open; all of 1..16 unless changed.
    std::set<int> openablePorts;
    // The next writes fail.
    bool failWrite = false;
    // Everything written since the last takeWritten().
    QByteArray written;
    QByteArray takeWritten();
    // Bytes arrive: they are queued and the receive event is raised when the port is open.
    void feed(const QByteArray& bytes);
    // The device disappears: the port closes and deviceLost is raised.
    void vanish();
    // What the line would show: the DTR state actually applied to the open port.
    bool appliedDtr() const { return appliedDtr_; }
    int openCount = 0;

protected:
    void applyDtr() override { appliedDtr_ = dtr(); }

private:
    bool open_ = false;
    bool appliedDtr_ = false;
    QByteArray pending_;
};

} // namespace testsupport
