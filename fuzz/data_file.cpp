// The data-file reader and the telegram-list splitter on any bytes, and the round trip: what
// SaveAsTextHex writes reads back the same with CR LF, LF, no line end, no last blank and in
// lower case.
#include "files/data_files.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "link/hex_text.h"
#include "platform/dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {

QString scratchFile(const char* name) {
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid(), "no scratch folder");
    return dir.filePath(QString::fromLatin1(name));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
               "scratch file not written");
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly), "scratch file not read");
    return file.readAll();
}

// The first line as the reader sees it: up to the first LF, without the CRs before it; none
// when the line with its LF is longer than the reader's bound.
std::optional<QByteArray> firstLine(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n') + 1;
    if (end > kMaxDataLineLength)
        return std::nullopt;
    QByteArray line = bytes.left(end);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

// A list: 00, N, N lengths below 32768, the telegrams back to back; a zero length is skipped
// and a list without a telegram is refused. Anything else is one telegram.
bool referenceSplit(const Bytes& data, std::vector<Bytes>& telegrams) {
    telegrams.clear();
    const bool isList = data.size() >= 2 && data[0] == 0x00 && data[1] != 0x00;
    if (!isList) {
        telegrams.push_back(data);
        return true;
    }
    // First the whole table of lengths, then the telegrams one after the other.
    const std::size_t count = data[1];
    if (data.size() < 2 + 2 * count)
        return false;
    std::vector<std::size_t> lengths;
    std::size_t total = 0;
    for (std::size_t k = 0; k < count; ++k) {
        lengths.push_back(std::size_t(data[2 + 2 * k]) << 8 | data[3 + 2 * k]);
        if (lengths.back() > 32767)
            return false;
        total += lengths.back();
    }
    if (2 + 2 * count + total > data.size())
        return false;
    auto at = data.begin() + std::ptrdiff_t(2 + 2 * count);
    for (std::size_t length : lengths) {
        if (length != 0)
            telegrams.emplace_back(at, at + std::ptrdiff_t(length));
        at += std::ptrdiff_t(length);
    }
    return !telegrams.empty();
}

void expectReadBack(const QByteArray& fileText, const Bytes& data, const char* what) {
    const QString path = scratchFile("variant.tv3");
    writeFile(path, fileText);
    Bytes read;
    FUZZ_CHECK(ReadHexDataFile(path, read) && read == data, what);
}

} // namespace

namespace fuzz {

int DataFileTarget(const std::uint8_t* data, std::size_t size) {
    // A failed save would show a box; here it is a finding.
    platform::DialogHandlers handlers;
    handlers.msgBox = [](const QString&, int, const QString&) -> int {
        Fail("a save failed", __FILE__, __LINE__);
    };
    const platform::DialogHandlers previous = platform::SetDialogHandlers(handlers);

    const Bytes bytes(data, data + size);
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));

    // Any bytes as a line: what parses is five characters a byte, each group "&H" and its two
    // hex digits.
    const QString line = QString::fromLatin1(raw);
    Bytes parsed;
    if (ParseHexDataLine(line, parsed)) {
        FUZZ_CHECK(qsizetype(parsed.size()) == (line.size() + 2) / 5, "wrong number of bytes from a line");
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            const QString group = line.mid(qsizetype(5 * i), 4).toUpper();
            FUZZ_CHECK(group == QStringLiteral("&H%1").arg(parsed[i], 2, 16, QLatin1Char('0')).toUpper(),
                       "a byte differs from its group");
        }
    }

    // Any bytes as a file: the reader takes the first line, whatever follows it.
    const QString rawPath = scratchFile("raw.tv3");
    writeFile(rawPath, raw);
    Bytes fromFile;
    Bytes fromLine;
    const bool fileRead = ReadHexDataFile(rawPath, fromFile);
    const std::optional<QByteArray> line1 = firstLine(raw);
    FUZZ_CHECK(fileRead == (line1 && ParseHexDataLine(QString::fromLatin1(*line1), fromLine)) &&
                   (!fileRead || fromFile == fromLine),
               "the file reader differs from the parser of its first line");

    // Any bytes as file data: the splitter against the list rules.
    std::vector<Bytes> telegrams;
    std::vector<Bytes> expected;
    const bool split = SplitDataFile(bytes, telegrams);
    FUZZ_CHECK(split == referenceSplit(bytes, expected) && (!split || telegrams == expected),
               "SplitDataFile differs from the list rules");

    // Write, then read back in every form a technician's file may take.
    if (bytes.size() <= 32767) {
        const QString saved = scratchFile("saved.tv3");
        FUZZ_CHECK(SaveAsTextHex(saved, bytes), "SaveAsTextHex failed");
        const QByteArray text = readFile(saved);
        FUZZ_CHECK(text == (ByteArrayToHexText(bytes) + QStringLiteral("\r\n")).toLatin1(),
                   "SaveAsTextHex wrote another line");
        Bytes read;
        if (bytes.size() <= 2) {
            FUZZ_CHECK(!ReadHexDataFile(saved, read), "an empty data line was read");
        } else {
            FUZZ_CHECK(ReadHexDataFile(saved, read) && read == bytes, "CR LF file does not read back");
            QByteArray body = text;
            body.chop(2);
            expectReadBack(body + '\n', bytes, "LF file does not read back");
            expectReadBack(body, bytes, "file without a line end does not read back");
            expectReadBack(body.first(body.size() - 1), bytes,
                           "line without its last blank does not read back");
            expectReadBack(body.toLower() + "\r\n", bytes, "lower-case file does not read back");
        }
    }

    platform::SetDialogHandlers(previous);
    return 0;
}

} // namespace fuzz
