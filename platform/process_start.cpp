#include "platform/process_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {
// Names the file in the environment of the started program (not on its command line, which
// stays as the other program has always read it).
constexpr char kHandedOverFile[] = "TOLVAD_HANDED_OVER_FILE";

ProcessStarter& starter() {
    static ProcessStarter s;
    return s;
}

// How long a started program is watched: a broken install (a missing library, a program that
// gives up on its first look around) ends well within it, and a healthy start costs no more.
constexpr int kStartWatchMs = 1000;
constexpr int kStartTickMs = 10;

// The wait status of our child pid once it ended within the watch, else nothing (also when it
// is not our child, which cannot be told).
std::optional<int> endedWithinWatch(pid_t pid) {
    std::optional<int> status;
    QElapsedTimer watched;
    watched.start();
    // True when there is nothing more to wait for.
    const auto look = [&] {
        int s = 0;
        pid_t r;
        do
            r = ::waitpid(pid, &s, WNOHANG);
        while (r < 0 && errno == EINTR);
        if (r == pid)
            status = s;
        return r != 0 || watched.elapsed() >= kStartWatchMs;
    };
    if (look())
        return status;
    if (QCoreApplication::instance()) {
        // The window goes on painting and the timers run; a click waits until the watch is over.
        QEventLoop loop;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (look())
                loop.quit();
        });
        tick.start(kStartTickMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Without an event loop, or when the program's end quit it early: the rest of the watch.
    while (!look())
        QThread::msleep(kStartTickMs);
    return status;
}

// The processes whose parent we are now, as /proc lists them.
std::vector<pid_t> childrenOfOurs() {
    std::vector<pid_t> children;
    const QString ours = QString::number(::getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const pid_t pid = pid_t(entry.toInt(&ok));
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray fields = stat.readAll();
        const qsizetype name = fields.lastIndexOf(')');
        const QList<QByteArray> rest = fields.mid(name + 2).split(' ');
        if (name >= 0 && rest.size() > 1 && rest[1] == ours.toLatin1())
            children.push_back(pid);
    }
    return children;
}

// The variables this program set for itself (the user had not set them).
QStringList& ownVariables() {
    static QStringList names;
    return names;
}
} // namespace

void SetOwnEnvironmentVariable(const char* name, const QByteArray& value) {
    if (qEnvironmentVariableIsSet(name))
        return;
    qputenv(name, value);
    if (!ownVariables().contains(QString::fromLatin1(name)))
        ownVariables() << QString::fromLatin1(name);
}

QProcessEnvironment UserEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : ownVariables())
        env.remove(name);
    return env;
}

bool StartDetached(const QString& program, const QStringList& arguments) {
    if (starter())
        return starter()(program, arguments);
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(UserEnvironment());
    return process.startDetached();
}

StartResult StartProgram(const QString& programPath, const QString& file) {
    StartResult result;
    if (programPath.isEmpty() || !QFileInfo(programPath).isFile()) {
        result.problem = StartResult::Problem::Missing;
        return result;
    }
    const QStringList arguments = file.isEmpty() ? QStringList() : QStringList{file};
    if (starter()) {
        if (!starter()(programPath, arguments))
            result.problem = StartResult::Problem::NotStarted;
        return result;
    }
    QProcess process;
    process.setProgram(programPath);
    process.setArguments(arguments);
    QProcessEnvironment env = UserEnvironment();
    env.remove(QString::fromLatin1(kHandedOverFile));
    if (!file.isEmpty())
        env.insert(QString::fromLatin1(kHandedOverFile), QFileInfo(file).absoluteFilePath());
    process.setProcessEnvironment(env);
    // The detached start runs the program in a grandchild whose parent ends at once; as a
    // subreaper for that moment we become its parent, so that its end and status can be seen.
    int wasSubreaper = 0;
    prctl(PR_GET_CHILD_SUBREAPER, &wasSubreaper);
    if (!wasSubreaper)
        prctl(PR_SET_CHILD_SUBREAPER, 1);
    const std::vector<pid_t> before = childrenOfOurs();
    qint64 pid = 0;
    const bool started = process.startDetached(&pid);
    if (!wasSubreaper)
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    if (!started) {
        result.problem = StartResult::Problem::NotStarted;
        result.systemText = process.errorString();
        // A refused exec leaves the process that tried it to us, ending, and its number is not
        // told: it is found as a new child and reaped before the box opens.
        for (const pid_t child : childrenOfOurs()) {
            if (std::find(before.begin(), before.end(), child) == before.end())
                endedWithinWatch(child);
        }
        return result;
    }
    const std::optional<int> status = pid > 0 ? endedWithinWatch(pid_t(pid)) : std::nullopt;
    if (status && WIFEXITED(*status) && WEXITSTATUS(*status) != 0) {
        result.problem = StartResult::Problem::EndedAtOnce;
        result.code = WEXITSTATUS(*status);
    } else if (status && WIFSIGNALED(*status)) {
        result.problem = StartResult::Problem::KilledAtOnce;
        result.code = WTERMSIG(*status);
        result.systemText = QString::fromLocal8Bit(strsignal(result.code));
    }
    return result;
}

QString StartProblemText(const StartResult& result, const std::function<QString(int)>& text) {
    switch (result.problem) {
    case StartResult::Problem::NotStarted:
        return result.systemText.isEmpty() ? QString() : text(0).arg(result.systemText);
    case StartResult::Problem::EndedAtOnce:
        return text(1).arg(result.code);
    case StartResult::Problem::KilledAtOnce:
        return text(2).arg(result.code).arg(result.systemText);
    case StartResult::Problem::None:
    case StartResult::Problem::Missing:
        break;
    }
    return QString();
}

QString TakeHandedOverFile() {
    const QString file = qEnvironmentVariable(kHandedOverFile);
    qunsetenv(kHandedOverFile);
    return file;
}

QString ProgramNotFoundText(const QString& programPath, const QString& problem) {
    QString text = QStringLiteral("Program not found\r\n\r\n") + programPath;
    if (!problem.isEmpty())
        text += QStringLiteral("\r\n") + problem;
    return text;
}

ProcessStarter SetProcessStarter(ProcessStarter s) {
    ProcessStarter previous = std::move(starter());
    starter() = std::move(s);
    return previous;
}

void EndProgram() {
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace platform
