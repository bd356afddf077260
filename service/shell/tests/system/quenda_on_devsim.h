#pragma once
// devsim on a pseudo-terminal for the service program's system tests, and what they read back.
#include "testsupport/program_process.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTime>
#include <csignal>
#include <sys/types.h>

namespace quendasystem {

class Simulator {
public:
    explicit Simulator(const QStringList& args) {
        proc.setProgram(QStringLiteral(DEVSIM_PATH));
        proc.setArguments(args);
        proc.start();
    }
    ~Simulator() { stop(); }
    bool ready() {
        if (!proc.waitForStarted(5000))
            return false;
        while (!proc.canReadLine()) {
            if (!proc.waitForReadyRead(5000))
                return false;
        }
        return QString::fromLocal8Bit(proc.readLine()).startsWith(QStringLiteral("pty "));
    }
    void stop() {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
    }
    QProcess proc;
};

inline QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll())
        .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

// The frames devsim received, as "02 08 ..." texts, with their times of day in ms.
struct Received {
    int ms;
    QString frame;
};
inline std::vector<Received> receivedFrames(const QString& record) {
    std::vector<Received> out;
    for (const QString& line : readLines(record)) {
        const qsizetype at = line.indexOf(QStringLiteral(" in: "));
        if (at < 0)
            continue;
        out.push_back(
            {QTime::fromString(line.left(12), QStringLiteral("hh:mm:ss.zzz")).msecsSinceStartOfDay(),
             line.mid(at + 5)});
    }
    return out;
}

// Ends a process that a program under test started (found by ProgramsRunning).
inline void endProcess(qint64 pid) {
    ::kill(pid_t(pid), SIGKILL);
}

} // namespace quendasystem
