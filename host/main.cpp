#include "host/frm_main.h"
#include "host/mod_main.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto mainForm = StartTolvad3();
    return app.exec();
}
