// frmDisplay: the data logger's place in the device window. The read cycle loads it hidden and,
// while it is shown, makes each complete cycle one of its passes.
#include "service/device_window/frm_display.h"
#include "service/logger/frm_logdata_dev.h"

frmLogdataDev* frmDisplay::LogdataDev() const {
    return logdataDev_.data();
}

frmLogdataDev& frmDisplay::loadLogdataDev() {
    if (!logdataDev_) {
        logdataDev_ = new frmLogdataDev(this);
        // Closing unloads it: the next load starts afresh, as the window was designed.
        logdataDev_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *logdataDev_;
}

void frmDisplay::LoggerCycleComplete() {
    frmLogdataDev& logger = loadLogdataDev();
    if (logger.isVisible())
        logger.DataToShow();
}
