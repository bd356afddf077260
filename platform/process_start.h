#pragma once
// Starting another program: the program path and each argument go to the new process as
// they are, never through a shell, and the caller does not wait for it.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Sets a variable of the environment that this program needs for itself, unless the user set
// it already (then the user's value stays). Programs started from here do not get ours.
void SetOwnEnvironmentVariable(const char* name, const QByteArray& value);

// The environment as the user started this program: what it set for itself is taken out again.
// Every program started from here gets it.
QProcessEnvironment UserEnvironment();

// Starts the program detached, with the user's environment. False when it could not be started.
bool StartDetached(const QString& program, const QStringList& arguments);

// The hand-over between the two programs: starts the program detached with the data file as its
// one argument when there is one (blanks included, no shell). False when the program is not a
// file or will not start. The started program learns through TakeHandedOverFile that the file
// came from us, so it never hands it back.
bool StartProgram(const QString& programPath, const QString& file);

// The data file the other program started this one with, or empty; read once at start-up and
// removed from the environment, so programs started later do not inherit it.
QString TakeHandedOverFile();

// The text of the box for a program that is missing or will not start.
QString ProgramNotFoundText(const QString& programPath);

// Ends the program's event loop, also when it is called during the start-up, before the loop
// runs (a data file on the command line handed straight over): exit() alone does nothing then.
void EndProgram();

// What tests put in place of the real start; an empty function restores it. Returns the
// previous one.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ProcessStarter SetProcessStarter(ProcessStarter starter);

} // namespace platform
