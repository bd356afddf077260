// The three commands of the localisation dialog on the line: 0x85 with the windows of the typed
// times, 0x86 starting and aborting a single-hole run, 0x87 with its question, the unload timer
// and the time-out's Abort/Retry/Ignore box.
#include "service/localize_learn/tests/localize_learn_fixture.h"

#include "plugins/common/form_text_box.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"

#include <QTest>

using namespace learntest;

namespace {

// Gives the command tests their own name over the shared LocalizeLearnTest fixture.
class LocalizeLearnCommands : public LocalizeLearnTest {};

} // namespace

TEST_F(LocalizeLearnCommands, AssumeSendsTheWindowsOfTheTypedTimes) {
    open(0, [&](frmLocalizeLearn& f) {
        // Two holes at 10 s and 20 s, the same case as the worked example in WindowsFromTimes.
        f.txtLocNumberOfHoles->setText(QStringLiteral("2"));
        f.txtLocTime(0)->setText(QStringLiteral("10"));
        f.txtLocTime(1)->setText(QStringLiteral("20"));
        f.txtBlowTime->setText(QStringLiteral("60"));
        f.cmdLocParameterAssume->click();
        EXPECT_TRUE(dialogs.boxes.empty()) << "no question outside the learn mode";
        const std::vector<Bytes> sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        const Bytes& c = sent[0];
        ASSERT_EQ(c[1], 0x85);
        // Byte 1 carries the command code; the frame is 42 bytes long.
        ASSERT_EQ(c.size(), 42u);
        // Per hole the upper limit, then the lower one.
        EXPECT_EQ(word(c, 6), 1500);
        EXPECT_EQ(word(c, 8), 500);
        EXPECT_EQ(word(c, 10), 2500);
        EXPECT_EQ(word(c, 12), 1501);
        // Holes 3 to 5 each take two zero words, at offsets 14 to 24.
        for (std::size_t at = 14; at < 26; at += 2)
            EXPECT_EQ(word(c, at), 0) << at;
        EXPECT_EQ(word(c, 26), 60);
        // "12.0" V and "10.5" V are sent in millivolts.
        EXPECT_EQ(word(c, 28), 12000); // blow fan, mV
        EXPECT_EQ(word(c, 30), 10500); // suck fan
        EXPECT_EQ(f.EnteredSuckTimeMax[1], 2500);
        EXPECT_EQ(f.EnteredSuckTimeMin[2], 0);
        // Assume writes the times back in one-decimal form, so "20" reads "20.0".
        EXPECT_EQ(f.txtLocTime(1)->text(), QStringLiteral("20.0"));
    });
}

TEST_F(LocalizeLearnCommands, RefusedTimesAreMarkedAndNothingIsSent) {
    struct Case {
        const char* what;
        QString holes;
        QStringList times;
        int yellow;
    };
    // Each case names the box expected to turn yellow: a gap under 2 s, a first time of 0, and an
    // empty time in hole 2.
    const std::vector<Case> cases = {
        {"11.9 after 10.0", QStringLiteral("2"), {QStringLiteral("10.0"), QStringLiteral("11.9")}, 1},
        {"a first time of 0.0", QStringLiteral("2"), {QStringLiteral("0.0"), QStringLiteral("5")}, 0},
        {"no time", QStringLiteral("3"), {QStringLiteral("5"), QString(), QStringLiteral("20")}, 1},
    };
    for (const Case& c : cases) {
        // Each case opens a fresh dialog, so the colours of one case cannot carry into the next.
        open(0, [&](frmLocalizeLearn& f) {
            f.txtLocNumberOfHoles->setText(c.holes);
            for (int i = 0; i < int(c.times.size()); ++i)
                f.txtLocTime(i)->setText(c.times[i]);
            f.cmdLocParameterAssume->click();
            EXPECT_EQ(TextBoxBackColor(f.txtLocTime(c.yellow)), vbYellow) << c.what;
            EXPECT_TRUE(sentCodes().empty()) << c.what;
        });
    }
}

TEST_F(LocalizeLearnCommands, AssumeDuringTheLearnModeAsksFirst) {
    update(QStringLiteral("DET_GetLearningIsOn=1"));
    open(0, [&](frmLocalizeLearn& f) {
        // In learn mode, assume first asks Yes/No with No as the default; No sends nothing.
        dialogs.answers = {vbNo};
        f.cmdLocParameterAssume->click();
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].style, vbYesNo | vbExclamation | vbDefaultButton2);
        EXPECT_TRUE(sentCodes().empty());
        dialogs.answers = {vbYes};
        f.cmdLocParameterAssume->click();
        EXPECT_EQ(sentCodes(), std::vector<int>{0x85});
    });
}

TEST_F(LocalizeLearnCommands, ASingleHoleRunStartsOnlyWithAHoleOfTheNumberChosen) {
    open(0, [&](frmLocalizeLearn& f) {
        // Start clears the red lamp of the chosen hole and the aborted flag before it sends.
        f.picLocFirePlaceTest(1)->setBackColor(vbRed);
        window().Localization.SingleHoleLearningAborted = true;
        f.optLocHole(1)->setChecked(true);
        f.cmdLocSingleHoleLearningStart->click();
        EXPECT_EQ(f.picLocFirePlaceTest(1)->BackColor(), vbWindowBackground);
        EXPECT_FALSE(window().Localization.SingleHoleLearningAborted);
        std::vector<Bytes> sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][1], 0x86);
        // Word 6 carries the pre-selection in seconds: the 75 s blow time gives 1 min 15 s, which
        // is 75.
        EXPECT_EQ(word(sent[0], 6), 75); // 1 min 15 s
        EXPECT_EQ(sent[0][12], 255);     // start

        // Hole 3 chosen, then the number lowered to 2 without its check: no hole of the two.
        f.optLocHole(2)->setChecked(true);
        // setText does not fire the key-release check, so hole 3 stays chosen while only two holes
        // exist, and start refuses it.
        f.txtLocNumberOfHoles->setText(QStringLiteral("2"));
        f.cmdLocSingleHoleLearningStart->click();
        // Empty here even though 0x86 was sent above, so sentCommands and sentCodes both take out
        // what they return.
        EXPECT_TRUE(sentCodes().empty());

        f.cmdLocSingleHoleLearningAbort->click();
        // Abort sets the aborted flag and sends 0x86 with 0 in byte 12 instead of 255.
        EXPECT_TRUE(window().Localization.SingleHoleLearningAborted);
        sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][1], 0x86);
        EXPECT_EQ(sent[0][12], 0); // abort
    });
}

TEST_F(LocalizeLearnCommands, AbbrechenOutsideTheLearnModeSendsAndClosesAfter111Ms) {
    open(0, [&](frmLocalizeLearn& f) {
        // With learning off there is no question: 0x87 goes out and the unload timer starts.
        f.cmdLocParameterAbort->click();
        EXPECT_TRUE(dialogs.boxes.empty());
        timers.advanceMs(110);
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(f.tmrUnload.isEnabled());
        // The timer fires at 111 ms, not at 110, and ends the modal run.
        timers.advanceMs(1);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(f.tmrUnload.isEnabled());
        // The form is still loaded inside the run; it is released only after the run has returned,
        // as the check after open shows.
        EXPECT_EQ(host().Loaded(), &f) << "released only after the run";
        EXPECT_EQ(sentCodes(), std::vector<int>{0x87});
    });
    EXPECT_EQ(host().Loaded(), nullptr);
}

TEST_F(LocalizeLearnCommands, AbbrechenInTheLearnModeAsksAndTheTimeOutOffersAbortRetryIgnore) {
    update(QStringLiteral("DET_GetLearningIsOn=1"));
    open(0, [&](frmLocalizeLearn& f) {
        // A No answer starts no timer and sends nothing.
        dialogs.answers = {vbNo};
        f.cmdLocParameterAbort->click();
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].prompt, gMsgNormalMode);
        EXPECT_TRUE(dialogs.boxes[0].prompt.startsWith(QStringLiteral("VESTRA TARVEN now changes")));
        EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));
        EXPECT_EQ(dialogs.boxes[0].style, vbYesNo | vbExclamation | vbDefaultButton2);
        EXPECT_FALSE(f.tmrUnload.isEnabled());
        EXPECT_TRUE(sentCodes().empty());

        // Yes: 0x87, and the device stays in learn mode.
        dialogs.answers = {vbYes, vbAbort};
        f.cmdLocParameterAbort->click();
        EXPECT_EQ(sentCodes(), std::vector<int>{0x87}); // 300 ms on
        // The time-out box comes 2916 ms of timer time after the click, not 1 ms before that.
        timers.advanceMs(3216 - 300 - 1);
        EXPECT_EQ(dialogs.boxes.size(), 2u);
        timers.advanceMs(1);
        // Three boxes by now: the No question, the Yes question and the time-out.
        ASSERT_EQ(dialogs.boxes.size(), 3u);
        EXPECT_EQ(dialogs.boxes[2].prompt,
                  QStringLiteral("Proceedings not possible at the moment. Training mode active!"));
        EXPECT_EQ(dialogs.boxes[2].style, vbAbortRetryIgnore | vbExclamation | vbDefaultButton2);
        // Abort: the dialog stays open with both timers off.
        EXPECT_FALSE(f.tmrUnload.isEnabled());
        EXPECT_FALSE(f.tmrTimeout.isEnabled());
        EXPECT_EQ(ended, 0);

        // Retry sends again and waits again; Ignore closes.
        dialogs.answers = {vbYes, vbRetry, vbIgnore};
        f.cmdLocParameterAbort->click();
        timers.advanceMs(3216);
        EXPECT_EQ(sentCodes(), (std::vector<int>{0x87, 0x87}));
        EXPECT_TRUE(f.tmrTimeout.isEnabled());
        timers.advanceMs(3216);
        EXPECT_EQ(dialogs.boxes.size(), 6u);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(f.tmrTimeout.isEnabled());
    });
    EXPECT_EQ(host().Loaded(), nullptr);
}

TEST_F(LocalizeLearnCommands, TheTimeOutNamesTheModeOfTheLayoutAndAsksNothingWhenTheDeviceLeft) {
    update(QStringLiteral("DET_GetLearningIsOn=1"));
    // Language 1 gives the German texts; the mode named in the time-out follows the layout, learn
    // in mode 0 and test in mode 1.
    SetLanguage(1);
    open(0, [&](frmLocalizeLearn& f) {
        dialogs.answers = {vbYes, vbAbort};
        f.cmdLocParameterAbort->click();
        timers.advanceMs(3216);
        ASSERT_EQ(dialogs.boxes.size(), 2u);
        EXPECT_EQ(dialogs.boxes[1].prompt,
                  QStringLiteral("Vorgang zur Zeit nicht möglich. Lernmodus aktiv!"));
        EXPECT_EQ(dialogs.boxes[1].title, QStringLiteral("VESTRA TARVEN"));
    });
    dialogs.boxes.clear();
    open(1, [&](frmLocalizeLearn& f) {
        dialogs.answers = {vbYes, vbAbort};
        f.cmdLocParameterAbort->click();
        timers.advanceMs(3216);
        ASSERT_EQ(dialogs.boxes.size(), 2u);
        EXPECT_EQ(dialogs.boxes[1].prompt,
                  QStringLiteral("Vorgang zur Zeit nicht möglich. Testmodus aktiv!"));

        // The device leaves the learn mode just as the time runs out: the timer closes nothing
        // and asks nothing.
        dialogs.answers = {vbYes};
        f.cmdLocParameterAbort->click();
        timers.advanceMs(3000);
        // Learning is turned off before the timer handler is called directly: the handler shows no
        // box, does not start unloading and leaves the form loaded.
        update(QStringLiteral("DET_GetLearningIsOn=0"));
        f.tmrTimeout_Timer();
        EXPECT_EQ(dialogs.boxes.size(), 3u);
        EXPECT_FALSE(f.tmrUnload.isEnabled());
        EXPECT_EQ(host().Loaded(), &f);
    });
}

TEST_F(LocalizeLearnCommands, TheButtonOpensItWithItsCaptionAndTheCompareClosesItOnceTheDeviceReports) {
    bool stillOpen = false, closed = false;
    // onModal replaces the modal loop, so the whole exchange runs inside the window's button call.
    dialogs.onModal = [&](QDialog& d) {
        auto& f = dynamic_cast<frmLocalizeLearn&>(d);
        int ended = 0;
        QObject::connect(&f, &QDialog::finished, [&ended] { ++ended; });
        EXPECT_EQ(f.windowTitle(), QStringLiteral("NIVARO - Train"));
        f.txtLocNumberOfHoles->setText(QStringLiteral("2"));
        f.txtLocTime(0)->setText(QStringLiteral("10"));
        f.txtLocTime(1)->setText(QStringLiteral("20"));
        f.cmdLocParameterAssume->click();
        EXPECT_EQ(sentCodes(), std::vector<int>{0x85});
        // The device still reports its old windows: the dialog waits.
        timers.advanceMs(1000);
        stillOpen = ended == 0 && window().tmrCompareLocalizeSet.isEnabled();
        // These are the same windows that were sent for 10 s and 20 s; once they match, the
        // compare timer ends the run within 100 ms.
        update(QStringLiteral("DET_GetSuckTime1Min=500 DET_GetSuckTime1Max=1500 DET_GetSuckTime2Min=1501 "
                              "DET_GetSuckTime2Max=2500 DET_GetSuckTime3Min=0 DET_GetSuckTime3Max=0"));
        timers.advanceMs(100);
        closed = ended == 1 && !window().tmrCompareLocalizeSet.isEnabled();
        return int(QDialog::Rejected);
    };
    window().cmdShowLocLearnMode_Click(0);
    dialogs.onModal = {};
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(closed);
    EXPECT_EQ(host().Loaded(), nullptr);
    // After release the window no longer points to the dialog's inputs.
    EXPECT_EQ(window().localizeLearnInputs, nullptr);
}

TEST_F(LocalizeLearnCommands, WithADecimalCommaTheSameWindowsAndVoltagesGoOut) {
    // With a German locale, shown values use a decimal comma, but typed points and commas both
    // read the same.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    update(QStringLiteral("DET_GetLearningIsOn=0"));
    open(0, [&](frmLocalizeLearn& f) {
        EXPECT_EQ(f.txtLocTime(0)->text(), QStringLiteral("5,0"));
        EXPECT_EQ(f.txtSuckFanVoltage->text(), QStringLiteral("10,5"));
        EXPECT_EQ(f.txtSuckFanVoltage->toolTip(), QStringLiteral("9 - 13,5 V"));
        f.txtLocNumberOfHoles->setText(QStringLiteral("2"));
        f.txtLocTime(0)->setText(QStringLiteral("10,0"));
        f.txtLocTime(1)->setText(QStringLiteral("20.0"));
        f.cmdLocParameterAssume->click();
        const std::vector<Bytes> sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        // The comma time "10,0" gives the same 1500 and 1501 as the point case.
        EXPECT_EQ(word(sent[0], 6), 1500);
        EXPECT_EQ(word(sent[0], 12), 1501);
        EXPECT_EQ(word(sent[0], 30), 10500);
        EXPECT_EQ(f.txtLocTime(1)->text(), QStringLiteral("20,0"));
    });
    // The default locale is reset so that later tests format with points again.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
