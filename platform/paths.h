#pragma once
// Where the programs find their read-only files and where they write theirs.
#include <QString>

namespace platform {

// The folder of the running program (help files, the other program).
QString ProgramFolder();

// The folder for files the programs write (host log, AutoSave/, LogData/): the setting
// DataFolder if set, else the program folder when writable, else
// ~/.local/share/Halvern/Tolvad3. The folder is created when missing.
QString DataFolder();

// What stands where a library is to be loaded from, before the loader is asked.
enum class LibraryFile { Readable, Missing, NotAFile, Unreadable };
LibraryFile ProbeLibraryFile(const QString& path);

// Joins a folder and a name with exactly one '/'.
QString JoinPath(const QString& folder, const QString& name);

} // namespace platform
