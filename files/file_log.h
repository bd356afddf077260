#pragma once
// Where the file writers report what they stored or failed to store. The program that links
// this library points it at its own log; unset, the lines go nowhere.
#include <QString>
#include <functional>

namespace files {

using LogWriter = std::function<void(const QString& line)>;

// Installs the program's log writer; returns the previous one.
LogWriter SetLogWriter(LogWriter writer);

// One finished line: the current short date and long time, " -> " and the text.
void LogEvent(const QString& text);

} // namespace files
