#include "platform/settings_store.h"

#include "platform/ini_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

QString SettingsFilePath() {
    const QByteArray env = qgetenv("TOLVAD_REGISTRY");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QDir::homePath() + QStringLiteral("/.config/Halvern/registry.ini");
}

QString SettingsGroup(const QString& keyPath) {
    QString g = keyPath;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (g.endsWith(QLatin1Char('/')))
        g.chop(1);
    return g;
}

namespace {

// No settings file comes near this; anything larger is not one.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;
constexpr qint64 kReadPieceBytes = 16 * 1024;
// How long a write waits for the other program's write to finish.
constexpr int kLockWaitMs = 3000;

QString fullKey(const QString& keyPath, const QString& valueName) {
    // An empty value name is the key's default value.
    return SettingsGroup(keyPath) + QLatin1Char('/') +
           (valueName.isEmpty() ? QStringLiteral("Default") : valueName);
}

struct SettingsFile {
    enum State { Missing, Readable, Unreadable } state = Missing;
    IniText text;
};

// A fresh read each time: the other program may have written in between.
SettingsFile load(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {errno == ENOENT ? SettingsFile::Missing : SettingsFile::Unreadable, {}};
    // A link is followed; a FIFO, a device or a folder is never opened.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > kMaxSettingsBytes)
        return {SettingsFile::Unreadable, {}};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {SettingsFile::Unreadable, {}};
    // In pieces: a read of the whole bound at once would reserve it for a file of a few lines.
    QByteArray bytes;
    while (bytes.size() <= kMaxSettingsBytes) {
        const QByteArray piece = f.read(kReadPieceBytes);
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (f.error() != QFileDevice::NoError || bytes.size() > kMaxSettingsBytes)
        return {SettingsFile::Unreadable, {}};
    auto text = IniText::Parse(bytes);
    if (!text)
        return {SettingsFile::Unreadable, {}};
    return {SettingsFile::Readable, std::move(*text)};
}

// Where the bytes go: a settings file that is a link stays one, its target is replaced.
QString writeTarget(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

} // namespace

QString UnreadableSettingsFile() {
    const QString path = SettingsFilePath();
    return load(path).state == SettingsFile::Unreadable ? path : QString();
}

QString UnreadableSettingsFileToName() {
    // Inherited by the programs this one starts: the technician hears of the file once, not
    // again at every hand-over between the two programs.
    static const char* const kNamed = "TOLVAD_SETTINGS_FILE_NAMED";
    const QString path = UnreadableSettingsFile();
    if (path.isEmpty() || qEnvironmentVariable(kNamed) == path)
        return QString();
    qputenv(kNamed, path.toLocal8Bit());
    return path;
}

std::optional<QString> ReadSettingText(const QString& keyPath, const QString& valueName) {
    const SettingsFile file = load(SettingsFilePath());
    if (file.state != SettingsFile::Readable)
        return std::nullopt;
    return file.text.value(fullKey(keyPath, valueName));
}

bool SettingsKeyExists(const QString& keyPath) {
    const SettingsFile file = load(SettingsFilePath());
    return file.state == SettingsFile::Readable && file.text.hasValuesBelow(SettingsGroup(keyPath));
}

bool WriteSettingText(const QString& keyPath, const QString& valueName, const QString& text) {
    const QString path = SettingsFilePath();
    const QString key = fullKey(keyPath, valueName);
    // A value that already reads the same is stored: no rewrite, no write access needed (the
    // host writes its version and folder at every start).
    SettingsFile file = load(path);
    if (file.state == SettingsFile::Unreadable)
        return false; // left as it is; the programs say so once at their start
    if (file.state == SettingsFile::Readable && file.text.value(key) == text)
        return true;

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The same lock QSettings takes, so an older program writing at the same time waits too.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return false;
    // Read again under the lock: what the other program wrote meanwhile stays.
    file = load(path);
    if (file.state == SettingsFile::Unreadable)
        return false;
    if (file.state == SettingsFile::Readable && file.text.value(key) == text)
        return true;
    file.text.setValue(key, text);

    // Whole or not at all: a new file that replaces the old one only once it is written.
    QSaveFile out(writeTarget(path));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = file.text.bytes();
    // commit() would replace the file even when its last flush failed (a full disk, a file
    // size limit): flush first and give up on any error.
    if (out.write(bytes) != bytes.size() || !out.flush() || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace platform
