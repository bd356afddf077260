// Start-up (Main, command line, Form_Load), languages and the language dialog, About box.
#include "host/cls_res_loader.h"
#include "host/dlg_schnittstelle.h"
#include "host/frm_about_tolvad2.h"
#include "host/frm_sprachauswahl.h"
#include "host/mod_language.h"
#include "host/mod_main.h"
#include "host/mod_settings.h"
#include "link/hex_text.h"
#include "main_window_fixture.h"
#include "platform/paths.h"
#include "platform/qt_language.h"
#include "platform/string_table.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/qt_texts.h"
#include "testsupport/quoted_texts.h"
#include "testsupport/telegram_builders.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

using namespace shelltest;

// GetCommandLineArgs keeps an empty first element, then up to the given count of arguments, each
// taken whole: with a count of 1 only '/LOG' survives and 'file.tv3' is dropped.
TEST(CommandLine, OnlyTheFirstArgumentCountsAndIsTakenWhole) {
    EXPECT_EQ(GetCommandLineArgs({}, 1), QStringList{QString()});
    EXPECT_EQ(GetCommandLineArgs({"/LOG", "file.tv3"}, 1), (QStringList{QString(), "/LOG"}));
    EXPECT_EQ(GetCommandLineArgs({"/home/tech/my data/x.tv3"}, 1),
              (QStringList{QString(), "/home/tech/my data/x.tv3"}));
    EXPECT_EQ(GetCommandLineArgs({"a", "b", "c"}, 2), (QStringList{QString(), "a", "b"}));
}

TEST(CommandLine, DataFileTest) {
    struct Case {
        const char* arg;
        bool file;
    };
    // As the cases show, a data file needs a name before '.tv' and one more lower-case character;
    // a leading quote, an upper-case extension or a bare '.tv' fail.
    const Case cases[] = {{"a.tv3", true},          {".tv3", false},     {"data.tv2", true},
                          {"data.tvx", true},       {"data.TV3", false}, {"\"/tmp/x.tv3\"", false},
                          {"/my data/x.tv3", true}, {"/LOG", false},     {"x.tv", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsDataFileArgument(QString::fromUtf8(c.arg)), c.file) << c.arg;
}

TEST(HostTexts, EveryTextExistsInAllFourLanguages) {
    // Keys are the language number times 1000 plus the text number, so 3024 is text 24 in language
    // 3.
    const auto& table = platform::StringTable::get(QStringLiteral(":/strings/host.txt"));
    // The array is indexed by language, so slot 0 stays unused.
    QSet<int> numbers[5];
    for (auto it = table.all().begin(); it != table.all().end(); ++it) {
        const int language = it.key() / 1000;
        ASSERT_TRUE(language >= 1 && language <= 4) << it.key();
        EXPECT_FALSE(it.value().isEmpty()) << it.key();
        numbers[language].insert(it.key() % 1000);
    }
    // Every language must hold exactly the numbers of language 2, and language 2 must hold each
    // number listed below.
    for (int language = 1; language <= 4; ++language)
        EXPECT_EQ(numbers[language], numbers[2]) << "language " << language;
    for (int k : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,  12,  15,  16,
                  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 251, 252, 253, 254})
        EXPECT_TRUE(numbers[2].contains(k)) << k;
    // HostText picks by the full key; here it reads a language-4 text and a language-3 text.
    EXPECT_EQ(HostText(4003), QStringLiteral("Be\u00ebindigen"));
    EXPECT_EQ(HostText(3024), QStringLiteral("Fichiers TOLVAD  (*.tv2;*.tv3)|*.tv2;*.tv3|"));
}

// Every text the windows, menus and messages give for a text number, in the languages they
// give it, is that number's text in the table.
TEST(HostTexts, TheTableHoldsEveryGivenText) {
    // The quoted texts listed in the tab-separated file are checked against the same host table
    // the other tests read.
    testsupport::ExpectQuotedTexts(QStringLiteral(QUOTED_TEXTS_DIR "/quoted_texts_host.tsv"),
                                   QStringLiteral("host"),
                                   platform::StringTable::get(QStringLiteral(":/strings/host.txt")));
}

TEST(HostTexts, FormNumbersFiveToEightSetTheMessageAndEveryFormTheFilters) {
    ResetHostGlobals();
    // LocaliseForm takes a language and a form number; forms 5 to 8 each set gMessage to their own
    // text, and each call sets both file filters.
    LocaliseForm(1, 5);
    EXPECT_EQ(gMessage, QStringLiteral("Datei existiert bereits. \u00dcberschreiben?"));
    EXPECT_EQ(gFilterDataFiles, QStringLiteral("TOLVAD Dateien  (*.tv2;*.tv3)|*.tv2;*.tv3|"));
    EXPECT_EQ(gFilterAllFiles, QStringLiteral("Alle Dateien (*.*)|*.*|"));
    LocaliseForm(3, 6);
    EXPECT_EQ(gMessage, QStringLiteral("Donn\u00e9es sauvegard\u00e9es"));
    LocaliseForm(4, 7);
    EXPECT_EQ(gMessage, QStringLiteral("Bestand niet gevonden"));
    // Language 0 and language 9 both fall back to English.
    LocaliseForm(0, 8);
    EXPECT_EQ(gMessage, QStringLiteral("Acrobat Reader not found"));
    LocaliseForm(9, 99);
    EXPECT_EQ(gFilterAllFiles, QStringLiteral("All Files (*.*)|*.*|"));
    ResetHostGlobals();
}

namespace {
QStringList menuTexts(const frmMain& f) {
    // Top-level menus are checked by their title, menu items by their text.
    return {f.mnuDatei->title(),         f.mnuLaden->text(),         f.mnuBeenden->text(),
            f.mnuEinstellungen->title(), f.mnuSchnittstelle->text(), f.mnuSprache->text(),
            f.mnuHilfe->title(),         f.mnuInfo->text()};
}
} // namespace

TEST_F(MainWindowTest, FrenchMenusAndCaptions) {
    // Port 0 keeps the port closed, so Form_Load shows no port dialog and no box.
    writeSetting("Port", QStringLiteral("0"));
    gLanguage = 3;
    form->Form_Load();
    EXPECT_EQ(menuTexts(*form), (QStringList{"Fichier", "Ouvrir", "Quitter", "Configuration", "Interface",
                                             "Langue", "?", "Info"}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3"));
    EXPECT_EQ(form->lblTOLVADAppName->text(), QStringLiteral("TOLVAD 3"));
    EXPECT_EQ(form->lblEmpangen->text(), QStringLiteral("R\u00e9ception"));
    EXPECT_EQ(form->lblSenden->text(), QStringLiteral("Emission"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainWindowTest, UnsupportedLanguageGivesEnglishAndOneWarningForTheMainWindowOnly) {
    // Language 0 gives English without a word, while 5 and -1 each give one warning; the stored
    // port of -1 opens the port dialog in every round.
    for (int language : {0, 5, -1}) {
        dialogs.boxes.clear();
        writeSetting("Port", QStringLiteral("-1"));
        gLanguage = language;
        QString portTitle;
        // The port dialog is cancelled at once; its title shows that the texts were already
        // English when it opened.
        dialogs.onModal = [&](QDialog& d) {
            auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
            portTitle = dlg.windowTitle();
            dlg.cmdCancelButton_Click();
            return dlg.result();
        };
        form->Form_Load();
        EXPECT_EQ(menuTexts(*form).first(), QStringLiteral("File"));
        EXPECT_EQ(portTitle, QStringLiteral("Data Interface")) << "a stored negative port opens the dialog";
        if (language == 0) {
            EXPECT_TRUE(dialogs.boxes.empty());
        } else {
            ASSERT_EQ(dialogs.boxes.size(), 1u) << language;
            EXPECT_EQ(dialogs.boxes[0].prompt,
                      QStringLiteral("Selected language in main program not supported !\r\n "));
            EXPECT_EQ(dialogs.boxes[0].style, vbExclamation | vbOKOnly);
            EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("TOLVAD 3"));
        }
        // Unloading before the next round lets Form_Load start again from a closed port.
        form->Form_Unload();
    }
}

TEST_F(MainWindowTest, FormLoadResetsStateSwitchesDtrAndStartsThePoll) {
    writeSetting("Port", QStringLiteral("2"));
    // mintDisplayCount is set to 1 beforehand so the test can see that Form_Load resets it.
    form->mintDisplayCount = 1;
    form->Form_Load();
    EXPECT_EQ(gPort, 2);
    EXPECT_TRUE(port->isOpen());
    // Opening the port also switches DTR on.
    EXPECT_TRUE(port->appliedDtr());
    EXPECT_EQ(form->mintDisplayCount, 0);
    EXPECT_FALSE(form->mblnFirstRead);
    EXPECT_TRUE(form->tmrToLeerCmd.isActive());
    EXPECT_FALSE(form->tmrRXLED.isActive());
    // Form_Load sets the indicator timer to 200 ms but does not start it.
    EXPECT_EQ(form->tmrRXLED.interval(), 200);
    EXPECT_TRUE(dialogs.boxes.empty());

    // Unload closes the port, stops the link timers and logs the stop.
    form->Form_Unload();
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(form->tmrToLeerCmd.isActive());
    EXPECT_TRUE(logLines().last().endsWith(QStringLiteral(" -> Log stopped")));
}

TEST_F(MainWindowTest, AStoredPortThatFailsOpensTheDialogAndAStoredZeroDoesNot) {
    writeSetting("Port", QStringLiteral("0"));
    int modals = 0;
    // Every modal dialog is counted, taken as the port dialog and cancelled.
    dialogs.onModal = [&](QDialog& d) {
        ++modals;
        auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
        dlg.cmdCancelButton_Click();
        return dlg.result();
    };
    // A stored 0 means the port stays closed on purpose: no dialog, no open port and no poll.
    form->Form_Load();
    EXPECT_EQ(modals, 0);
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(form->tmrToLeerCmd.isActive());
    form->Form_Unload();

    writeSetting("Port", QStringLiteral("7"));
    // Only port 1 can open, so the stored port 7 fails and the port dialog appears; its Cancel
    // stores 0.
    port->openablePorts = {1};
    form->Form_Load();
    EXPECT_EQ(modals, 1);
    EXPECT_EQ(readSetting("Port"), QStringLiteral("0")) << "Cancel stores the closed port";
}

TEST_F(MainWindowTest, AboutBoxFromTheInfoMenu) {
    writeSetting("Port", QStringLiteral("0"));
    gLanguage = 2;
    form->Form_Load();
    QStringList texts;
    bool busy = false;
    // The recorder runs this instead of showing the box: it notes gMenuBusy and the texts while
    // the box is up, then presses OK.
    dialogs.onModal = [&](QDialog& d) {
        auto& box = dynamic_cast<frmAboutTolvad2&>(d);
        busy = gMenuBusy;
        texts << box.windowTitle() << box.lblTolvad2->text() << box.lblDLL->text() << box.cmdOK->text()
              << box.cmdSysInfo->text();
        EXPECT_FALSE(box.cmdSysInfo->isVisibleTo(&box));
        box.cmdOK_Click();
        return box.result();
    };
    // mnuInfo_Click sets gMenuBusy for as long as the box is shown and clears it afterwards.
    form->mnuInfo_Click();
    EXPECT_TRUE(busy);
    EXPECT_FALSE(gMenuBusy);
    // For the main program the plug-in line stays empty, and the System Info button exists but is
    // hidden.
    EXPECT_EQ(texts, (QStringList{"About TOLVAD 3", "Diagnosis program TOLVAD 3,  V1.00.07  ", "", "OK",
                                  "&System Info..."}));
}

TEST_F(MainWindowTest, AboutBoxForAPlugIn) {
    // Language 4 selects the Dutch texts for both lines.
    gLanguage = 4;
    QString dll;
    QString program;
    dialogs.onModal = [&](QDialog& d) {
        auto& box = dynamic_cast<frmAboutTolvad2&>(d);
        dll = box.lblDLL->text();
        program = box.lblTolvad2->text();
        return int(QDialog::Accepted);
    };
    // ShowInfo takes the plug-in's name, version and a date text, builds the plug-in line from
    // them and keeps the name in gInfoDevice.
    form->ShowInfo(QStringLiteral("Drelma"), QStringLiteral("1.2.3"), QStringLiteral("2007-07-04"));
    EXPECT_EQ(dll, QStringLiteral("Displaymodule Drelma,  V1.2.3  2007-07-04"));
    EXPECT_EQ(program, QStringLiteral("Diagnoseprogramma TOLVAD 3,  V1.00.07  "));
    EXPECT_EQ(gInfoDevice, QStringLiteral("Drelma"));
}

TEST(AboutBox, ProgramLineAndCopyright) {
    // Minor and patch are padded to two digits, so 1, 0, 7 give 1.00.07 and 12, 34, 5 give
    // 12.34.05; two spaces follow the comma and two end the line.
    EXPECT_EQ(AboutProgramLine(QStringLiteral("Diagnosis program TOLVAD 3"), QStringLiteral("V"), 1, 0, 7),
              QStringLiteral("Diagnosis program TOLVAD 3,  V1.00.07  "));
    EXPECT_EQ(AboutProgramLine(QStringLiteral("X"), QStringLiteral("V"), 12, 34, 5),
              QStringLiteral("X,  V12.34.05  "));
    // An empty plug-in name gives an empty line, whatever the other parts are.
    EXPECT_EQ(AboutPluginLine(QStringLiteral("Display module"), QStringLiteral("V"), QString(),
                              QStringLiteral("1"), QStringLiteral("c")),
              QString());
    // The box is built directly here, with the globals reset on both sides so that language 1 does
    // not leak into other tests.
    ResetHostGlobals();
    gLanguage = 1;
    frmAboutTolvad2 box;
    box.Form_Load();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("\u00dcber TOLVAD 3"));
    EXPECT_EQ(box.lblCopyright->text(), HostText(1020) + QStringLiteral("\r\n") + HostText(1021));
    ResetHostGlobals();
}

TEST(ResLoader, ParametersFillTheirTokens) {
    clsResLoader loader;
    EXPECT_EQ(loader.LoadResString(2002), QStringLiteral("Load"));
    // An unknown text number throws UserError instead of returning empty text.
    EXPECT_THROW(loader.LoadResString(2999), clsResLoader::UserError);
    try {
        // Text 2018 has no tokens; the error carries number, source and text.
        loader.RaiseUserError(QStringLiteral("App"), 2018 - 2147221504, {QStringLiteral("x")});
        // FAIL marks the test if RaiseUserError returns instead of throwing.
        FAIL();
    } catch (const clsResLoader::UserError& e) {
        EXPECT_EQ(e.number, 2018 - 2147221504);
        EXPECT_EQ(e.source, QStringLiteral("App"));
        EXPECT_EQ(e.description, QStringLiteral("Diagnosis program TOLVAD 3"));
    }
    // The third argument is the index the parameters count from: parameter i fills the token
    // numbered index + i + 1, so with index 1 the single 'b' fills %2 and %1 stays.
    EXPECT_EQ(FillUserErrorParams(QStringLiteral("%1 and %2"), {QStringLiteral("a"), QStringLiteral("b")}, 0),
              QStringLiteral("a and b"));
    EXPECT_EQ(FillUserErrorParams(QStringLiteral("%1 and %2"), {QStringLiteral("b")}, 1),
              QStringLiteral("%1 and b"));
    // Index 9 gives the token %10; only "%1" of it is replaced, the 0 stays.
    EXPECT_EQ(FillUserErrorParams(QStringLiteral("[%10]"), {QStringLiteral("T")}, 9), QStringLiteral("[T0]"));
    // Counted from 0, the first parameter's %1 matches inside %10 too.
    EXPECT_EQ(FillUserErrorParams(QStringLiteral("[%10]"), {QStringLiteral("p")}, 0), QStringLiteral("[p0]"));
}

TEST_F(MainWindowTest, LanguageDialogAtFirstStartShowsNoVisibleChoice) {
    // At first start the language is 0, which only the hidden option 0 matches.
    gLanguage = 0;
    bool anyVisibleChecked = true;
    QStringList optionTexts;
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<frmSprachauswahl&>(d);
        anyVisibleChecked = false;
        for (int i = 1; i <= 4; ++i) {
            anyVisibleChecked = anyVisibleChecked || dlg.optSprache[i]->isChecked();
            optionTexts << dlg.optSprache[i]->text();
        }
        EXPECT_TRUE(dlg.optSprache[0]->isChecked());
        EXPECT_FALSE(dlg.optSprache[0]->isVisibleTo(&dlg));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("TOLVAD 3"));
        dlg.cmdOK_Click();
        return dlg.result();
    };
    // Confirming with no visible option chosen keeps 0, and AskLanguage stores it.
    AskLanguage();
    EXPECT_FALSE(anyVisibleChecked);
    EXPECT_EQ(optionTexts, (QStringList{"Deutsch", "English", "Fran\u00e7ais", "Nederlands"}));
    EXPECT_EQ(gLanguage, 0);
    EXPECT_EQ(readSetting("Language"), QStringLiteral("0"));
}

TEST_F(MainWindowTest, LanguageDialogClosedWithoutOkStillStoresTheOldLanguage) {
    gLanguage = 3;
    // gMenuBusy is set so the test can check that AskLanguage clears it even when the dialog is
    // rejected.
    gMenuBusy = true;
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<frmSprachauswahl&>(d);
        EXPECT_TRUE(dlg.optSprache[3]->isChecked());
        // Option 1 is checked but the dialog is rejected, so the choice is ignored.
        dlg.optSprache[1]->setChecked(true);
        return int(QDialog::Rejected);
    };
    AskLanguage();
    EXPECT_EQ(gLanguage, 3);
    EXPECT_EQ(readSetting("Language"), QStringLiteral("3"));
    EXPECT_FALSE(gMenuBusy);
}

TEST_F(MainWindowTest, ChangeLanguageReopensThePortInTheNewLanguage) {
    loadOnPort1();
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<frmSprachauswahl&>(d);
        dlg.optSprache[1]->setChecked(true);
        dlg.cmdOK_Click();
        return dlg.result();
    };
    // openCount shows that the language change opens the port exactly once more.
    const int opensBefore = port->openCount;
    form->ChangeLanguage();
    EXPECT_EQ(gLanguage, 1);
    EXPECT_EQ(readSetting("Language"), QStringLiteral("1"));
    EXPECT_EQ(form->mnuDatei->title(), QStringLiteral("Datei"));
    EXPECT_EQ(port->openCount, opensBefore + 1);
    EXPECT_TRUE(port->isOpen());
    EXPECT_FALSE(form->mblnFirstRead);
    EXPECT_TRUE(form->isVisible());
    // The 'Log stopped' line is the one Form_Unload writes, which shows the change ran an unload
    // before reopening.
    EXPECT_TRUE(logLines().join('\n').contains(QStringLiteral(" -> Log stopped")));
}

// ---- Main ----

class StartUpTest : public ::testing::Test {
protected:
    // Each start-up test begins and ends with reset globals, and its members give it its own
    // settings file, data folder and scripted dialogs.
    void SetUp() override { ResetHostGlobals(); }
    void TearDown() override { ResetHostGlobals(); }
    testsupport::ScopedRegistry registry;
    QTemporaryDir data;
    testsupport::DialogRecorder dialogs;
};

TEST_F(StartUpTest, EmptySettingsAskForLanguageThenPort) {
    auto fake = std::make_unique<testsupport::FakeSerialPort>();
    // The fake port is kept by raw pointer because Main takes ownership of it.
    auto* port = fake.get();
    QStringList order;
    dialogs.onModal = [&](QDialog& d) {
        // One handler serves both dialogs: a checked cast finds the language dialog, and anything
        // else must be the port dialog.
        if (auto* lang = dynamic_cast<frmSprachauswahl*>(&d)) {
            order << QStringLiteral("language");
            lang->optSprache[3]->setChecked(true);
            lang->cmdOK_Click();
            return lang->result();
        }
        auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
        order << QStringLiteral("port");
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Port"));
        // Index 2 of the port list is stored as port 2.
        dlg.cboPort->setCurrentIndex(2);
        dlg.cmdOKButton_Click();
        return dlg.result();
    };
    // With no settings, Main asks for the language first and the port second, and writes the
    // version and program path before showing the window.
    auto form = Main({}, std::move(fake));
    EXPECT_EQ(order, (QStringList{"language", "port"}));
    EXPECT_EQ(readSetting("Version"), QStringLiteral("10007"));
    EXPECT_FALSE(readSetting("Path").isEmpty());
    EXPECT_NE(readSetting("Path"), QStringLiteral("<missing>"));
    EXPECT_EQ(readSetting("Language"), QStringLiteral("3"));
    // Temperature and smoke fall back to 1.
    EXPECT_EQ(gTemperature, 1);
    EXPECT_EQ(gSmoke, 1);
    EXPECT_EQ(readSetting("Port"), QStringLiteral("2"));
    EXPECT_TRUE(port->isOpen());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->mnuDatei->title(), QStringLiteral("Fichier"));
    EXPECT_TRUE(form->tmrToLeerCmd.isActive());
}

TEST_F(StartUpTest, QtsOwnTextsFollowTheHostsLanguageFromTheStartAndEveryChange) {
    // The test needs Qt's translation files installed and stops at once without them.
    ASSERT_TRUE(testsupport::QtTranslationsInstalled());
    using testsupport::RealMessageBoxButtons;
    writeSetting("Language", QStringLiteral("3"));
    writeSetting("Port", QStringLiteral("0"));
    writeSetting("DataFolder", data.path());
    auto form = Main({}, std::make_unique<testsupport::FakeSerialPort>());
    // These button texts come from Qt's translations, which the start has switched to French to
    // follow the stored language.
    EXPECT_EQ(RealMessageBoxButtons(vbYesNo | vbQuestion), (QStringList{"Oui", "Non"}));
    // The language menu, to Dutch and to German.
    for (const auto& [language, buttons] :
         {std::pair{4, QStringList{"Ja", "Nee"}}, std::pair{1, QStringList{"Ja", "Nein"}}}) {
        // The loop value is copied into the capture because a structured binding cannot be
        // captured by name before C++20.
        dialogs.onModal = [language = language](QDialog& d) {
            auto& dlg = dynamic_cast<frmSprachauswahl&>(d);
            dlg.optSprache[std::size_t(language)]->setChecked(true);
            dlg.cmdOK_Click();
            return dlg.result();
        };
        form->ChangeLanguage();
        EXPECT_EQ(RealMessageBoxButtons(vbYesNo | vbQuestion), buttons) << language;
    }
    EXPECT_EQ(RealMessageBoxButtons(vbAbortRetryIgnore),
              (QStringList{"Abbrechen", "Wiederholen", "Ignorieren"}));
    form.reset();

    // A stored number the host has no texts for: English, as the host's own texts.
    ResetHostGlobals();
    writeSetting("Language", QStringLiteral("7"));
    // Qt is switched to German first, so English button texts afterwards must come from this
    // start.
    platform::SetQtLanguage(1);
    form = Main({}, std::make_unique<testsupport::FakeSerialPort>());
    // The stored number stays in gLanguage although the texts are English.
    EXPECT_EQ(gLanguage, 7);
    EXPECT_EQ(RealMessageBoxButtons(vbYesNo), (QStringList{"Yes", "No"}));
    // The last prompt shown is the unsupported-language warning.
    EXPECT_EQ(dialogs.prompts().back(), UnsupportedLanguageText());
}

TEST_F(StartUpTest, LogSwitchInAnyCase) {
    writeSetting("Language", QStringLiteral("2"));
    writeSetting("Port", QStringLiteral("0"));
    writeSetting("DataFolder", data.path());
    // The switch is recognised in lower case too; 'x.tv3' is the second argument and is ignored,
    // so no file is loaded.
    auto form = Main({QStringLiteral("/log"), QStringLiteral("x.tv3")},
                     std::make_unique<testsupport::FakeSerialPort>());
    // The log file is created in the folder named by the DataFolder setting.
    QFile f(data.filePath(QStringLiteral("Tolvad3.log")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.endsWith(QStringLiteral(" -> Log started\r\n"))) << text.toStdString();
    EXPECT_FALSE(gFileLoaded);
}

TEST_F(StartUpTest, NoArgumentNoLog) {
    writeSetting("Language", QStringLiteral("2"));
    writeSetting("Port", QStringLiteral("0"));
    writeSetting("DataFolder", data.path());
    auto form = Main({}, std::make_unique<testsupport::FakeSerialPort>());
    EXPECT_TRUE(form->isVisible());
    // Without the switch no log file is created.
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("Tolvad3.log"))));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(StartUpTest, ADataFileArgumentIsLoaded) {
    writeSetting("Language", QStringLiteral("2"));
    writeSetting("Port", QStringLiteral("1"));
    writeSetting("DataFolder", data.path());
    // One stored telegram of device 12: read and shown.
    const QString path = data.filePath(QStringLiteral("my data.tv3"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file holds one stored telegram of device 12 as a line of hex text ending in CR LF.
    f.write((ByteArrayToHexText(hosttest::StoredOfDevice(12, 273)) + QStringLiteral("\r\n")).toLatin1());
    f.close();
    auto fake = std::make_unique<testsupport::FakeSerialPort>();
    auto* port = fake.get();
    // The data file is the first argument, so the /LOG after it is ignored and no log starts.
    auto form = Main({path, QStringLiteral("/LOG")}, std::move(fake));
    EXPECT_TRUE(gFileLoaded);
    EXPECT_EQ(gCurrentFile, path);
    // manz12 is set once the device-12 telegram has been read from the file.
    EXPECT_TRUE(form->manz12);
    EXPECT_FALSE(port->isOpen()) << "loading a file closes the port";
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("Tolvad3.log"))));
}

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, which none of the comparisons here expects.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// A settings file as a technician leaves it: comments and a line that no program understands.
TEST_F(StartUpTest, ASettingsFileWithCommentsIsKeptThroughAStartAndALanguageChange) {
    // Version and Path hold exactly what Main writes at start, so a start changes no value and the
    // file can be compared byte for byte.
    const QByteArray original =
        QStringLiteral("; Tolvad3 on the service laptop\n"
                       "[SOFTWARE]\n"
                       "# the values of both programs\n"
                       "Halvern\\Tolvad3\\Version=%1\n"
                       "Halvern\\Tolvad3\\Path=%2\n"
                       "Halvern\\Tolvad3\\Language=2\n"
                       "Halvern\\Tolvad3\\Port=0\n"
                       "Halvern\\Tolvad3\\DataFolder=%3\n"
                       "this line is understood by nobody\n")
            .arg(VersionText(TOLVAD_VERSION_MAJOR, TOLVAD_VERSION_MINOR, TOLVAD_VERSION_PATCH),
                 platform::ProgramFolder(), data.path())
            .toUtf8();
    {
        QFile f(registry.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    auto form = Main({}, std::make_unique<testsupport::FakeSerialPort>());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(dialogs.boxes.empty());
    // Closing and destroying the form runs the shutdown, which must not rewrite the file either.
    form->close();
    form.reset();
    EXPECT_EQ(readAll(registry.path()), original);

    form = Main({}, std::make_unique<testsupport::FakeSerialPort>());
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<frmSprachauswahl&>(d);
        dlg.optSprache[3]->setChecked(true);
        dlg.cmdOK_Click();
        return dlg.result();
    };
    form->mnuSprache_Click();
    EXPECT_EQ(form->mnuDatei->title(), QStringLiteral("Fichier"));
    QByteArray expected = original;
    // The language change rewrites only its own line; the comments, the order and the unknown line
    // stay as they were.
    expected.replace("Language=2", "Language=3");
    EXPECT_EQ(readAll(registry.path()), expected);
}

TEST_F(StartUpTest, AnUnreadableSettingsFileIsNamedOnceAndLeftAsItIs) {
    // The variable is cleared so that this run is the first to name the file.
    qunsetenv("TOLVAD_SETTINGS_FILE_NAMED");
    // A fixed byte pattern, the same on every run, that is not a settings file.
    QByteArray noise(1000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) & 0xFF);
    {
        QFile f(registry.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(noise);
    }
    QStringList order;
    dialogs.onModal = [&](QDialog& d) {
        if (auto* lang = dynamic_cast<frmSprachauswahl*>(&d)) {
            order << QStringLiteral("language");
            // Option 4 is chosen, so the menus come up in language 4.
            lang->optSprache[4]->setChecked(true);
            lang->cmdOK_Click();
            return lang->result();
        }
        order << QStringLiteral("port");
        EXPECT_EQ(dialogs.boxes.size(), 1u) << "the box comes before the port dialog";
        return int(QDialog::Rejected);
    };
    auto form = Main({}, std::make_unique<testsupport::FakeSerialPort>());
    EXPECT_EQ(order, (QStringList{"language", "port"}));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The box shows language-4 text 280, a blank line and the file's path.
    EXPECT_EQ(dialogs.boxes[0].prompt, HostText(4000 + 280) + QStringLiteral("\r\n\r\n") + registry.path());
    EXPECT_EQ(dialogs.boxes[0].style, vbExclamation | vbOKOnly);
    EXPECT_EQ(form->mnuDatei->title(), QStringLiteral("Bestand"));
    EXPECT_EQ(gTemperature, 1);
    form.reset();
    // The unreadable file is left exactly as it was written.
    EXPECT_EQ(readAll(registry.path()), noise);

    // The service program started by a hand-over has been told by this program: no second box.
    order.clear();
    // The first start has set the variable, so a second start in this process shows no box; the
    // variable is cleared again for the tests that follow.
    form = Main({}, std::make_unique<testsupport::FakeSerialPort>());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    qunsetenv("TOLVAD_SETTINGS_FILE_NAMED");
}
