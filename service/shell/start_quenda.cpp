#include "service/shell/start_quenda.h"

#include "platform/process_start.h"
#include "service/shell/frm_quenda.h"

#include <QCoreApplication>
#include <QGuiApplication>

std::unique_ptr<frmQuenda> StartQuenda(std::unique_ptr<serial::SerialPort> port) {
    QCoreApplication::setApplicationName(QStringLiteral("Quenda"));
    // The program ends when the start form unloads, not when its last window is hidden (after
    // the first data cycle only the device window is shown).
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    auto form = std::make_unique<frmQuenda>(std::move(port));
    form->handedOverFile = platform::TakeHandedOverFile();
    form->Form_Load(arguments);
    return form;
}
