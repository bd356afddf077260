/*
 * Tests two shared dialogs: the log-data window and the access-code prompt. The window starts with
 * "....." placeholders, and showing it turns logging on. Quitting or closing turns logging off and
 * restores the placeholders, and the writing sign stays up for 200 ms after the last write. The
 * prompt tests call frmPControl::Ask through a DialogRecorder, whose onModal hook types an entry
 * and presses OK, and a ScopedRegistry that holds the AccessCode setting. They check which codes
 * pass, that a wrong code only beeps, that an invalid setting refuses everything with one box, and
 * that the code never reaches the log output.
 */
#include "plugins/common/frm_log_data.h"
#include "plugins/common/frm_p_control.h"

#include "platform/registry.h"
#include "platform/settings_store.h"
#include "testsupport/test_support.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// True only when both second legends, the date and time labels, the eight value legends and the
// first eight values show five dots, and value labels 8 to 15 are empty; so lblValue has at least
// 16 entries and its upper half stays blank.
bool allPlaceholders(const frmLogData& w) {
    const QString dots = QStringLiteral(".....");
    bool ok = w.lblLogDataLegend[1]->text() == dots && w.lblLogMessageLegend[1]->text() == dots &&
              w.lblDateAndTimeLegend->text() == dots && w.lblDateAndTime->text() == dots;
    for (int i = 0; i < 8; ++i)
        ok = ok && w.lblValueLegend[i]->text() == dots && w.lblValue[i]->text() == dots &&
             w.lblValue[i + 8]->text().isEmpty();
    return ok;
}

} // namespace

TEST(LogDataWindow, LoadsWithPlaceholdersAndClosingEndsLogging) {
    frmLogData w;
    EXPECT_TRUE(allPlaceholders(w));
    // Idle state: the writing image is hidden and the plain picture is shown; ShowWritingData
    // swaps the two.
    EXPECT_TRUE(w.imaWritingData->isHidden());
    EXPECT_FALSE(w.picWritingData->isHidden());
    EXPECT_FALSE(w.LoggingOn());
    EXPECT_EQ(w.chkFastestIntervall->text(), QStringLiteral("Fastest logging interval"));
    EXPECT_EQ(w.cmdCancel->text(), QStringLiteral("Quit"));

    // Opened and written to, then quit: the marker is empty and a reopening shows the dots.
    w.lblWindowIdentString->setText(QStringLiteral("1"));
    // The ident label is filled before show(); showing the window is what makes LoggingOn() true.
    w.show();
    EXPECT_TRUE(w.LoggingOn());
    w.lblValue[0]->setText(QStringLiteral("0.123"));
    w.lblLogDataLegend[1]->setText(QStringLiteral("Almira_1_20070704_Data.log"));
    w.chkFastestIntervall->setChecked(true);
    w.ShowWritingData();
    // Quit resets everything at once, including the writing sign that ShowWritingData just raised,
    // so nothing waits for the 200 ms timer.
    w.cmdCancel->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.LoggingOn());
    EXPECT_TRUE(allPlaceholders(w));
    EXPECT_FALSE(w.chkFastestIntervall->isChecked());
    EXPECT_TRUE(w.imaWritingData->isHidden());

    // The close box does the same.
    w.lblWindowIdentString->setText(QStringLiteral("1"));
    w.show();
    // The close event ends logging just as Quit does.
    w.close();
    EXPECT_FALSE(w.LoggingOn());
}

TEST(LogDataWindow, WritingSignStaysFor200msAfterTheLastWrite) {
    frmLogData w;
    EXPECT_EQ(w.tmrWritingData->interval(), 200);
    w.ShowWritingData();
    EXPECT_FALSE(w.imaWritingData->isHidden());
    // The picture has the same size as the label it sits in.
    EXPECT_EQ(w.imaWritingData->pixmap().size(), w.imaWritingData->size()) << "the sign has its picture";
    EXPECT_TRUE(w.picWritingData->isHidden());
    QTest::qWait(150);
    w.ShowWritingData(); // starts the interval again
    QTest::qWait(120);
    EXPECT_FALSE(w.imaWritingData->isHidden()); // 270 ms after the first write
    // The second write at 150 ms restarted the timer, which was then due at 350 ms; by 430 ms it
    // has fired, and it does not stay active afterwards.
    QTest::qWait(160);
    EXPECT_TRUE(w.imaWritingData->isHidden());
    EXPECT_FALSE(w.picWritingData->isHidden());
    EXPECT_FALSE(w.tmrWritingData->isActive());
}

namespace {

// Types `entry` into the prompt and presses OK; records what the box held afterwards.
struct PromptRun {
    bool accepted = false;
    QString leftInBox;
    // Number of beeps the recorder counted during the Ask call.
    int beeps = 0;
    std::vector<testsupport::DialogRecorder::Box> boxes;
};

PromptRun runPrompt(const QString& entry) {
    testsupport::DialogRecorder dialogs;
    PromptRun run;
    // The hook replaces the modal run: it types the entry, clicks OK and reads the box back
    // afterwards, which shows whether OK cleared it; prompt.result() is returned as the dialog's
    // result, so Ask sees acceptance or refusal as if a user had acted.
    dialogs.onModal = [&](QDialog& d) {
        auto& prompt = dynamic_cast<frmPControl&>(d);
        prompt.txtPC->setText(entry);
        prompt.cmdOK->click();
        run.leftInBox = prompt.txtPC->text();
        return prompt.result();
    };
    // The title passed here is the one the warning box must carry.
    run.accepted = frmPControl::Ask(nullptr, QStringLiteral("VESTRA ALMIRA"));
    run.beeps = dialogs.beeps;
    run.boxes = dialogs.boxes;
    return run;
}

} // namespace

// With no setting, only 4711 passes: a wrong length, letters or spaces are refused. A configured
// code replaces it, so 4711 fails against 8362. Spaces around the stored setting are ignored, and
// digits of other scripts are not accepted.
TEST(AccessCodePrompt, TheConfiguredCodePassesAnythingElseBeeps) {
    struct Case {
        const char* configured; // nullptr: not set
        const char* entry;
        bool accepted;
    };
    const Case cases[] = {
        {nullptr, "4711", true},   {nullptr, "47110", false},
        {nullptr, "47111", false}, {nullptr, "471", false},
        {nullptr, "", false},      {nullptr, "471a", false},
        {nullptr, "a711", false},  {nullptr, " 711", false},
        {nullptr, "4712", false},  {nullptr, "1147", false},
        {"8362", "8362", true},    {"8362", "4711", false},
        {"8362", "836", false},    {" 8362 ", "8362", true},
        {"8362", "٨٣٦٢", false}, // digits of another script
    };
    for (const auto& c : cases) {
        // A fresh registry for each case, so a setting written for one case cannot leak into the
        // next.
        testsupport::ScopedRegistry registry;
        if (c.configured) {
            ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QString::fromLatin1(platform::kTolvadKey),
                                 QStringLiteral("AccessCode"), QString::fromUtf8(c.configured)));
        }
        const PromptRun run = runPrompt(QString::fromUtf8(c.entry));
        EXPECT_EQ(run.accepted, c.accepted) << c.entry << " / " << (c.configured ? c.configured : "-");
        // A refusal beeps exactly once; an acceptance never beeps.
        EXPECT_EQ(run.beeps, c.accepted ? 0 : 1) << c.entry;
        // The entry is cleared whether it passed or not.
        EXPECT_TRUE(run.leftInBox.isEmpty()) << c.entry;
        EXPECT_TRUE(run.boxes.empty()) << c.entry; // a wrong code only beeps
    }
}

TEST(AccessCodePrompt, AnInvalidSettingRefusesEveryCodeAndSaysSo) {
    // An administrator's code that is not four digits never falls back to the default.
    const char* const settings[] = {"83a2", "12345", "", "471", "٤٧١١"};
    for (const char* setting : settings) {
        testsupport::ScopedRegistry registry;
        ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QString::fromLatin1(platform::kTolvadKey),
                             QStringLiteral("AccessCode"), QString::fromUtf8(setting)));
        // The entries include the stored setting itself, so even typing it back fails.
        for (const QString& entry : {QStringLiteral("4711"), QString::fromUtf8(setting),
                                     QStringLiteral("8320"), QStringLiteral("1234")}) {
            const PromptRun run = runPrompt(entry);
            EXPECT_FALSE(run.accepted) << setting << " / " << entry.toStdString();
            EXPECT_TRUE(run.leftInBox.isEmpty());
            // An invalid setting is reported by exactly one box per Ask call, whatever the entry.
            ASSERT_EQ(run.boxes.size(), 1u) << setting << " / " << entry.toStdString();
            EXPECT_EQ(run.boxes[0].prompt.toStdString(),
                      "The setting AccessCode is invalid: it must be four digits. No access code is "
                      "accepted.");
            EXPECT_EQ(run.boxes[0].style, vbExclamation | vbOKOnly);
            EXPECT_EQ(run.boxes[0].title, QStringLiteral("VESTRA ALMIRA"));
        }
    }
}

TEST(AccessCodePrompt, ClosingThePromptRefusesAndTheEntryStaysHidden) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs; // closes every modal form
    // Closing without OK refuses and does not beep.
    EXPECT_FALSE(frmPControl::Ask(nullptr, QStringLiteral("VESTRA ALMIRA")));
    EXPECT_EQ(dialogs.beeps, 0);

    frmPControl prompt;
    EXPECT_EQ(prompt.txtPC->echoMode(), QLineEdit::Password);
    // The box takes up to 10 characters although codes have four digits, so entries such as 47110
    // reach the check and are refused there.
    EXPECT_EQ(prompt.txtPC->maxLength(), 10);
    EXPECT_TRUE(prompt.cmdOK->isDefault());
    EXPECT_TRUE(prompt.txtPC->text().isEmpty()); // never shows the code
    EXPECT_EQ(prompt.tmrBlink->interval(), 1500);

    // The key blinks: the two pictures take turns.
    const bool firstShown = !prompt.imaKey[0]->isHidden();
    EXPECT_TRUE(firstShown);
    // Emitting timeout directly runs the blink step at once instead of waiting 1500 ms; afterwards
    // exactly one of the two key pictures is shown.
    QMetaObject::invokeMethod(prompt.tmrBlink, "timeout", Qt::DirectConnection);
    EXPECT_NE(prompt.imaKey[0]->isHidden(), prompt.imaKey[1]->isHidden());
}

TEST(AccessCodePrompt, TheCodeIsWrittenNowhere) {
    testsupport::ScopedRegistry registry;
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QString::fromLatin1(platform::kTolvadKey),
                         QStringLiteral("AccessCode"), QStringLiteral("9157")));
    QStringList messages;
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture; it
    // reaches the list through this static pointer.
    static QStringList* sink = nullptr;
    sink = &messages;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });
    // Both an accepted run and a refused run are captured, and no message from either may contain
    // the configured code.
    EXPECT_TRUE(runPrompt(QStringLiteral("9157")).accepted);
    EXPECT_FALSE(runPrompt(QStringLiteral("9158")).accepted);
    // The earlier handler is restored before checking, so later tests log as usual.
    qInstallMessageHandler(previous);
    for (const auto& m : messages)
        EXPECT_FALSE(m.contains(QStringLiteral("9157"))) << m.toStdString();
}

TEST(AccessCodePrompt, AnOwnerThatGoesAwayWhileThePromptIsOpenRefuses) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    auto* owner = new QWidget;
    dialogs.onModal = [&](QDialog& d) {
        auto& prompt = dynamic_cast<frmPControl&>(d);
        prompt.txtPC->setText(QStringLiteral("4711"));
        delete owner; // takes the prompt with it
        // Even with the default code typed, Ask must return false once its owner and the prompt
        // are gone.
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(frmPControl::Ask(owner, QStringLiteral("VESTRA ALMIRA")));
}

TEST(LogDataWindow, NineValueRowsWithUnitsForDeviceSeven) {
    // NineWithUnits gives nine rows, each with a legend and a unit; OneWithUnits keeps eight,
    // leaves lblValueLegend[8] null and hides lblValue[8].
    frmLogData w(nullptr, frmLogData::Columns::NineWithUnits);
    EXPECT_EQ(w.valueRows(), 9);
    const QString dots = QStringLiteral(".....");
    for (int i = 0; i < 9; ++i) {
        ASSERT_NE(w.lblValueLegend[std::size_t(i)], nullptr) << i;
        ASSERT_NE(w.lblValueUnit[std::size_t(i)], nullptr) << i;
        EXPECT_EQ(w.lblValue[std::size_t(i)]->text(), dots) << i;
        EXPECT_FALSE(w.lblValue[std::size_t(i)]->isHidden()) << i;
    }
    // The ninth row lies below the eighth, in the same column.
    EXPECT_EQ(w.lblValue[8]->x(), w.lblValue[7]->x());
    EXPECT_GT(w.lblValue[8]->y(), w.lblValue[7]->y());
    // The second frame starts at or below the bottom of the first, so the extra row does not run
    // into it.
    EXPECT_GE(w.fraLogData[1]->y(), w.fraLogData[0]->geometry().bottom());
    w.lblValue[8]->setText(QStringLiteral("1"));
    w.lblWindowIdentString->setText(QStringLiteral("1"));
    w.show();
    w.close();
    // Closing also resets the ninth value to dots.
    EXPECT_EQ(w.lblValue[8]->text(), dots);

    frmLogData eight(nullptr, frmLogData::Columns::OneWithUnits);
    EXPECT_EQ(eight.valueRows(), 8);
    EXPECT_EQ(eight.lblValueLegend[8], nullptr);
    EXPECT_TRUE(eight.lblValue[8]->isHidden());
}
