#include "link/serial_port.h"

#include "link/link_log.h"

#include <QSerialPort>
#include <QSocketNotifier>

#include <poll.h>

namespace serial {

SerialPort::~SerialPort() = default;

void SerialPort::setDtr(bool on) {
    dtr_ = on;
    if (isOpen())
        applyDtr();
}

// ---- the real line ----

QtSerialPort::QtSerialPort(DevicePathResolver devicePath)
    : devicePath_(std::move(devicePath)), serial_(std::make_unique<QSerialPort>()) {
    connect(serial_.get(), &QSerialPort::readyRead, this, &SerialPort::dataReceived);
    connect(serial_.get(), &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { onError(int(e)); });
}

QtSerialPort::~QtSerialPort() {
    // No signals into a half-destroyed object.
    serial_->disconnect(this);
    stopHangUpWatch();
    if (serial_->isOpen())
        serial_->close();
}

bool QtSerialPort::open() {
    if (serial_->isOpen())
        return true;
    const QString path = devicePath_ ? devicePath_(portNumber()) : QString();
    if (path.isEmpty()) {
        setError(int(QSerialPort::DeviceNotFoundError),
                 QStringLiteral("Invalid port number %1").arg(portNumber()));
        return false;
    }
    serial_->setPortName(path);
    if (!serial_->open(QIODevice::ReadWrite)) {
        setError(int(serial_->error()), path + QStringLiteral(": ") + serial_->errorString());
        serial_->clearError();
        return false;
    }
    const bool configured =
        serial_->setBaudRate(QSerialPort::Baud19200) && serial_->setDataBits(QSerialPort::Data8) &&
        serial_->setParity(QSerialPort::NoParity) && serial_->setStopBits(QSerialPort::OneStop) &&
        serial_->setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        setError(int(serial_->error()), path + QStringLiteral(": ") + serial_->errorString());
        serial_->clearError();
        serial_->close();
        return false;
    }
    setError(0, QString());
    applyDtr();
    // QSerialPort reads a hung-up line (the other end of a pseudo-terminal closed, an adapter
    // gone) as end-of-file again and again, without an error it would report; watch the
    // descriptor ourselves so that the loss is seen at once.
    hangUpWatch_ = new QSocketNotifier(serial_->handle(), QSocketNotifier::Read, this);
    connect(hangUpWatch_, &QSocketNotifier::activated, this, &QtSerialPort::checkHangUp);
    return true;
}

void QtSerialPort::close() {
    stopHangUpWatch();
    if (serial_->isOpen())
        serial_->close();
}

void QtSerialPort::stopHangUpWatch() {
    if (!hangUpWatch_)
        return;
    // It may be the notifier whose signal is running now.
    hangUpWatch_->setEnabled(false);
    hangUpWatch_->deleteLater();
    hangUpWatch_ = nullptr;
}

void QtSerialPort::checkHangUp() {
    if (!serial_->isOpen())
        return;
    pollfd p{int(serial_->handle()), POLLIN, 0};
    if (::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
        lose(QSerialPort::ResourceError, QStringLiteral("device no longer available"));
}

void QtSerialPort::lose(int error, const QString& text) {
    setError(error, text);
    serial_->clearError();
    stopHangUpWatch();
    serial_->close();
    emit deviceLost();
}

bool QtSerialPort::isOpen() const {
    return serial_->isOpen();
}

void QtSerialPort::applyDtr() {
    if (!serial_->isOpen())
        return;
    // A pseudo-terminal has no DTR line; its refusal must not count as a port error.
    applyingDtr_ = true;
    const bool applied = serial_->setDataTerminalReady(dtr());
    applyingDtr_ = false;
    qCDebug(lcLink) << "DTR" << (dtr() ? "on" : "off") << (applied ? "" : "(refused by the line)");
    serial_->clearError();
}

bool QtSerialPort::write(const QByteArray& data) {
    if (!serial_->isOpen())
        return false;
    const qint64 n = serial_->write(data);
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
    const bool lost = error == QSerialPort::ResourceError || error == QSerialPort::WriteError;
    if (lost && serial_->isOpen()) {
        // The device vanished (adapter unplugged, other end of a pseudo-terminal closed), or
        // buffered bytes could not be written: either way the line is no longer usable.
        // The system's text of a vanished device is whatever errno held last; say what it is.
        lose(error, error == QSerialPort::ResourceError
                        ? QStringLiteral("device no longer available")
                        : QStringLiteral("write failed: ") + serial_->errorString());
    }
}

} // namespace serial
