// The real Tolvad3 loads a family's plug-in library from its own folder when the family's first
// telegram comes, and no other; a library that is missing brings the dispatcher's error, once.
#include "host/plugin_registry.h"
#include "host/tests/system/tolvad3_process.h"
#include "testsupport/file_faults.h"
#include "testsupport/program_process.h"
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

#include <optional>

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

// The program and every library of its folder but those left out, in a folder of the test's own.
void copyProgramFolder(const QString& into, const QStringList& leaveOut) {
    const QDir built = QFileInfo(QStringLiteral(TOLVAD3_PATH)).dir();
    for (const QString& name : built.entryList({QStringLiteral("lib*.so*")}, QDir::Files)) {
        if (!leaveOut.contains(name)) {
            ASSERT_TRUE(QFile::copy(built.filePath(name), QDir(into).filePath(name))) << name.toStdString();
        }
    }
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVAD3_PATH), QDir(into).filePath(QStringLiteral("Tolvad3"))));
}

// The first 16 KiB of a library of the build, as an interrupted copy leaves it: its header is
// whole, its code is not.
QByteArray builtStart(const QString& name) {
    QFile f(QFileInfo(QStringLiteral(TOLVAD3_PATH)).dir().filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.read(16384) : QByteArray();
}

// The boxes a program opened, as its standard error says them.
QStringList boxesOpened(const QString& err) {
    return ReadText(err).split(QLatin1Char('\n')).filter(QStringLiteral("opened:"));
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
    QStringList plugins;
    for (const PluginFactory& f : BuiltInPlugins())
        plugins << libraryFile(f.library);
    ASSERT_NO_FATAL_FAILURE(copyProgramFolder(dir.path(), plugins));
    const QString program = dir.filePath(QStringLiteral("Tolvad3"));

    devsim::PtyPair pty;
    QString error;
    ASSERT_TRUE(pty.open(QString(), error)) << error.toStdString();
    testsupport::WriteProgramSettings(dir.path(), pty.slavePath());
    testsupport::ProgramUnderTest host;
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
    const QStringList boxes = boxesOpened(err);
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
}

// A library that the plug-ins need, cut short, missing or empty beside the program, or the
// plug-in library itself cut short or empty, while a device 6 keeps sending: one box, in the
// window's language, names that library and why; the host log says it once, with the loader's
// own words. A library cut short is refused before the loader maps it: touched, it would end the
// program. The program's own build folder is no way out: its libraries look for what they need
// beside themselves only.
TEST(PluginLoading, ALibraryThePlugInNeedsIsNamedWhenItIsMissingOrBroken) {
    const QString needed = QStringLiteral("libRelais.so.1");
    const QString plugin = QStringLiteral("libDrelmKesa.so");
    struct Case {
        const char* what;
        int language;
        QString file;                      // the one that is broken
        std::optional<QByteArray> content; // none: no file at all
        const char* box;                   // %D is the folder
        const char* log;
    } cases[] = {
        {"the plug-in cut short", 2, plugin,
         testsupport::InterruptedCopyOf(QFileInfo(QStringLiteral(TOLVAD3_PATH)).dir().filePath(plugin)),
         "The file is empty, damaged or incomplete.",
         "The file is empty, damaged or incomplete. (%D/libDrelmKesa.so: cut short, its parts end beyond "
         "the file)"},
        {"the plug-in empty", 1, plugin, QByteArray(), "Die Datei ist leer, beschädigt oder unvollständig.",
         "The file is empty, damaged or incomplete. (%D/libDrelmKesa.so: empty)"},
        {"cut short", 3, needed, builtStart(QStringLiteral("libRelais.so.1")),
         "La bibliothèque %D/libRelais.so.1, dont ce fichier a besoin, est vide ou endommagée.",
         "The library %D/libRelais.so.1, which this file needs, is empty or damaged. (%D/libRelais.so.1: cut "
         "short, its parts end beyond the file)"},
        {"missing", 2, needed, std::nullopt, "The library libRelais.so.1, which this file needs, is missing.",
         "The library libRelais.so.1, which this file needs, is missing. (libRelais.so.1: cannot open shared "
         "object file: No such file or directory)"},
        {"empty", 1, needed, QByteArray(),
         "Die Bibliothek %D/libRelais.so.1, die diese Datei braucht, ist leer oder beschädigt.",
         "The library %D/libRelais.so.1, which this file needs, is empty or damaged. (%D/libRelais.so.1: "
         "file too "
         "short)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString library = dir.filePath(c.file);
        ASSERT_NO_FATAL_FAILURE(copyProgramFolder(dir.path(), {c.file}));
        if (c.content) {
            QFile f(library);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.content);
        }
        auto at = [&](const char* text) {
            return QString::fromUtf8(text).replace(QStringLiteral("%D"), dir.path());
        };

        QProcess sim;
        const QString link = dir.filePath(QStringLiteral("port1"));
        const QString record = dir.filePath(QStringLiteral("devsim.txt"));
        sim.start(QStringLiteral(DEVSIM_PATH),
                  {QStringLiteral("--device"), QStringLiteral("6"), QStringLiteral("--every"),
                   QStringLiteral("700"), QStringLiteral("--record"), record, QStringLiteral("--link"),
                   link});
        ASSERT_TRUE(sim.waitForStarted(5000));
        TOLVAD_WAIT_TRUE(QFile::exists(link), 5000);
        testsupport::WriteProgramSettings(dir.path(), link, c.language);
        testsupport::ProgramUnderTest host;
        const QString err = dir.filePath(QStringLiteral("err.txt"));
        ASSERT_NO_FATAL_FAILURE(testsupport::StartProgramSayingBoxes(
            host, dir.filePath(QStringLiteral("Tolvad3")), dir.path(), {QStringLiteral("/LOG")}, err));
        const QString log = dir.filePath(QStringLiteral("Tolvad3.log"));

        // The box stays open (nobody answers it) while the device goes on sending.
        TOLVAD_WAIT_TRUE(!boxesOpened(err).isEmpty(), 10000);
        const qsizetype sent = ReadText(record).count(QStringLiteral("out ("));
        TOLVAD_WAIT_TRUE(ReadText(record).count(QStringLiteral("out (")) >= sent + 4, 10000);
        const QStringList boxes = boxesOpened(err);
        ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("(DrelmKesa) ") +
                                      dir.filePath(QStringLiteral("libDrelmKesa.so")) + QLatin1Char(' ') +
                                      at(c.box)))
            << boxes[0].toStdString();
        EXPECT_EQ(ReadText(log).count(
                      QStringLiteral(" -> Error 429: Cannot create the plug-in object (DrelmKesa): ") +
                      dir.filePath(QStringLiteral("libDrelmKesa.so")) + QStringLiteral(": ") + at(c.log)),
                  1)
            << ReadText(log).toStdString();
        EXPECT_EQ(host.state(), QProcess::Running);
        sim.kill();
        sim.waitForFinished(5000);
    }
}
