/*
 * Drives frmMain::TelegramDispatch with built telegrams and judges the result by the recorded
 * plug-in calls, the host log, the indicator bits and tmrToLeerCmd. A family's object is created
 * on its first good telegram. After that, every telegram brings FormLanguage, then DLLSettings
 * (except for family 2), then DataDisp or DataDecoder. A change of family releases the old object
 * first. Bad, unknown or blocked telegrams leave no calls, and an object that closes itself inside
 * a call is deleted only after the call returns.
 */
#include "host_fixture.h"
#include "link/hex_text.h"
#include "testsupport/telegram_builders.h"

#include <QDialog>

using namespace hosttest;

namespace {
const QString kTime = QStringLiteral("7/4/2007 3:17:38 PM");
}

TEST_F(HostWindow, FirstTelegramCreatesThePluginAndEveryTelegramPassesTheThreeCalls) {
    // The first DLLSettings argument follows gTemperature: here it is 2, while the other cases
    // keep the reset value, which records as 1.
    gTemperature = 2;
    const Bytes t = StoredOfDevice(12, 273);
    host->TelegramDispatch(t);
    host->TelegramDispatch(t);
    // The recorded size is the whole telegram: 273 payload bytes arrive as 286, which is 13 more,
    // and the same gap holds for families 6 and 8 below.
    EXPECT_EQ(takeCalls(), (Calls{"create 12", "FormLanguage 12 2", "DLLSettings 12 2 1", "DataDisp 12 286",
                                  "FormLanguage 12 2", "DLLSettings 12 2 1", "DataDisp 12 286"}));
    EXPECT_EQ(plugin(host->manz12)->last, t);
    // Only the creation counts as an opened display, so the count stays 1 and the log holds one
    // line.
    EXPECT_EQ(host->mintDisplayCount, 1);
    EXPECT_EQ(logLines(), QStringList{kTime + QStringLiteral(" -> display 12 (1) opened")});
    EXPECT_TRUE(host->tmrToLeerCmd.isActive());
    // Bit 1 is the receive half of the indicator, set by a telegram that passed its checks.
    EXPECT_EQ(host->ledBits() & 1, 1);
}

TEST_F(HostWindow, DeviceTwoIsJudgedByItsLengthByteAndHasNoSettingsCall) {
    // A device 2 telegram built with 171 is dropped without creating anything, while 173 is
    // accepted; its DataDisp gets 182 bytes, which is 9 more than the argument.
    host->TelegramDispatch(StoredDevice2(171));
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_FALSE(host->manz2);
    host->TelegramDispatch(StoredDevice2(173));
    EXPECT_EQ(takeCalls(), (Calls{"create 2", "FormLanguage 2 2", "DataDisp 2 182"}));
    EXPECT_EQ(logLines().size(), 1);
}

TEST_F(HostWindow, NineAfterEightSharesTheObjectWithOneLogLine) {
    host->TelegramDispatch(StoredOfDevice(8, 291));
    // Device 9 reuses the object in manz8, so its calls are recorded under family 8.
    host->TelegramDispatch(StoredOfDevice(9, 291));
    EXPECT_EQ(takeCalls(), (Calls{"create 8", "FormLanguage 8 2", "DLLSettings 8 1 1", "DataDisp 8 304",
                                  "FormLanguage 8 2", "DLLSettings 8 1 1", "DataDisp 8 304"}));
    EXPECT_EQ(logLines(), QStringList{kTime + QStringLiteral(" -> display 8 (1) opened")});
}

TEST_F(HostWindow, NineFirstIsLoggedAsNine) {
    host->TelegramDispatch(StoredOfDevice(9, 291));
    EXPECT_TRUE(host->manz8);
    EXPECT_EQ(logLines(), QStringList{kTime + QStringLiteral(" -> display 9 (1) opened")});
}

TEST_F(HostWindow, FamilyChangeReleasesTheOldObjectBeforeCreatingTheNew) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    takeCalls();
    // The release is recorded before the create, so at most one family object lives at a time.
    host->TelegramDispatch(StoredOfDevice(6, 269));
    EXPECT_EQ(takeCalls(),
              (Calls{"release 12", "create 6", "FormLanguage 6 2", "DLLSettings 6 1 1", "DataDisp 6 282"}));
    EXPECT_FALSE(host->manz12);
    EXPECT_TRUE(host->manz6);
    EXPECT_EQ(logLines().size(), 2);
}

TEST_F(HostWindow, BadTelegramsAreDroppedWithoutATrace) {
    Bytes badCrc = StoredOfDevice(7, 20);
    // The byte is changed and then summed again with SumAppend, so this telegram still has a
    // matching sum; badSum keeps its old sum instead.
    badCrc[badCrc.size() - 10] ^= 0x5A;
    SumAppend(badCrc);
    Bytes badSum = StoredOfDevice(12, 273);
    badSum[10] ^= 1;
    Bytes badStamp = StoredOfDevice(12, 273);
    badStamp[badStamp.size() - 5] = 24; // hour 24
    SumAppend(badStamp);
    // Stopped so that the isActive check below shows that a bad telegram does not start the timer.
    host->tmrToLeerCmd.stop();
    for (const Bytes& t : {badCrc, badSum, badStamp}) {
        host->TelegramDispatch(t);
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(logText().isEmpty());
        EXPECT_EQ(host->ledBits(), 0);
        EXPECT_FALSE(host->tmrToLeerCmd.isActive());
    }
}

TEST_F(HostWindow, TelegramsAreDroppedWhileAMenuRunsOrAfterTheHandOver) {
    gMenuBusy = true;
    host->TelegramDispatch(StoredOfDevice(12, 273));
    host->TelegramDispatch(StoredOfDevice(3, 10));
    gMenuBusy = false;
    host->mblnExeStarted = true;
    host->TelegramDispatch(StoredOfDevice(12, 273));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(logText().isEmpty());
}

TEST_F(HostWindow, UnknownDeviceNumberOnlyLogsItsHexText) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    takeCalls();
    // The good telegram above lit the indicator and started the timers; they are reset so the
    // checks below see only what unknown numbers do.
    host->tmrToLeerCmd.stop();
    host->tmrRXLED.stop();
    host->RxLedOff();
    // None of these numbers is one of the seven families or 9; the existing manz12 object stays
    // and gets no call.
    for (std::uint8_t device : {0, 3, 4, 11, 13, 255}) {
        const Bytes t = StoredOfDevice(device, 10);
        host->TelegramDispatch(t);
        EXPECT_EQ(logLines().last(),
                  kTime + QStringLiteral(" -> UNKNOWN DEVICE NUMBER: ") + ByteArrayToHexText(t));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(host->manz12);
    EXPECT_EQ(host->ledBits(), 0);
    EXPECT_FALSE(host->tmrToLeerCmd.isActive());
}

// A family whose object cannot be created is said once; its telegrams are dropped until the
// technician chooses the port or loads a file, then it is tried again.
TEST_F(HostWindow, FamilyWithoutItsLibraryIsSaidOnceUntilThePortIsChosen) {
    host->TelegramDispatch(StoredOfDevice(12, 273));
    takeCalls();
    // A library that cannot create its object, as when it is missing from the build.
    SetPluginCreator(5, [] { return std::unique_ptr<DisplayPlugin>(); });
    host->TelegramDispatch(StoredOfDevice(5, 273));
    host->TelegramDispatch(StoredOfDevice(5, 273));
    // The failed creation records no create, yet the family 12 object is released first. The
    // second family 5 telegram makes no new attempt, hence one box and one log entry.
    EXPECT_EQ(takeCalls(), (Calls{"release 12"}));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("ERROR"));
    EXPECT_EQ(dialogs.boxes[0].style, vbCritical);
    EXPECT_TRUE(dialogs.boxes[0].prompt.startsWith(QStringLiteral("Error 429: ")));
    EXPECT_TRUE(dialogs.boxes[0].prompt.contains(QStringLiteral("DrelmNet")));
    EXPECT_EQ(logText().count(QStringLiteral(" -> Error 429: ")), 1);
    EXPECT_FALSE(host->manz5);
    EXPECT_TRUE(host->pluginFailed(5));
    // Another family goes on.
    host->TelegramDispatch(StoredOfDevice(12, 273));
    EXPECT_TRUE(host->manz12);

    // The port chosen again: tried once more.
    dialogs.onModal = [](QDialog& d) { return d.result(); };
    host->mnuSchnittstelle_Click();
    EXPECT_FALSE(host->pluginFailed(5));
    host->TelegramDispatch(StoredOfDevice(5, 273));
    EXPECT_EQ(dialogs.boxes.size(), 2u);
}

TEST_F(HostWindow, PluginThatClosesItselfInsideDataDispStaysAliveUntilTheCallEnds) {
    onCreate = [](RecordingPlugin& p) {
        p.onData = [](RecordingPlugin& self) {
            emit self.NotifyFormClosed();
            // Still running after its own release: touch members.
            self.last.assign(3, 0);
            self.DLLSettings(9, 9);
        };
    };
    host->show();
    host->TelegramDispatch(StoredOfDevice(12, 273));
    // manz12 is already empty, but the object lives on: its later DLLSettings still lands, and its
    // release appears only after flushDeletes.
    EXPECT_FALSE(host->manz12);
    EXPECT_EQ(takeCalls(), (Calls{"create 12", "FormLanguage 12 2", "DLLSettings 12 1 1", "DataDisp 12 286",
                                  "DLLSettings 12 9 9"}));
    flushDeletes();
    EXPECT_EQ(takeCalls(), (Calls{"release 12"}));
    EXPECT_EQ(logLines().last(), kTime + QStringLiteral(" -> display 12 (1) closed"));
    EXPECT_EQ(host->mintDisplayCount, 0);
    EXPECT_FALSE(host->isVisible()); // the host ends with its display
}

TEST_F(HostWindow, KillDisplayInsideDataDecoderKeepsTheHostRunning) {
    int made = 0;
    onCreate = [&made](RecordingPlugin& p) {
        if (made++ == 0) // only the first object asks to go
            p.onData = [](RecordingPlugin& self) { emit self.NotifyKillDisplay(); };
    };
    host->show();
    host->TelegramDispatch(StoredOfDevice(7, 20));
    EXPECT_FALSE(host->manz7);
    flushDeletes();
    EXPECT_EQ(takeCalls(),
              (Calls{"create 7", "FormLanguage 7 2", "DLLSettings 7 1 1", "DataDecoder 7 31", "release 7"}));
    EXPECT_EQ(logLines().last(), kTime + QStringLiteral(" -> display 7 (1) closed"));
    // Unlike the closed signal above, a kill request leaves the host window shown.
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->mintDisplayCount, 0);
    // The next telegram brings a new object.
    host->TelegramDispatch(StoredOfDevice(7, 20));
    EXPECT_TRUE(host->manz7);
}

TEST_F(HostWindow, ReleaseDuringFormLanguageEndsTheDispatch) {
    onCreate = [](RecordingPlugin& p) {
        p.onLanguage = [](RecordingPlugin& self) { emit self.NotifyKillDisplay(); };
    };
    host->TelegramDispatch(StoredOfDevice(7, 20));
    flushDeletes();
    // A release inside FormLanguage ends the dispatch, so neither DLLSettings nor DataDecoder
    // reaches the released object.
    EXPECT_EQ(takeCalls(), (Calls{"create 7", "FormLanguage 7 2", "release 7"}));
}

TEST_F(HostWindow, LanguageMenuReplaysTheLastTelegram) {
    host->mnuSprache_Click(); // nothing kept yet: nothing dispatched
    EXPECT_TRUE(calls.empty());
    const Bytes t = StoredOfDevice(12, 273);
    host->mbytLastTel = t;
    host->TelegramDispatch(t);
    takeCalls();
    gLanguage = 3;
    testsupport::DialogRecorder answers; // the language dialog closes without a choice
    host->mnuSprache_Click();
    const Calls after = takeCalls();
    ASSERT_GE(after.size(), 3u);
    // The replay uses the language current at replay time, 3, not the one in force at the first
    // dispatch.
    EXPECT_EQ(after[0], "FormLanguage 12 " + std::to_string(gLanguage));
    EXPECT_EQ(after[2], "DataDisp 12 286");
}

TEST_F(HostWindow, DispatcherErrorBoxIsNotStackedWhileOpen) {
    SetPluginCreator(5, [] { return std::unique_ptr<DisplayPlugin>(); });
    int shown = 0;
    platform::DialogHandlers h;
    // While the first box is up, a second family 5 telegram arrives; that nested dispatch must not
    // open a box of its own, so shown stays 1.
    h.msgBox = [&](const QString&, int, const QString&) {
        if (shown++ == 0)
            host->TelegramDispatch(StoredOfDevice(5, 269)); // the next telegram while the box is up
        return int(vbOK);
    };
    const auto previous = platform::SetDialogHandlers(h);
    host->TelegramDispatch(StoredOfDevice(5, 269));
    platform::SetDialogHandlers(previous);
    EXPECT_EQ(shown, 1);
}
