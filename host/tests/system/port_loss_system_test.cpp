// The device vanishes under a live device window and comes back at the same link path (devsim's
// `vanish`): one box naming the port within 3 s, the window marked, and the line read again
// soon after the device's return without a click; for a device that sends by itself (device 12,
// within 5 s) and for the polled Ostrel (device 7, within 15 s: the host's probe finds it again).
#include "host/cls_log.h"
#include "host/frm_sprachauswahl.h"
#include "host/tests/system/tolvad3_process.h"
#include "host_on_devsim.h"
#include "plugins/common/device_window_base.h"
#include "testsupport/program_process.h"
#include "testsupport/wait.h"

#include <QElapsedTimer>
#include <QRadioButton>

#include <unistd.h>

namespace {

const QString kLostNote = QStringLiteral(" - COM1: connection lost");

// devsim's standard output as it arrives; a second "pty" line says the device is back.
struct SimOutput {
    QProcess& sim;
    QByteArray seen;
    int ptyLines() {
        seen += sim.readAllStandardOutput();
        return int(seen.count("pty /dev/"));
    }
};

// backWithinMs: how soon after the device's return a telegram must come in. A polled device is
// looked for again by the host's probe, as at start, so it takes a turn or two of the idle poll.
void VanishAndComeBack(HostOnDevsim& host, std::vector<Bytes>& stored, int backWithinMs) {
    gLog().Init(host.path(QStringLiteral("Tolvad3.log")));
    SimOutput out{host.sim, {}};
    TOLVAD_WAIT_TRUE(out.ptyLines() == 1, 3000);
    QWidget* live = ShownWindow<DeviceWindowBase>();
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(host.dialogs.boxes.empty());

    host.sim.write("vanish 4000\n");
    QElapsedTimer since;
    since.start();
    TOLVAD_WAIT_TRUE(!host.dialogs.boxes.empty(), 3000);
    EXPECT_LE(since.elapsed(), 3000);
    EXPECT_TRUE(host.dialogs.boxes[0].prompt.endsWith(QStringLiteral("\r\n\r\nCOM1 (") + host.link +
                                                      QStringLiteral(")")))
        << host.dialogs.boxes[0].prompt.toStdString();
    EXPECT_TRUE(host.form->portLost());
    EXPECT_TRUE(live->windowTitle().endsWith(kLostNote)) << live->windowTitle().toStdString();
    EXPECT_TRUE(host.form->windowTitle().endsWith(kLostNote));
    // Nothing comes in while it is away.
    const std::size_t whileAway = stored.size();
    QTest::qWait(1500);
    EXPECT_EQ(stored.size(), whileAway);

    TOLVAD_WAIT_TRUE(out.ptyLines() == 2, 6000);
    since.restart();
    TOLVAD_WAIT_TRUE(stored.size() > whileAway, backWithinMs);
    EXPECT_LE(since.elapsed(), backWithinMs);
    EXPECT_FALSE(host.form->portLost());
    EXPECT_TRUE(host.form->comMSComm1().isOpen());
    // The window shows the new telegram under its own caption again.
    TOLVAD_WAIT_TRUE(!live->windowTitle().contains(QStringLiteral("COM1:")), 3000);
    EXPECT_EQ(host.dialogs.boxes.size(), 1u)
        << host.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();

    const QStringList log = testsupport::ReadLines(host.path(QStringLiteral("Tolvad3.log")));
    EXPECT_EQ(
        log.filter(QStringLiteral(" -> Error: Port COM1 (") + host.link + QStringLiteral(") lost")).size(),
        1);
    EXPECT_EQ(
        log.filter(QStringLiteral(" -> Port COM1 (") + host.link + QStringLiteral(") open again")).size(), 1);
}

} // namespace

TEST(HostLosesItsPort, ADeviceTwelveThatVanishesIsShownAndReadAgainWhenBack) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(host.start({QStringLiteral("--device"), QStringLiteral("12"),
                                        QStringLiteral("--every"), QStringLiteral("1000")}));
    std::vector<Bytes> stored;
    QObject::connect(host.form.get(), &frmMain::telegramStored, [&](const Bytes& t) { stored.push_back(t); });
    TOLVAD_WAIT_TRUE(ShownWindow<DeviceWindowBase>() != nullptr, 8000);
    ASSERT_NO_FATAL_FAILURE(VanishAndComeBack(host, stored, 5000));
    host.stop();
}

TEST(HostLosesItsPort, AnOstrelThatVanishesIsShownAndPolledAgainWhenBack) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(host.start({QStringLiteral("--device"), QStringLiteral("7")}));
    std::vector<Bytes> stored;
    QObject::connect(host.form.get(), &frmMain::telegramStored, [&](const Bytes& t) { stored.push_back(t); });
    TOLVAD_WAIT_TRUE(ShownWindow<DeviceWindowBase>() != nullptr, 10000);
    ASSERT_NO_FATAL_FAILURE(VanishAndComeBack(host, stored, 15000));
    host.stop();
}

namespace {

// CPU time (user and system) a process has used so far, in ms; -1 when it cannot be read.
double ProcessCpuMs(qint64 pid) {
    const QStringList fields = ReadText(QStringLiteral("/proc/%1/stat").arg(pid))
                                   .section(QLatin1Char(')'), -1)
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // After the command: state is field 3, utime 14 and stime 15.
    if (fields.size() < 13)
        return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

// The real program on devsim's line: the other end hangs up. The loss is seen at once (log line
// and box within 1 s), and the program does not spin on the dead line meanwhile. The line comes
// back and hangs up once more, under the box that is still open: on a hung-up line the port
// library reads end-of-file and calls that a lost device or not by whatever error some earlier
// call left behind; after a reopen nothing such is left, so the second loss is seen only by the
// program's own watch on the line.
TEST(HostLosesItsPort, AHangUpIsALossAtOnceWithoutSpinning) {
    QTemporaryDir dir;
    QProcess sim;
    const QString link = dir.filePath(QStringLiteral("port1"));
    sim.start(QStringLiteral(DEVSIM_PATH),
              {QStringLiteral("--device"), QStringLiteral("12"), QStringLiteral("--every"),
               QStringLiteral("1000"), QStringLiteral("--link"), link});
    ASSERT_TRUE(sim.waitForStarted(5000));
    TOLVAD_WAIT_TRUE(QFile::exists(link), 5000);
    testsupport::WriteProgramSettings(dir.path(), link);
    testsupport::ProgramUnderTest host;
    const QString err = dir.filePath(QStringLiteral("err.txt"));
    ASSERT_NO_FATAL_FAILURE(testsupport::StartProgramSayingBoxes(host, QStringLiteral(TOLVAD3_PATH),
                                                                 dir.path(), {QStringLiteral("/LOG")}, err));
    const QString log = dir.filePath(QStringLiteral("Tolvad3.log"));
    TOLVAD_WAIT_TRUE(ReadText(log).contains(QStringLiteral(" -> display 12 (1) opened")), 10000);
    QTest::qWait(300);
    const auto losses = [&] { return int(ReadText(log).count(QStringLiteral(" -> Error: Port COM1 ("))); };
    const auto boxes = [&] { return int(ReadText(err).count(QStringLiteral("message box opened:"))); };
    SimOutput out{sim, {}};

    QElapsedTimer since;
    since.start();
    sim.write("vanish 1500\n");
    TOLVAD_WAIT_TRUE(losses() == 1, 3000);
    EXPECT_LT(since.elapsed(), 1000);
    TOLVAD_WAIT_TRUE(boxes() == 1, 3000);
    EXPECT_LT(since.elapsed(), 1000);
    EXPECT_TRUE(ReadText(err).contains(QStringLiteral("The connection to the serial port was lost.")))
        << ReadText(err).toStdString();

    // Back, reopened by the program and carrying telegrams again.
    TOLVAD_WAIT_TRUE(out.ptyLines() == 2, 6000);
    TOLVAD_WAIT_TRUE(ReadText(log).contains(QStringLiteral(") open again")), 6000);
    const int sentBefore = int(out.seen.count(" out ("));
    TOLVAD_WAIT_TRUE((out.seen += sim.readAllStandardOutput()).count(" out (") > sentBefore, 3000);

    const double cpuBefore = ProcessCpuMs(host.processId());
    ASSERT_GE(cpuBefore, 0);
    since.restart();
    sim.write("vanish 20000\n");
    TOLVAD_WAIT_TRUE(losses() == 2, 3000);
    EXPECT_LT(since.elapsed(), 1000);
    QTest::qWait(int(std::max<qint64>(0, 2000 - since.elapsed())));
    EXPECT_LT(ProcessCpuMs(host.processId()) - cpuBefore, 200.0);
    EXPECT_EQ(losses(), 2);
    EXPECT_EQ(boxes(), 1) << "the box of the first loss is still open";
    sim.kill();
    sim.waitForFinished(5000);
}

// A language change while the device is away: the notes stay on both captions in the new
// language, no port dialog, no port stored, and the same port is reopened when the device is back.
TEST(HostLosesItsPort, ALanguageChangeDuringALossWaitsOnForTheSamePort) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(host.start({QStringLiteral("--device"), QStringLiteral("12"),
                                        QStringLiteral("--every"), QStringLiteral("1000")}));
    std::vector<Bytes> stored;
    QObject::connect(host.form.get(), &frmMain::telegramStored, [&](const Bytes& t) { stored.push_back(t); });
    SimOutput out{host.sim, {}};
    TOLVAD_WAIT_TRUE(ShownWindow<DeviceWindowBase>() != nullptr, 8000);
    QWidget* live = ShownWindow<DeviceWindowBase>();
    host.sim.write("vanish 5000\n");
    TOLVAD_WAIT_TRUE(!host.dialogs.boxes.empty(), 3000);
    ASSERT_TRUE(host.form->portLost());

    QStringList modals;
    host.dialogs.onModal = [&](QDialog& d) {
        if (auto* lang = dynamic_cast<frmSprachauswahl*>(&d)) {
            modals << QStringLiteral("language");
            lang->optSprache[1]->setChecked(true);
            lang->cmdOK_Click();
            return lang->result();
        }
        modals << QStringLiteral("port");
        return int(QDialog::Rejected);
    };
    host.form->mnuSprache_Click();
    const QString lostDe = QStringLiteral(" - COM1: Verbindung unterbrochen");
    EXPECT_EQ(modals, QStringList{QStringLiteral("language")});
    EXPECT_TRUE(host.form->windowTitle().endsWith(lostDe)) << host.form->windowTitle().toStdString();
    EXPECT_TRUE(live->windowTitle().endsWith(lostDe)) << live->windowTitle().toStdString();
    EXPECT_EQ(platform::ReadSettingText(QString::fromLatin1(platform::kTolvadKey), QStringLiteral("Port")),
              std::optional<QString>(QStringLiteral("1")));

    // The device comes back: reopened by itself, and said once it has answered.
    TOLVAD_WAIT_TRUE(out.ptyLines() >= 2, 9000);
    const std::size_t before = stored.size();
    TOLVAD_WAIT_TRUE(stored.size() > before + 1, 6000);
    TOLVAD_WAIT_TRUE(
        host.form->windowTitle().endsWith(QStringLiteral(" - COM1: Verbindung wiederhergestellt")), 2000);
    EXPECT_TRUE(host.form->comMSComm1().isOpen());
    EXPECT_EQ(modals.size(), 1);
    EXPECT_EQ(host.dialogs.boxes.size(), 1u)
        << host.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
    host.stop();
}
