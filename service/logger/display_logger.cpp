// The data logger beside the device window. The read cycle loads it hidden and, while it is
// shown, makes each complete cycle one of its passes.
#include "service/logger/display_logger.h"

#include "service/device_window/frm_display.h"
#include "service/logger/frm_logdata_dev.h"

frmLogdataDev* DeviceLoggerOf(const frmDisplay& display) {
    return display.findChild<frmLogdataDev*>(QString(), Qt::FindDirectChildrenOnly);
}

frmLogdataDev& LoadDeviceLogger(frmDisplay& display) {
    if (frmLogdataDev* logger = DeviceLoggerOf(display))
        return *logger;
    auto* logger = new frmLogdataDev(&display);
    // Closing unloads it: the next load starts afresh, as the window was designed.
    logger->setAttribute(Qt::WA_DeleteOnClose);
    return *logger;
}

void LoggerCycleComplete(frmDisplay& display) {
    frmLogdataDev& logger = LoadDeviceLogger(display);
    if (logger.isVisible())
        logger.DataToShow();
}

void ShowDeviceLogger(frmDisplay& display) {
    frmLogdataDev& logger = LoadDeviceLogger(display);
    logger.setWindowState(logger.windowState() & ~Qt::WindowMinimized);
    logger.show();
    logger.raise();
}
