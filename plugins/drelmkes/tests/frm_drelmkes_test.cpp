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

// With DRELMKES_SCREENSHOT_DIR set: a picture of every tab, named <name>_tab<t>.png.
void SaveTabPictures(frmDrelmKes& w, const QString& name) {
    const QString shots = qEnvironmentVariable("DRELMKES_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    for (int t = 0; t < 4; ++t) {
        w.SSTab1->setCurrentIndex(t);
        QTest::qWait(20);
        w.grab().save(QStringLiteral("%1/%2_tab%3.png").arg(shots, name).arg(t));
    }
    w.SSTab1->setCurrentIndex(0);
}

} // namespace

TEST(FrmDrelmKesLayout, EveryLanguageFitsWithoutOverlaps) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKes plugin;
    frmDrelmKes* w = plugin.DeviceWindow();
    for (int language = 1; language <= 4; ++language) {
        plugin.FormLanguage(language);
        FillWidestValues(*w, plugin);
        for (int j = 0; j < 4; ++j) {
            // Both reception labels in turn.
            w->lblDataLEDnv(j)->setVisible(language % 2 == 0);
            w->lblDataLED(j)->setVisible(language % 2 != 0);
        }
        w->setWindowTitle(plugin.LanguageText(0) + QStringLiteral(" - [12/31/2024 11:59:59 PM]"));
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_EQ(testsupport::LayoutProblems(w, DrelmKesLayoutCheck(*w)), "") << "language " << language;
        WrappingTabBar* bar = w->SSTab1->wrappingTabBar();
        EXPECT_LE(bar->sizeHint().width(), w->SSTab1->width()) << "language " << language;
        for (int t = 0; t < 4; ++t) {
            const QRect room = bar->captionRect(t);
            const QRect need = QFontMetrics(bar->font())
                                   .boundingRect(room, Qt::AlignCenter,
                                                 bar->wrappedCaption(w->SSTab1->tabText(t), room.width()));
            EXPECT_TRUE(room.contains(need)) << "language " << language << " tab " << t;
        }
        // The page begins where the layout counted on, whatever the captions.
        EXPECT_EQ(w->SSTab1->widget(0)->mapTo(w->SSTab1, QPoint(0, 0)), w->PageOrigin());
        SaveTabPictures(*w, QStringLiteral("drelmkes_lang%1").arg(language));
    }
}

TEST(FrmDrelmKesLayout, ADecodedTelegramStaysReadableInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKes plugin;
    frmDrelmKes* w = plugin.DeviceWindow();
    for (int language = 1; language <= 4; ++language) {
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->tmrBlink_Timer();
        EXPECT_EQ(testsupport::LayoutProblems(w, DrelmKesLayoutCheck(*w)), "") << "language " << language;
        SaveTabPictures(*w, QStringLiteral("drelmkes_live_lang%1").arg(language));
    }
}
