// The device window's layout in all four languages, on every tab: every shown control lies
// inside its parent, every visible text fits its control, no two visible controls overlap
// except where the design lays them over each other, and the tab captions fit the tab row.
// With DRELMKESA_SCREENSHOT_DIR set, the test also saves a picture of every tab per language.
#include "plugins/common/tests/device_window_layout.h"
#include "plugins/common/tests/report_dialogs_layout.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "plugins/drelmkesa/tests/drelmkesa_telegram_fixture.h"
#include "plugins/drelmkesa/tests/frm_drelmkesa_layout_check.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QTest>
#include <gtest/gtest.h>
#include <set>

TEST(FrmDrelmKesaLayout, EveryLanguageFitsWithoutOverlaps) {
    // The widest values the decoders can write, so the check covers real readings.
    plugintest::CheckWidestValuesInEveryLanguage<clsDrelmKesa>(
        {drelmkesa_test::KesaLayoutCheck, true, "DRELMKESA_SCREENSHOT_DIR",
         QStringLiteral("drelmkesa_lang%1")},
        [](clsDrelmKesa& plugin, frmDrelmKesa& w) {
            plugintest::FillWidestModuleValues(w, plugin, {.smokeLevel = QStringLiteral("25.500 %/ft")});
        },
        [](clsDrelmKesa& plugin) {
            return plugin.LanguageText(0) + QStringLiteral(" - [03.05.2024 10:20:30]");
        });
}

namespace {

// A running two-module device: levels, air flow, messages active and stored, relays, lamps.
Bytes LiveTelegram() {
    drelmkesa_test::Telegram t;
    t.set(9, 2).set16(5, 18).set(7, 1).set(8, 1);
    t.set(14, 23).set(15, 61);
    t.set(16, 0x26).set(17, 0x0E); // operation on, fault blinking, alarms of both modules
    t.set(18, 0x6B);
    t.set16(19, 0x1004).set16(21, 0x200C).set16(23, 0xF02F);
    for (int offs : {drelmkesa_test::kModule1, drelmkesa_test::kModule2})
        t.plainModule(offs).set32(offs, 123456789).set(offs + 30, 0x35);
    return t.b;
}

} // namespace

TEST(FrmDrelmKesaLayout, ADecodedTelegramStaysReadableInEveryLanguage) {
    plugintest::CheckDecodedInEveryLanguage<clsDrelmKesa>(
        {drelmkesa_test::KesaLayoutCheck, false, "DRELMKESA_SCREENSHOT_DIR",
         QStringLiteral("drelmkesa_live_lang%1")},
        [](clsDrelmKesa& plugin, int language) {
            plugin.DLLSettings(language == 2 ? 2 : 1, language == 2 ? 2 : 1);
            plugin.DataDisp(LiveTelegram());
        });
}

TEST(FrmDrelmKesaLayout, CommonDialogsFitInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesa plugin;
    EXPECT_EQ(plugintest::ReportDialogProblemsInEveryLanguage(plugin), "");
}
