// Quenda's start-up as the program runs it (settings, languages of every window, port, shown
// start form, tray, command line), ending as soon as the start form has been shown.
#include "service/shell/frm_quenda.h"
#include "service/shell/start_quenda.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto startForm = StartQuenda();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
