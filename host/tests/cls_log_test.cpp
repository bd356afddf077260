/*
 * Tests the host log and its date text. Nothing is written before Init or after a failing Init.
 * Separate logger objects append to one file with CRLF line ends. Under a file size limit only
 * whole lines remain, and writing goes on once there is room again.
 */
#include "host/cls_log.h"
#include "platform/date_text.h"
#include "testsupport/file_faults.h"
#include "testsupport/test_support.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

TEST(HostLog, WritesNothingBeforeInit) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tolvad3.log"));
    clsLog log;
    log.Out(QStringLiteral("lost"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(log.isOn());
}

TEST(HostLog, AppendsLinesAcrossRuns) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tolvad3.log"));
    // FixedClock pins LogTimePrefix, so both runs write the same US-style time text.
    testsupport::FixedClock clock(QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)));
    {
        clsLog first;
        first.Init(path);
        first.Out(LogTimePrefix() + QStringLiteral(" -> Log started"));
    }
    {
        clsLog second;
        second.Init(path);
        second.Out(LogTimePrefix() + QStringLiteral(" -> Log stopped"));
    }
    EXPECT_EQ(readAll(path), QByteArray("7/4/2007 3:17:38 PM -> Log started\r\n"
                                        "7/4/2007 3:17:38 PM -> Log stopped\r\n"));
}

TEST(HostLog, UnderAFileSizeLimitEveryLineIsWholeOrNotThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tolvad3.log"));
    clsLog log;
    log.Init(path);
    const QString line = QStringLiteral("7/4/2007 3:17:38 PM -> Out: 02 08 07 01 00 00 00 00 62 10 00 84 ");
    {
        // Room for 300 bytes: four lines of 66 bytes fit, the fifth only in part.
        const testsupport::FileSizeLimit full(300);
        ASSERT_TRUE(full.active());
        for (int i = 0; i < 8; ++i)
            log.Out(line);
    }
    const QByteArray text = readAll(path);
    // Only four whole copies are expected: none of the fifth line's bytes stay in the file, and
    // the last three lines are not written at all.
    EXPECT_EQ(text, (line + QStringLiteral("\r\n")).toUtf8().repeated(4));
    // With room again the log goes on where it stopped.
    log.Out(line);
    // Once the limit ends, the next Out appends a fifth line; the lines refused earlier are not
    // written again.
    EXPECT_EQ(readAll(path).count("\r\n"), 5);
}

TEST(HostLog, FailingInitLeavesTheLogOff) {
    clsLog log;
    log.Init(QStringLiteral("/nonexistent-folder/x/Tolvad3.log"));
    EXPECT_FALSE(log.isOn());
    log.Out(QStringLiteral("nothing")); // must not throw or crash
}

// The locale decides the form: German gives day.month.year with a zero-padded hour, and US English
// gives month/day/year with an unpadded hour and AM/PM. Neither adds a time zone.
TEST(DateText, ShortDateHasAFourDigitYearAndLongTimeNoZone) {
    const QDateTime t(QDate(2003, 3, 14), QTime(9, 5, 7));
    EXPECT_EQ(platform::DateTimeText(t, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("14.03.2003 09:05:07"));
    EXPECT_EQ(platform::DateTimeText(t, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("3/14/2003 9:05:07 AM"));
}

} // namespace
