// The device window's layout in all four languages, on every tab: every shown control lies
// inside its parent, every visible text fits its control, no two visible controls overlap
// except where the design lays them over each other, and the tab captions fit the tab row.
// With DRELMKES_SCREENSHOT_DIR set, the test also saves a picture of every tab per language.
#include "controls/relay/ctl_relais.h"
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

// The widest values the decoder can write, so the check covers real readings.
void FillWidestValues(frmDrelmKes& w, clsDrelmKes& plugin) {
    for (int i = 0; i < 2; ++i) {
        w.lblRauchpegel(i)->setText(QStringLiteral("-65.535 %/m"));
        w.lblLuft(i)->setText(QStringLiteral("-13107 %"));
        w.lblMelderZustand(i)->setText(QStringLiteral("-6553500 %"));
        w.lblLuftTemperatur(i)->setText(QStringLiteral("-100.0 °C / -148.0 °F"));
        w.lblEmpfindlichkeit(i)->setText(QStringLiteral("65.535 %/m"));
        w.lblAlarmVerzZeit(i)->setText(QStringLiteral("255 s"));
        w.lblStoerSchwelle(i)->setText(plugin.LanguageText(51));
        w.lblStoerVerzZeit(i)->setText(QStringLiteral("1092 min"));
        w.lblSpeicher(i)->setText(plugin.LanguageText(52));
        w.lblFilter(i)->setText(plugin.LanguageText(53));
        w.lblSoftwareNr(i)->setText(QStringLiteral("65535.255.255"));
        w.lblSerNr(i)->setText(QStringLiteral("4294967295"));
    }
}

} // namespace

TEST(FrmDrelmKesLayout, EveryLanguageFitsWithoutOverlaps) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKes plugin;
    frmDrelmKes* w = plugin.DeviceWindow();
    testsupport::LanguageLayout how;
    how.show = [&](int language) {
        plugin.FormLanguage(language);
        FillWidestValues(*w, plugin);
        for (int j = 0; j < 4; ++j) {
            // Both reception labels in turn.
            w->lblDataLEDnv(j)->setVisible(language % 2 == 0);
            w->lblDataLED(j)->setVisible(language % 2 != 0);
        }
        w->setWindowTitle(plugin.LanguageText(0) + QStringLiteral(" - [12/31/2024 11:59:59 PM]"));
        w->show();
    };
    how.check = [&] { return DrelmKesLayoutCheck(*w); };
    how.tabCaptions = true;
    how.more = [&](int) {
        // The page begins where the layout counted on, whatever the captions.
        EXPECT_EQ(w->SSTab1->widget(0)->mapTo(w->SSTab1, QPoint(0, 0)), w->PageOrigin());
    };
    how.pictureFolderVariable = "DRELMKES_SCREENSHOT_DIR";
    how.pictureName = QStringLiteral("drelmkes_lang%1");
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
}

TEST(FrmDrelmKesLayout, ADecodedTelegramStaysReadableInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKes plugin;
    frmDrelmKes* w = plugin.DeviceWindow();
    testsupport::LanguageLayout how;
    how.show = [&](int language) {
        plugin.FormLanguage(language);
        plugin.DataDisp(drelmkes_test::Telegram()
                            .set(19, 0x0D)
                            .set(20, 0x5A)
                            .set(21, language == 3 ? 0x80 : 0x00)
                            .mod16(0, 16, 800)
                            .mod(0, 9, 0x35)
                            .mod(0, 8, 0x03)
                            .mod16(1, 11, 90));
        ASSERT_TRUE(w->isVisible());
        w->tmrBlink_Timer();
    };
    how.check = [&] { return DrelmKesLayoutCheck(*w); };
    how.pictureFolderVariable = "DRELMKES_SCREENSHOT_DIR";
    how.pictureName = QStringLiteral("drelmkes_live_lang%1");
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
}
