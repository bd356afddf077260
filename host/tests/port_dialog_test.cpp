// Opening and choosing the port: OpenPort, the probe, the port dialog and its loop.
#include "host/dlg_schnittstelle.h"
#include "host/mod_port.h"
#include "main_window_fixture.h"
#include "testsupport/fake_serial_port.h"

#include <QComboBox>
#include <QPushButton>

using namespace shelltest;

namespace {
// Collects every entry text of the port list in order, so a test can compare the whole list the
// dialog shows.
QStringList entries(const dlgSchnittstelle& d) {
    QStringList l;
    for (int i = 0; i < d.cboPort->count(); ++i)
        l << d.cboPort->itemText(i);
    return l;
}
} // namespace

// OpenPort returns 0 when the port ends up as asked and non-zero when an open fails; `changed` is
// set only when the port's state was touched, which the menu code uses to decide on a reset.
TEST(OpenPort, OpensClosesAndReportsChanges) {
    testsupport::FakeSerialPort port;
    port.openablePorts = {2, 3};
    bool changed = false;
    EXPECT_EQ(OpenPort(port, 2, changed), 0);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(port.isOpen());

    changed = false;
    // Asking again for the number already open neither reopens (openCount stays 1) nor reports a
    // change.
    EXPECT_EQ(OpenPort(port, 2, changed), 0);
    EXPECT_FALSE(changed) << "the port already open on that number is left alone";
    EXPECT_EQ(port.openCount, 1);

    changed = false;
    // Port 5 is not openable: the open on port 2 is closed first, so the failure still counts as a
    // change and leaves nothing open.
    EXPECT_NE(OpenPort(port, 5, changed), 0);
    EXPECT_TRUE(changed) << "the old port was closed before the failure";
    EXPECT_FALSE(port.isOpen());

    // Numbers 0, 17 and -1 all act as "off": each round first opens port 3, then the off number
    // closes it, succeeds and reports the change.
    for (int off : {0, 17, -1}) {
        ASSERT_EQ(OpenPort(port, 3, changed), 0);
        changed = false;
        EXPECT_EQ(OpenPort(port, std::int16_t(off), changed), 0);
        EXPECT_TRUE(changed);
        EXPECT_FALSE(port.isOpen());
    }
    changed = false;
    // Off while already closed has nothing to close, so there is no change.
    EXPECT_EQ(OpenPort(port, 0, changed), 0);
    EXPECT_FALSE(changed);
}

// The list has OFF at index 0, then ports 1 to 16 at their own index, each showing its number if
// the probe opens it and "--" if not; with port 3 stored, index 3 is preselected.
TEST_F(MainWindowTest, PortDialogListsSeventeenEntriesWithDashesForFailingPorts) {
    writeSetting("Port", QStringLiteral("3"));
    gLanguage = 2;
    port->openablePorts = {1, 3, 16};
    form->Form_Load();
    ASSERT_TRUE(port->isOpen());
    port->takeWritten();

    QStringList seen;
    int preselected = -1;
    QString title;
    bool busyDuringDialog = false;
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
        seen = entries(dlg);
        preselected = dlg.cboPort->currentIndex();
        title = dlg.windowTitle();
        busyDuringDialog = gMenuBusy;
        // OK on a "--" entry is refused without closing the modal, so the same handler can still
        // pick entry 0 within this one dialog call.
        dlg.cboPort->setCurrentIndex(2); // "--"
        dlg.cmdOKButton_Click();
        EXPECT_NE(dlg.result(), int(QDialog::Accepted)) << "OK on \"--\" keeps the dialog open";
        dlg.cboPort->setCurrentIndex(0);
        dlg.cmdOKButton_Click();
        EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
        return dlg.result();
    };
    form->mnuSchnittstelle_Click();
    EXPECT_EQ(seen, (QStringList{"OFF", "1", "--", "3", "--", "--", "--", "--", "--", "--", "--", "--", "--",
                                 "--", "--", "--", "16"}));
    EXPECT_EQ(preselected, 3);
    EXPECT_EQ(title, QStringLiteral("Data Interface"));
    // gMenuBusy is raised for the length of the dialog and dropped afterwards.
    EXPECT_TRUE(busyDuringDialog);
    EXPECT_FALSE(gMenuBusy);
    // Entry 0 closes the port and stores 0.
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(gPort, 0);
    EXPECT_EQ(readSetting("Port"), QStringLiteral("0"));
    EXPECT_FALSE(form->tmrToLeerCmd.isActive()) << "PortReset ran, and the closed port polls nothing";
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainWindowTest, CancelKeepsThePortAndStillStoresIt) {
    writeSetting("Port", QStringLiteral("4"));
    form->Form_Load();
    ASSERT_TRUE(port->isOpen());
    // The setting is changed behind the open port so the test can see that Cancel rewrites it from
    // the port actually open (4), not keep 9.
    writeSetting("Port", QStringLiteral("9"));
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
        dlg.cboPort->setCurrentIndex(7);
        dlg.cmdCancelButton_Click();
        return dlg.result();
    };
    form->mnuSchnittstelle_Click();
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->portNumber(), 4);
    EXPECT_EQ(readSetting("Port"), QStringLiteral("4"));
    EXPECT_FALSE(gMenuBusy);
}

TEST_F(MainWindowTest, PickingTheOpenPortChangesNothing) {
    loadOnPort1();
    // The send timer running beforehand shows whether PortReset ran: an unchanged port leaves it
    // active and mblnFirstRead still set.
    form->StartTmrToTx();
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
        dlg.cmdOKButton_Click(); // the preselected entry: port 1
        return dlg.result();
    };
    form->mnuSchnittstelle_Click();
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->portNumber(), 1);
    EXPECT_TRUE(form->tmrToTx.isActive()) << "no PortReset when nothing changed";
    EXPECT_TRUE(form->mblnFirstRead);
}

// A different port reports a change, so PortReset clears mblnFirstRead and starts the idle poll on
// the new port.
TEST_F(MainWindowTest, ChoosingAnotherPortResetsTheLink) {
    loadOnPort1();
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
        dlg.cboPort->setCurrentIndex(5);
        dlg.cmdOKButton_Click();
        return dlg.result();
    };
    form->mnuSchnittstelle_Click();
    EXPECT_EQ(port->portNumber(), 5);
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(gPort, 5);
    EXPECT_EQ(readSetting("Port"), QStringLiteral("5"));
    EXPECT_FALSE(form->mblnFirstRead);
    EXPECT_TRUE(form->tmrToLeerCmd.isActive());
}

// onModal runs once per showing of the dialog; the round counter tells the first showing from the
// one offered again after the failed open.
TEST_F(MainWindowTest, AFailedOpenShowsTheErrorAndOffersTheDialogAgain) {
    writeSetting("Port", QStringLiteral("0"));
    form->Form_Load();
    int round = 0;
    QStringList secondRound;
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
        ++round;
        if (round == 1) {
            // Port 6 probed fine but is taken before it can be opened.
            EXPECT_EQ(dlg.cboPort->itemText(6), QStringLiteral("6"));
            // Port 6 was probed as openable, so the list shows "6", but removing it now makes the
            // open after OK fail.
            port->openablePorts.erase(6);
            dlg.cboPort->setCurrentIndex(6);
        } else {
            // The second showing probes again, so entry 6 has turned into "--".
            secondRound = entries(dlg);
            dlg.cboPort->setCurrentIndex(8);
        }
        dlg.cmdOKButton_Click();
        return dlg.result();
    };
    form->mnuSchnittstelle_Click();
    EXPECT_EQ(round, 2);
    EXPECT_EQ(secondRound.value(6), QStringLiteral("--"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The failed open brings a single information box with one beep before the dialog is offered
    // again.
    EXPECT_EQ(dialogs.boxes[0].style, vbInformation | vbOKOnly);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("TOLVAD 3"));
    EXPECT_TRUE(dialogs.boxes[0].prompt.endsWith(QStringLiteral(" (1)")))
        << dialogs.boxes[0].prompt.toStdString();
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(port->portNumber(), 8);
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(readSetting("Port"), QStringLiteral("8"));
}

// With nothing openable, all 16 port entries show "--" and OK refuses each of them; only Cancel
// ends the dialog, and no box is shown.
TEST_F(MainWindowTest, NoPortOpensAtAllOnlyOffOrCancelLeaves) {
    writeSetting("Port", QStringLiteral("0"));
    port->openablePorts.clear();
    form->Form_Load();
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
        const QStringList e = entries(dlg);
        EXPECT_EQ(e.count(QStringLiteral("--")), 16);
        for (int k = 1; k <= 16; ++k) {
            dlg.cboPort->setCurrentIndex(k);
            dlg.cmdOKButton_Click();
            EXPECT_NE(dlg.result(), int(QDialog::Accepted));
        }
        dlg.cmdCancelButton_Click();
        return dlg.result();
    };
    form->mnuSchnittstelle_Click();
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(readSetting("Port"), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

// With gLanguage 1 the title, the OFF entry and both buttons come out in German.
TEST_F(MainWindowTest, PortDialogTextsFollowTheLanguage) {
    writeSetting("Port", QStringLiteral("0"));
    gLanguage = 1;
    form->Form_Load();
    QStringList texts;
    dialogs.onModal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
        texts << dlg.windowTitle() << dlg.cboPort->itemText(0) << dlg.cmdOKButton->text()
              << dlg.cmdCancelButton->text();
        dlg.cmdCancelButton_Click();
        return dlg.result();
    };
    form->mnuSchnittstelle_Click();
    EXPECT_EQ(texts, (QStringList{"Datenschnittstelle", "AUS", "OK", "Abbrechen"}));
}
