// Settings over the shared store, the units, the port, the string table and SetLanguage.
#include "platform/string_table.h"
#include "quenda_fixture.h"
#include "service/base/mod_global.h"
#include "service/base/mod_reg_settings.h"
#include "service/shell/frm_interface.h"
#include "service/shell/frm_language.h"
#include "service/shell/set_com_port.h"
#include "testsupport/qt_texts.h"
#include "testsupport/quoted_texts.h"

#include <QMenu>
#include <QRadioButton>
#include <algorithm>
#include <set>

using namespace quendatest;

// Values read from the fixture's empty store: port -1, language 0, both units 1, version "0".
TEST_F(QuendaTest, StoredValuesReadWithTheirDefaults) {
    EXPECT_EQ(RegGetPort(), -1);
    EXPECT_EQ(RegGetLanguage(), 0);
    EXPECT_EQ(RegGetTemperature(), 1);
    EXPECT_EQ(RegGetSmoke(), 1);
    EXPECT_EQ(RegGetVersion(), QStringLiteral("0"));
    struct Case {
        const char* text;
        int port;
    } const cases[] = {{"3", 3}, {" 7 ", 7}, {"2.5", 2}, {"&H10", 16}, {"abc", 0}, {"-4", -4}, {"70000", -1}};
    for (const Case& c : cases) {
        writeSetting("Port", QString::fromLatin1(c.text));
        EXPECT_EQ(RegGetPort(), c.port) << c.text;
    }
    // The smoke unit is stored as its decimal text.
    RegSaveSmoke(2);
    EXPECT_EQ(setting("Smoke"), QStringLiteral("2"));
}

TEST_F(QuendaTest, UnitSettersStoreAsGivenAndUseOnlyOneOrTwo) {
    // The value is stored as given, but the unit in use becomes 1 for anything but 1 or 2: 5 gives
    // 1, and 0 gives 1 below.
    SetTemperatureUnit(5);
    EXPECT_EQ(setting("Temperature"), QStringLiteral("5"));
    EXPECT_EQ(gTempUnit, 1);
    SetTemperatureUnit(2);
    EXPECT_EQ(gTempUnit, 2);
    SetSmokeUnit(2);
    EXPECT_EQ(setting("Smoke"), QStringLiteral("2"));
    EXPECT_EQ(gSmokeUnit, 2);
    SetSmokeUnit(0);
    EXPECT_EQ(setting("Smoke"), QStringLiteral("0"));
    EXPECT_EQ(gSmokeUnit, 1);
}

TEST_F(QuendaTest, SetComPortOpensStoresOnlyChangesAndKeepsTheStoreOnFailure) {
    makeForm();
    // Port 3 opens and is stored as "3".
    SetComPort(3);
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->portNumber(), 3);
    EXPECT_EQ(setting("Port"), QStringLiteral("3"));

    // The stored port chosen again: opened, nothing written (the store keeps "03").
    writeSetting("Port", QStringLiteral("03"));
    const QByteArray before = registryFile();
    SetComPort(3);
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(registryFile(), before);

    // Port 17 does not open: the port stays closed and "0" is stored.
    SetComPort(17);
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(setting("Port"), QStringLiteral("0"));

    // With only port 1 openable and "1" stored, the failed 5 leaves the store at "1".
    port->openablePorts = {1};
    writeSetting("Port", QStringLiteral("1"));
    SetComPort(5);
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(setting("Port"), QStringLiteral("1"));
}

TEST_F(QuendaTest, StringTableHasEveryTextNumberInFourLanguages) {
    const auto& all = platform::StringTable::get(QStringLiteral(":/strings/quenda.txt")).all();
    std::set<int> numbers[5];
    std::set<int> ownNumbers[5]; // 500 and on: texts of this program alone
    for (auto it = all.begin(); it != all.end(); ++it) {
        // Each key is language times 1000 plus the text number; only languages 1 to 4 are allowed.
        const int language = it.key() / 1000;
        ASSERT_GE(language, 1);
        ASSERT_LE(language, 4);
        (it.key() % 1000 >= 500 ? ownNumbers : numbers)[language].insert(it.key() % 1000);
        EXPECT_FALSE(it.value().isEmpty()) << it.key();
    }
    // Thirteen single numbers plus the ranges of 17, 81, 28, 5 and 59 numbers give the 203 below.
    std::set<int> expected{250, 253, 255, 262, 263, 265, 350, 351, 352, 355, 356, 360, 361};
    for (const auto& [from, to] : {std::pair{0, 16}, {18, 98}, {100, 127}, {332, 336}, {365, 423}}) {
        for (int n = from; n <= to; ++n)
            expected.insert(n);
    }
    EXPECT_EQ(expected.size(), 203u);
    for (int language = 1; language <= 4; ++language) {
        EXPECT_EQ(numbers[language], expected) << "language " << language;
        // Every language has the same own numbers as language 1.
        EXPECT_EQ(ownNumbers[language], ownNumbers[1]) << "language " << language;
    }

    // Samples across languages; 2418 uses the ellipsis character where 4418 uses three dots, and
    // filter texts end with a bar.
    const std::pair<int, const char*> texts[] = {
        {2053, "Off"},
        {3053, "Non"},
        {4418, "Verbindingsopbouw..."},
        {1421, "Summer im Gerät ist noch abgeschaltet!"},
        {2387, "Fault NTC temperature measurement "},
        {2000, "VESTRA TARVEN"},
        {3100, "Fichiers TOLVAD (*.tv3)|*.tv3|"},
        {2418, "Connecting\u2026"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(QuendaText(id), QString::fromUtf8(text)) << id;
    // Number 17 has no English text, so the lookup yields nothing.
    EXPECT_FALSE(QuendaText(2017));
}

// Every text the forms, menus, lamp tables and messages give for a text number, in the
// languages they give it, is that number's text in the table.
TEST(QuendaTexts, TheTableHoldsEveryGivenText) {
    // Every text quoted in the file for this program must equal the table's text for its number
    // and language.
    testsupport::ExpectQuotedTexts(QStringLiteral(QUOTED_TEXTS_DIR "/quoted_texts_quenda.tsv"),
                                   QStringLiteral("quenda"),
                                   platform::StringTable::get(QStringLiteral(":/strings/quenda.txt")));
}

TEST_F(QuendaTest, SetLanguageTakesGermanForOtherNumbersAndStoresOnlyChanges) {
    // 0, 5 and -1 all become German, language 1, which is stored over the earlier "3".
    for (int lang : {0, 5, -1}) {
        // Globals are reset each round so the previous round's language does not carry over.
        ResetQuendaGlobals();
        writeSetting("Language", QStringLiteral("3"));
        SetLanguage(lang);
        EXPECT_EQ(gCurLanguage, 1) << lang;
        EXPECT_EQ(setting("Language"), QStringLiteral("1")) << lang;
        EXPECT_EQ(gMsgBuzzerOff, QString::fromUtf8("Summer im Gerät ist noch abgeschaltet!"));
    }
    // The stored language applied again: nothing written ("1.0" reads as 1), every text re-applied.
    writeSetting("Language", QStringLiteral("1.0"));
    gTitle.clear();
    SetLanguage(1);
    EXPECT_EQ(setting("Language"), QStringLiteral("1.0"));
    EXPECT_EQ(gTitle, QStringLiteral("VESTRA TARVEN"));
}

TEST_F(QuendaTest, SetLanguageFillsTheMessageTexts) {
    // English, language 2: the message texts use CR LF line breaks, as the prompts are shown with
    // them.
    SetLanguage(2);
    EXPECT_EQ(gCurLanguage, 2);
    EXPECT_EQ(gTitle, QStringLiteral("VESTRA TARVEN"));
    EXPECT_EQ(gMsgTitle, QStringLiteral("VESTRA TARVEN"));
    EXPECT_EQ(gFileFilter, QStringLiteral("TOLVAD Files (*.tv3)|*.tv3|"));
    EXPECT_EQ(gFileFilterAll, QStringLiteral("All Files (*.*)|*.*|"));
    EXPECT_EQ(gSaveMessages[0], QStringLiteral("File already exists. Overwrite?"));
    EXPECT_EQ(gSaveMessages[1], QStringLiteral("Data saved"));
    EXPECT_EQ(gMsgNormalMode, QStringLiteral("VESTRA TARVEN now changes to normal operating mode.\r\n"
                                             "Active smoke level may set off alarm!\r\n\r\n"
                                             "Do you want to change to normal operating mode?"));
    EXPECT_EQ(gMsgCheckStandard,
              QStringLiteral(
                  "Examine the set (Standard) values\r\nregarding the relevant application requirements!"));
    EXPECT_EQ(gMsgEnableLocalization,
              QStringLiteral(
                  "Proceedings not possible at the moment.\r\nFirst enable NIVARO in Settings register."));
    EXPECT_EQ(gMsgNotPossible, QStringLiteral("Proceedings not possible at the moment."));
    EXPECT_EQ(gMsgFileNotFound, QStringLiteral("File not found"));
    EXPECT_EQ(gMsgReaderNotFound, QStringLiteral("Acrobat Reader not found"));
    EXPECT_EQ(gMsgReallyExit, QStringLiteral("Do you really want to terminate the diagnosis software ?"));
}

TEST_F(QuendaTest, SetLanguageCaptionsEveryLoadedWindow) {
    // The form is made but not loaded; SetLanguage still captions its menus, the interface and
    // language windows, and asks the device window for its caption targets.
    makeForm();
    SetLanguage(3);
    EXPECT_EQ(form->mnuInterface->text(), QString::fromUtf8("Interface de données"));
    EXPECT_EQ(form->mnuFile->title(), QStringLiteral("Fichier"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("VESTRA TARVEN - V")));
    ASSERT_NE(form->interfaceWindow(), nullptr);
    EXPECT_EQ(form->interfaceWindow()->windowTitle(), QString::fromUtf8("Interface de données"));
    ASSERT_NE(form->languageWindow(), nullptr);
    EXPECT_EQ(form->languageWindow()->windowTitle(), QStringLiteral("Langue"));
    ASSERT_NE(display, nullptr);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Captions"), calls.end());
    // 9 is not a listed language, so the texts fall back to German.
    SetLanguage(9);
    EXPECT_EQ(form->mnuFile->title(), QStringLiteral("Datei"));
}

TEST_F(QuendaTest, QtsOwnTextsFollowTheLanguageFromTheStartAndEveryChange) {
    // Qt's own button texts come from its installed translations; without them this test cannot
    // pass.
    ASSERT_TRUE(testsupport::QtTranslationsInstalled());
    using testsupport::RealMessageBoxButtons;
    // The start in the stored language.
    writeSetting("Language", QStringLiteral("3"));
    makeForm();
    form->Form_Load({});
    // Started with French stored, Qt's Yes and No are French from the start.
    EXPECT_EQ(RealMessageBoxButtons(vbYesNo | vbQuestion), (QStringList{"Oui", "Non"}));
    // The language dialog's OK.
    ASSERT_NE(form->languageWindow(), nullptr);
    // Option 4 in the language dialog gives Dutch, and Qt's buttons follow it.
    form->languageWindow()->optLanguage[4]->setChecked(true);
    form->languageWindow()->cmdOK_Click();
    EXPECT_EQ(RealMessageBoxButtons(vbYesNo | vbQuestion), (QStringList{"Ja", "Nee"}));
    // Every other number is German here.
    for (const auto& [language, buttons] :
         {std::pair{2, QStringList{"Yes", "No"}}, std::pair{0, QStringList{"Ja", "Nein"}},
          std::pair{2, QStringList{"Yes", "No"}}, std::pair{7, QStringList{"Ja", "Nein"}}}) {
        SetLanguage(language);
        EXPECT_EQ(RealMessageBoxButtons(vbYesNo), buttons) << language;
    }
    // After the last change to German, every Qt button text is German, not only Yes and No.
    EXPECT_EQ(RealMessageBoxButtons(vbAbortRetryIgnore),
              (QStringList{"Abbrechen", "Wiederholen", "Ignorieren"}));
}

TEST(QuendaStart, VersionSuffixAndCommandLine) {
    // The last four digits form two pairs and the rest the major number: "100007" gives V10.00.07;
    // "0" and the four-digit "3015" give no suffix.
    EXPECT_EQ(VersionSuffix(QStringLiteral("30105")), QStringLiteral(",  V3.01.05"));
    EXPECT_EQ(VersionSuffix(QStringLiteral("100007")), QStringLiteral(",  V10.00.07"));
    EXPECT_EQ(VersionSuffix(QStringLiteral("0")), QString());
    EXPECT_EQ(VersionSuffix(QStringLiteral("3015")), QString());

    // The list always starts with an empty element and keeps only the first argument, whole even
    // with a blank; "more" is dropped.
    EXPECT_EQ(CommandLineArgs({}), QStringList{QString()});
    EXPECT_EQ(CommandLineArgs({QString(), QStringLiteral("/tmp/a b/x.tv3"), QStringLiteral("more")}),
              (QStringList{QString(), QStringLiteral("/tmp/a b/x.tv3")}));
    // Only lower-case ".tv" plus one more character loads: "x.tvZ" does, while "X.TV3", "x.tv",
    // ".tv3" without a base name and "x.tx3" do not.
    const std::pair<const char*, bool> names[] = {
        {"x.tv3", true}, {"/data/a b.tv2", true}, {"x.tvZ", true},  {"X.TV3", false},
        {"x.tv", false}, {".tv3", false},         {"x.tx3", false},
    };
    for (const auto& [name, loads] : names)
        EXPECT_EQ(IsDataFileArgument(QString::fromUtf8(name)), loads) << name;
}

// A settings file as a technician leaves it: comments and a line that no program understands.
TEST_F(QuendaTest, ASettingsFileWithCommentsIsKeptThroughAStartAndALanguageChange) {
    // The file holds comments and a line no reader understands; both must survive a start and a
    // language change.
    const QByteArray original = "; service laptop, do not remove the port line\n"
                                "[SOFTWARE]\n"
                                "# the values of both programs\n"
                                "Halvern\\Tolvad3\\Port=1\n"
                                "Halvern\\Tolvad3\\Language=2\n"
                                "Halvern\\Tolvad3\\Version=30105\n"
                                "this line is understood by nobody\n";
    {
        QFile f(registry.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    makeForm();
    form->Form_Load();
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(gVersionSuffix, QStringLiteral(",  V3.01.05"));
    EXPECT_TRUE(dialogs.boxes.empty());
    form.reset();
    // Port and language are already stored as the start would store them, so the start and
    // teardown leave the file byte for byte as it was.
    EXPECT_EQ(registryFile(), original);

    SetLanguage(4);
    QByteArray expected = original;
    // The language change rewrites only its own value and keeps every other line in place.
    expected.replace("Language=2", "Language=4");
    EXPECT_EQ(registryFile(), expected);
}

TEST_F(QuendaTest, AnUnreadableSettingsFileIsNamedOnceAndLeftAsItIs) {
    // Cleared here and again at the end, so this start shows the box and no later test inherits
    // the state.
    qunsetenv("TOLVAD_SETTINGS_FILE_NAMED");
    // 600 bytes of a fixed pattern that the settings reader cannot parse.
    QByteArray noise(600, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) & 0xFF);
    {
        QFile f(registry.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(noise);
    }
    makeForm();
    form->Form_Load();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The prompt is the German text, no language being readable, then a blank line and the file's
    // path.
    EXPECT_EQ(dialogs.boxes[0].prompt,
              *QuendaText(1000 + kTextUnreadableSettings) + QStringLiteral("\r\n\r\n") + registry.path());
    EXPECT_EQ(dialogs.boxes[0].style, vbExclamation | vbOKOnly);
    EXPECT_FALSE(port->isOpen()) << "no stored port: the program runs without one";
    // Settings still work in memory while the file stays untouched, as the byte comparison below
    // proves.
    SetTemperatureUnit(2);
    EXPECT_EQ(gTempUnit, 2);
    form.reset();
    EXPECT_EQ(registryFile(), noise);

    // The host started by a hand-over has been told by this program: no second box.
    makeForm();
    form->Form_Load();
    // A second start shows no second box.
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    qunsetenv("TOLVAD_SETTINGS_FILE_NAMED");
}
