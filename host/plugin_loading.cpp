// Loading a display plug-in library when its family is first needed.
#include "host/plugin_registry.h"
#include "platform/paths.h"
#include "plugins/contract/plugin_factory.h"

#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QPluginLoader>

Q_DECLARE_LOGGING_CATEGORY(lcDispatch)

namespace {

// Each library's factory once it has loaded; a library is never unloaded, since windows and
// timers of its plug-ins may outlive the object that made them.
DisplayPluginFactory* LoadedFactory(const char* library) {
    static QHash<QString, DisplayPluginFactory*> loaded;
    const QString name = QString::fromLatin1(library);
    if (auto it = loaded.constFind(name); it != loaded.constEnd())
        return *it;
    QPluginLoader loader(
        QDir(platform::ProgramFolder()).filePath(QStringLiteral("lib") + name + QStringLiteral(".so")));
    auto* factory = qobject_cast<DisplayPluginFactory*>(loader.instance());
    if (!factory) {
        qCWarning(lcDispatch) << "cannot load" << name << ":" << loader.errorString();
        return nullptr; // tried again with the next telegram of the family
    }
    loaded.insert(name, factory);
    return factory;
}

} // namespace

std::unique_ptr<DisplayPlugin> PluginFactory::create() const {
    DisplayPluginFactory* factory = LoadedFactory(library);
    return factory ? factory->create() : nullptr;
}
