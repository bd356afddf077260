// The device vanishes under a live device window and comes back at the same link path (devsim's
// `vanish`): one box naming the port within 3 s, the window marked, and the line polled again
// within 5 s of the device's return without a click; for a device that sends by itself
// (device 12) and for the polled Ostrel (device 7).
#include "host/cls_log.h"
#include "host_on_devsim.h"
#include "plugins/common/device_window_base.h"
#include "testsupport/wait.h"

#include <QElapsedTimer>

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

void VanishAndComeBack(HostOnDevsim& host, std::vector<Bytes>& stored) {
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
    TOLVAD_WAIT_TRUE(stored.size() > whileAway, 5000);
    EXPECT_LE(since.elapsed(), 5000);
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
    ASSERT_NO_FATAL_FAILURE(VanishAndComeBack(host, stored));
    host.stop();
}

TEST(HostLosesItsPort, AnOstrelThatVanishesIsShownAndPolledAgainWhenBack) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(host.start({QStringLiteral("--device"), QStringLiteral("7")}));
    std::vector<Bytes> stored;
    QObject::connect(host.form.get(), &frmMain::telegramStored, [&](const Bytes& t) { stored.push_back(t); });
    TOLVAD_WAIT_TRUE(ShownWindow<DeviceWindowBase>() != nullptr, 10000);
    ASSERT_NO_FATAL_FAILURE(VanishAndComeBack(host, stored));
    host.stop();
}
