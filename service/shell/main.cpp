#include "service/shell/frm_quenda.h"
#include "service/shell/start_quenda.h"
#include "service/shell/value_model.h"
#include "service/values/cls_quend_values.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The shell knows the value model only by its interface; the program brings the real one.
    SetValueModelFactory([] { return std::make_unique<clsQuendValues>(); });
    auto startForm = StartQuenda();
    return app.exec();
}
