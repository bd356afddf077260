#pragma once
// What the device window opens above itself: the module and device dialogs, the protocol
// report, the data logger and the localisation learning dialog. They live in the folders above
// the window and read it back through what it offers (DisplayWindowInputs, the report's
// ProtocolSource, the hooks below); the shell hands the window a factory of them when it makes
// it, so the window never includes them. Without them the menus that open them do nothing.
#include <functional>
#include <memory>

class frmDisplay;

class DisplayDialogs {
public:
    virtual ~DisplayDialogs() = default;
    // mnuExtinguishSettings and mnuDeviceSettings: the dialog shown modeless.
    virtual void ShowExtinguishSettings() = 0;
    virtual void ShowDeviceSettings() = 0;
    // mnuProtocolCreate: the protocol report of what the window shows.
    virtual void ProtocolCreate() = 0;
    // mnuLogDataDev: the data logger shown.
    virtual void ShowDeviceLogger() = 0;
    // The block-5 step of the read cycle: loads the logger hidden when it is not loaded; while
    // it is shown, the complete cycle is one of its passes.
    virtual void LoggerCycleComplete() = 0;
};

// Made once while the window is built; it may plug itself into the window's hooks
// (showExtinguishDetails, showLocalizeLearn, unloadLocalizeLearn) then.
using DisplayDialogsFactory = std::function<std::unique_ptr<DisplayDialogs>(frmDisplay& window)>;
