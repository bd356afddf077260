// The host against the simulator on a real pseudo-terminal: in-process (stamped telegrams,
// first burst, a vanishing device) and the real Tolvad3 program (the idle probes in its log
// and on the line, and no lock of the line left when a test kills it).
#include "host/cls_log.h"
#include "host/frm_main.h"
#include "host/globals.h"
#include "host/tests/system/tolvad3_process.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "platform/settings_store.h"
#include "testsupport/devsim_line.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/drelm1_telegram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace devsim;

// ---- against a running simulator ----

namespace {

using testsupport::ReadLines;
using testsupport::RecordInstant;
using testsupport::Simulator;

void setKey(const char* name, const QString& value) {
    ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                           QString::fromLatin1(name), value));
}

} // namespace

TEST(HostOnPseudoTerminal, TelegramsAreStampedAndAVanishingDeviceClosesThePort) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    testsupport::FixedClock clock(QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)));
    QTemporaryDir dir;
    ResetHostGlobals();
    const QString link = dir.filePath(QStringLiteral("port1"));
    Simulator sim({QStringLiteral("--device"), QStringLiteral("1"), QStringLiteral("--silent"),
                   QStringLiteral("--every"), QStringLiteral("450"), QStringLiteral("--link"), link,
                   QStringLiteral("--record"), dir.filePath(QStringLiteral("rec.txt"))});
    ASSERT_TRUE(sim.ready());
    ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM1"), link));
    setKey("Port", QStringLiteral("1"));
    setKey("DataFolder", dir.path());
    gLog().Init(dir.filePath(QStringLiteral("Tolvad3.log")));
    gLanguage = 2;

    frmMain form;
    std::vector<Bytes> stored;
    QObject::connect(&form, &frmMain::telegramStored, [&](const Bytes& t) { stored.push_back(t); });
    form.Form_Load();
    ASSERT_TRUE(form.comMSComm1().isOpen());
    TOLVAD_WAIT_TRUE(stored.size() >= 2, 5000);

    // devsim plays a steady device 1 (a single detector from its named fields).
    const Bytes frame = Drelm1Frame(Drelm1Device{});
    Bytes expected(frame.begin(), frame.end() - 2);
    for (int b : {0x14, 0x07, 0x07, 0x04, 0x0F, 0x11, 0x26})
        expected.push_back(std::uint8_t(b));
    expected.push_back(0);
    expected.push_back(0);
    ASSERT_TRUE(SumAppend(expected));
    for (const Bytes& t : stored)
        EXPECT_EQ(t, expected);
    // Every telegram the device sent after the port opened, but the first burst, came through.
    const int sent = int(
        ReadLines(dir.filePath(QStringLiteral("rec.txt"))).filter(QStringLiteral("out (periodic)")).size());
    EXPECT_GE(int(stored.size()), sent - 3);

    sim.stop();
    TOLVAD_WAIT_TRUE(!form.comMSComm1().isOpen(), 3000);
    form.MakeSendString({0x01, 0x02}, false);
    const QStringList log = ReadLines(dir.filePath(QStringLiteral("Tolvad3.log")));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().endsWith(QStringLiteral(" -> Error: Port not open!"))) << log.last().toStdString();
    form.Form_Unload();
    ResetHostGlobals();
}

TEST(Tolvad3OnPseudoTerminal, IdleProbesInTurnAndSurvivesAVanishingDevice) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("port1"));
    const QString record = dir.filePath(QStringLiteral("rec.txt"));
    Simulator sim({QStringLiteral("--device"), QStringLiteral("12"), QStringLiteral("--silent"),
                   QStringLiteral("--link"), link, QStringLiteral("--record"), record});
    ASSERT_TRUE(sim.ready());

    testsupport::ProgramUnderTest host;
    ASSERT_NO_FATAL_FAILURE(StartTolvad3(host, dir.path(), link));

    // Four ticks: probe 7, probe 10, the empty frame, probe 7 again.
    TOLVAD_WAIT_TRUE(ReadLines(record).filter(QStringLiteral(" in: ")).size() >= 4, 9000);
    const QStringList in = ReadLines(record).filter(QStringLiteral(" in: "));
    EXPECT_TRUE(in[0].endsWith(QStringLiteral("in: 02 08 07 01 00 00 00 00 62 10 00 84")))
        << in[0].toStdString();
    EXPECT_TRUE(in[1].endsWith(QStringLiteral("in: 02 08 0A 01 00 00 00 00 2C 53 00 94")))
        << in[1].toStdString();
    EXPECT_TRUE(in[2].endsWith(QStringLiteral("in: 02 00 00 02"))) << in[2].toStdString();
    EXPECT_TRUE(in[3].endsWith(QStringLiteral("in: 02 08 07 01 00 00 00 00 62 10 00 84")))
        << in[3].toStdString();
    for (int i = 1; i < 4; ++i) {
        const qint64 gap = RecordInstant(in[i]) - RecordInstant(in[i - 1]);
        EXPECT_NEAR(gap, 1500, 250) << "between probes " << i - 1 << " and " << i;
    }

    const QStringList log = ReadLines(dir.filePath(QStringLiteral("Tolvad3.log")));
    ASSERT_GE(log.size(), 4);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral(" -> Log started")));
    EXPECT_TRUE(log[1].endsWith(QStringLiteral(" -> Out: 02 08 07 01 00 00 00 00 62 10 00 84 ")));
    EXPECT_TRUE(log[2].endsWith(QStringLiteral(" -> Out: 02 08 0A 01 00 00 00 00 2C 53 00 94 ")));
    EXPECT_TRUE(log[3].endsWith(QStringLiteral(" -> Out: 02 08 07 01 00 00 00 00 62 10 00 84 ")));

    // The device goes away: the host closes its port, stops probing and keeps running.
    sim.stop();
    QTest::qWait(2000);
    EXPECT_EQ(host.state(), QProcess::Running);
    const int linesAfter = int(ReadLines(dir.filePath(QStringLiteral("Tolvad3.log"))).size());
    QTest::qWait(1700);
    EXPECT_EQ(int(ReadLines(dir.filePath(QStringLiteral("Tolvad3.log"))).size()), linesAfter);
    EXPECT_EQ(host.state(), QProcess::Running);
}

namespace {

// The lock files in the system's lock folder that name pid as the process holding them.
QStringList LocksHeldBy(qint64 pid) {
    QStringList held;
    for (const QString& folder : {QStringLiteral("/run/lock"), QStringLiteral("/var/lock")}) {
        for (const QFileInfo& lock : QDir(folder).entryInfoList({QStringLiteral("LCK..*")}, QDir::Files)) {
            QFile f(lock.filePath());
            if (f.open(QIODevice::ReadOnly) && f.readLine().trimmed().toLongLong() == pid)
                held << lock.canonicalFilePath();
        }
    }
    held.removeDuplicates();
    return held;
}

} // namespace

// A program killed while it holds its line cannot remove its lock file; left behind, it could
// keep another user's run from locking that pseudo-terminal, so its owner removes it. Tests
// beside this one hold locks of their own: only the one naming this program counts.
TEST(Tolvad3OnPseudoTerminal, KilledByItsOwnerItLeavesNoLockOfItsLine) {
    QTemporaryDir dir;
    devsim::PtyPair pty;
    QString error;
    ASSERT_TRUE(pty.open(QString(), error)) << error.toStdString();
    qint64 pid = 0;
    {
        testsupport::ProgramUnderTest host;
        ASSERT_NO_FATAL_FAILURE(StartTolvad3(host, dir.path(), pty.slavePath()));
        pid = host.processId();
        TOLVAD_WAIT_TRUE(!LocksHeldBy(pid).isEmpty(), 8000);
        const QStringList held = LocksHeldBy(pid);
        ASSERT_EQ(held.size(), 1) << held.join(QLatin1Char(' ')).toStdString();
        // Named after the device without its /dev/.
        EXPECT_EQ(QFileInfo(held[0]).fileName(),
                  QStringLiteral("LCK..") +
                      pty.slavePath().mid(5).replace(QLatin1Char('/'), QLatin1Char('_')));
    }
    const QStringList left = LocksHeldBy(pid);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}
