#pragma once
// The real programs as the system tests start them, the processes they start in turn, and
// their end.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace testsupport {

// A settings file in folder: port 1 is the given device, the language, the data folder is folder.
inline void WriteProgramSettings(const QString& folder, const QString& device, int language = 2) {
    QFile f(folder + QStringLiteral("/registry.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[SOFTWARE]\nHalvern\\Tolvad3\\Port=1\nHalvern\\Tolvad3\\Language=%3\n"
                           "Halvern\\Tolvad3\\DataFolder=%1\n[Ports]\nCOM1=%2\n")
                .arg(folder, device)
                .arg(language)
                .toUtf8());
}

// The environment of a program under test: the settings file in folder, offscreen.
inline QProcessEnvironment ProgramEnvironment(const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLVAD_REGISTRY"), folder + QStringLiteral("/registry.ini"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Starts program with the settings of folder (WriteProgramSettings) and the arguments.
inline void StartProgram(QProcess& process, const QString& program, const QString& folder,
                         const QStringList& arguments) {
    process.setProcessEnvironment(ProgramEnvironment(folder));
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted(5000));
}

// Starts program as StartProgram does, with every box it opens said as a line of its standard
// error (the box seam's debug log), which goes to errorFile.
inline void StartProgramSayingBoxes(QProcess& process, const QString& program, const QString& folder,
                                    const QStringList& arguments, const QString& errorFile) {
    QProcessEnvironment env = ProgramEnvironment(folder);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tolvad.dialogs.debug=true"));
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(errorFile);
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted(5000));
}

// A stand-in program: an executable shell script at path, its folder made first.
inline void WriteScript(const QString& path, const QByteArray& body) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write("#!/bin/sh\n" + body + "\n"), body.size() + 11);
    f.close();
    ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                 QFile::ExeGroup));
}

// A process that runs the given program file with the given settings file: those a program
// under test started detached, so no other test's programs are ever touched.
struct RunningProgram {
    qint64 pid = 0;
    QStringList arguments; // without the program itself
};

inline std::vector<RunningProgram> ProgramsRunning(const QString& program, const QString& settingsFile) {
    std::vector<RunningProgram> found;
    const QString wanted = QFileInfo(program).canonicalFilePath();
    const QByteArray env = "TOLVAD_REGISTRY=" + settingsFile.toLocal8Bit();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        const QString base = QStringLiteral("/proc/") + entry;
        if (QFileInfo(base + QStringLiteral("/exe")).canonicalFilePath() != wanted)
            continue;
        QFile environ(base + QStringLiteral("/environ"));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(env))
            continue;
        QFile cmdline(base + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QList<QByteArray> parts = cmdline.readAll().split('\0');
        if (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        RunningProgram p{pid, {}};
        for (qsizetype i = 1; i < parts.size(); ++i)
            p.arguments << QString::fromLocal8Bit(parts[i]);
        // A process that has ended but is not reaped yet has no command line left.
        if (!parts.isEmpty())
            found.push_back(p);
    }
    return found;
}

// The children of process pid that have ended and wait to be reaped, each as "pid (name)".
inline QStringList EndedChildrenOf(qint64 pid) {
    QStringList found;
    const QByteArray parent = QByteArray::number(pid);
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (entry.toLongLong() <= 0 || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray fields = stat.readAll();
        const qsizetype name = fields.lastIndexOf(')');
        const QList<QByteArray> rest = fields.mid(name + 2).split(' ');
        if (name > 0 && rest.size() > 1 && rest[0] == "Z" && rest[1] == parent)
            found << QString::fromLocal8Bit(fields.left(name + 1));
    }
    return found;
}

// Qt's serial port locks a line with a file LCK..<path> in the system's lock folder and removes
// it when it closes the line; a program killed while it holds a pseudo-terminal leaves it
// behind. The next program on that pseudo-terminal number takes it over only when it may remove
// it: after a run as root, a user's run would fail to lock the line. This removes the lock files
// whose process has ended (any program's: such a lock holds nothing any more).
void RemoveLocksOfEndedPrograms();

// Ends a program under test at once (the programs have no end of their own on a signal) and
// removes the lock file it left for its line. The QProcess form waits for its own child; the
// other one for a process that a program under test started (found by ProgramsRunning).
void EndProgramUnderTest(QProcess& process);
void EndProgramUnderTest(qint64 pid);

// A program under test that is ended as EndProgramUnderTest ends it when it goes out of scope, so
// that a test which returns early (a failed ASSERT) leaves no program and no lock behind either (a
// plain QProcess kills its program but leaves the lock). Ending it earlier as well does no harm.
class ProgramUnderTest : public QProcess {
public:
    ~ProgramUnderTest() override { EndProgramUnderTest(*this); }
};

} // namespace testsupport
