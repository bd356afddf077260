// The device window's layout in all four languages, on every tab: every shown control lies
// inside its parent, every visible text fits its control, no two visible controls overlap,
// and the five tab captions fit the tab bar. With DRELMA_SCREENSHOT_DIR set, the test also
// saves a picture of every tab per language.
#include "plugins/drelma/cls_drelma.h"

#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/frm_set_alarm.h"

#include "plugins/common/tests/device_window_layout.h"
#include "plugins/drelma/frm_drelma.h"
#include "plugins/drelma/tests/drelma_telegram_fixture.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelma.txt");

// The shared layout check with what this window does on purpose: the parked text holders
// left of the client area, the switch pictures drawn on the module picture, and the level
// markers that move over each other with the thresholds.
testsupport::LayoutCheck DrelmaLayoutCheck(const frmDrelma& w) {
    testsupport::LayoutCheck check;
    check.parked.insert(w.lblHA(0)->parentWidget());
    check.mayOverlap = [&w](const QWidget* a, const QWidget* b) {
        return a == w.imgModul(0) || a == w.imgModul(1) || plugintest::LevelMarkersOfOneModule(w, a, b);
    };
    return check;
}

} // namespace

TEST(FrmDrelmaLayout, EveryLanguageFitsWithoutOverlaps) {
    // The widest values the decoders can write, so the check covers real readings.
    plugintest::CheckWidestValuesInEveryLanguage<clsDrelma>(
        {DrelmaLayoutCheck, false, "DRELMA_SCREENSHOT_DIR", QStringLiteral("drelma_lang%1")},
        [](clsDrelma& plugin, frmDrelma& w) {
            plugintest::FillWidestModuleValues(w, plugin, {.smokeLevel = QStringLiteral("-88.888 %/ft")});
        },
        [](clsDrelma& plugin) {
            return plugin.LanguageText(0) + QStringLiteral(" - [07/04/2007 3:17:38 PM]");
        });
}

namespace {

// A running two-module device: levels, thresholds, air flow, messages, relays and lamps.
Bytes LiveTelegram() {
    drelma_test::Telegram t;
    t.set(9, 2).set16(5, 2001).set(7, 2).set(8, 3);
    t.set(14, 23).set(15, 61);
    t.set16(16, 0x0E26); // operation on, fault blinking, pre-alarm module 1, main alarm module 2 blinking
    t.set(18, 0x6B);
    t.set16(19, 0x1004).set16(21, 0x200C).set16(23, 0x302F);
    for (int m = 0; m < 2; ++m) {
        const int d = m == 0 ? drelma_test::kModule1 : drelma_test::kModule2;
        t.set32(d, 12345678u + m).set16(d + 4, 1203).set(d + 6, 4).set(d + 7, 5);
        t.set(d + 8, 0x03).set(d + 11, m == 0 ? 0x04 : 0x00).set(d + 12, m == 0 ? 0x02 : 0x10);
        t.set(d + 29, 0x01).set(d + 30, 0x25).set(d + 31, 10).set16(d + 32, 90);
        t.set16(d + 37, m == 0 ? 230 : 610)
            .set16(d + 39, 800)
            .set16(d + 41, m == 0 ? 500 : 800)
            .set16(d + 43, 330);
        t.set16(d + 45, 2500);
        t.set16(d + 48, 520).set16(d + 50, 500).set16(d + 52, 700).set16(d + 54, 300);
        t.set16(d + 59, m == 0 ? 108 : 93).set(d + 65, 123).set(d + 66, 128);
        t.set16(d + 67, 100).set16(d + 69, 80).set16(d + 71, 120);
        t.set16(d + 115, 1000);
    }
    return t.sum().b;
}

} // namespace

TEST(FrmDrelmaLayout, ADecodedTelegramStaysReadableInEveryLanguage) {
    plugintest::CheckDecodedInEveryLanguage<clsDrelma>(
        {DrelmaLayoutCheck, false, "DRELMA_SCREENSHOT_DIR", QStringLiteral("drelma_live_lang%1")},
        [](clsDrelma& plugin, int) {
            plugin.DLLSettings(2, 2);
            plugin.DataDisp(LiveTelegram());
        });
}

// The common dialogs with the texts this plug-in gives them, the logging window with the row
// names of a logged line.
TEST(FrmDrelmaLayout, CommonDialogsFitInEveryLanguage) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    for (int language = 1; language <= 4; ++language) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(2, 2);
        plugin.DataDisp(LiveTelegram());
        EXPECT_EQ(testsupport::ShownLayoutProblems(*frmKommentar::Default(kReportLibrary)), "")
            << "language " << language;
        EXPECT_EQ(testsupport::ShownLayoutProblems(*frmProtokoll::Default(kReportLibrary)), "")
            << "language " << language;
        ASSERT_NE(plugin.AlarmLevelEditor(), nullptr);
        plugin.AlarmLevelEditor()->SetDetector(12, 1, 100, 50, 30);
        EXPECT_EQ(testsupport::ShownLayoutProblems(*plugin.AlarmLevelEditor()), "")
            << "language " << language;

        std::string prompt = "not asked";
        dialogs.onModal = [&](QDialog& d) {
            auto& code = dynamic_cast<frmPControl&>(d);
            prompt = testsupport::ShownLayoutProblems(code);
            code.txtPC->setText(QStringLiteral("4711"));
            code.cmdOK->click();
            return code.result();
        };
        // The plug-in hides its logger menu; offered as in the family's logging variants, the
        // prompt and the logging window must fit as well.
        w->mnuLogger->setEnabled(true);
        w->mnuLogData->setEnabled(true);
        w->mnuLogData->setChecked(false);
        w->mnuLogData->trigger();
        EXPECT_EQ(prompt, "") << "language " << language;
        frmLogData* log = plugin.LogDataWindow();
        ASSERT_TRUE(log && log->LoggingOn());
        log->chkFastestIntervall->setChecked(true);
        plugin.DataDisp(LiveTelegram());
        EXPECT_FALSE(log->lblValueLegend[0]->text().startsWith(QLatin1Char('.')));
        EXPECT_EQ(testsupport::ShownLayoutProblems(*log), "") << "language " << language;
        log->close();
    }
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);
}
