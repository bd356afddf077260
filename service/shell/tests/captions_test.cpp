// The caption table against the texts the windows must show, and the pass on windows that
// register their controls: the shell's own, a device window and two service dialogs.
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/form_controls.h"
#include "quenda_fixture.h"
#include "service/base/caption_pass.h"
#include "service/base/caption_table.h"
#include "service/base/mod_global.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <map>

using namespace quendatest;

namespace {

// Scans only the rows of one form and returns the first whose control, index and action all match,
// or nullptr when none do, so callers can test whether a row exists. Action defaults to Text.
const CaptionRow* rowOf(const QString& form, const QString& control, int index,
                        CaptionAction action = CaptionAction::Text) {
    for (const CaptionRow* row : CaptionRowsOf(form)) {
        if (row->control == control && row->index == index && row->action == action)
            return row;
    }
    return nullptr;
}

// The text the table gives a row, reading other controls' texts from the table itself.
std::optional<QString> tableText(const QString& form, const QString& control, int index, int language,
                                 CaptionAction action = CaptionAction::Text) {
    // A missing row gives nullopt, not an empty string. So a test can tell an absent row from a
    // present row with no text, such as lblAppName, which expects "".
    const CaptionRow* row = rowOf(form, control, index, action);
    if (!row)
        return std::nullopt;
    // The versions are fixed so expected strings can spell them out. The host version carries its
    // own leading comma and spaces, and the About line in the English cases shows them unchanged.
    CaptionContext context;
    context.language = language;
    context.programVersion = QStringLiteral("V1.00.00");
    context.hostVersion = QStringLiteral(",  V3.01.05");
    // Rows that quote another control's caption resolve it through this callback. It recurses into
    // tableText with index -1 and the Text action, and captures the language so each nested lookup
    // uses the same one.
    context.controlText = [language](const QString& f, const QString& c) {
        return tableText(f, c, -1, language);
    };
    return ComposeCaption(*row, context);
}

} // namespace

// The list holds twelve windows followed by modGlobal, which carries the program's message texts
// rather than a window.
TEST(CaptionTable, TwelveWindowsInThePassOrderThenTheMessageTexts) {
    EXPECT_EQ(CaptionFormOrder(),
              (QStringList{"frmQuenda", "frmInterface", "frmLanguage", "frmDisplay", "frmAbout",
                           "frmLocalizeLearn", "frmProtocol", "frmProtocolComment", "frmExtinguishDetails",
                           "frmExtinguishSettings", "frmDeviceSettings", "frmConnect", "modGlobal"}));
    // The table lists the windows in that order, each in one piece.
    QStringList seen;
    // Only a change from the last recorded form appends a name. A form whose rows were split into
    // two runs would appear twice in seen and fail the comparison below.
    for (const CaptionRow& row : CaptionTable()) {
        if (seen.isEmpty() || seen.last() != row.form)
            seen << row.form;
    }
    EXPECT_EQ(seen, CaptionFormOrder());
}

// A text is looked up by language times 1000 plus the piece's number, so text 12 in language 3 is
// key 3012. Languages run 1 through 4.
TEST(CaptionTable, EveryTextNumberExistsInEveryLanguage) {
    for (const CaptionRow& row : CaptionTable()) {
        for (const CaptionPiece& piece : row.pieces) {
            // Only numbered text pieces are checked; literal pieces need no lookup.
            if (piece.kind != CaptionPiece::TextNumber)
                continue;
            for (int language = 1; language <= 4; ++language)
                EXPECT_TRUE(QuendaText(language * 1000 + piece.number))
                    << row.form.toStdString() << "." << row.control.toStdString() << "(" << row.index
                    << ") text " << piece.number << " language " << language;
        }
    }
}

TEST(CaptionTable, EnglishTextsOfTheWindows) {
    // Control "" is the window itself, whose Text row is its title, and index -1 marks a control
    // that is not part of an array. The start window's title ends in the context's program
    // version, and the About line ends in its host version.
    struct Case {
        const char* form;
        const char* control;
        int index;
        const char* text;
    } const cases[] = {
        {"frmQuenda", "", -1, "VESTRA TARVEN - V1.00.00"},
        {"frmQuenda", "mnuInterface", -1, "Data Interface"},
        {"frmQuenda", "lblAppName", -1, ""},
        {"frmQuenda", "lblReceive", -1, "Reception"},
        {"frmInterface", "", -1, "Data Interface"},
        {"frmLanguage", "", -1, "Language"},
        {"frmDisplay", "mnuExtinguishSettings", -1, "Bus elements - More settings"},
        {"frmDisplay", "mnuDeviceSettings", -1, "VESTRA TARVEN - More settings"},
        {"frmDisplay", "lblSmokeLevelLegend", 1, "Smoke level 2"},
        {"frmDisplay", "lblFireAlarmLegend", 3, "2"},
        {"frmDisplay", "lblStatusLegend", 3, "Fire alarm LED"},
        {"frmDisplay", "lblChamberLegend", 0, "Detector state 1"},
        {"frmDisplay", "lblDisplayLegend", 5, "Released"},
        {"frmDisplay", "lblDetectorName", 0, "Detector module 1"},
        {"frmDisplay", "lblDetectorName", 1, "Detector module 2"},
        {"frmDisplay", "lblDetectorName", 2, "Detector module 1"},
        {"frmDisplay", "lblDetectorName", 3, "Detector module 2"},
        {"frmDisplay", "lblErr", 0, "Input voltage too low"},
        {"frmDisplay", "lblErr", 10, "Fault temperature measurement detector 1"},
        {"frmDisplay", "lblErr", 11, "Fault NTC temperature measurement "},
        {"frmDisplay", "lblErr", 15, "Coms fault detector 2"},
        {"frmDisplay", "lblErr", 29, "frei"},
        {"frmDisplay", "lblErr", 33, "Detector fault"},
        {"frmDisplay", "cmdErrReset", 1, "Reset Event memory"},
        {"frmDisplay", "lblAlarmAfterLocLegend", -1, "Fire alarm after NIVARO"},
        {"frmDisplay", "fraRelais", 4, "Relay 5"},
        {"frmDisplay", "lblRelais", 0, "Fire alarm detector module 1"},
        {"frmDisplay", "lblRelais", 2, "Action alarm detector module 1"},
        {"frmDisplay", "lblRelais", 8, "NIVARO 5"},
        {"frmDisplay", "lblRelais", 13, "Temperature alarm 5"},
        {"frmDisplay", "lblRelais", 14, "Logical OR"},
        {"frmDisplay", "lblRelais", 15, "Logical AND"},
        {"frmDisplay", "lblSensorTempAlarmUnit", 4, "\u00b0C"},
        {"frmDisplay", "lblExtinguishIsIntern", 9, "Internal"},
        {"frmAbout", "", -1, "About TOLVAD 3"},
        {"frmAbout", "lblTolvadVersion", -1, "Diagnosis program TOLVAD 3,  V3.01.05"},
        {"frmAbout", "lblDisplay", -1, "Display module VESTRA TARVEN,  V1.00.00  "},
        {"frmLocalizeLearn", "", -1, "NIVARO - Train"},
        {"frmProtocolComment", "fraComment", -1, "Comment"},
        {"frmExtinguishDetails", "", -1, "Bus element - Events"},
        {"frmExtinguishDetails", "lblErr", 7, "Program error"},
        {"frmExtinguishSettings", "", -1, "Bus elements - More settings"},
        {"frmExtinguishSettings", "lblParameterUnit", 1, "Ohms"},
        {"frmExtinguishSettings", "lblExtinguishHasManAct", -1, ""},
        {"frmDeviceSettings", "", -1, "VESTRA TARVEN - More settings"},
        {"frmDeviceSettings", "lblBetaFactorName", 4, "Temperature Sensor 5"},
        {"frmConnect", "lblConnection", -1, "Connecting\u2026"},
    };
    // Every case is read in language 2. Comparing optionals makes a missing row fail against any
    // expected text, including the empty ones.
    for (const Case& c : cases) {
        EXPECT_EQ(tableText(QString::fromLatin1(c.form), QString::fromLatin1(c.control), c.index, 2),
                  QString::fromUtf8(c.text))
            << c.form << "." << c.control << "(" << c.index << ")";
    }
    // Tabs and the gauge marks.
    EXPECT_EQ(tableText("frmDisplay", "tabDisplay", 3, 2, CaptionAction::Item), QStringLiteral("Settings A"));
    EXPECT_EQ(tableText("frmDisplay", "tabDisplay", 7, 2, CaptionAction::Item),
              QStringLiteral("Bus elements B"));
    EXPECT_EQ(tableText("frmInterface", "cboPort", 0, 2, CaptionAction::Item), QStringLiteral("Off"));
    EXPECT_EQ(tableText("frmDisplay", "ctlChamber", 1, 2, CaptionAction::MarkSoll),
              QStringLiteral("setpoint"));
    EXPECT_EQ(tableText("frmDisplay", "ctlChamber", 1, 2, CaptionAction::MarkMax), QStringLiteral("max."));
    EXPECT_EQ(tableText("frmDisplay", "ctlChamber", 1, 2, CaptionAction::MarkMin), QStringLiteral("min."));
}

TEST(CaptionTable, ArraysInIndexOrderAndLiteralsInEveryLanguage) {
    // The message and relay rows run through their indices without a gap.
    for (const auto& [control, last] : {std::pair{"lblErr", 33}, {"lblRelais", 15}}) {
        // Indices are collected in table order. Comparing them with 0..last checks at once that
        // none is missing, none repeats and the rows are sorted.
        std::vector<int> indices;
        for (const CaptionRow* row : CaptionRowsOf(QStringLiteral("frmDisplay"))) {
            if (row->control == QLatin1String(control))
                indices.push_back(row->index);
        }
        // Stops before indices is read at positions that may not exist when the count is off.
        ASSERT_EQ(int(indices.size()), last + 1) << control;
        for (int i = 0; i <= last; ++i)
            EXPECT_EQ(indices[std::size_t(i)], i) << control;
    }
    // These rows are literals, so each of the four languages yields the same text.
    for (int language = 1; language <= 4; ++language) {
        EXPECT_EQ(tableText("frmDisplay", "lblErr", 29, language), QStringLiteral("frei")) << language;
        EXPECT_EQ(tableText("frmDisplay", "lblSensitivityUnit", 1, language), QStringLiteral("%/m"))
            << language;
        EXPECT_EQ(tableText("frmDisplay", "lblAirPressureUnit", -1, language), QStringLiteral("hPa"))
            << language;
        EXPECT_EQ(tableText("frmDeviceSettings", "lblParameterUnit", 2, language), QStringLiteral("%"))
            << language;
    }
    // Language 1 gives the German relay text, showing that the lookup follows the language
    // argument and not a stored one.
    EXPECT_EQ(tableText("frmDisplay", "lblRelais", 0, 1), QString::fromUtf8("Hauptalarm Detektormodul 1"));
    // The settings window's title and the menu item that opens it must compose to the same text,
    // checked here in language 3.
    EXPECT_EQ(tableText("frmDeviceSettings", "", -1, 3), tableText("frmDisplay", "mnuDeviceSettings", -1, 3));
}

// Rows of these actions carry no text pieces. They hold a size, a colour, or for Hide and NoBorder
// just their presence.
TEST(CaptionTable, SettingsThatDependOnNoLanguage) {
    const CaptionRow* size = rowOf("frmQuenda", "", -1, CaptionAction::WindowSize);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->widthTwips, 9120);
    EXPECT_EQ(size->heightTwips, 6210);
    EXPECT_NE(rowOf("frmQuenda", "fraComSend", -1, CaptionAction::Hide), nullptr);
    EXPECT_NE(rowOf("frmQuenda", "fraComReceive", -1, CaptionAction::Hide), nullptr);
    for (const char* form : {"frmDisplay", "frmExtinguishDetails"}) {
        const CaptionRow* yellow = rowOf(form, "picLegend", 0, CaptionAction::BackColor);
        const CaptionRow* window = rowOf(form, "picLegend", 1, CaptionAction::BackColor);
        const CaptionRow* ring = rowOf(form, "picLegend", 1, CaptionAction::Circle);
        // All three rows must exist for both forms; the assert stops before null pointers are
        // dereferenced.
        ASSERT_TRUE(yellow && window && ring) << form;
        EXPECT_EQ(yellow->color, 0x0000FFFFu);
        EXPECT_EQ(window->color, 0x80000005u);
        // The ring is drawn after the back colour, which would clear it.
        EXPECT_LT(window, ring) << form;
    }
    EXPECT_EQ(rowOf("frmLocalizeLearn", "picLocTestMode", 1, CaptionAction::BackColor)->color, 0x000000FFu);
    EXPECT_NE(rowOf("frmDisplay", "fraRelais", 5, CaptionAction::NoBorder), nullptr);
    EXPECT_NE(rowOf("frmDisplay", "fraSensorTemp", 6, CaptionAction::NoBorder), nullptr);
}

namespace {

// A stand-in for the device window's controls: some of the ones the table names, one that
// takes no caption, and some left out.
struct DisplayControls {
    // Every label, the tab widget, the gauges, the pictures and the frame are given form as
    // parent, so Qt deletes them with it. The tab pages belong to the tab widget.
    QMainWindow form;
    // Declared after form, so form is already built when targets takes its address, since members
    // are initialised in declaration order.
    CaptionTargets targets{&form};
    // Maps keep each created label by its index so tests read them with at(). at() throws for an
    // index never created, such as lblErr 5.
    std::map<int, QLabel*> lblRelais, lblErr, lblDetectorName;
    QMenu* menu = nullptr;
    QAction* mnuDeviceSettings = nullptr;
    QTabWidget* tabDisplay = nullptr;
    // The empty braces set the pointers to null until the constructor fills them.
    ctlPelgor* ctlChamber[2]{};
    FormPicture* picLegend[2]{};
    FormFrame* fraFireAlarm = nullptr;
    QObject noCaption;

    DisplayControls() {
        // The menu is registered as mnuSettings and its first action as mnuDeviceSettings. The "?"
        // placeholders are replaced only if the pass writes them.
        menu = form.menuBar()->addMenu(QStringLiteral("?"));
        targets.add(QStringLiteral("mnuSettings"), menu);
        mnuDeviceSettings = menu->addAction(QStringLiteral("?"));
        targets.add(QStringLiteral("mnuDeviceSettings"), mnuDeviceSettings);
        // Registered but not kept, since no test reads this action.
        targets.add(QStringLiteral("mnuExtinguishSettings"), menu->addAction(QStringLiteral("?")));
        // Indices 0 to 15 match the sixteen lblRelais rows the table test expects.
        for (int i = 0; i <= 15; ++i)
            targets.add(QStringLiteral("lblRelais"), i, lblRelais[i] = new QLabel(&form));
        // Index 5 is skipped, so the pass meets a table row with no registered control and must go
        // on to the next row.
        for (int i = 0; i <= 33; ++i) {
            if (i != 5) // not built yet
                targets.add(QStringLiteral("lblErr"), i, lblErr[i] = new QLabel(&form));
        }
        for (int i = 0; i <= 3; ++i)
            targets.add(QStringLiteral("lblDetectorName"), i, lblDetectorName[i] = new QLabel(&form));
        tabDisplay = new QTabWidget(&form);
        // Eight tabs, so Item rows up to index 7 each find a tab.
        for (int t = 0; t < 8; ++t)
            tabDisplay->addTab(new QWidget, QStringLiteral("?"));
        targets.add(QStringLiteral("tabDisplay"), tabDisplay);
        for (int i = 0; i < 2; ++i) {
            targets.add(QStringLiteral("ctlChamber"), i, ctlChamber[i] = new ctlPelgor(&form));
            targets.add(QStringLiteral("picLegend"), i, picLegend[i] = new FormPicture(&form));
        }
        targets.add(QStringLiteral("fraFireAlarm"), 0, fraFireAlarm = new FormFrame(&form));
        // A plain QObject under a row the table has, so the pass meets a target that takes no
        // caption.
        targets.add(QStringLiteral("lblStatusLegend"), 3, &noCaption);
    }
};

// A service dialog of a later part, loaded by the pass through its loader.
struct ServiceDialog {
    QDialog form;
    CaptionTargets targets{&form};
    // Counts loader calls. Tests expect one per pass, and none when no start window was loaded.
    int loads = 0;
};

} // namespace

class CaptionPass : public QuendaTest {
protected:
    // displayCaptions is pointed at display_'s targets before any test calls loadForm, so the
    // first pass already reaches the device window's controls.
    void SetUp() override {
        QuendaTest::SetUp();
        // The learn and settings dialogs register their controls here, before their loaders are
        // set, so the targets are complete when a pass asks for them.
        displayCaptions = &display_.targets;
        for (int i = 0; i < 3; ++i)
            learn_.targets.add(QStringLiteral("picLocLearnMode"), i,
                               learnBoxes_[i] = new FormPicture(&learn_.form));
        for (int i = 0; i <= 4; ++i)
            settings_.targets.add(QStringLiteral("lblBetaFactorName"), i,
                                  betaNames_[i] = new QLabel(&settings_.form));
        // Loaders are keyed by form name. Each one counts its call and returns the dialog's
        // targets, ignoring the DeviceWindowAccess argument.
        SetCaptionFormLoader(QStringLiteral("frmLocalizeLearn"), [this](const DeviceWindowAccess&) {
            ++learn_.loads;
            return &learn_.targets;
        });
        SetCaptionFormLoader(QStringLiteral("frmDeviceSettings"), [this](const DeviceWindowAccess&) {
            ++settings_.loads;
            return &settings_.targets;
        });
    }
    // The loaders are cleared with empty functions because the lambdas capture this; left set,
    // they would point at a destroyed fixture in later tests.
    void TearDown() override {
        SetCaptionFormLoader(QStringLiteral("frmLocalizeLearn"), {});
        SetCaptionFormLoader(QStringLiteral("frmDeviceSettings"), {});
        QuendaTest::TearDown();
    }

    // GoogleTest builds fixture members before SetUp and destroys them after TearDown, so the
    // registered controls outlive both loader calls.
    DisplayControls display_;
    ServiceDialog learn_;
    ServiceDialog settings_;
    FormPicture* learnBoxes_[3]{};
    QLabel* betaNames_[5]{};
};

TEST_F(CaptionPass, SetLanguageWritesEveryRegisteredControlAndSkipsTheMissingOnes) {
    loadForm(); // English stored
    const DisplayControls& d = display_;
    EXPECT_EQ(d.lblRelais.at(0)->text(), QStringLiteral("Fire alarm detector module 1"));
    EXPECT_EQ(d.lblRelais.at(2)->text(), QStringLiteral("Action alarm detector module 1"));
    EXPECT_EQ(d.lblRelais.at(14)->text(), QStringLiteral("Logical OR"));
    EXPECT_EQ(d.lblErr.at(10)->text(), QStringLiteral("Fault temperature measurement detector 1"));
    EXPECT_EQ(d.lblErr.at(29)->text(), QStringLiteral("frei"));
    // lblErr(5) is not there and lblStatusLegend(3) takes no caption: the rows after them ran.
    EXPECT_EQ(d.lblErr.at(6)->text(), QStringLiteral("Fault in exting.-/ shutdown module"));
    // Detector names 2 and 3 repeat the texts of 0 and 1.
    EXPECT_EQ(d.lblDetectorName.at(2)->text(), d.lblDetectorName.at(0)->text());
    EXPECT_EQ(d.lblDetectorName.at(3)->text(), QStringLiteral("Detector module 2"));
    EXPECT_EQ(d.menu->title(), QStringLiteral("Settings"));
    EXPECT_EQ(d.mnuDeviceSettings->text(), QStringLiteral("VESTRA TARVEN - More settings"));
    EXPECT_EQ(d.tabDisplay->tabText(0), QStringLiteral("Status"));
    EXPECT_EQ(d.tabDisplay->tabText(6), QStringLiteral("Bus elements A"));
    EXPECT_EQ(d.ctlChamber[1]->MarkenTxtSoll(), QStringLiteral("setpoint"));
    EXPECT_EQ(d.ctlChamber[1]->MarkenTxtMax(), QStringLiteral("max."));
    EXPECT_EQ(d.ctlChamber[0]->MarkenTxtMin(), QStringLiteral("min."));
    EXPECT_EQ(d.picLegend[0]->BackColor(), 0x0000FFFFu);
    EXPECT_FALSE(d.picLegend[0]->HasDot());
    EXPECT_EQ(d.picLegend[1]->BackColor(), 0x80000005u);
    EXPECT_TRUE(d.picLegend[1]->HasDot());
    EXPECT_EQ(d.fraFireAlarm->BorderStyle(), 0);

    // The service dialogs: loaded through their loaders, once per pass.
    EXPECT_EQ(learn_.form.windowTitle(), QStringLiteral("NIVARO - Train"));
    EXPECT_EQ(learnBoxes_[1]->BackColor(), 0x0000FF00u);
    EXPECT_EQ(learnBoxes_[2]->BackColor(), 0x0000FFFFu);
    EXPECT_EQ(settings_.form.windowTitle(), QStringLiteral("VESTRA TARVEN - More settings"));
    EXPECT_EQ(betaNames_[0]->text(), QStringLiteral("Temperature Sensor 1"));
    // One load per pass: the first pass, run by loadForm, is the only one in this test.
    EXPECT_EQ(learn_.loads, 1);

    // The start form and the About box with the program's version.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("VESTRA TARVEN - ") + ProgramVersionText());
    EXPECT_EQ(form->lblAppName->text(), QString());
}

TEST_F(CaptionPass, ALanguageChangeRecaptionsTheOpenWindowsAndKeepsTheLiterals) {
    loadForm();
    // SetLanguage reruns the pass over the same registered controls; the literal at lblErr 29
    // stays as it was.
    SetLanguage(1);
    EXPECT_EQ(display_.lblRelais.at(14)->text(), QString::fromUtf8("ODER verknüpfen"));
    EXPECT_EQ(display_.lblErr.at(29)->text(), QStringLiteral("frei"));
    EXPECT_EQ(display_.tabDisplay->tabText(5), QStringLiteral("NIVARO"));
    EXPECT_EQ(display_.ctlChamber[0]->MarkenTxtSoll(), QString::fromUtf8("Sollwert"));
    EXPECT_EQ(form->mnuFile->title(), QStringLiteral("Datei"));
    // After a second change, to language 4, the settings dialog's title and its menu item must
    // still agree, and the start window's labels follow as well.
    SetLanguage(4);
    EXPECT_EQ(settings_.form.windowTitle(), display_.mnuDeviceSettings->text());
    EXPECT_EQ(form->lblReceive->text(), QStringLiteral("Ontvangst"));
}

TEST_F(CaptionPass, StartWindowGetsItsSizeBackAndTheMonitorHiddenAfterEveryCall) {
    loadForm();
    // The size given by the WindowSize row after loadForm is kept, so the pass can be seen to
    // restore it.
    const QSize designed = form->size();
    EXPECT_EQ(designed, QSize(600, 383));
    // The window is resized and both monitor frames are shown by hand. The next pass must undo
    // both through its WindowSize and Hide rows.
    form->resize(900, 700);
    form->fraComSend->show();
    form->fraComReceive->show();
    SetLanguage(3);
    EXPECT_EQ(form->size(), designed);
    EXPECT_TRUE(form->fraComSend->isHidden());
    EXPECT_TRUE(form->fraComReceive->isHidden());
}

TEST_F(CaptionPass, WithoutAStartFormOnlyTheProgramTextsAreFilled) {
    // loadForm is not called, so no start window exists. SetLanguage fills the global program
    // texts but writes no registered control and calls no loader.
    SetLanguage(2);
    EXPECT_EQ(gTitle, QStringLiteral("VESTRA TARVEN"));
    EXPECT_EQ(gMsgBadDataFile, QStringLiteral("Data file cannot be read"));
    EXPECT_EQ(display_.lblRelais.at(0)->text(), QString());
    EXPECT_EQ(learn_.loads, 0);
}
