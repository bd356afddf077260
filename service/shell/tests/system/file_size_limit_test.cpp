// The real Quenda under a file-size limit (ulimit -f) against devsim's device 10: the day's
// AutoSave that would pass the limit fails like a write to a full disk, said once, instead of
// ending the program, and the file it would have replaced stays whole.
#include "quenda_on_devsim.h"
#include "testsupport/wait.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace quendasystem;

namespace {

// One complete data cycle of device 10 saves about 4.6 kB.
constexpr rlim_t kLimit = 3 * 1024;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(QuendaUnderAFileSizeLimit, KeepsRunningAndTheAutoSaveItCouldNotWriteStaysAsItWas) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("port1"));
    Simulator sim({QStringLiteral("--device"), QStringLiteral("10"), QStringLiteral("--link"), link});
    ASSERT_TRUE(sim.ready());
    testsupport::WriteProgramSettings(dir.path(), link);
    // An earlier save of the day, well under the limit.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("AutoSave")));
    const QString autoSave =
        dir.filePath(QStringLiteral("AutoSave/Tarven_100234_") +
                     QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".tv3"));
    const QByteArray earlier = "&H02 &H08 &H0A &H01 &H00 &H01 &H87 &H8A \r\n";
    {
        QFile f(autoSave);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }

    testsupport::ProgramUnderTest quenda;
    quenda.setChildProcessModifier([] {
        // As a shell's ulimit -f leaves it: the limit, and SIGXFSZ as the system sets it.
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    QProcessEnvironment env = testsupport::ProgramEnvironment(dir.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("tolvad.dialogs.debug=true\nquenda.cycle.debug=true"));
    quenda.setProcessEnvironment(env);
    const QString errors = dir.filePath(QStringLiteral("err.txt"));
    quenda.setStandardErrorFile(errors);
    quenda.start(QStringLiteral(QUENDA_PATH), {});
    ASSERT_TRUE(quenda.waitForStarted(5000));

    // The first complete cycle saves; the write passes the limit and fails with its box.
    const auto boxes = [&] { return ReadLines(errors).filter(QStringLiteral("message box opened:")); };
    TOLVAD_WAIT_TRUE(!boxes().isEmpty() || quenda.state() != QProcess::Running, 15000);
    QTest::qWait(3000);
    EXPECT_EQ(quenda.state(), QProcess::Running)
        << "exit status " << quenda.exitStatus() << ", code " << quenda.exitCode();
    ASSERT_EQ(boxes().size(), 1) << boxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes()[0].contains(QStringLiteral("Tarven_100234_"))) << boxes()[0].toStdString();
    EXPECT_TRUE(ReadLines(errors).filter(QStringLiteral("complete: window shown, data saved")).size() >= 1);
    // What was on the disk is still there, whole; nothing half-written beside it.
    EXPECT_EQ(readAll(autoSave), earlier);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("AutoSave"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(autoSave).fileName()});
    sim.stop();
}
