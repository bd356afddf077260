// frmDisplay: the polling cycle. The requests, the answer time-out and saving after a cycle.
#include "service/device_window/frm_display.h"

#include "service/shell/frm_quenda.h"

// The state of the request-and-answer loop.
class DisplayCycle : public QObject {
public:
    explicit DisplayCycle(QObject* parent) : QObject(parent) {
        tmrAutoSend.setSingleShot(true);
        tmrTimeout.setSingleShot(true);
    }
    QTimer tmrAutoSend;
    QTimer tmrTimeout;
    std::int16_t RequestCode = 0;
};

void frmDisplay::createCycle() {
    cycle_ = new DisplayCycle(this);
}

QTimer& frmDisplay::tmrAutoSend() {
    return cycle_->tmrAutoSend;
}

QTimer& frmDisplay::tmrTimeout() {
    return cycle_->tmrTimeout;
}

std::int16_t frmDisplay::RequestCode() const {
    return cycle_->RequestCode;
}

void frmDisplay::SetRequestCode(std::int16_t code) {
    cycle_->RequestCode = code;
}

void frmDisplay::DataDecoder(const Bytes&) {}

void frmDisplay::StopRequests() {
    cycle_->tmrAutoSend.stop();
    cycle_->tmrTimeout.stop();
}

void frmDisplay::SaveData(double) {}

bool frmDisplay::Form_QueryUnload() {
    return !startForm().CloseApplication();
}
