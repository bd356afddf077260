#include "files/error_box.h"

#include "platform/dialogs.h"

QString ErrorMessage(int number) {
    switch (number) {
    case kErrOverflow:
        return QStringLiteral("Overflow");
    case kErrFileNotFound:
        return QStringLiteral("File not found");
    case kErrDeviceIo:
        return QStringLiteral("Device I/O error");
    case kErrDiskFull:
        return QStringLiteral("Disk full");
    case kErrPermissionDenied:
        return QStringLiteral("Permission denied");
    case kErrPathFileAccess:
        return QStringLiteral("Path/File access error");
    case kErrPathNotFound:
        return QStringLiteral("Path not found");
    case kErrCannotCreateObject:
        return QStringLiteral("Cannot create the plug-in object");
    case kErrAutomation:
        return QStringLiteral("Plug-in error");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

int FileErrorNumber(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::PermissionsError:
        return kErrPermissionDenied;
    case QFileDevice::ResourceError:
        return kErrDiskFull;
    case QFileDevice::WriteError:
    case QFileDevice::ReadError:
        return kErrDeviceIo;
    default:
        return kErrPathFileAccess;
    }
}

bool ShowErrorBox(const QString& title, const QString& text) {
    static bool open = false;
    if (open)
        return false;
    open = true;
    platform::MsgBox(text, vbCritical | vbOKOnly, title);
    open = false;
    return true;
}
