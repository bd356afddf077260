// What both programs do at start, seen from outside: times follow the system's zone as it is
// now, and the programs they start get the environment the user started them with.
#include "platform/help_opener.h"
#include "platform/process_start.h"
#include "platform/program_start.h"
#include "testsupport/program_process.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <unistd.h>
#include <utility>

namespace {

QString helper(const char* name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// A zone file as the C library reads it: one fixed offset from UTC, no transitions.
QByteArray fixedZone(qint32 secondsEast, const char* abbreviation) {
    QByteArray zone;
    QDataStream out(&zone, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.writeRawData("TZif", 4);
    for (int i = 0; i < 16; ++i)
        out << quint8(0); // version 1, reserved
    const quint32 chars = quint32(qstrlen(abbreviation) + 1);
    for (quint32 count : {0u, 0u, 0u, 0u, 1u, chars}) // utc/std flags, leaps, transitions, types, chars
        out << count;
    out << secondsEast << quint8(0) << quint8(0); // the one type: offset, no DST, name at 0
    out.writeRawData(abbreviation, int(chars));
    return zone;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The variable's value when the program set it or left it; restored when it ends.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        if (qEnvironmentVariableIsSet(name))
            value_ = qgetenv(name);
    }
    ~SavedVariable() {
        if (value_)
            qputenv(name_, *value_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> value_;
};

// The lines a started environment printer wrote to `file`, once it is there.
QStringList printedEnvironment(const QString& file) {
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(file) && waited.elapsed() < 10000)
        QThread::msleep(10);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The system's zone changes while a program runs (a laptop that travels, a zone corrected):
// the next time it shows or stores is in the new zone. The probe starts as the programs do, in
// a mount namespace of its own where the zone files stand in for /etc/localtime.
TEST(ProgramStart, AChangeOfTheSystemZoneIsSeenWhileRunning) {
    QTemporaryDir dir;
    const QString east = dir.filePath(QStringLiteral("east"));
    const QString west = dir.filePath(QStringLiteral("west"));
    ASSERT_TRUE(writeFile(east, fixedZone(3 * 3600, "ZE")));
    ASSERT_TRUE(writeFile(west, fixedZone(-5 * 3600, "ZW")));

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TZ")); // the user set none: the system's zone counts
    probe.setProcessEnvironment(env);
    probe.start(helper("zone_probe"), {east, west});
    ASSERT_TRUE(probe.waitForFinished(20000));
    const QString said = QString::fromLocal8Bit(probe.readAllStandardOutput());
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(said.toStdString(), "10800 2023-11-15 01:13\n"
                                  "-18000 2023-11-14 17:13\n");
}

// What the programs set for themselves stays with them; a variable the user set goes on, also
// one that the programs would otherwise set for themselves.
TEST(ProgramStart, AStartedProgramGetsTheEnvironmentTheUserStartedUsWith) {
    const SavedVariable mitShm("QT_XCB_NO_MITSHM");
    const SavedVariable tz("TZ");
    const SavedVariable own("TOLVAD_TEST_USER_VALUE");
    QTemporaryDir dir;
    const QString printer = helper("environment_printer");
    const auto started = [&](const QString& name, const std::function<bool(const QString&)>& start) {
        const QString file = dir.filePath(name);
        EXPECT_TRUE(start(file)) << name.toStdString();
        return printedEnvironment(file);
    };

    // The user chose the paint path: it stays, here and in what we start.
    qputenv("QT_XCB_NO_MITSHM", "0");
    qunsetenv("TZ");
    platform::PrepareProgramStart();
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("0"));
    EXPECT_TRUE(started(QStringLiteral("chosen"), [&](const QString& file) {
                    return platform::StartDetached(printer, {file});
                }).contains(QStringLiteral("QT_XCB_NO_MITSHM=0")));

    // The user did not: we paint through the connection, what we start does not.
    qunsetenv("QT_XCB_NO_MITSHM");
    qputenv("TOLVAD_TEST_USER_VALUE", "kept, with a blank");
    platform::PrepareProgramStart();
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("1"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("TZ"));
    const std::pair<const char*, std::function<bool(const QString&)>> starts[] = {
        {"other program",
         [&](const QString& file) { return platform::StartProgram(printer, file).started(); }},
        {"pdf viewer", [&](const QString& file) { return platform::OpenPdfAt(printer, file, QString()); }},
        {"detached", [&](const QString& file) { return platform::StartDetached(printer, {file}); }},
    };
    for (const auto& [what, start] : starts) {
        const QStringList env = started(QString::fromLatin1(what), start);
        ASSERT_FALSE(env.isEmpty()) << what;
        EXPECT_TRUE(env.contains(QStringLiteral("TOLVAD_TEST_USER_VALUE=kept, with a blank"))) << what;
        EXPECT_EQ(
            env.filter(QRegularExpression(QStringLiteral("^(QT_XCB_NO_MITSHM|TZ)="))).join(' ').toStdString(),
            "")
            << what;
    }
}

// The other program is watched for a moment after its start: one that ends at once with an
// error (a broken install) did not start, and says how it ended; one that ends at once without
// an error, or runs on, did. The window goes on meanwhile.
TEST(ProgramStart, AProgramThatEndsAtOnceWithAnErrorDidNotStart) {
    using Problem = platform::StartResult::Problem;
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    struct Case {
        const char* what;
        QByteArray script; // empty: no file at all
        bool executable;
        Problem problem;
        int code;
    };
    const Case cases[] = {
        {"ends at once with status 0", "exit 0", true, Problem::None, 0},
        {"runs on", "exec >/dev/null 2>&1; echo $$ >'" + pidFile.toLocal8Bit() + "'; exec sleep 600", true,
         Problem::None, 0},
        {"ends at once with status 3", "exit 3", true, Problem::EndedAtOnce, 3},
        {"ends at once on a signal", "kill -TERM $$", true, Problem::KilledAtOnce, SIGTERM},
        {"not executable", "exit 0", false, Problem::NotStarted, 0},
        {"missing", QByteArray(), true, Problem::Missing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString program = dir.filePath(QString::fromLatin1(c.what));
        if (!c.script.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(testsupport::WriteScript(program, c.script));
            if (!c.executable)
                QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner);
        }
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(20);
        const platform::StartResult r = platform::StartProgram(program, QString());
        tick.stop();
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(r.started(), c.problem == Problem::None);
        EXPECT_EQ(r.code, c.code);
        if (c.problem == Problem::KilledAtOnce) {
            EXPECT_EQ(r.systemText, QString::fromLocal8Bit(strsignal(SIGTERM)));
        }
        if (c.problem == Problem::NotStarted) {
            EXPECT_FALSE(r.systemText.isEmpty());
        }
        // Whatever way the start failed, nothing it made is left ended but unreaped under us
        // (the box about it opens next, and may stay open for long).
        const QStringList unreaped = testsupport::EndedChildrenOf(::getpid());
        EXPECT_TRUE(unreaped.isEmpty()) << unreaped.join(QStringLiteral(", ")).toStdString();
        // A program that runs on was watched with the event loop going.
        if (QByteArray(c.what) == "runs on") {
            EXPECT_GT(ticks, 0);
        }
    }
    QFile running(pidFile);
    ASSERT_TRUE(running.open(QIODevice::ReadOnly));
    EXPECT_EQ(::kill(pid_t(running.readAll().trimmed().toLongLong()), SIGKILL), 0);
}

TEST(ProgramStart, TheBoxSaysWhatWentWrongInTheProgramsOwnWords) {
    using Problem = platform::StartResult::Problem;
    const auto text = [](int k) {
        return QStringList{QStringLiteral("not started: %1"), QStringLiteral("status %1."),
                           QStringLiteral("signal %1 (%2).")}
            .value(k);
    };
    const auto said = [&](Problem problem, int code, const char* systemText) {
        platform::StartResult r;
        r.problem = problem;
        r.code = code;
        r.systemText = QString::fromLatin1(systemText);
        return platform::ProgramNotFoundText(QStringLiteral("/opt/t/Quenda"),
                                             platform::StartProblemText(r, text));
    };
    EXPECT_EQ(said(Problem::Missing, 0, ""), QStringLiteral("Program not found\r\n\r\n/opt/t/Quenda"));
    EXPECT_EQ(said(Problem::EndedAtOnce, 3, ""),
              QStringLiteral("Program not found\r\n\r\n/opt/t/Quenda\r\nstatus 3."));
    EXPECT_EQ(said(Problem::KilledAtOnce, 11, "Segmentation fault"),
              QStringLiteral("Program not found\r\n\r\n/opt/t/Quenda\r\nsignal 11 (Segmentation fault)."));
    EXPECT_EQ(said(Problem::NotStarted, 0, "Permission denied"),
              QStringLiteral("Program not found\r\n\r\n/opt/t/Quenda\r\nnot started: Permission denied"));
    // A start that a test refused says no more than the box always did.
    EXPECT_EQ(said(Problem::NotStarted, 0, ""), QStringLiteral("Program not found\r\n\r\n/opt/t/Quenda"));
}
