// The data-file reader: only regular files, and never a read past the end of what it is given.
#include "files/data_files.h"
#include "link/mod_checksum.h"
#include "testsupport/file_faults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(DataFileReader, OnlyRegularFilesAreReadAndNothingWaits) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.tv3"));
    ASSERT_TRUE(testsupport::MakeFifo(fifo));
    const QString folder = dir.filePath(QStringLiteral("folder.tv3"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString good = dir.filePath(QStringLiteral("good.tv3"));
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("&H02 &H03 &H04 \r\n");
    }
    const QString link = dir.filePath(QStringLiteral("link.tv3"));
    ASSERT_TRUE(QFile::link(good, link));

    const std::pair<QString, bool> cases[] = {
        {fifo, false}, {folder, false}, {QStringLiteral("/dev/null"), false}, {good, true}, {link, true}};
    for (const auto& [path, readable] : cases) {
        const testsupport::LateFifoWriter unblock(fifo, 1500ms);
        QElapsedTimer clock;
        clock.start();
        Bytes data;
        EXPECT_EQ(ReadHexDataFile(path, data), readable) << path.toStdString();
        EXPECT_LT(clock.elapsed(), 1000) << path.toStdString();
        if (readable) {
            EXPECT_EQ(data, (Bytes{2, 3, 4}));
        }
    }
}

TEST(DataFileSplitter, ArbitraryBytesNeverReadOutOfBounds) {
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return std::uint8_t(seed >> 24);
    };
    for (int round = 0; round < 5000; ++round) {
        Bytes t(std::size_t(next() % 64), 0);
        for (auto& b : t)
            b = next();
        if (!t.empty() && round % 2 == 0) {
            t[0] = round % 4 == 0 ? 0x00 : 0x02;
            SumAppend(t);
        }
        std::vector<Bytes> telegrams;
        if (SplitDataFile(t, telegrams)) {
            for (const Bytes& one : telegrams)
                EXPECT_LE(one.size(), t.size());
        }
    }
}

TEST(DataFileSaveLog, LinesInTheGeneralDateForm) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDate day(2007, 7, 4);
    EXPECT_EQ(
        SaveLogLine(QDateTime(day, QTime(15, 17, 38)), true, QStringLiteral("/x/Mirdan_1_20070704.tv3")),
        QStringLiteral("7/4/2007 3:17:38 PM -> /x/Mirdan_1_20070704.tv3"));
    // At midnight the general date form is the date alone.
    EXPECT_EQ(SaveLogLine(QDateTime(day, QTime(0, 0, 0)), false, QStringLiteral("/x/a.tv3")),
              QStringLiteral("7/4/2007 -> ERROR SAVING -> /x/a.tv3"));
    QLocale::setDefault(previous);
}

namespace {
// A line from a device that notes the largest room a read hands it: that room is what the
// reader has set aside for the line.
class RoomRecorder : public QIODevice {
public:
    explicit RoomRecorder(const QByteArray& content) : content_(content) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 largestRoom = 0;

protected:
    qint64 readData(char* data, qint64 room) override {
        largestRoom = std::max(largestRoom, room);
        const qint64 n = std::min(room, qint64(content_.size() - at_));
        std::memcpy(data, content_.constData() + at_, std::size_t(n));
        at_ += n;
        return n;
    }
    qint64 readLineData(char* data, qint64 room) override {
        largestRoom = std::max(largestRoom, room);
        return QIODevice::readLineData(data, room);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray content_;
    qsizetype at_ = 0;
};
} // namespace

TEST(DataFileReader, FirstLineTakesRoomAsItGrowsUpToTheBound) {
    const QByteArray longLine(kMaxDataLineLength + 4096, 'x');
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"&H02 &H03 \r\nsecond line\r\n", "&H02 &H03 \r\n"},
        {"&H02 &H03 \nsecond line\n", "&H02 &H03 \n"},
        {"&H02 &H03 ", "&H02 &H03 "},
        {"", ""},
        {longLine.first(kMaxDataLineLength - 1) + "\n", longLine.first(kMaxDataLineLength - 1) + "\n"},
        {longLine + "\r\n", longLine.first(kMaxDataLineLength)},
    };
    for (const auto& [content, expected] : cases) {
        RoomRecorder device(content);
        const QByteArray line = ReadDataFileLine(device);
        EXPECT_EQ(line.size(), expected.size()) << content.left(40).toStdString();
        EXPECT_TRUE(line == expected) << content.left(40).toStdString();
        // Room for a line follows the line, never the bound.
        EXPECT_LE(device.largestRoom, 64 * 1024) << content.left(40).toStdString();
    }
}
