// The QVB threshold editor: the five checks in their order, the device-9 rule, the strict
// number parsing it shares with the model's editor, and the command it raises.
#include "plugins/common/form_controls.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/drelmkesqvb_alarm_levels.h"
#include "plugins/drelmkesqvb/frm_set_alarm.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using drelmkesqvb::AlarmLevelCheck;
using drelmkesqvb::frmSetAlarm;

namespace {

// Locales handed to CheckAlarmLevels. English reads a point as the decimal separator and German
// reads a comma, so the same text can parse under one locale and fail under the other.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

} // namespace

// The table fixes which result wins when several checks would fail. A non-numeric box wins over
// everything else. A value beyond 16 bits gives ValueRange even for device 9. For device 9, the
// main-alarm rule (30..100) comes before the general 10..100 range. Equal or rising values give
// NotPlausible rather than MinimumDistance. A gap of exactly 10 passes, as 30/20/10 shows.
TEST(QvbAlarmLevels, ChecksRunInTheirOrder) {
    // One row: the device number, the three box texts (main, pre and info alarm, in box order) and
    // the result expected.
    struct Case {
        int device;
        const char* ha;
        const char* va;
        const char* ia;
        AlarmLevelCheck check;
    };
    using C = AlarmLevelCheck;
    // Worked cases. For 60/55/20, 55 is 5 below 60, under the minimum gap of 10. For 29/19/9 on
    // device 9, 29 is under 30. The halves round to even: 19.5 and 20.5 become 20, 9.5 and 10.5
    // become 10, and 8.5 becomes 8, which is below 10.
    const Case cases[] = {
        {8, "60", "40", "20", C::Ok},
        {8, "100", "90", "80", C::Ok},
        {8, "30", "20", "10", C::Ok},
        {8, "60", "55", "20", C::MinimumDistance},
        {8, "60", "40", "35", C::MinimumDistance},
        {8, "50", "50", "20", C::NotPlausible},
        {8, "50", "40", "40", C::NotPlausible},
        {8, "50", "60", "20", C::NotPlausible},
        {8, "105", "40", "20", C::ValueRange},
        {8, "50", "30", "5", C::ValueRange},
        {8, "25", "15", "5", C::ValueRange},
        {9, "105", "40", "20", C::MainAlarmRange9},
        {9, "25", "15", "5", C::MainAlarmRange9}, // check 2 comes before check 4
        {9, "29", "19", "9", C::MainAlarmRange9},
        {9, "30", "20", "10", C::Ok},
        {9, "100", "25", "10", C::Ok},
        // The hidden boxes of device 9 still take part.
        {9, "60", "60", "20", C::NotPlausible},
        {9, "60", "40", "35", C::MinimumDistance},
        // Letters fail the numeric test, whatever the other boxes hold.
        {8, "abc", "40", "20", C::NotNumeric},
        {9, "999", "x", "20", C::NotNumeric},
        {8, "60", "40", "", C::NotNumeric},
        // Beyond 16 bits: out of range, even where the device-9 rule would come first.
        {8, "9e9", "40", "20", C::ValueRange},
        {9, "9e9", "40", "20", C::ValueRange},
        {8, "60", "40", "-9e9", C::ValueRange},
        // Halves to even.
        {8, "30", "19.5", "9.5", C::Ok},  // 30, 20, 10
        {8, "30", "20.5", "10.5", C::Ok}, // 30, 20, 10
        {8, "30", "20", "8.5", C::ValueRange},
    };
    // Each row runs through the same free function the editor uses, always under the English
    // locale.
    for (const Case& c : cases) {
        const auto r =
            drelmkesqvb::CheckAlarmLevels(std::int16_t(c.device), QString::fromUtf8(c.ha),
                                          QString::fromUtf8(c.va), QString::fromUtf8(c.ia), kEnglish);
        // On failure the message names the device and the three texts, so the failing row can be
        // found in the table.
        EXPECT_EQ(r.check, c.check) << c.device << ": " << c.ha << " / " << c.va << " / " << c.ia;
    }
}

// Under German the comma is the separator. "40,5" rounds to 40 (even), "9,5" to 10 and "8,5" to 8.
// The rounded numbers come back in the result even though 8 lies under the allowed range.
TEST(QvbAlarmLevels, EntriesRoundHalfToEvenWithTheLocalesSeparator) {
    const auto r = drelmkesqvb::CheckAlarmLevels(8, QStringLiteral("40,5"), QStringLiteral("9,5"),
                                                 QStringLiteral("8,5"), kGerman);
    EXPECT_EQ(r.ha, 40);
    EXPECT_EQ(r.va, 10);
    EXPECT_EQ(r.ia, 8);
    // A point under the German locale is not taken as a decimal separator, so "60.0" fails the
    // numeric test.
    EXPECT_EQ(drelmkesqvb::CheckAlarmLevels(8, QStringLiteral("60.0"), QStringLiteral("40"),
                                            QStringLiteral("20"), kGerman)
                  .check,
              AlarmLevelCheck::NotNumeric);
}

namespace {

// The editor as the plug-in prepares it: its FormLanguage writes the texts.
class QvbSetAlarmForm : public ::testing::Test {
protected:
    void SetUp() override {
        plugin.FormLanguage(2);
        form = plugin.SetAlarmWindow();
        ASSERT_NE(form, nullptr);
        form->setWindowTitle(QStringLiteral("Alarm thresholds module 1"));
        QObject::connect(form, &frmSetAlarm::NotifySend,
                         [this](const std::vector<std::uint8_t>& data) { sent.push_back(data); });
    }

    // Writes the three boxes and presses the send button. The click runs the checks and either
    // raises NotifySend or shows one message box.
    void send(const char* ha, const char* va, const char* ia) {
        form->txtHALevel->setText(QString::fromUtf8(ha));
        form->txtVALevel->setText(QString::fromUtf8(va));
        form->txtIALevel->setText(QString::fromUtf8(ia));
        form->cmdSendAlarmLevel->click();
    }

    // Collects the message boxes the editor would show, with prompt, style and title, instead of
    // showing them. It is declared first, so it exists before the plug-in is built and is
    // destroyed after it.
    testsupport::DialogRecorder dialogs;
    clsDrelmKesQVB plugin;
    frmSetAlarm* form = nullptr;
    std::vector<std::vector<std::uint8_t>> sent;
};

} // namespace

// SetDetector takes the device, the module, then the main, pre and info values, and writes the
// values into the boxes in that order.
TEST_F(QvbSetAlarmForm, SetDetectorFillsTheBoxesAndDevice9HidesTwoRows) {
    form->SetDetector(8, 1, 70, 50, 30);
    EXPECT_EQ(form->txtHALevel->text(), "70");
    EXPECT_EQ(form->txtVALevel->text(), "50");
    EXPECT_EQ(form->txtIALevel->text(), "30");
    // All three boxes hold at most three characters, centred, enough for the top value of 100.
    for (QLineEdit* box : {form->txtHALevel, form->txtVALevel, form->txtIALevel}) {
        EXPECT_EQ(box->maxLength(), 3);
        EXPECT_EQ(box->alignment(), Qt::AlignCenter);
    }
    // isHidden is read, not isVisible, because the form is never shown here and isVisible would be
    // false for every widget.
    auto shownRows = [&] {
        std::vector<bool> shown;
        for (QWidget* w :
             std::initializer_list<QWidget*>{form->txtVALevel, form->txtIALevel, form->imgVA, form->imgIA,
                                             form->lblSetAlarmLegend[1], form->lblSetAlarmLegend[2]})
            shown.push_back(!w->isHidden());
        return shown;
    };
    // For device 8 the pre- and info-alarm rows are shown. For device 9 they are hidden (boxes,
    // pictures and legends) while the main-alarm box stays.
    EXPECT_EQ(shownRows(), std::vector<bool>(6, true));
    form->SetDetector(9, 2, 60, 40, 20);
    EXPECT_EQ(shownRows(), std::vector<bool>(6, false));
    EXPECT_FALSE(form->txtHALevel->isHidden());
    // A hidden box still receives its value, which is why the device-9 cases in the first test can
    // fail on the hidden boxes.
    EXPECT_EQ(form->txtIALevel->text(), "20");
    // Switching back to device 8 shows the two rows again.
    form->SetDetector(8, 2, 60, 40, 20);
    EXPECT_EQ(shownRows(), std::vector<bool>(6, true));
}

// The command is six bytes: device, 4, module, then the main, pre and info values. For example,
// SetDetector(9, 1, …) with 30/20/10 sends {9, 4, 1, 30, 20, 10}.
TEST_F(QvbSetAlarmForm, AcceptedLevelsRaiseTheCommandAndTheEditorStaysOpen) {
    form->SetDetector(8, 2, 0, 0, 0);
    send("60", "40", "20");
    form->SetDetector(9, 1, 0, 0, 0);
    send("30", "20", "10");
    const std::vector<std::vector<std::uint8_t>> expected = {{8, 4, 2, 60, 40, 20}, {9, 4, 1, 30, 20, 10}};
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Each refusal shows exactly one critical, OK-only box under the window title, leaves the boxes as
// typed and sends nothing.
TEST_F(QvbSetAlarmForm, EachRefusalShowsItsMessageOnceAndKeepsTheEntries) {
    struct Case {
        int device;
        const char* ha;
        const char* va;
        const char* ia;
        const char* message;
    };
    const Case cases[] = {
        {8, "60", "55", "20",
         "Minimum distance between two alarm thresholds fell below! Minimum distance: 10 % bargraph level"},
        {8, "50", "50", "20", "Input values are not plausible!"},
        {8, "105", "40", "20", "Value range exceeded! Allowed range: 10..100 % bargraph level"},
        {9, "105", "40", "20", "Fire alarm value range exceeded! Allowed range: 30..100 % bargraph level"},
        {9, "25", "15", "5", "Fire alarm value range exceeded! Allowed range: 30..100 % bargraph level"},
        {8, "9e9", "40", "20", "Value range exceeded! Allowed range: 10..100 % bargraph level"},
        {8, "6o", "40", "20", "Input value is not numeric!"},
    };
    // The recorder is emptied per case, so the count of one checks each refusal alone.
    for (const Case& c : cases) {
        dialogs.boxes.clear();
        // SetDetector's zeros are overwritten by send, and only the device number matters here.
        form->SetDetector(std::int16_t(c.device), 1, 0, 0, 0);
        send(c.ha, c.va, c.ia);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.ha << " / " << c.va << " / " << c.ia;
        EXPECT_EQ(dialogs.boxes[0].prompt, QString::fromUtf8(c.message));
        EXPECT_EQ(dialogs.boxes[0].style, vbCritical | vbOKOnly);
        EXPECT_EQ(dialogs.boxes[0].title, "Alarm thresholds module 1");
        EXPECT_EQ(form->txtHALevel->text(), QString::fromUtf8(c.ha));
        EXPECT_EQ(form->txtIALevel->text(), QString::fromUtf8(c.ia));
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(QvbSetAlarmForm, DecimalEntriesRoundHalfToEven) {
    // The tests run in US English: the point is the decimal separator.
    form->SetDetector(8, 1, 0, 0, 0);
    send("30", "20", "9.5");
    send("30.5", "20", "8.5");
    const std::vector<std::vector<std::uint8_t>> expected = {{8, 4, 1, 30, 20, 10}};
    EXPECT_EQ(sent, expected);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, "Value range exceeded! Allowed range: 10..100 % bargraph level");
}

// Switching to language 1 rewrites the open editor's texts in German. The values come from
// SetDetector, and 25 is below the device-9 floor of 30.
TEST_F(QvbSetAlarmForm, GermanMessageOfTheDevice9Rule) {
    plugin.FormLanguage(1);
    form->SetDetector(9, 1, 25, 15, 5);
    form->cmdSendAlarmLevel->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt,
              QStringLiteral(
                  "Wertebereich für Hauptalarm überschritten! Erlaubter Bereich: 30..100 % Bargraphpegel"));
    EXPECT_EQ(form->cmdSendAlarmLevel->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(form->cmdCancelAlarmLevel->text(), QStringLiteral("Abbrechen"));
}

// Cancel hides the editor without running any check, so nothing is sent and no box appears.
TEST_F(QvbSetAlarmForm, CancelClosesWithoutACommand) {
    form->SetDetector(8, 1, 60, 40, 20);
    form->show();
    form->cmdCancelAlarmLevel->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Every language from 1 to 4 is checked with both layouts. An empty string means no shown widget
// is clipped or overlapping.
TEST_F(QvbSetAlarmForm, FitsInEveryLanguage) {
    for (int language = 1; language <= 4; ++language) {
        plugin.FormLanguage(language);
        for (int device : {8, 9}) {
            form->SetDetector(std::int16_t(device), 1, 60, 40, 20);
            EXPECT_EQ(testsupport::ShownLayoutProblems(*form), "")
                << "language " << language << " device " << device;
        }
    }
}
