#pragma once
// The serial line behind a small interface: the real adapter over QSerialPort and an
// in-memory fake for tests. Port number k (1..16) opens the device named by the setting
// [Ports] COMk, else /dev/ttyUSB(k-1). The line runs at 19200 baud, 8N1, no flow control,
// raw bytes: nothing may change or drop a byte of the data.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <set>

class QSerialPort;

namespace platform {

// The device a port number stands for; an empty text for numbers outside 1..16.
QString SerialDevicePath(int portNumber);

class SerialPort : public QObject {
    Q_OBJECT
public:
    ~SerialPort() override;

    int portNumber() const { return number_; }
    // Only takes effect at the next open.
    void setPortNumber(int number) { number_ = number; }

    // Opens the port with its number. False on failure, with errorNumber()/errorText() set.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // The wanted DTR state; applied now when open and after every successful open. A line
    // that refuses DTR (a pseudo-terminal) is not a port error.
    void setDtr(bool on);
    bool dtr() const { return dtr_; }

    // Writes all bytes; false when the port is closed or the write fails.
    virtual bool write(const QByteArray& data) = 0;
    // All pending received bytes.
    virtual QByteArray readAll() = 0;

    int errorNumber() const { return errorNumber_; }
    QString errorText() const { return errorText_; }

signals:
    // Bytes have arrived (the receive event).
    void dataReceived();
    // The device went away, or written bytes could not be sent; the port has already closed
    // itself.
    void deviceLost();

protected:
    virtual void applyDtr() = 0;
    void setError(int number, const QString& text) {
        errorNumber_ = number;
        errorText_ = text;
    }

private:
    int number_ = 1;
    bool dtr_ = false;
    int errorNumber_ = 0;
    QString errorText_;
};

// The real serial line.
class QtSerialPort : public SerialPort {
    Q_OBJECT
public:
    QtSerialPort();
    ~QtSerialPort() override;

    bool open() override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray& data) override;
    QByteArray readAll() override;

protected:
    void applyDtr() override;

private:
    void onError(int error);
    std::unique_ptr<QSerialPort> serial_;
    bool applyingDtr_ = false;
};

// An in-memory line for tests: feed bytes in, read what was written, make things fail.
class FakeSerialPort : public SerialPort {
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

} // namespace platform
