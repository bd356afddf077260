#include "files/data_files.h"

#include "files/error_box.h"
#include "files/file_log.h"
#include "files/log_data.h"
#include "link/device_families.h"
#include "link/hex_text.h"
#include "platform/date_text.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr std::size_t kMaxHexData = 32767; // the writer's 16-bit index

// Writes the whole file under a temporary name beside it and renames that over `path` only
// when every byte is on disk, so a failed save leaves the old file as it was and no empty or
// half-written one. 0, or the error number of the failure.
int writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // The old file refuses before anything is written: keep the numbers a plain open gives.
        const QFileInfo old(path);
        if (old.isDir())
            return kErrPathFileAccess;
        if (old.exists() && !old.isWritable())
            return kErrPermissionDenied;
        return FileErrorNumber(file.error());
    }
    errno = 0;
    // The flush is checked here: commit() would rename a file whose last bytes did not fit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int cause = errno;
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        // A write past the room left on the disk, or past the largest file it takes.
        if (cause == ENOSPC || cause == EFBIG)
            return kErrDiskFull;
        return FileErrorNumber(error);
    }
    return file.commit() ? 0 : FileErrorNumber(file.error());
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
} // namespace

QString DeviceWord(int deviceNumber) {
    const DeviceFamily* family = FindDeviceFamily(deviceNumber);
    return family ? QString::fromLatin1(family->deviceWord) : QString();
}

QString AutoSaveName(int deviceNumber, double serialNo, const QDate& date) {
    const QString serial = QString::number(serialNo, 'g', 15);
    const QString day = QStringLiteral("%1%2%3%4")
                            .arg(date.year() / 100, 2, 10, QLatin1Char('0'))
                            .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
                            .arg(date.month(), 2, 10, QLatin1Char('0'))
                            .arg(date.day(), 2, 10, QLatin1Char('0'));
    return DeviceWord(deviceNumber) + QLatin1Char('_') + serial + QLatin1Char('_') + day +
           QStringLiteral(".tv3");
}

QString AutoSaveFolder() {
    return platform::JoinPath(platform::DataFolder(), QStringLiteral("AutoSave"));
}

QString ListFileFolder(const QString& listFile) {
    const int slash = listFile.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : listFile.left(slash + 1);
}

QString SaveLogLine(const QDateTime& when, bool saved, const QString& savedFile) {
    return platform::GeneralDateText(when) + QStringLiteral(" -> ") +
           (saved ? QString() : QStringLiteral("ERROR SAVING -> ")) + savedFile;
}

bool ParseHexDataLine(const QString& line, Bytes& data) {
    // Five characters a byte, the last blank optional: the count is the length / 5 rounded,
    // and each group is read from its first four characters only. What lies between and
    // after the groups is not read.
    const qsizetype count = (line.size() + 2) / 5;
    if (count == 0)
        return false;
    Bytes out;
    out.reserve(std::size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = 5 * i;
        if (at + 4 > line.size())
            return false; // a group cut short at the line end
        if (line[at] != QLatin1Char('&') ||
            (line[at + 1] != QLatin1Char('H') && line[at + 1] != QLatin1Char('h')))
            return false;
        const int hi = hexDigit(line[at + 2]);
        const int lo = hexDigit(line[at + 3]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(std::uint8_t(hi * 16 + lo));
    }
    data = std::move(out);
    return true;
}

QByteArray ReadDataFileLine(QIODevice& device) {
    // A piece at a time: asking for the whole bound at once sets a megabyte aside for every
    // line, however short.
    QByteArray line;
    char piece[4096];
    while (line.size() < kMaxDataLineLength) {
        // readLine keeps one byte of the room for its terminating zero.
        const qint64 room = std::min<qint64>(sizeof piece, kMaxDataLineLength - line.size() + 1);
        const qint64 got = device.readLine(piece, room);
        if (got <= 0)
            break;
        line.append(piece, qsizetype(got));
        if (line.endsWith('\n'))
            break;
    }
    return line;
}

bool ReadHexDataFile(const QString& path, Bytes& data) {
    // Only a regular file: opening a named pipe would wait for a writer, and a folder, a
    // device or a socket holds no data file.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray line = ReadDataFileLine(file);
    file.close();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return ParseHexDataLine(QString::fromLatin1(line), data);
}

bool SplitDataFile(const Bytes& data, std::vector<Bytes>& telegrams) {
    telegrams.clear();
    if (data.size() < 2 || data[0] != 0x00 || data[1] == 0x00) {
        telegrams.push_back(data);
        return true;
    }
    const std::size_t count = data[1];
    std::size_t offset = 2 + 2 * count;
    if (offset > data.size())
        return false;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t length = std::size_t(data[2 + 2 * k]) * 256 + data[3 + 2 * k];
        if (length >= 32768 || length > data.size() - offset)
            return false;
        if (length == 0)
            continue;
        telegrams.emplace_back(data.begin() + std::ptrdiff_t(offset),
                               data.begin() + std::ptrdiff_t(offset + length));
        offset += length;
    }
    return !telegrams.empty();
}

int WriteHexDataFile(const QString& path, const Bytes& data) {
    const QString folder = QFileInfo(path).absolutePath();
    if (data.size() > kMaxHexData)
        return kErrOverflow;
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return kErrPathNotFound;
    return writeWholeFile(path, (ByteArrayToHexText(data) + kCrLf).toLatin1());
}

bool SaveAsTextHex(const QString& path, const Bytes& data) {
    const int error = WriteHexDataFile(path, data);
    if (error != 0) {
        ShowErrorBox(QStringLiteral("TOLVAD 3"), path + kCrLf + kCrLf + QStringLiteral("ERROR ") +
                                                     QString::number(error) + QStringLiteral(": ") +
                                                     ErrorMessage(error));
        files::LogEvent(QStringLiteral("Error writing [") + path + QStringLiteral("]"));
        return false;
    }
    files::LogEvent(QStringLiteral("Save: File [") + path + QStringLiteral("] stored"));
    return true;
}

QString DialogFilter(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            continue;
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (pattern == QStringLiteral("*.*"))
            pattern = QStringLiteral("*");
        QString text = parts[i];
        // The text usually repeats the pattern in brackets; keep it once.
        const qsizetype bracket = text.indexOf(QLatin1Char('('));
        if (bracket >= 0)
            text = text.left(bracket).trimmed();
        entries << (text.isEmpty() ? pattern : text + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

void AutoSaveData(const Bytes& data, int deviceNumber, double serialNo, const QString& listFile,
                  bool fileLoaded, const QDateTime& now) {
    const QString name = AutoSaveName(deviceNumber, serialNo, now.date());
    if (fileLoaded)
        return; // a data file is shown: nothing of it is saved again
    if (listFile.isEmpty()) {
        SaveAsTextHex(platform::JoinPath(AutoSaveFolder(), name), data);
        return;
    }
    const QString target = ListFileFolder(listFile) + name;
    const bool saved = SaveAsTextHex(target, data);
    AppendTextLine(listFile, SaveLogLine(now, saved, target));
}
