#include "platform/port_note.h"

#include "platform/serial_device.h"

#include <QWidget>

namespace platform {

namespace {
QString portName(int number) {
    return QStringLiteral("COM") + QString::number(number);
}
} // namespace

QString PortWithDevice(int portNumber) {
    return portName(portNumber) + QStringLiteral(" (") + SerialDevicePath(portNumber) + QStringLiteral(")");
}

void PortCaptionNote::show(QWidget& own, const std::vector<QWidget*>& deviceWindows, int portNumber,
                           const QString& text) {
    if (suffix_.isEmpty())
        plainCaption_ = own.windowTitle();
    const QString suffix = text.isEmpty()
                               ? QString()
                               : QStringLiteral(" - ") + portName(portNumber) + QStringLiteral(": ") + text;
    for (QWidget* w : deviceWindows) {
        QString title = w->windowTitle();
        if (!suffix_.isEmpty() && title.endsWith(suffix_))
            title.chop(suffix_.size());
        w->setWindowTitle(title + suffix);
    }
    suffix_ = suffix;
    own.setWindowTitle(plainCaption_ + suffix_);
}

void PortCaptionNote::keep(QWidget& own) {
    if (suffix_.isEmpty() || own.windowTitle().endsWith(suffix_))
        return;
    plainCaption_ = own.windowTitle();
    own.setWindowTitle(plainCaption_ + suffix_);
}

} // namespace platform
