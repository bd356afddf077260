#include "host/frm_main.h"
#include "host/mod_main.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvad3"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    auto mainForm = Main(arguments);
    return app.exec();
}
