#include "platform/library_load.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

// The text inside the parentheses that close errorString (they may hold parentheses too);
// empty when it does not end so.
QString loaderWords(const QString& errorString) {
    const QString text = errorString.trimmed();
    if (!text.endsWith(QLatin1Char(')')))
        return QString();
    int depth = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] == QLatin1Char(')'))
            ++depth;
        else if (text[i] == QLatin1Char('(') && --depth == 0)
            return text.mid(i + 1, text.size() - i - 2);
    }
    return QString();
}

bool isLibraryImage(const QString& path) {
    QFile f(path);
    // An ELF header is 52 or 64 bytes; anything shorter or without the mark is no library.
    return f.open(QIODevice::ReadOnly) && f.size() >= 52 &&
           f.read(4) == QByteArray("\x7f"
                                   "ELF");
}

// The path with links resolved, as far as it exists.
QString wholePath(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

bool saysAny(const QString& words, std::initializer_list<const char*> marks) {
    for (const char* mark : marks) {
        if (words.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

} // namespace

LibraryLoadError ReadLibraryLoadError(const QString& file, const QString& errorString) {
    LibraryLoadError error;
    error.reason = loaderWords(errorString);
    // The loader's words: "<file>: <what>" or "<file>: <what>: <system error>".
    const qsizetype colon = error.reason.indexOf(QStringLiteral(": "));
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
        if (there == LibraryFile::NotAFile || there == LibraryFile::Unreadable) {
            error.kind = LibraryLoadError::Unreadable;
            error.library = beside;
        } else {
            error.kind = LibraryLoadError::Missing;
        }
        return error;
    }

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
    if (!isLibraryImage(named) ||
        saysAny(what, {"file too short", "invalid ELF header", "wrong ELF class", "ELF file",
                       "ELF load command", "only ET_DYN and ET_EXEC"})) {
        error.kind = LibraryLoadError::Damaged;
    } else if (saysAny(what, {"undefined symbol", "version `", "symbol lookup error"})) {
        error.kind = LibraryLoadError::Mismatch;
        error.detail = what;
    } else if (saysAny(what, {"cannot read file data"})) {
        error.kind = LibraryLoadError::Unreadable;
    }
    return error;
}

} // namespace platform
