// The string table of the plug-in, the rules that pick a language block, FormLanguage with the
// captions it writes and the one-time warning, and DLLSettings with its unit check marks.
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/tests/family_strings.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/drelm1_language.h"
#include "plugins/drelm1/frm_drelm1x.h"
#include "testsupport/language_checks.h"
#include "testsupport/test_support.h"

#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelm1.txt");

// Pairs the string table with its list of text numbers. The tests use 1000-based blocks, with 1000
// German, 2000 English, 3000 French and 4000 Dutch.
constexpr plugintest::FamilyStrings kStrings{drelm1::kStringTable, drelm1::kTextNumbers};

} // namespace

TEST(Drelm1StringTable, EveryBlockHoldsTheSameSeventyTexts) {
    // Each language block must hold the same 70 text numbers.
    plugintest::ExpectEveryBlockHoldsTheSameTexts(kStrings, 70);
}

TEST(Drelm1StringTable, TextsAreCopiedExactly) {
    // Accents, ß and punctuation must match exactly.
    const testsupport::TableText texts[] = {
        {1000, "VESTRA ALMIRA"},
        {4004, "Beeindigen"},
        {3015, "RAZ"},
        {3089, "Remise à zéro"},
        {2023, "air flow"},
        {2025, "max."},
        {2027, "setpoint"},
        {1051, "sehr groß"},
        {3052, "Oui"},
        {4057, "Luchtstroom regelunit - Grenswaarde bereikt"},
        {2058, "Air pressure out of range / potentiometer"},
        {3036, "Sensibilité"},
        {1034, "Diagnose-LED"},
        {2095, "Comment"},
        {3011, "Causes de dérangement"},
        {4101, "Sluiten"},
        {1008, "?"},
    };
    plugintest::ExpectTextsCopiedExactly(kStrings, texts);
}

TEST(Drelm1Language, BlockChoiceAndWarning) {
    // By these cases, 1..4 pick blocks 1000..4000 and 0 picks English without a warning. Any other
    // number, including negatives and numbers beyond 16 bits, falls back to 2000 with a warning.
    // The row with 7 in both fields expects no warning.
    const testsupport::LanguageRule rules[] = {
        {1, 0, 1000, false},    {2, 0, 2000, false},
        {3, 0, 3000, false},    {4, 0, 4000, false},
        {0, 0, 2000, false},    {7, 0, 2000, true},
        {7, 7, 2000, false},    {-1, 0, 2000, true},
        {70000, 0, 2000, true}, {std::numeric_limits<std::int32_t>::min(), 0, 2000, true},
    };
    testsupport::ExpectLanguageRules(drelm1::ChooseLanguage, rules);
}

TEST(Drelm1Language, TheWarningComesAtTheFirstAndThirdOfSevenOneSeven) {
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    frmDrelm1x* w = plugin.DeviceWindow();
    // The unsupported 7 falls back to the English captions.
    plugin.FormLanguage(7);
    EXPECT_EQ(w->lblHA->text(), QStringLiteral("Fire alarm"));
    plugin.FormLanguage(1);
    EXPECT_EQ(w->lblHA->text(), QStringLiteral("Hauptalarm"));
    // 7 after 1 warns again, but the repeated 7 does not, so the sequence 7, 1, 7, 7 gives two
    // boxes.
    plugin.FormLanguage(7);
    plugin.FormLanguage(7);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    testsupport::ExpectOnlyLanguageWarnings(dialogs);
    // A number beyond 16 bits is one more unsupported number, not an error.
    plugin.FormLanguage(70000);
    EXPECT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(w->mnuBeenden->text(), QStringLiteral("Exit"));
    // 0 and 2 are both valid choices, so the count stays at three.
    plugin.FormLanguage(0);
    plugin.FormLanguage(2);
    EXPECT_EQ(dialogs.boxes.size(), 3u);
}

TEST(Drelm1Language, CaptionsOfTheWindowAndTheCommonDialogs) {
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    frmDrelm1x* w = plugin.DeviceWindow();
    plugin.FormLanguage(2);
    EXPECT_EQ(w->mnuShowDetector->text(), QStringLiteral("Detector module"));
    EXPECT_EQ(w->mnuShowDetector01->text(), QStringLiteral("Detector module I"));
    EXPECT_EQ(w->mnuShowDetector02->text(), QStringLiteral("Detector module II"));
    // The relay captions keep a leading blank from the table.
    EXPECT_EQ(w->lblRelais(1)->text(), QStringLiteral(" Fire alarm"));
    EXPECT_EQ(w->lblRelais(2)->text(), QStringLiteral(" Fault"));
    EXPECT_EQ(w->lblRelais(0)->text(), QStringLiteral("Relay states"));
    EXPECT_EQ(w->SSTab1->tabText(1), QStringLiteral("Fault messages"));
    EXPECT_EQ(w->lblCErr(1)->text(), QStringLiteral("Detector module defective"));
    EXPECT_EQ(w->lblDataLED(2)->text(), QStringLiteral("Reception"));
    // The gauge marker texts also come from the table (2027, 2025).
    EXPECT_EQ(w->ctlLuft->MarkenTxtSoll(), QStringLiteral("setpoint"));
    EXPECT_EQ(w->ctlKammer->MarkenTxtMax(), QStringLiteral("max."));
    EXPECT_EQ(w->lblTemperatur(1)->text(), QStringLiteral("air flow"));
    // The shared report dialogs kept under the library name are relabelled too.
    EXPECT_EQ(frmKommentar::Default(kReportLibrary)->fraKommentar->title(), QStringLiteral("Comment"));
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->cmdSpeichernDrucken->text(),
              QStringLiteral("Save and print"));
    // The unit entries and the logger keep their design captions.
    EXPECT_EQ(w->mnuCelsius->text(), QStringLiteral("°C"));
    EXPECT_EQ(w->mnuProzentFuss->text(), QStringLiteral("%/ft"));
    EXPECT_EQ(w->mnuLogData->text(), QStringLiteral("Start"));

    plugin.FormLanguage(3);
    EXPECT_EQ(w->cmdResetAlarm->text(), QStringLiteral("RAZ"));
    EXPECT_EQ(w->cmdResetFehler->text(), QStringLiteral("Remise à zéro"));
    EXPECT_EQ(w->mnuShowDetector02->text(), QStringLiteral("Cellule de détection II"));
    plugin.FormLanguage(4);
    EXPECT_EQ(w->mnuBeenden->text(), QStringLiteral("Beeindigen"));
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->windowTitle(), QStringLiteral("Protocol"));
    plugin.FormLanguage(1);
    EXPECT_EQ(w->lblRelais(1)->text(), QStringLiteral(" Hauptalarm"));
    EXPECT_EQ(w->SSTab1->tabText(2), QStringLiteral("Einstellungen"));
    EXPECT_EQ(w->mnuPDFHilfe->text(), QStringLiteral("Hilfe"));
    // Unloading drops the shared dialogs so that the next test gets new ones.
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);
}

TEST(Drelm1Units, OnlyTheFirstSettingsCallSetsTheCheckMarks) {
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    frmDrelm1x* w = plugin.DeviceWindow();
    // The first call sets the check marks: 2 checks Fahrenheit, 1 checks %/m.
    plugin.DLLSettings(2, 1);
    EXPECT_TRUE(w->mnuFahrenheit->isChecked());
    EXPECT_FALSE(w->mnuCelsius->isChecked());
    EXPECT_TRUE(w->mnuProzentMeter->isChecked());
    EXPECT_FALSE(w->mnuProzentFuss->isChecked());
    // A later call with other codes leaves the check marks as they were.
    plugin.DLLSettings(1, 2);
    EXPECT_TRUE(w->mnuFahrenheit->isChecked());
    EXPECT_TRUE(w->mnuProzentMeter->isChecked());

    clsDrelm1x other;
    // On a new instance, 0 for both codes leaves °C and %/m checked.
    other.DLLSettings(0, 0);
    EXPECT_TRUE(other.DeviceWindow()->mnuCelsius->isChecked());
    EXPECT_TRUE(other.DeviceWindow()->mnuProzentMeter->isChecked());
}
