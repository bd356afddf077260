#include "platform/program_start.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"
#include "service/shell/start_quenda.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::PrepareProgramStart();
    QApplication app(argc, argv);
    // The shell knows the value model and the device window only by their interfaces; the
    // program brings the real ones.
    UseQuendaParts();
    auto startForm = StartQuenda();
    return app.exec();
}
