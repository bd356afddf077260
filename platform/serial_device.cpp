/*
 * Resolves a port number to its device. A non-blank [Ports] COMk setting wins after trimming;
 * otherwise port 1 maps to /dev/ttyUSB0 and port 16 to /dev/ttyUSB15.
 */
#include "platform/serial_device.h"

#include "platform/settings_store.h"

namespace platform {

QString SerialDevicePath(int portNumber) {
    if (portNumber < 1 || portNumber > 16)
        return QString();
    const QString name = QStringLiteral("COM%1").arg(portNumber);
    const auto configured = ReadSettingText(QStringLiteral("Ports"), name);
    if (configured && !configured->trimmed().isEmpty())
        return configured->trimmed();
    return QStringLiteral("/dev/ttyUSB%1").arg(portNumber - 1);
}

} // namespace platform
