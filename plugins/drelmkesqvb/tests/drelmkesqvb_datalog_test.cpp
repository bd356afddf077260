// The value and event logs of the DrelmKesQVB plug-in. The delivered window offers no way to
// start logging (its menu is hidden); the tests switch it on through the class's handler of
// the window's logging-start event, as the model's entry would.
#include "platform/clock.h"
#include "platform/date_text.h"
#include "platform/registry.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/tests/plugin_fixtures.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/drelmkesqvb/tests/drelmkesqvb_report_telegrams.h"
#include "testsupport/test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using drelmkesqvb_test::kModule1;
using drelmkesqvb_test::kModule2;
using drelmkesqvb_test::Telegram;

using plugintest::LogLine;

// One module of device 9 with serial 123456789 (no single-precision number holds it exactly).
Telegram almiraOneModule() {
    // The serial 123456789 lies above 2^24, so a float would round it. The exact number in the
    // file names shows that it stays an integer.
    Telegram t(9);
    drelmkesqvb_test::setReportModule(t, kModule1, 123456789, 0);
    // Lamp code 2 for operation (byte 19) and for module 1's main alarm (byte 18).
    t.set(19, 0x02).set(18, 0x02); // operation on, main alarm of module 1 on
    t.set(20, 0x09);               // main-alarm relay of module 1, no fault
    return t.sum();
}

class DrelmKesQvbLogs : public plugintest::LoggingPluginTest<clsDrelmKesQVB> {
protected:
    // The fixture clock is fixed for every line, the language defaults to 2, and DLLSettings sets
    // both unit codes to 1.
    explicit DrelmKesQvbLogs(int language = 2)
        : LoggingPluginTest(QDateTime(QDate(2007, 3, 15), QTime(10, 20, 30))) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(1, 1);
    }

    // Logging on through the class: the logging window opens with its mark set.
    void startLogging() {
        // Raising the window's logging-start event makes the class open its logging window, and
        // LoggingOn must hold at once.
        emit plugin.DeviceWindow()->NotifyShowLogData();
        ASSERT_TRUE(plugin.LogDataWindow()->LoggingOn());
    }

    // Formats the fixture clock the way event lines stamp their time.
    static QString now() { return platform::GeneralDateText(platform::Now()); }
};

class DrelmKesQvbLogsGerman : public DrelmKesQvbLogs {
protected:
    DrelmKesQvbLogsGerman() : DrelmKesQvbLogs(1) {}
};

} // namespace

// With logging off, six telegrams write nothing, and the start entry is enabled again and
// unchecked.
TEST_F(DrelmKesQvbLogs, NothingWhileOffAndTheStartEntryComesBack) {
    frmDrelmKesQVB* w = plugin.DeviceWindow();
    w->mnuLogData->setChecked(true);
    feed(almiraOneModule(), 6);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(w->mnuLogData->isEnabled());
    EXPECT_FALSE(w->mnuLogData->isChecked());
}

// At the default interval, a value line is written on the first telegram after the start and then
// on every fifth: calls 1, 6 and 11 of eleven.
TEST_F(DrelmKesQvbLogs, DeviceNineNamesValueLinesOnCallsOneSixEleven) {
    feed(almiraOneModule());
    startLogging();
    EXPECT_FALSE(plugin.DeviceWindow()->mnuLogData->isEnabled());
    EXPECT_EQ(plugin.LogDataWindow()->windowTitle(), QStringLiteral("Logging data... VESTRA ALMIRA QVBi"));

    std::vector<int> written;
    for (int n = 1; n <= 11; ++n) {
        feed(almiraOneModule());
        for (const LogLine& l : take("_Data.log")) {
            written.push_back(n);
            EXPECT_EQ(l.file.toStdString(), "AlmiraQVBi_123456789_20070315_Data.log");
            // After the time come module 1's smoke level, sensitivity, detector state, air flow,
            // range, temperature in °C, main alarm and fault, separated by tabs. Legend entries 0,
            // 4 and 5 match fields 1, 5 and 6.
            EXPECT_EQ(l.line.toStdString(), "10:20:30\t1.000\t2.000\t0\t50\t1\t20.0\t1\t0");
        }
    }
    EXPECT_EQ(written, (std::vector<int>{1, 6, 11}));

    frmLogData* log = plugin.LogDataWindow();
    EXPECT_EQ(log->lblLogMessageLegend[1]->text(),
              QStringLiteral("AlmiraQVBi_123456789_20070315_Events.txt"));
    EXPECT_EQ(log->lblValueLegend[0]->text(), QStringLiteral("Smoke level [%/m]"));
    EXPECT_EQ(log->lblValueLegend[4]->text(), QStringLiteral("Air flow range [1/2/3/4]"));
    EXPECT_EQ(log->lblValueLegend[5]->text(), QStringLiteral("Temperature [°C]"));
    // With one module, the ninth value label (module 2's first value) stays empty.
    EXPECT_EQ(log->lblValue[8]->text(), QString());
}

// The fastest interval logs on every call. Two modules give 16 values after the time with no
// trailing tab. Fields 7–8 and 15–16 hold each module's main alarm and fault.
TEST_F(DrelmKesQvbLogs, FastestIntervalEveryCallSixteenValuesWithTwoModules) {
    Telegram two = drelmkesqvb_test::TwoModuleTelegram();
    feed(two);
    startLogging();
    plugin.LogDataWindow()->chkFastestIntervall->setChecked(true);
    feed(two, 3);
    const std::vector<LogLine> values = take("_Data.log");
    ASSERT_EQ(values.size(), 3u);
    const QStringList fields = values[0].line.split(QLatin1Char('\t'));
    EXPECT_EQ(fields.size(), 17);
    EXPECT_FALSE(values[0].line.endsWith(QLatin1Char('\t')));
    EXPECT_EQ(values[0].file.toStdString(), "BeltroQVBi_100000_20070315_Data.log");
    // Main alarm and fault of both modules: module 1 in alarm, module 2 reporting a fault.
    EXPECT_EQ(fields.mid(7, 2), (QStringList{"1", "0"}));
    EXPECT_EQ(fields.mid(15, 2), (QStringList{"0", "1"}));
}

// Starting writes "LOG STARTED" and then an "X" line for each watched item that is already active,
// in a fixed order: board messages, detector messages of both modules, then the main alarm.
TEST_F(DrelmKesQvbLogs, StartLineThenTheWatchedItemsInTheirOrder) {
    Telegram t = drelmkesqvb_test::TwoModuleTelegram();
    feed(t);
    startLogging();
    feed(t);
    std::vector<LogLine> got = take("_Events.txt");
    std::vector<std::string> text;
    for (const LogLine& l : got)
        text.push_back(l.line.toStdString());
    const std::string at = now().toStdString() + " -> ";
    // Active and valid: board messages 2, 8 and 14; detector messages 32 and 76; main alarm 1.
    EXPECT_EQ(text, (std::vector<std::string>{
                        at + "  LOG STARTED",
                        at + "X Mainboard: Communication error",
                        at + "X Mainboard: Wrong identifier detector module 1",
                        at + "X Detector module 2: Air flow too small",
                        at + "X Detector module 1: Detector module defective",
                        at + "X Detector module 2: Air flow controller at its limit",
                        at + "X Detector module 1: Fire alarm",
                    }));
    EXPECT_EQ(got[0].file.toStdString(), "BeltroQVBi_100000_20070315_Events.txt");
}

// Item states survive a stop. Message 2 ends while logging is off, so after the restart it is
// logged with "-" right after the start line.
TEST_F(DrelmKesQvbLogs, KeptStatesSurviveAStopAndRestart) {
    Telegram t = drelmkesqvb_test::TwoModuleTelegram();
    feed(t);
    startLogging();
    feed(t);
    take();
    // Emptying the ident label switches logging off.
    plugin.LogDataWindow()->lblWindowIdentString->setText(QString()); // logging off
    feed(t.set(22, 0x80).sum());                                      // board message 2 ends meanwhile
    EXPECT_TRUE(lines.empty());
    startLogging();
    feed(t);
    const std::vector<LogLine> got = take("_Events.txt");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].line.endsWith(QLatin1String("->   LOG STARTED")));
    EXPECT_TRUE(got[1].line.endsWith(QLatin1String("-> - Mainboard: Communication error")));
}

// Language 1 gives German texts. The clock moves 2 s on, so the line carries a later time than the
// start.
TEST_F(DrelmKesQvbLogsGerman, BoardCollectiveFaultInGerman) {
    Telegram t = almiraOneModule();
    feed(t);
    startLogging();
    feed(t);
    take();
    // Advancing the clock makes the expected stamp come from now(), not from the start time.
    clock.advanceMs(2000);
    feed(t.set(22, 0x08).set(26, 0x08).sum()); // board message 3 active and valid
    const std::vector<LogLine> got = take("_Events.txt");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].line, now() + QStringLiteral(" -> X Grundplatine: Sammelfehler"));
    EXPECT_EQ(got[0].file, QStringLiteral("AlmiraQVBi_123456789_20070315_Events.txt"));
}
