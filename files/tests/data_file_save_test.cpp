// Saving data files on a disk that takes no more: the old file stays as it was and no empty
// or half-written file is left. The process's file-size limit makes the writes fail for real.
#include "files/data_files.h"
#include "files/error_box.h"
#include "files/file_log.h"
#include "files/log_data.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "testsupport/file_faults.h"
#include "testsupport/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file-size limit applied while the disk counts as full: a write whose file would grow past
// this many bytes fails, even though the old 752-byte file is already larger.
constexpr rlim_t kRoomLeft = 512; // bytes a file may reach while the disk is "full"

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the DataFolder setting at the temporary folder, so AutoSaveData writes under
        // data.path(); a failed assert here stops the test before it runs.
        ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                               QStringLiteral("DataFolder"), data.path()));
        // The lambda captures this, so TearDown must put the previous writer back before the
        // fixture and its log are destroyed.
        previousLog = files::SetLogWriter([this](const QString& line) { log << line; });
    }
    void TearDown() override { files::SetLogWriter(previousLog); }

    QStringList filesIn(const QString& folder) const {
        // Hidden and system entries are listed too, so a leftover temporary or dot-file would show
        // up in the comparisons.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // The host's box and log line of a write that failed for lack of room.
    void expectDiskFullReported(const QString& path) const {
        // Exactly one box: a second report of the same failure would also fail here.
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].prompt.toStdString(),
                  (path + QStringLiteral("\r\n\r\nERROR 61: Disk full")).toStdString());
        EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("TOLVAD 3"));
        EXPECT_EQ(dialogs.boxes[0].style, vbCritical);
        ASSERT_FALSE(log.isEmpty());
        EXPECT_TRUE(log.last().endsWith(QStringLiteral(" -> Error writing [") + path + QLatin1Char(']')));
    }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir data;
    QStringList log;
    files::LogWriter previousLog;
    // Each byte is written as five characters plus a closing CR LF: 150 × 5 + 2 = 752, and 300 × 5
    // + 2 = 1502.
    const Bytes oldData = Bytes(150, 0x11); // 752 bytes on disk
    const Bytes newData = Bytes(300, 0xAB); // 1502 bytes: more than there is room for
};

} // namespace

TEST_F(FullDisk, FailedSaveKeepsTheOldFileByteForByteAndLeavesNothingElse) {
    const QString path = data.filePath(QStringLiteral("device.tv3"));
    ASSERT_TRUE(SaveAsTextHex(path, oldData));
    const QByteArray before = readAll(path);
    // Drops the successful save's log lines so the check below looks only at the failed save.
    log.clear();
    {
        // The limit holds only inside this block; checking active() keeps the test from passing
        // when the limit could not be set.
        const testsupport::FileSizeLimit full(kRoomLeft);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(SaveAsTextHex(path, newData));
    }
    EXPECT_EQ(readAll(path).toStdString(), before.toStdString());
    // Only the original name is left, so no temporary file survived the failed write.
    EXPECT_EQ(filesIn(data.path()).join(' ').toStdString(), "device.tv3");
    expectDiskFullReported(path);

    // With room again the same save goes through.
    ASSERT_TRUE(SaveAsTextHex(path, newData));
    // With the limit lifted the full 1502 bytes are written.
    EXPECT_EQ(readAll(path).size(), 1502);
}

TEST_F(FullDisk, FailedNewSaveLeavesNoFile) {
    const QString path = data.filePath(QStringLiteral("new.tv3"));
    {
        const testsupport::FileSizeLimit full(kRoomLeft);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(SaveAsTextHex(path, newData));
    }
    // An empty listing: the failed first save created no file, not even an empty one.
    EXPECT_EQ(filesIn(data.path()).join(' ').toStdString(), "");
    expectDiskFullReported(path);
}

TEST_F(FullDisk, FailedAutoSaveKeepsTheDaysFileAndMarksTheListLine) {
    const QDateTime now(QDate(2007, 7, 4), QTime(15, 17, 38));
    const QString autoSaved = data.filePath(QStringLiteral("AutoSave/Mirdan_123_20070704.tv3"));
    AutoSaveData(oldData, 7, 123, QString(), false, now);
    const QByteArray before = readAll(autoSaved);
    // Confirms the day's file was written at full size before the disk fills.
    ASSERT_EQ(before.size(), 752);

    QDir(data.path()).mkdir(QStringLiteral("scan"));
    const QString list = data.filePath(QStringLiteral("scan/list.txt"));
    const QString besideList = data.filePath(QStringLiteral("scan/Mirdan_123_20070704.tv3"));
    QString failure;
    log.clear();
    {
        const testsupport::FileSizeLimit full(kRoomLeft);
        ASSERT_TRUE(full.active());
        // Without a list path the failure is reported through a box and the log.
        AutoSaveData(newData, 7, 123, QString(), false, now);
        EXPECT_EQ(readAll(autoSaved).toStdString(), before.toStdString());
        expectDiskFullReported(autoSaved);

        // Clears the first box so that the check at the end covers only the save made for the
        // list.
        dialogs.boxes.clear();
        // The short list line still fits; the scan that asked says the failure.
        EXPECT_FALSE(AutoSaveData(newData, 7, 123, list, false, now, &failure));
    }
    EXPECT_EQ(filesIn(data.filePath(QStringLiteral("AutoSave"))).join(' ').toStdString(),
              "Mirdan_123_20070704.tv3");
    EXPECT_EQ(filesIn(data.filePath(QStringLiteral("scan"))).join(' ').toStdString(), "list.txt");
    EXPECT_TRUE(
        QString::fromUtf8(readAll(list)).contains(QStringLiteral(" -> ERROR SAVING -> ") + besideList));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(failure.toStdString(),
              (besideList + QStringLiteral("\r\n\r\nERROR 61: Disk full")).toStdString());
}

TEST_F(FullDisk, AnAutoSaveFailureIsShownOncePerFileAndLoggedEveryTime) {
    const QDateTime now(QDate(2007, 7, 4), QTime(15, 17, 38));
    const QString first = data.filePath(QStringLiteral("AutoSave/Mirdan_123_20070704.tv3"));
    const QString other = data.filePath(QStringLiteral("AutoSave/Mirdan_456_20070704.tv3"));
    {
        const testsupport::FileSizeLimit full(kRoomLeft);
        ASSERT_TRUE(full.active());
        // Three failures of the same file; the check below demands a single box.
        for (int cycle = 0; cycle < 3; ++cycle)
            AutoSaveData(newData, 7, 123, QString(), false, now);
        expectDiskFullReported(first);
        // Another device's file is another cause.
        AutoSaveData(newData, 7, 456, QString(), false, now);
        ASSERT_EQ(dialogs.boxes.size(), 2u);
        EXPECT_EQ(dialogs.boxes[1].prompt, other + QStringLiteral("\r\n\r\nERROR 61: Disk full"));
    }
    // Every attempt is logged, even those that showed no box.
    EXPECT_EQ(log.filter(QStringLiteral(" -> Error writing [") + first).size(), 3);

    // Written again, the file's next failure is news again.
    AutoSaveData(oldData, 7, 123, QString(), false, now);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    {
        const testsupport::FileSizeLimit full(kRoomLeft);
        // The failure after that success brings a new box.
        AutoSaveData(newData, 7, 123, QString(), false, now);
    }
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[2].prompt, first + QStringLiteral("\r\n\r\nERROR 61: Disk full"));
}

TEST_F(FullDisk, AnAppendThatDoesNotFitLeavesNoPieceOfItsLine) {
    const QString path = data.filePath(QStringLiteral("values.log"));
    ASSERT_TRUE(AppendTextLine(path, QStringLiteral("first")));
    log.clear();
    {
        // The file already holds "first\r\n", 7 bytes, so only 3 bytes are left: part of the line
        // could be written, and the test requires that none of it is.
        const testsupport::FileSizeLimit full(10);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(AppendTextLine(path, QStringLiteral("a line longer than the room that is left")));
    }
    EXPECT_EQ(readAll(path), QByteArray("first\r\n"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].prompt.startsWith(path + QStringLiteral("\r\n\r\nERROR ")));
}

TEST_F(FullDisk, AnAppendToAPipeIsRefusedWithoutWaiting) {
    const QString pipe = data.filePath(QStringLiteral("pipe.log"));
    ASSERT_TRUE(testsupport::MakeFifo(pipe));
    // Opens the pipe's other end after 5 seconds, so a blocking append would return late rather
    // than hang the test forever.
    const testsupport::LateFifoWriter unblock(pipe, std::chrono::seconds(5));
    // The quiet variant returns the error code and shows no box.
    EXPECT_EQ(AppendTextLineQuietly(pipe, QStringLiteral("line")), int(kErrPathFileAccess));
    EXPECT_TRUE(dialogs.boxes.empty());
}
