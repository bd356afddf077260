// The data logger of the DrelmKesa plug-in, switched on the way a technician would: the
// data-logger entry (hidden by the class, offered here), the access code, the logging window.
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/tests/plugin_fixtures.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "plugins/drelmkesa/tests/drelmkesa_report_telegrams.h"
#include "testsupport/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using drelmkesa_test::kModule1;
using drelmkesa_test::kModule2;
using drelmkesa_test::Telegram;

using plugintest::LogLine;

// One module: smoke level 0.250 %/m, sensitivity 0.500 %/m, detector state 0 %, air flow 50 %,
// range 4, 25.5 degrees, main-alarm relay on, no fault; serial 100000.
Telegram oneModule(std::uint32_t serial = 100000) {
    Telegram t;
    drelmkesa_test::setReportModule(t, kModule1, serial, 0);
    t.set16(kModule1 + 37, 500).set16(kModule1 + 45, 500).set16(kModule1 + 48, 500);
    t.set(kModule1 + 30, 0x30);
    t.set(18, 0x09);
    return t.sum();
}

class DrelmKesaLogs : public plugintest::LoggingPluginTest<clsDrelmKesa> {
protected:
    DrelmKesaLogs() : LoggingPluginTest(QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30))) {
        plugin.FormLanguage(2);
        plugin.DLLSettings(1, 1);
        // The class hides the entry; the chain behind it is complete, so the tests offer it.
        frmDrelmKesa* w = plugin.DeviceWindow();
        w->mnuLogger->setEnabled(true);
        w->mnuLogger->setVisible(true);
        w->mnuLogData->setEnabled(true);
    }

    frmLogData* logWindow() const {
        frmLogData* log = plugin.LogDataWindow();
        return log && log->isVisible() ? log : nullptr;
    }

    // The data-logger entry with `code` typed into the prompt; true when logging runs.
    bool startLogging(const QString& code = QStringLiteral("4711")) {
        testsupport::DialogRecorder dialogs;
        dialogs.onModal = [&](QDialog& d) {
            auto& prompt = dynamic_cast<frmPControl&>(d);
            EXPECT_EQ(prompt.windowTitle(), QStringLiteral("VESTRA BELTRO/a"));
            prompt.txtPC->setText(code);
            prompt.cmdOK->click();
            return prompt.result();
        };
        plugin.DeviceWindow()->mnuLogData->trigger();
        beeps = dialogs.beeps;
        return logWindow() != nullptr;
    }

    int beeps = 0;
};

} // namespace

TEST_F(DrelmKesaLogs, ValueLinesOnTelegramsOneSixAndElevenNamedAfterModuleOnesSerial) {
    feed(oneModule());
    EXPECT_TRUE(lines.empty()); // nothing while logging is off
    ASSERT_TRUE(startLogging());
    EXPECT_TRUE(plugin.DeviceWindow()->mnuLogData->isChecked());
    EXPECT_FALSE(plugin.DeviceWindow()->mnuLogData->isEnabled());
    EXPECT_EQ(plugin.LogDataWindow()->windowTitle(), QStringLiteral("Logging data... VESTRA BELTRO/a"));

    std::vector<int> written;
    for (int n = 1; n <= 11; ++n) {
        feed(oneModule());
        if (!take("_Data.log").empty())
            written.push_back(n);
    }
    EXPECT_EQ(written, (std::vector<int>{1, 6, 11}));

    feed(oneModule(), 5); // the fifth finds the counter at 0 again
    const std::vector<LogLine> values = take("_Data.log");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].file.toStdString(), "BeltroA_100000_20240503_Data.log");
    EXPECT_EQ(values[0].line.toStdString(), "10:20:30\t0.250\t0.500\t0\t50\t4\t25.5\t1\t0");

    // The window shows the line, the legends with their units, no module-2 values.
    frmLogData* log = logWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->lblLogDataLegend[1]->text(), QStringLiteral("BeltroA_100000_20240503_Data.log"));
    EXPECT_EQ(log->lblLogMessageLegend[1]->text(), QStringLiteral("BeltroA_100000_20240503_Events.txt"));
    EXPECT_EQ(log->lblDateAndTime->text(), QStringLiteral("10:20:30"));
    EXPECT_EQ(log->lblValueLegend[0]->text(), QStringLiteral("Smoke level [%/m]"));
    EXPECT_EQ(log->lblValueLegend[6]->text(), QStringLiteral("Fire alarm [0/1]"));
    EXPECT_EQ(log->lblValue[3]->text(), QStringLiteral("50"));
    EXPECT_EQ(log->lblValue[8]->text(), QString());
}

TEST_F(DrelmKesaLogs, TheSerialInTheNamesIsTheDecodedNumberExactly) {
    // 123456789 does not fit a single-precision number: 123456792 would be its nearest.
    feed(oneModule(123456789));
    ASSERT_TRUE(startLogging());
    feed(oneModule(123456789));
    const std::vector<LogLine> got = take();
    ASSERT_FALSE(got.empty());
    for (const LogLine& l : got)
        EXPECT_TRUE(l.file.startsWith(QLatin1String("BeltroA_123456789_20240503_"))) << l.file.toStdString();
}

TEST_F(DrelmKesaLogs, FastestIntervalEveryTelegramTwoModulesSeventeenFields) {
    Telegram two = drelmkesa_test::TwoModuleTelegram();
    feed(two);
    ASSERT_TRUE(startLogging());
    logWindow()->chkFastestIntervall->setChecked(true);
    feed(two, 3);
    const std::vector<LogLine> values = take("_Data.log");
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].line.split(QLatin1Char('\t')).size(), 17);
    EXPECT_EQ(values[0].line.toStdString(),
              "10:20:30\t0.250\t1.000\t50\t50\t1\t25.5\t1\t0\t0.125\t0.500\t50\t50\t4\t25.5\t0\t1");
    EXPECT_EQ(values[0].file.toStdString(), "BeltroA_100000_20240503_Data.log");

    // Unticked again, the count goes on from where it stands.
    logWindow()->chkFastestIntervall->setChecked(false);
    feed(two, 5);
    EXPECT_EQ(take("_Data.log").size(), 1u);
}

TEST_F(DrelmKesaLogs, EventLogStartsWithTheStartLineThenChangesInRowOrder) {
    Telegram t = oneModule();
    t.set(20, 0x04).set(24, 0x04).set(kModule1 + 11, 0x10); // board message 2, module-1 message 4
    feed(t.sum());
    ASSERT_TRUE(startLogging());
    feed(t);
    std::vector<LogLine> got = take("_Events.txt");
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].line.toStdString(), "5/3/2024 10:20:30 AM ->   LOG STARTED");
    EXPECT_EQ(got[1].line.toStdString(), "5/3/2024 10:20:30 AM -> X Mainboard: Communication error");
    EXPECT_EQ(got[2].line.toStdString(),
              "5/3/2024 10:20:30 AM -> X Detector module 1: Air flow controller at its limit");
    EXPECT_EQ(got[3].line.toStdString(), "5/3/2024 10:20:30 AM -> X Detector module 1: Fire alarm");
    EXPECT_EQ(got[0].file.toStdString(), "BeltroA_100000_20240503_Events.txt");

    // Unchanged: nothing. The main alarm ends: one "-" line at the time of writing.
    feed(t, 2);
    EXPECT_TRUE(take("_Events.txt").empty());
    clock.advanceMs(1000);
    feed(t.set(18, 0x08));
    got = take("_Events.txt");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].line.toStdString(), "5/3/2024 10:20:31 AM -> - Detector module 1: Fire alarm");
}

TEST_F(DrelmKesaLogs, ChangesWhileLoggingIsOffAppearOnceAfterANewStart) {
    Telegram t = oneModule();
    feed(t);
    ASSERT_TRUE(startLogging());
    feed(t);
    take();

    // Quit: logging stops; the next telegram offers the entry again.
    logWindow()->cmdCancel->click();
    feed(t.set(kModule1 + 11, 0x02).set(kModule2 + 11, 0x02)); // messages 33 and 73 come meanwhile
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(plugin.DeviceWindow()->mnuLogData->isEnabled());
    EXPECT_FALSE(plugin.DeviceWindow()->mnuLogData->isChecked());

    ASSERT_TRUE(startLogging());
    feed(t);
    const std::vector<LogLine> got = take("_Events.txt");
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(got[0].line.endsWith(QLatin1String("->   LOG STARTED")));
    EXPECT_EQ(got[1].line.toStdString(), "5/3/2024 10:20:30 AM -> X Detector module 1: Program fault");
    // Module 2's rows are compared too, even with one module shown.
    EXPECT_EQ(got[2].line.toStdString(), "5/3/2024 10:20:30 AM -> X Detector module 2: Program fault");
}

TEST_F(DrelmKesaLogs, AWrongCodeBeepsOpensNothingAndClearsTheMark) {
    feed(oneModule());
    for (const char* code : {"4712", "471", "47111", "47a1", "", "4711 "}) {
        EXPECT_FALSE(startLogging(QString::fromLatin1(code))) << code;
        EXPECT_EQ(beeps, 1) << code;
        EXPECT_FALSE(plugin.DeviceWindow()->mnuLogData->isChecked()) << code;
        EXPECT_TRUE(plugin.DeviceWindow()->mnuLogData->isEnabled()) << code;
        EXPECT_FALSE(plugin.LogDataWindow()->LoggingOn()) << code;
    }
    feed(oneModule(), 2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(DrelmKesaLogs, TheAccessCodeIsInNoLineAndNoName) {
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QString::fromLatin1(platform::kTolvadKey),
                         QStringLiteral("AccessCode"), QStringLiteral("3105")));
    Telegram t = drelmkesa_test::TwoModuleTelegram();
    feed(t);
    EXPECT_FALSE(startLogging(QStringLiteral("4711")));
    ASSERT_TRUE(startLogging(QStringLiteral("3105")));
    logWindow()->chkFastestIntervall->setChecked(true);
    feed(t, 2);
    const std::vector<LogLine> got = take();
    ASSERT_FALSE(got.empty());
    for (const LogLine& l : got) {
        EXPECT_FALSE(l.line.contains(QLatin1String("3105"))) << l.line.toStdString();
        EXPECT_FALSE(l.file.contains(QLatin1String("3105"))) << l.file.toStdString();
    }
}
