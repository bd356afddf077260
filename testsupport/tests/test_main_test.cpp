// The shared test main: a box or dialog that a test leaves unanswered fails that test at once,
// naming the box, and gets a harmless answer so that the test runs on instead of hanging.
#include "platform/dialogs.h"
#include "testsupport/test_support.h"

#include <QDialog>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
// EXPECT_NONFATAL_FAILURE's statement may only reach statics.
int style = 0;
int answer = 0;
QString text;
QDialog* dialog = nullptr;
} // namespace

// Each button style is paired with the answer the test main gives when nobody answers it: the
// cancelling or negative button where the style has one (Cancel, Abort, No), and OK for an OK-only
// box.
TEST(TestMain, UnansweredMessageBoxFailsWithItsTextAndGetsAHarmlessAnswer) {
    const struct {
        int style;
        int answer;
    } cases[] = {
        {vbOKOnly | vbCritical, vbOK}, {vbOKCancel, vbCancel},       {vbAbortRetryIgnore, vbAbort},
        {vbYesNoCancel, vbCancel},     {vbYesNo | vbQuestion, vbNo}, {vbRetryCancel, vbCancel},
    };
    for (const auto& c : cases) {
        style = c.style;
        // Reset before each call, so that the answer checked below can only be the one this call
        // returned.
        answer = 0;
        EXPECT_NONFATAL_FAILURE(answer = platform::MsgBox(QStringLiteral("Port 3 is not available."), style,
                                                          QStringLiteral("Tolvad3")),
                                "Unanswered message box \"Port 3 is not available.\"");
        EXPECT_EQ(answer, c.answer) << "style " << c.style;
    }
}

TEST(TestMain, UnansweredPromptsAndDialogsFailWithTheirText) {
    text = QStringLiteral("unchanged");
    EXPECT_NONFATAL_FAILURE(text = platform::InputBox(QStringLiteral("Access code"), QStringLiteral("Log"),
                                                      QStringLiteral("0000")),
                            "Unanswered input box \"Access code\"");
    // An unanswered input box gives an empty string, not the "0000" default it was offered.
    EXPECT_EQ(text, QString());
    EXPECT_NONFATAL_FAILURE(
        text = platform::GetOpenFileName(nullptr, QStringLiteral("Open data file"), QString(), QString()),
        "\"Open data file\"");
    EXPECT_EQ(text, QString());
    EXPECT_NONFATAL_FAILURE(
        text = platform::GetSaveFileName(nullptr, QStringLiteral("Save data file"), QString(), QString()),
        "\"Save data file\"");
    EXPECT_NONFATAL_FAILURE(
        text = platform::GetExistingDirectory(nullptr, QStringLiteral("Data folder"), QString()),
        "\"Data folder\"");

    QDialog d;
    d.setWindowTitle(QStringLiteral("Set alarm levels"));
    // The static pointer reaches the local dialog only for this check and is cleared again once
    // the check is done, so it never points at `d` after `d` is gone.
    dialog = &d;
    answer = -1;
    EXPECT_NONFATAL_FAILURE(answer = platform::ExecModal(*dialog),
                            "Unanswered modal dialog \"Set alarm levels\"");
    // The dialog ends as Rejected and is hidden again, so later tests do not find it still open.
    EXPECT_EQ(answer, int(QDialog::Rejected));
    EXPECT_FALSE(d.isVisible());
    dialog = nullptr;
}

TEST(TestMain, ARecorderAnswersInsteadAndPutsTheFailingDefaultBack) {
    {
        // While the recorder lives, its queued answers are given instead of failing, and a modal
        // dialog ends as Rejected without a failure; only the message box text shows up in its
        // prompts.
        testsupport::DialogRecorder dialogs;
        dialogs.answers.push_back(vbYes);
        EXPECT_EQ(platform::MsgBox(QStringLiteral("Overwrite?"), vbYesNo), vbYes);
        QDialog d;
        EXPECT_EQ(platform::ExecModal(d), int(QDialog::Rejected));
        EXPECT_EQ(dialogs.prompts(), QStringList{QStringLiteral("Overwrite?")});
    }
    // The recorder ended at the closing brace, so an unanswered box fails the test again.
    EXPECT_NONFATAL_FAILURE(platform::MsgBox(QStringLiteral("After the recorder")),
                            "Unanswered message box \"After the recorder\"");
}
