/*
 * Prepares the platform, then runs the event loop while the returned main window stays alive.
 */
#include "host/frm_main.h"
#include "host/mod_main.h"
#include "platform/program_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::PrepareProgramStart();
    QApplication app(argc, argv);
    auto mainForm = StartTolvad3();
    return app.exec();
}
