#pragma once
// The display plug-in libraries of this build and how each creates its class. The list is
// generated from the plug-ins' build files (tolvad_add_display_plugin), so the host names
// every plug-in class directly without a switch of its own.
#include "plugins/contract/plugin_contract.h"

#include <memory>
#include <span>

struct PluginFactory {
    const char* library; // as the device-family table names it, e.g. "Drelma"
    std::unique_ptr<DisplayPlugin> (*create)();
};

std::span<const PluginFactory> BuiltInPlugins();

// The factory of a library; null when the library is not part of this build.
const PluginFactory* FindPluginFactory(const char* library);
