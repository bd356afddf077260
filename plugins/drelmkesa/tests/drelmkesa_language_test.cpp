// The string table of the plug-in, the rules that pick a language block, and FormLanguage:
// the captions it writes, the texts it keeps and the one-time warning.
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/tests/family_strings.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/drelmkesa_language.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "testsupport/language_checks.h"
#include "testsupport/test_support.h"

#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <set>

namespace {
// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelmkesa.txt");
} // namespace

using drelmkesa::ChooseLanguage;

namespace {

// Pairs the string table with its list of text numbers, so the shared family checks can walk every
// language block.
constexpr plugintest::FamilyStrings kStrings{drelmkesa::kStringTable, drelmkesa::kTextNumbers};

} // namespace

// Each of the four blocks must hold exactly 87 texts, and all blocks must use the same text
// numbers.
TEST(DrelmKesaStringTable, EveryBlockHoldsTheSameEightySevenTexts) {
    plugintest::ExpectEveryBlockHoldsTheSameTexts(kStrings, 87);
}

// The thousands digit picks the block, 1 German, 2 English, 3 French and 4 Dutch, and the rest is
// the text number. The French block repeats the alarm names in reverse order at 22 to 24.
TEST(DrelmKesaStringTable, TextsAreCopiedExactly) {
    const testsupport::TableText texts[] = {
        {1000, "VESTRA BELTRO/a"},
        {2000, "VESTRA BELTRO/a"},
        {3000, "VESTRA BELTRO/a"},
        {4000, "VESTRA BELTRO/a"},
        {1003, "Laden"},
        {2004, "Exit"},
        {1040, "Sensibilität (Hauptalarm)"},
        {2040, "Sensitivity (Fire alarm)"},
        {3040, "Sensibilité (3ème seuil)"},
        {4040, "Gevoeligheid (Hoofdalarm)"},
        {2015, "Fire alarm"},
        {2016, "Action alarm"},
        {2017, "Alert alarm"},
        {3015, "Alarme 3"},
        {3022, "Alarme 3"},
        {3016, "Alarme 2"},
        {3023, "Alarme 2"},
        {3017, "Alarme 1"},
        {3024, "Alarme 1"},
        {4015, "Hoofdalarm"},
        {4023, "Vooralarm"},
        {4024, "Infoalarm"},
        {2027, "air flow"},
        {2028, "Air flow"},
        {2029, "max."},
        {2031, "setpoint"},
        {1055, "Empfang (Geräte-Initialisierung)"},
        {2055, "Reception (Device init)"},
        {1064, "Grundplatine Software Nr.:"},
        {2064, "Mainboard software No.:"},
        {2070, "Comment"},
        {1076, "Schließen"},
        {3048, "petit"},
        {3051, "très grand"},
        {3052, "Oui"},
        {3053, "Non"},
        {4049, "middel"},
        {4051, "zeer groot"},
        {4052, "Aan"},
        {4053, "Uit"},
        {3045, "DELVARI"},
        {4071, "OK"},
        {3008, "?"},
        {4009, "Info"},
        {1335, "Druck außerhalb gültigen Bereichs / Poti"},
        {2335, "Air pressure out of range / potentiometer"},
        {2336, "Air flow controller at its limit"},
        {2263, "Air flow too large"},
    };
    plugintest::ExpectTextsCopiedExactly(kStrings, texts);
}

// Numbers 1 to 4 select their own block, and every other number falls back to the 2000 block. Zero
// never sets the last flag. Any other unsupported number sets it unless the second field holds the
// same number.
TEST(DrelmKesaLanguage, BlockAndWarningRules) {
    const testsupport::LanguageRule rules[] = {
        {1, 0, 1000, false},        {2, 0, 2000, false},         {3, 0, 3000, false},
        {4, 0, 4000, false},        {0, 0, 2000, false},         {0, 7, 2000, false},
        {7, 0, 2000, true},         {7, 7, 2000, false},         {7, 1, 2000, true},
        {8, 7, 2000, true},         {-1, 0, 2000, true},         {-1, -1, 2000, false},
        {40000, 0, 2000, true},     {40000, 40000, 2000, false}, {-40000, 0, 2000, true},
        {INT32_MAX, 0, 2000, true}, {INT32_MIN, 0, 2000, true},
    };
    testsupport::ExpectLanguageRules(ChooseLanguage, rules);
}

// Each case is a sequence of numbers and the warning count it must produce. Repeating an
// unsupported number stays silent, but leaving it and coming back ({7, 1, 7}) or switching to
// another unsupported one ({7, 8}) warns again.
TEST(DrelmKesaFormLanguage, UnsupportedNumbersWarnOncePerChange) {
    const testsupport::WarningCase cases[] = {
        {{7, 7}, 1}, {{7, 1, 7}, 2},    {{0, 2, 0, 2}, 0},          {{7, 8}, 2},
        {{-1}, 1},   {{1, 2, 3, 4}, 0}, {{40000, 40000, 40000}, 1}, {{70000, 7}, 2},
    };
    testsupport::ExpectWarningsPerCase<clsDrelmKesa>(cases);
    // A new object starts afresh: its first unsupported number warns again.
    testsupport::DialogRecorder dialogs;
    {
        clsDrelmKesa first;
        first.FormLanguage(7);
    }
    clsDrelmKesa second;
    second.FormLanguage(7);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
}

// A number beyond the 16-bit range is an unsupported number like any other: English captions,
// one warning, and the report relay's call with the kept number warns no more.
TEST(DrelmKesaFormLanguage, NumberBeyondSixteenBitsIsEnglishNotAnError) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesa plugin;
    frmDrelmKesa* w = plugin.DeviceWindow();
    plugin.FormLanguage(1);
    ASSERT_EQ(w->lblTemperatur(1)->text(), QStringLiteral("Luftstrom"));
    // 40000 does not fit in 16 bits, yet it gives the English block and one warning.
    plugin.FormLanguage(40000);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(w->lblTemperatur(1)->text(), QStringLiteral("air flow"));
    EXPECT_EQ(w->mnuDatei->text(), QStringLiteral("File"));
    // Creating a report hands the kept number on again; the dialog count and the captions must not
    // change.
    w->mnuProtokollErstellen->trigger();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(w->mnuDatei->text(), QStringLiteral("File"));
}

TEST(DrelmKesaFormLanguage, CaptionsTheWindowInTheChosenLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesa plugin;
    frmDrelmKesa* w = plugin.DeviceWindow();

    // Block 3 is French. The relay labels carry a leading space that the plain labels do not.
    plugin.FormLanguage(3);
    EXPECT_EQ(w->lblHA(0)->text(), QStringLiteral("Alarme 3"));
    EXPECT_EQ(w->lblRelaisHA(0)->text(), QStringLiteral(" Alarme 3"));
    EXPECT_EQ(w->lblRelaisIA(1)->text(), QStringLiteral(" Alarme 1"));
    EXPECT_EQ(w->lblSW1_2(1)->text(), QStringLiteral("Sensibilité (3ème seuil)"));

    plugin.FormLanguage(2);
    EXPECT_EQ(w->lblTemperatur(1)->text(), QStringLiteral("air flow"));
    EXPECT_EQ(w->lblTemperatur(3)->text(), QStringLiteral("air flow"));
    EXPECT_EQ(w->lblTemperatur(2)->text(), QStringLiteral("Temperature"));
    EXPECT_EQ(w->lblEinstKopf(1)->text(), QStringLiteral("Detector module 2"));
    EXPECT_EQ(w->lblDMMeldungen(0)->text(), QStringLiteral("Detector module 1"));
    EXPECT_EQ(w->lblAPMeldungen(0)->text(), QStringLiteral("Mainboard"));
    EXPECT_EQ(w->mnuHilfe->text(), QStringLiteral("?"));
    EXPECT_EQ(w->mnuLaden->text(), QStringLiteral("Load"));
    EXPECT_EQ(w->mnuTemperatur->text(), QStringLiteral("Temperature"));
    EXPECT_EQ(w->mnuRauchpegel->text(), QStringLiteral("Smoke level"));
    EXPECT_EQ(w->SSTab1->tabText(4), QStringLiteral("Fault messages"));
    EXPECT_EQ(w->SSTab1->tabText(3), QStringLiteral("Settings module 2"));
    EXPECT_EQ(w->cmdResetAlarm(2)->text(), QStringLiteral("Reset"));
    EXPECT_EQ(w->cmdResetFehler(0)->text(), QStringLiteral("Reset"));
    EXPECT_EQ(w->cmdResetAllMessages->text(), QStringLiteral("Reset"));
    EXPECT_EQ(w->lblErr(601)->text(), QStringLiteral("Communication error"));
    EXPECT_EQ(w->lblErr(605)->text(), QStringLiteral("Cut off fault"));
    EXPECT_EQ(w->lblErr(614)->text(), QStringLiteral("Air flow too small"));
    EXPECT_EQ(w->lblErr(615)->text(), QStringLiteral("Air flow too large"));
    EXPECT_EQ(w->lblErr(75)->text(), QStringLiteral("Air pressure out of range / potentiometer"));
    EXPECT_EQ(w->lblDataLEDnv(4)->text(), QStringLiteral("Reception (Device init)"));
    EXPECT_EQ(w->ctlLuft(1)->MarkenTxtSoll(), QStringLiteral("setpoint"));
    EXPECT_EQ(w->ctlKammer(0)->MarkenTxtMax(), QStringLiteral("max."));
    // What the language leaves alone: the texts of the parked messages, the unit menus, the
    // logger and detail menus, and the values.
    EXPECT_EQ(w->lblErr(604)->text(), QStringLiteral("Abschaltplatine, angeschlossen"));
    EXPECT_EQ(w->lblErr(607)->text(), QStringLiteral("n.a."));
    EXPECT_EQ(w->lblErr(37)->text(), QStringLiteral("n.a."));
    EXPECT_EQ(w->mnuCelsius->text(), QStringLiteral("°C"));
    EXPECT_EQ(w->mnuProzentFuss->text(), QStringLiteral("%/ft"));
    EXPECT_EQ(w->mnuHEX->text(), QStringLiteral("HEX-Dump"));
    EXPECT_EQ(w->Label5(9)->text(), QStringLiteral("0"));
    // FormLanguage writes no window title; the title stays empty.
    EXPECT_TRUE(w->windowTitle().isEmpty());

    // These texts are the same in every block, so they must read alike after each of the four
    // numbers.
    for (int language = 1; language <= 4; ++language) {
        plugin.FormLanguage(language);
        EXPECT_EQ(w->mnuInfo->text(), QStringLiteral("Info")) << language;
        EXPECT_EQ(w->mnuHilfe->text(), QStringLiteral("?")) << language;
        EXPECT_EQ(w->lblSW10(0)->text(), QStringLiteral("DELVARI")) << language;
    }
    // The loop ended on language 4, so the Dutch texts are in place here.
    EXPECT_EQ(w->lblRelaisST(0)->text(), QStringLiteral(" Storing"));
    EXPECT_EQ(w->lblEinstKopf(0)->text(), QStringLiteral("Detectormodule 1"));
    // Numbers 1 to 4 never raise a warning box.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST(DrelmKesaFormLanguage, CaptionsTheCommonDialogs) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesa plugin;
    plugin.FormLanguage(1);
    // Both dialogs are fetched once under the library name, then captioned again when the language
    // changes to 2, without being fetched anew.
    frmKommentar* kommentar = frmKommentar::Default(kReportLibrary);
    frmProtokoll* protokoll = frmProtokoll::Default(kReportLibrary);
    EXPECT_EQ(kommentar->windowTitle(), QStringLiteral("Protokoll erstellen"));
    EXPECT_EQ(kommentar->fraKommentar->title(), QStringLiteral("Kommentarzeilen zum Protokoll"));
    EXPECT_EQ(protokoll->cmdSpeichernDrucken->text(), QStringLiteral("Speichern und Drucken"));
    plugin.FormLanguage(2);
    EXPECT_EQ(kommentar->fraKommentar->title(), QStringLiteral("Comment"));
    EXPECT_EQ(kommentar->cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(protokoll->windowTitle(), QStringLiteral("Record"));
    EXPECT_EQ(protokoll->cmdAbbrechen->text(), QStringLiteral("Close"));
    EXPECT_EQ(protokoll->cmdDrucken->text(), QStringLiteral("Print"));
}
