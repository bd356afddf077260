// DispatchTelegram: checks, the recognised texts, the hand-over families, device-10 routing
// with the connect box, search mode; the hand-over itself; the search window and connect box.
#include "link/hex_text.h"
#include "link/stored_telegram.h"
#include "quenda_fixture.h"
#include "service/device_window/frm_device_search.h"
#include "service/shell/frm_connect.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>

using namespace quendatest;

namespace {
// The stored telegram of a frame at the fixture's time.
Bytes stamped(const Bytes& frame) {
    // StampFrame writes into stored; EXPECT_TRUE marks the test failed on a false return but still
    // hands back whatever stored holds, so the caller dispatches it anyway.
    Bytes stored;
    EXPECT_TRUE(StampFrame(frame, QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)), stored));
    return stored;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT_TRUE in a void helper returns only from writeFile, not from the test, so the caller
    // goes on even when the file could not be opened.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST_F(QuendaTest, DispatchDropsWhatFailsItsChecksSilently) {
    loadForm();
    form->lblDevice->setText(QStringLiteral("before"));
    Bytes badCrc = quendaFrame(1, 12);
    // Bit 0 of byte 8 is flipped after quendaFrame built the frame, and SumAppend runs afterwards,
    // so the case is built to fail only the check its name calls the CRC.
    badCrc[8] ^= 0x01;
    SumAppend(badCrc);
    struct Case {
        const char* what;
        Bytes telegram;
    } const cases[] = {
        {"device 10 with a wrong CRC", stamped(badCrc)},
        {"device 3", stamped(familyFrame(3, 48))},
        {"device 4", stamped(familyFrame(4, 48))},
        {"device 11", stamped(familyFrame(11, 48))},
        {"device 2 with length byte 171", stamped(familyFrame(2, 171, 171))},
    };
    // Each rejected telegram must leave the label text and LED bit 0 as they were; streaming
    // c.what names the failing case in the message.
    for (const Case& c : cases) {
        form->DispatchTelegram(c.telegram);
        EXPECT_EQ(form->lblDevice->text(), QStringLiteral("before")) << c.what;
        EXPECT_EQ(form->mintLedState & 1, 0) << c.what;
    }
    EXPECT_TRUE(started.empty());
    // rfind with position 0 is a prefix test: the last recorded call, if any, must not start with
    // "DataDecoder".
    EXPECT_TRUE(calls.empty() || calls.back().rfind("DataDecoder", 0) != 0);
    EXPECT_FALSE(gQuendValues);
}

TEST_F(QuendaTest, OtherFamiliesHandOverToTolvad3FromTheLineAndEnd) {
    writeFile(programs.filePath(QStringLiteral("Tolvad3")), "#!/bin/sh\n");
    loadForm();
    form->DispatchTelegram(stamped(familyFrame(6, 271)));
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("BELTRO/a recognized"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], QStringList{programs.filePath(QStringLiteral("Tolvad3"))});
    // Handing over closes the port, sets gClosing and stops the zero-command timer; the dispatch
    // below shows that a second telegram then starts nothing.
    EXPECT_FALSE(port->isOpen());
    EXPECT_TRUE(gClosing);
    EXPECT_FALSE(form->tmrZeroCommand.isActive());
    // Closing: everything else is dropped.
    form->DispatchTelegram(stamped(familyFrame(2, 171, 173)));
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(QuendaTest, ATelegramFromAFileHandsOverWithTheWholePath) {
    writeFile(programs.filePath(QStringLiteral("Tolvad3")), "#!/bin/sh\n");
    loadForm();
    QTemporaryDir files;
    // The blank in both the folder and the file name checks that the path reaches the started
    // program as one separate argument.
    ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("with blank")));
    const QString path = files.filePath(QStringLiteral("with blank/device 2.tv3"));
    writeFile(path,
              (ByteArrayToHexText(stamped(familyFrame(2, 171, 173))) + QStringLiteral("\r\n")).toUtf8());
    form->LoadFile(path);
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("BELTRO recognized"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (QStringList{programs.filePath(QStringLiteral("Tolvad3")), path}));
}

TEST_F(QuendaTest, AMissingTolvad3IsReportedOnceAndQuendaEndsAllTheSame) {
    loadForm();
    // The box is answered while the device goes on answering: no second box, no second start.
    int seenWhileOpen = 0;
    // onOpen runs while the error box is up; the counter lets only its first call dispatch again
    // and tick, so a nested box would be seen but could not recurse further.
    dialogs.onOpen = [&] {
        if (seenWhileOpen++ > 0)
            return;
        EXPECT_FALSE(port->isOpen()) << "the port is closed before the box";
        form->DispatchTelegram(stamped(frameOf({7, 2, 0, 0, 0, 1}, true)));
        form->tmrZeroCommand_Timer();
    };
    form->DispatchTelegram(stamped(frameOf({7, 2, 0, 0, 0, 1}, true)));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // seenWhileOpen staying at 1 shows the telegram and tick sent inside the box opened no second
    // box.
    EXPECT_EQ(seenWhileOpen, 1);
    EXPECT_EQ(dialogs.boxes[0].prompt,
              QStringLiteral("Program not found\r\n\r\n") + programs.filePath(QStringLiteral("Tolvad3")));
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.boxes[0].style, vbCritical | vbOKOnly);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(port->isOpen());
    EXPECT_TRUE(gClosing);
    EXPECT_FALSE(form->tmrZeroCommand.isActive());
    EXPECT_TRUE(ProgramToldToEnd());
}

TEST_F(QuendaTest, TheBuzzerQuestionComesBeforeTheHandOver) {
    writeFile(programs.filePath(QStringLiteral("Tolvad3")), "#!/bin/sh\n");
    useValueModel(1);
    loadForm();
    form->DispatchTelegram(stamped(quendaFrame(1, 3)));
    // Block 3 under value model 1 brings up the buzzer question first; answering vbNo keeps the
    // port open and starts nothing, while vbYes below goes on to the hand-over.
    dialogs.answers = {vbNo};
    form->DispatchTelegram(stamped(frameOf({7, 2, 0, 0, 0, 1}, true)));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(port->isOpen());
    EXPECT_FALSE(gClosing);
    dialogs.answers = {vbYes};
    form->DispatchTelegram(stamped(frameOf({7, 2, 0, 0, 0, 1}, true)));
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(gClosing);
}

TEST_F(QuendaTest, DeviceTenGoesToTheDeviceWindowANewDeviceOnlyWithItsBlockOne) {
    loadForm();
    ASSERT_NE(display, nullptr);
    calls.clear();
    form->DispatchTelegram(stamped(quendaFrame(2, 123456789)));
    // Block 2 of a device not yet shown reaches no DataDecoder call, although the device is still
    // recognised.
    EXPECT_TRUE(calls.empty());
    // Recognised all the same, so the value model exists.
    EXPECT_TRUE(gQuendValues);
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("TARVEN recognized"));
    EXPECT_EQ(form->connectWindow() ? form->connectWindow()->isVisible() : false, false);

    // Block 1 of the new device opens the connect box titled with its serial and is passed to the
    // device window.
    form->DispatchTelegram(stamped(quendaFrame(1, 123456789)));
    ASSERT_NE(form->connectWindow(), nullptr);
    EXPECT_TRUE(form->connectWindow()->isVisible());
    EXPECT_EQ(form->connectWindow()->windowTitle(), QStringLiteral("VESTRA TARVEN - 123456789"));
    EXPECT_EQ(calls.back(), "DataDecoder 19");

    // The shown device: straight through, no connect box.
    form->UnloadConnect();
    // With the display's serial equal to the telegram's, block 3 is decoded at once and no connect
    // box appears.
    display->serialNo = QStringLiteral("123456789");
    form->DispatchTelegram(stamped(quendaFrame(3, 123456789)));
    EXPECT_EQ(calls.back(), "DataDecoder 211");
    EXPECT_EQ(form->connectWindow(), nullptr);

    // While searching: every block of every device, no connect box.
    gSearchMode = true;
    // 4294967295 is the largest unsigned 32-bit serial; in search mode even this device's block 5
    // is decoded directly.
    form->DispatchTelegram(stamped(quendaFrame(5, 4294967295u)));
    EXPECT_EQ(calls.back(), "DataDecoder 421");
    EXPECT_EQ(form->connectWindow(), nullptr);
}

TEST_F(QuendaTest, DeviceSearchWindowListsEachDeviceOnceAndHandsOverTheChoice) {
    loadForm();
    frmDeviceSearch& search = form->DeviceSearchWindow();
    search.AddDevice(815);
    search.AddDevice(4711);
    // Adding 815 a second time leaves the count at 2, and the first row is selected on its own.
    search.AddDevice(815);
    ASSERT_EQ(search.lstDeviceList->count(), 2);
    EXPECT_EQ(search.lstDeviceList->currentRow(), 0);
    EXPECT_TRUE(search.tmrDataLED.isActive());
    search.lstDeviceList->setCurrentRow(1);
    search.cmdOK_Click();
    EXPECT_EQ(calls.back(), "DeviceSelection 4711");

    // Cancel takes the first device; an empty list hands an empty text.
    form->DeviceSearchWindow().AddDevice(9);
    form->DeviceSearchWindow().AddDevice(10);
    form->DeviceSearchWindow().lstDeviceList->setCurrentRow(1);
    // Cancel ignores the selected row 1 and hands over the first device; the OK after it finds the
    // list empty and passes an empty text.
    form->DeviceSearchWindow().cmdCancel_Click();
    EXPECT_EQ(calls.back(), "DeviceSelection 9");
    form->DeviceSearchWindow().cmdOK_Click();
    EXPECT_EQ(calls.back(), "DeviceSelection ");
}

TEST_F(QuendaTest, ConnectBoxBlinksAndItsCancelPausesTheConnection) {
    loadForm();
    form->DispatchTelegram(stamped(quendaFrame(1, 42)));
    frmConnect* box = form->connectWindow();
    ASSERT_NE(box, nullptr);
    // The box blinks every 500 ms; across three manual ticks the label's visibility flips each
    // time, so the third tick matches the first.
    EXPECT_EQ(box->tmrBlink.interval(), 500);
    EXPECT_TRUE(box->tmrBlink.isActive());
    EXPECT_EQ(box->lblConnection->text(), QStringLiteral("Connecting\u2026"));
    box->tmrBlink_Timer();
    const bool shown = box->lblConnection->isVisible();
    box->tmrBlink_Timer();
    EXPECT_NE(box->lblConnection->isVisible(), shown);
    box->tmrBlink_Timer();
    EXPECT_EQ(box->lblConnection->isVisible(), shown);
    // The main form is hidden before Cancel, so its being visible afterwards shows that Cancel
    // shows it again as well as unloading the box.
    form->hide();
    box->cmdCancel_Click();
    EXPECT_EQ(calls.back(), "StopRequests");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->connectWindow(), nullptr);
}
