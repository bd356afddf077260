// The device window's layout in all four languages and for both devices, on every tab: every
// shown control lies inside its parent, every visible text fits its control, no two visible
// controls overlap except where the design lays them over each other, and the tab captions fit.
// With DRELMKESQVB_SCREENSHOT_DIR set, the test also saves a picture of every tab.
#include "controls/bar_graph/ctl_stavik.h"
#include "plugins/common/tests/device_window_layout.h"
#include "plugins/common/tests/report_dialogs_layout.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/drelmkesqvb/tests/drelmkesqvb_telegram_fixture.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the design lays over each other on purpose: the level markers of one module when two
// levels are close, and the parked controls.
testsupport::LayoutCheck QvbLayoutCheck(const frmDrelmKesQVB& w) {
    testsupport::LayoutCheck check;
    check.parked.insert(w.cmdResetFehler(0)->parentWidget());
    check.mayOverlap = [&w](const QWidget* a, const QWidget* b) {
        return plugintest::LevelMarkersOfOneModule(w, a, b);
    };
    return check;
}

} // namespace

TEST(FrmDrelmKesQVBLayout, EveryLanguageFitsWithoutOverlaps) {
    // The widest values the decoders can write, so the check covers real readings.
    plugintest::CheckWidestValuesInEveryLanguage<clsDrelmKesQVB>(
        {QvbLayoutCheck, true, "DRELMKESQVB_SCREENSHOT_DIR", QStringLiteral("drelmkesqvb_lang%1")},
        [](clsDrelmKesQVB& plugin, frmDrelmKesQVB& w) {
            plugintest::FillWidestModuleValues(w, plugin, {.smokeLevel = QStringLiteral("25.500 %/ft")});
        },
        [](clsDrelmKesQVB&) { return QStringLiteral("VESTRA BELTRO QVBi - [03.05.2024 10:20:30]"); });
}

namespace {

// A running two-module device: levels, air flow, messages active and stored, relays, lamps, the
// bus ready.
Bytes LiveTelegram(std::uint8_t device) {
    drelmkesqvb_test::Telegram t(device);
    t.set(11, 2).set16(5, 18).set(7, 1).set(8, 1);
    t.set(16, 23).set(17, 61);
    t.set(19, 0x96).set(18, 0x61); // operation on, fault blinking, alarms of both modules
    t.set(20, 0x31);
    t.set(21, 0x0C).set(22, 0x89).set(23, 0x30).set(24, 0x0A).set(25, 0xFF).set(26, 0xFF);
    for (int offs : {drelmkesqvb_test::kModule1, drelmkesqvb_test::kModule2})
        t.plainModule(offs).set32(offs, 123456789).set(offs + 115, 0x01);
    t.set(56, 0x05).set(57, 0x12).set(181, 0x08).set(182, 0x01);
    return t.b;
}

} // namespace

// Devices 8 and 9 as the technician sees them, in every language; German and English also with
// the other units.
TEST(FrmDrelmKesQVBLayout, ADecodedTelegramStaysReadableForBothDevicesInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesQVB plugin;
    frmDrelmKesQVB* w = plugin.DeviceWindow();
    for (std::uint8_t device : {8, 9}) {
        testsupport::LanguageLayout how = plugintest::DecodedWalk(plugin, *w, [&](int language) {
            plugin.DLLSettings(language == 2 ? 2 : 1, language == 2 ? 2 : 1);
            plugin.DataDisp(LiveTelegram(device));
        });
        how.check = [&] { return QvbLayoutCheck(*w); };
        how.more = [&](int) { EXPECT_EQ(w->fraInfoAlarm(1)->isHidden(), device == 9); };
        how.pictureFolderVariable = "DRELMKESQVB_SCREENSHOT_DIR";
        how.pictureName = QStringLiteral("drelmkesqvb_device%1_lang%2").arg(device).arg(QStringLiteral("%1"));
        how.context = "device " + std::to_string(device) + " ";
        testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
        if (HasFatalFailure())
            return;
    }
}

TEST(FrmDrelmKesQVBLayout, DialogsFitInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesQVB plugin;
    EXPECT_EQ(plugintest::ReportDialogProblemsInEveryLanguage(plugin), "");
}
