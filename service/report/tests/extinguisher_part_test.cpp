// Section 2 of the protocol report on a device window given as tables.
#include "service/base/globals.h"
#include "service/report/protocol_extinguisher_part.h"
#include "service/report/tests/window_tables.h"
#include "testsupport/test_support.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace reporttest;
using report::BuildProtocolExtinguisherPart;

// Seven blanks that open every line of the section. Each expected line and find() put them first,
// so a row here is compared as the text after these seven columns.
const QString kMargin(7, QLatin1Char(' '));

// Builds section 2 from a window held as tables, plus settings values and device features. Each
// test changes only the part it checks before calling build().
class ExtinguisherPartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting the globals first keeps one test's global state from reaching the next.
        ResetQuendaGlobals();
        // The German default locale is why 1500.5 prints as "1500,5 Ohm" and 2200.25 as "2200,25
        // Ohm". TearDown puts the C locale back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // One beta value per sensor, in sensor order. They are printed only when at least one
        // HasNTC entry is set.
        values.beta = {3977, 3950, 4100, 3380, 3435};
        values.alarmResistor = 1500.5f;
        values.normalResistor = 4700;
        values.tolerance = 10;
        // All ten modules get serial 20000000 + m and numbers that end in m, so m = 2 gives
        // "0300.01.002" and "0400.002.002". The numbers show which column a module landed in.
        for (int m = 0; m < 10; ++m) {
            report::ModuleValues& e = values.modules[std::size_t(m)];
            e.serial = 20000000 + m;
            e.online = 1;
            e.software = U("0300.01.00%1").arg(m);
            e.parameter = U("0400.002.00%1").arg(m);
            e.alarmResistor = 820;
            e.normalResistor = 2200.25f;
            e.tolerance = 5;
            // With a manual line, a module's resistor rows carry values. The test that clears it
            // for module 10 gets single blanks instead.
            features.ExtHasManualActivationLine[std::size_t(m)] = true;
        }
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // Writes the serial label of each given module as 20000000 + m, the same serial the values
    // hold. Modules not given keep whatever the window table has.
    void present(std::initializer_list<int> modules) {
        for (int m : modules)
            window.set("lblExtSerialNo", m, QString::number(20000000 + m));
    }
    // Every call here expects the build to succeed. The failing case calls
    // BuildProtocolExtinguisherPart directly, so it gets no extra failure from this check.
    QStringList build() {
        const auto section = BuildProtocolExtinguisherPart(window, values, features);
        EXPECT_TRUE(section.has_value());
        return LinesOf(section);
    }
    // Returns the index of the first line that starts with the margin plus `start`, or -1 when no
    // line does.
    static int find(const QStringList& lines, const QString& start) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(kMargin + start))
                return i;
        return -1;
    }

    // Records each message box shown during a test, so tests can check that none appeared.
    testsupport::DialogRecorder dialogs;
    TableSource window = GermanWindow();
    report::SettingsValues values;
    display::DeviceFeatures features;
};

// No sensor and no present module. The section holds only the head, the settings heading and the
// manual-release block, followed by blank lines.
TEST_F(ExtinguisherPartTest, WithoutModulesNoExtinguishingHeading) {
    window.title = U("VESTRA TARVEN [13.12.2026 10:00:00] ") + QString(60, QLatin1Char('#'));
    const QStringList lines = build();
    // A section is always 80 lines, however little it holds.
    ASSERT_EQ(lines.size(), 80);
    EXPECT_EQ(lines[0], kMargin + QString(84, QLatin1Char('-')));
    EXPECT_EQ(lines[1], kMargin + window.title.left(84));
    EXPECT_EQ(lines[2], kMargin);
    // This device line comes from the window's labels, not from the settings values.
    EXPECT_EQ(lines[3],
              kMargin + U("Serien Nr.: 12345678   Software Nr.: 1234.05.007   Parameter Nr.: 0123.005.009"));
    EXPECT_EQ(lines[4], kMargin);
    // The German settings heading is 40 characters over 40 dashes.
    EXPECT_EQ(lines[5], kMargin + U("VESTRA TARVEN - Erweiterte Einstellungen"));
    EXPECT_EQ(lines[6], kMargin + QString(40, QLatin1Char('-')));
    // No sensor: the manual release follows the underline.
    EXPECT_EQ(lines[7], Row({{U("Einstellungen Handauslösung:"), 40}}));
    // In the settings block the label column is 33 wide and the value column 20.
    EXPECT_EQ(lines[8], Row({{U("Alarmwiderstand"), 33}, {U("1500,5 Ohm"), 20}}));
    EXPECT_EQ(lines[9], Row({{U("Normalwiderstand"), 33}, {U("4700 Ohm"), 20}}));
    EXPECT_EQ(lines[10], Row({{U("Widerstandstoleranz"), 33}, {U("10 %"), 20}}));
    for (int i = 11; i < 80; ++i)
        EXPECT_EQ(lines[i], kMargin) << i;
}

// A single sensor with an NTC is enough to print the beta values of all five sensors.
TEST_F(ExtinguisherPartTest, BetaValuesOfEverySensorWhenAnyIsPresent) {
    features.HasNTC = {false, false, true, false, false};
    const QStringList lines = build();
    // A header row of sensor numbers, each 10 wide after the 33-wide label. The value row below
    // leaves the label column empty.
    EXPECT_EQ(lines[7], Row({{U("Einstellungen Beta-Werte:"), 33},
                             {U("1"), 10},
                             {U("2"), 10},
                             {U("3"), 10},
                             {U("4"), 10},
                             {U("5"), 10}}));
    EXPECT_EQ(lines[8], Row({{QString(), 33},
                             {U("3977"), 10},
                             {U("3950"), 10},
                             {U("4100"), 10},
                             {U("3380"), 10},
                             {U("3435"), 10}}));
    EXPECT_EQ(lines[9], kMargin);
    EXPECT_EQ(lines[10], Row({{U("Einstellungen Handauslösung:"), 40}}));
}

// Every sensor, single-hole detection and all ten modules: the largest section this code can
// build. It must still fit the 80 lines.
TEST_F(ExtinguisherPartTest, TheFullestLayout) {
    features.HasNTC.fill(true);
    features.HasSingleHoleDetection = true;
    present({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const QStringList lines = build();
    ASSERT_EQ(lines.size(), 80);
    EXPECT_EQ(lines[15], Row({{U("NIVARO"), 6}}));
    EXPECT_EQ(lines[16], kMargin + U("------"));
    // These timing values keep a point under the German locale, unlike the resistor values.
    EXPECT_EQ(lines[18], Row({{U(" "), 33},
                              {U("1.5 s"), 10},
                              {U("2.5 s"), 10},
                              {U("3.5 s"), 10},
                              {U("4.5 s"), 10},
                              {U("5.5 s"), 10}}));
    EXPECT_EQ(lines[20], Row({{U("Anzahl Ansaugöffnungen"), 33}, {U("5"), 10}}));
    EXPECT_EQ(lines[23], Row({{U("Ansauglüfter"), 33}, {U("9.5 V"), 10}}));
    EXPECT_EQ(lines[25], kMargin + U("Buselemente"));
    EXPECT_EQ(lines[26], kMargin + U("-----------"));
    // Modules go in rows of three. Each block has 11 rows plus two blank lines, so blocks start 13
    // lines apart: 27, 40, 53 and 66. The width is 33 + 3 × 17 = 84.
    for (int first : {27, 40, 53}) {
        // Three modules make a row of exactly 84 characters.
        EXPECT_EQ(lines[first].size() - 7, 84) << first;
        EXPECT_EQ(lines[first + 11], kMargin);
        EXPECT_EQ(lines[first + 12], kMargin);
    }
    EXPECT_EQ(lines[27],
              Row({{U("Serien Nr."), 33}, {U("20000000"), 17}, {U("20000001"), 17}, {U("20000002"), 17}}));
    // The tenth module stands alone in the fourth block at 66. Its last row is 66 + 10 = 76, which
    // leaves 77 to 79 blank.
    EXPECT_EQ(lines[66], Row({{U("Serien Nr."), 33}, {U("20000009"), 17}}));
    EXPECT_EQ(lines[76], Row({{U("Widerstandstoleranz"), 33}, {U("5 %"), 17}}));
    for (int i = 77; i < 80; ++i)
        EXPECT_EQ(lines[i], kMargin) << i;
}

// Modules at indices 0 and 2 fill adjacent columns; the absent module 2 leaves no empty column
// between them.
TEST_F(ExtinguisherPartTest, ModulesOneAndThreeStandSideBySide) {
    present({0, 2});
    // Offline prints "-". Only a failure state of 3 prints "X", so 1 prints "-"; a blocked state
    // of 2 also prints "-".
    values.modules[2].online = 0;
    values.modules[0].ledFailure = 3;
    values.modules[2].ledFailure = 1; // flashing
    values.modules[0].ledBlocked = 2; // blinking
    // A module without ignition or cut-off relay gets a blank in that row. Module 0, with ignition
    // and released, gets "X". Module 2, with a relay, gets "-".
    values.modules[0].hasIgnition = 1;
    values.modules[0].released = 1;
    values.modules[2].hasCutOffRelay = 1;
    features.ExtIsInternal[2] = true;
    const QStringList lines = build();
    const int first = find(lines, U("Serien Nr.                       "));
    ASSERT_EQ(first, 14);
    EXPECT_EQ(lines[11], kMargin);
    EXPECT_EQ(lines[12], kMargin + U("Buselemente"));
    EXPECT_EQ(lines[13], kMargin + U("-----------"));
    const QString blank = U(" ");
    const QStringList expected{
        Row({{U("Serien Nr."), 33}, {U("20000000"), 17}, {U("20000002"), 17}}),
        Row({{U("Online"), 33}, {U("X"), 17}, {U("-"), 17}}),
        Row({{U("Störung"), 33}, {U("X"), 17}, {U("-"), 17}}),
        Row({{U("Service/Blockiert"), 33}, {U("-"), 17}, {U("-"), 17}}),
        Row({{U("Zündkreis aktiviert"), 33}, {U("X"), 17}, {blank, 17}}),
        Row({{U("Abschaltung aktiviert"), 33}, {blank, 17}, {U("-"), 17}}),
        Row({{U("Software Nr."), 33}, {U("0300.01.000"), 17}, {U("0300.01.002"), 17}}),
        Row({{U("Parameter Nr."), 33}, {U("0400.002.000"), 17}, {U("0400.002.002"), 17}}),
        // The internal module 3 has 17 blanks in the resistor rows.
        Row({{U("Alarmwiderstand"), 33}, {U("820 Ohm"), 17}, {blank, 17}}),
        Row({{U("Normalwiderstand"), 33}, {U("2200,25 Ohm"), 17}, {blank, 17}}),
        Row({{U("Widerstandstoleranz"), 33}, {U("5 %"), 17}, {blank, 17}}),
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[first + i], expected[i]) << i;
    for (int i = first + 11; i < 80; ++i)
        EXPECT_EQ(lines[i], kMargin) << i;
}

// Module index 9 is alone, so it takes the first module column. Without its manual line, each
// resistor row shows one blank 17 wide.
TEST_F(ExtinguisherPartTest, AModuleWithoutManualLinePrintsBlanksAndOnlyModuleTenIsInCellTwo) {
    present({9});
    features.ExtHasManualActivationLine[9] = false;
    const QStringList lines = build();
    EXPECT_EQ(lines[12], kMargin + U("Buselemente"));
    EXPECT_EQ(lines[14], Row({{U("Serien Nr."), 33}, {U("20000009"), 17}}));
    EXPECT_EQ(lines[22], Row({{U("Alarmwiderstand"), 33}, {U(" "), 17}}));
    EXPECT_EQ(lines[24], Row({{U("Widerstandstoleranz"), 33}, {U(" "), 17}}));
}

// An empty resistor prints "# Ohm". The rows after it and the other module's column are
// unaffected.
TEST_F(ExtinguisherPartTest, AResistorSentWithoutAValueShowsAsNotReadableAndTheRestFollows) {
    present({0, 1});
    values.normalResistor.reset();
    values.modules[1].alarmResistor.reset();
    const QStringList lines = build();
    EXPECT_EQ(lines[8], Row({{U("Alarmwiderstand"), 33}, {U("1500,5 Ohm"), 20}}));
    EXPECT_EQ(lines[9], Row({{U("Normalwiderstand"), 33}, {U("# Ohm"), 20}}));
    EXPECT_EQ(lines[10], Row({{U("Widerstandstoleranz"), 33}, {U("10 %"), 20}}));
    EXPECT_EQ(lines[22], Row({{U("Alarmwiderstand"), 33}, {U("820 Ohm"), 17}, {U("# Ohm"), 17}}));
    EXPECT_EQ(lines[23], Row({{U("Normalwiderstand"), 33}, {U("2200,25 Ohm"), 17}, {U("2200,25 Ohm"), 17}}));
}

// An empty serial label means no module is present: the build succeeds without a bus heading. Text
// that is not a number makes the whole build return no value.
TEST_F(ExtinguisherPartTest, ASerialThatIsNoNumberEndsTheBuildAndAnEmptyOneIsZero) {
    window.set("lblExtSerialNo", 4, QString());
    EXPECT_EQ(find(build(), U("Buselemente")), -1) << "not shown yet: no module";
    window.set("lblExtSerialNo", 4, U("lblExtSerialNo"));
    EXPECT_FALSE(BuildProtocolExtinguisherPart(window, values, features).has_value());
}

// The settings heading is the menu caption, underlined to its own length of 29. The bus heading is
// tab 6's caption with its last character and trailing blanks removed: "Bus elements A" becomes
// "Bus elements", with 12 dashes.
TEST_F(ExtinguisherPartTest, TheEnglishHeadingsFollowTheCaptions) {
    window.set("mnuDeviceSettings", U("VESTRA TARVEN - More settings"));
    window.tabs[6] = U("Bus elements A");
    present({3});
    const QStringList lines = build();
    EXPECT_EQ(lines[5], kMargin + U("VESTRA TARVEN - More settings"));
    EXPECT_EQ(lines[6], kMargin + QString(29, QLatin1Char('-')));
    EXPECT_EQ(lines[12], kMargin + U("Bus elements"));
    EXPECT_EQ(lines[13], kMargin + QString(12, QLatin1Char('-')));
}

} // namespace
