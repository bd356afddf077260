// The Drelma window's reset commands on a real pseudo-terminal: the host, fed by the
// simulator as device 12, opens the device window; its reset buttons reach the simulator as
// correct frames in the window's timing, and closing the window ends the host.
#include "host/cls_log.h"
#include "host/tests/system/host_on_devsim.h"
#include "link/mod_checksum.h"
#include "testsupport/wait.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The frames the simulator received, with their times of day in ms.
struct Received {
    int ms;
    QString hex;
};

std::vector<Received> ReceivedFrames(const QString& record) {
    std::vector<Received> frames;
    QFile f(record);
    if (!f.open(QIODevice::ReadOnly))
        return frames;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int at = line.indexOf(QStringLiteral(" in: "));
        if (at < 0)
            continue;
        const int ms =
            QTime::fromString(line.left(12), QStringLiteral("hh:mm:ss.zzz")).msecsSinceStartOfDay();
        frames.push_back({ms, line.mid(at + 5).trimmed()});
    }
    return frames;
}

// The frame of a command as the host sends it: 02, length, payload, 16-bit byte sum.
QString FrameText(const Bytes& payload) {
    Bytes frame;
    frame.reserve(payload.size() + 4);
    frame.push_back(0x02);
    frame.push_back(std::uint8_t(payload.size()));
    for (std::uint8_t b : payload)
        frame.push_back(b);
    frame.push_back(0);
    frame.push_back(0);
    EXPECT_TRUE(SumAppend(frame));
    QStringList hex;
    for (std::uint8_t b : frame)
        hex << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return hex.join(QLatin1Char(' '));
}

std::vector<Received> CommandFrames(const QString& record) {
    std::vector<Received> commands;
    for (const Received& r : ReceivedFrames(record)) {
        if (r.hex.startsWith(QStringLiteral("02 03 0C ")))
            commands.push_back(r);
    }
    return commands;
}

} // namespace

TEST(DrelmaOnPseudoTerminal, ResetCommandsReachTheDeviceAndClosingEndsTheHost) {
    HostOnDevsim host;
    const QString record = host.path(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("12"), QStringLiteral("--every"),
                    QStringLiteral("400"), QStringLiteral("--record"), record}));
    TOLVAD_WAIT_TRUE(ShownDrelmaWindow() != nullptr, 8000);
    QPointer<frmDrelma> window = ShownDrelmaWindow();
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("VESTRA ALMIRA - [")));

    window->cmdResetAlarm(2)->click();
    TOLVAD_WAIT_TRUE(CommandFrames(record).size() >= 2, 5000);
    window->cmdResetAllMessages->click();
    EXPECT_FALSE(window->cmdResetAllMessages->isEnabled());
    TOLVAD_WAIT_TRUE(CommandFrames(record).size() >= 5, 5000);
    EXPECT_TRUE(window->cmdResetAllMessages->isEnabled());
    QTest::qWait(300);

    const std::vector<Received> commands = CommandFrames(record);
    const std::vector<QString> expected = {FrameText({12, 1, 2}), FrameText({12, 1, 0}),
                                           FrameText({12, 2, 0}), FrameText({12, 2, 1}),
                                           FrameText({12, 2, 2})};
    ASSERT_EQ(commands.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(commands[k].hex, expected[k]) << k;
    EXPECT_EQ(expected[0], QStringLiteral("02 03 0C 01 02 00 14"));
    // About 500 ms between a module reset and its closing telegram, and between the steps.
    for (std::size_t k : {std::size_t(1), std::size_t(3), std::size_t(4)})
        EXPECT_NEAR(commands[k].ms - commands[k - 1].ms, 500, 250) << k;

    // The close box: the window hides, the host releases the plug-in and closes.
    window->close();
    EXPECT_FALSE(host.form->isVisible());
    QTest::qWait(50);
    EXPECT_TRUE(window.isNull());
    host.stop();
    ResetHostGlobals();
}
