#pragma once
// The program's start: the start form, loaded with the program's own arguments.
#include "link/serial_port.h"

#include <QStringList>
#include <memory>

class frmQuenda;

// Loads the start form on the port (the real one when not given) with the arguments (the
// program's own when not given).
std::unique_ptr<frmQuenda> StartQuenda(std::unique_ptr<serial::SerialPort> port = nullptr);
