#pragma once
// What the device window asks of the start form frmQuenda: the line, saving, help, closing and
// the shell's windows. The shell implements it and hands it to the window when it makes it, so
// the window never includes the shell.
#include "link/bytes.h"
#include "link/serial_port.h"

#include <QString>
#include <cstdint>

class QWidget;
class frmDeviceSearch;

class StartForm {
public:
    virtual ~StartForm() = default;

    // The start form's own window (hidden once the device window shows the device).
    virtual QWidget& form() = 0;

    // ---- the line ----
    virtual serial::SerialPort& comMSComm1() = 0;
    // SetComPort of modGlobal, on the start form's port.
    virtual void SetComPort(int port) = 0;
    // Frames the payload (with the CRC-16 trailer when asked) and sends it.
    virtual void MakeSendString(const Bytes& data, bool withCRC) = 0;
    // True when a write command must not go out because the line is lost (or back but not yet
    // answered by the device); the start form tells the technician.
    virtual bool commandRefused() = 0;

    // ---- saving and help ----
    // Where a save request comes from: the device window's data cycle (AutoSave) or its Save
    // menu (the save dialog).
    enum class SaveCall { DataCycle, SaveMenu };
    virtual void MakeSaveString(const Bytes& data, double serial, SaveCall from) = 0;
    virtual void ShowHelp(std::int16_t fileNo, std::int16_t mode, std::int16_t target,
                          const QString& remark) = 0;

    // ---- program life and the shell's windows ----
    // False when the user said No.
    virtual bool CloseApplication() = 0;
    virtual void ShowInterface() = 0;
    virtual void ShowLoadFile() = 0;
    virtual void ShowLanguage() = 0;
    virtual void ShowInfo() = 0;
    virtual void ShowConnectBox(const QString& serial) = 0;
    virtual void UnloadConnect() = 0;
    // The device search window, loaded on first use.
    virtual frmDeviceSearch& DeviceSearchWindow() = 0;
};
