// Loading a display plug-in library when its family is first needed.
#include "host/plugin_registry.h"
#include "platform/paths.h"
#include "plugins/contract/plugin_factory.h"

#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPluginLoader>

Q_DECLARE_LOGGING_CATEGORY(lcDispatch)

namespace {

QString& pluginFolderOverride() {
    static QString folder;
    return folder;
}

// Each library's factory once it has loaded; a library is never unloaded, since windows and
// timers of its plug-ins may outlive the object that made them.
DisplayPluginFactory* LoadedFactory(const char* library, PluginLoadFailure& failure) {
    static QHash<QString, DisplayPluginFactory*> loaded;
    const QString name = QString::fromLatin1(library);
    if (auto it = loaded.constFind(name); it != loaded.constEnd())
        return *it;
    const QString path = QDir(PluginFolder()).filePath(QStringLiteral("lib") + name + QStringLiteral(".so"));
    failure.file = path;
    switch (platform::ProbeLibraryFile(path)) {
    case platform::LibraryFile::Missing:
        failure.problem = PluginLoadFailure::Missing;
        return nullptr;
    case platform::LibraryFile::NotAFile:
    case platform::LibraryFile::Unreadable:
        failure.problem = PluginLoadFailure::Unreadable;
        return nullptr;
    case platform::LibraryFile::Readable:
        break;
    }
    // An interrupted copy or an empty file has no metadata either: it is named as what it is.
    if (const auto damaged = platform::FindDamagedLibraryFile(path)) {
        failure.problem = PluginLoadFailure::NotLoaded;
        failure.load = *damaged;
        return nullptr;
    }
    QPluginLoader loader(path);
    // Read from the file before anything of it runs: a copy of another family's library would
    // otherwise come up as that family.
    const QJsonObject meta = loader.metaData();
    if (meta.value(QStringLiteral("IID")).toString() != QLatin1String(TOLVAD_DISPLAY_PLUGIN_FACTORY_IID)) {
        failure.problem = PluginLoadFailure::NotAPlugin;
        qCWarning(lcDispatch) << "cannot load" << path << ":" << loader.errorString();
        return nullptr;
    }
    const QString holds =
        meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("library")).toString();
    if (holds != name) {
        failure.problem = PluginLoadFailure::OtherFamily;
        failure.otherLibrary = holds;
        return nullptr;
    }
    // A library it needs cut short would end the program when the loader maps it: refused before.
    if (const auto cutShort = platform::FindCutShortLibrary(path)) {
        failure.problem = PluginLoadFailure::NotLoaded;
        failure.load = *cutShort;
        return nullptr;
    }
    // Only loading shows whether the libraries it needs are there and sound; the loader names
    // the one that is not, and nothing of a refused library stays behind.
    auto* factory = qobject_cast<DisplayPluginFactory*>(loader.instance());
    if (!factory) {
        qCWarning(lcDispatch) << "cannot load" << path << ":" << loader.errorString();
        if (loader.isLoaded()) {
            failure.problem = PluginLoadFailure::NotAPlugin;
        } else {
            failure.problem = PluginLoadFailure::NotLoaded;
            failure.load = platform::ReadLibraryLoadError(path, loader.errorString());
        }
        return nullptr;
    }
    loaded.insert(name, factory);
    return factory;
}

} // namespace

QString PluginFolder() {
    return pluginFolderOverride().isEmpty() ? platform::ProgramFolder() : pluginFolderOverride();
}

void SetPluginFolder(const QString& folder) {
    pluginFolderOverride() = folder;
}

std::unique_ptr<DisplayPlugin> PluginFactory::create(PluginLoadFailure& failure) const {
    DisplayPluginFactory* factory = LoadedFactory(library, failure);
    return factory ? factory->create() : nullptr;
}
