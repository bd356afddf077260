#include "files/data_files.h"

#include "files/error_box.h"
#include "files/file_log.h"
#include "files/log_data.h"
#include "link/device_families.h"
#include "link/hex_text.h"
#include "link/telegram_check.h"
#include "link/telegram_frame.h"
#include "platform/date_text.h"
#include "platform/file_writes.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr std::size_t kMaxHexData = 32767; // the writer's 16-bit index
constexpr std::int64_t kStampBytes = 7;    // a stored telegram's time stamp after the frame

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

bool ReadDataFileLine(QIODevice& device, QByteArray& line) {
    // A piece at a time: asking for the whole bound at once sets a megabyte aside for every
    // line, however short.
    line.clear();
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
    // Cut at the bound with more to come: read on, the rest would be taken for a short file.
    char next;
    return line.endsWith('\n') || line.size() < kMaxDataLineLength || device.peek(&next, 1) <= 0;
}

bool ReadHexDataFile(const QString& path, Bytes& data) {
    // Only a regular file: opening a named pipe would wait for a writer, and a folder, a
    // device or a socket holds no data file.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray line;
    if (!ReadDataFileLine(file, line))
        return false;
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

bool ReadReplayableDataFile(const QString& path, std::vector<Bytes>& telegrams) {
    Bytes data;
    std::vector<Bytes> records;
    telegrams.clear();
    if (!ReadHexDataFile(path, data) || !SplitDataFile(data, records))
        return false;
    const bool list = data.size() >= 2 && data[0] == 0x00 && data[1] != 0x00;
    for (Bytes& t : records) {
        // Quenda writes the blocks its device has not sent yet as zeros: nothing to show.
        if (list && std::all_of(t.begin(), t.end(), [](std::uint8_t b) { return b == 0; }))
            continue;
        // Only what the line could have brought: a frame of a size the family sends, with
        // the seven time-stamp bytes, that the dispatcher takes.
        TelegramHeader header;
        if (CheckStoredTelegram(t, header) != TelegramVerdict::Accepted ||
            !IsAcceptedFrameSize(std::uint8_t(header.deviceNumber), std::int64_t(t.size()) - kStampBytes)) {
            telegrams.clear();
            return false;
        }
        telegrams.push_back(std::move(t));
    }
    return !telegrams.empty();
}

int WriteHexDataFile(const QString& path, const Bytes& data) {
    const QString folder = QFileInfo(path).absolutePath();
    if (data.size() > kMaxHexData)
        return kErrOverflow;
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return kErrPathNotFound;
    return platform::WriteWholeFile(path, (ByteArrayToHexText(data) + kCrLf).toLatin1());
}

bool SaveAsTextHex(const QString& path, const Bytes& data) {
    const int error = WriteHexDataFile(path, data);
    if (error != 0) {
        ShowErrorBox(QStringLiteral("TOLVAD 3"), platform::WriteErrorText(path, error));
        files::LogEvent(QStringLiteral("Error writing [") + path + QStringLiteral("]"));
        return false;
    }
    files::LogEvent(QStringLiteral("Save: File [") + path + QStringLiteral("] stored"));
    return true;
}

bool AutoSaveAsTextHex(const QString& path, const Bytes& data, const QString& title) {
    // The files whose failure has been shown; the data cycle comes back to them every pass.
    static QSet<QString> failed;
    const int error = WriteHexDataFile(path, data);
    if (error == 0) {
        failed.remove(path);
        files::LogEvent(QStringLiteral("Save: File [") + path + QStringLiteral("] stored"));
        return true;
    }
    files::LogEvent(QStringLiteral("Error writing [") + path + QStringLiteral("]"));
    if (!failed.contains(path)) {
        // Noted before the box: it runs the event loop, and the next cycle may save meanwhile.
        failed.insert(path);
        ShowErrorBox(title, platform::WriteErrorText(path, error));
    }
    return false;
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

bool AutoSaveData(const Bytes& data, int deviceNumber, double serialNo, const QString& listFile,
                  bool fileLoaded, const QDateTime& now, QString* failure) {
    const QString name = AutoSaveName(deviceNumber, serialNo, now.date());
    if (fileLoaded)
        return false; // a data file is shown: nothing of it is saved again
    if (listFile.isEmpty())
        return AutoSaveAsTextHex(platform::JoinPath(AutoSaveFolder(), name), data,
                                 QStringLiteral("TOLVAD 3"));
    // Quiet writes: a folder that refuses one device refuses the next as well, and the scan
    // says so once.
    auto written = [failure](const QString& path, int error) {
        if (error == 0) {
            files::LogEvent(QStringLiteral("Save: File [") + path + QStringLiteral("] stored"));
            return true;
        }
        files::LogEvent(QStringLiteral("Error writing [") + path + QStringLiteral("]"));
        if (failure && failure->isEmpty())
            *failure = platform::WriteErrorText(path, error);
        return false;
    };
    const QString target = ListFileFolder(listFile) + name;
    const bool saved = written(target, WriteHexDataFile(target, data));
    const bool listed = written(listFile, AppendTextLineQuietly(listFile, SaveLogLine(now, saved, target)));
    return saved && listed;
}
