// The port dialog, the About box and every window of the shell in the four languages.
#include "quenda_fixture.h"
#include "service/base/mod_global.h"
#include "service/device_window/frm_device_search.h"
#include "service/shell/frm_about.h"
#include "service/shell/frm_connect.h"
#include "service/shell/frm_interface.h"
#include "service/shell/frm_language.h"
#include "testsupport/layout_check.h"

#include <QComboBox>
#include <QLabel>

using namespace quendatest;

// Port 3 is open and ports 1 and 3 are openable. The combo index equals the port number, index 0
// is "Off", and a port that did not open is listed as "--".
TEST_F(QuendaTest, PortDialogProbesSelectsAndApplies) {
    loadForm();
    port->setPortNumber(3);
    ASSERT_TRUE(form->OpenPort());
    // This set must be in place before the dialog opens, since the dialog's list reflects it.
    port->openablePorts = {1, 3};
    form->mnuInterface_Click();
    frmInterface* dialog = form->interfaceWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->cboPort->currentIndex(), 3);
    EXPECT_EQ(dialog->cboPort->itemText(3), QStringLiteral("3"));
    EXPECT_EQ(dialog->cboPort->itemText(2), QStringLiteral("--"));
    EXPECT_EQ(dialog->cboPort->itemText(0), QStringLiteral("Off"));
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->portNumber(), 3);

    // OK on a port that failed keeps the dialog and changes nothing.
    dialog->cboPort->setCurrentIndex(2);
    // Choosing the "--" entry keeps the same dialog open and leaves the port on 3.
    dialog->cmdOKButton_Click();
    EXPECT_EQ(form->interfaceWindow(), dialog);
    EXPECT_EQ(port->portNumber(), 3);

    // Off closes the port and stores 0.
    dialog->cboPort->setCurrentIndex(0);
    // Off removes the dialog, closes the port and writes 0 to the "Port" setting.
    dialog->cmdOKButton_Click();
    EXPECT_EQ(form->interfaceWindow(), nullptr);
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(setting("Port"), QStringLiteral("0"));

    // With the port closed the dialog opens on Off; Cancel changes nothing.
    form->mnuInterface_Click();
    EXPECT_EQ(form->interfaceWindow()->cboPort->currentIndex(), 0);
    form->interfaceWindow()->cmdCancelButton_Click();
    EXPECT_FALSE(port->isOpen());
}

TEST_F(QuendaTest, AboutBoxShowsBothVersions) {
    writeSetting("Version", QStringLiteral("30105"));
    loadForm();
    QString tolvad, display;
    // The hook takes the modal About box, reads its labels while it is shown, and returns Accepted
    // so that the box ends as if OK had been pressed.
    dialogs.onModal = [&](QDialog& d) {
        auto& about = dynamic_cast<frmAbout&>(d);
        tolvad = about.lblTolvadVersion->text();
        display = about.lblDisplay->text();
        return int(QDialog::Accepted);
    };
    form->mnuInfo_Click();
    // The stored "30105" is shown as V3.01.05.
    EXPECT_EQ(tolvad, QStringLiteral("Diagnosis program TOLVAD 3,  V3.01.05"));
    EXPECT_EQ(display, QStringLiteral("Display module VESTRA TARVEN,  ") + ProgramVersionText() +
                           QStringLiteral("  "));
}

// Each window is checked in languages 1 to 4. frmAbout is built fresh each time and gets its
// captions applied directly, while the device search window is checked once, after the loop.
TEST_F(QuendaTest, ShellWindowsFitInEveryLanguage) {
    writeSetting("Version", QStringLiteral("30105"));
    loadForm();
    for (int language = 1; language <= 4; ++language) {
        SetLanguage(language);
        EXPECT_EQ(testsupport::ShownLayoutProblems(*form, testsupport::AfterCheck::KeepShown), "")
            << "frmQuenda, language " << language;
        EXPECT_EQ(testsupport::ShownLayoutProblems(*form->interfaceWindow()), "")
            << "frmInterface " << language;
        EXPECT_EQ(testsupport::ShownLayoutProblems(*form->languageWindow()), "")
            << "frmLanguage " << language;
        frmAbout about;
        ApplyCaptionRows(QStringLiteral("frmAbout"), &about.captions, CaptionContextFor(language));
        EXPECT_EQ(testsupport::ShownLayoutProblems(about), "") << "frmAbout " << language;
        EXPECT_EQ(testsupport::ShownLayoutProblems(*form->connectWindow()), "") << "frmConnect " << language;
    }
    EXPECT_EQ(testsupport::ShownLayoutProblems(form->DeviceSearchWindow()), "") << "frmDeviceSearch";
}
