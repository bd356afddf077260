// The data-file reader: only regular files, and never a read past the end of what it is given.
#include "files/data_files.h"
#include "link/mod_checksum.h"
#include "testsupport/file_faults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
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
