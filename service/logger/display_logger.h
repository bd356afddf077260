#pragma once
// The data logger's place beside the device window: one frmLogdataDev at most, a child window
// of it, loaded hidden by the read cycle and, while it is shown, fed each complete cycle.
class frmDisplay;
class frmLogdataDev;

// The window's data logger while it is loaded; null before the first complete read cycle and
// after it was closed.
frmLogdataDev* DeviceLoggerOf(const frmDisplay& display);
// The logger, loaded hidden when it is not loaded.
frmLogdataDev& LoadDeviceLogger(frmDisplay& display);
// A complete read cycle: the logger loaded, and one pass while it is shown.
void LoggerCycleComplete(frmDisplay& display);
// mnuLogDataDev: the one way the logger is shown.
void ShowDeviceLogger(frmDisplay& display);
