// devsim ended by a signal takes its --link with it: a pseudo-terminal that another program
// opens later under the same number is never found under the old link. A link that a later
// devsim made at the same path is left to that one.
#include "testsupport/devsim_line.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

QStringList linkArgs(const QString& link) {
    return {QStringLiteral("--device"), QStringLiteral("12"), QStringLiteral("--silent"),
            QStringLiteral("--link"), link};
}

// Sends the signal and waits until devsim has ended by it.
void endBy(testsupport::Simulator& sim, int signal) {
    ASSERT_EQ(::kill(pid_t(sim.proc.processId()), signal), 0);
    ASSERT_TRUE(sim.proc.waitForFinished(5000));
    EXPECT_EQ(sim.proc.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(sim.proc.exitCode(), signal);
}

} // namespace

TEST(DevsimLink, ASignalThatEndsDevsimRemovesItsLink) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("port1"));
        testsupport::Simulator sim(linkArgs(link));
        ASSERT_TRUE(sim.ready());
        ASSERT_TRUE(QFileInfo(link).isSymLink());
        ASSERT_NO_FATAL_FAILURE(endBy(sim, signal));
        EXPECT_FALSE(QFileInfo(link).isSymLink()) << QFileInfo(link).symLinkTarget().toStdString();
    }
}

TEST(DevsimLink, ALinkAnotherDevsimMadeSinceStays) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("port1"));
    testsupport::Simulator first(linkArgs(link));
    ASSERT_TRUE(first.ready());
    const QString firstTarget = QFileInfo(link).symLinkTarget();
    testsupport::Simulator second(linkArgs(link));
    ASSERT_TRUE(second.ready());
    const QString secondTarget = QFileInfo(link).symLinkTarget();
    ASSERT_NE(secondTarget, firstTarget);
    ASSERT_NO_FATAL_FAILURE(endBy(first, SIGTERM));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), secondTarget);
    ASSERT_NO_FATAL_FAILURE(endBy(second, SIGTERM));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}
