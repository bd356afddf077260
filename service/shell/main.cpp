#include "platform/clock.h"
#include "platform/file_writes.h"
#include "service/base/value_model.h"
#include "service/device_window/frm_display.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"
#include "service/shell/start_quenda.h"
#include "service/values/cls_quend_values.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::KeepTimeZoneLoaded();
    platform::LetFileSizeLimitFailWrites();
    QApplication app(argc, argv);
    // The shell knows the value model and the device window only by their interfaces; the
    // program brings the real ones.
    SetValueModelFactory([] { return std::make_unique<clsQuendValues>(); });
    SetDeviceWindowFactory([](frmQuenda& startForm) { return NewQuendaDisplay(startForm); });
    auto startForm = StartQuenda();
    return app.exec();
}
