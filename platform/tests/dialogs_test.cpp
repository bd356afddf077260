/*
 * Tests the dialog seam and Qt's own texts: while a DialogRecorder lives, it takes every MsgBox,
 * ExecModal and Beep, and SetQtLanguage switches the real boxes' button words among languages 1 to
 * 4, with English for every other number or a failed load.
 */
#include "platform/dialogs.h"
#include "platform/qt_language.h"
#include "testsupport/qt_texts.h"
#include "testsupport/test_support.h"

#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DialogSeam, RecorderAnswersAndRestores) {
    {
        testsupport::DialogRecorder rec;
        // Queued answers are used in order: the first box gets vbNo, and the second, with none
        // left, returns vbOK.
        rec.answers.push_back(vbNo);
        EXPECT_EQ(platform::MsgBox(QStringLiteral("Really?"), vbYesNo | vbQuestion, QStringLiteral("T")),
                  vbNo);
        EXPECT_EQ(platform::MsgBox(QStringLiteral("Done")), vbOK);
        ASSERT_EQ(rec.boxes.size(), 2u);
        EXPECT_EQ(rec.boxes[0].style, vbYesNo | vbQuestion);
        EXPECT_EQ(rec.prompts(), (QStringList{QStringLiteral("Really?"), QStringLiteral("Done")}));
        QDialog d;
        // Under the recorder a modal dialog is never shown and comes back Rejected.
        EXPECT_EQ(platform::ExecModal(d), int(QDialog::Rejected));
        platform::Beep();
        EXPECT_EQ(rec.beeps, 1);
    }
    // Nested recorders restore the outer one.
    testsupport::DialogRecorder outer;
    {
        testsupport::DialogRecorder inner;
        // This box goes only to the inner recorder.
        platform::MsgBox(QStringLiteral("inner"));
        EXPECT_EQ(inner.boxes.size(), 1u);
    }
    platform::MsgBox(QStringLiteral("outer"));
    // One box only: the inner one never reached the outer recorder.
    EXPECT_EQ(outer.boxes.size(), 1u);
}

// The real box (not the tests' recorder) speaks the language Qt was given: Qt's own words.
TEST(QtLanguage, RealBoxesSayYesAndNoInTheProgramsLanguage) {
    // Needs Qt's translation files installed; without them the rest would only compare English.
    ASSERT_TRUE(testsupport::QtTranslationsInstalled());
    struct Case {
        int language;
        QStringList yesNo;
        QStringList abortRetryIgnore;
    };
    const Case cases[] = {
        {1, {"Ja", "Nein"}, {"Abbrechen", "Wiederholen", "Ignorieren"}},
        {3, {"Oui", "Non"}, {"Abandonner", "Réessayer", "Ignorer"}},
        {4, {"Ja", "Nee"}, {"Afbreken", "Opnieuw proberen", "Negeren"}},
        {2, {"Yes", "No"}, {"Abort", "Retry", "Ignore"}},
        // Numbers without a language of their own: the programs map them first; here English.
        {0, {"Yes", "No"}, {"Abort", "Retry", "Ignore"}},
        {7, {"Yes", "No"}, {"Abort", "Retry", "Ignore"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_TRUE(platform::SetQtLanguage(c.language));
        // Numbers outside 1..4 still set Qt and report 2: both 0 and 7 give English.
        EXPECT_EQ(platform::QtLanguage(), c.language >= 1 && c.language <= 4 ? c.language : 2);
        EXPECT_EQ(testsupport::RealMessageBoxButtons(vbYesNo | vbQuestion), c.yesNo);
        EXPECT_EQ(testsupport::RealMessageBoxButtons(vbAbortRetryIgnore), c.abortRetryIgnore);
    }
    // German after French: only the newest language's texts are in.
    platform::SetQtLanguage(3);
    platform::SetQtLanguage(1);
    // "Abbrechen" for Cancel shows the German texts replaced the French ones instead of being
    // added to them.
    EXPECT_EQ(testsupport::RealMessageBoxButtons(vbOKCancel), (QStringList{"OK", "Abbrechen"}));
    // Back to English so later tests see Qt's default words.
    platform::SetQtLanguage(2);
}

TEST(QtLanguage, MissingTranslationsLeaveTheBoxesEnglishWithoutAWord) {
    testsupport::DialogRecorder dialogs;
    QTemporaryDir empty;
    ASSERT_TRUE(platform::SetQtLanguage(3));
    // A folder without translation files makes the switch fail; the language falls back to 2 and
    // the French texts are taken out as well.
    EXPECT_FALSE(platform::SetQtLanguage(1, empty.path()));
    EXPECT_EQ(platform::QtLanguage(), 2);
    EXPECT_EQ(testsupport::RealMessageBoxButtons(vbYesNo), (QStringList{"Yes", "No"}))
        << "the French texts are out as well";
    // The failure shows no message box.
    EXPECT_TRUE(dialogs.boxes.empty());
    // With the default folder, German loads again after the failure.
    EXPECT_TRUE(platform::SetQtLanguage(1));
    EXPECT_EQ(testsupport::RealMessageBoxButtons(vbYesNo), (QStringList{"Ja", "Nein"}));
    platform::SetQtLanguage(2);
}
