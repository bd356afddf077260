// The device window's layout in all four languages, on every tab and in every layout its
// editors switch to: every shown control lies inside its parent, every visible text fits its
// control, no two visible controls overlap, and the tab captions fit the tab bar. The same for
// the collecting-data window. With OSTREL_SCREENSHOT_DIR set, the test also saves a picture of
// every tab and layout per language.
#include "plugins/ostrel/cls_ostrel.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "plugins/common/twips.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"

#include <QDir>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

// The widest values the display update can write, so the check covers real readings.
void FillWidestValues(frmOstrel& w) {
    for (int t = 0; t < 4; ++t)
        w.lblSerialNo(t)->setText(QStringLiteral("4294967295"));
    w.lblSmokeLevel->setText(QStringLiteral("7.772 %/ft"));
    w.lblTemperature->setText(QStringLiteral("-148.0 °F"));
    w.lblAirflowMeterPerSecond->setText(QStringLiteral("99.99 m/s"));
    w.lblAirFlow->setText(QStringLiteral("-100 %"));
    w.lblChamber->setText(QStringLiteral("-100 %"));
    w.lblFirePlace->setText(QStringLiteral("Non"));
    w.lblSoftwareNo(0)->setText(QStringLiteral("65535.255.255"));
    w.lblSoftwareNo(1)->setText(QStringLiteral("0000.000.000"));
    w.lblSensitivity->setText(QStringLiteral("65.535"));
    w.lblPreAlarmThreshold->setText(QStringLiteral("255"));
    w.lblAlarmDelay->setText(QStringLiteral("9999"));
    w.lblAirFlowRange->setText(QStringLiteral("255"));
    w.lblFaultDelayMinutes->setText(QStringLiteral("1092"));
    w.lblFaultDelaySeconds->setText(QStringLiteral("59"));
    w.lblAltitude->setText(QStringLiteral("-9999"));
    w.lblAirPressure->setText(QStringLiteral("1400"));
    w.lblFanVoltageNormal->setText(QStringLiteral("65.5"));
    for (int i = 0; i < 5; ++i)
        w.lblLocTime(i)->setText(QStringLiteral("655.4"));
    w.lblBlowTime->setText(QStringLiteral("255"));
    w.lblSuckFanVoltage->setText(QStringLiteral("65.5"));
    w.lblBlowFanVoltage->setText(QStringLiteral("65.5"));
}

// What the window does on purpose: the raw-value frames parked left of the client area, the
// pictures drawn on the pipe, and the pipe's own segments meeting at their ends.
testsupport::LayoutCheck OstrelLayoutCheck(const frmOstrel& w) {
    testsupport::LayoutCheck check;
    check.parked.insert(w.fraDebugLocalization->parentWidget());
    check.mayOverlap = [&w](const QWidget* a, const QWidget* b) {
        auto isPipe = [&w](const QWidget* x) {
            for (const auto& [k, line] : w.linLocPipe)
                if (line == x)
                    return true;
            return false;
        };
        return isPipe(a) && isPipe(b);
    };
    return check;
}

QString TabText(const clsOstrel& plugin, int language, int n) {
    return plugin.TextOf(1000 * language, n);
}

void CaptionIn(frmOstrel& w, const clsOstrel& plugin, int language) {
    w.SetLanguageTexts([&](int n) { return TabText(plugin, language, n); });
}

QString ShotsFolder() {
    return qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
}

void Save(QWidget& w, const QString& name) {
    const QString shots = ShotsFolder();
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QTest::qWait(30);
    w.grab().save(QStringLiteral("%1/%2.png").arg(shots, name));
}

// Checks the shown window on every tab; saves each tab when asked.
void CheckEveryTab(frmOstrel& w, const QString& what, const QString& shotName) {
    EXPECT_EQ(testsupport::LayoutProblems(&w, OstrelLayoutCheck(w)), "") << what.toStdString();
    for (int t = 0; t < 4; ++t) {
        w.tabDisplay->setCurrentIndex(t);
        Save(w, QStringLiteral("%1_tab%2").arg(shotName).arg(t));
    }
    w.tabDisplay->setCurrentIndex(0);
}

} // namespace

TEST(FrmOstrelLayout, EveryLanguageFitsWithoutOverlapsInEveryLayout) {
    testsupport::DialogRecorder dialogs;
    clsOstrel plugin;
    frmOstrel* w = plugin.DeviceWindow();
    for (int language = 1; language <= 4; ++language) {
        CaptionIn(*w, plugin, language);
        FillWidestValues(*w);
        w->setWindowTitle(QStringLiteral("VESTRA MIRDAN - [07/04/2007 3:17:38 PM]"));
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        const QString lang = QStringLiteral("lang%1").arg(language);

        // As the window opens: display modes, the display layout of the localisation tab.
        CheckEveryTab(*w, lang + " display", QStringLiteral("ostrel_%1").arg(lang));

        // The tab row fits, and every caption fits its tab (on two lines at most).
        WrappingTabBar* bar = w->tabDisplay->wrappingTabBar();
        EXPECT_LE(bar->sizeHint().width(), w->tabDisplay->width()) << "language " << language;
        for (int t = 0; t < 4; ++t) {
            const QRect room = bar->captionRect(t);
            const QRect need =
                QFontMetrics(bar->font())
                    .boundingRect(room, Qt::AlignCenter,
                                  bar->wrappedCaption(w->tabDisplay->tabText(t), room.width()));
            EXPECT_TRUE(room.contains(need)) << "language " << language << " tab " << t;
        }

        // Both value editors in edit mode, the localisation tab in its editing layout.
        w->showSettingsEditLayout(true);
        w->showAirFlowEditLayout(true);
        w->ShowLocLearnLayout();
        w->cmdLocSingleHoleLearningAbort->hide();
        EXPECT_EQ(testsupport::LayoutProblems(w, OstrelLayoutCheck(*w)), "")
            << lang.toStdString() << " editing";
        w->tabDisplay->setCurrentIndex(2);
        Save(*w, QStringLiteral("ostrel_%1_settings_edit").arg(lang));
        w->tabDisplay->setCurrentIndex(3);
        Save(*w, QStringLiteral("ostrel_%1_loc_learn").arg(lang));

        // The measurement's abort where "Start" was.
        w->cmdLocSingleHoleLearningStart->hide();
        w->cmdLocSingleHoleLearningAbort->show();
        EXPECT_EQ(testsupport::LayoutProblems(w, OstrelLayoutCheck(*w)), "")
            << lang.toStdString() << " measuring";

        // The test layout with its indicator list filled.
        w->ShowLocTestLayout();
        w->cmdLocSingleHoleLearningAbort->hide();
        w->cboIndicatorTest->clear();
        w->cboIndicatorTest->addItem(w->strIndicatorOff);
        for (const char* hole : {"A", "B", "C", "D", "E"})
            w->cboIndicatorTest->addItem(QString::fromLatin1(hole));
        EXPECT_EQ(testsupport::LayoutProblems(w, OstrelLayoutCheck(*w)), "") << lang.toStdString() << " test";
        w->tabDisplay->setCurrentIndex(3);
        Save(*w, QStringLiteral("ostrel_%1_loc_test").arg(lang));

        // Devices without the features: the other temperature legend, no pre-alarm marker.
        w->fraAirFlow->hide();
        w->lblAirflowMeterPerSecond->hide();
        w->lblTemperatureLegend(1)->hide();
        w->lblTemperatureLegend(0)->show();
        EXPECT_EQ(testsupport::LayoutProblems(w, OstrelLayoutCheck(*w)), "")
            << lang.toStdString() << " no airflow";
        w->fraAirFlow->show();
        w->lblAirflowMeterPerSecond->show();
        w->lblTemperatureLegend(1)->show();
        w->lblTemperatureLegend(0)->hide();

        w->cmdSettingsCancel_Click();
        w->cmdAirFlowCancel_Click();
        w->DisplayLocalizationDeviceData();
        w->tabDisplay->setCurrentIndex(0);
        w->hide();
    }
}

TEST(FrmOstrelLayout, TheSmokeMarkersPointAtTheirLevelsOnTheBarGraph) {
    clsOstrel plugin;
    frmOstrel* w = plugin.DeviceWindow();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The marker frames' upper edges for 100 % and 0 % of the threshold scale.
    constexpr int top100 = 525;
    constexpr int top0 = 4455;
    ctlStavik* bar = w->ctlSmokeLevel(0);
    const auto& l = bar->LayoutValues();
    const int pointer = w->fraFireAlarm->height() / 2;
    // The column of the bar graph spans exactly the pointer heights of 100 % and 0 %.
    EXPECT_EQ(w->fraFireAlarm->y(), TwipsToPixels(top100));
    EXPECT_EQ(bar->y() + l.CT, TwipsToPixels(top100) + pointer);
    EXPECT_EQ(bar->y() + l.CT + l.CH - 1, TwipsToPixels(top0) + pointer);
    // Both markers stand right of the bar graph, inside the smoke-level frame.
    for (QWidget* marker :
         {static_cast<QWidget*>(w->fraFireAlarm), static_cast<QWidget*>(w->fraActionAlarm)}) {
        EXPECT_GE(marker->x(), bar->geometry().right());
        EXPECT_EQ(marker->parentWidget(), w->fraSmokeLevel);
    }
}

TEST(FrmOstrelLayout, CollectingWindowFitsWithEveryCancelCaption) {
    testsupport::DialogRecorder dialogs;
    clsOstrel plugin;
    frmCollectData* w = plugin.CollectDataWindow();
    for (int language = 1; language <= 4; ++language) {
        w->setWindowTitle(QStringLiteral("VESTRA MIRDAN - 4294967295"));
        w->cmdCancel->setText(TabText(plugin, language, 49));
        w->ShowDataFlow(7);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_EQ(testsupport::LayoutProblems(w), "") << "language " << language;
        for (int phase = 0; phase < 2; ++phase) {
            w->tmrBlink_Timer();
            Save(*w, QStringLiteral("collect_lang%1_phase%2").arg(language).arg(phase));
        }
        w->Unload();
    }
}
