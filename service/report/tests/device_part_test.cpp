// Section 1 of the protocol report on a device window given as tables.
#include "service/base/globals.h"
#include "service/report/protocol_device_part.h"
#include "service/report/tests/window_tables.h"
#include "testsupport/test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;
using report::BuildProtocolDevicePart;

// Every section line starts with these seven blanks, and a row nothing was written to is exactly
// this string.
const QString kMargin(7, QLatin1Char(' '));

class DevicePartTest : public ::testing::Test {
protected:
    void SetUp() override { ResetQuendaGlobals(); }
    // Builds with fixed comment lines, expects a section, and splits it into its lines.
    QStringList build() {
        const auto section =
            BuildProtocolDevicePart(U("Jahreswartung"), U("J. Berg"), window, leds, features);
        EXPECT_TRUE(section.has_value());
        return LinesOf(section);
    }
    // The line whose legend column starts with `legend`, or "".
    static QString lineOf(const QStringList& lines, const QString& legend) {
        // The first matching line wins. Callers add a trailing blank or colon to a legend when a
        // shorter legend alone could match more than one line.
        for (const QString& line : lines)
            if (line.startsWith(kMargin + legend))
                return line;
        return QString();
    }

    // Records message boxes, so tests can check that none appeared or that exactly one did.
    testsupport::DialogRecorder dialogs;
    TableSource window = GermanWindow();
    report::DeviceLeds leds;
    display::DeviceFeatures features;
};

TEST_F(DevicePartTest, TheMinimalDeviceGivesExactlyItsLines) {
    // State 3 is lit and prints "X"; the blinking state 2 prints "-".
    leds.failure = 3;
    leds.blocked = 2; // blinking
    // A buzzer check box value of 1 turns the "Summer" row into "X".
    window.values[{U("chkBuzzer"), 0}] = 1;
    const QStringList lines = build();
    ASSERT_EQ(lines.size(), 80);
    const QString dash = U("-");
    const QStringList expected{
        kMargin + U("Jahreswartung"),
        kMargin + U("J. Berg"),
        kMargin + QString(84, QLatin1Char('-')),
        kMargin + U("VESTRA TARVEN [13.12.2026 10:00:00]"),
        kMargin,
        kMargin + U("Serien Nr.: 12345678   Software Nr.: 1234.05.007   Parameter Nr.: 0123.005.009"),
        kMargin,
        Row({{U("Zustände"), 33}}),
        kMargin + U("--------"),
        Row({{U("Störung"), 33}, {U("X"), 10}}),
        Row({{U("Service/Blockiert"), 33}, {dash, 10}}),
        Row({{U("Ausgelöst"), 33}, {dash, 10}}),
        kMargin,
        Row({{U("Hauptalarm 1"), 33}, {dash, 10}}),
        kMargin,
        Row({{QString(), 33}, {U("Detektormodul 1"), 24}}),
        Row({{U("Serien Nr."), 33}, {U("87654321"), 24}}),
        Row({{U("Software Nr."), 33}, {U("0101.02.001"), 24}}),
        Row({{U("Parameter Nr."), 33}, {U("0202.003.001"), 24}}),
        kMargin,
        Row({{U("Rauchpegel"), 33}, {U("0.100 %/m"), 24}}),
        Row({{U("Detektorzustand"), 33}, {U("100 %"), 24}}),
        Row({{U("Temperatur"), 33}, {U("20.0 °C"), 24}}),
        kMargin,
        Row({{U("Einstellungen A"), 33}}),
        kMargin + QString(15, QLatin1Char('-')),
        Row({{U("Alarmverzögerung"), 33}, {U("10 s"), 10}}),
        Row({{U("Vorwarnzeit"), 33}, {U("30 s"), 10}}),
        kMargin,
        Row({{U("Summer"), 33}, {U("X"), 10}}),
        Row({{U("Störung speichernd"), 33}, {dash, 10}}),
        kMargin,
        Row({{QString(), 33}, {U("Detektormodul 1"), 24}}),
        Row({{U("Sensibilität (Hauptalarm)"), 33}, {U("0.200 %/m"), 24}}),
        kMargin,
        Row({{U("Lüfterspannung"), 33}, {U("9.0 V"), 10}}),
    };
    // Lines past the expected list must be bare margins, so this checks all 80 rows, including the
    // unused ones.
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(lines[i], i < expected.size() ? expected[i] : kMargin) << "line " << i;
    // A normal build shows no message box.
    EXPECT_TRUE(dialogs.boxes.empty());
}

// With every feature set, the section must still fit the page, which checks how close the fullest
// section comes to the 80-row limit.
TEST_F(DevicePartTest, EveryFeatureGivesEveryLine) {
    features.HasBattery = features.HasPreAlarmDisplay = features.HasTwoDetectors = true;
    features.HasFlow = features.HasDynFlow = features.HasSingleHoleDetection = true;
    features.HasDelvari = {true, true};
    features.HasNTC = {true, true, true, true, true};
    features.AnyNTC = features.HasProgRel = true;
    const QStringList lines = build();
    ASSERT_EQ(lines.size(), 80);
    // With all 16 relay labels the section uses rows 0 to 76.
    EXPECT_NE(lines[76], kMargin);
    for (int i = 77; i < 80; ++i)
        EXPECT_EQ(lines[i], kMargin) << i;
    // The second module's column starts at character 58 after the margin.
    const QString header = Row({{QString(), 33}, {U("Detektormodul 1"), 24}, {U("Detektormodul 2"), 24}});
    // The module header appears twice: once above the detector values and once in settings A.
    EXPECT_EQ(lines.count(header), 2);
    // 0-based index 57 after the margin is 33 + 24, the widths of the legend and of the first
    // module column.
    EXPECT_EQ(header.indexOf(U("Detektormodul 2")) - 7, 57);
    EXPECT_EQ(lineOf(lines, U("Luftstrom ")), Row({{U("Luftstrom"), 33}, {U("10 %  (5.50 m/s)"), 24}}));
    EXPECT_EQ(lineOf(lines, U("Hauptalarm 2")), Row({{U("Hauptalarm 2"), 33}, {U("-"), 10}}));
    EXPECT_EQ(lineOf(lines, U("Voralarm 2")), Row({{U("Voralarm 2"), 33}, {U("-"), 10}}));
    EXPECT_EQ(lineOf(lines, U("Temperatur Sensor:")), Row({{U("Temperatur Sensor:"), 33},
                                                           {U("1"), 10},
                                                           {U("2"), 10},
                                                           {U("3"), 10},
                                                           {U("4"), 10},
                                                           {U("5"), 10}}));
    // A row with a legend and five short columns is 83 characters wide.
    EXPECT_EQ(lineOf(lines, U("Temperatur Sensor:")).size() - 7, 83);
    EXPECT_EQ(lineOf(lines, U("Einstellungen B")), Row({{U("Einstellungen B"), 33}}));
    EXPECT_EQ(lineOf(lines, U("Temperaturalarm:")).size() - 7, 83);
    EXPECT_EQ(lineOf(lines, U("UND verknüpfen")).size() - 7, 83);
}

TEST_F(DevicePartTest, MarksShortValuesAndLegends) {
    features.HasFlow = true;
    features.HasPreAlarmDisplay = true;
    leds.alarm[0] = 3;
    leds.preAlarm[0] = 2; // blinking: only a lit LED is "X"
    // The caption's last character is a blank; ChopLegend drops it, and the 33-wide column pads
    // the legend again.
    window.set("lblSmokeLevelLegend", 0, U("Rauchpegel "));
    const QStringList lines = build();
    EXPECT_EQ(lineOf(lines, U("Hauptalarm 1")), Row({{U("Hauptalarm 1"), 33}, {U("X"), 10}}));
    EXPECT_EQ(lineOf(lines, U("Voralarm 1")), Row({{U("Voralarm 1"), 33}, {U("-"), 10}}));
    EXPECT_EQ(lineOf(lines, U("Rauchpegel")), Row({{U("Rauchpegel"), 33}, {U("0.100 %/m"), 24}}));
    EXPECT_EQ(lineOf(lines, U("Rauchpegel")).mid(7, 11), U("Rauchpegel "));
    // "10 min 30 s" keeps its first ten characters, up to the blank before the unit.
    EXPECT_EQ(lineOf(lines, U("Störungsverzögerung")),
              kMargin + U("Störungsverzögerung").leftJustified(33) + U("10 min 30 "));
}

// The underline follows the caption's length, so a 6-letter caption gets 6 dashes.
TEST_F(DevicePartTest, TheEnglishStatusHeadingIsUnderlinedBySixDashes) {
    window.tabs[0] = U("Status");
    const QStringList lines = build();
    EXPECT_EQ(lines[7], Row({{U("Status"), 33}}));
    EXPECT_EQ(lines[8], kMargin + U("------"));
}

TEST_F(DevicePartTest, RelayRowsForVisibleLabelsInTheirOrder) {
    features.HasProgRel = true;
    // Relay labels 2 and 5 are hidden, so their rows are dropped and the rows after them move up.
    window.hidden = {{U("lblRelais"), 2}, {U("lblRelais"), 5}};
    // Index 1 of chkRelay2 sets the second mark in the row of relay label 1.
    window.values[{U("chkRelay2"), 1}] = 1;
    // The value 2 of chkRelay5 index 3 prints "X" just as 1 does.
    window.values[{U("chkRelay5"), 3}] = 2; // partly set counts as set
    window.values[{U("optRelay4"), 1}] = 1;
    const QStringList lines = build();
    const int first = int(lines.indexOf(lineOf(lines, U("Programmierbare Relais:"))));
    ASSERT_GT(first, 0);
    auto marks = [](std::initializer_list<const char*> m) {
        QString s;
        for (const char* x : m)
            s += U(x).leftJustified(10);
        return s;
    };
    // The rows follow kRelayRowOrder with the hidden labels dropped: 0, 1, 3, 4, 6, …
    const QStringList expected{
        kMargin + U("Hauptalarm Detektormodul 1").leftJustified(33) + marks({"-", "-", "-", "-", "-"}),
        kMargin + U("Hauptalarm Detektormodul 2").leftJustified(33) + marks({"-", "X", "-", "-", "-"}),
        kMargin + U("Voralarm Detektormodul 2").leftJustified(33) + marks({"-", "-", "-", "-", "X"}),
        kMargin + U("NIVARO 1").leftJustified(33) + marks({"-", "-", "-", "-", "-"}),
        kMargin + U("NIVARO 3").leftJustified(33) + marks({"-", "-", "-", "-", "-"}),
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[first + 1 + i], expected[i]) << i;
    EXPECT_EQ(lineOf(lines, U("UND verknüpfen")),
              kMargin + U("UND verknüpfen").leftJustified(33) + marks({"-", "-", "-", "X", "-"}));
    // The "UND verknüpfen" row follows straight after the last visible relay row.
    EXPECT_EQ(lines[first + 14],
              kMargin + U("UND verknüpfen").leftJustified(33) + marks({"-", "-", "-", "X", "-"}))
        << "two hidden labels: 14 rows";
    // Without temperature sensors nothing follows the matrix.
    EXPECT_EQ(lines[first + 15], kMargin);
}

TEST_F(DevicePartTest, DelvariOfTheSecondModuleOnlyStaysUnderItsModule) {
    features.HasTwoDetectors = true;
    features.HasDelvari = {false, true};
    // Index 2 is the second module's DELVARI check box, so "X" appears in the second module column
    // while the first stays empty.
    window.values[{U("chkDelvari"), 2}] = 1;
    const QStringList lines = build();
    EXPECT_EQ(lineOf(lines, U("DELVARI")), Row({{U("DELVARI"), 33}, {QString(), 24}, {U("X"), 24}}));

    // Without the second module its DELVARI alone gives no row.
    features.HasTwoDetectors = false;
    // The same window with one detector module gives no DELVARI line, even though the second
    // module's DELVARI flag is still set.
    EXPECT_EQ(lineOf(build(), U("DELVARI")), QString());
}

TEST_F(DevicePartTest, SensorColumnsShowADashForAMissingSensor) {
    // Only sensor 3 is present, so the other four columns print "-".
    features.HasNTC = {false, false, true, false, false};
    features.AnyNTC = true;
    const QStringList lines = build();
    const int title = int(lines.indexOf(lineOf(lines, U("Temperatur Sensor:"))));
    ASSERT_GT(title, 0);
    EXPECT_EQ(
        lines[title + 1],
        Row({{QString(), 33}, {U("-"), 10}, {U("-"), 10}, {U("22.0 °C"), 10}, {U("-"), 10}, {U("-"), 10}}));
    EXPECT_EQ(lines[title + 2], kMargin);
    // The settings-B block comes with the sensors, without the relay matrix.
    const int alarms = int(lines.indexOf(lineOf(lines, U("Temperaturalarm:"))));
    ASSERT_GT(alarms, 0);
    // The settings-B heading sits two rows above the alarm legend: the heading, then an empty row.
    EXPECT_EQ(lines[alarms - 2], Row({{U("Einstellungen B"), 33}}));
    EXPECT_EQ(
        lines[alarms + 1],
        Row({{QString(), 33}, {U("-"), 10}, {U("-"), 10}, {U("62.0 °C"), 10}, {U("-"), 10}, {U("-"), 10}}));
}

TEST_F(DevicePartTest, AnEmptySmokeLegendEndsTheBuild) {
    // An empty legend cannot be chopped, so the build returns nothing instead of a partial
    // section.
    window.set("lblChamberLegend", 0, QString());
    EXPECT_FALSE(BuildProtocolDevicePart(QString(), QString(), window, leds, features).has_value());
}

TEST_F(DevicePartTest, AnOverlongBoardNumberIsRefusedAloneAndTheBuildGoesOn) {
    // 90 characters exceed the 84-character print area.
    window.set("lblSerialNo", 0, QString(90, QLatin1Char('9')));
    const QStringList lines = build();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, U("Spaltenbreite überschreitet Druckbereich"));
    // Only the serial number's column is empty, and the following legend moves up to close the
    // gap.
    EXPECT_EQ(lines[5], kMargin + U("Serien Nr.: Software Nr.: 1234.05.007   Parameter Nr.: 0123.005.009"));
    // The section still has all 80 lines.
    EXPECT_EQ(lines.size(), 80);
}

} // namespace
