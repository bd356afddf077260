#include "testsupport/program_process.h"

#include <QElapsedTimer>
#include <QThread>
#include <csignal>
#include <sys/types.h>

namespace testsupport {

namespace {

// Where Qt's serial port looks for a lock folder (it takes the first it may write to).
const char* const kLockFolders[] = {"/var/lock", "/etc/locks", "/var/spool/locks",  "/var/spool/uucp",
                                    "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock"};

// True when no process pid runs any more (ended, or ended and not yet reaped).
bool processEnded(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    const qsizetype name = fields.lastIndexOf(')');
    return name < 0 || fields.mid(name + 2, 1) == "Z";
}

} // namespace

void RemoveLocksOfEndedPrograms() {
    for (const char* folder : kLockFolders) {
        const QDir dir(QString::fromLatin1(folder));
        for (const QFileInfo& lock : dir.entryInfoList({QStringLiteral("LCK..*")}, QDir::Files)) {
            QFile f(lock.filePath());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // The first line is the locking process; a lock still being written has none yet.
            bool ok = false;
            const qint64 pid = f.readLine().trimmed().toLongLong(&ok);
            if (ok && pid > 0 && processEnded(pid))
                QFile::remove(lock.filePath());
        }
    }
}

void EndProgramUnderTest(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    RemoveLocksOfEndedPrograms();
}

void EndProgramUnderTest(qint64 pid) {
    ::kill(pid_t(pid), SIGKILL);
    QElapsedTimer since;
    since.start();
    while (!processEnded(pid) && since.elapsed() < 5000)
        QThread::msleep(10);
    RemoveLocksOfEndedPrograms();
}

} // namespace testsupport
