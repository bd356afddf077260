#pragma once
// How the host creates a family's plug-in object: each display plug-in library holds one Qt
// plug-in instance with this interface, and the host loads the library when the family's
// first telegram comes.
#include "plugins/contract/plugin_contract.h"

#include <QtPlugin>
#include <memory>

class DisplayPluginFactory {
public:
    virtual ~DisplayPluginFactory() = default;
    virtual std::unique_ptr<DisplayPlugin> create() = 0;
};

#define TOLVAD_DISPLAY_PLUGIN_FACTORY_IID "Halvern.Tolvad3.DisplayPluginFactory/1"
Q_DECLARE_INTERFACE(DisplayPluginFactory, TOLVAD_DISPLAY_PLUGIN_FACTORY_IID)
