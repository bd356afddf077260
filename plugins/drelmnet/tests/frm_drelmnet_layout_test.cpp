// The DrelmNet window's layout in all four languages, on every tab, empty and with a decoded
// telegram: every shown control inside its parent, every visible text fitting its control, no
// unintended overlaps; and the report viewer and comment dialog. With DRELMNET_SCREENSHOT_DIR
// set, a picture of every tab per language.
#include "plugins/common/tests/device_window_layout.h"
#include "plugins/common/tests/report_dialogs_layout.h"
#include "plugins/drelmkesa/tests/frm_drelmkesa_layout_check.h"
#include "plugins/drelmnet/cls_drelmnet.h"
#include "plugins/drelmnet/tests/drelmnet_telegram_fixture.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A running two-module device with every alarm, relay and message the window can show.
Bytes LiveTelegram() {
    drelmnet_test::Telegram t;
    t.set16(5, 18).set(7, 1).set(8, 1);
    t.set(14, 23).set(15, 61);
    t.set(16, 0xAA).set(17, 0xAE);
    t.set(18, 0x6B);
    t.set16(19, 0x1004).set16(21, 0x200C).set16(23, 0xF02F);
    for (int offs : {drelmnet_test::kModule1, drelmnet_test::kModule2})
        t.plainModule(offs).set32(offs, 123456789).set(offs + 30, 0x35);
    return t.b;
}

} // namespace

TEST(FrmDrelmNetLayout, EveryLanguageFitsWithoutOverlaps) {
    plugintest::CheckDecodedInEveryLanguage<clsDrelmNet>(
        {drelmkesa_test::KesaLayoutCheck, true, "DRELMNET_SCREENSHOT_DIR", QStringLiteral("drelmnet_lang%1")},
        [](clsDrelmNet& plugin, int language) {
            plugin.DLLSettings(language == 2 ? 2 : 1, language == 2 ? 2 : 1);
            plugin.DataDisp(LiveTelegram());
        });
}

TEST(FrmDrelmNetLayout, CommonDialogsFitInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmNet plugin;
    EXPECT_EQ(plugintest::ReportDialogProblemsInEveryLanguage(plugin), "");
}
