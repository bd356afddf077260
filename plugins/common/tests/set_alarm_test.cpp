/*
 * Tests how alarm-level text is parsed, the order in which a pair of levels is checked, and the
 * set-alarm form that either sends an accepted pair as a command or refuses it with a single
 * message box. The parser and check tests call the free functions directly with an explicit
 * locale. The form tests use a fixture that sets the form's texts, records each sent command and
 * each dialog box, and then drives the form through its buttons.
 */
#include "plugins/common/alarm_level_check.h"
#include "plugins/common/frm_set_alarm.h"
#include "testsupport/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Blanks around the number, a sign and an exponent are accepted, and halves round to even (9.5→10,
// 10.5→10, 11.5→12, .5→0). Text outside the 16-bit range (32768, 9e9, 1e999) still counts as
// numeric but has no value. Under English, a comma, a hex prefix, inf and nan make the text
// non-numeric.
TEST(AlarmLevelEntry, ParsesPlainNumbersStrictly) {
    struct Case {
        const char* text;
        bool numeric;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"100", true, 100},       {" 50 ", true, 50},  {"+7", true, 7},        {"-5", true, -5},
        {"9.5", true, 10},        {"10.5", true, 10},  {"11.5", true, 12},     {".5", true, 0},
        {"1e2", true, 100},       {"9e9", true, {}},   {"32767", true, 32767}, {"32768", true, {}},
        {"-32768", true, -32768}, {"1e999", true, {}}, {"", false, {}},        {" ", false, {}},
        {"a", false, {}},         {"1a", false, {}},   {"1,0", false, {}},     {"&H1", false, {}},
        {"inf", false, {}},       {"nan", false, {}},  {"1.2.3", false, {}},   {"e5", false, {}},
    };
    for (const auto& c : cases) {
        const AlarmLevelEntry e = ParseAlarmLevel(QString::fromUtf8(c.text), kEnglish);
        EXPECT_EQ(e.numeric, c.numeric) << c.text;
        ASSERT_EQ(e.value.has_value(), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_EQ(*e.value, *c.value) << c.text;
        }
    }
}

// Under German the comma is the decimal separator, so "9,5" rounds to 10 and a dot makes the text
// non-numeric.
TEST(AlarmLevelEntry, TakesTheLocalesDecimalSeparator) {
    EXPECT_EQ(ParseAlarmLevel(QStringLiteral("9,5"), kGerman).value, std::optional<std::int16_t>(10));
    EXPECT_FALSE(ParseAlarmLevel(QStringLiteral("9.5"), kGerman).numeric);
}

// The cases fix the order of the checks: numeric, then the first level's range of 10..100, then
// the second level's range, then plausibility, where the second level may not exceed the first.
// Rounding happens before the range checks, so 100.5 becomes 100 and passes, while 101.5 becomes
// 102 and fails.
TEST(AlarmLevelCheck, RunsTheChecksInOrder) {
    struct Case {
        const char* ha;
        const char* va;
        AlarmLevelCheck check;
    };
    const Case cases[] = {
        {"100", "100", AlarmLevelCheck::Ok},
        {"10", "10", AlarmLevelCheck::Ok},
        {"101", "50", AlarmLevelCheck::MainAlarmRange},
        {"9", "9", AlarmLevelCheck::MainAlarmRange},
        {"50", "60", AlarmLevelCheck::NotPlausible},
        {"50", "9", AlarmLevelCheck::ValueRange},
        {"50", "x", AlarmLevelCheck::NotNumeric},
        {"", "50", AlarmLevelCheck::NotNumeric},
        {"x", "999", AlarmLevelCheck::NotNumeric}, // the numeric test comes first
        {"9e9", "50", AlarmLevelCheck::MainAlarmRange},
        {"50", "9e9", AlarmLevelCheck::ValueRange}, // too big for 16 bits: out of range, not implausible
        {"50", "-9e9", AlarmLevelCheck::ValueRange},
        {"9.5", "9.5", AlarmLevelCheck::Ok},  // both round half to even to 10
        {"100.5", "10", AlarmLevelCheck::Ok}, // 100
        {"101.5", "10", AlarmLevelCheck::MainAlarmRange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckAlarmLevels(QString::fromUtf8(c.ha), QString::fromUtf8(c.va), kEnglish).check, c.check)
            << c.ha << " / " << c.va;
}

// The editor as a plug-in shows it: English texts from its language routine.
class SetAlarmForm : public ::testing::Test {
protected:
    // The refusal messages are compared as whole strings, so these label texts must match what the
    // expected prompts concatenate.
    SetAlarmForm() {
        form.setWindowTitle(QStringLiteral("Alarm thresholds module 2"));
        form.cmdSendAlarmLevel->setText(QStringLiteral("Assume"));
        form.cmdCancelAlarmLevel->setText(QStringLiteral("Cancel"));
        for (QLabel* l : form.lblSetAlarmLegend)
            l->setText(QStringLiteral("% bargraph level"));
        form.lblMessageString[0]->setText(QString());
        form.lblMessageString[1]->setText(QStringLiteral("Input value is not numeric!"));
        form.lblMessageString[2]->setText(QStringLiteral("Fire alarm value range exceeded! Allowed range: "));
        form.lblMessageString[3]->setText(QStringLiteral("Input values are not plausible!"));
        form.lblMessageString[4]->setText(QStringLiteral("Value range exceeded! Allowed range: "));
        QObject::connect(&form, &frmSetAlarm::NotifySend,
                         [this](const std::vector<std::uint8_t>& data) { sent.push_back(data); });
        // The command tests expect 12 as each command's first byte and 2 as its third byte.
        form.SetDetector(12, 2, 80, 40, 30);
    }

    // Each call runs the form's full check on both boxes and ends in exactly one of two outcomes:
    // a sent command or a dialog box.
    void send(const QString& ha, const QString& va) {
        form.txtHALevel->setText(ha);
        form.txtVALevel->setText(va);
        form.cmdSendAlarmLevel->click();
    }

    // Declared before form, so it is constructed before the form and destroyed after it.
    testsupport::DialogRecorder dialogs;
    frmSetAlarm form;
    std::vector<std::vector<std::uint8_t>> sent;
};

TEST_F(SetAlarmForm, SetDetectorFillsTheBoxesAndTheHiddenInfoAlarm) {
    EXPECT_EQ(form.txtHALevel->text(), "80");
    EXPECT_EQ(form.txtVALevel->text(), "40");
    // The hidden third box takes the second level (40), not the fifth argument (30).
    EXPECT_EQ(form.txtIALevel->text(), "40");
    EXPECT_EQ(form.txtHALevel->maxLength(), 3);
}

// Each command holds the two rounded levels, with the second level repeated as the last byte. For
// example, 9.5/9.5 sends 10, 10, 10.
TEST_F(SetAlarmForm, AcceptedLevelsRaiseTheCommand) {
    send(QStringLiteral("100"), QStringLiteral("100"));
    send(QStringLiteral("10"), QStringLiteral("10"));
    send(QStringLiteral("9.5"), QStringLiteral("9.5"));
    const std::vector<std::vector<std::uint8_t>> expected = {
        {12, 4, 2, 100, 100, 100}, {12, 4, 2, 10, 10, 10}, {12, 4, 2, 10, 10, 10}};
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(dialogs.boxes.empty());
}

// A range message is built from its label text followed by "10..100" and the legend. Refused
// entries stay in the boxes exactly as typed.
TEST_F(SetAlarmForm, RefusedEntriesShowOneMessageEachAndStay) {
    struct Case {
        const char* ha;
        const char* va;
        const char* message;
    };
    const Case cases[] = {
        {"101", "50", "Fire alarm value range exceeded! Allowed range: 10..100 % bargraph level"},
        {"9", "9", "Fire alarm value range exceeded! Allowed range: 10..100 % bargraph level"},
        {"50", "60", "Input values are not plausible!"},
        {"50", "9", "Value range exceeded! Allowed range: 10..100 % bargraph level"},
        {"50", "a", "Input value is not numeric!"},
        {"50", "", "Input value is not numeric!"},
        {"9e9", "50", "Fire alarm value range exceeded! Allowed range: 10..100 % bargraph level"},
    };
    for (const auto& c : cases) {
        dialogs.boxes.clear();
        send(QString::fromUtf8(c.ha), QString::fromUtf8(c.va));
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.ha << " / " << c.va;
        EXPECT_EQ(dialogs.boxes[0].prompt, QString::fromUtf8(c.message));
        EXPECT_EQ(dialogs.boxes[0].style, vbCritical | vbOKOnly);
        EXPECT_EQ(dialogs.boxes[0].title, "Alarm thresholds module 2");
        EXPECT_EQ(form.txtHALevel->text(), QString::fromUtf8(c.ha));
        EXPECT_EQ(form.txtVALevel->text(), QString::fromUtf8(c.va));
    }
    EXPECT_TRUE(sent.empty());
}

// Cancel only hides the form; it neither sends a command nor shows a box.
TEST_F(SetAlarmForm, CancelClosesWithoutACommand) {
    form.show();
    form.cmdCancelAlarmLevel->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(dialogs.boxes.empty());
}
} // namespace
