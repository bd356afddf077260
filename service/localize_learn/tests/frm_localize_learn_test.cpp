// The localisation dialog over the real device window: its two layouts, the number of holes,
// the three commands on the line, leaving the learn mode with its question and time-out, and
// the device window's refresh working through the dialog.
#include "service/localize_learn/tests/localize_learn_fixture.h"

#include "plugins/common/form_text_box.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"

#include "testsupport/test_support.h"

#include <QTest>

using namespace learntest;

namespace {

// Gives the dialog tests their own name; all helpers such as open, window, update and timers come
// from LocalizeLearnTest.
class LocalizeLearnDialog : public LocalizeLearnTest {};

} // namespace

TEST_F(LocalizeLearnDialog, TheLearnLayoutShowsTheDeviceWindowsValuesAndTheRowsOfItsHoles) {
    // Mode 0 is the learn layout. The window is set up with three holes, so only rows 0..2 and
    // their pipe segments 0..14 are visible.
    open(0, [&](frmLocalizeLearn& f) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(f.txtLocTime(i)->text(), window().lblLocTime(i)->text());
            EXPECT_EQ(shown(f.optLocHole(i)), i < 3) << i;
            EXPECT_EQ(shown(f.txtLocTime(i)), i < 3) << i;
            EXPECT_EQ(shown(f.lblLocTimeUnit(i)), i < 3) << i;
            EXPECT_FALSE(shown(f.picLocFirePlaceTest(i)));
            EXPECT_FALSE(shown(f.lblLocPlace(i)));
            // Each hole has kSegmentsPerHole segments, so hole i owns segments 5*i to 5*i+4.
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(shown(f.linLocPipe(5 * i + k)), i < 3) << 5 * i + k;
        }
        // The third hole's time is copied from the window with one decimal.
        EXPECT_EQ(f.txtLocTime(2)->text(), QStringLiteral("20.0"));
        EXPECT_EQ(f.txtLocNumberOfHoles->text(), QStringLiteral("3"));
        EXPECT_TRUE(f.optLocHole(0)->isChecked());
        EXPECT_EQ(f.txtBlowTime->text(), QStringLiteral("75"));
        EXPECT_EQ(f.txtSuckFanVoltage->text(), QStringLiteral("10.5"));
        EXPECT_EQ(f.txtBlowFanVoltage->text(), QStringLiteral("12.0"));
        // Blow time 75 s pre-selects 1 min 15 s.
        EXPECT_EQ(f.txtLocTemporaryBlowTimeMinutes->text(), QStringLiteral("1"));
        EXPECT_EQ(f.txtLocTemporaryBlowTimeSeconds->text(), QStringLiteral("15"));
        EXPECT_EQ(f.txtLocNumberOfHoles->toolTip(), QStringLiteral("2 - 5"));
        EXPECT_EQ(f.txtBlowTime->toolTip(), QStringLiteral("10 - 255 s"));
        EXPECT_EQ(f.txtSuckFanVoltage->toolTip(), QStringLiteral("9 - 13.5 V"));
        EXPECT_EQ(f.txtBlowFanVoltage->toolTip(), QStringLiteral("9 - 13.5 V"));
        EXPECT_EQ(f.txtLocTemporaryBlowTimeSeconds->toolTip(), QStringLiteral("10s - 60min"));
        // The entered windows start as the device window's current windows.
        EXPECT_EQ(f.EnteredSuckTimeMin, window().Localization.LocSuckTimeMin);
        EXPECT_EQ(f.EnteredSuckTimeMax, window().Localization.LocSuckTimeMax);
        for (QWidget* w :
             {static_cast<QWidget*>(f.txtBlowTime), static_cast<QWidget*>(f.cmdLocParameterAssume),
              static_cast<QWidget*>(f.fraLocLernModeLegend),
              static_cast<QWidget*>(f.lblLocLearnModeLEDLegend),
              static_cast<QWidget*>(f.cmdLocSingleHoleLearningStart)})
            EXPECT_TRUE(shown(w)) << w->objectName().toStdString();
        for (QWidget* w :
             {static_cast<QWidget*>(f.fraLocTestModeLegend), static_cast<QWidget*>(f.lblLocTestModeLEDLegend),
              static_cast<QWidget*>(f.lblLocSingleHoleTestLegend),
              static_cast<QWidget*>(f.cmdLocSingleHoleLearningAbort)})
            EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
        // The expected offset assumes 15 twips per pixel: 1380 / 15 = 92 pixels.
        EXPECT_EQ(f.cmdLocParameterAbort->x() - f.cmdLocParameterAssume->x(), 1380 / 15);
    });
}

TEST_F(LocalizeLearnDialog, TheFirePlaceLayoutShowsALampPerHoleAndNoEditors) {
    // Mode 1 is the fire-place layout: a lamp and a place label for each of the three holes, and
    // none of the time editors.
    open(1, [&](frmLocalizeLearn& f) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(shown(f.picLocFirePlaceTest(i)), i < 3) << i;
            EXPECT_EQ(shown(f.lblLocPlace(i)), i < 3) << i;
            EXPECT_FALSE(shown(f.optLocHole(i)));
            EXPECT_FALSE(shown(f.txtLocTime(i)));
            EXPECT_FALSE(shown(f.lblLocTimeUnit(i)));
        }
        // Place labels are letters, so the third hole reads "C".
        EXPECT_EQ(f.lblLocPlace(2)->text(), QStringLiteral("C"));
        for (QWidget* w :
             {static_cast<QWidget*>(f.txtBlowTime), static_cast<QWidget*>(f.txtLocNumberOfHoles),
              static_cast<QWidget*>(f.cmdLocParameterAssume), static_cast<QWidget*>(f.cmdLocalizationHelp(0)),
              static_cast<QWidget*>(f.fraLocLernModeLegend)})
            EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
        for (QWidget* w :
             {static_cast<QWidget*>(f.fraLocTestModeLegend), static_cast<QWidget*>(f.lblLocTestModeLEDLegend),
              static_cast<QWidget*>(f.txtLocTemporaryBlowTimeMinutes),
              static_cast<QWidget*>(f.cmdLocSingleHoleLearningStart),
              static_cast<QWidget*>(f.cmdLocParameterAbort)})
            EXPECT_TRUE(shown(w)) << w->objectName().toStdString();
        // Half the learn-layout offset here: 690 / 15 = 46 pixels.
        EXPECT_EQ(f.cmdLocParameterAbort->x() - f.cmdLocParameterAssume->x(), 690 / 15);
    });
}

TEST_F(LocalizeLearnDialog, TheNumberOfHolesIsCheckedAtEveryKeyRelease) {
    open(0, [&](frmLocalizeLearn& f) {
        f.optLocHole(2)->setChecked(true);
        f.txtLocNumberOfHoles->selectAll();
        // "6" is above 5: the box turns yellow while the rows and the chosen hole stay as they
        // were.
        QTest::keyClicks(f.txtLocNumberOfHoles, QStringLiteral("6"));
        EXPECT_EQ(TextBoxBackColor(f.txtLocNumberOfHoles), vbYellow);
        EXPECT_TRUE(shown(f.txtLocTime(2)));
        EXPECT_FALSE(shown(f.txtLocTime(3)));
        EXPECT_TRUE(f.optLocHole(2)->isChecked()) << "the rows stay as they were";

        // Backspace clears the "6", so the text becomes "4".
        QTest::keyClick(f.txtLocNumberOfHoles, Qt::Key_Backspace);
        QTest::keyClicks(f.txtLocNumberOfHoles, QStringLiteral("4"));
        EXPECT_EQ(TextBoxBackColor(f.txtLocNumberOfHoles), vbWindowBackground);
        EXPECT_TRUE(shown(f.txtLocTime(3)));
        EXPECT_FALSE(shown(f.txtLocTime(4)));
        // Four holes show segments 0..19, and segment 20 is the first one of hole 5.
        EXPECT_TRUE(shown(f.linLocPipe(19)));
        EXPECT_FALSE(shown(f.linLocPipe(20)));
        // A valid change of the row count selects the first hole again.
        EXPECT_TRUE(f.optLocHole(0)->isChecked());

        // A number with a fraction hides nothing.
        QTest::keyClicks(f.txtLocNumberOfHoles, QStringLiteral(".5"));
        EXPECT_TRUE(shown(f.txtLocTime(4)));
        EXPECT_TRUE(shown(f.linLocPipe(24)));
    });
}

TEST_F(LocalizeLearnDialog, TheRefreshLocksTheDialogAndTakesALearnedTimeIn) {
    // With learning on, the dialog shows the learn indicator that is checked below.
    update(QStringLiteral("DET_GetLearningIsOn=1"));
    open(0, [&](frmLocalizeLearn& f) {
        // While the dialog is loaded, the window's localisation view is the dialog's own view.
        EXPECT_EQ(&window().frmLocalizeLearn(), &f.view());
        // The technician was in the number of holes, then chose hole 2 and started.
        testsupport::ShowAndSettle(f);
        f.activateWindow();
        f.txtLocNumberOfHoles->setFocus();
        testsupport::Settle();
        f.optLocHole(1)->setChecked(true);
        // The active flag from the device locks the dialog: the time boxes and assume are
        // disabled, and start is swapped for abort.
        update(QStringLiteral("DET_GetLocIsActive=1"));
        testsupport::Settle();
        EXPECT_TRUE(f.optLocHole(1)->isChecked()) << "the locked box, left, chooses no other hole";
        EXPECT_FALSE(shown(f.cmdLocSingleHoleLearningStart));
        EXPECT_TRUE(shown(f.cmdLocSingleHoleLearningAbort));
        EXPECT_FALSE(f.txtLocTime(1)->isEnabled());
        EXPECT_FALSE(f.cmdLocParameterAssume->isEnabled());
        // The run ends at 9.5 s: hole 2 takes it and turns green; its lamp is hit.
        update(QStringLiteral("DET_GetLocIsActive=0 DET_GetFirePlaceSuckTime=950"));
        EXPECT_TRUE(shown(f.cmdLocSingleHoleLearningStart));
        EXPECT_TRUE(f.txtLocTime(1)->isEnabled());
        EXPECT_EQ(f.txtLocTime(1)->text(), QStringLiteral("9.5"));
        EXPECT_EQ(TextBoxBackColor(f.txtLocTime(1)), vbGreen);
        EXPECT_EQ(f.picLocFirePlaceTest(1)->BackColor(), vbRed);
        // The learn indicator is painted by the window's timers.
        timers.advanceMs(500);
        EXPECT_EQ(f.picLocLearnModeLED->BackColor(), vbGreen);
    });
    // After the run the host has released the dialog, and the window again holds a
    // LocalizeLearnState.
    EXPECT_NE(dynamic_cast<display::LocalizeLearnState*>(&window().frmLocalizeLearn()), nullptr)
        << "the window keeps the dialog's controls itself again";
}
