#include "host/plugin_families.h"

#include "files/error_box.h"
#include "host/plugin_registry.h"
#include "link/device_families.h"

#include <QHash>

namespace {

QHash<int, PluginCreator>& replacements() {
    static QHash<int, PluginCreator> r;
    return r;
}

} // namespace

int PluginFamilyOf(int deviceNumber) {
    const DeviceFamily* family = FindDeviceFamily(deviceNumber);
    return family ? family->pluginSlot : 0;
}

QString PluginLibraryName(int family) {
    const DeviceFamily* row = FindDeviceFamily(family);
    return row && row->hasPlugin() ? QString::fromLatin1(row->library) : QString();
}

std::unique_ptr<DisplayPlugin> CreatePlugin(int family, QString& errorText) {
    std::unique_ptr<DisplayPlugin> plugin;
    if (auto it = replacements().constFind(family); it != replacements().constEnd())
        plugin = (*it)();
    else if (const DeviceFamily* row = FindDeviceFamily(family); row && row->hasPlugin()) {
        if (const PluginFactory* factory = FindPluginFactory(row->library))
            plugin = factory->create();
    }
    if (!plugin) {
        errorText = QStringLiteral("Error ") + QString::number(kErrCannotCreateObject) +
                    QStringLiteral(": ") + ErrorMessage(kErrCannotCreateObject) + QStringLiteral(" (") +
                    PluginLibraryName(family) + QStringLiteral(")");
    }
    return plugin;
}

PluginCreator SetPluginCreator(int family, PluginCreator creator) {
    PluginCreator previous = replacements().value(family);
    if (creator)
        replacements().insert(family, std::move(creator));
    else
        replacements().remove(family);
    return previous;
}
