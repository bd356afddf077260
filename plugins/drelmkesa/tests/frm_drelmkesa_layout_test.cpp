// The device window's layout in all four languages, on every tab: every shown control lies
// inside its parent, every visible text fits its control, no two visible controls overlap
// except where the design lays them over each other, and the tab captions fit the tab row.
// With DRELMKESA_SCREENSHOT_DIR set, the test also saves a picture of every tab per language.
#include "plugins/common/tests/report_dialogs_layout.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "plugins/drelmkesa/tests/drelmkesa_telegram_fixture.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

// The widest values the decoders can write, so the check covers real readings.
void FillWidestValues(frmDrelmKesa& w, clsDrelmKesa& plugin) {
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

// What the design lays over each other on purpose: the state frame without a border reaches
// down behind the reception row, the module picture carries its names, LED and pointer lines,
// the separator under the menu runs across the top edge, and the parked controls.
testsupport::LayoutCheck KesaLayoutCheck(const frmDrelmKesa& w) {
    testsupport::LayoutCheck check;
    check.parked.insert(w.cmdResetFehler(0)->parentWidget());
    check.parked.insert(w.Frame3);
    check.mayOverlap = [&w](const QWidget* a, const QWidget* b) {
        for (int i = 0; i < 2; ++i) {
            if (a == w.Image2(i))
                return true;
            if (a == w.Line3(i) && b == w.Line4(i))
                return true;
            if (a == w.fraZustand(i)) {
                for (int t = 0; t < 5; ++t) {
                    if (b == w.frmEmpfangsLED(t))
                        return true;
                }
            }
        }
        return false;
    };
    return check;
}

} // namespace

TEST(FrmDrelmKesaLayout, EveryLanguageFitsWithoutOverlaps) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesa plugin;
    frmDrelmKesa* w = plugin.DeviceWindow();
    testsupport::LanguageLayout how;
    how.show = [&](int language) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(1, 1);
        FillWidestValues(*w, plugin);
        w->setWindowTitle(plugin.LanguageText(0) + QStringLiteral(" - [03.05.2024 10:20:30]"));
        w->show();
    };
    how.check = [&] { return KesaLayoutCheck(*w); };
    how.tabCaptions = true;
    how.more = [&](int) {
        // The page begins where the layout counted on, whatever the captions.
        EXPECT_EQ(w->SSTab1->widget(0)->mapTo(w->SSTab1, QPoint(0, 0)), w->PageOrigin());
    };
    how.pictureFolderVariable = "DRELMKESA_SCREENSHOT_DIR";
    how.pictureName = QStringLiteral("drelmkesa_lang%1");
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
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
    testsupport::DialogRecorder dialogs;
    clsDrelmKesa plugin;
    frmDrelmKesa* w = plugin.DeviceWindow();
    testsupport::LanguageLayout how;
    how.show = [&](int language) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(language == 2 ? 2 : 1, language == 2 ? 2 : 1);
        plugin.DataDisp(LiveTelegram());
        ASSERT_TRUE(w->isVisible());
        w->tmrBlink_Timer();
    };
    how.check = [&] { return KesaLayoutCheck(*w); };
    how.pictureFolderVariable = "DRELMKESA_SCREENSHOT_DIR";
    how.pictureName = QStringLiteral("drelmkesa_live_lang%1");
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
}

TEST(FrmDrelmKesaLayout, CommonDialogsFitInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesa plugin;
    EXPECT_EQ(plugintest::ReportDialogProblemsInEveryLanguage(plugin), "");
}
