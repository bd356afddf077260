// The start-up in its order, the command line, and closing with the buzzer question.
#include "link/hex_text.h"
#include "link/stored_telegram.h"
#include "quenda_fixture.h"
#include "service/shell/frm_language.h"

#include <QLabel>
#include <QRadioButton>

using namespace quendatest;

namespace {
// Writes the frame, stamped with the fixture's fixed time, as one hex text line ending in CR LF,
// and returns its path.
QString dataFileWith(const QTemporaryDir& dir, const QString& name, const Bytes& frame) {
    Bytes stored;
    EXPECT_TRUE(StampFrame(frame, QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)), stored));
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((ByteArrayToHexText(stored) + QStringLiteral("\r\n")).toUtf8());
    return path;
}
} // namespace

TEST_F(QuendaTest, StartWithoutStoredPortRunsWithoutLinkAndStoresZero) {
    makeForm();
    form->Form_Load();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(port->isOpen());
    // With no port stored, no open is even tried.
    EXPECT_EQ(port->openCount, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
    // The missing port is stored as "0".
    EXPECT_EQ(setting("Port"), QStringLiteral("0"));
    // No language stored: German, and stored as 1.
    EXPECT_EQ(gCurLanguage, 1);
    EXPECT_EQ(setting("Language"), QStringLiteral("1"));
    EXPECT_TRUE(form->tmrZeroCommand.isActive());
    EXPECT_FALSE(form->tmrToRx.isActive());
    // A search tick without a port only reports it off in the label.
    form->tmrZeroCommand_Timer();
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("COM port OFF"));
    EXPECT_TRUE(form->trayIconAdded());
    // The monitor panel stays hidden.
    EXPECT_FALSE(form->lblDevice->isVisible());
}

TEST_F(QuendaTest, StartReadsUnitsVersionAndLanguage) {
    writeSetting("Version", QStringLiteral("30105"));
    writeSetting("Temperature", QStringLiteral("2"));
    writeSetting("Smoke", QStringLiteral("2"));
    loadForm();
    EXPECT_EQ(gVersionSuffix, QStringLiteral(",  V3.01.05"));
    EXPECT_EQ(gTempUnit, 2);
    EXPECT_EQ(gSmokeUnit, 2);
    EXPECT_EQ(gCurLanguage, 2);
    EXPECT_EQ(form->lblReceive->text(), QStringLiteral("Reception"));
    // Without arguments, the command line holds just the empty first element.
    EXPECT_EQ(gCmdArgs, QStringList{QString()});
}

TEST_F(QuendaTest, StartWithAnUnlistedLanguageSelectsTheHiddenOption) {
    writeSetting("Language", QStringLiteral("0"));
    makeForm();
    form->Form_Load();
    // The dialog was loaded during the first SetLanguage, while gCurLanguage still held 0.
    ASSERT_NE(form->languageWindow(), nullptr);
    // The dialog was built while the language was 0, so the hidden option 0 is checked.
    EXPECT_TRUE(form->languageWindow()->optLanguage[0]->isChecked());
    // OK with option 0 applies German and unloads the dialog.
    form->languageWindow()->cmdOK_Click();
    EXPECT_EQ(gCurLanguage, 1);
    EXPECT_EQ(form->languageWindow(), nullptr);
    // Loaded again, it selects the language now in use.
    form->mnuLanguage_Click();
    ASSERT_NE(form->languageWindow(), nullptr);
    EXPECT_TRUE(form->languageWindow()->optLanguage[1]->isChecked());
    // Option 4 is Dutch; it is applied, stored as "4" and shown in the captions.
    form->languageWindow()->optLanguage[4]->setChecked(true);
    form->languageWindow()->cmdOK_Click();
    EXPECT_EQ(gCurLanguage, 4);
    EXPECT_EQ(setting("Language"), QStringLiteral("4"));
    EXPECT_EQ(form->lblSend->text(), QStringLiteral("Zenden"));
}

TEST_F(QuendaTest, CommandLineLoadsOnlyLowerCaseTvFilesTakenWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a b")));
    const Bytes block1 = quendaFrame(1, 31);
    // Names that must not load: upper case, a missing character, and "/LOGGER", which is passed as
    // it stands and never created.
    for (const char* name : {"X.TV3", "x.tv", "/LOGGER"}) {
        const QString path = QString::fromLatin1(name).startsWith(QLatin1Char('/'))
                                 ? QString::fromLatin1(name)
                                 : dataFileWith(dir, QString::fromLatin1(name), block1);
        // Globals and form are reset so each start begins from the same state.
        ResetQuendaGlobals();
        form.reset();
        calls.clear();
        loadForm({path});
        EXPECT_TRUE(port->isOpen()) << name;
        EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& c) {
            return c.rfind("DataDecoder", 0) == 0;
        })) << name;
    }
    // A path with a blank is one argument and loads; the port is closed by the load.
    const QString path = dataFileWith(dir, QStringLiteral("a b/device.tv3"), block1);
    form.reset();
    calls.clear();
    writeSetting("Port", QStringLiteral("1"));
    makeForm();
    // The path with a blank is one argument and loads; "second" is ignored.
    form->Form_Load({path, QStringLiteral("second")});
    EXPECT_EQ(gCmdArgs, (QStringList{QString(), path}));
    // The 12-byte block-1 frame plus 7 bytes gives the 19-byte telegram the device window decodes.
    EXPECT_EQ(calls.back(), "DataDecoder 19");
    // Loading a file closes the port and marks the form as showing that file.
    EXPECT_FALSE(port->isOpen());
    EXPECT_TRUE(form->mblnFromFile);
    EXPECT_EQ(form->mstrLoadedFile, path);
}

TEST_F(QuendaTest, ExitAsksWhenTheBuzzerIsOffAndNoKeepsEverythingRunning) {
    // The stub value model reports the buzzer as off.
    useValueModel(1);
    loadForm();
    form->DispatchTelegram([] {
        Bytes stored;
        StampFrame(quendaFrame(1, 1), QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)), stored);
        return stored;
    }());
    // The scripted No must leave port, search timer and window running.
    dialogs.answers = {vbNo};
    form->mnuCloseApp_Click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt,
              QStringLiteral("Internal buzzer is switched off !\r\n\r\n"
                             "Do you really want to terminate the diagnosis software ?"));
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));
    EXPECT_EQ(dialogs.boxes[0].style, 308);
    EXPECT_FALSE(gClosing);
    EXPECT_TRUE(port->isOpen());
    EXPECT_TRUE(form->tmrZeroCommand.isActive());
    EXPECT_TRUE(form->isVisible());

    // Yes closes: closing flag set, port closed, timer stopped, tray icon removed, window hidden.
    dialogs.answers = {vbYes};
    EXPECT_TRUE(form->CloseApplication());
    EXPECT_TRUE(gClosing);
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(form->tmrZeroCommand.isActive());
    EXPECT_FALSE(form->trayIconAdded());
    EXPECT_FALSE(form->isVisible());
    // A second call while closing does nothing and says yes.
    EXPECT_TRUE(form->CloseApplication());
    EXPECT_EQ(dialogs.boxes.size(), 2u);
}

TEST_F(QuendaTest, WithoutValueModelExitAsksNothing) {
    loadForm();
    // With no value model, closing asks nothing and unloads both dialogs.
    EXPECT_TRUE(form->CloseApplication());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(gClosing);
    EXPECT_EQ(form->interfaceWindow(), nullptr);
    EXPECT_EQ(form->languageWindow(), nullptr);
    // A start form loaded again while closing does not start again.
    port->setPortNumber(2);
    form->Form_Load();
    EXPECT_FALSE(port->isOpen());
}
