#include "host/frm_main.h"
#include "host/mod_main.h"
#include "platform/clock.h"
#include "platform/file_writes.h"
#include "platform/paint_path.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::KeepTimeZoneLoaded();
    platform::LetFileSizeLimitFailWrites();
    platform::PaintThroughTheConnection();
    QApplication app(argc, argv);
    auto mainForm = StartTolvad3();
    return app.exec();
}
