// Tolvad3's start-up as the program runs it (Main: settings, language, main window, port,
// command line), ending as soon as the main window has been shown.
#include "host/frm_main.h"
#include "host/mod_main.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto mainForm = StartTolvad3();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
