// The device window's layout in all four languages, on every tab: every shown control lies
// inside its parent, every visible text fits its control, no two visible controls overlap
// except where the design lays them over each other, and the tab captions fit the tab row.
// With DRELM1_SCREENSHOT_DIR set, the test also saves a picture of every tab per language.
#include "plugins/common/frm_log_data.h"
#include "plugins/common/tests/device_window_layout.h"
#include "plugins/common/tests/report_dialogs_layout.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/frm_drelm1x.h"
#include "plugins/drelm1/tests/drelm1_telegram_fixture.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The widest values the decoder can write, so the check covers real readings.
void FillWidestValues(frmDrelm1x& w, clsDrelm1x& plugin) {
    w.lblRauchpegel->setText(QStringLiteral("19.975 %/ft"));
    w.lblLuft->setText(QStringLiteral("-3276700.0 %"));
    w.lblMelderZustand->setText(QStringLiteral("-6553500 %"));
    w.lblLuftTemperatur->setText(QStringLiteral("-148.0 °F"));
    w.lblEmpfindlichkeit->setText(QStringLiteral("65.535 %/m"));
    w.lblAlarmVerzZeit->setText(QStringLiteral("255 s"));
    w.lblStoerSchwelle->setText(plugin.LanguageText(51));
    w.lblStoerVerzZeit->setText(QStringLiteral("1092 min"));
    w.lblSpeicher->setText(plugin.LanguageText(52));
    w.lblFilter->setText(plugin.LanguageText(53));
    w.lblSoftwareNr->setText(QStringLiteral("0255.255.255"));
    w.lblSerNr->setText(QStringLiteral("4294967295"));
}

// What the design lays over each other on purpose: the module picture carries its names and
// pointer lines, the separator under the menu runs across the top edge, and the parked controls.
testsupport::LayoutCheck Drelm1LayoutCheck(const frmDrelm1x& w) {
    testsupport::LayoutCheck check;
    check.parked.insert(w.cmdReinigen->parentWidget());
    check.parked.insert(w.Frame3);
    check.mayOverlap = [&w](const QWidget* a, const QWidget* b) {
        return a == w.Image2 || b == w.Image2 || (a == w.Line3 && b == w.Line4) ||
               (a == w.Line4 && b == w.Line3);
    };
    return check;
}

} // namespace

TEST(FrmDrelm1xLayout, EveryLanguageFitsWithoutOverlaps) {
    plugintest::CheckWidestValuesInEveryLanguage<clsDrelm1x>(
        {Drelm1LayoutCheck, true, "DRELM1_SCREENSHOT_DIR", QStringLiteral("drelm1_lang%1")},
        [](clsDrelm1x& plugin, frmDrelm1x& w) { FillWidestValues(w, plugin); },
        [](clsDrelm1x& plugin) {
            return plugin.LanguageText(0) + QStringLiteral(" - [05.03.2024 10:20:30] - 4294967295");
        });
}

TEST(FrmDrelm1xLayout, ADecodedTelegramStaysReadableInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    frmDrelm1x* w = plugin.DeviceWindow();
    testsupport::LanguageLayout how = plugintest::DecodedWalk(plugin, *w, [&](int language) {
        plugin.DLLSettings(language == 2 ? 2 : 1, language == 2 ? 2 : 1);
        plugin.DataDisp(drelm1_test::Telegram()
                            .set16(10, 700)
                            .set(16, 0x15)
                            .set(18, 0x41)
                            .set(21, 0x40)
                            .set(45, 0x03)
                            .set(46, 0x35)
                            .set16(48, 90));
    });
    how.check = [&] { return Drelm1LayoutCheck(*w); };
    how.pictureFolderVariable = "DRELM1_SCREENSHOT_DIR";
    how.pictureName = QStringLiteral("drelm1_live_lang%1");
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
}

TEST(FrmDrelm1xLayout, CommonDialogsAndTheLoggingWindowFitInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    EXPECT_EQ(plugintest::ReportDialogProblemsInEveryLanguage(
                  plugin, [&] { return std::vector<QWidget*>{plugin.LogDataWindow()}; }),
              "");
}
