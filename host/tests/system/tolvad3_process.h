#pragma once
// The real Tolvad3 program on a serial line, as the system tests start it: port 1 is the given
// device, English, settings, data and the host log (/LOG) in the given folder, offscreen.
#include "testsupport/program_process.h"
#include "testsupport/wait.h"
#include "tools/devsim/pty_pair.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

inline void StartTolvad3(QProcess& host, const QString& folder, const QString& device) {
    testsupport::WriteProgramSettings(folder, device);
    testsupport::StartProgram(host, QStringLiteral(TOLVAD3_PATH), folder, {QStringLiteral("/LOG")});
}

// The whole text of a file; empty when it cannot be read.
inline QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Tolvad3 on one end of a fresh pseudo-terminal, the test on the other: probing the line, and
// the first burst after opening (which the host throws away) already sent, so the next telegram
// written counts. The program is killed at the end, and its lock of the line removed.
struct Tolvad3OnPty {
    QTemporaryDir dir;
    devsim::PtyPair pty;
    testsupport::ProgramUnderTest host;
    QString log = dir.filePath(QStringLiteral("Tolvad3.log"));

    void start() {
        QString error;
        ASSERT_TRUE(pty.open(QString(), error)) << error.toStdString();
        ASSERT_NO_FATAL_FAILURE(StartTolvad3(host, dir.path(), pty.slavePath()));
        TOLVAD_WAIT_TRUE(ReadText(log).contains(QStringLiteral(" -> Out: ")), 8000);
        ASSERT_TRUE(pty.write(Bytes{0x55}));
        QTest::qWait(400);
    }
};
