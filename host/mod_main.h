#pragma once
// The host's start procedure and its command line.
#include "link/serial_port.h"

#include <QString>
#include <QStringList>
#include <memory>

class frmMain;

// The arguments as the host takes them: element 0 empty, then at most maxArgs arguments,
// each taken whole (a path with blanks stays one argument). Empty arguments are skipped.
QStringList GetCommandLineArgs(const QStringList& arguments, int maxArgs);

// True when the argument names a data file: 5 or more characters whose 4th- to 2nd-last
// characters are exactly ".tv" (case-sensitive; the last one is not tested).
bool IsDataFileArgument(const QString& argument);

// Stores version and path, makes sure a language is chosen, reads the units, loads and shows
// the main window, then acts on the first argument: "/LOG" (any case) starts the host log,
// a data file is loaded. arguments are the program's arguments without the program name.
// The port is the line the main window drives (the real one when not given).
std::unique_ptr<frmMain> Main(const QStringList& arguments,
                              std::unique_ptr<serial::SerialPort> port = nullptr);

// The program's start: names the application and runs Main with the program's own arguments.
std::unique_ptr<frmMain> StartTolvad3();
