#include "link/serial_port.h"

#include "link/link_log.h"

#include <QEvent>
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
    stopWatching();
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
    ++openCount_;
    watchForHangUp();
    return true;
}

void QtSerialPort::close() {
    stopWatching();
    if (serial_->isOpen())
        serial_->close();
}

// QSerialPort reads a hung-up line (the other end of a pseudo-terminal closed, an adapter gone)
// as end-of-file again and again, and whether it calls that an error depends on whatever errno
// held last. Its own read notifier wakes for the hang-up: look at the descriptor there. A second
// notifier on the same descriptor is not an option: Qt's own event dispatcher (without GLib)
// keeps one per descriptor and stops reading the line.
void QtSerialPort::watchForHangUp() {
    stopWatching();
    const auto notifiers = serial_->findChildren<QSocketNotifier*>();
    for (QSocketNotifier* n : notifiers) {
        if (n->type() == QSocketNotifier::Read && n->socket() == serial_->handle()) {
            readNotifier_ = n;
            n->installEventFilter(this);
            return;
        }
    }
    qCWarning(lcLink) << "no read notifier on" << serial_->portName()
                      << "- a hang-up is seen only when the line reports an error";
}

void QtSerialPort::stopWatching() {
    if (readNotifier_)
        readNotifier_->removeEventFilter(this);
    readNotifier_ = nullptr;
}

bool QtSerialPort::hungUp() const {
    pollfd p{int(serial_->handle()), POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

bool QtSerialPort::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::SockAct || watched != readNotifier_ || !serial_->isOpen() || !hungUp())
        return false;
    // A hung-up line stays readable with nothing to read: stop its notifier so that nothing
    // spins, and keep QSerialPort from reading it. The port is closed once this wake-up is done
    // (closing deletes the notifier that is being served now), and the loss is said once.
    readNotifier_->setEnabled(false);
    QMetaObject::invokeMethod(
        this,
        [this, open = openCount_] {
            if (open == openCount_ && serial_->isOpen())
                lose(QSerialPort::ResourceError, QStringLiteral("device no longer available"));
        },
        Qt::QueuedConnection);
    return true;
}

void QtSerialPort::lose(int error, const QString& text) {
    setError(error, text);
    serial_->clearError();
    stopWatching();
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
