// The real serial adapter on a pseudo-terminal: raw bytes both ways, DTR refused without
// an error, a missing device, and the other end going away.
#include "link/serial_port.h"
#include "platform/serial_device.h"
#include "platform/settings_store.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Opens a pseudo-terminal pair: the master end stays here for the test to read and write, and the
// slave path is what the port under test opens. The master is set raw so no byte is translated,
// and non-blocking so readAvailable returns when nothing is left; if opening, granting or
// unlocking fails, slave stays empty and the tests stop on that.
class Pty {
public:
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            slave = QString::fromLocal8Bit(ptsname(master));
        termios t{};
        if (tcgetattr(master, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(master, TCSANOW, &t);
        }
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() { closeMaster(); }
    // Can be called before the destructor: master becomes -1, so the descriptor is closed only
    // once.
    void closeMaster() {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
    QByteArray readAvailable() {
        QByteArray out;
        char buf[512];
        // Reads until read returns 0 or -1; on the non-blocking master, -1 with no data waiting
        // ends the loop.
        for (;;) {
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, n);
        }
        return out;
    }
    int master = -1;
    QString slave;
};

// CPU time this process has used, user and system, in ms.
double cpuMs() {
    // Seconds and microseconds of both counters are added separately, then scaled to ms.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

QByteArray allByteValues() {
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

} // namespace

// Port number 4 is looked up as the key COM4 under Ports, which here names a path that does not
// exist; the failed open must leave the port closed with an error number and a text naming that
// path.
TEST(QtSerialPort, MissingDeviceFailsWithItsPathInTheText) {
    testsupport::ScopedRegistry registry;
    ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM4"),
                                           QStringLiteral("/dev/tolvad-no-such-port")));
    serial::QtSerialPort port(platform::SerialDevicePath);
    port.setPortNumber(4);
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.isOpen());
    EXPECT_NE(port.errorNumber(), 0);
    EXPECT_TRUE(port.errorText().contains(QStringLiteral("/dev/tolvad-no-such-port")))
        << port.errorText().toStdString();
}

TEST(QtSerialPort, PseudoTerminalCarriesEveryByteAndRefusesDtrQuietly) {
    testsupport::ScopedRegistry registry;
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM3"), pty.slave));
    serial::QtSerialPort port(platform::SerialDevicePath);
    QSignalSpy lost(&port, &serial::SerialPort::deviceLost);
    port.setDtr(true); // wanted before the port is open: applied at open
    port.setPortNumber(3);
    ASSERT_TRUE(port.open()) << port.errorText().toStdString();
    EXPECT_TRUE(port.dtr());
    port.setDtr(false);
    port.setDtr(true);
    EXPECT_TRUE(port.isOpen()) << "a line without DTR is not a port error";

    ASSERT_TRUE(port.write(allByteValues()));
    QByteArray got;
    // Waits up to 2000 ms, collecting chunks, until all 256 byte values have reached the master in
    // order.
    TOLVAD_WAIT_TRUE((got += pty.readAvailable()).size() >= 256, 2000);
    EXPECT_EQ(got, allByteValues());

    QSignalSpy received(&port, &serial::SerialPort::dataReceived);
    const QByteArray in = allByteValues();
    // Bytes written at the master arrive at the port; at least one dataReceived must have been
    // emitted while they were read.
    ASSERT_EQ(::write(pty.master, in.constData(), size_t(in.size())), ssize_t(in.size()));
    QByteArray back;
    TOLVAD_WAIT_TRUE((back += port.readAll()).size() >= 256, 2000);
    EXPECT_EQ(back, in);
    EXPECT_GE(received.count(), 1);
    EXPECT_EQ(lost.count(), 0);

    // The other end goes away: the port closes itself and says so.
    pty.closeMaster();
    // deviceLost must come once within 3000 ms, after which writes fail and nothing is left to
    // read.
    TOLVAD_WAIT_EQ(lost.count(), 1, 3000);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.write(QByteArray("x")));
    EXPECT_TRUE(port.readAll().isEmpty());
}

// The other end hangs up while nothing is written: the line reads end-of-file, which is a lost
// device at once, not a reason to read again and again.
TEST(QtSerialPort, AHangUpIsALostDeviceAtOnceWithoutSpinning) {
    testsupport::ScopedRegistry registry;
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM2"), pty.slave));
    serial::QtSerialPort port(platform::SerialDevicePath);
    QSignalSpy lost(&port, &serial::SerialPort::deviceLost);
    port.setPortNumber(2);
    ASSERT_TRUE(port.open()) << port.errorText().toStdString();
    const QByteArray in("\x02\x00\x00\x02", 4);
    ASSERT_EQ(::write(pty.master, in.constData(), size_t(in.size())), ssize_t(in.size()));
    QByteArray got;
    TOLVAD_WAIT_TRUE((got += port.readAll()) == in, 2000);

    // Wall time and CPU time are both measured from the hang-up: deviceLost must come within 500
    // ms, and until two seconds have passed the process may spend under 200 ms of CPU, which a
    // loop reading end-of-file again and again would exceed.
    QElapsedTimer since;
    since.start();
    const double cpuBefore = cpuMs();
    pty.closeMaster();
    TOLVAD_WAIT_EQ(lost.count(), 1, 3000);
    EXPECT_LT(since.elapsed(), 500);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.errorText(), QStringLiteral("device no longer available"));
    QTest::qWait(int(std::max<qint64>(0, 2000 - since.elapsed())));
    EXPECT_LT(cpuMs() - cpuBefore, 200.0);
    EXPECT_EQ(lost.count(), 1);

    // Opened again on a live line, it reads as before.
    Pty again;
    // The same key COM2 now names the new pty's slave, so the same port object opens the live
    // line; lost stays at 1.
    ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM2"), again.slave));
    ASSERT_TRUE(port.open()) << port.errorText().toStdString();
    ASSERT_EQ(::write(again.master, in.constData(), size_t(in.size())), ssize_t(in.size()));
    got.clear();
    TOLVAD_WAIT_TRUE((got += port.readAll()) == in, 2000);
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(lost.count(), 1);
}

// The test double: feed emits dataReceived only while open, once per feed; a DTR set while closed
// is applied at open; with failWrite set a write fails and is not recorded among the written
// bytes; once openablePorts is set to {2}, this open fails with an error number.
TEST(FakeSerialPort, FeedsWritesAndFailures) {
    testsupport::FakeSerialPort port;
    QSignalSpy received(&port, &serial::SerialPort::dataReceived);
    port.feed("x");
    EXPECT_EQ(received.count(), 0) << "nothing arrives on a closed port";
    port.setDtr(true);
    EXPECT_FALSE(port.appliedDtr());
    ASSERT_TRUE(port.open());
    EXPECT_TRUE(port.appliedDtr());
    port.feed("ab");
    port.feed("c");
    EXPECT_EQ(received.count(), 2);
    EXPECT_EQ(port.readAll(), QByteArray("abc"));
    EXPECT_TRUE(port.write("12"));
    port.failWrite = true;
    EXPECT_FALSE(port.write("3"));
    EXPECT_EQ(port.takeWritten(), QByteArray("12"));
    port.close();
    port.openablePorts = {2};
    EXPECT_FALSE(port.open());
    EXPECT_NE(port.errorNumber(), 0);
}
