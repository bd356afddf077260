#pragma once
// The plug-in family of each event-bound variable and how its object is created: the
// device-family table (link/device_families.h) names the library, and the generated plug-in
// registry (host/plugin_registry.h) creates its class.
#include "plugins/contract/plugin_contract.h"

#include <QString>
#include <functional>
#include <memory>

// The variable's device number for a device number (9 shares 8), or 0 when no plug-in
// serves it.
int PluginFamilyOf(int deviceNumber);

// The library that serves a family ("Drelma"), for messages.
QString PluginLibraryName(int family);

// Creates the plug-in object of a family. Null, with errorText set to the dispatcher's
// "Error <n>: <message>" text, when the family's library is not part of this build or would
// not load; then the text goes on with the library file and the reason, in the host's
// language, and logText (when given) gets the same facts on one line, in English.
std::unique_ptr<DisplayPlugin> CreatePlugin(int family, QString& errorText, QString* logText = nullptr);

// Replaces how a family is created (tests use recording doubles); an empty function
// restores the built-in one. Returns the previous replacement.
using PluginCreator = std::function<std::unique_ptr<DisplayPlugin>()>;
PluginCreator SetPluginCreator(int family, PluginCreator creator);
