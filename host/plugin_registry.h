#pragma once
// The display plug-in libraries of this build. The list is generated from the plug-ins' build
// files (tolvad_add_display_plugin); a library is loaded from the program folder only when
// its family's first telegram comes, so a start loads none of them.
#include "platform/library_load.h"
#include "plugins/contract/plugin_contract.h"

#include <QString>
#include <memory>
#include <span>

// Why a library gave no plug-in object.
struct PluginLoadFailure {
    enum Problem { None, Missing, Unreadable, NotAPlugin, OtherFamily, NotLoaded };
    Problem problem = None;
    QString file;                    // the library file, full path
    QString otherLibrary;            // OtherFamily: the library whose plug-in the file holds
    platform::LibraryLoadError load; // NotLoaded: what the system's loader said was wrong
};

struct PluginFactory {
    const char* library; // as the device-family table names it, e.g. "Drelma"

    // Loads the library on first use (it stays loaded) and creates its plug-in class; null,
    // with the failure said, when the library is missing, unreadable, no display plug-in of
    // this build or another family's, or the loader refused it or a library it needs. A failed
    // library is tried again at the next call.
    std::unique_ptr<DisplayPlugin> create(PluginLoadFailure& failure) const;
};

// Where the libraries are loaded from: the program folder unless a test points elsewhere
// (an empty folder restores it).
QString PluginFolder();
void SetPluginFolder(const QString& folder);

std::span<const PluginFactory> BuiltInPlugins();

// The factory of a library; null when the library is not part of this build.
const PluginFactory* FindPluginFactory(const char* library);
