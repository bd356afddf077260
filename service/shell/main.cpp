#include "service/shell/frm_quenda.h"
#include "service/shell/start_quenda.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto startForm = StartQuenda();
    return app.exec();
}
