#pragma once
// The display plug-in libraries of this build. The list is generated from the plug-ins' build
// files (tolvad_add_display_plugin); a library is loaded from the program folder only when
// its family's first telegram comes, so a start loads none of them.
#include "plugins/contract/plugin_contract.h"

#include <memory>
#include <span>

struct PluginFactory {
    const char* library; // as the device-family table names it, e.g. "Drelma"

    // Loads the library on first use (it stays loaded) and creates its plug-in class; null
    // when the library is missing or is no display plug-in of this build.
    std::unique_ptr<DisplayPlugin> create() const;
};

std::span<const PluginFactory> BuiltInPlugins();

// The factory of a library; null when the library is not part of this build.
const PluginFactory* FindPluginFactory(const char* library);
