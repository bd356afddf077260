// The device window's layout in all four languages and for both devices, on every tab: every
// shown control lies inside its parent, every visible text fits its control, no two visible
// controls overlap except where the design lays them over each other, and the tab captions fit.
// With DRELMKESQVB_SCREENSHOT_DIR set, the test also saves a picture of every tab.
#include "controls/bar_graph/ctl_stavik.h"
#include "plugins/common/tests/report_dialogs_layout.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/drelmkesqvb/tests/drelmkesqvb_telegram_fixture.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

// The widest values the decoders can write, so the check covers real readings.
void FillWidestValues(frmDrelmKesQVB& w, clsDrelmKesQVB& plugin) {
    for (int i = 0; i < 2; ++i) {
        w.lblRauchpegel(i)->setText(QStringLiteral("25.500 %/ft"));
        w.lblLuft(i)->setText(QStringLiteral("-100 %"));
        w.lblMelderZustand(i)->setText(QStringLiteral("-100 %"));
        w.lblLuftTemperatur(i)->setText(QStringLiteral("-148.0 °F"));
        w.lblEmpfindlichkeit(i)->setText(QStringLiteral("65.535 %/ft"));
        w.lblAlarmVerzZeit(i)->setText(QStringLiteral("255 s"));
        w.lblStoerSchwelle(i)->setText(plugin.LanguageText(51));
        w.lblStoerVerzZeit(i)->setText(QStringLiteral("1092 min"));
        w.lblSpeicher(i)->setText(plugin.LanguageText(52));
        w.lblFilter(i)->setText(plugin.LanguageText(53));
        w.lblSoftwareNr(i)->setText(QStringLiteral("65535.255.255"));
        w.lblSerNr(i)->setText(QStringLiteral("4294967295"));
        w.lblAPSoftware(i)->setText(QStringLiteral("65535.255.255"));
    }
}

// What the design lays over each other on purpose: the level markers of one module when two
// levels are close, and the parked controls.
testsupport::LayoutCheck QvbLayoutCheck(const frmDrelmKesQVB& w) {
    testsupport::LayoutCheck check;
    check.parked.insert(w.cmdResetFehler(0)->parentWidget());
    check.mayOverlap = [&w](const QWidget* a, const QWidget* b) {
        for (int i = 0; i < 2; ++i) {
            const std::set<const QWidget*> markers = {w.fraFireAlarm(i), w.fraActionAlarm(i),
                                                      w.fraInfoAlarm(i)};
            if (markers.count(a) && markers.count(b))
                return true;
        }
        return false;
    };
    return check;
}

} // namespace

TEST(FrmDrelmKesQVBLayout, EveryLanguageFitsWithoutOverlaps) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesQVB plugin;
    frmDrelmKesQVB* w = plugin.DeviceWindow();
    testsupport::LanguageLayout how;
    how.show = [&](int language) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(1, 1);
        FillWidestValues(*w, plugin);
        w->setWindowTitle(QStringLiteral("VESTRA BELTRO QVBi - [03.05.2024 10:20:30]"));
        w->show();
    };
    how.check = [&] { return QvbLayoutCheck(*w); };
    how.tabCaptions = true;
    how.more = [&](int) { EXPECT_EQ(w->SSTab1->widget(0)->mapTo(w->SSTab1, QPoint(0, 0)), w->PageOrigin()); };
    how.pictureFolderVariable = "DRELMKESQVB_SCREENSHOT_DIR";
    how.pictureName = QStringLiteral("drelmkesqvb_lang%1");
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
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
        testsupport::LanguageLayout how;
        how.show = [&](int language) {
            plugin.FormLanguage(language);
            plugin.DLLSettings(language == 2 ? 2 : 1, language == 2 ? 2 : 1);
            plugin.DataDisp(LiveTelegram(device));
            ASSERT_TRUE(w->isVisible());
            w->tmrBlink_Timer();
        };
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
