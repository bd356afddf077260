// The value and event logs, with logging switched on through the class (the logger menu stays
// hidden) and a fixed clock: file names, the every-fifth rule, the line shapes, the event
// states across logging periods, and the logging window with its unit column.
#include "drelm1_telegram_fixture.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/frm_drelm1x.h"
#include "testsupport/test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

using drelm1_test::Telegram;

namespace {

// One NotifyDataLog call: the line text together with the file name it is meant for.
struct LogLine {
    QString line;
    QString file;
};

// Unlike the first fixture, language 2 and units 1 and 1 are set once here, and every line is kept
// with its file name.
class Drelm1LogTest : public ::testing::Test {
protected:
    Drelm1LogTest() : w(plugin.DeviceWindow()) {
        QObject::connect(&plugin, &DisplayPlugin::NotifyDataLog,
                         [this](const QString& line, const QString& file) {
                             lines.push_back({line, file});
                         });
        plugin.FormLanguage(2);
        plugin.DLLSettings(1, 1);
    }
    void startLogging() { emit w->NotifyShowLogData(); }
    // Closing the logging window ends a logging period; a later startLogging opens a new one.
    void stopLogging() { plugin.LogDataWindow()->close(); }
    void feed(const Bytes& t, int times = 1) {
        for (int i = 0; i < times; ++i)
            plugin.DataDisp(t);
    }
    // Hands back everything collected and leaves the list empty, so each check sees only lines
    // from feeds since the last take.
    std::vector<LogLine> take() { return std::exchange(lines, {}); }
    static QStringList texts(const std::vector<LogLine>& l) {
        QStringList out;
        for (const LogLine& x : l)
            out << x.line;
        return out;
    }

    testsupport::DialogRecorder dialogs;
    // The fixed clock gives 20240305 in file names and 14:07:09 on value lines.
    testsupport::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
    clsDrelm1x plugin;
    frmDrelm1x* w;
    std::vector<LogLine> lines;
};

// Value lines go to files ending _Data.log; every other line here is an event line for the
// _Events.txt file.
bool isValueLine(const LogLine& l) {
    return l.file.endsWith(QStringLiteral("_Data.log"));
}

} // namespace

TEST_F(Drelm1LogTest, NothingIsLoggedUntilLoggingIsSwitchedOn) {
    // Three telegrams, one with active groups, still yield nothing before logging is switched on.
    feed(Telegram().set(18, 0x41), 3);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(w->mnuLogData->isEnabled()); // the hidden menu stays disabled
}

TEST_F(Drelm1LogTest, TheOpenerShowsTheLoggingWindow) {
    frmLogData* log = plugin.LogDataWindow();
    // Before logging starts, the eight unit and value labels read "....." and the value labels
    // from index 8 on stay hidden.
    for (int k = 0; k < 8; ++k) {
        ASSERT_NE(log->lblValueUnit[std::size_t(k)], nullptr);
        EXPECT_EQ(log->lblValueUnit[std::size_t(k)]->text(), QStringLiteral(".....")) << k;
        EXPECT_EQ(log->lblValue[std::size_t(k)]->text(), QStringLiteral(".....")) << k;
        EXPECT_FALSE(log->lblValue[std::size_t(k + 8)]->isVisibleTo(log)) << k;
    }
    w->show();
    startLogging();
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(log->LoggingOn());
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Logging data... VESTRA ALMIRA"));
    EXPECT_FALSE(w->mnuLogData->isEnabled());
    stopLogging();
    EXPECT_FALSE(log->LoggingOn());
}

TEST_F(Drelm1LogTest, FileNamesCarryTheSerialAndTheDayOfTheCall) {
    startLogging();
    feed(Telegram().set32(3, 123));
    const std::vector<LogLine> l = take();
    // The first telegram of a period gives exactly two lines, the event file first and then the
    // value file, both named with serial 123 from offset 3.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].file, QStringLiteral("Almira_123_20240305_Events.txt"));
    EXPECT_EQ(l[1].file, QStringLiteral("Almira_123_20240305_Data.log"));
    EXPECT_EQ(plugin.LogDataWindow()->lblLogMessageLegend[1]->text(), l[0].file);
    EXPECT_EQ(plugin.LogDataWindow()->lblLogDataLegend[1]->text(), l[1].file);

    // After midnight the lines go to the new day's files; 2005 keeps its two digits.
    clock.set(QDateTime(QDate(2005, 1, 2), QTime(0, 0, 1)));
    // The fastest interval makes this second telegram write a value line, which the every-fifth
    // rule would not.
    plugin.LogDataWindow()->chkFastestIntervall->setChecked(true);
    feed(Telegram().set32(3, 123));
    EXPECT_EQ(take().back().file, QStringLiteral("Almira_123_20050102_Data.log"));
}

TEST_F(Drelm1LogTest, ValueLinesOnEveryFifthTelegramOrOnEveryOneWhenFastest) {
    startLogging();
    std::vector<int> written;
    for (int call = 1; call <= 12; ++call) {
        feed(Telegram());
        for (const LogLine& l : take())
            if (isValueLine(l))
                written.push_back(call);
    }
    // Counting starts at the first telegram after logging begins: calls 1, 6 and 11.
    EXPECT_EQ(written, (std::vector<int>{1, 6, 11}));

    plugin.LogDataWindow()->chkFastestIntervall->setChecked(true);
    int count = 0;
    for (int call = 1; call <= 12; ++call) {
        feed(Telegram());
        for (const LogLine& l : take())
            count += isValueLine(l) ? 1 : 0;
    }
    EXPECT_EQ(count, 12);
}

TEST_F(Drelm1LogTest, AValueLineHoldsTheTimeAndTheEightColumns) {
    startLogging();
    feed(Telegram().set16(10, 500).set16(14, 2000).set16(25, 125).set(33, 125).set(34, 128).set(46, 0x10).set(
        16, 0x01));
    const std::vector<LogLine> l = take();
    ASSERT_FALSE(l.empty());
    const QString line = l.back().line;
    EXPECT_EQ(line.count(QLatin1Char('\t')), 8);
    // Worked line: 500 gives 1.000, the default threshold 2.000, state 0, air flow 50.0, range
    // bits 0x10 give 1, bytes 125 and 128 give 25.5, status 0x01 puts 1 in the fault column.
    EXPECT_EQ(line, QStringLiteral("14:07:09\t1.000\t2.000\t0\t50.0\t1\t25.5\t0\t1"));
    frmLogData* log = plugin.LogDataWindow();
    EXPECT_EQ(log->lblDateAndTime->text(), QStringLiteral("14:07:09"));
    EXPECT_TRUE(log->lblDateAndTimeLegend->text().isEmpty());
    EXPECT_EQ(log->lblValueLegend[0]->text(), QStringLiteral("Smoke level"));
    EXPECT_EQ(log->lblValueLegend[1]->text(), QStringLiteral("Sensitivity (Fire alarm)"));
    EXPECT_EQ(log->lblValueLegend[5]->text(), QStringLiteral("Temperature"));
    EXPECT_EQ(log->lblValueLegend[7]->text(), QStringLiteral("Fault"));
    const QStringList units{"%/m", "%/m", "%", "%", "1/2/3/4", "°C", "0/1", "0/1"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(log->lblValueUnit[std::size_t(k)]->text(), units[k]) << k;
}

TEST_F(Drelm1LogTest, EventLinesWithoutGroupCaption) {
    startLogging();
    // Groups 1 and 3 active at the start.
    feed(Telegram().set(17, 0x40).set(18, 0x41));
    QStringList events;
    for (const LogLine& l : take())
        if (!isValueLine(l))
            events << l.line;
    ASSERT_EQ(events.size(), 3);
    // LOG STARTED comes first, then a line for each group already active, each marked "X".
    EXPECT_TRUE(events[0].endsWith(QStringLiteral(" ->   LOG STARTED")));
    EXPECT_TRUE(events[1].endsWith(QStringLiteral(" -> X Detector module defective")))
        << events[1].toStdString();
    EXPECT_TRUE(events[2].endsWith(QStringLiteral(" -> X Air flow controller at its limit")));

    // A group that stays active says nothing more; its end says "-"; the main alarm has its line.
    feed(Telegram().set(17, 0x40).set(18, 0x41));
    EXPECT_TRUE(texts(take()).filter(QStringLiteral(" -> ")).isEmpty());
    // Dropping byte 18 ends the detector-module event with "-" while byte 17's group stays silent;
    // status 0x31 adds the main alarm after the group lines.
    feed(Telegram().set(17, 0x40).set(16, 0x31));
    const QStringList next = texts(take()).filter(QStringLiteral(" -> "));
    ASSERT_EQ(next.size(), 2);
    EXPECT_TRUE(next[0].endsWith(QStringLiteral(" -> - Detector module defective")));
    EXPECT_TRUE(next[1].endsWith(QStringLiteral(" -> X Fire alarm")));
}

TEST_F(Drelm1LogTest, ANewLoggingPeriodReportsTheActiveGroupsAgainButNotTheUnchangedMainAlarm) {
    startLogging();
    feed(Telegram().set(17, 0x40).set(16, 0x31));
    ASSERT_EQ(texts(take()).filter(QStringLiteral(" -> ")).size(), 3);
    stopLogging();
    feed(Telegram().set(17, 0x40).set(16, 0x31), 2);
    EXPECT_TRUE(take().empty());
    startLogging();
    // In the new period the active group is reported again after LOG STARTED, but the unchanged
    // main alarm is not.
    feed(Telegram().set(17, 0x40).set(16, 0x31));
    const QStringList again = texts(take()).filter(QStringLiteral(" -> "));
    ASSERT_EQ(again.size(), 2);
    EXPECT_TRUE(again[0].endsWith(QStringLiteral("LOG STARTED")));
    EXPECT_TRUE(again[1].endsWith(QStringLiteral(" -> X Air flow controller at its limit")));
}

TEST_F(Drelm1LogTest, ATelegramThatEndsEarlyAdvancesNothing) {
    startLogging();
    feed(Telegram()); // call 1 writes
    take();
    feed(Telegram().set(16, 0x13).set(18, 0x41), 10); // cleaning: no log, no count, no state
    EXPECT_TRUE(take().empty());
    // Zero sensitivity ends early as well: three calls, no line.
    feed(Telegram().set16(14, 0), 3);
    EXPECT_TRUE(take().empty());
    int values = 0;
    // The early-ending telegrams left the counter where call 1 put it, so the next value line
    // falls on call 6.
    for (int call = 2; call <= 6; ++call) {
        feed(Telegram());
        for (const LogLine& l : take())
            values += isValueLine(l) ? 1 : 0;
    }
    EXPECT_EQ(values, 1); // call 6
}
