/*
 * Finds the program's folders and checks library files. ProbeLibraryFile actually opens a path to
 * tell readable from unreadable. DataFolder takes the configured folder, then the program folder,
 * then one under home.
 */
#include "platform/paths.h"

#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

LibraryFile ProbeLibraryFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return LibraryFile::Missing;
    if (!info.isFile())
        return LibraryFile::NotAFile;
    QFile probe(path);
    return probe.open(QIODevice::ReadOnly) ? LibraryFile::Readable : LibraryFile::Unreadable;
}

QString DataFolder() {
    const auto configured = ReadSettingText(QString::fromLatin1(kTolvadKey), QStringLiteral("DataFolder"));
    if (configured && !configured->trimmed().isEmpty()) {
        // The configured folder is returned even when creating it fails.
        QDir().mkpath(*configured);
        return QDir::cleanPath(*configured);
    }
    const QString program = ProgramFolder();
    const QFileInfo info(program);
    // The program folder is used only when it is a directory that can be written to.
    if (info.isDir() && info.isWritable())
        return program;
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/share/Halvern/Tolvad3");
    QDir().mkpath(fallback);
    return fallback;
}

// A trailing slash on folder is not doubled: "a/" and "b" give "a/b".
QString JoinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace platform
