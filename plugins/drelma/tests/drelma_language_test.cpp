// The string table of the plug-in and the rules that pick a language block.
#include "plugins/common/tests/family_strings.h"
#include "plugins/drelma/drelma_language.h"

#include "testsupport/language_checks.h"

#include <gtest/gtest.h>
#include <set>

using drelma::ChooseLanguage;

namespace {

// Pairs the plug-in's string table with its list of text numbers, the form the shared family
// checks take.
constexpr plugintest::FamilyStrings kStrings{drelma::kStringTable, drelma::kTextNumbers};

} // namespace

// Every language block must hold the same 97 text numbers, so a text looked up in one language
// also exists in every other.
TEST(DrelmaStringTable, EveryBlockHoldsTheSameNinetySevenTexts) {
    plugintest::ExpectEveryBlockHoldsTheSameTexts(kStrings, 97);
}

TEST(DrelmaStringTable, TextsAreCopiedExactly) {
    // Samples from blocks 1000 to 4000 (German, English, French and Dutch texts), compared
    // character for character, so umlauts, accents, the acute accent written as an apostrophe and
    // the doubled blank must survive unchanged.
    const testsupport::TableText texts[] = {
        {1000, "VESTRA ALMIRA"},
        {1010, "Zustände Modul 1"},
        {2058, "Fault messages"},
        {3010, "Etats cellule 1"},
        {3011, "Réglages cellule 1"},
        {3012, "Etats cellule 2"},
        {3013, "Réglages cellule 2"},
        {3058, "Causes de dérangement"},
        {4010, "Status Module 1"},
        {4011, "Instellingen Module 1"},
        {4012, "Status Module 2"},
        {4013, "Instellingen Module 2"},
        {4058, "Storingsmeldingen"},
        {4051, "zeer groot"},
        {4004, "Beëindigen"},
        {4059, "n.v.t"},
        // Two blanks in the German range message, as the device texts have it.
        {1103, "Wertebereich überschritten!  Erlaubter Bereich:"},
        {4104, "Minimale verhouding tussen twee alarmniveau´s overschreden! Minimale verhouding:"},
        {2336, "Air flow controller at its limit"},
        {1055, "Empfang (Geräte-Initialisierung)"},
    };
    plugintest::ExpectTextsCopiedExactly(kStrings, texts);
}

TEST(DrelmaLanguage, BlockAndWarningRules) {
    // Each row gives two inputs, the expected block and whether a warning is expected: 1 to 4 pick
    // blocks 1000 to 4000, while 0 and any out-of-range first value fall back to 2000. An
    // out-of-range value warns unless the second input equals it, as in 5,5 and -1,-1.
    const testsupport::LanguageRule rules[] = {
        {1, 0, 1000, false},    {2, 0, 2000, false}, {3, 0, 3000, false}, {4, 0, 4000, false},
        {0, 0, 2000, false},    {0, 5, 2000, false}, {5, 0, 2000, true},  {5, 5, 2000, false},
        {5, 1, 2000, true},     {6, 5, 2000, true},  {-1, 0, 2000, true}, {-1, -1, 2000, false},
        {70000, 0, 2000, true},
    };
    testsupport::ExpectLanguageRules(ChooseLanguage, rules);
}
