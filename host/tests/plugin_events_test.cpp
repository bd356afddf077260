/*
 * Drives the host window through the plug-in events it answers: sends, data-log lines, detector
 * switching by DTR, unit settings, help and info, saving and loading telegram files, and the
 * hand-over to the service program. Plug-ins are reached through the host's manzN members, and
 * their Notify signals are emitted directly, as if the plug-in had raised them. As the tests use
 * it, takeCalls empties the record of plug-in calls, so a test compares only the calls made after
 * that point. Scripted file choices and answers decide each dialog's outcome.
 */
#include "file_helpers.h"
#include "files/data_files.h"
#include "host/mod_settings.h"
#include "host_fixture.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "platform/process_start.h"
#include "platform/registry.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/frm_drelm1x.h"
#include "testsupport/telegram_builders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

using namespace hosttest;

namespace {

// Every log line the host writes is expected to begin with this text, followed by " -> ".
const QString kTime = QStringLiteral("7/4/2007 3:17:38 PM");

// Renders bytes in the data-file text form: each byte is &H plus two upper-case hex digits and a
// space, and the line ends in CRLF, so Bytes{0, 1, 2} gives "&H00 &H01 &H02 \r\n".
QByteArray hexLine(const Bytes& data) {
    QByteArray out;
    for (std::uint8_t b : data)
        out += "&H" + QByteArray::number(b, 16).rightJustified(2, '0').toUpper() + " ";
    return out + "\r\n";
}

} // namespace

// ---- events ----

TEST_F(HostWindow, SendIsFramedPerFamily) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    port->takeWritten();
    // The timer is stopped first, so the later isActive check shows only what the send itself did.
    host->tmrToLeerCmd.stop();
    const std::vector<std::uint8_t> command{12, 0x10, 0x01};
    emit host->manz12->NotifySend(command);
    Bytes plain;
    // The expected frame comes from the same builder, and the second argument chooses the CRC
    // form. Device 12 sends without it and leaves the idle poll timer stopped, while device 7
    // below uses it and starts the timer.
    ASSERT_TRUE(BuildSendFrame(command, false, plain));
    EXPECT_EQ(port->takeWritten(),
              QByteArray(reinterpret_cast<const char*>(plain.data()), qsizetype(plain.size())));
    EXPECT_FALSE(host->tmrToLeerCmd.isActive());

    host->TelegramDispatch(StoredOfDevice(7, 20));
    port->takeWritten();
    host->tmrToLeerCmd.stop();
    const std::vector<std::uint8_t> request{7, 0x01, 0, 0, 0, 3};
    emit host->manz7->NotifySend(request);
    Bytes withCrc;
    ASSERT_TRUE(BuildSendFrame(request, true, withCrc));
    EXPECT_EQ(port->takeWritten(),
              QByteArray(reinterpret_cast<const char*>(withCrc.data()), qsizetype(withCrc.size())));
    EXPECT_TRUE(host->tmrToLeerCmd.isActive());
}

TEST_F(HostWindow, DataLogLineGoesToTheNamedFileNeverToOneNamedAfterTheLine) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    emit host->manz12->NotifyDataLog(QStringLiteral("A"), QStringLiteral("B"));
    // The second argument names the file under LogData, and the first is the line written into it,
    // ended by CRLF.
    EXPECT_EQ(ReadFileBytes(data.filePath(QStringLiteral("LogData/B"))), QByteArray("A\r\n"));
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("LogData/A"))));
}

TEST_F(HostWindow, ShowDetectorSwitchesDtrWithoutTheEventHandler) {
    host->TelegramDispatch(StoredOfDevice(1, 50));
    ASSERT_TRUE(host->manz1);
    // Pairs of detector number and expected DTR level: 2 lowers the line, while 1, 3 and 0 raise
    // it. Repeating 2 shows that the line goes back down.
    for (auto [nr, dtr] : {std::pair<int, bool>{2, false}, {1, true}, {2, false}, {3, true}, {0, true}}) {
        emit host->manz1->NotifyShowDetector(std::int16_t(nr));
        EXPECT_EQ(port->appliedDtr(), dtr) << nr;
    }
}

TEST_F(HostWindow, Drelm1CreationLeavesDtrAloneAndItsDetectorMenuSwitchesIt) {
    SetPluginCreator(1, {}); // the real clsDrelm1x
    // DTR is lowered first, so a later true can only come from the window's menu.
    port->setDtr(false);
    host->TelegramDispatch(StoredOfDevice(1, 48));
    ASSERT_TRUE(host->manz1);
    // The window picked detector I while loading, before the host listened.
    EXPECT_FALSE(port->appliedDtr());
    frmDrelm1x* w = static_cast<clsDrelm1x*>(host->manz1.get())->DeviceWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The window's own detector actions reach the port: detector 01 raises DTR and detector 02
    // lowers it.
    w->mnuShowDetector01->trigger();
    EXPECT_TRUE(port->appliedDtr());
    w->mnuShowDetector02->trigger();
    EXPECT_FALSE(port->appliedDtr());
    // No event number reached the host's log for it.
    EXPECT_TRUE(logLines().filter(QStringLiteral("Event")).isEmpty());
}

TEST_F(HostWindow, DeviceSelectedRestartsTheIdlePollOnlyForDeviceSeven) {
    host->TelegramDispatch(StoredOfDevice(7, 20));
    host->tmrToLeerCmd.stop();
    emit host->manz7->NotifyDeviceSelected(123.0);
    EXPECT_TRUE(host->tmrToLeerCmd.isActive());
    host->tmrToLeerCmd.stop();
    // Event 10 raised for device 12 through Event_Handler must leave the timer stopped.
    host->Event_Handler(10, 12, 0, 0, 0);
    EXPECT_FALSE(host->tmrToLeerCmd.isActive());
}

TEST_F(HostWindow, ClosedWindowOfANineIsLoggedAsEight) {
    host->TelegramDispatch(StoredOfDevice(9, 291));
    // A device-9 telegram is served through manz8. Closing that window empties the slot, and the
    // log line names 8.
    emit host->manz8->NotifyFormClosed();
    EXPECT_FALSE(host->manz8);
    EXPECT_EQ(logLines().last(), kTime + QStringLiteral(" -> display 8 (1) closed"));
}

TEST_F(HostWindow, UnknownEventNumbersOnlyLog) {
    // Each number gives exactly one log line and nothing else, since the whole log is compared.
    for (int n : {13, 99, -1})
        host->Event_Handler(std::int16_t(n), 12, 0, 0, 0);
    EXPECT_EQ(logLines(), (QStringList{kTime + QStringLiteral(" -> Event_Handler: Event 13 unknown!"),
                                       kTime + QStringLiteral(" -> Event_Handler: Event 99 unknown!"),
                                       kTime + QStringLiteral(" -> Event_Handler: Event -1 unknown!")}));
}

TEST_F(HostWindow, UnitEventsStoreTheSettingForTheNextTelegram) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    // Value 2 goes into the globals, and the temperature is also stored as text in the registry.
    // The next device-12 dispatch passes both values to DLLSettings, which is its second plug-in
    // call.
    emit host->manz12->NotifyTemperatur(2);
    emit host->manz12->NotifyRauchpegel(2);
    EXPECT_EQ(gTemperature, 2);
    EXPECT_EQ(gSmoke, 2);
    QString stored;
    ASSERT_TRUE(RegRead(HKEY_LOCAL_MACHINE, QString::fromLatin1(platform::kTolvadKey),
                        QStringLiteral("Temperature"), stored));
    EXPECT_EQ(stored, QStringLiteral("2"));
    takeCalls();
    host->TelegramDispatch(StoredOfDevice(12, 273));
    EXPECT_EQ(takeCalls()[1], "DLLSettings 12 2 2");
}

TEST_F(HostWindow, HelpRequestInModeTwoShowsTheInfoBox) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    // The box names the PDF built from the first two arguments as zero-padded three-digit numbers,
    // 012 and 002, and it ends with the third argument padded the same way, 005.
    emit host->manz12->NotifyHelp(12, 2, 5);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].prompt.contains(QStringLiteral("TolvadHelp_012_002.pdf")));
    EXPECT_TRUE(dialogs.boxes[0].prompt.endsWith(QStringLiteral("PDF-File Target :    005")));
}

TEST_F(HostWindow, InfoKeepsThePluginTexts) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    emit host->manz12->NotifyInfo(QStringLiteral("VESTRA ALMIRA"), QStringLiteral("1.02.03"), QString());
    EXPECT_EQ(gInfoDevice, QStringLiteral("VESTRA ALMIRA"));
    EXPECT_EQ(gInfoVersion, QStringLiteral("1.02.03"));
}

TEST_F(HostWindow, EventsTheHostDoesNotTakeFromAFamilyHaveNoEffect) {
    // A device-2 plug-in's temperature, data-log and kill-display events are all ignored:
    // gTemperature stays 1, manz2 stays, and no LogData folder appears.
    host->TelegramDispatch(StoredDevice2(173));
    emit host->manz2->NotifyTemperatur(2);
    emit host->manz2->NotifyDataLog(QStringLiteral("A"), QStringLiteral("B"));
    emit host->manz2->NotifyKillDisplay();
    EXPECT_EQ(gTemperature, 1);
    EXPECT_TRUE(host->manz2);
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("LogData"))));
}

// ---- saving ----

TEST_F(HostWindow, StoreOffersTheSaveDialogAndAsksBeforeOverwriting) {
    const Bytes t = StoredOfDevice(12, 273);
    host->TelegramDispatch(t);
    const QString path = data.filePath(QStringLiteral("saved"));
    dialogs.fileChoices.push_back(path);
    // Serial 0 and an empty name make the host ask for a file. The chosen path gets .tv3 appended,
    // the telegram is written as one hex line, and an information box follows.
    emit host->manz12->NotifyStore(t, 0, QString());
    EXPECT_EQ(ReadFileBytes(path + QStringLiteral(".tv3")), hexLine(t));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Data saved\r\n\r\n") + path + QStringLiteral(".tv3"));
    EXPECT_EQ(dialogs.boxes[0].style, vbInformation);

    // Existing, not empty: asked; No keeps the file.
    dialogs.boxes.clear();
    // The chosen file exists and is not empty, so the host asks first; the scripted No keeps the
    // old content.
    dialogs.fileChoices.push_back(path + QStringLiteral(".tv3"));
    dialogs.answers.push_back(vbNo);
    emit host->manz12->NotifyStore(Bytes{1, 2, 3}, 0, QString());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("File already exists. Overwrite?"));
    EXPECT_EQ(dialogs.boxes[0].style, vbYesNo | vbQuestion);
    EXPECT_EQ(ReadFileBytes(path + QStringLiteral(".tv3")), hexLine(t));

    // An existing empty file is written without a question.
    const QString empty = data.filePath(QStringLiteral("empty.tv3"));
    WriteFileBytes(empty, QByteArray());
    dialogs.boxes.clear();
    dialogs.fileChoices.push_back(empty);
    emit host->manz12->NotifyStore(Bytes{1, 2, 3}, 0, QString());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].prompt.startsWith(QStringLiteral("Data saved")));

    // Cancel: nothing.
    dialogs.boxes.clear();
    // With the choice queue empty, the save dialog yields no path, so nothing is written and no
    // box is shown.
    emit host->manz12->NotifyStore(t, 0, QString());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(HostWindow, OstrelStoreWithSerialWritesTheAutoSaveFile) {
    host->TelegramDispatch(StoredOfDevice(7, 20));
    // A nonzero serial skips the dialog: the file goes to AutoSave, named from Mirdan, the serial
    // 123 and the clock's date as year, month and day digits.
    emit host->manz7->NotifyStore(Bytes{0, 1, 2}, 123.0, QString());
    EXPECT_EQ(ReadFileBytes(data.filePath(QStringLiteral("AutoSave/Mirdan_123_20070704.tv3"))),
              hexLine(Bytes{0, 1, 2}));
    EXPECT_TRUE(dialogs.boxes.empty());
    // Serial 0: the save dialog, proposing the device word.
    QString proposed;
    platform::DialogHandlers h;
    h.saveFile = [&](const QString&, const QString& dir, const QString&) {
        proposed = dir;
        return QString();
    };
    // The handler records the proposed name and cancels. The previous handlers are put back
    // straight after the emit, so the fixture's recorder is in place for the check and for what
    // follows.
    const auto previous = platform::SetDialogHandlers(h);
    emit host->manz7->NotifyStore(Bytes{0, 1, 2}, 0.0, QString());
    platform::SetDialogHandlers(previous);
    EXPECT_EQ(proposed, QStringLiteral("Mirdan"));
}

TEST_F(HostWindow, LanguageRequestOfAPluginRebuildsItsWindowAndReturnsToTheTray) {
    const Bytes t = StoredOfDevice(12, 273);
    host->mbytLastTel = t;
    host->TelegramDispatch(t);
    takeCalls();
    gLanguage = 4;
    emit host->manz12->NotifySprache();
    const Calls after = takeCalls();
    // The language request produces exactly three plug-in calls, and the first is FormLanguage
    // with the new language 4; afterwards the window is minimised and gMenuBusy is clear.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], "FormLanguage 12 4");
    EXPECT_TRUE(host->windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(gMenuBusy);
}

// ---- loading ----

TEST_F(HostWindow, LoadingATelegramListReplaysEveryTelegramAndClosesThePort) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    takeCalls();
    const Bytes a = StoredOfDevice(7, 20), b = StoredOfDevice(7, 24, 0x22);
    const QString path = data.filePath(QStringLiteral("list.tv3"));
    // Two device-7 telegrams are wrapped in one list. Loading releases the device-12 plug-in,
    // creates one for device 7, and replays each telegram through FormLanguage, DLLSettings and
    // DataDecoder. The last telegram becomes both the plug-in's and the host's last one.
    WriteFileBytes(path, hexLine(hosttest::TelegramList({a, b})));
    host->LoadFile(path);
    EXPECT_EQ(takeCalls(),
              (Calls{"release 12", "create 7", "FormLanguage 7 2", "DLLSettings 7 1 1", "DataDecoder 7 31",
                     "FormLanguage 7 2", "DLLSettings 7 1 1", "DataDecoder 7 35"}));
    EXPECT_EQ(plugin(host->manz7)->last, b);
    EXPECT_EQ(host->mbytLastTel, b);
    // Loading from a file closes the serial port and records the path in gCurrentFile.
    EXPECT_FALSE(port->isOpen());
    EXPECT_TRUE(gFileLoaded);
    EXPECT_EQ(gCurrentFile, path);
}

TEST_F(HostWindow, BadDataFilesAreRefusedBeforeAnythingChanges) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    takeCalls();
    const Bytes a = StoredOfDevice(7, 20);
    // Each bad case starts from a good telegram. One list is cut by three bytes, and another
    // list's count byte claims two records. One telegram is cut to 200 bytes and another is grown
    // by one byte. In the last, an out-of-range month is set, the last two bytes are dropped and
    // SumAppend is applied, so only the time stamp is wrong.
    Bytes truncatedList = hosttest::TelegramList({a, a});
    truncatedList.resize(truncatedList.size() - 3);
    Bytes inconsistent = hosttest::TelegramList({a});
    inconsistent[1] = 2; // claims two telegrams
    Bytes cut = StoredOfDevice(12, 273);
    cut.resize(200);
    Bytes oneTooMany = StoredOfDevice(12, 273);
    oneTooMany.push_back(0x00);
    Bytes noTime = StoredOfDevice(12, 273);
    noTime[noTime.size() - 7] = 13; // month 13
    noTime.resize(noTime.size() - 2);
    SumAppend(noTime);
    const struct {
        const char* name;
        QByteArray content;
        qint64 sparseSize = 0; // grown to this size with zeros (a sparse file)
    } files[] = {
        {"truncated list", hexLine(truncatedList)},
        {"inconsistent list", hexLine(inconsistent)},
        {"cut telegram", hexLine(cut)},
        {"one byte too long", hexLine(oneTooMany)},
        {"a device number no family serves", hexLine(StoredOfDevice(13, 273))},
        {"a size the family never sends", hexLine(StoredOfDevice(12, 200))},
        {"no moment in its time stamp", hexLine(noTime)},
        {"a bad record in a list", hexLine(hosttest::TelegramList({a, StoredOfDevice(13, 40)}))},
        {"a line past the bound", hosttest::ZeroGroupsLongerThan(kMaxDataLineLength) + "\r\n"},
        {"a zero telegram", hexLine(Bytes(40, 0))},
        {"100 MB after a good telegram", hexLine(StoredOfDevice(12, 273)).trimmed(), 100 << 20},
        {"not hex", QByteArray("&H02 &HZZ &H03 \r\n")},
        {"empty", QByteArray()},
        {"second byte zero", hexLine(Bytes{0x00, 0x00, 0x05, 0x06})},
    };
    // The same file is rewritten for every case. Each case must give one "cannot be read" box and
    // change nothing: the port stays open, manz12 is kept, gFileLoaded stays false and no plug-in
    // is called.
    for (const auto& [name, content, sparseSize] : files) {
        const QString path = data.filePath(QStringLiteral("bad.tv3"));
        WriteFileBytes(path, content);
        // The file is grown to 100 << 20 bytes with zeros after the good telegram's line, which
        // has no CRLF because of trimmed().
        if (sparseSize > 0) {
            ASSERT_TRUE(QFile::resize(path, sparseSize));
        }
        dialogs.boxes.clear();
        host->LoadFile(path);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << name;
        EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Data file cannot be read\r\n\r\n") + path) << name;
        EXPECT_TRUE(port->isOpen()) << name;
        EXPECT_TRUE(host->manz12) << name;
        EXPECT_FALSE(gFileLoaded) << name;
        EXPECT_TRUE(calls.empty()) << name;
    }
}

TEST_F(HostWindow, LoadMenuCancelledChangesNothing) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    takeCalls();
    // With no scripted file choice, the open dialog returns nothing; the port stays open and
    // gMenuBusy is cleared again.
    host->mnuLaden_Click();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(port->isOpen());
    EXPECT_FALSE(gMenuBusy);
}

TEST_F(HostWindow, PluginLoadingAFileFromItsOwnEventIsReleasedSafely) {
    const QString path = data.filePath(QStringLiteral("six.tv3"));
    WriteFileBytes(path, hexLine(StoredOfDevice(6, 269)));
    host->TelegramDispatch(StoredOfDevice(12, 273));
    takeCalls();
    dialogs.fileChoices.push_back(path);
    DisplayPlugin* old = host->manz12.get();
    {
        PluginCallGuard inItsOwnCall(old); // the plug-in's menu handler is on the stack
        // The new device-6 plug-in is created and fed at once, but the old one is not released
        // while its own call is on the stack.
        emit old->NotifyLoad();
        EXPECT_EQ(takeCalls(),
                  (Calls{"create 6", "FormLanguage 6 2", "DLLSettings 6 1 1", "DataDisp 6 282"}));
    }
    // The device-12 plug-in is released only once the deferred deletes run.
    flushDeletes();
    EXPECT_EQ(takeCalls(), (Calls{"release 12"}));
    EXPECT_TRUE(host->manz6);
}

// ---- hand-over to the service program ----

TEST_F(HostWindow, LiveDeviceTenStartsTheServiceProgramWithoutArgumentAndEnds) {
    std::vector<QStringList> started;
    // The starter records the program and its arguments instead of starting anything. It is
    // restored before the assertions, so a failing check cannot leave it installed.
    auto previous = platform::SetProcessStarter([&](const QString& program, const QStringList& args) {
        started.push_back(QStringList{program} + args);
        return true;
    });
    // The program file must exist in the programs folder for the hand-over to start it.
    WriteFileBytes(programs.filePath(QStringLiteral("Quenda")), "#!/bin/sh\n");
    host->show();
    host->TelegramDispatch(StoredOfDevice(12, 273));
    // A live device-10 telegram starts the program with no arguments. It also releases the current
    // plug-in, closes the port, hides the host and makes later dispatches do nothing.
    host->TelegramDispatch(StoredOfDevice(10, 40));
    platform::SetProcessStarter(previous);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], QStringList{programs.filePath(QStringLiteral("Quenda"))});
    EXPECT_FALSE(host->manz12);
    EXPECT_TRUE(host->mblnExeStarted);
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(logLines().at(1), kTime + QStringLiteral(" -> display 10 (1) opened"));
    host->TelegramDispatch(StoredOfDevice(12, 273)); // everything after is dropped
    EXPECT_FALSE(host->manz12);
}

TEST_F(HostWindow, DeviceTenFromAFileHandsThePathOverAsOneArgument) {
    // The real start, with a stand-in program that writes down what it was given.
    const QString fake = QCoreApplication::applicationDirPath() + QStringLiteral("/fake_service_program");
    // The copied program writes its argument count and then each argument, one per line, into
    // started.txt beside itself.
    ASSERT_TRUE(QFile::copy(fake, programs.filePath(QStringLiteral("Quenda"))));
    QDir(data.path()).mkdir(QStringLiteral("my data"));
    const QString path = data.filePath(QStringLiteral("my data/device ten.tv3"));
    const Bytes ten = StoredOfDevice(10, 40);
    // The device-10 telegram comes first in the list, so the device-12 telegram after it is never
    // replayed.
    WriteFileBytes(path, hexLine(hosttest::TelegramList({ten, StoredOfDevice(12, 273)})));
    host->LoadFile(path);
    EXPECT_TRUE(host->mblnExeStarted);
    EXPECT_TRUE(calls.empty()); // the replay stops after the hand-over

    const QString out = programs.filePath(QStringLiteral("started.txt"));
    QElapsedTimer waited;
    waited.start();
    // The program runs on its own, so the test polls for its output every 10 ms for up to 10
    // seconds. "1" then the path shows that the path, spaces and all, arrived as one argument.
    while (!QFileInfo::exists(out) && waited.elapsed() < 10000)
        QThread::msleep(10);
    EXPECT_EQ(ReadFileBytes(out), "1\n" + path.toUtf8() + "\n");
}

TEST_F(HostWindow, MissingServiceProgramIsSaidOnceAndTheHostEnds) {
    host->show();
    host->TelegramDispatch(StoredOfDevice(12, 273));
    // What still reaches the dispatcher while the box is open is dropped: no second hand-over.
    dialogs.onOpen = [this] {
        host->TelegramDispatch(StoredOfDevice(10, 40));
        host->TelegramDispatch(StoredOfDevice(12, 273));
    };
    host->TelegramDispatch(StoredOfDevice(10, 40));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.boxes[0].style, vbCritical);
    EXPECT_EQ(dialogs.boxes[0].prompt,
              QStringLiteral("Program not found\r\n\r\n") + programs.filePath(QStringLiteral("Quenda")));
    // Although the start failed, mblnExeStarted is set and the host shuts down: the plug-in is
    // released, the port closed, the idle timer stopped and the window hidden.
    EXPECT_TRUE(host->mblnExeStarted);
    EXPECT_FALSE(host->manz12);
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(host->tmrToLeerCmd.isActive());
    EXPECT_FALSE(host->isVisible()) << "the host ends";
    host->TelegramDispatch(StoredOfDevice(12, 273));
    EXPECT_FALSE(host->manz12);
}
