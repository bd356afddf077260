#pragma once
// The host's critical-stop boxes and the error numbers and texts they show.
#include <QFileDevice>
#include <QString>

// Error numbers the host reports, with the classic numbering technicians know.
enum HostErrorNumber : int {
    kErrOverflow = 6,
    kErrFileNotFound = 53,
    kErrDeviceIo = 57,
    kErrDiskFull = 61,
    kErrPermissionDenied = 70,
    kErrPathFileAccess = 75,
    kErrPathNotFound = 76,
    kErrCannotCreateObject = 429,
    kErrAutomation = 440,
};

// The standard message of an error number ("Path not found").
QString ErrorMessage(int number);

// The error number for a failed file operation.
int FileErrorNumber(QFileDevice::FileError error);

// Critical-stop box with an OK button. While one of these boxes is open, a second one is
// not stacked on top (a logging plug-in sends lines continually); returns false then.
bool ShowErrorBox(const QString& title, const QString& text);
