// The event and data logs of device 7, with logging switched on through the class (the logger
// menu stays hidden) and a fixed clock: file names, the every-third-cycle rule, the nine values,
// the lamp and alarm-relay lines across logging periods, and the logging window.
#include "platform/clock.h"
#include "platform/date_text.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/ostrel/cls_ostrel.h"
#include "plugins/ostrel/tests/ostrel_command_inputs.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

using ostreltest::Block;
using ostreltest::Put;

namespace {

struct LogLine {
    QString line;
    QString file;
};

// Block 8 with these failure and message words (all lamps valid) and relay byte.
Bytes Block8(std::uint16_t failures, std::uint16_t messages, std::uint8_t relays) {
    return Block(8, 258,
                 {{33, {std::uint8_t(messages >> 8), std::uint8_t(messages)}},
                  {37, {0xFF, 0xFF}},
                  {39, {std::uint8_t(failures >> 8), std::uint8_t(failures)}},
                  {43, {0xFF, 0xFF}},
                  {51, {relays}}});
}

class OstrelLogTest : public ::testing::Test {
protected:
    OstrelLogTest() {
        QObject::connect(&plugin, &DisplayPlugin::NotifyDataLog,
                         [this](const QString& line, const QString& file) {
                             lines.push_back({line, file});
                         });
        w = plugin.DeviceWindow();
        // Blocks 1 to 7: sensitivity 0.075 %/m, smoke ratio 40 %, range 5 %, 21.5 degrees,
        // corrected airflow 2.5 m/s.
        const Bytes blocks[] = {
            Block(1, 258),
            ostreltest::LimitsBlock(258),
            Block(3, 258, {{10, {1}}}),
            Block(4, 258, {{14, {5}}, {21, {0x00, 0x4B}}, {34, {0x10}}}),
            Block(5, 258, {{8, {0x41, 0xAC, 0x00, 0x00}}, {29, {0x40, 0x20, 0x00, 0x00}}}),
            Block(6, 258, {{35, {40}}}),
            Block(7, 258),
        };
        for (const Bytes& b : blocks)
            hand(b);
    }
    void hand(const Bytes& t) {
        plugin.FormLanguage(1);
        plugin.DLLSettings(1, 1);
        plugin.DataDecoder(t);
    }
    // One complete cycle ends with this block 8.
    void cycle(std::uint16_t failures = 0, std::uint16_t messages = 0, std::uint8_t relays = 0x02) {
        hand(Block8(failures, messages, relays));
    }
    std::vector<LogLine> take() { return std::exchange(lines, {}); }
    static QStringList texts(const std::vector<LogLine>& l) {
        QStringList out;
        for (const LogLine& x : l)
            out << x.line;
        return out;
    }
    static std::vector<LogLine> only(const std::vector<LogLine>& l, const char* ending) {
        std::vector<LogLine> out;
        for (const LogLine& x : l)
            if (x.file.endsWith(QLatin1String(ending)))
                out.push_back(x);
        return out;
    }
    QString stamp() const { return platform::GeneralDateText(platform::Now()); }

    testsupport::DialogRecorder dialogs;
    testsupport::FixedClock clock{QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30))};
    clsOstrel plugin;
    frmOstrel* w = nullptr;
    std::vector<LogLine> lines;
};

} // namespace

TEST_F(OstrelLogTest, NothingIsLoggedWhileTheWindowIsClosed) {
    for (int i = 0; i < 4; ++i)
        cycle(0x4000, 0x1000, 0x01);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(plugin.LogDataWindow()->lblWindowIdentString->text().isEmpty());
}

TEST_F(OstrelLogTest, OpeningTheWindowSwitchesLoggingOnOnce) {
    plugin.ShowLogData();
    frmLogData* log = plugin.LogDataWindow();
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Logging data... VESTRA MIRDAN"));
    EXPECT_EQ(log->lblWindowIdentString->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->mnuLogData->isEnabled());
    for (int k = 0; k < 9; ++k) {
        ASSERT_NE(log->lblValueLegend[std::size_t(k)], nullptr);
        EXPECT_EQ(log->lblValue[std::size_t(k)]->text(), QStringLiteral(".....")) << k;
        EXPECT_EQ(log->lblValueUnit[std::size_t(k)]->text(), QStringLiteral(".....")) << k;
    }
    // Closed, the next complete cycle offers the menu entry again.
    log->cmdCancel->click();
    EXPECT_TRUE(log->lblWindowIdentString->text().isEmpty());
    cycle();
    EXPECT_TRUE(w->mnuLogData->isEnabled());
    EXPECT_TRUE(lines.empty());
}

// The logs run at block 8 before its display update, so they see the lamps as the window showed
// them since the cycle before: the tests show a state for one cycle before they expect its lines.

TEST_F(OstrelLogTest, StartLineThenTheActiveLampsInOrderAndTheFileNames) {
    cycle(0x4000, 0x1000, 0x02); // lamp 5 (failure bit 14) and lamp 9 (message bit 12)
    ASSERT_TRUE(plugin.ErrState(5) && plugin.ErrState(9));
    plugin.ShowLogData();
    cycle(0x4000, 0x1000, 0x02);
    const std::vector<LogLine> events = only(take(), "_Events.txt");
    ASSERT_EQ(events.size(), 3u);
    for (const LogLine& l : events)
        EXPECT_EQ(l.file, QStringLiteral("Mirdan_258_20240131_Events.txt"));
    EXPECT_EQ(events[0].line, stamp() + QStringLiteral(" ->   LOG STARTED"));
    EXPECT_EQ(events[1].line, stamp() + QStringLiteral(" -> X ") + w->lblErr(5)->text());
    EXPECT_EQ(events[2].line, stamp() + QStringLiteral(" -> X ") + w->lblErr(9)->text());
    EXPECT_EQ(plugin.LogDataWindow()->lblLogMessageLegend[1]->text(), events[0].file);

    // Changes only from now on: the alarm relay comes (read at once), lamp 5 goes.
    cycle(0x0000, 0x1000, 0x03);
    EXPECT_EQ(texts(only(take(), "_Events.txt")),
              QStringList{stamp() + QStringLiteral(" -> X ") + w->lblFireAlarmLegend->text()});
    cycle(0x0000, 0x1000, 0x03);
    EXPECT_EQ(texts(only(take(), "_Events.txt")),
              QStringList{stamp() + QStringLiteral(" -> - ") + w->lblErr(5)->text()});
    cycle(0x0000, 0x1000, 0x03);
    EXPECT_TRUE(only(take(), "_Events.txt").empty());
}

TEST_F(OstrelLogTest, AHiddenLampIsNeverLogged) {
    plugin.ShowLogData();
    // Lamp 5 active but not valid: its picture is hidden.
    hand(Block(8, 258, {{37, {0xFF, 0xFF}}, {39, {0x40, 0x00}}, {43, {0x00, 0x00}}, {51, {0x02}}}));
    ASSERT_TRUE(w->picErr(5)->isHidden());
    EXPECT_EQ(texts(only(take(), "_Events.txt")), QStringList{stamp() + QStringLiteral(" ->   LOG STARTED")});
}

TEST_F(OstrelLogTest, ReopeningLogsTheActiveLampsAgainButNotAnAlarmRelayThatStayed) {
    cycle(0x4000, 0, 0x03);
    plugin.ShowLogData();
    cycle(0x4000, 0, 0x03);
    EXPECT_EQ(only(take(), "_Events.txt").size(), 3u); // start, lamp 5, alarm relay
    plugin.LogDataWindow()->close();
    cycle(0x4000, 0, 0x03);
    EXPECT_TRUE(take().empty());
    plugin.ShowLogData();
    cycle(0x4000, 0, 0x03);
    EXPECT_EQ(texts(only(take(), "_Events.txt")),
              (QStringList{stamp() + QStringLiteral(" ->   LOG STARTED"),
                           stamp() + QStringLiteral(" -> X ") + w->lblErr(5)->text()}));
}

TEST_F(OstrelLogTest, DataLinesOnCyclesOneFourSevenWithNineValues) {
    plugin.ShowLogData();
    std::vector<int> written;
    for (int n = 1; n <= 8; ++n) {
        clock.advanceMs(2000);
        cycle(0, 0, 0x00); // fault relay not energised
        const std::vector<LogLine> data = only(take(), "_Data.log");
        if (data.empty())
            continue;
        written.push_back(n);
        ASSERT_EQ(data.size(), 1u);
        EXPECT_EQ(data[0].file, QStringLiteral("Mirdan_258_20240131_Data.log"));
        const QStringList columns = data[0].line.split(QLatin1Char('\t'));
        ASSERT_EQ(columns.size(), 10);
        EXPECT_EQ(columns[0], platform::Now().toString(QStringLiteral("hh:mm:ss")));
        EXPECT_FALSE(data[0].line.endsWith(QLatin1Char('\t')));
        // Smoke 0.075 x 40 %, sensitivity, chamber, airflow, range, m/s, degrees, alarm, fault.
        EXPECT_EQ(columns[1], QStringLiteral("0.030"));
        EXPECT_EQ(columns[2], QStringLiteral("0.075"));
        EXPECT_EQ(columns[5], QStringLiteral("5"));
        EXPECT_EQ(columns[6], QStringLiteral("2.50"));
        EXPECT_EQ(columns[7], QStringLiteral("21.5"));
        EXPECT_EQ(columns[8], QStringLiteral("0"));
        EXPECT_EQ(columns[9], QStringLiteral("1"));
    }
    EXPECT_EQ(written, (std::vector<int>{1, 4, 7}));

    frmLogData* log = plugin.LogDataWindow();
    EXPECT_EQ(log->lblDateAndTime->text(), QStringLiteral("10:20:44"));
    EXPECT_TRUE(log->lblDateAndTimeLegend->text().isEmpty());
    EXPECT_EQ(log->lblValueLegend[1]->text(), w->lblSensitivityLegend->text());
    EXPECT_EQ(log->lblValueLegend[8]->text(), w->lblFaultLegend->text());
    EXPECT_EQ(log->lblValueUnit[0]->text(), w->lblSensitivityUnit->text());
    EXPECT_EQ(log->lblValueUnit[6]->text(), QStringLiteral("°C"));
    EXPECT_EQ(log->lblValueUnit[8]->text(), QStringLiteral("0/1"));

    // The fault relay energised reads 0.
    cycle(0, 0, 0x02); // cycle 9
    cycle(0, 0, 0x02); // cycle 10 writes
    EXPECT_TRUE(only(take(), "_Data.log").back().line.endsWith(QStringLiteral("\t0\t0")));
}

TEST_F(OstrelLogTest, TheCountRunsOnAcrossPeriodsAndTheFastestIntervalWritesEveryCycle) {
    plugin.ShowLogData();
    frmLogData* log = plugin.LogDataWindow();
    cycle(); // 1 writes
    cycle(); // 2
    log->close();
    plugin.ShowLogData();
    cycle(); // 3
    cycle(); // 4 writes
    EXPECT_EQ(only(take(), "_Data.log").size(), 2u);

    cycle(); // 5
    log->chkFastestIntervall->setChecked(true);
    cycle();
    cycle();
    EXPECT_EQ(only(take(), "_Data.log").size(), 2u);
    // Cleared again, the count goes on from 1: the next line three cycles after the last.
    log->chkFastestIntervall->setChecked(false);
    cycle();
    cycle();
    EXPECT_TRUE(only(take(), "_Data.log").empty());
    cycle();
    EXPECT_EQ(only(take(), "_Data.log").size(), 1u);
}

TEST_F(OstrelLogTest, LinesAfterMidnightGoToTheFilesOfTheNewDay) {
    clock.set(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 58)));
    plugin.ShowLogData();
    cycle(); // writes on 31 January
    take();
    clock.set(QDateTime(QDate(2024, 2, 1), QTime(0, 0, 5)));
    cycle(0x4000);
    cycle(0x4000); // lamp 5 is logged
    cycle(0x4000); // the data line of the fourth cycle
    const std::vector<LogLine> l = take();
    ASSERT_FALSE(l.empty());
    for (const LogLine& x : l)
        EXPECT_TRUE(x.file.startsWith(QStringLiteral("Mirdan_258_20240201_"))) << x.file.toStdString();
    EXPECT_EQ(only(l, "_Data.log").size(), 1u);
    EXPECT_TRUE(only(l, "_Data.log")[0].line.startsWith(QStringLiteral("00:00:05\t")));
}

TEST_F(OstrelLogTest, TemperatureIsLoggedInCelsiusWhateverTheWindowShows) {
    w->mnuFahrenheit->trigger();
    plugin.ShowLogData();
    plugin.FormLanguage(1);
    plugin.DLLSettings(2, 1);
    plugin.DataDecoder(Block8(0, 0, 0x02));
    const std::vector<LogLine> data = only(take(), "_Data.log");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].line.split(QLatin1Char('\t'))[7], QStringLiteral("21.5"));
}

TEST_F(OstrelLogTest, AValueSentWithoutAValueIsLoggedAsNotReadableAndTheLineStillGoesOut) {
    plugin.ShowLogData();
    plugin.LogDataWindow()->chkFastestIntervall->setChecked(true);
    // The air flow at its reference of 2.5 m/s: the gauge shows 0 %.
    const Bytes readable =
        Block(5, 258, {{8, {0x41, 0xAC, 0, 0}}, {29, {0x40, 0x20, 0, 0}}, {33, {0x40, 0x20, 0, 0}}});
    hand(readable);
    cycle();
    QStringList columns = only(take(), "_Data.log").at(0).line.split(QLatin1Char('\t'));
    ASSERT_EQ(columns.size(), 10);
    EXPECT_EQ(columns[4], QStringLiteral("0"));
    EXPECT_EQ(columns[7], QStringLiteral("21.5"));

    // Temperature and reference without a value: "#" in their columns and in the air flow the
    // greyed gauge cannot give; the speed and everything else as before.
    hand(Block(5, 258, {{8, {0x7F, 0xC0, 0, 0}}, {29, {0x40, 0x20, 0, 0}}, {33, {0xFF, 0x80, 0, 0}}}));
    cycle();
    const std::vector<LogLine> data = only(take(), "_Data.log");
    ASSERT_EQ(data.size(), 1u);
    columns = data[0].line.split(QLatin1Char('\t'));
    ASSERT_EQ(columns.size(), 10);
    EXPECT_EQ(columns[2], QStringLiteral("0.075"));
    EXPECT_EQ(columns[4], QStringLiteral("#"));
    EXPECT_EQ(columns[6], QStringLiteral("2.50"));
    EXPECT_EQ(columns[7], QStringLiteral("#"));
    EXPECT_EQ(plugin.LogDataWindow()->lblValue[6]->text(), QStringLiteral("#"));

    hand(readable);
    cycle();
    columns = only(take(), "_Data.log").at(0).line.split(QLatin1Char('\t'));
    EXPECT_EQ(columns[4], QStringLiteral("0"));
    EXPECT_EQ(columns[7], QStringLiteral("21.5"));
}
