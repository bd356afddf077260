#pragma once
// Handing a device over to the service program Quenda, which lives beside the host.
#include "platform/process_start.h"

#include <QString>

// The program that serves a device number, in the given folder; empty for numbers that
// have none (only 10 has one).
QString ServiceProgramPath(const QString& folder, int deviceNumber);

// Starts the program detached, with the data file as its one argument when there is one
// (blanks included, no shell), and tells whether it is running (platform::StartProgram).
platform::StartResult StartServiceProgram(const QString& programPath, const QString& file);

// The text of the box for a program that is missing or will not start, with what went wrong
// in the language block's words.
QString ProgramNotFoundText(const QString& programPath, const platform::StartResult& result, int block);

// The host log's line (without its time) for a failed start, in English.
QString HandOverFailedLogText(const QString& programPath, const platform::StartResult& result);
