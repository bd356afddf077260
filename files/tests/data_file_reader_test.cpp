// The data-file reader: only regular files, and never a read past the end of what it is given.
#include "files/data_files.h"
#include "link/hex_text.h"
#include "link/mod_checksum.h"
#include "testsupport/file_faults.h"
#include "testsupport/telegram_builders.h"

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
    // A FIFO with no writer would block an open for reading. The reader must refuse it from its
    // file type without ever opening it.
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
        // The one-second limit below is shorter than the 1500 ms given to LateFifoWriter. A call
        // that returned only once that writer came would therefore fail the check.
        const testsupport::LateFifoWriter unblock(fifo, 1500ms);
        QElapsedTimer clock;
        clock.start();
        Bytes data;
        EXPECT_EQ(ReadHexDataFile(path, data), readable) << path.toStdString();
        EXPECT_LT(clock.elapsed(), 1000) << path.toStdString();
        if (readable) {
            // After CR LF is chopped, "&H02 &H03 &H04 " is 15 characters, and (15 + 2) / 5 gives
            // three groups.
            EXPECT_EQ(data, (Bytes{2, 3, 4}));
        }
    }
}

TEST(DataFileSplitter, ArbitraryBytesNeverReadOutOfBounds) {
    // A fixed-seed linear congruential generator makes the 5000 inputs the same on every run. The
    // top byte of each state is the random byte.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return std::uint8_t(seed >> 24);
    };
    for (int round = 0; round < 5000; ++round) {
        Bytes t(std::size_t(next() % 64), 0);
        for (auto& b : t)
            b = next();
        // On even rounds byte 0 is set: to 00 on every fourth round, so byte 1 decides whether a
        // list is split, and to 02 otherwise; SumAppend is then applied.
        if (!t.empty() && round % 2 == 0) {
            t[0] = round % 4 == 0 ? 0x00 : 0x02;
            SumAppend(t);
        }
        std::vector<Bytes> telegrams;
        if (SplitDataFile(t, telegrams)) {
            // Only bounds are checked: whatever the split decided, every telegram it returns must
            // fit inside its input.
            for (const Bytes& one : telegrams)
                EXPECT_LE(one.size(), t.size());
        }
    }
}

TEST(DataFileSaveLog, LinesInTheGeneralDateForm) {
    // The default locale is saved and restored because the general date form follows it. US
    // English gives M/D/YYYY and a 12-hour time.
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
    // The device opens itself at construction so that reads work at once. isSequential makes
    // QIODevice treat it as a stream with no size.
    explicit RoomRecorder(const QByteArray& content) : content_(content) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 largestRoom = 0;

protected:
    // The room of raw reads is recorded too, since QIODevice may fill its buffer through readData
    // rather than readLineData.
    qint64 readData(char* data, qint64 room) override {
        largestRoom = std::max(largestRoom, room);
        // Hands out at most what remains; 0 at the end means no more data.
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

TEST(DataFileReader, FirstLineTakesRoomAsItGrowsUpToTheBoundAndRefusesALongerOne) {
    // The line runs 4096 bytes past the bound, so the cases can cut it just below, at or beyond
    // kMaxDataLineLength.
    const QByteArray longLine(kMaxDataLineLength + 4096, 'x');
    const struct {
        QByteArray content;
        QByteArray expected;
        bool whole;
    } cases[] = {
        {"&H02 &H03 \r\nsecond line\r\n", "&H02 &H03 \r\n", true},
        {"&H02 &H03 \nsecond line\n", "&H02 &H03 \n", true},
        {"&H02 &H03 ", "&H02 &H03 ", true},
        {"", "", true},
        {longLine.first(kMaxDataLineLength - 1) + "\n", longLine.first(kMaxDataLineLength - 1) + "\n", true},
        {longLine.first(kMaxDataLineLength), longLine.first(kMaxDataLineLength), true},
        // Past the bound: cut there, and said to be cut.
        {longLine.first(kMaxDataLineLength) + "\n", longLine.first(kMaxDataLineLength), false},
        {longLine + "\r\n", longLine.first(kMaxDataLineLength), false},
    };
    for (const auto& c : cases) {
        RoomRecorder device(c.content);
        QByteArray line;
        // A case of exactly the bound followed by LF is false: the loop stops at the bound, and
        // peek then finds the unread LF. Without the LF, peek finds nothing and the line is whole.
        EXPECT_EQ(ReadDataFileLine(device, line), c.whole) << c.content.size();
        EXPECT_EQ(line.size(), c.expected.size()) << c.content.left(40).toStdString();
        EXPECT_TRUE(line == c.expected) << c.content.left(40).toStdString();
        // Room for a line follows the line, never the bound.
        EXPECT_LE(device.largestRoom, 64 * 1024) << c.content.left(40).toStdString();
    }
}

namespace {
void writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    // Truncate lets each case replace the previous file of the same name.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Builds the same line form that WriteHexDataFile writes: hex text and CR LF.
QByteArray dataLine(const Bytes& data) {
    return (ByteArrayToHexText(data) + QStringLiteral("\r\n")).toLatin1();
}
} // namespace

TEST(ReplayableDataFile, EveryTelegramMustBeOneTheLineCouldHaveBroughtAndAFamilyServes) {
    using namespace hosttest;
    QTemporaryDir dir;
    const Bytes drelma = StoredOfDevice(12, 273);
    const Bytes ostrel = StoredOfDevice(7, 20);
    const Bytes tenBlock = StoredOfDevice(10, 40);
    Bytes oneTooMany = drelma;
    oneTooMany.push_back(0);
    Bytes renumbered = drelma; // device 6 in a telegram of device 12's size
    // Byte 4 is set to 6, per the comment above, while the telegram keeps device 12's size.
    renumbered[4] = 6;
    // The last two bytes are dropped and SumAppend is applied again, so the refusal must come from
    // a check other than the sum.
    renumbered.resize(renumbered.size() - 2);
    SumAppend(renumbered);
    Bytes badCrc = tenBlock;
    // One bit of byte 6 is flipped and the sum is refreshed, leaving the CRC-16 as the check that
    // has to refuse it.
    badCrc[6] ^= 0x40;
    badCrc.resize(badCrc.size() - 2);
    SumAppend(badCrc);
    // 54 zero bytes form a list record of zeros only, which the reader skips inside a list. A bare
    // telegram of 40 zeros is refused instead.
    const Bytes zeros(54, 0);
    const struct {
        const char* name;
        QByteArray text;
        std::vector<Bytes> replayed; // empty: refused
    } cases[] = {
        {"one telegram", dataLine(drelma), {drelma}},
        {"a list of two families", dataLine(TelegramList({ostrel, tenBlock})), {ostrel, tenBlock}},
        {"a block never sent is passed over",
         dataLine(TelegramList({tenBlock, zeros, tenBlock})),
         {tenBlock, tenBlock}},
        {"one byte too long", dataLine(oneTooMany), {}},
        {"another device number", dataLine(renumbered), {}},
        {"a device number no family serves", dataLine(StoredOfDevice(13, 40)), {}},
        {"a bad CRC", dataLine(badCrc), {}},
        {"a zero telegram", dataLine(Bytes(40, 0)), {}},
        {"only zero blocks", dataLine(TelegramList({zeros, zeros})), {}},
        {"one bad record", dataLine(TelegramList({ostrel, oneTooMany})), {}},
        {"a line past the bound", hosttest::ZeroGroupsLongerThan(kMaxDataLineLength) + "\r\n", {}},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("file.tv3"));
        writeText(path, c.text);
        // telegrams starts non-empty, so the check shows that every refusal leaves it cleared.
        std::vector<Bytes> telegrams{Bytes{1}};
        EXPECT_EQ(ReadReplayableDataFile(path, telegrams), !c.replayed.empty()) << c.name;
        EXPECT_EQ(telegrams, c.replayed) << c.name;
    }
}
