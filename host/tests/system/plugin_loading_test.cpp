// The real Tolvad3 loads a family's plug-in library from its own folder when the family's first
// telegram comes, and no other; a library that is missing brings the dispatcher's error, once.
#include "host/plugin_registry.h"
#include "host/tests/system/tolvad3_process.h"
#include "testsupport/wait.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/pty_pair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString libraryFile(const char* library) {
    return QStringLiteral("lib") + QString::fromLatin1(library) + QStringLiteral(".so");
}

// The display plug-in libraries mapped into a process, in registry order.
QStringList loadedPlugins(qint64 pid) {
    const QString maps = ReadText(QStringLiteral("/proc/%1/maps").arg(pid));
    QStringList loaded;
    for (const PluginFactory& f : BuiltInPlugins()) {
        if (maps.contains(QLatin1Char('/') + libraryFile(f.library) + QLatin1Char('\n')))
            loaded << QString::fromLatin1(f.library);
    }
    return loaded;
}

} // namespace

TEST(PluginLoading, AFamilysLibraryComesWithItsFirstTelegramAndNoOther) {
    Tolvad3OnPty line;
    ASSERT_NO_FATAL_FAILURE(line.start());
    EXPECT_EQ(loadedPlugins(line.host.processId()), QStringList());

    ASSERT_TRUE(line.pty.write(devsim::DefaultFrame(12)));
    TOLVAD_WAIT_TRUE(ReadText(line.log).contains(QStringLiteral(" -> display 12 (1) opened")), 10000);
    EXPECT_EQ(loadedPlugins(line.host.processId()), QStringList{QStringLiteral("Drelma")});

    // Another family joins; the first library stays, its windows and timers may outlive it.
    QTest::qWait(300);
    ASSERT_TRUE(line.pty.write(devsim::DefaultFrame(1)));
    TOLVAD_WAIT_TRUE(ReadText(line.log).contains(QStringLiteral(" -> display 1 (1) opened")), 10000);
    EXPECT_EQ(loadedPlugins(line.host.processId()),
              (QStringList{QStringLiteral("Drelma"), QStringLiteral("Drelm1")}));
}

TEST(PluginLoading, AMissingLibraryBringsTheErrorOnceWhileTheDeviceGoesOn) {
    // The program and every library of its folder but the display plug-ins.
    QTemporaryDir dir;
    const QDir built = QFileInfo(QStringLiteral(TOLVAD3_PATH)).dir();
    QStringList plugins;
    for (const PluginFactory& f : BuiltInPlugins())
        plugins << libraryFile(f.library);
    for (const QString& name : built.entryList({QStringLiteral("lib*.so*")}, QDir::Files)) {
        if (!plugins.contains(name)) {
            ASSERT_TRUE(QFile::copy(built.filePath(name), dir.filePath(name))) << name.toStdString();
        }
    }
    const QString program = dir.filePath(QStringLiteral("Tolvad3"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVAD3_PATH), program));

    devsim::PtyPair pty;
    QString error;
    ASSERT_TRUE(pty.open(QString(), error)) << error.toStdString();
    testsupport::WriteProgramSettings(dir.path(), pty.slavePath());
    QProcess host;
    const QString err = dir.filePath(QStringLiteral("err.txt"));
    ASSERT_NO_FATAL_FAILURE(
        testsupport::StartProgramSayingBoxes(host, program, dir.path(), {QStringLiteral("/LOG")}, err));
    const QString log = dir.filePath(QStringLiteral("Tolvad3.log"));
    TOLVAD_WAIT_TRUE(ReadText(log).contains(QStringLiteral(" -> Out: ")), 8000);

    ASSERT_TRUE(pty.write(Bytes{0x55}));
    QTest::qWait(400);
    // The box stays open (nobody answers it) while the device keeps sending.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(pty.write(devsim::DefaultFrame(12)));
        QTest::qWait(500);
    }
    TOLVAD_WAIT_TRUE(ReadText(err).contains(QStringLiteral("opened:")), 5000);
    const QStringList boxes = ReadText(err).split(QLatin1Char('\n')).filter(QStringLiteral("opened:"));
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Error 429"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("(Drelma)"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(dir.filePath(QStringLiteral("libDrelma.so")) +
                                  QStringLiteral(" The file is missing.")))
        << boxes[0].toStdString();
    EXPECT_EQ(ReadText(log).count(
                  QStringLiteral(" -> Error 429: Cannot create the plug-in object (Drelma): ") +
                  dir.filePath(QStringLiteral("libDrelma.so")) + QStringLiteral(": The file is missing.")),
              1)
        << ReadText(log).toStdString();
    EXPECT_EQ(host.state(), QProcess::Running);
    testsupport::EndProgramUnderTest(host);
}
