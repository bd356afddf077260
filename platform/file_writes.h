#pragma once
// Writing files and saying why a write failed: the error numbers technicians know from the
// classic programs, the writer that replaces a file whole or not at all, the text of a failed
// write's box, and the start-up step that lets a write past the file-size limit fail like a
// full disk instead of ending the program.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Error numbers the programs report, with the classic numbering technicians know.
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

// The error number for a failed file operation: from the system's reason (errno) where it
// tells more than Qt's kind of failure (a full disk, the file-size limit, no write access).
int FileErrorNumber(QFileDevice::FileError error, int cause = 0);

namespace platform {

// Writes the whole file under a temporary name beside it and renames that over `path` only
// when every byte is on disk, so a failed write leaves an old file as it was and no empty or
// half-written one. What exists there and is no regular file is refused untouched. 0, or the
// error number of the failure (61 for a full disk or the file-size limit, 70 for a folder or
// file without write access).
int WriteWholeFile(const QString& path, const QByteArray& bytes);

// The text of a failed write's box: the path, two line breaks, "ERROR ", the number, ": " and
// its message.
QString WriteErrorText(const QString& path, int number);

// Ignores SIGXFSZ: a write past the file-size limit (ulimit -f) then fails with EFBIG like a
// write to a full disk, and the program says so instead of being killed. Called at start-up.
void LetFileSizeLimitFailWrites();

} // namespace platform
