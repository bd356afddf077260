#include "host/plugin_slot.h"

#include <QHash>
#include <QPixmapCache>

namespace {
QHash<const DisplayPlugin*, int>& busyCounts() {
    static QHash<const DisplayPlugin*, int> counts;
    return counts;
}
} // namespace

PluginCallGuard::PluginCallGuard(const DisplayPlugin* plugin) : plugin_(plugin) {
    if (plugin_)
        ++busyCounts()[plugin_];
}

PluginCallGuard::~PluginCallGuard() {
    if (!plugin_)
        return;
    auto it = busyCounts().find(plugin_);
    if (it != busyCounts().end() && --it.value() <= 0)
        busyCounts().erase(it);
}

bool PluginCallGuard::IsBusy(const DisplayPlugin* plugin) {
    return busyCounts().contains(plugin);
}

void PluginSlot::reset(DisplayPlugin* plugin) {
    release();
    plugin_ = plugin;
}

void PluginSlot::release() {
    DisplayPlugin* plugin = plugin_;
    if (!plugin)
        return;
    plugin_ = nullptr;
    QObject::disconnect(plugin, nullptr, receiver_, nullptr);
    // The style keeps pictures of buttons and frames in Qt's pixmap cache under the palette of
    // each window; the windows of a released plug-in never come back, so neither do those
    // keys. Without this every family change would leave its windows' pictures behind.
    QObject::connect(plugin, &QObject::destroyed, [] { QPixmapCache::clear(); });
    if (PluginCallGuard::IsBusy(plugin))
        plugin->deleteLater();
    else
        delete plugin;
}
