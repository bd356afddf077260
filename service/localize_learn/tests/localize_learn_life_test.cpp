// The life of the localisation dialog: loaded on first use in the current language, plugged
// into the device window while it exists, unloaded by its timers, its close box, the compare or
// the window's end, released only after its modal loop; its layout in four languages.
#include "service/localize_learn/tests/localize_learn_fixture.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "plugins/common/form_text_box.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "testsupport/layout_check.h"

#include <QTimer>

using namespace learntest;

namespace {

// Two helpers for the life tests, needed because a released dialog is deleted later and not at
// once.
class LocalizeLearnLife : public LocalizeLearnTest {
protected:
    // The dialogs that exist, released ones not yet deleted included.
    int dialogsAlive() {
        // Only direct children of the device window count, so this sees each dialog loaded on it,
        // including a released one whose deletion is still queued.
        return int(window().findChildren<frmLocalizeLearn*>(QString(), Qt::FindDirectChildrenOnly).size());
    }
    // Delivers the queued deferred deletions now; until then a released form still exists, and a
    // QPointer to it stays set.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

// With smoke ratio 50, learning on and localisation active, loading must take over what the window
// shows: the level reads 5.0, the abort button is visible and the number of holes is locked.
TEST_F(LocalizeLearnLife, LoadingTakesOverWhatTheWindowKeptAndCaptionsInTheCurrentLanguage) {
    SetLanguage(1);
    update(QStringLiteral("DET_GetSmokeValueRatio(0)=50 DET_GetLearningIsOn=1 DET_GetLocIsActive=1"));
    frmLocalizeLearn& f = host().Load();
    // From loading on, the window's frmLocalizeLearn() is the dialog's view, so the window's
    // updates reach the dialog.
    EXPECT_EQ(&window().frmLocalizeLearn(), &f.view());
    EXPECT_FLOAT_EQ(f.ctlSmokeLevel(0)->AzWert(), 5.0f);
    EXPECT_TRUE(shown(f.cmdLocSingleHoleLearningAbort)) << "a run was going on";
    EXPECT_FALSE(f.txtLocNumberOfHoles->isEnabled());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("NIVARO - Lernen"));
    EXPECT_EQ(f.lblBlowTimeLegend->text(), QStringLiteral("Freiblaszeit"));
    EXPECT_EQ(f.lblBlowFanVoltageLegend->text(), QStringLiteral("Freiblaslüfter"));
    EXPECT_EQ(f.lblLocLearnModeLegend(2)->text(), QStringLiteral("Transportzeit ungültig"));
    EXPECT_EQ(f.picLocLearnMode(1)->BackColor(), vbGreen);
    EXPECT_EQ(f.picLocTestMode(1)->BackColor(), vbRed);
    // A language change reaches the loaded dialog.
    SetLanguage(3);
    // SetLanguage(3) alone re-captions the already loaded form; no reload takes place.
    EXPECT_EQ(f.lblBlowTimeLegend->text(), QStringLiteral("Temps de purge"));
    EXPECT_EQ(f.cmdLocParameterAssume->text(), QStringLiteral("Valider"));
    // Loaded() is null right after Unload, but the object goes only with the settle() that
    // follows, so dialogsAlive is checked after it.
    host().Unload();
    EXPECT_EQ(host().Loaded(), nullptr);
    settle();
    EXPECT_EQ(dialogsAlive(), 0);
}

// Each round starts the compare timer inside the run and lets open() end it; afterwards the timer
// may still run only when gClosing is true.
TEST_F(LocalizeLearnLife, UnloadingStopsTheLocalisationCompareUnlessTheProgramCloses) {
    for (bool closing : {false, true}) {
        gClosing = closing;
        open(0, [&](frmLocalizeLearn&) { window().tmrCompareLocalizeSet.start(); });
        EXPECT_EQ(window().tmrCompareLocalizeSet.isActive(), closing);
        // Stopped by hand so the next round starts from an idle timer.
        window().tmrCompareLocalizeSet.stop();
    }
    // gClosing is global; leaving it true would change every later test.
    gClosing = false;
}

TEST_F(LocalizeLearnLife, AnUnloadDuringTheModalRunEndsItAndTheFormGoesAfterwards) {
    QPointer<frmLocalizeLearn> seen;
    open(0, [&](frmLocalizeLearn& f) {
        seen = &f;
        // What the compare does at a match.
        host().Unload();
        // ended counts QDialog::finished, so 1 means this unload ended the modal run exactly once.
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(host().Loaded(), &f) << "released only when the loop has returned";
        host().Unload(); // a second unload in the same run changes nothing
        EXPECT_EQ(ended, 1);
    });
    EXPECT_EQ(host().Loaded(), nullptr);
    // After release the window falls back to a display::LocalizeLearnState object in place of the
    // dialog's view.
    EXPECT_NE(dynamic_cast<display::LocalizeLearnState*>(&window().frmLocalizeLearn()), nullptr);
    // Still alive after ShowModal returned: deletion waits for the deferred-delete events, so the
    // form is not freed under the code that called the script.
    ASSERT_TRUE(seen) << "deleted later, not under the caller";
    settle();
    EXPECT_FALSE(seen);
}

// Here the real exec() runs; the zero-delay single shot fires inside that loop, and advancing the
// virtual clock by 111 ms is what lets the form's unload timer fire and end it.
TEST_F(LocalizeLearnLife, TheRealModalLoopEndsWhenTheUnloadTimerFires) {
    dialogs.onModal = [&](QDialog& d) {
        auto& f = dynamic_cast<frmLocalizeLearn&>(d);
        QTimer::singleShot(0, &f, [&] {
            f.cmdLocParameterAbort->click();
            timers.advanceMs(111);
        });
        return d.exec();
    };
    host().ShowModal(0);
    dialogs.onModal = {};
    EXPECT_EQ(host().Loaded(), nullptr);
}

TEST_F(LocalizeLearnLife, TheCloseBoxUnloadsTheDialog) {
    open(1, [&](frmLocalizeLearn& f) {
        // The timer is started first so the check below shows that close() itself disables it.
        f.tmrUnload.start();
        f.close();
        EXPECT_FALSE(f.tmrUnload.isEnabled());
        EXPECT_EQ(ended, 1);
    });
    EXPECT_EQ(host().Loaded(), nullptr);
}

// How is round % 5 and the mode is round % 2; since the pattern of pairs repeats every 10 rounds,
// each of the 10 pairs of way and mode comes up 4 times in the 40 rounds.
TEST_F(LocalizeLearnLife, OpeningAndClosingManyTimesLeavesNothingBehind) {
    update(QStringLiteral("DET_GetLearningIsOn=0"));
    for (int round = 0; round < 40; ++round) {
        const int how = round % 5;
        // The fifth way closes through the real exec() loop and not through the scripted one.
        if (how == 4) {
            dialogs.onModal = [&](QDialog& d) {
                QTimer::singleShot(0, &d, [&] { d.close(); });
                return d.exec();
            };
            host().ShowModal(std::int16_t(round % 2));
            dialogs.onModal = {};
        } else {
            open(std::int16_t(round % 2), [&](frmLocalizeLearn& f) {
                switch (how) {
                case 0: // leaving the learn mode, closed by the unload timer
                    f.cmdLocParameterAbort->click();
                    timers.advanceMs(111);
                    break;
                case 1: // the compare's match
                    host().Unload();
                    break;
                case 2: // the close box
                    f.close();
                    break;
                default: // the loop ends without an unload
                    break;
                }
            });
        }
        // ASSERT stops at the first round that leaves a form loaded, so the round in the message
        // is the first bad one.
        ASSERT_EQ(host().Loaded(), nullptr) << "round " << round;
        // Settling only every third round leaves some rounds starting while released forms still
        // wait for deletion.
        if (round % 3 == 0)
            settle();
    }
    settle();
    EXPECT_EQ(dialogsAlive(), 0);
    (void)sentCommands();
}

// CloseApplication is called from inside the modal run; the dialog must be gone while that call is
// still on the stack, and ShowModal must still return.
TEST_F(LocalizeLearnLife, TheDeviceWindowEndingWhileTheDialogIsOpenTakesItAlong) {
    bool returned = false;
    QPointer<frmLocalizeLearn> seen;
    dialogs.onModal = [&](QDialog& d) {
        seen = dynamic_cast<frmLocalizeLearn*>(&d);
        // Another family's telegram ends the program: every window goes.
        EXPECT_TRUE(form->CloseApplication());
        QCoreApplication::processEvents();
        EXPECT_FALSE(seen);
        return int(QDialog::Rejected);
    };
    host().ShowModal(0);
    // Set only once ShowModal has come back, so the check below shows the call returned.
    returned = true;
    dialogs.onModal = {};
    EXPECT_TRUE(returned);
    EXPECT_FALSE(seen);
}

// Four languages times two modes give eight layouts, each of which must give an empty problem
// report from ShownLayoutProblems.
TEST_F(LocalizeLearnLife, BothLayoutsFitInEveryLanguage) {
    update(QStringLiteral("GetHasTwoDetectors=1"));
    for (int language = 1; language <= 4; ++language) {
        SetLanguage(language);
        for (std::int16_t mode : {0, 1}) {
            frmLocalizeLearn& f = host().Load();
            f.ShowLocLearnMode(mode);
            EXPECT_EQ(testsupport::ShownLayoutProblems(f), "")
                << "language " << language << ", mode " << mode;
            // When TOLVAD_SHOTS names a folder, each layout is also saved there, e.g. language 3
            // in mode 1 as localize_learn_3_1.png.
            const QString shots = qEnvironmentVariable("TOLVAD_SHOTS");
            if (!shots.isEmpty())
                f.grab().save(
                    QStringLiteral("%1/localize_learn_%2_%3.png").arg(shots).arg(language).arg(mode));
            host().Unload();
        }
    }
    settle();
}
