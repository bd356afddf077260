#include "platform/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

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
QString fullKey(const QString& keyPath, const QString& valueName) {
    // An empty value name is the key's default value.
    return SettingsGroup(keyPath) + QLatin1Char('/') +
           (valueName.isEmpty() ? QStringLiteral("Default") : valueName);
}
} // namespace

std::optional<QString> ReadSettingText(const QString& keyPath, const QString& valueName) {
    const QString path = SettingsFilePath();
    if (!QFileInfo(path).isReadable())
        return std::nullopt;
    // A fresh reader each time: the other program may have written in between.
    QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant v = s.value(fullKey(keyPath, valueName));
    if (!v.isValid())
        return std::nullopt;
    // A hand-edited value with a comma comes back as a list; it is still one text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

bool SettingsKeyExists(const QString& keyPath) {
    const QString path = SettingsFilePath();
    if (!QFileInfo(path).isReadable())
        return false;
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(SettingsGroup(keyPath));
    return !s.allKeys().isEmpty();
}

bool WriteSettingText(const QString& keyPath, const QString& valueName, const QString& text) {
    const QString path = SettingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings s(path, QSettings::IniFormat);
    if (!s.isWritable())
        return false;
    // A value that already reads the same is stored: no rewrite and no wait for the disk
    // (the host writes its version and folder at every start).
    const QVariant old = s.value(fullKey(keyPath, valueName));
    if (old.typeId() == QMetaType::QString && old.toString() == text)
        return true;
    s.setValue(fullKey(keyPath, valueName), text);
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace platform
