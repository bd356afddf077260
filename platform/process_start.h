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

// What became of starting the other program.
struct StartResult {
    enum class Problem {
        None,        // running (or ended at once without an error)
        Missing,     // no such file
        NotStarted,  // the system refused to run it; systemText says why when known
        EndedAtOnce, // ended with a non-zero status (code) before it was running
        KilledAtOnce // ended by a signal (code, its name in systemText) before it was running
    };
    Problem problem = Problem::None;
    int code = 0;
    QString systemText;
    bool started() const { return problem == Problem::None; }
};

// The hand-over between the two programs: starts the program detached with the data file as its
// one argument when there is one (blanks included, no shell), and watches it for a moment: one
// that ends at once with an error (a broken install) did not start. The window goes on painting
// meanwhile; the user's input waits. The started program learns through TakeHandedOverFile that
// the file came from us, so it never hands it back.
StartResult StartProgram(const QString& programPath, const QString& file);

// What went wrong, in the words of a program's own texts: text(0) "could not be started: %1",
// text(1) "ended at once with status %1", text(2) "ended at once on signal %1 (%2)". Empty for a
// program that started or is missing (the box says that by itself).
QString StartProblemText(const StartResult& result, const std::function<QString(int)>& text);

// The data file the other program started this one with, or empty; read once at start-up and
// removed from the environment, so programs started later do not inherit it.
QString TakeHandedOverFile();

// The text of the box for a program that is missing or will not start, with what went wrong
// (StartProblemText) on a line of its own when there is more to say.
QString ProgramNotFoundText(const QString& programPath, const QString& problem = QString());

// Ends the program's event loop, also when it is called during the start-up, before the loop
// runs (a data file on the command line handed straight over): exit() alone does nothing then.
void EndProgram();

// What tests put in place of the real start (false: the program did not start); an empty
// function restores it. Returns the previous one.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ProcessStarter SetProcessStarter(ProcessStarter starter);

} // namespace platform
