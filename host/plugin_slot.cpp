#include "host/plugin_slot.h"

#include <QHash>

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
    if (PluginCallGuard::IsBusy(plugin))
        plugin->deleteLater();
    else
        delete plugin;
}
