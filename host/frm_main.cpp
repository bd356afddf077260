#include "host/frm_main.h"

#include "platform/serial_port.h"

#include <QCloseEvent>

frmMain::frmMain(std::unique_ptr<platform::SerialPort> port, QWidget* parent)
    : QMainWindow(parent), port_(port ? std::move(port) : std::make_unique<platform::QtSerialPort>()) {}

frmMain::~frmMain() = default;

void frmMain::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
}
