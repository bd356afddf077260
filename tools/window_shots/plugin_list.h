#pragma once
// The display plug-in classes of this build, generated from the plug-ins' build files like the
// host's own list (a tool may not include the host).
#include "plugins/contract/plugin_contract.h"

#include <memory>
#include <span>

namespace windowshots {

struct PluginMaker {
    const char* library;
    std::unique_ptr<DisplayPlugin> (*create)();
};

std::span<const PluginMaker> Plugins();

} // namespace windowshots
