#include "platform/clock.h"
#include "platform/file_writes.h"
#include "platform/paint_path.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"
#include "service/shell/start_quenda.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::KeepTimeZoneLoaded();
    platform::LetFileSizeLimitFailWrites();
    platform::PaintThroughTheConnection();
    QApplication app(argc, argv);
    // The shell knows the value model and the device window only by their interfaces; the
    // program brings the real ones.
    UseQuendaParts();
    auto startForm = StartQuenda();
    return app.exec();
}
