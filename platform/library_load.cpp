/*
 * Judges library files in two ways: by reading their ELF headers itself, and by reading the error
 * text the loader gave. readElf walks a 64-bit little-endian file's program header table, checks
 * that each loaded and dynamic part lies inside the file, and then reads the needed names through
 * the string table. FindDamagedLibraryFile and FindCutShortLibrary build on it.
 * ReadLibraryLoadError splits the loader's words, checks the named file on disk and picks a kind
 * by matching known phrases.
 */
#include "platform/library_load.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <cstring>
#include <vector>

namespace platform {

namespace {

// The text inside the parentheses that close errorString (they may hold parentheses too);
// empty when it does not end so.
QString loaderWords(const QString& errorString) {
    // Trimmed first, so a trailing newline or blank does not hide the closing parenthesis.
    const QString text = errorString.trimmed();
    if (!text.endsWith(QLatin1Char(')')))
        return QString();
    int depth = 0;
    // Scans back from the end, counting closers against openers, so the text runs from the opener
    // that matches the last ')': "load failed (b.so: bad (x))" gives "b.so: bad (x)".
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] == QLatin1Char(')'))
            ++depth;
        else if (text[i] == QLatin1Char('(') && --depth == 0)
            return text.mid(i + 1, text.size() - i - 2);
    }
    return QString();
}

// Why a file that starts with head (its first 64 bytes) is no library image; empty when it may
// be one. An ELF header is 52 bytes, or 64 for a 64-bit file.
QString notALibraryImage(const QByteArray& head) {
    if (head.isEmpty())
        return QStringLiteral("empty");
    if (!head.startsWith("\x7f"
                         "ELF"))
        return QStringLiteral("no ELF header");
    // Byte 4 is the ELF class: 2 means 64-bit and needs 64 bytes, any other value 52, so a 40-byte
    // file of class 1 is too short.
    if (head.size() < (head.size() > 4 && head[4] == 2 ? 64 : 52))
        return QStringLiteral("too short for its ELF header");
    return QString();
}

bool isLibraryImage(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && notALibraryImage(f.read(64)).isEmpty();
}

// The path with links resolved, as far as it exists.
QString wholePath(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A path that does not exist has no canonical form, so it falls back to its cleaned absolute
    // path and can still be compared.
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

bool saysAny(const QString& words, std::initializer_list<const char*> marks) {
    for (const char* mark : marks) {
        if (words.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

template <class T> T valueAt(const QByteArray& bytes, qsizetype offset) {
    T value{};
    // Fields past the end of bytes read as zero instead of failing, so a short read gives zero
    // fields.
    if (offset >= 0 && offset + qsizetype(sizeof value) <= bytes.size())
        std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

struct Segment {
    quint64 offset = 0;
    quint64 fileSize = 0;
    quint64 address = 0;
};

struct ElfImage {
    bool whole = true;  // every part the loader maps lies inside the file
    QStringList needed; // the libraries it names as needed
};

// A 64-bit little-endian ELF file's loaded parts and needed libraries; none for anything else.
std::optional<ElfImage> readElf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const quint64 size = quint64(f.size());
    const QByteArray head = f.read(64);
    // Only a whole 64-byte header of class 64-bit (byte 4 is 2) with little-endian data (byte 5 is
    // 1) is read further; anything else gets no result.
    if (head.size() < 64 ||
        !head.startsWith("\x7f"
                         "ELF") ||
        head[4] != 2 || head[5] != 1)
        return std::nullopt;
    // The standard header fields: program header table offset, entry size and entry count.
    const auto tableOffset = valueAt<quint64>(head, 32);
    const auto entrySize = valueAt<quint16>(head, 54);
    const auto entries = valueAt<quint16>(head, 56);
    // An entry under 56 bytes cannot hold a 64-bit program header. The checks subtract instead of
    // add, so huge values cannot overflow: with size 1000 and offset 900, two 56-byte entries need
    // 112 of the 100 bytes left, so the file is not whole.
    if (entrySize < 56 || tableOffset > size || quint64(entrySize) * entries > size - tableOffset)
        return ElfImage{false, {}};
    f.seek(qint64(tableOffset));
    const QByteArray table = f.read(qint64(entrySize) * entries);
    std::vector<Segment> loads;
    std::optional<Segment> dynamic;
    for (int i = 0; i < entries; ++i) {
        const qsizetype at = qsizetype(i) * entrySize;
        const auto type = valueAt<quint32>(table, at);
        // Program header fields: file offset at 8, size in the file at 32, virtual address at 16.
        const Segment segment{valueAt<quint64>(table, at + 8), valueAt<quint64>(table, at + 32),
                              valueAt<quint64>(table, at + 16)};
        if (type != 1 && type != 2) // PT_LOAD, PT_DYNAMIC
            continue;
        // Same subtracting test as for the table: a part that reaches past the file's end marks
        // the file cut short.
        if (segment.offset > size || segment.fileSize > size - segment.offset)
            return ElfImage{false, {}};
        if (type == 1)
            loads.push_back(segment);
        else
            dynamic = segment;
    }
    ElfImage image;
    if (!dynamic)
        return image;
    f.seek(qint64(dynamic->offset));
    const QByteArray entriesOfDynamic = f.read(qint64(dynamic->fileSize));
    quint64 strings = 0;
    quint64 stringsSize = 0;
    std::vector<quint64> needed;
    // Each dynamic entry is 16 bytes, a signed tag and then its value; a partial entry at the end
    // is ignored.
    for (qsizetype at = 0; at + 16 <= entriesOfDynamic.size(); at += 16) {
        const auto tag = valueAt<qint64>(entriesOfDynamic, at);
        const auto value = valueAt<quint64>(entriesOfDynamic, at + 8);
        if (tag == 0) // DT_NULL
            break;
        if (tag == 1) // DT_NEEDED
            needed.push_back(value);
        else if (tag == 5) // DT_STRTAB
            strings = value;
        else if (tag == 10) // DT_STRSZ
            stringsSize = value;
    }
    // The string table is given by its address: found in the loaded part that holds it.
    for (const Segment& s : loads) {
        // Skips loaded parts whose bytes in the file do not cover the string table's address.
        if (strings < s.address || strings - s.address >= s.fileSize)
            continue;
        const quint64 start = s.offset + (strings - s.address);
        f.seek(qint64(start));
        // start lies within the file because this part was checked to lie in it; the read is
        // clamped to what remains of the file.
        const QByteArray text = f.read(qint64(qMin(stringsSize, size - start)));
        for (quint64 n : needed) {
            // A name must be non-empty and end with a NUL inside the text that was read; others
            // are dropped.
            const qsizetype end = n < quint64(text.size()) ? text.indexOf('\0', qsizetype(n)) : -1;
            if (end > qsizetype(n))
                image.needed << QString::fromLocal8Bit(text.mid(qsizetype(n), end - qsizetype(n)));
        }
        break;
    }
    return image;
}

const char* const kCutShort = "cut short, its parts end beyond the file";

LibraryLoadError damaged(const QString& path, bool needed, const QString& what) {
    LibraryLoadError error;
    error.kind = LibraryLoadError::Damaged;
    error.library = path;
    error.needed = needed;
    error.reason = path + QStringLiteral(": ") + what;
    return error;
}

} // namespace

std::optional<LibraryLoadError> FindDamagedLibraryFile(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (const QString what = notALibraryImage(f.read(64)); !what.isEmpty())
        return damaged(file, false, what);
    if (const std::optional<ElfImage> image = readElf(file); image && !image->whole)
        return damaged(file, false, QLatin1String(kCutShort));
    return std::nullopt;
}

std::optional<LibraryLoadError> FindCutShortLibrary(const QString& file) {
    const QDir folder = QFileInfo(file).dir();
    // A breadth-first walk from file; seen keeps libraries that need each other from being visited
    // twice.
    QStringList waiting{file};
    QSet<QString> seen;
    while (!waiting.isEmpty()) {
        const QString path = waiting.takeFirst();
        if (seen.contains(path))
            continue;
        seen.insert(path);
        const std::optional<ElfImage> image = readElf(path);
        if (!image)
            continue;
        if (!image->whole)
            return damaged(path, path != file, QLatin1String(kCutShort));
        for (const QString& name : image->needed) {
            // Only bare names that are files in file's own folder are followed, also for libraries
            // further down; names holding a slash are not followed.
            if (!name.contains(QLatin1Char('/')) && QFileInfo(folder.filePath(name)).isFile())
                waiting << folder.filePath(name);
        }
    }
    return std::nullopt;
}

LibraryLoadError ReadLibraryLoadError(const QString& file, const QString& errorString) {
    LibraryLoadError error;
    error.reason = loaderWords(errorString);
    // The loader's words: "<file>: <what>" or "<file>: <what>: <system error>".
    const qsizetype colon = error.reason.indexOf(QStringLiteral(": "));
    // No ": " after the first character: the whole errorString is kept as reason, and kind stays
    // Unknown.
    if (colon <= 0) {
        error.reason = errorString;
        return error;
    }
    const QString named = error.reason.left(colon);
    const QString what = error.reason.mid(colon + 2);
    error.library = named;

    if (!named.contains(QLatin1Char('/'))) {
        // Looked for along the library paths and found nowhere readable. Ours stand beside file.
        error.needed = true;
        const QString beside = QFileInfo(file).dir().filePath(named);
        const LibraryFile there = ProbeLibraryFile(beside);
        // Something unreadable beside file is reported by that path; otherwise the bare name stays
        // and counts as Missing.
        if (there == LibraryFile::NotAFile || there == LibraryFile::Unreadable) {
            error.kind = LibraryLoadError::Unreadable;
            error.library = beside;
        } else {
            error.kind = LibraryLoadError::Missing;
        }
        return error;
    }

    // Resolved paths are compared, so a link to file still counts as file itself.
    error.needed = wholePath(named) != wholePath(file);
    switch (ProbeLibraryFile(named)) {
    case LibraryFile::Missing:
        error.kind = LibraryLoadError::Missing;
        return error;
    case LibraryFile::NotAFile:
    case LibraryFile::Unreadable:
        error.kind = LibraryLoadError::Unreadable;
        return error;
    case LibraryFile::Readable:
        break;
    }
    // Order matters: a file that is no image, or words about its header, make it Damaged before
    // the symbol words are looked at.
    if (!isLibraryImage(named) ||
        saysAny(what, {"file too short", "invalid ELF header", "wrong ELF class", "ELF file",
                       "ELF load command", "only ET_DYN and ET_EXEC"})) {
        error.kind = LibraryLoadError::Damaged;
    } else if (saysAny(what, {"undefined symbol", "version `", "symbol lookup error"})) {
        error.kind = LibraryLoadError::Mismatch;
        error.detail = what;
    } else if (saysAny(what, {"cannot read file data"})) {
        // Words that match none of these leave kind Unknown, with the loader's words as reason.
        error.kind = LibraryLoadError::Unreadable;
    }
    return error;
}

} // namespace platform
