/*
 * Tests the hex data files and automatic saves. Covered are saving bytes as "&Hxx " groups on one
 * CRLF line and reading them back, the per-line parsing rules, splitting data into telegrams,
 * auto-save names and folders, and how failed writes are reported. The HostFiles fixture resets
 * host globals and points the DataFolder setting at a temporary folder. It also starts the host
 * log there, under a fixed clock, with dialogs recorded.
 */
#include "file_helpers.h"
#include "files/data_files.h"
#include "files/log_data.h"
#include "host/cls_log.h"
#include "host/globals.h"
#include "host_fixture.h"
#include "platform/settings_store.h"
#include "testsupport/file_faults.h"
#include "testsupport/telegram_builders.h"
#include "testsupport/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hosttest;
using namespace std::chrono_literals;

namespace {

// Host files land in a private data folder; the host log is on.
class HostFiles : public ::testing::Test {
protected:
    // Host globals are reset both here and in TearDown, so no test starts with, or leaves behind,
    // another test's state.
    void SetUp() override {
        ResetHostGlobals();
        ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                               QStringLiteral("DataFolder"), data.path()));
        gLog().Init(logFile());
    }
    void TearDown() override { ResetHostGlobals(); }
    QString logFile() const { return data.filePath(QStringLiteral("Tolvad3.log")); }
    QString logText() const { return QString::fromUtf8(ReadFileBytes(logFile())); }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    testsupport::FixedClock clock{QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))};
    QTemporaryDir data;
};

} // namespace

TEST_F(HostFiles, TelegramSavesAsHexGroupsAndLoadsBackByteForByte) {
    Bytes telegram = StoredOfDevice(12, 273);
    ASSERT_EQ(telegram.size(), 286u);
    const QString path = data.filePath(QStringLiteral("x.tv3"));
    ASSERT_TRUE(SaveAsTextHex(path, telegram));

    const QByteArray text = ReadFileBytes(path);
    // 286 bytes at five characters each ("&Hxx ") make 1430, plus CRLF gives 1432.
    ASSERT_EQ(text.size(), 1432);
    EXPECT_TRUE(text.startsWith("&H02 &HFF &H01 &H11 &H0C "));
    EXPECT_TRUE(text.endsWith(" \r\n"));
    Bytes back;
    ASSERT_TRUE(ReadHexDataFile(path, back));
    EXPECT_EQ(back, telegram);
    EXPECT_TRUE(
        logText().contains(QStringLiteral(" -> Save: File [") + path + QStringLiteral("] stored\r\n")));
}

TEST(DataFileLine, ParsingRules) {
    struct Case {
        const char* line;
        bool ok;
        Bytes bytes;
    };
    // The cases show how a line is read: in steps of five characters, of which the first four must
    // be "&H" and two hex digits in either case. A remainder shorter than three characters is
    // ignored, three or more must form a whole group, and a line with no group fails.
    const Case cases[] = {
        {"&H02 &H1F ", true, {0x02, 0x1F}},
        {"&H02 &H1F", true, {0x02, 0x1F}}, // last blank missing
        {"&h0a &HfF ", true, {0x0A, 0xFF}},
        {"&H02 &H1F  ", true, {0x02, 0x1F}},  // one blank too many before the line end
        {"&H02 &H1F xy", true, {0x02, 0x1F}}, // two characters beyond the groups are not read
        {"&H02-&H1F ", true, {0x02, 0x1F}},   // only the first four characters of a group count
        {"&H02", true, {0x02}},
        {"&H02 &H1", false, {}},      // truncated group
        {"&H02 &H1F &H0", false, {}}, // three characters make a group of their own
        {"&H02 &HXY ", false, {}},    // not hex
        {"&H02 &H1  ", false, {}},    // one hex digit
        {"&H02 &H+1 ", false, {}},
        {"02 1F ", false, {}}, // the log's hex, not a data file
        {"", false, {}},
        {"&H", false, {}},
        {"&H0", false, {}},
        {"hello world", false, {}},
    };
    for (const Case& c : cases) {
        // out starts non-empty, so a passing case also shows that the parser replaces its
        // contents.
        Bytes out{0x99};
        EXPECT_EQ(ParseHexDataLine(QString::fromLatin1(c.line), out), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(out, c.bytes) << c.line;
        }
    }
}

TEST_F(HostFiles, ReaderAcceptsLfAndCrLfAndOnlyTakesTheFirstLine) {
    const QString path = data.filePath(QStringLiteral("a.tv2"));
    WriteFileBytes(path, "&H02 &H03 &H04 \n&H05 \r\n");
    Bytes out;
    ASSERT_TRUE(ReadHexDataFile(path, out));
    // Only the first line is read, whether it ends in LF or CRLF; the bytes of the second line
    // never reach the result.
    EXPECT_EQ(out, (Bytes{2, 3, 4}));
    WriteFileBytes(path, "&H02 &H03 &H04 \r\n");
    ASSERT_TRUE(ReadHexDataFile(path, out));
    EXPECT_EQ(out, (Bytes{2, 3, 4}));
    WriteFileBytes(path, "&H02 &H03 &H04  \r\n"); // one blank too many
    ASSERT_TRUE(ReadHexDataFile(path, out));
    EXPECT_EQ(out, (Bytes{2, 3, 4}));
    EXPECT_FALSE(ReadHexDataFile(data.filePath(QStringLiteral("missing.tv3")), out));
}

TEST_F(HostWindow, WhatIsNoRegularFileIsRefusedAtOnceAndTheHostGoesOn) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    takeCalls();
    const QString fifo = data.filePath(QStringLiteral("pipe.tv3"));
    ASSERT_TRUE(testsupport::MakeFifo(fifo));
    const QString folder = data.filePath(QStringLiteral("folder.tv3"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path : {fifo, folder, QStringLiteral("/dev/null")}) {
        // The writer would open the FIFO only after 1.5 s, so the elapsed bound below shows that
        // LoadFile never waited on it.
        const testsupport::LateFifoWriter unblock(fifo, 1500ms);
        dialogs.boxes.clear();
        QElapsedTimer clock;
        clock.start();
        host->LoadFile(path);
        EXPECT_LT(clock.elapsed(), 1000) << path.toStdString();
        // Each path gets exactly one box and leaves the port open, manz12 set and gFileLoaded
        // false.
        ASSERT_EQ(dialogs.boxes.size(), 1u) << path.toStdString();
        EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Data file cannot be read\r\n\r\n") + path);
        EXPECT_TRUE(port->isOpen());
        EXPECT_TRUE(host->manz12);
        EXPECT_FALSE(gFileLoaded);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(HostFiles, TinyDataSavesAsAnEmptyLineThatCannotBeLoaded) {
    const QString path = data.filePath(QStringLiteral("tiny.tv3"));
    ASSERT_TRUE(SaveAsTextHex(path, Bytes{1, 2}));
    // Two bytes save as only a line end, and reading that back fails the way an empty line does.
    EXPECT_EQ(ReadFileBytes(path), QByteArray("\r\n"));
    Bytes out;
    EXPECT_FALSE(ReadHexDataFile(path, out));
}

TEST(DataFileContent, TelegramListsAndSingleTelegrams) {
    const Bytes a = StoredOfDevice(7, 20);
    const Bytes b = StoredOfDevice(7, 30);
    // The list form holds the count in the second byte, then a two-byte length for each telegram
    // with the low byte second, then the telegrams in order.
    Bytes list{0x00, 0x02, 0x00, std::uint8_t(a.size()), 0x00, std::uint8_t(b.size())};
    list.insert(list.end(), a.begin(), a.end());
    list.insert(list.end(), b.begin(), b.end());

    std::vector<Bytes> out;
    ASSERT_TRUE(SplitDataFile(list, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], a);
    EXPECT_EQ(out[1], b);

    Bytes trailing = list;
    trailing.push_back(0x55); // bytes after the last telegram are ignored
    ASSERT_TRUE(SplitDataFile(trailing, out));
    EXPECT_EQ(out.size(), 2u);

    Bytes truncated(list.begin(), list.end() - 1);
    EXPECT_FALSE(SplitDataFile(truncated, out));
    Bytes countTooBig = list;
    // A count of 200 asks for more lengths and telegrams than the data holds, so the split fails.
    countTooBig[1] = 200;
    EXPECT_FALSE(SplitDataFile(countTooBig, out));
    Bytes hugeLength = list;
    // 0x80 in a length's first byte asks for at least 0x80 × 256 = 32768 bytes, far past the end
    // of the data.
    hugeLength[2] = 0x80;
    EXPECT_FALSE(SplitDataFile(hugeLength, out));

    // A zero length is skipped.
    Bytes withZero{0x00, 0x02, 0x00, 0x00, 0x00, std::uint8_t(a.size())};
    withZero.insert(withZero.end(), a.begin(), a.end());
    ASSERT_TRUE(SplitDataFile(withZero, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], a);

    // Second byte 00: the whole data is one telegram, 00 included.
    Bytes notList{0x00, 0x00, 0x05};
    ASSERT_TRUE(SplitDataFile(notList, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], notList);
}

TEST(AutoSave, NamesAndDeviceWords) {
    const QDate day(2007, 7, 4);
    // The name is the device word, the number as given (12.5 included), and the date as yyyyMMdd,
    // with .tv3 added.
    EXPECT_EQ(AutoSaveName(7, 123, day), QStringLiteral("Mirdan_123_20070704.tv3"));
    EXPECT_EQ(AutoSaveName(7, 123456789, day), QStringLiteral("Mirdan_123456789_20070704.tv3"));
    EXPECT_EQ(AutoSaveName(7, 12.5, QDate(1999, 12, 31)), QStringLiteral("Mirdan_12.5_19991231.tv3"));
    const std::pair<int, const char*> words[] = {
        {1, "Almira"},   {2, "Beltro"},  {5, "Almira"}, {6, "Beltro_a"}, {7, "Mirdan"},
        {8, "QVBi_RAS"}, {12, "Almira"}, {9, ""},       {10, "Tarven"},  {0, ""}};
    for (auto [device, word] : words)
        EXPECT_EQ(DeviceWord(device), QString::fromLatin1(word)) << device;
}

TEST_F(HostFiles, AutoSaveGoesToAutoSaveFolderAndOverwritesTheDaysFile) {
    const QDateTime now(QDate(2007, 7, 4), QTime(15, 17, 38));
    AutoSaveData(Bytes{0, 1, 2, 3}, 7, 123, QString(), false, now);
    const QString file = data.filePath(QStringLiteral("AutoSave/Mirdan_123_20070704.tv3"));
    EXPECT_EQ(ReadFileBytes(file), QByteArray("&H00 &H01 &H02 &H03 \r\n"));
    // The same device, number and day give the same name, so the second save replaces the first
    // file's contents.
    AutoSaveData(Bytes{9, 9, 9}, 7, 123, QString(), false, now);
    EXPECT_EQ(ReadFileBytes(file), QByteArray("&H09 &H09 &H09 \r\n"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(HostFiles, AutoSaveWithListFileWritesBesideItAndAppendsTheSaveLine) {
    QDir(data.path()).mkdir(QStringLiteral("scan"));
    const QString list = data.filePath(QStringLiteral("scan/list.txt"));
    const QDateTime now(QDate(2007, 7, 4), QTime(15, 17, 38));
    // With a list file, the telegram file goes into the list's folder, and the list gains one line
    // with the time prefix and saved path. No AutoSave folder is made.
    AutoSaveData(Bytes{0, 1, 2}, 7, 123, list, false, now);
    const QString saved = data.filePath(QStringLiteral("scan/Mirdan_123_20070704.tv3"));
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(QString::fromUtf8(ReadFileBytes(list)),
              QStringLiteral("7/4/2007 3:17:38 PM -> ") + saved + QStringLiteral("\r\n"));
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("AutoSave"))));
}

TEST_F(HostFiles, AutoSaveWritesNothingWhileADataFileIsShown) {
    QDir(data.path()).mkdir(QStringLiteral("scan"));
    const QString list = data.filePath(QStringLiteral("scan/list.txt"));
    const QDateTime now(QDate(2007, 7, 4), QTime(15, 17, 38));
    AutoSaveData(Bytes{0, 1, 2}, 7, 123, QString(), true, now);
    AutoSaveData(Bytes{0, 1, 2}, 7, 123, list, true, now);
    // A true shown flag stops both forms of save: no AutoSave folder appears and the scan folder
    // gets no file, not even the list.
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("AutoSave"))));
    EXPECT_EQ(QDir(data.filePath(QStringLiteral("scan"))).entryList(QDir::Files).size(), 0);
}

TEST_F(HostFiles, FailedSaveBesideTheListMarksTheListLineAndTellsTheCallerWithoutABox) {
    QDir(data.path()).mkdir(QStringLiteral("scan"));
    const QString list = data.filePath(QStringLiteral("scan/list.txt"));
    const QString saved = data.filePath(QStringLiteral("scan/Mirdan_123_20070704.tv3"));
    const QDateTime now(QDate(2007, 7, 4), QTime(15, 17, 38));
    // The folder blocks the write, so the save returns false. The failure starts with the path and
    // ERROR, the list line says ERROR SAVING, and the host log names the path, all without a box.
    QDir().mkdir(saved); // a folder in the way: the file cannot be written
    QString failure;
    EXPECT_FALSE(AutoSaveData(Bytes{0, 1, 2}, 7, 123, list, false, now, &failure));
    // The scan that asked says it, once for all its devices.
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(failure.startsWith(saved + QStringLiteral("\r\n\r\nERROR "))) << failure.toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(ReadFileBytes(list)).contains(QStringLiteral(" -> ERROR SAVING -> ") + saved));
    EXPECT_TRUE(logText().contains(QStringLiteral(" -> Error writing [") + saved + QStringLiteral("]")));

    // A list file that cannot take its line fails the save as well, and is named.
    QDir().rmdir(saved);
    QFile::remove(list);
    QDir().mkdir(list);
    failure.clear();
    EXPECT_FALSE(AutoSaveData(Bytes{0, 1, 2}, 7, 123, list, false, now, &failure));
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(failure.startsWith(list + QStringLiteral("\r\n\r\nERROR "))) << failure.toStdString();
    EXPECT_TRUE(logText().contains(QStringLiteral(" -> Error writing [") + list + QStringLiteral("]")));
    EXPECT_TRUE(dialogs.boxes.empty());

    // Both written: true, nothing to say.
    QDir().rmdir(list);
    failure.clear();
    EXPECT_TRUE(AutoSaveData(Bytes{0, 1, 2}, 7, 123, list, false, now, &failure));
    EXPECT_TRUE(failure.isEmpty());
}

TEST(DataFileDialogs, ClassicFilterBecomesDialogFilter) {
    // Each description and pattern pair becomes "description (patterns)", with blanks in place of
    // semicolons and * in place of *.*. The pairs are joined by ";;", the description's double
    // blank and own bracket give way, and the trailing bar adds nothing.
    EXPECT_EQ(DialogFilter(QStringLiteral("TOLVAD Files  (*.tv2;*.tv3)|*.tv2;*.tv3|All Files (*.*)|*.*|")),
              QStringLiteral("TOLVAD Files (*.tv2 *.tv3);;All Files (*)"));
    EXPECT_EQ(DialogFilter(QStringLiteral("*.tv3|*.tv3")), QStringLiteral("*.tv3 (*.tv3)"));
}
