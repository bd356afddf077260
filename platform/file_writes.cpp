/*
 * Maps failures to the classic error numbers and writes files through QSaveFile. ErrorMessage
 * gives each number its text. FileErrorNumber chooses a number from errno first and only then from
 * Qt's error kind. WriteWholeFile uses it at each step that can fail: open, write with flush, and
 * commit. WriteErrorText joins the path and the number's text for the failure box.
 */
#include "platform/file_writes.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>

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

int FileErrorNumber(QFileDevice::FileError error, int cause) {
    // errno decides first where it names a cause: ENOSPC gives 61 whatever Qt's kind. With cause 0
    // or an unlisted cause the kind decides, and any other kind gives 75.
    switch (cause) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return kErrDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return kErrPermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return kErrPathNotFound;
    default:
        break;
    }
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

namespace platform {

int WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo old(path);
    // A folder or other non-regular file at path is refused before QSaveFile touches anything.
    if (old.exists() && !old.isFile())
        return kErrPathFileAccess;
    QSaveFile file(path);
    // Cleared before each step, so a value left by earlier calls is not read as this step's cause.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int cause = errno;
        // The old file or its folder refuses before anything is written: the number a plain
        // open would give (the temporary file's own failure says less).
        const QFileInfo folder(old.absolutePath());
        // These checks run in order: a read-only existing file gives 70 before a missing folder
        // gives 76, and an unwritable folder gives 70.
        if (old.exists() && !old.isWritable())
            return kErrPermissionDenied;
        if (!folder.isDir())
            return kErrPathNotFound;
        if (!folder.isWritable())
            return kErrPermissionDenied;
        return FileErrorNumber(file.error(), cause);
    }
    errno = 0;
    // The flush is checked here: commit() would rename a file whose last bytes did not fit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int cause = errno;
        const QFileDevice::FileError error = file.error();
        // Drops the temporary file, so an old file at path stays as it was.
        file.cancelWriting();
        return FileErrorNumber(error, cause);
    }
    errno = 0;
    if (file.commit())
        return 0;
    return FileErrorNumber(file.error(), errno);
}

QString WriteErrorText(const QString& path, int number) {
    return path + QStringLiteral("\r\n\r\nERROR ") + QString::number(number) + QStringLiteral(": ") +
           ErrorMessage(number);
}

void LetFileSizeLimitFailWrites() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform
