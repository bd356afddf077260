// The hand-over between the two real programs on a pseudo-terminal against devsim: Quenda
// starts Tolvad3 for another family (live: no argument; from a data file: its whole path), and
// Tolvad3 starts Quenda for device number 10, which takes the port over; a file Quenda saved
// goes through Tolvad3 back to Quenda.
#include "link/hex_text.h"
#include "link/stored_telegram.h"
#include "quenda_on_devsim.h"
#include "service/shell/frm_quenda.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/telegram_builders.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/quenda_telegrams.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quendasystem;
using testsupport::ProgramsRunning;

namespace {

const QString kProbe10 = QStringLiteral("02 08 0A 01 00 00 00 00 2C 53 00 94");

struct Line {
    QTemporaryDir dir;
    std::unique_ptr<Simulator> sim;
    QString link() const { return dir.filePath(QStringLiteral("port1")); }
    QString record() const { return dir.filePath(QStringLiteral("rec.txt")); }
    QString settings() const { return dir.filePath(QStringLiteral("registry.ini")); }

    void start(const QString& device, bool silent = false) {
        QStringList args{QStringLiteral("--device"), device,  QStringLiteral("--link"), link(),
                         QStringLiteral("--record"), record()};
        if (silent)
            args << QStringLiteral("--silent");
        sim = std::make_unique<Simulator>(args);
        ASSERT_TRUE(sim->ready());
        testsupport::WriteProgramSettings(dir.path(), link());
    }
    // A program under test with its output in files: the programs it starts share them, and a
    // pipe that closes with it would end them at their next line of output.
    void start(QProcess& process, const char* program, const QStringList& arguments) {
        process.setStandardOutputFile(dir.filePath(QStringLiteral("out.txt")), QIODevice::Append);
        process.setStandardErrorFile(dir.filePath(QStringLiteral("err.txt")), QIODevice::Append);
        testsupport::StartProgram(process, QString::fromLatin1(program), dir.path(), arguments);
    }
    // The programs the programs under test started on this line's settings; ended at the end.
    std::vector<testsupport::RunningProgram> running(const char* program) const {
        return ProgramsRunning(QString::fromLatin1(program), settings());
    }
    ~Line() {
        for (const char* program : {TOLVAD3_PATH, QUENDA_PATH}) {
            for (const auto& p : running(program))
                testsupport::EndProgramUnderTest(p.pid);
        }
        if (sim)
            sim->stop();
        // A program a failed test left to its QProcess's end.
        testsupport::RemoveLocksOfEndedPrograms();
    }
};

} // namespace

TEST(HandOver, ALiveDeviceSevenStartsTolvad3WithoutArgumentAndQuendaEnds) {
    Line line;
    ASSERT_NO_FATAL_FAILURE(line.start(QStringLiteral("7")));
    QProcess quenda;
    ASSERT_NO_FATAL_FAILURE(line.start(quenda, QUENDA_PATH, {}));
    // Device 7 answers the second probe; Quenda hands over and ends.
    ASSERT_TRUE(quenda.waitForFinished(10000));
    EXPECT_EQ(quenda.exitCode(), 0);
    TOLVAD_WAIT_TRUE(!line.running(TOLVAD3_PATH).empty(), 5000);
    EXPECT_EQ(line.running(TOLVAD3_PATH)[0].arguments, QStringList());
}

TEST(HandOver, ADataFileWithABlankInItsPathGoesWholeToTolvad3WhichShowsIt) {
    Line line;
    ASSERT_NO_FATAL_FAILURE(line.start(QStringLiteral("12"), true));
    ASSERT_TRUE(QDir(line.dir.path()).mkdir(QStringLiteral("service files")));
    const QString file = line.dir.filePath(QStringLiteral("service files/almira a.tv3"));
    Bytes stored;
    ASSERT_TRUE(
        StampFrame(devsim::DefaultFrame(12), QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)), stored));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((ByteArrayToHexText(stored) + QStringLiteral("\r\n")).toUtf8());
    }
    QProcess quenda;
    ASSERT_NO_FATAL_FAILURE(line.start(quenda, QUENDA_PATH, {file}));
    ASSERT_TRUE(quenda.waitForFinished(10000));
    TOLVAD_WAIT_TRUE(!line.running(TOLVAD3_PATH).empty(), 5000);
    EXPECT_EQ(line.running(TOLVAD3_PATH)[0].arguments, QStringList{file});
    // Tolvad3 shows the file: it closes its port for it, so the line stays silent, where
    // without a file it would probe every 1.5 s.
    const std::size_t before = ReceivedFrames(line.record()).size();
    QTest::qWait(3500);
    EXPECT_EQ(ReceivedFrames(line.record()).size(), before);
    EXPECT_FALSE(line.running(TOLVAD3_PATH).empty());
}

TEST(HandOver, DeviceTenOnTolvad3StartsQuendaWhichTakesOverThePort) {
    Line line;
    ASSERT_NO_FATAL_FAILURE(line.start(QStringLiteral("10")));
    QProcess tolvad3;
    ASSERT_NO_FATAL_FAILURE(line.start(tolvad3, TOLVAD3_PATH, {}));
    // Tolvad3 probes for device 10 second; the answer makes it start Quenda and end.
    ASSERT_TRUE(tolvad3.waitForFinished(10000));
    const qint64 ended = QDateTime::currentMSecsSinceEpoch();
    TOLVAD_WAIT_TRUE(!line.running(QUENDA_PATH).empty(), 5000);
    EXPECT_EQ(line.running(QUENDA_PATH)[0].arguments, QStringList());
    // Quenda opens the port and probes for device 10 itself.
    TOLVAD_WAIT_TRUE(
        [&] {
            for (const Received& r : ReceivedFrames(line.record())) {
                if (r.ms > ended && r.hex == kProbe10)
                    return true;
            }
            return false;
        }(),
        6000);
    EXPECT_FALSE(line.running(QUENDA_PATH).empty());
}

TEST(HandOver, ADeviceTenDataFileOnTolvad3sCommandLineGoesToQuendaAndTolvad3Ends) {
    Line line;
    ASSERT_NO_FATAL_FAILURE(line.start(QStringLiteral("12"), true));
    const QString file = line.dir.filePath(QStringLiteral("tarven b.tv3"));
    Bytes stored;
    ASSERT_TRUE(
        StampFrame(devsim::DefaultFrame(10), QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)), stored));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((ByteArrayToHexText(stored) + QStringLiteral("\r\n")).toUtf8());
    }
    QProcess tolvad3;
    ASSERT_NO_FATAL_FAILURE(line.start(tolvad3, TOLVAD3_PATH, {file}));
    // The hand-over happens during the start-up, before Tolvad3's event loop runs; it must
    // still end.
    ASSERT_TRUE(tolvad3.waitForFinished(10000));
    TOLVAD_WAIT_TRUE(!line.running(QUENDA_PATH).empty(), 5000);
    EXPECT_EQ(line.running(QUENDA_PATH)[0].arguments, QStringList{file});
}

TEST(HandOver, AFileQuendaSavedGoesThroughTolvad3BackToQuendaWithTheSameBlocks) {
    Line line;
    ASSERT_NO_FATAL_FAILURE(line.start(QStringLiteral("12"), true));
    // Quenda's own save of one data cycle: the five blocks as the device window hands them over.
    const std::uint32_t serial = 4711042;
    Bytes content{0, 5};
    std::vector<Bytes> blocks;
    for (int block = 1; block <= 5; ++block) {
        Bytes stored;
        ASSERT_TRUE(StampFrame(devsim::QuendaBlockFrame(block, serial),
                               QDateTime(QDate(2007, 3, 5), QTime(9, 30, 0)), stored));
        content.push_back(std::uint8_t(stored.size() >> 8));
        content.push_back(std::uint8_t(stored.size()));
        blocks.push_back(stored);
    }
    for (const Bytes& b : blocks)
        content.insert(content.end(), b.begin(), b.end());
    const QString file = line.dir.filePath(QStringLiteral("saved by quenda.tv3"));
    {
        testsupport::ScopedRegistry registry;
        testsupport::DialogRecorder dialogs;
        frmQuenda saver(std::make_unique<testsupport::FakeSerialPort>());
        dialogs.fileChoices.push_back(file);
        saver.MakeSaveString(content, 0, frmQuenda::SaveCall::SaveMenu);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
    }
    ASSERT_EQ(QFileInfo(file).size(), 4602);

    // Tolvad3 takes the file, sees device 10 and hands it to Quenda, which replays it.
    QProcess tolvad3;
    QProcessEnvironment env = testsupport::ProgramEnvironment(line.dir.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quenda.dispatch.debug=true"));
    tolvad3.setProcessEnvironment(env);
    tolvad3.setStandardOutputFile(line.dir.filePath(QStringLiteral("out.txt")), QIODevice::Append);
    tolvad3.setStandardErrorFile(line.dir.filePath(QStringLiteral("err.txt")), QIODevice::Append);
    tolvad3.start(QStringLiteral(TOLVAD3_PATH), {file});
    ASSERT_TRUE(tolvad3.waitForFinished(10000));
    TOLVAD_WAIT_TRUE(!line.running(QUENDA_PATH).empty(), 5000);
    EXPECT_EQ(line.running(QUENDA_PATH)[0].arguments, QStringList{file});
    // Every block reaches the dispatcher with the serial it was saved with (what the device
    // window then makes of it is its own business).
    QStringList replayed;
    for (int waited = 0; waited < 6000 && replayed.size() < 5; waited += 100) {
        QTest::qWait(100);
        replayed.clear();
        for (const QString& l : ReadLines(line.dir.filePath(QStringLiteral("err.txt")))) {
            if (l.contains(QStringLiteral("device 10 block")))
                replayed << l.mid(l.indexOf(QStringLiteral("device 10 block")));
        }
    }
    QStringList expected;
    for (int block = 1; block <= 5; ++block)
        expected << QStringLiteral("device 10 block %1 serial %2 from file").arg(block).arg(serial);
    EXPECT_EQ(replayed, expected);
}

namespace {

// A data file holding a device 7 and a device 10 record, in the given order.
QString TwoFamilyFile(const Line& line, std::initializer_list<int> devices) {
    std::vector<Bytes> records;
    for (int device : devices) {
        Bytes stored;
        if (!StampFrame(devsim::DefaultFrame(device), QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)),
                        stored))
            return QString();
        records.push_back(stored);
    }
    const QString file = line.dir.filePath(QStringLiteral("two families.tv3"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write((ByteArrayToHexText(hosttest::TelegramList(records)) + QStringLiteral("\r\n")).toUtf8());
    return file;
}

// The boxes the programs on this line opened, as their dialog diagnostics wrote them.
QStringList BoxesOpened(const Line& line) {
    return ReadLines(line.dir.filePath(QStringLiteral("err.txt")))
        .filter(QStringLiteral("message box opened:"));
}

// Every program on the line for a while: how many there were at most, and which ran at the end.
struct Census {
    std::size_t most = 0;
    std::size_t tolvad3 = 0;
    std::size_t quenda = 0;
};
Census Watch(const Line& line, int ms) {
    Census c;
    for (int waited = 0; waited < ms; waited += 100) {
        QTest::qWait(100);
        c.tolvad3 = line.running(TOLVAD3_PATH).size();
        c.quenda = line.running(QUENDA_PATH).size();
        c.most = std::max(c.most, c.tolvad3 + c.quenda);
    }
    return c;
}

void StartWithDialogLog(Line& line, QProcess& process, const char* program, const QString& file) {
    QProcessEnvironment env = testsupport::ProgramEnvironment(line.dir.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tolvad.dialogs.debug=true"));
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(line.dir.filePath(QStringLiteral("out.txt")), QIODevice::Append);
    process.setStandardErrorFile(line.dir.filePath(QStringLiteral("err.txt")), QIODevice::Append);
    process.start(QString::fromLatin1(program), {file});
    ASSERT_TRUE(process.waitForStarted(5000));
}

} // namespace

// A file that holds a device 7 and a device 10, opened in either program: the first program hands
// it to the other for the record it does not serve, and the other shows its own record and passes
// the rest over with one message instead of handing the file back. No third program starts.
struct BothFamiliesCase {
    const char* opener;
    const char* shower;
};

class BothFamiliesFile : public ::testing::TestWithParam<BothFamiliesCase> {};

TEST_P(BothFamiliesFile, EndsInTheOtherProgramWithoutBeingHandedBack) {
    Line line;
    ASSERT_NO_FATAL_FAILURE(line.start(QStringLiteral("12"), true));
    const QString file = TwoFamilyFile(line, {7, 10});
    ASSERT_FALSE(file.isEmpty());
    QProcess opener;
    ASSERT_NO_FATAL_FAILURE(StartWithDialogLog(line, opener, GetParam().opener, file));
    ASSERT_TRUE(opener.waitForFinished(10000));
    const Census c = Watch(line, 10000);
    EXPECT_EQ(c.most, 1u);
    const bool tolvad3Shows = QString::fromLatin1(GetParam().shower) == QStringLiteral(TOLVAD3_PATH);
    EXPECT_EQ(c.tolvad3, tolvad3Shows ? 1u : 0u);
    EXPECT_EQ(c.quenda, tolvad3Shows ? 0u : 1u);
    const QStringList boxes = BoxesOpened(line);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("passed over"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].endsWith(file)) << boxes[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(HandOver, BothFamiliesFile,
                         ::testing::Values(BothFamiliesCase{QUENDA_PATH, TOLVAD3_PATH},
                                           BothFamiliesCase{TOLVAD3_PATH, QUENDA_PATH}),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "OpenedInQuenda" : "OpenedInTolvad3");
                         });
