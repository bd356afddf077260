#include "plugins/common/data_log.h"

#include <gtest/gtest.h>

namespace {
const QDateTime kMorning(QDate(2007, 7, 4), QTime(9, 5, 7));
} // namespace

TEST(DataLogNames, ProductSerialAndDate) {
    EXPECT_EQ(DataLogFileName(QStringLiteral("Almira"), 12345678, kMorning),
              QStringLiteral("Almira_12345678_20070704_Data.log"));
    EXPECT_EQ(EventLogFileName(QStringLiteral("Almira"), 12345678, kMorning),
              QStringLiteral("Almira_12345678_20070704_Events.txt"));
    // The serial in its plain decimal form, also above single precision and for the biggest one.
    EXPECT_EQ(DataLogSerialText(123456789), QStringLiteral("123456789"));
    EXPECT_EQ(DataLogSerialText(4294967295.0), QStringLiteral("4294967295"));
    EXPECT_EQ(DataLogSerialText(0), QStringLiteral("0"));
    // The date is that of the moment, so a period past midnight goes on in the next day's file.
    EXPECT_EQ(DataLogDateText(QDateTime(QDate(2008, 1, 1), QTime(0, 0, 1))), QStringLiteral("20080101"));
}

TEST(DataLogLines, ValueAndEventLines) {
    EXPECT_EQ(DataLogTimeText(kMorning), QStringLiteral("09:05:07"));
    EXPECT_EQ(DataLogValueLine(QStringLiteral("09:05:07"), {QStringLiteral("0.123"), QStringLiteral("1")}),
              QStringLiteral("09:05:07\t0.123\t1"));
    EXPECT_EQ(EventLogStartLine(kMorning), QStringLiteral("7/4/2007 9:05:07 AM ->   LOG STARTED"));
    EXPECT_EQ(
        EventLogChangeLine(kMorning, true, QStringLiteral("Detector module 1"), QStringLiteral("Fire alarm")),
        QStringLiteral("7/4/2007 9:05:07 AM -> X Detector module 1: Fire alarm"));
    EXPECT_EQ(EventLogChangeLine(kMorning, false, QStringLiteral("G"), QStringLiteral("I")),
              QStringLiteral("7/4/2007 9:05:07 AM -> - G: I"));
}

TEST(DataLogLines, AtMidnightTheEventLinesCarryTheDateAlone) {
    const QDateTime midnight(QDate(2008, 1, 1), QTime(0, 0, 0));
    EXPECT_EQ(EventLogStartLine(midnight).toStdString(), "1/1/2008 ->   LOG STARTED");
    EXPECT_EQ(EventLogChangeLine(midnight, true, QStringLiteral("G"), QStringLiteral("I")).toStdString(),
              "1/1/2008 -> X G: I");
    EXPECT_EQ(EventLogStartLine(midnight.addSecs(1)).toStdString(), "1/1/2008 12:00:01 AM ->   LOG STARTED");
    // The value log's time column keeps its fixed form.
    EXPECT_EQ(DataLogTimeText(midnight).toStdString(), "00:00:00");
}

TEST(ValueLogCounter, EveryFifthTelegramUnlessFastest) {
    ValueLogCounter counter;
    std::string written;
    for (int i = 0; i < 11; ++i) {
        written += counter.due(false) ? 'W' : '.';
        counter.advance();
    }
    EXPECT_EQ(written, "W....W....W");

    // The fastest interval writes every time; unticking it goes on from where the count stands.
    written.clear();
    for (int i = 0; i < 3; ++i) {
        written += counter.due(true) ? 'W' : '.';
        counter.advance();
    }
    for (int i = 0; i < 6; ++i) {
        written += counter.due(false) ? 'W' : '.';
        counter.advance();
    }
    EXPECT_EQ(written, "WWW....W.");
}

TEST(EventLogState, StartLineOncePerPeriodAndChangesAgainstTheKeptStates) {
    EventLogState log(4);
    EXPECT_TRUE(log.startDue());
    EXPECT_FALSE(log.startDue());

    // First comparison against all off: every active item is a change, in item order.
    auto changes = log.compare({false, true, false, true});
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].index, 1);
    EXPECT_TRUE(changes[0].on);
    EXPECT_EQ(changes[1].index, 3);

    EXPECT_TRUE(log.compare({false, true, false, true}).empty()); // nothing new
    changes = log.compare({false, false, false, true});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].index, 1);
    EXPECT_FALSE(changes[0].on);

    // A new period writes a new start line and compares against the states kept before.
    log.stop();
    EXPECT_TRUE(log.startDue());
    changes = log.compare({true, false, false, true});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].index, 0);
}

TEST(EventLogState, ARestartedPeriodComparesAgainstAllOff) {
    EventLogState log(3);
    EXPECT_TRUE(log.restartDue());
    EXPECT_FALSE(log.restartDue());
    EXPECT_EQ(log.compare({true, false, true}).size(), 2u);

    // Within a period the kept states hold; a new period forgets them, so the active items
    // come again.
    EXPECT_TRUE(log.compare({true, false, true}).empty());
    log.stop();
    EXPECT_TRUE(log.restartDue());
    const auto changes = log.compare({true, false, true});
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].index, 0);
    EXPECT_EQ(changes[1].index, 2);
}

TEST(ValueLogCounter, AFamilyMayCountInThrees) {
    ValueLogCounter counter(3);
    std::string written;
    for (int i = 0; i < 8; ++i) {
        written += counter.due(false) ? 'W' : '.';
        counter.advance();
    }
    EXPECT_EQ(written, "W..W..W.");
}
