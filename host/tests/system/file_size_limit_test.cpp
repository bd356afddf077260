// The real Tolvad3 under a file-size limit (ulimit -f): a write past it fails like one to a full
// disk instead of ending the program, and the host log keeps whole lines.
#include "host/tests/system/tolvad3_process.h"
#include "testsupport/wait.h"
#include "tools/devsim/pty_pair.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr rlim_t kLimit = 12 * 1024; // ulimit -f 12

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Tolvad3UnderAFileSizeLimit, KeepsRunningAndEveryLogLineIsWhole) {
    QTemporaryDir dir;
    devsim::PtyPair pty;
    QString error;
    ASSERT_TRUE(pty.open(QString(), error)) << error.toStdString();
    // An earlier run left the log two lines short of the limit.
    const QString log = dir.filePath(QStringLiteral("Tolvad3.log"));
    const QByteArray earlier = "7/4/2007 3:17:38 PM -> Out: 02 00 00 02 \r\n";
    QByteArray text;
    while (text.size() + earlier.size() < qsizetype(kLimit) - 120)
        text += earlier;
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    testsupport::ProgramUnderTest host;
    host.setChildProcessModifier([] {
        // As a shell's ulimit -f leaves it: the limit, and SIGXFSZ as the system sets it.
        const rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    ASSERT_NO_FATAL_FAILURE(StartTolvad3(host, dir.path(), pty.slavePath()));
    // The idle poll logs every probe it sends: within seconds the log reaches the limit.
    TOLVAD_WAIT_TRUE(readAll(log).size() > text.size(), 8000);
    QTest::qWait(6000);
    EXPECT_EQ(host.state(), QProcess::Running)
        << "exit status " << host.exitStatus() << ", code " << host.exitCode();

    const QByteArray written = readAll(log);
    EXPECT_LE(written.size(), qsizetype(kLimit));
    EXPECT_GT(written.size(), text.size() + 30) << "the log took no line after the earlier run's";
    EXPECT_TRUE(written.endsWith("\r\n"));
    // The lines of this run: the start, and the probes of the idle poll, each with all its bytes.
    static const QRegularExpression whole(QStringLiteral("^[^>]+ -> (Log started|Out: ([0-9A-F]{2} )+)$"));
    const QList<QByteArray> lines = written.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].endsWith('\r')) << i;
        EXPECT_TRUE(whole.match(QString::fromUtf8(lines[i].chopped(1))).hasMatch()) << lines[i].toStdString();
    }
}
