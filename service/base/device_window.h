#pragma once
// What the shell and the caption pass use of the device window frmDisplay (it lives in
// service/device_window/). The shell makes it through its factory (shell/device_window_factory.h);
// until a device window is registered a stand-in takes the telegrams and shows nothing.
#include "link/bytes.h"

#include <QString>

class CaptionTargets;
class QWidget;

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
