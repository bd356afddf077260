#pragma once
// What the shell uses of the device window frmDisplay (it lives in service/device_window/ and
// calls back into frmQuenda). The start form creates it through the factory set here the
// first time the language is applied; until a device window is registered a stand-in takes
// the telegrams and shows nothing.
#include "link/bytes.h"

#include <QString>
#include <functional>
#include <memory>

class CaptionTargets;
class QWidget;
class frmQuenda;

class DeviceWindow {
public:
    virtual ~DeviceWindow() = default;
    // The window itself; null for the stand-in.
    virtual QWidget* window() = 0;
    // Takes one stored telegram of device number 10.
    virtual void DataDecoder(const Bytes& telegram) = 0;
    // The serial number shown (lblSerialNo(0)); empty before a device is taken up.
    virtual QString SerialNoCaption() const = 0;
    // Stops requesting data (tmrAutoSend and tmrTimeout off), as the connect box's Cancel does.
    virtual void StopRequests() = 0;
    // The device picked in the search window.
    virtual void DeviceSelection(const QString& serial) = 0;
    // The controls the caption pass writes, registered under their names in the caption
    // table (caption_table.cpp, the frmDisplay rows); null when there are none.
    virtual CaptionTargets* Captions() = 0;
};

using DeviceWindowFactory = std::function<std::unique_ptr<DeviceWindow>(frmQuenda& startForm)>;

// Registers how frmDisplay is made; returns the previous factory. {} restores the stand-in.
DeviceWindowFactory SetDeviceWindowFactory(DeviceWindowFactory factory);

std::unique_ptr<DeviceWindow> NewDeviceWindow(frmQuenda& startForm);
