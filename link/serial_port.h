#pragma once
// The serial line behind a small interface, and the real adapter over QSerialPort (the
// in-memory fake for tests is testsupport/fake_serial_port.h). Which device a port number
// opens is the caller's choice (a path resolver). The line runs at 19200 baud, 8N1, no flow
// control, raw bytes: nothing may change or drop a byte of the data.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QSerialPort;
class QSocketNotifier;

namespace serial {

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
    // devicePath gives the device of a port number, empty for a number without one.
    using DevicePathResolver = std::function<QString(int portNumber)>;
    explicit QtSerialPort(DevicePathResolver devicePath);
    ~QtSerialPort() override;

    bool open() override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray& data) override;
    QByteArray readAll() override;

protected:
    void applyDtr() override;
    // Sees each wake-up of QSerialPort's own read notifier before QSerialPort reads.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onError(int error);
    // A line whose other end hung up reads end-of-file for ever without an error: seen on the
    // descriptor's wake-ups, through QSerialPort's own notifier.
    void watchForHangUp();
    void stopWatching();
    bool hungUp() const;
    void lose(int error, const QString& text);
    DevicePathResolver devicePath_;
    std::unique_ptr<QSerialPort> serial_;
    QPointer<QSocketNotifier> readNotifier_;
    // Counts the opens, so that a loss queued for one open never closes the next.
    int openCount_ = 0;
    bool applyingDtr_ = false;
};

} // namespace serial
