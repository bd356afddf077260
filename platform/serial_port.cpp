/*
 * Serial lines behind a common SerialPort base. QtSerialPort drives a QSerialPort at 19200 baud, 8
 * data bits, no parity, one stop bit and no flow control, while FakeSerialPort keeps written and
 * fed bytes in memory. Both report arriving data through dataReceived and a vanished device
 * through deviceLost. The base keeps the DTR setting so that each open applies it. On a closed
 * line, write returns false and readAll returns nothing.
 */
#include "platform/serial_port.h"

#include "platform/settings_store.h"

#include <QSerialPort>

namespace platform {

// Example: port 3 without a setting gives /dev/ttyUSB2; port 0 or 17 gives an empty path, which
// open reports as an invalid port number.
QString SerialDevicePath(int portNumber) {
    if (portNumber < 1 || portNumber > 16)
        return QString();
    const QString name = QStringLiteral("COM%1").arg(portNumber);
    const auto configured = ReadSettingText(QStringLiteral("Ports"), name);
    if (configured && !configured->trimmed().isEmpty())
        return configured->trimmed();
    return QStringLiteral("/dev/ttyUSB%1").arg(portNumber - 1);
}

SerialPort::~SerialPort() = default;

void SerialPort::setDtr(bool on) {
    // The setting is stored even while the line is closed, so the next open applies it.
    dtr_ = on;
    if (isOpen())
        applyDtr();
}

// ---- the real line ----

QtSerialPort::QtSerialPort() : serial_(std::make_unique<QSerialPort>()) {
    connect(serial_.get(), &QSerialPort::readyRead, this, &SerialPort::dataReceived);
    connect(serial_.get(), &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { onError(int(e)); });
}

QtSerialPort::~QtSerialPort() {
    // No signals into a half-destroyed object.
    serial_->disconnect(this);
    if (serial_->isOpen())
        serial_->close();
}

bool QtSerialPort::open() {
    // Opening an already open port returns true without reconfiguring it or touching the stored
    // error.
    if (serial_->isOpen())
        return true;
    const QString path = SerialDevicePath(portNumber());
    if (path.isEmpty()) {
        setError(int(QSerialPort::DeviceNotFoundError),
                 QStringLiteral("Invalid port number %1").arg(portNumber()));
        return false;
    }
    serial_->setPortName(path);
    if (!serial_->open(QIODevice::ReadWrite)) {
        // The message starts with the device path, e.g. "/dev/ttyUSB0: ...". The base keeps this
        // error after clearError resets QSerialPort's own.
        setError(int(serial_->error()), path + QStringLiteral(": ") + serial_->errorString());
        serial_->clearError();
        return false;
    }
    // && stops at the first setting that fails, so the error read next belongs to that setting.
    const bool configured =
        serial_->setBaudRate(QSerialPort::Baud19200) && serial_->setDataBits(QSerialPort::Data8) &&
        serial_->setParity(QSerialPort::NoParity) && serial_->setStopBits(QSerialPort::OneStop) &&
        serial_->setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        setError(int(serial_->error()), path + QStringLiteral(": ") + serial_->errorString());
        serial_->clearError();
        // Closing here means a half-configured port is never left open: the caller gets false and
        // isOpen() is false.
        serial_->close();
        return false;
    }
    // A successful open clears any earlier error before DTR is applied.
    setError(0, QString());
    applyDtr();
    return true;
}

void QtSerialPort::close() {
    if (serial_->isOpen())
        serial_->close();
}

bool QtSerialPort::isOpen() const {
    return serial_->isOpen();
}

void QtSerialPort::applyDtr() {
    if (!serial_->isOpen())
        return;
    // A pseudo-terminal has no DTR line; its refusal must not count as a port error.
    applyingDtr_ = true;
    serial_->setDataTerminalReady(dtr());
    applyingDtr_ = false;
    serial_->clearError();
}

bool QtSerialPort::write(const QByteArray& data) {
    if (!serial_->isOpen())
        return false;
    const qint64 n = serial_->write(data);
    // A short write counts as a failure but leaves the line open; the caller decides what follows.
    if (n != data.size()) {
        setError(int(serial_->error()), serial_->errorString());
        return false;
    }
    return true;
}

QByteArray QtSerialPort::readAll() {
    if (!serial_->isOpen())
        return QByteArray();
    return serial_->readAll();
}

void QtSerialPort::onError(int error) {
    if (error == QSerialPort::NoError || applyingDtr_)
        return;
    // Only resource and write errors on an open port close it; every other error is ignored here
    // and leaves the stored error unchanged.
    const bool lost = error == QSerialPort::ResourceError || error == QSerialPort::WriteError;
    if (lost && serial_->isOpen()) {
        // The device vanished (adapter unplugged, other end of a pseudo-terminal closed), or
        // buffered bytes could not be written: either way the line is no longer usable.
        setError(error, serial_->errorString());
        serial_->clearError();
        // Closing before deviceLost is emitted means a handler already sees isOpen() false and may
        // call open again.
        serial_->close();
        emit deviceLost();
    }
}

// ---- the fake line ----

FakeSerialPort::FakeSerialPort() {
    // All sixteen ports open by default; removing a number from openablePorts makes open fail for
    // it.
    for (int k = 1; k <= 16; ++k)
        openablePorts.insert(k);
}

bool FakeSerialPort::open() {
    if (open_)
        return true;
    // Error code 1 with a COMk text marks a device that cannot be opened.
    if (!openablePorts.count(portNumber())) {
        setError(1, QStringLiteral("COM%1: No such device").arg(portNumber()));
        return false;
    }
    open_ = true;
    // openCount counts only real opens, not repeated calls on a line that is already open.
    ++openCount;
    setError(0, QString());
    applyDtr();
    return true;
}

void FakeSerialPort::close() {
    open_ = false;
    // Bytes fed but not yet read are dropped on close, as with a line that goes away.
    pending_.clear();
}

bool FakeSerialPort::write(const QByteArray& data) {
    // With failWrite set, writes fail without an error being set.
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
    if (!open_)
        return;
    pending_ += bytes;
    // dataReceived fires on each feed; readAll then returns everything fed since the last read.
    emit dataReceived();
}

void FakeSerialPort::vanish() {
    if (!open_)
        return;
    // The line closes first and deviceLost follows, in the same order as QtSerialPort::onError.
    close();
    emit deviceLost();
}

} // namespace platform
