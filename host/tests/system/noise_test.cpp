// The real Tolvad3 on a pseudo-terminal that carries 20 MB of noise without a pause: its memory
// stays flat, and the telegram that follows the noise is still handled.
#include "host/tests/system/tolvad3_process.h"
#include "testsupport/wait.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/pty_pair.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A /proc/<pid>/status value in kB ("VmRSS", "VmHWM"); -1 when unreadable.
long statusKb(qint64 pid, const char* key) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key)) + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

TEST(Tolvad3OnPseudoTerminal, TwentyMegabytesOfNoiseCostNoMemoryAndTheNextTelegramIsHandled) {
    Tolvad3OnPty line;
    ASSERT_NO_FATAL_FAILURE(line.start());
    devsim::PtyPair& pty = line.pty;
    QProcess& host = line.host;
    const long idleKb = statusKb(host.processId(), "VmRSS:");
    ASSERT_GT(idleKb, 0);

    std::uint32_t seed = 99;
    Bytes chunk(4096);
    for (int round = 0; round < 5 * 1024; ++round) {
        for (auto& b : chunk) {
            seed = seed * 1664525u + 1013904223u;
            b = std::uint8_t(seed >> 24);
        }
        ASSERT_TRUE(pty.write(chunk));
    }
    ASSERT_TRUE(pty.write(devsim::DefaultFrame(12)));
    const long peakKb = statusKb(host.processId(), "VmHWM:");

    TOLVAD_WAIT_TRUE(ReadText(line.log).contains(QStringLiteral(" -> display 12 (1) opened")), 10000);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks in quarantine: memory says nothing in that build.
    (void)peakKb;
#else
    EXPECT_LT(peakKb - idleKb, 6 * 1024)
        << "idle " << idleKb << " kB, peak during the noise " << peakKb << " kB";
#endif
}
