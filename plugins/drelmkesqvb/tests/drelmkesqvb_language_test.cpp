// The string table of the plug-in, the rules that pick a language block, and FormLanguage: the
// captions it writes, the words it keeps, the one-time warning and the French main alarm of
// device 9.
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/tests/family_strings.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/drelmkesqvb_language.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_set_alarm.h"
#include "plugins/drelmkesqvb/tests/drelmkesqvb_telegram_fixture.h"
#include "testsupport/language_checks.h"
#include "testsupport/test_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <set>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelmkesqvb.txt");

// Bundles the plug-in's string table with its list of text numbers, the one value the shared
// string-table checks below take.
constexpr plugintest::FamilyStrings kStrings{drelmkesqvb::kStringTable, drelmkesqvb::kTextNumbers};

} // namespace

TEST(DrelmKesQVBStringTable, EveryBlockHoldsTheSameHundredAndOneTexts) {
    // Each language block must carry the same 101 text numbers, so a text added to one block but
    // not to the others fails here.
    plugintest::ExpectEveryBlockHoldsTheSameTexts(kStrings, 101);
}

// The texts of this library, where they differ from those of its sister libraries.
TEST(DrelmKesQVBStringTable, TextsAreCopiedExactly) {
    // Each entry pairs a text number with its exact expected text, and the thousands digit selects
    // the block: 1011 is the German "Einstellungen" and 3011 is the French "Réglages" of the same
    // text 11. The rules test below maps language 1 to 1000, 2 to 2000, 3 to 3000 and 4 to 4000.
    // Umlauts, accents and the acute accent in 4104 must match character for character.
    const testsupport::TableText texts[] = {
        {1000, "VESTRA BELTRO"},
        {4000, "VESTRA BELTRO"},
        {1010, "Zustände Modul 1"},
        {1011, "Einstellungen"},
        {3011, "Réglages"},
        {3010, "Etats cellule 1"},
        {4012, "Status Module 2"},
        {2013, "module"},
        {3013, "cellule"},
        {1021, "Alarm und Störung"},
        {3021, "Alarme et dérangement"},
        {3015, "Alarme 3"},
        {3022, "Alarme 3"},
        {3017, "Alarme 1"},
        {3036, "Cellule de détection"},
        {3044, "Dérangement avec automaintien"},
        {4044, "Storing vast houden"},
        {2055, "Reception (Device init)"},
        {4055, "Ontvangst (Systeem initialisatie)"},
        {2058, "Fault messages"},
        {3058, "Causes de dérangement"},
        {4059, "n.v.t"},
        {1061, "Grundplatine"},
        {3062, "Erreur présente"},
        {4063, "Melding is opgeslagen"},
        {1077, "bereit"},
        {3077, "prêt"},
        {2078, "Wrong identifier detector module"},
        {1079, "Übernehmen"},
        {2079, "Assume"},
        {3079, "Enregistrer"},
        {4081, "Alarmniveau module 1"},
        {1083, "% Bargraphpegel"},
        {3083, "% Histogramme"},
        {2084, "Wrong sensitivity detector module"},
        {3085, "automaintien"},
        {4100, "Ingegeven waarde is niet numeriek"},
        {1101, "Wertebereich für Hauptalarm überschritten! Erlaubter Bereich:"},
        {1103, "Wertebereich überschritten!  Erlaubter Bereich:"},
        {3103, "Valeur trop grande ou trop faible. Plage autorisée:"},
        {4104, "Minimale verhouding tussen twee alarmniveau´s overschreden! Minimale verhouding:"},
        {3255, "Dérangement boucle de coupure"},
        {4262, "Luchtstroom te gering"},
        {3335, "Pression hors plage"},
        {4335, "Druk buiten geacept. Bandbreedte / Poti"},
        {4336, "Luchtstroom regelunit - Grenswaarde bereikt"},
    };
    plugintest::ExpectTextsCopiedExactly(kStrings, texts);
}

TEST(DrelmKesQVBLanguage, BlockAndWarningRules) {
    // Each row holds a language number, a second number, the expected block base and whether a
    // warning is due. Numbers 1 to 4 choose their own block. Any other number, including 0,
    // negatives, 65539 and INT32_MIN, falls back to the 2000 block. Per these rows, a warning is
    // due only when the second number differs from the first: {5, 5} stays silent while {5, 1} and
    // {5, 0} warn.
    const testsupport::LanguageRule rules[] = {
        {1, 0, 1000, false},        {2, 0, 2000, false},    {3, 0, 3000, false},
        {4, 0, 4000, false},        {0, 0, 2000, false},    {5, 0, 2000, true},
        {5, 5, 2000, false},        {5, 1, 2000, true},     {-1, 0, 2000, true},
        {-1, -1, 2000, false},      {65539, 0, 2000, true}, {65539, 65539, 2000, false},
        {INT32_MIN, 0, 2000, true},
    };
    // ChooseLanguage is passed as a function, so the helper runs every row through the same
    // chooser that FormLanguage relies on.
    testsupport::ExpectLanguageRules(drelmkesqvb::ChooseLanguage, rules);
}

TEST(DrelmKesQVBFormLanguage, UnsupportedNumbersWarnOncePerChange) {
    // Each case is a sequence of FormLanguage numbers and the warnings expected over the whole
    // sequence. {5, 1, 5} gives 2 because 5 warns, 1 does not, and the return to 5 warns again.
    // {5, 5} and {65539, 65539} give 1 because repeating a number does not warn twice. 0 falls
    // back silently, so {0, 2, 0, 2} counts none.
    const testsupport::WarningCase cases[] = {
        {{5, 5}, 1}, {{5, 1, 5}, 2}, {{0, 2, 0, 2}, 0}, {{-1}, 1}, {{1, 2, 3, 4}, 0}, {{65539, 65539}, 1},
    };
    testsupport::ExpectWarningsPerCase<clsDrelmKesQVB>(cases);
}

// 65539 would be 3 (French) if it were cut to 16 bits; it is an unsupported number instead.
TEST(DrelmKesQVBFormLanguage, NumberBeyondSixteenBitsIsEnglishNotAnError) {
    // The recorder collects message boxes instead of showing them, so the unsupported-number
    // warning can be counted in boxes.
    testsupport::DialogRecorder dialogs;
    clsDrelmKesQVB plugin;
    frmDrelmKesQVB* w = plugin.DeviceWindow();
    plugin.FormLanguage(65539);
    // Exactly one box is expected, the warning, while the window is still captioned in the
    // fallback English.
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(w->mnuDatei->text(), QStringLiteral("File"));
    EXPECT_EQ(w->lblHA(0)->text(), QStringLiteral("Fire alarm"));
}

TEST(DrelmKesQVBFormLanguage, CaptionsTheWindowInTheChosenLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesQVB plugin;
    frmDrelmKesQVB* w = plugin.DeviceWindow();

    // This switches the window to the 1000 block.
    plugin.FormLanguage(1);
    EXPECT_EQ(w->lblEinstKopf(0)->text(), QStringLiteral("Detektormodul 1"));
    EXPECT_EQ(w->lblEinstKopf(1)->text(), QStringLiteral("Detektormodul 2"));
    EXPECT_EQ(w->lblStoerung(2)->text(), QStringLiteral("gespeichert"));
    // lblErr is indexed by message number. 610 and 611 are the two sensitivity faults, 608 and 609
    // the two identifier faults.
    EXPECT_EQ(w->lblErr(610)->text(), QStringLiteral("Falsche Sensibilität Detektormodul 1"));
    EXPECT_EQ(w->SSTab1->tabText(3), QStringLiteral("Einstellungen"));
    EXPECT_EQ(w->mnuSetAlarmLevelModule02->text(), QStringLiteral("Alarmschwellen Modul 2"));

    // Switching straight from German to English must overwrite every caption German set. Both
    // numbers are supported, so no box appears, as the last check of this test confirms.
    plugin.FormLanguage(2);
    EXPECT_EQ(w->lblErr(608)->text(), QStringLiteral("Wrong identifier detector module 1"));
    EXPECT_EQ(w->lblErr(609)->text(), QStringLiteral("Wrong identifier detector module 2"));
    EXPECT_EQ(w->lblErr(611)->text(), QStringLiteral("Wrong sensitivity detector module 2"));
    EXPECT_EQ(w->lblEinstKopf(1)->text(), QStringLiteral("Detector module 2"));
    EXPECT_EQ(w->lblDMMeldungen(1)->text(), QStringLiteral("Detector module 2"));
    EXPECT_EQ(w->lblAPMeldungen(0)->text(), QStringLiteral("Mainboard"));
    EXPECT_EQ(w->lblBezAPSoftware(1)->text(), QStringLiteral("Mainboard software No.:"));
    EXPECT_EQ(w->lblRelais(1)->text(), QStringLiteral("Alarm and Fault"));
    EXPECT_EQ(w->lblRelaisST(0)->text(), QStringLiteral(" Fault"));
    EXPECT_EQ(w->lblQVBBusReady(1)->text(), QStringLiteral("ready"));
    EXPECT_EQ(w->lblModul->text(), QStringLiteral("module"));
    EXPECT_EQ(w->lblTemperatur(3)->text(), QStringLiteral("air flow"));
    EXPECT_EQ(w->lblStoerung(2)->text(), QStringLiteral("stored"));
    EXPECT_EQ(w->mnuSetAlarmLevelModule01->text(), QStringLiteral("Alarm thresholds module 1"));
    EXPECT_EQ(w->mnuProtokoll->text(), QStringLiteral("Record"));
    EXPECT_EQ(w->mnuPDFHilfe->text(), QStringLiteral("Help"));
    // These are the tab captions in tab order: the two module state tabs, the fault tab, then
    // settings.
    const QString tabs[4] = {"States module 1", "States module 2", "Fault messages", "Settings"};
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(w->SSTab1->tabText(t), tabs[t]) << t;
    EXPECT_EQ(w->cmdResetAlarm(0)->text(), QStringLiteral("Reset"));
    EXPECT_EQ(w->cmdResetFehler(2)->text(), QStringLiteral("Reset"));
    EXPECT_EQ(w->lblErr(603)->text(), QStringLiteral("Collective fault"));
    EXPECT_EQ(w->lblErr(605)->text(), QStringLiteral("Cut off fault"));
    EXPECT_EQ(w->lblErr(76)->text(), QStringLiteral("Air flow controller at its limit"));
    EXPECT_EQ(w->lblDataLED(3)->text(), QStringLiteral("Reception"));
    EXPECT_EQ(w->lblDataLEDnv(4)->text(), QStringLiteral("Reception (Device init)"));
    // The gauge marker texts go through the gauge controls' own accessors rather than through
    // labels.
    EXPECT_EQ(w->ctlLuft(1)->MarkenTxtSoll(), QStringLiteral("setpoint"));
    EXPECT_EQ(w->ctlKammer(0)->MarkenTxtMin(), QStringLiteral("min."));
    // What the language leaves alone: the bus label, the parked board and detector texts, the
    // DIL digits, the unit and hidden menus, and the caption.
    EXPECT_EQ(w->lblQVBBus(0)->text(), QStringLiteral("QVB"));
    EXPECT_EQ(w->lblErr(604)->text(), QStringLiteral("Abschaltplatine, angeschlossen"));
    EXPECT_EQ(w->lblErr(606)->text(), QStringLiteral("Abschaltplatine, hat abgeschaltet"));
    EXPECT_EQ(w->lblErr(607)->text(), QStringLiteral("n.a."));
    EXPECT_EQ(w->lblErr(37)->text(), QStringLiteral("n.a."));
    EXPECT_EQ(w->Label5(19)->text(), QStringLiteral("0"));
    EXPECT_EQ(w->mnuCelsius->text(), QStringLiteral("°C"));
    EXPECT_EQ(w->mnuHEX->text(), QStringLiteral("HEX-Dump"));
    EXPECT_TRUE(w->windowTitle().isEmpty());

    // The loop checks the fixed texts under all four languages. It ends on Dutch (4), which is
    // what the two checks after it read.
    for (int language = 1; language <= 4; ++language) {
        plugin.FormLanguage(language);
        EXPECT_EQ(w->lblQVBBus(1)->text(), QStringLiteral("QVB")) << language;
        EXPECT_EQ(w->mnuHilfe->text(), QStringLiteral("?")) << language;
    }
    EXPECT_EQ(w->lblEinstKopf(0)->text(), QStringLiteral("Detectormodule 1"));
    EXPECT_EQ(w->lblQVBBusReady(0)->text(), QStringLiteral("klaar"));
    // The whole test uses only numbers 1 to 4, so no warning box may have been recorded.
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Device 9 knows the main alarm only: in French the captions lose their level number. On the
// first telegram DataDisp shortens them (FormLanguage ran before the device was known); on
// every later one FormLanguage does it first.
TEST(DrelmKesQVBFormLanguage, FrenchCaptionsOfDevice9LoseTheLevelNumber) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesQVB plugin;
    frmDrelmKesQVB* w = plugin.DeviceWindow();
    // French is chosen before any telegram, so the device number is not known yet.
    plugin.FormLanguage(3);
    plugin.DataDisp(drelmkesqvb_test::Telegram(8).b);
    // A device 8 telegram keeps the full "Alarme 3" on both the main-alarm label and its relay
    // label.
    EXPECT_EQ(w->lblHA(0)->text(), QStringLiteral("Alarme 3"));
    EXPECT_EQ(w->lblRelaisHA(1)->text(), QStringLiteral(" Alarme 3"));

    plugin.FormLanguage(3);
    plugin.DataDisp(drelmkesqvb_test::Telegram(9).b);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(w->lblHA(j)->text(), QStringLiteral("Alarme")) << j;
        EXPECT_EQ(w->lblRelaisHA(j)->text(), QStringLiteral(" Alarme")) << j;
        // Only the main-alarm captions are shortened; the pre-alarm caption of device 9 keeps
        // "Alarme 2".
        EXPECT_EQ(w->lblVA(j)->text(), QStringLiteral("Alarme 2")) << j;
    }
    // The language call of the next telegram shortens before anything is decoded.
    plugin.FormLanguage(3);
    EXPECT_EQ(w->lblHA(1)->text(), QStringLiteral("Alarme"));
    // The relay captions carry a leading space in both the full and the shortened form.
    EXPECT_EQ(w->lblRelaisHA(0)->text(), QStringLiteral(" Alarme"));
    // Other languages and device 8 keep the full captions.
    plugin.FormLanguage(2);
    // Outside French the device 9 captions stay whole, here "Fire alarm".
    EXPECT_EQ(w->lblHA(0)->text(), QStringLiteral("Fire alarm"));
    plugin.FormLanguage(3);
    plugin.DataDisp(drelmkesqvb_test::Telegram(8).b);
    plugin.FormLanguage(3);
    // After a device 8 telegram, the next French call brings back "Alarme 3". The shortening
    // therefore follows the device of the last telegram and does not stick once applied.
    EXPECT_EQ(w->lblHA(0)->text(), QStringLiteral("Alarme 3"));
}

TEST(DrelmKesQVBFormLanguage, CaptionsTheDialogs) {
    testsupport::DialogRecorder dialogs;
    clsDrelmKesQVB plugin;
    plugin.FormLanguage(1);
    // The comment and report dialogs are looked up by the library's string resource name, so these
    // are the same instances the plug-in captions.
    frmKommentar* kommentar = frmKommentar::Default(kReportLibrary);
    frmProtokoll* protokoll = frmProtokoll::Default(kReportLibrary);
    drelmkesqvb::frmSetAlarm* editor = plugin.SetAlarmWindow();
    // The editor is dereferenced below, so the test stops here if the plug-in has no alarm editor.
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(kommentar->windowTitle(), QStringLiteral("Protokoll erstellen"));
    EXPECT_EQ(protokoll->cmdSpeichernDrucken->text(), QStringLiteral("Speichern und Drucken"));
    EXPECT_EQ(editor->cmdSendAlarmLevel->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(editor->lblSetAlarmLegend[2]->text(), QStringLiteral("% Bargraphpegel"));
    // Switching to Dutch rewrites the dialogs already fetched above, so FormLanguage reaches
    // windows that are open, not only new ones.
    plugin.FormLanguage(4);
    EXPECT_EQ(kommentar->fraKommentar->title(), QStringLiteral("Notitie regels voor het protocol"));
    EXPECT_EQ(protokoll->cmdAbbrechen->text(), QStringLiteral("Sluiten"));
    EXPECT_EQ(editor->cmdCancelAlarmLevel->text(), QStringLiteral("Afbreken"));
    plugin.FormLanguage(2);
    // Index 0 holds an empty text and indexes 1 to 5 hold the editor's messages. The range and
    // distance messages end with a space after the colon.
    const QString messages[6] = {
        "",
        "Input value is not numeric!",
        "Fire alarm value range exceeded! Allowed range: ",
        "Input values are not plausible!",
        "Value range exceeded! Allowed range: ",
        "Minimum distance between two alarm thresholds fell below! Minimum distance: ",
    };
    // std::size_t(k) converts the loop index for the editor's message-label container.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(editor->lblMessageString[std::size_t(k)]->text(), messages[k]) << k;
    EXPECT_EQ(editor->lblSetAlarmLegend[0]->text(), QStringLiteral("% bargraph level"));
    // Both dialogs are unloaded under the same library name they were fetched with, so they do not
    // stay loaded for the tests that follow.
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);
}
