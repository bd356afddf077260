#pragma once
// Opening and choosing the host's serial port.
#include "link/serial_port.h"

#include <cstdint>

class QWidget;

// Opens the port on number (1..16); any other number closes it. changed is only ever set to
// true, when the port was closed or opened. 0, or the port's error number on failure.
std::int32_t OpenPort(serial::SerialPort& port, std::int16_t number, bool& changed);

// Probes the 16 ports, runs the port dialog (centred on centreOn when given) until the user
// leaves it with a port that opens, "OFF" or Cancel, then stores gPort. True when the port
// was closed or opened; cancelled, when given, tells whether the dialog ended with Cancel.
// awaitedPort (1..16, the port closed) is a lost port still waited for: it is the one chosen
// when the dialog opens, and OK on it, or Cancel, keeps it as gPort even while it will not open.
bool SelectPort(serial::SerialPort& port, QWidget* centreOn = nullptr, bool* cancelled = nullptr,
                int awaitedPort = 0);
