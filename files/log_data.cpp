/*
 * Appends CR LF-terminated UTF-8 lines to text files. AppendTextLineQuietly opens, writes and
 * flushes, and returns an error number. AppendTextLine creates a missing folder, turns a failure
 * into an error box and a log line, and logs success. AppendLogDataLine first confines a plug-in's
 * file name to LogData/ through LogDataFilePath.
 */
#include "files/log_data.h"

#include "files/error_box.h"
#include "files/file_log.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool reportWriteError(const QString& path, int number) {
    ShowErrorBox(QStringLiteral("TOLVAD 3"), platform::WriteErrorText(path, number));
    files::LogEvent(QStringLiteral("Error writing [") + path + QStringLiteral("]"));
    return false;
}

QString logDataFolder() {
    return platform::JoinPath(platform::DataFolder(), QStringLiteral("LogData"));
}

} // namespace

bool AppendTextLine(const QString& path, const QString& line) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return reportWriteError(path, kErrPathNotFound);
    if (const int number = AppendTextLineQuietly(path, line); number != 0)
        return reportWriteError(path, number);
    files::LogEvent(QStringLiteral("Save: File [") + path + QStringLiteral("] stored"));
    return true;
}

int AppendTextLineQuietly(const QString& path, const QString& line) {
    // A pipe or device would keep the program waiting in open() or swallow the line.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return kErrPathFileAccess;
    QFile file(path);
    // errno is cleared so that FileErrorNumber sees only what open sets; the same is done before
    // the write.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return FileErrorNumber(file.error(), errno);
    // The size before the write is the length the file is cut back to if the write or flush fails,
    // so no partial line stays behind.
    const qint64 before = file.size();
    const QByteArray bytes = (line + kCrLf).toUtf8();
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int number = FileErrorNumber(file.error(), errno);
        file.close();
        // A line cut off by a full disk would spoil the file's columns: the part goes again.
        QFile::resize(path, before);
        return number;
    }
    file.close();
    return 0;
}

QString LogDataFilePath(const QString& fileName) {
    // A refused name yields an empty path, which AppendLogDataLine reports as a file-access error
    // against the joined path.
    if (fileName.isEmpty() || QDir::isAbsolutePath(fileName) || fileName.contains(QStringLiteral("..")))
        return QString();
    return platform::JoinPath(logDataFolder(), fileName);
}

bool AppendLogDataLine(const QString& fileName, const QString& line) {
    const QString path = LogDataFilePath(fileName);
    if (path.isEmpty())
        return reportWriteError(platform::JoinPath(logDataFolder(), fileName), kErrPathFileAccess);
    const QString folder = logDataFolder();
    // The result of this mkdir is not checked: AppendTextLine checks the file's own folder again
    // and reports a failure there.
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    return AppendTextLine(path, line);
}
