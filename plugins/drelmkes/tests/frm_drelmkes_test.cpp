// The device window's layout in all four languages, on every tab: every shown control lies
// inside its parent, every visible text fits its control, no two visible controls overlap
// except where the design lays them over each other, and the tab captions fit the tab row.
// With DRELMKES_SCREENSHOT_DIR set, the test also saves a picture of every tab per language.
#include "controls/relay/ctl_relais.h"
#include "plugins/common/tests/device_window_layout.h"
#include "plugins/drelmkes/cls_drelmkes.h"
#include "plugins/drelmkes/frm_drelmkes.h"
#include "plugins/drelmkes/tests/drelmkes_telegram_fixture.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the design lays over each other on purpose: the module picture carries its names and
// pointer lines, the two reception labels share a place (one is shown at a time), the
// separator under the menu runs across the top edge, and the parked controls.
testsupport::LayoutCheck DrelmKesLayoutCheck(const frmDrelmKes& w) {
    testsupport::LayoutCheck check;
    check.parked.insert(w.ctlRelaisHA(0)->parentWidget());
    check.parked.insert(w.Frame3);
    check.mayOverlap = [&w](const QWidget* a, const QWidget* b) {
        for (int i = 0; i < 2; ++i) {
            if (a == w.Image2(i) || b == w.Image2(i))
                return true;
            if ((a == w.Line3(i) && b == w.Line4(i)) || (a == w.Line4(i) && b == w.Line3(i)))
                return true;
        }
        return false;
    };
    return check;
}

} // namespace

TEST(FrmDrelmKesLayout, EveryLanguageFitsWithoutOverlaps) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKes plugin;
    frmDrelmKes* w = plugin.DeviceWindow();
    // The widest values the decoder can write, so the check covers real readings.
    const plugintest::WidestTexts widest{.smokeLevel = QStringLiteral("-65.535 %/m"),
                                         .airFlow = QStringLiteral("-13107 %"),
                                         .detectorState = QStringLiteral("-6553500 %"),
                                         .airTemperature = QStringLiteral("-100.0 °C / -148.0 °F"),
                                         .sensitivity = QStringLiteral("65.535 %/m")};
    testsupport::LanguageLayout how = plugintest::WidestValuesWalk(
        plugin, *w,
        [&](int language) {
            plugintest::FillWidestModuleValues(*w, plugin, widest);
            for (int j = 0; j < 4; ++j) {
                // Both reception labels in turn.
                w->lblDataLEDnv(j)->setVisible(language % 2 == 0);
                w->lblDataLED(j)->setVisible(language % 2 != 0);
            }
        },
        [&] { return plugin.LanguageText(0) + QStringLiteral(" - [12/31/2024 11:59:59 PM]"); });
    how.check = [&] { return DrelmKesLayoutCheck(*w); };
    how.more = plugintest::PageOriginCheck(*w);
    how.pictureFolderVariable = "DRELMKES_SCREENSHOT_DIR";
    how.pictureName = QStringLiteral("drelmkes_lang%1");
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
}

TEST(FrmDrelmKesLayout, ADecodedTelegramStaysReadableInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKes plugin;
    frmDrelmKes* w = plugin.DeviceWindow();
    testsupport::LanguageLayout how = plugintest::DecodedWalk(plugin, *w, [&](int language) {
        plugin.DataDisp(drelmkes_test::Telegram()
                            .set(19, 0x0D)
                            .set(20, 0x5A)
                            .set(21, language == 3 ? 0x80 : 0x00)
                            .mod16(0, 16, 800)
                            .mod(0, 9, 0x35)
                            .mod(0, 8, 0x03)
                            .mod16(1, 11, 90));
    });
    how.check = [&] { return DrelmKesLayoutCheck(*w); };
    how.pictureFolderVariable = "DRELMKES_SCREENSHOT_DIR";
    how.pictureName = QStringLiteral("drelmkes_live_lang%1");
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
}
