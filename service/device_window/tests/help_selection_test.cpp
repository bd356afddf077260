// Context help, the device selection from the search and the device search itself.
#include "display_fixture.h"
#include "service/base/mod_global.h"
#include "service/device_window/frm_device_search.h"
#include "service/device_window/help_topics.h"
#include "service/shell/frm_connect.h"
#include "testsupport/program_process.h"

#include <QListWidget>
#include <QTest>

using namespace displaytest;

// The table holds topics 0 to 29 plus a scattered set above them. Every other value from -3 to 70
// is rejected, and so are the int16 extremes.
TEST(HelpTopicTable, HoldsItsTopicsAndNoOthers) {
    std::set<int> expected;
    for (int t = 0; t <= 29; ++t)
        expected.insert(t);
    for (int t : {31, 32, 33, 34, 40, 41, 51, 52, 53, 54, 55, 56, 57, 58})
        expected.insert(t);
    for (int t = -3; t <= 70; ++t)
        EXPECT_EQ(HelpTopicTable::contains(std::int16_t(t)), expected.count(t) == 1) << t;
    EXPECT_FALSE(HelpTopicTable::contains(-32768));
    EXPECT_FALSE(HelpTopicTable::contains(32767));
    // Shift alone gives mode 2; with Ctrl or Alt, or without Shift, mode 1.
    EXPECT_EQ(HelpTopicTable::modeFor(1), 2);
    // The argument is a key mask with Shift 1, Ctrl 2 and Alt 4, so 3, 5 and 7 mean Shift together
    // with other keys.
    for (std::int16_t shift : {0, 2, 3, 4, 5, 7})
        EXPECT_EQ(HelpTopicTable::modeFor(shift), 1) << shift;
}

class DisplayHelp : public DisplayTest {
protected:
    // Every help test starts with a loaded window.
    void SetUp() override {
        DisplayTest::SetUp();
        loadDisplay();
    }
    // The reference box of mode 2 names topic and remark; mode 1 starts the viewer.
    QString box(std::size_t i) const {
        // box(i) returns an empty string when fewer boxes were shown, so a check on it fails
        // instead of indexing past the end.
        return i < dialogs.boxes.size() ? dialogs.boxes[i].prompt : QString();
    }
    void useViewer() {
        // A stand-in viewer that is there (it is never run: the start is recorded).
        const QString viewer = programs.filePath(QStringLiteral("viewers/evince"));
        ASSERT_NO_FATAL_FAILURE(testsupport::WriteScript(viewer, "exit 0"));
        // The viewer is taken from the PdfReader setting, so writing it there makes the help open
        // through it.
        platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey), QStringLiteral("PdfReader"),
                                   viewer);
        // The help file that the reference box names is created in the program folder.
        QFile f(programs.filePath(QStringLiteral("TolvadHelp_010_002.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
};

TEST_F(DisplayHelp, HelpTableOpensTableTopicsInTheModeOfTheKeys) {
    // Mode 2 shows the reference box: the topic number padded into a fixed column, the help file
    // name and the remark.
    window().Help_Table(1, 5, QStringLiteral("x"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(box(0).startsWith(QStringLiteral("Helptext No. :         5\r\n")));
    EXPECT_TRUE(box(0).contains(QStringLiteral("TolvadHelp_010_002.pdf")));
    EXPECT_TRUE(box(0).endsWith(QStringLiteral("Remark :                 x")));

    useViewer();
    window().Help_Table(3, 5, QStringLiteral("x")); // Shift with Ctrl: the help file
    ASSERT_EQ(started.size(), 1u);
    // The viewer gets a named destination made of the topic padded to three digits, so 5 becomes
    // 005.
    EXPECT_TRUE(started[0].contains(QStringLiteral("--named-dest=005")));
    // Topics outside the table call nothing.
    for (int topic : {30, 35, 39, 42, 50, -1, 59, 300})
        window().Help_Table(1, std::int16_t(topic), QString());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(started.size(), 1u);

    // The help menu: always mode 1 and topic 0, whatever keys are held.
    window().mnuPDFHelp->trigger();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_TRUE(started[1].contains(QStringLiteral("--named-dest=000")));
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(DisplayHelp, ClicksOnTheHelpControlsOpenTheirTopics) {
    frmDisplay& w = window();
    w.show();
    // A right click with Shift on fault lamp 4 gives topic 5 with its legend as remark.
    w.tabDisplay->setCurrentIndex(2);
    // The topic is the lamp index plus one, so lamp 29 below gives topic 30, which the table
    // lacks.
    QTest::mouseClick(w.picErr(4), Qt::RightButton, Qt::ShiftModifier);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(box(0).startsWith(QStringLiteral("Helptext No. :         5\r\n")));
    EXPECT_TRUE(box(0).endsWith(QStringLiteral("Remark :                 ") + w.lblErr(4)->text()));
    EXPECT_EQ(w.lblErr(4)->text(), QStringLiteral("System blocked"));
    // Lamp 29 (topic 30) does nothing.
    QTest::mouseClick(w.picErr(29), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(dialogs.boxes.size(), 1u);

    w.tabDisplay->setCurrentIndex(1);
    // Chamber legend 1 gives topic 41 with its own text as remark, and chamber value 0 names
    // chamber legend 0. The air-flow value gives topic 40 with the air-flow legend, so a value
    // label reports its legend.
    QTest::mouseClick(w.lblChamberLegend(1), Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseClick(w.lblChamber(0), Qt::MiddleButton, Qt::ShiftModifier);
    w.tabDisplay->setCurrentIndex(0);
    QTest::mouseClick(w.lblAirFlow, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_TRUE(box(1).startsWith(QStringLiteral("Helptext No. :         41\r\n")));
    EXPECT_TRUE(box(1).endsWith(w.lblChamberLegend(1)->text()));
    EXPECT_TRUE(box(2).endsWith(w.lblChamberLegend(0)->text()));
    EXPECT_TRUE(box(3).startsWith(QStringLiteral("Helptext No. :         40\r\n")));
    EXPECT_TRUE(box(3).endsWith(w.lblAirFlowLegend->text()));

    // Without Shift the help file opens.
    useViewer();
    w.tabDisplay->setCurrentIndex(0);
    QTest::mouseClick(w.lblAirFlowLegend, Qt::LeftButton);
    ASSERT_EQ(started.size(), 1u);
    // The legend opens the same topic 40 as the air-flow value above.
    EXPECT_TRUE(started[0].contains(QStringLiteral("--named-dest=040")));
    w.hide();
}

TEST_F(DisplayHelp, InGermanTheLegendsMenusAndHelpRemarkAreTheTableTexts) {
    frmDisplay& w = window();
    // Language 1 rewrites the tab, the menus and the lamp legends from the German table.
    SetLanguage(1);
    EXPECT_EQ(w.tabDisplay->tabText(1), QStringLiteral("Rauchmessung"));
    EXPECT_EQ(w.mnuAdvancedSettings->text(), QStringLiteral("Erweitert"));
    EXPECT_EQ(w.mnuDeviceSearch->text(), QStringLiteral("Nach Geräten suchen"));
    EXPECT_EQ(w.lblErr(1)->text(), QStringLiteral("Akkustörung"));
    EXPECT_EQ(w.lblErr(4)->text(), QStringLiteral("Anlage blockiert"));
    EXPECT_EQ(w.lblErr(15)->text(), QStringLiteral("Störung Kommunikation Detektor 2"));
    EXPECT_EQ(w.lblErr(33)->text(), QStringLiteral("Detektormodul gestört"));
    // The help box of a Shift-click names the lamp's legend as it stands on the window.
    w.show();
    w.tabDisplay->setCurrentIndex(2);
    // Lamp 5 gives topic 6.
    QTest::mouseClick(w.picErr(5), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(box(0).endsWith(QStringLiteral("Remark :                 Anlage isoliert")));
    w.hide();
}

TEST_F(DisplayHelp, TheHelpControlsShowTheQuestionPointer) {
    frmDisplay& w = window();
    std::vector<QWidget*> help{w.lblAirFlowLegend, w.lblAirFlow};
    for (int i = 0; i < 2; ++i) {
        help.push_back(w.lblChamberLegend(i));
        help.push_back(w.lblChamber(i));
    }
    // All 34 lamps take the question pointer, including lamp 29, whose topic 30 opens nothing.
    for (int i = 0; i <= 33; ++i)
        help.push_back(w.picErr(i));
    for (QWidget* c : help)
        EXPECT_EQ(c->cursor().shape(), Qt::WhatsThisCursor) << c->objectName().toStdString();
    // Lamp legends and smoke values keep the normal pointer.
    EXPECT_NE(w.lblErr(0)->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_NE(w.lblSmokeLevel(0)->cursor().shape(), Qt::WhatsThisCursor);
}

class DisplaySelection : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        loadDisplay();
        // The shown device is serial 123 and a search is under way; DeviceSelection must clear the
        // search mode in every case below.
        window().lblSerialNo(0)->setText(QStringLiteral("123"));
        gSearchMode = true;
        // A caption the language pass would write back.
        window().lblErr(0)->setText(QStringLiteral("changed"));
    }
};

TEST_F(DisplaySelection, TheShownDeviceGoesOnAtBlockTwo) {
    // Choosing the shown serial again continues at block 2, with polling on and the window shown.
    // There is no language pass and no connect box.
    window().DeviceSelection(QStringLiteral("123"));
    EXPECT_EQ(window().RequestCode(), 2);
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(gSearchMode);
    EXPECT_TRUE(window().tmrAutoSend().isActive());
    // The language pass loads the connect box hidden; it stays so.
    EXPECT_TRUE(!form->connectWindow() || !form->connectWindow()->isVisible());
    EXPECT_EQ(window().lblErr(0)->text(), QStringLiteral("changed"));
    window().hide();
}

TEST_F(DisplaySelection, AnotherSerialIsANewDeviceAtBlockOne) {
    // The serial is compared as exact text, so a leading space or a longer number counts as
    // another device.
    for (const char* serial : {" 123", "1234", "abc"}) {
        SCOPED_TRACE(serial);
        window().lblSerialNo(0)->setText(QStringLiteral("123"));
        window().lblErr(0)->setText(QStringLiteral("changed"));
        gSearchMode = true;
        window().DeviceSelection(QString::fromLatin1(serial));
        EXPECT_EQ(window().lblSerialNo(0)->text(), QString::fromLatin1(serial));
        // A new device restarts at block 1. The language pass reruns and rewrites lamp 0's legend,
        // the window hides, and the connect box appears titled with the serial.
        EXPECT_EQ(window().RequestCode(), 1);
        EXPECT_FALSE(gSearchMode);
        EXPECT_TRUE(window().tmrAutoSend().isActive());
        ASSERT_NE(form->connectWindow(), nullptr);
        EXPECT_TRUE(form->connectWindow()->isVisible());
        EXPECT_EQ(form->connectWindow()->windowTitle(),
                  QStringLiteral("VESTRA TARVEN - ") + QString::fromLatin1(serial));
        EXPECT_EQ(window().lblErr(0)->text(), QStringLiteral("Input voltage too low"));
        EXPECT_FALSE(window().isVisible());
        // The connect box is unloaded so the next case starts without one.
        form->UnloadConnect();
    }
}

TEST_F(DisplaySelection, AnEmptyChoiceKeepsTheDeviceShown) {
    // An empty choice is treated like the shown serial: the serial is kept, polling continues at
    // block 2 and the timer runs.
    window().DeviceSelection(QString());
    EXPECT_EQ(window().lblSerialNo(0)->text(), QStringLiteral("123"));
    EXPECT_EQ(window().RequestCode(), 2);
    EXPECT_TRUE(!form->connectWindow() || !form->connectWindow()->isVisible());
    EXPECT_FALSE(gSearchMode);
    EXPECT_TRUE(window().tmrAutoSend().isActive());
    window().hide();
}

TEST_F(DisplaySelection, TheSearchStopsPollingAndListsTheShownDeviceFirst) {
    frmDisplay& w = window();
    w.show();
    w.tmrAutoSend().start();
    w.tmrTimeout().start();
    gSearchMode = false;
    // After a data file the port is closed: the search opens the stored one.
    form->ClosePort();
    ASSERT_FALSE(port->isOpen());
    w.mnuDeviceSearch->trigger();
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->portNumber(), 1);
    // Starting the search stops both timers, hides the window and turns search mode on.
    EXPECT_FALSE(w.tmrAutoSend().isActive());
    EXPECT_FALSE(w.tmrTimeout().isActive());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(gSearchMode);
    frmDeviceSearch& search = form->DeviceSearchWindow();
    EXPECT_TRUE(search.isVisible());
    EXPECT_EQ(search.windowTitle(), QStringLiteral("VESTRA TARVEN - Device-Selection"));
    // The search window takes its legend and button texts from the display window.
    EXPECT_EQ(search.lblDataLEDLegend->text(), w.lblReceiveLEDLegend(0)->text());
    EXPECT_EQ(search.cmdOK->text(), w.cmdSettingsAssume->text());
    EXPECT_EQ(search.cmdCancel->text(), w.cmdSettingsCancel->text());
    // The list starts with the shown serial as its only entry.
    ASSERT_EQ(search.lstDeviceList->count(), 1);
    EXPECT_EQ(search.lstDeviceList->item(0)->text(), QStringLiteral("123"));

    // Cancel takes the first entry: the shown device, polled on at block 2.
    search.cmdCancel_Click();
    EXPECT_FALSE(gSearchMode);
    EXPECT_EQ(w.RequestCode(), 2);
    EXPECT_TRUE(w.isVisible());
    w.hide();
}

TEST_F(DisplaySelection, ASearchBeforeAnyDeviceListsNothingAndTakesUpNothing) {
    frmDisplay& w = window();
    // With no serial shown, the list stays empty. OK with nothing to take changes no serial and
    // shows no connect box.
    w.lblSerialNo(0)->setText(QString());
    gSearchMode = false;
    w.mnuDeviceSearch->trigger();
    frmDeviceSearch& search = form->DeviceSearchWindow();
    EXPECT_EQ(search.lstDeviceList->count(), 0);
    search.cmdOK_Click();
    EXPECT_FALSE(gSearchMode);
    EXPECT_TRUE(!form->connectWindow() || !form->connectWindow()->isVisible());
    EXPECT_EQ(w.lblSerialNo(0)->text(), QString());
    w.hide();
}
