#include "host/cls_log.h"
#include "host/globals.h"
#include "host/mod_settings.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvad3"));
    SaveVersionAndPath(TOLVAD_VERSION_MAJOR, TOLVAD_VERSION_MINOR, TOLVAD_VERSION_PATCH,
                       QCoreApplication::applicationDirPath());
    GetTemperatureAndSmoke();
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Tolvad3"));
    w.show();
    return app.exec();
}
