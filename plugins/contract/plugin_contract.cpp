#include "plugins/contract/plugin_contract.h"

// Out of line so the class's meta-object and vtable live in this one library.
DisplayPlugin::~DisplayPlugin() = default;

void DisplayPlugin::DLLSettings(std::int16_t, std::int16_t) {}
