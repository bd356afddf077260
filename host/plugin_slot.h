#pragma once
// One event-bound plug-in variable of the main window: empty or holding one plug-in object.
// A plug-in may ask to be released from inside its own call (window closed, kill display,
// data file loaded); the object must outlive that call. Calls into a plug-in and the relays
// of its events therefore hold a PluginCallGuard, and releasing an object that a guard holds
// only drops the reference and deletes it once control is back in the event loop.
#include "plugins/contract/plugin_contract.h"

class QObject;

class PluginSlot {
public:
    // receiver: the object whose relays the plug-in's signals reach; they end on release.
    explicit PluginSlot(QObject* receiver) : receiver_(receiver) {}
    ~PluginSlot() { release(); }
    PluginSlot(const PluginSlot&) = delete;
    PluginSlot& operator=(const PluginSlot&) = delete;

    DisplayPlugin* get() const { return plugin_; }
    DisplayPlugin* operator->() const { return plugin_; }
    explicit operator bool() const { return plugin_ != nullptr; }

    // Takes ownership; the slot must be empty.
    void reset(DisplayPlugin* plugin);
    // Empties the slot: the relays end, and the object goes now or, while a call into it is
    // still running, right after that call.
    void release();

private:
    QObject* receiver_;
    DisplayPlugin* plugin_ = nullptr;
};

// Marks a plug-in object as busy (its code is on the stack) for the guard's lifetime.
class PluginCallGuard {
public:
    explicit PluginCallGuard(const DisplayPlugin* plugin);
    ~PluginCallGuard();
    PluginCallGuard(const PluginCallGuard&) = delete;
    PluginCallGuard& operator=(const PluginCallGuard&) = delete;

    // True while a guard holds the object.
    static bool IsBusy(const DisplayPlugin* plugin);

private:
    const DisplayPlugin* plugin_;
};
