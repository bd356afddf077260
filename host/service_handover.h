#pragma once
// Handing a device over to the service program Quenda, which lives beside the host.
#include <QString>

// The program that serves a device number, in the given folder; empty for numbers that
// have none (only 10 has one).
QString ServiceProgramPath(const QString& folder, int deviceNumber);

// Starts the program detached, with the data file as its one argument when there is one
// (blanks included, no shell). False when the program is missing or will not start.
bool StartServiceProgram(const QString& programPath, const QString& file);

// The text of the box for a program that is missing or will not start.
QString ProgramNotFoundText(const QString& programPath);
