// The value and event logs of the Drelma plug-in, with logging switched on the way a technician
// does it: the data-logger entry, the access code, the logging window.
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/tests/plugin_fixtures.h"
#include "plugins/drelma/cls_drelma.h"
#include "plugins/drelma/frm_drelma.h"
#include "plugins/drelma/tests/drelma_report_telegrams.h"
#include "testsupport/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using drelma_test::kModule1;
using drelma_test::kModule2;
using drelma_test::Telegram;

using plugintest::LogLine;

// This plug-in hides its logger menu; the family's logging variants offer it. The routines are
// complete, so the tests offer the menu to reach them the way a technician would there.
void offerLoggerMenu(frmDrelma* w) {
    w->mnuLogger->setEnabled(true);
    w->mnuLogger->setVisible(true);
    w->mnuLogData->setEnabled(true);
}

// A plug-in in English with its log lines collected, at a fixed time.
class DrelmaLogs : public plugintest::LoggingPluginTest<clsDrelma> {
protected:
    DrelmaLogs() : LoggingPluginTest(QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))) {
        plugin.FormLanguage(2);
        plugin.DLLSettings(1, 1);
        offerLoggerMenu(plugin.DeviceWindow());
    }

    // The logging window of this plug-in.
    frmLogData* logWindow() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* log = qobject_cast<frmLogData*>(w);
                log && w->objectName() == QLatin1String("frmLogData"))
                if (log->isVisible() || log->LoggingOn())
                    return log;
        return nullptr;
    }

    // Starts logging from the data-logger entry with `code` typed into the prompt.
    bool startLogging(const QString& code = QStringLiteral("4711")) {
        testsupport::DialogRecorder dialogs;
        dialogs.onModal = [&](QDialog& d) {
            auto& prompt = dynamic_cast<frmPControl&>(d);
            prompt.txtPC->setText(code);
            prompt.cmdOK->click();
            return prompt.result();
        };
        plugin.DeviceWindow()->mnuLogData->trigger();
        beeps = dialogs.beeps;
        return logWindow() != nullptr;
    }

    static int tabs(const QString& line) { return int(line.count(QLatin1Char('\t'))); }

    int beeps = 0;
};

// One module, nothing active, no alarm relay: a quiet device.
Telegram quietOneModule() {
    Telegram t = drelma_test::OneModuleTelegram();
    t.set(18, 0x88).set(19, 0).set(20, 0).set(kModule1 + 11, 0);
    return t.sum();
}

} // namespace

TEST_F(DrelmaLogs, NothingIsWrittenWhileLoggingIsOff) {
    feed(drelma_test::OneModuleTelegram(), 3);
    EXPECT_TRUE(lines.empty());
}

TEST_F(DrelmaLogs, ARefusedCodeStartsNothing) {
    feed(quietOneModule());
    EXPECT_FALSE(startLogging(QStringLiteral("4712")));
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(plugin.DeviceWindow()->mnuLogData->isChecked());
    feed(quietOneModule());
    EXPECT_TRUE(lines.empty());
}

TEST_F(DrelmaLogs, ValueLineEveryFifthTelegramWithTimeAndEightValuesForOneModule) {
    feed(quietOneModule());
    ASSERT_TRUE(startLogging());
    EXPECT_FALSE(plugin.DeviceWindow()->mnuLogData->isEnabled());
    feed(quietOneModule(), 11);
    std::vector<LogLine> values;
    for (const auto& l : take())
        if (l.file.endsWith(QLatin1String("_Data.log")))
            values.push_back(l);
    ASSERT_EQ(values.size(), 3u); // telegrams 1, 6 and 11
    EXPECT_EQ(values[0].file.toStdString(), "Almira_12345678_20070704_Data.log");
    EXPECT_EQ(values[0].line.toStdString(), "15:17:38\t0.075\t0.150\t20\t50\t1\t21.5\t0\t0");
    EXPECT_EQ(tabs(values[0].line), 8);

    // The window shows the line's time, the legends with their units, and no module-2 values.
    frmLogData* log = logWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->lblDateAndTime->text(), QStringLiteral("15:17:38"));
    EXPECT_EQ(log->lblDateAndTimeLegend->text(), QString());
    EXPECT_EQ(log->lblLogDataLegend[1]->text(), QStringLiteral("Almira_12345678_20070704_Data.log"));
    EXPECT_EQ(log->lblLogMessageLegend[1]->text(), QStringLiteral("Almira_12345678_20070704_Events.txt"));
    const char* legends[8] = {
        "Smoke level [%/m]",        "Sensitivity [%/m]", "Detector state [%]", "Air flow [%]",
        "Air flow range [1/2/3/4]", "Temperature [°C]",  "Fire alarm [0/1]",   "Fault [0/1]"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(log->lblValueLegend[std::size_t(k)]->text().toStdString(), legends[k]);
    EXPECT_EQ(log->lblValue[0]->text(), QStringLiteral("0.075"));
    EXPECT_EQ(log->lblValue[8]->text(), QString());
    EXPECT_FALSE(log->imaWritingData->isHidden()); // the writing sign
}

TEST_F(DrelmaLogs, FastestIntervalWritesEveryTelegramAndTwoModulesGiveSixteenValues) {
    feed(drelma_test::TwoModuleTelegram());
    ASSERT_TRUE(startLogging());
    logWindow()->chkFastestIntervall->setChecked(true);
    feed(drelma_test::TwoModuleTelegram(), 3);
    std::vector<LogLine> values;
    for (const auto& l : take())
        if (l.file.endsWith(QLatin1String("_Data.log")))
            values.push_back(l);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(tabs(values[0].line), 16);
    // Module 2 after module 1, the fault relays reporting a fault; the name keeps module 1's serial.
    EXPECT_EQ(values[0].line.toStdString(),
              "15:17:38\t0.075\t0.150\t20\t50\t1\t21.5\t0\t1\t0.625\t1.250\t20\t50\t4\t21.3\t0\t1");
    EXPECT_EQ(values[0].file.toStdString(), "Almira_12345678_20070704_Data.log");
    EXPECT_EQ(logWindow()->lblValue[9]->text(), QStringLiteral("1.250"));

    // Unticked again, the count goes on: a line every fifth telegram from here.
    logWindow()->chkFastestIntervall->setChecked(false);
    feed(drelma_test::TwoModuleTelegram(), 5);
    int count = 0;
    for (const auto& l : take())
        count += l.file.endsWith(QLatin1String("_Data.log"));
    EXPECT_EQ(count, 1);
}

TEST_F(DrelmaLogs, EventLogStartsWithTheStartLineThenChangesInItemOrder) {
    // Messages 602 (board, valid) and 36 (module 1) active on the first logged telegram.
    Telegram first = quietOneModule();
    first.set(20, 0x04).set(24, 0x04).set(kModule1 + 11, 0x10);
    feed(first.sum());
    ASSERT_TRUE(startLogging());
    feed(first);
    std::vector<LogLine> got = take();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].line.toStdString(), "7/4/2007 3:17:38 PM ->   LOG STARTED");
    EXPECT_EQ(got[1].line.toStdString(), "7/4/2007 3:17:38 PM -> X Mainboard: Communication error");
    EXPECT_EQ(got[2].line.toStdString(),
              "7/4/2007 3:17:38 PM -> X Detector module 1: Air flow controller at its limit");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(got[std::size_t(i)].file.toStdString(), "Almira_12345678_20070704_Events.txt");
    EXPECT_TRUE(got[3].file.endsWith(QLatin1String("_Data.log"))); // the value line follows

    // Still active: nothing new. Cleared: one "-" line.
    feed(first, 2);
    for (const auto& l : take())
        EXPECT_FALSE(l.file.endsWith(QLatin1String("_Events.txt"))) << l.line.toStdString();
    Telegram cleared = first;
    cleared.set(kModule1 + 11, 0x00);
    clock.advanceMs(1000);
    feed(cleared.sum());
    got = take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].line.toStdString(),
              "7/4/2007 3:17:39 PM -> - Detector module 1: Air flow controller at its limit");
}

TEST_F(DrelmaLogs, MainAlarmRelayOfModuleTwoUnderItsOwnGroupAndRelaysAfterMessages) {
    Telegram t = drelma_test::TwoModuleTelegram();
    t.set(18, 0x88).set(20, 0).set(24, 0);
    feed(t.sum());
    ASSERT_TRUE(startLogging());
    feed(t);
    take();
    Telegram alarm = t;
    alarm.set(18, 0x88 | 0x10).set(kModule2 + 11, 0x13); // relay on and message 72 active too
    feed(alarm.sum());
    const std::vector<LogLine> got = take();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0].line.toStdString(),
              "7/4/2007 3:17:38 PM -> X Detector module 2: Detector module defective");
    EXPECT_EQ(got[1].line.toStdString(), "7/4/2007 3:17:38 PM -> X Detector module 2: Fire alarm");
}

TEST_F(DrelmaLogs, ANewLoggingPeriodWritesANewStartLineAndOnlyRealChanges) {
    Telegram active = quietOneModule();
    active.set(kModule1 + 11, 0x01); // message 32
    feed(active.sum());
    ASSERT_TRUE(startLogging());
    feed(active);
    EXPECT_EQ(take().size(), 3u); // start, "X", value line

    // Quit: logging stops and the entry is offered again with the next telegram.
    logWindow()->cmdCancel->click();
    Telegram other = active;
    other.set(kModule1 + 11, 0x03); // 33 comes while logging is off
    feed(other.sum());
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(plugin.DeviceWindow()->mnuLogData->isEnabled());
    EXPECT_FALSE(plugin.DeviceWindow()->mnuLogData->isChecked());

    ASSERT_TRUE(startLogging());
    feed(other);
    const std::vector<LogLine> got = take();
    ASSERT_GE(got.size(), 2u);
    EXPECT_TRUE(got[0].line.endsWith(QLatin1String("->   LOG STARTED")));
    // 32 was kept as on: only 33 is new. The value count goes on, so no value line yet, and the
    // reopened window shows its placeholders.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].line.toStdString(), "7/4/2007 3:17:38 PM -> X Detector module 1: Program fault");
    EXPECT_EQ(logWindow()->lblValue[0]->text(), QStringLiteral("....."));
}

TEST_F(DrelmaLogs, TheAccessCodeIsInNoLineAndNoName) {
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QString::fromLatin1(platform::kTolvadKey),
                         QStringLiteral("AccessCode"), QStringLiteral("9157")));
    feed(drelma_test::AllValidTelegram());
    EXPECT_FALSE(startLogging(QStringLiteral("4711")));
    ASSERT_TRUE(startLogging(QStringLiteral("9157")));
    logWindow()->chkFastestIntervall->setChecked(true);
    feed(drelma_test::AllValidTelegram(), 2);
    const std::vector<LogLine> got = take();
    ASSERT_FALSE(got.empty());
    for (const auto& l : got) {
        EXPECT_FALSE(l.line.contains(QLatin1String("9157"))) << l.line.toStdString();
        EXPECT_FALSE(l.file.contains(QLatin1String("9157")));
    }
}

TEST(DrelmaLogFlow, PlugInReleasedWhileTheAccessPromptIsOpenStartsNothing) {
    testsupport::ScopedRegistry registry;
    auto* plugin = new clsDrelma;
    plugin->FormLanguage(2);
    offerLoggerMenu(plugin->DeviceWindow());
    QPointer<clsDrelma> watch(plugin);
    testsupport::DialogRecorder dialogs;
    dialogs.onModal = [&](QDialog& d) {
        auto& prompt = dynamic_cast<frmPControl&>(d);
        prompt.txtPC->setText(QStringLiteral("4711"));
        // The host releases the plug-in from inside the prompt's own event loop.
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            plugin->deleteLater();
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        loop.exec();
        return int(QDialog::Accepted);
    };
    plugin->DeviceWindow()->mnuLogData->trigger();
    EXPECT_TRUE(watch.isNull());
}
