// clsOstrel with a fake host: what it sends, stores and raises for the telegrams it is handed.
// The send queue's timers are ticked by hand; their intervals and running state are read back.
#include "plugins/ostrel/cls_ostrel.h"

#include "plugins/common/byte_conversions.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/ostrel_store.h"
#include "plugins/ostrel/tests/ostrel_command_inputs.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/test_support.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <random>

using ostreltest::Block;
using ostreltest::DeviceBlock;

namespace {

// What the host would see of the plug-in.
struct FakeHost {
    // Each signal is recorded by value in the order it arrives, so a test can compare whole
    // telegrams afterwards. Nothing is disconnected, so the plugin must not outlive this object
    // while it can still raise signals.
    explicit FakeHost(clsOstrel& p) {
        QObject::connect(&p, &DisplayPlugin::NotifySend,
                         [this](const std::vector<std::uint8_t>& d) { sent.push_back(d); });
        QObject::connect(&p, &DisplayPlugin::NotifyStore,
                         [this](const std::vector<std::uint8_t>& d, double serial, const QString& path) {
                             stores.push_back({d, serial, path});
                         });
        QObject::connect(&p, &DisplayPlugin::NotifyKillDisplay, [this] { ++killDisplay; });
        QObject::connect(&p, &DisplayPlugin::NotifyFormClosed, [this] { ++formClosed; });
    }
    // The three arguments of one NotifyStore call, kept together so a test can check the data,
    // serial and path of a single store.
    struct Store {
        Bytes data;
        double serial;
        QString path;
    };
    // Every telegram the plugin asked the host to send, oldest first; tick() reads the newest one.
    std::vector<Bytes> sent;
    std::vector<Store> stores;
    // Counts, not flags, so tests can prove a close or kill happened exactly once and not again
    // later.
    int killDisplay = 0;
    int formClosed = 0;
};

// Each test gets a fresh plugin, host and dialog recorder. dialogs is declared first, so it is
// constructed first and destroyed last, and stays in place while the plugin is destroyed.
class ClsOstrel : public ::testing::Test {
protected:
    // The plugin must be built before host because host connects to it in its constructor; members
    // are initialised in declaration order, so plugin has to stay declared above host.
    ClsOstrel() : plugin(std::make_unique<clsOstrel>()), host(*plugin) {}

    frmOstrel* window() const { return plugin->DeviceWindow(); }
    OstrelSendQueue* queue() const { return window()->sendQueue(); }

    // The host's calls for one telegram.
    void hand(const Bytes& telegram) {
        // The language and unit calls come before every telegram, in the order the host makes
        // them, so each test decodes under the same settings.
        plugin->FormLanguage(1);
        plugin->DLLSettings(1, 1);
        plugin->DataDecoder(telegram);
    }
    // Serial 258 is the default, so the request bytes checked below end in 0x01, 0x02 (258 =
    // 0x0102).
    void answer(int block, std::uint32_t serial = 258) { hand(DeviceBlock(block, serial)); }

    // One tick of the send timer; the code of what went out, 0 for nothing.
    int tick() {
        // A tick may send nothing, so the result is decided by whether the sent list grew, not by
        // reading its last entry.
        const std::size_t before = host.sent.size();
        queue()->tmrAutoSend_Timer();
        // Byte 1 of a request is its code; for the plain reads in these tests that is the block
        // number asked for.
        return host.sent.size() == before ? 0 : host.sent.back()[1];
    }

    // Answers blocks 1 to 8 as asked.
    void firstPass(std::uint32_t serial = 258) {
        // Block 1 answers the host's probe; each later block is sent only after the tick that
        // requested it. A failed ASSERT inside this void helper returns only from the helper, so
        // the calling test goes on running.
        answer(1, serial);
        for (int expected = 2; expected <= 8; ++expected) {
            ASSERT_EQ(tick(), expected);
            answer(expected, serial);
        }
    }

    testsupport::DialogRecorder dialogs;
    std::unique_ptr<clsOstrel> plugin;
    FakeHost host;
};

} // namespace

// Seventeen answered ticks trace the cycle: after block 1 the plugin asks for 2 to 8, then cycles
// 4, 5, 6, 7, 8 three times over without returning to 1 to 3.
TEST_F(ClsOstrel, PollsOneToEightThenFourToEightForEver) {
    answer(1);
    std::vector<int> requested;
    int block = 1;
    for (int i = 0; i < 17; ++i) {
        const int code = tick();
        requested.push_back(code);
        // Each request is six bytes: 0x07, the code, two zero bytes, then the serial 258 as 0x01,
        // 0x02.
        EXPECT_EQ(host.sent.back(), (Bytes{0x07, std::uint8_t(code), 0x00, 0x00, 0x01, 0x02}));
        block = code;
        answer(block);
    }
    EXPECT_EQ(requested, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 4, 5, 6, 7, 8, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(queue()->tmrAutoSend->isActive());
    EXPECT_TRUE(queue()->tmrTimeout->isActive());
    // The send timer fires every 100 ms and the repeat timer every 800 ms, and both are still
    // running after the cycle.
    EXPECT_EQ(queue()->tmrAutoSend->interval(), 100);
    EXPECT_EQ(queue()->tmrTimeout->interval(), 800);
    // Nothing is queued twice: the tick after a send raises nothing.
    EXPECT_EQ(tick(), 4);
    EXPECT_EQ(tick(), 0);
}

// Without answers, each repeat-timer call sends the same request again, with no cap: 1 first send
// plus 50 repeats gives 51 identical telegrams.
TEST_F(ClsOstrel, NoAnswerRepeatsTheRequestWithoutLimit) {
    answer(1);
    ASSERT_EQ(tick(), 2);
    // The repeat counts its 800 ms from the send.
    EXPECT_TRUE(queue()->tmrTimeout->isActive());
    // More than 700 of the 800 ms remain, which shows the repeat timer was started at the send and
    // had not been running before it.
    EXPECT_GT(queue()->tmrTimeout->remainingTime(), 700);
    for (int i = 0; i < 50; ++i)
        queue()->tmrTimeout_Timer();
    ASSERT_EQ(host.sent.size(), 51u);
    for (const Bytes& s : host.sent)
        EXPECT_EQ(s, (Bytes{0x07, 0x02, 0x00, 0x00, 0x01, 0x02}));
    EXPECT_TRUE(queue()->tmrTimeout->isActive());
}

TEST_F(ClsOstrel, ARunningRepeatTimerIsNotRestartedByTheNextRequest) {
    answer(1);
    ASSERT_EQ(tick(), 2);
    // qWait lets about 120 ms of the repeat timer run down, so a restart by the answer below would
    // show up as more time remaining than left.
    QTest::qWait(120);
    const int left = queue()->tmrTimeout->remainingTime();
    answer(2);
    EXPECT_LE(queue()->tmrTimeout->remainingTime(), left);
}

TEST_F(ClsOstrel, IncompleteSetStopsBothTimers) {
    firstPass(258);
    // Another device answers the host's probe with block 5: its pass reaches 8 without 1 to 4.
    answer(5, 999);
    // The serial follows the device that sent the latest block, so from here on the requests carry
    // 999, which is 0x03E7.
    EXPECT_EQ(plugin->SerialNo(), 999.0);
    for (int expected : {6, 7, 8}) {
        ASSERT_EQ(tick(), expected);
        EXPECT_EQ(host.sent.back(), (Bytes{0x07, std::uint8_t(expected), 0x00, 0x00, 0x03, 0xE7}));
        answer(expected, 999);
    }
    // A pass that ends at block 8 without blocks 1 to 4 stops both the send and the repeat timer,
    // and nothing is stored.
    EXPECT_FALSE(queue()->tmrAutoSend->isActive());
    EXPECT_FALSE(queue()->tmrTimeout->isActive());
    EXPECT_EQ(host.stores.size(), 1u); // only the complete pass of 258
    // The device's answer to the probe, block 1, starts a full pass again.
    answer(1, 999);
    EXPECT_TRUE(queue()->tmrAutoSend->isActive());
    EXPECT_EQ(tick(), 2);
}

// One store is raised for each pass that ends with block 8. It carries the serial, an empty path
// and the 860-byte container built from the current values.
TEST_F(ClsOstrel, CompleteSetIsStoredOncePerPass) {
    firstPass();
    ASSERT_EQ(host.stores.size(), 1u);
    EXPECT_EQ(host.stores[0].serial, 258.0);
    EXPECT_TRUE(host.stores[0].path.isEmpty());
    EXPECT_EQ(host.stores[0].data, ostrel::BuildStoreContainer(*plugin->Values()));
    EXPECT_EQ(host.stores[0].data.size(), 860u);
    // Blocks 4 to 7 of the second pass raise no store; only block 8 closes the pass and raises the
    // second one.
    for (int block : {4, 5, 6, 7}) {
        ASSERT_EQ(tick(), block);
        answer(block);
    }
    EXPECT_EQ(host.stores.size(), 1u);
    ASSERT_EQ(tick(), 8);
    answer(8);
    EXPECT_EQ(host.stores.size(), 2u);
}

TEST_F(ClsOstrel, BlocksThatCannotBeStoredRequestNothing) {
    answer(1);
    ASSERT_EQ(tick(), 2);
    // Block number 9, and block 2 of the wrong size: nothing stored, the repeat goes on.
    Bytes wrongSize = Block(3, 258, {{10, {1}}});
    // Byte 3 is rewritten to relabel each telegram: 2 for a block whose size does not match block
    // 2, then 9 and 0, which are outside 1 to 8.
    wrongSize[3] = 2;
    Bytes block9 = Block(1, 258);
    block9[3] = 9;
    Bytes block0 = Block(1, 258);
    block0[3] = 0;
    // After each rejected telegram the tick sends nothing, because request 2 is still waiting for
    // its answer.
    for (const Bytes& t : {block9, block0, wrongSize}) {
        hand(t);
        EXPECT_EQ(tick(), 0);
    }
    // The repeat timer still resends request 2, so the rejected telegrams did not cancel it.
    queue()->tmrTimeout_Timer();
    EXPECT_EQ(host.sent.back()[1], 2);
    EXPECT_TRUE(queue()->tmrTimeout->isActive());
}

TEST_F(ClsOstrel, InvalidTimeStampDropsTheBlockBeforeAnythingChanges) {
    Bytes t = Block(1, 258);
    t[t.size() - 7] = 13; // month 13
    hand(t);
    // A zero serial, no value set and a hidden collecting window show that the plugin state was
    // not touched before the check failed.
    EXPECT_EQ(plugin->SerialNo(), 0.0);
    EXPECT_EQ(plugin->Values(), nullptr);
    EXPECT_FALSE(plugin->CollectDataWindow()->isVisible());
    EXPECT_EQ(tick(), 0);
    // Too short for its header: the same.
    hand(Bytes{0x02, 0x03, 0x07});
    EXPECT_EQ(plugin->SerialNo(), 0.0);
}

// The command is queued while request 4 waits for its answer. Answering 4 would normally queue
// block 5, but the command code 133 (0x85) goes out first.
TEST_F(ClsOstrel, CommandQueuedJustBeforeAnAnswerIsNotOverwritten) {
    firstPass();
    ASSERT_EQ(tick(), 4);
    emit window()->NotifyResetMessages();
    EXPECT_TRUE(plugin->CommandPending());
    answer(4);
    EXPECT_EQ(tick(), 133);
    EXPECT_EQ(host.sent.back(), (Bytes{0x07, 0x85, 0x00, 0x00, 0x01, 0x02}));
    EXPECT_FALSE(plugin->CommandPending());
    EXPECT_EQ(tick(), 8); // the read that shows the result
}

// A second command before a tick replaces the first, so only 132 is sent. It is followed by its
// read of block 8, and then nothing is pending.
TEST_F(ClsOstrel, TwoCommandsBeforeOneTickSendTheLaterOnly) {
    firstPass();
    emit window()->NotifyResetMessages();
    emit window()->NotifyResetAlarmFault();
    EXPECT_EQ(tick(), 132);
    EXPECT_EQ(tick(), 8);
    EXPECT_EQ(tick(), 0);
}

TEST_F(ClsOstrel, CommandsSendTheirPayloadAndReadTheirResult) {
    // The fake inputs supply the values the command payloads are built from.
    ostreltest::FakeInputs inputs;
    plugin->SetCommandInputs(&inputs);
    firstPass();
    window()->txtLocNumberOfHoles->setText(QStringLiteral("3"));

    // Each case is a window signal, the command code it must send, and the block read the
    // following tick sends to show the result. Start and stop of the time measure both send 135.
    struct Case {
        void (frmOstrel::*signal)();
        int code;
        int followUp;
    };
    const Case cases[] = {
        {&frmOstrel::NotifySendSettings, 129, 4},
        {&frmOstrel::NotifySendAirFlowInit, 131, 4},
        {&frmOstrel::NotifyResetAlarmFault, 132, 8},
        {&frmOstrel::NotifyResetMessages, 133, 8},
        {&frmOstrel::NotifySendLocalizingParameter, 134, 7},
        {&frmOstrel::NotifySendStartLocalizingTimeMeasure, 135, 6},
        {&frmOstrel::NotifySendStopLocalizingTimeMeasure, 135, 6},
        {&frmOstrel::NotifySendAbortLocalizingLearnMode, 138, 6},
        {&frmOstrel::NotifySendIndicatorTest, 139, 6},
    };
    for (const Case& c : cases) {
        (window()->*c.signal)();
        EXPECT_EQ(tick(), c.code) << c.code;
        EXPECT_EQ(tick(), c.followUp) << c.code;
        EXPECT_FALSE(plugin->CommandPending());
    }
    EXPECT_TRUE(plugin->SettingsSent());
    EXPECT_TRUE(plugin->AirFlowInitSent());
    EXPECT_FALSE(plugin->LocParameterSent()); // 138 cleared it
    EXPECT_TRUE(plugin->LearnStopSent());
    // The hole-count field set to "3" above reads "5" after the commands have run.
    EXPECT_EQ(window()->txtLocNumberOfHoles->text(), QStringLiteral("5"));

    // A repeat of a command sends the stored payload again.
    emit window()->NotifySendAirFlowInit();
    ASSERT_EQ(tick(), 131);
    const Bytes first = host.sent.back();
    queue()->tmrTimeout_Timer();
    EXPECT_EQ(host.sent.back(), first);
    EXPECT_EQ(first, (Bytes{0x07, 0x83, 0x00, 0x00, 0x01, 0x02, 0x23, 0x28, 0x00, 0x00, 0x03, 0xF5}));
}

// A pre-alarm threshold of 81 is refused. Only that input is marked yellow, no command is queued,
// no device parameters are kept, and the poll carries on with block 4.
TEST_F(ClsOstrel, RefusedInputsQueueNothing) {
    ostreltest::FakeInputs inputs;
    inputs.text[OstrelInput::txtPreAlarmThreshold] = QStringLiteral("81");
    plugin->SetCommandInputs(&inputs);
    firstPass();
    emit window()->NotifySendSettings();
    EXPECT_FALSE(plugin->CommandPending());
    EXPECT_EQ(tick(), 4);
    EXPECT_EQ(inputs.yellow(), std::vector<OstrelInput>{OstrelInput::txtPreAlarmThreshold});
    EXPECT_TRUE(plugin->Values()->GetDeviceParameter().empty());
}

// Before any block has been decoded no serial is shown, so reset and abort queue nothing, and the
// tick sends nothing.
TEST_F(ClsOstrel, ShortCommandsWithoutAShownSerialDoNothing) {
    emit window()->NotifyResetMessages();
    emit window()->NotifySendAbortLocalizingLearnMode();
    EXPECT_FALSE(plugin->CommandPending());
    EXPECT_EQ(tick(), 0);
}

TEST_F(ClsOstrel, CollectingWindowUntilTheFirstCompleteSet) {
    frmCollectData* collect = plugin->CollectDataWindow();
    // patterns[n - 1] is the collecting label expected after block n has arrived.
    const char* patterns[] = {"1", "01", "101", "1101", "01101", "001101", "1001101"};
    answer(1);
    for (int block = 1; block <= 7; ++block) {
        if (block > 1) {
            ASSERT_EQ(tick(), block);
            answer(block);
        }
        EXPECT_TRUE(collect->isVisible());
        // While collecting, the window title carries the serial, and the main window stays hidden
        // until block 8 completes the first set.
        EXPECT_EQ(collect->windowTitle(), QStringLiteral("VESTRA MIRDAN - 258"));
        EXPECT_EQ(collect->lblCollectData->text(), QString::fromLatin1(patterns[block - 1]));
        EXPECT_FALSE(window()->isVisible());
    }
    EXPECT_EQ(collect->cmdCancel->text(), window()->cmdSettingsCancel->text());
    ASSERT_EQ(tick(), 8);
    answer(8);
    // Completing the set hides and clears the collecting window. It shows the main window with the
    // telegram time in the title, the serial in all four labels and green data LEDs.
    EXPECT_FALSE(collect->isVisible());
    EXPECT_TRUE(collect->lblCollectData->text().isEmpty());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("VESTRA MIRDAN - [7/4/2007 3:17:38 PM]"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(window()->lblSerialNo(i)->text(), QStringLiteral("258"));
        EXPECT_EQ(window()->picDataLED(i)->BackColor(), vbGreen);
    }
    EXPECT_TRUE(window()->tmrDataLED->isActive());

    // Later telegrams give the title their own time.
    ASSERT_EQ(tick(), 4);
    // A block carrying its own time stamp replaces both the title time and TelegramTime.
    hand(Block(4, 258, {}, QDateTime(QDate(2007, 7, 5), QTime(8, 0, 1))));
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("VESTRA MIRDAN - [7/5/2007 8:00:01 AM]"));
    EXPECT_EQ(plugin->TelegramTime(), QDateTime(QDate(2007, 7, 5), QTime(8, 0, 1)));
}

TEST_F(ClsOstrel, NewSerialStartsTheWindowsAfresh) {
    firstPass(258);
    // A block 1 from another serial reopens the collecting window with the new serial, clears the
    // main title and zeroes the stored block 2.
    answer(1, 300);
    EXPECT_TRUE(plugin->CollectDataWindow()->isVisible());
    EXPECT_EQ(plugin->CollectDataWindow()->windowTitle(), QStringLiteral("VESTRA MIRDAN - 300"));
    EXPECT_TRUE(window()->windowTitle().isEmpty());
    Bytes block2;
    plugin->Values()->GetDataArray(block2, 2);
    EXPECT_TRUE(std::all_of(block2.begin(), block2.end(), [](std::uint8_t b) { return b == 0; }));
}

// Cancelling while collecting kills the display without raising the form-closed signal.
TEST_F(ClsOstrel, CancelOfTheCollectingWindowKillsTheDisplay) {
    answer(1);
    plugin->CollectDataWindow()->cmdCancel->click();
    EXPECT_EQ(host.killDisplay, 1);
    EXPECT_EQ(host.formClosed, 0);
}

TEST_F(ClsOstrel, IncompatibleDeviceNoKillsTheDisplay) {
    answer(1);
    ASSERT_EQ(tick(), 2);
    answer(2);
    ASSERT_EQ(tick(), 3);
    dialogs.answers = {vbNo};
    // Byte 10 set to 2 in block 3 raises the incompatibility box. Answering vbNo kills the
    // display, leaves block 3 zeroed and stops both timers.
    hand(Block(3, 258, {{10, {2}}}));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA MIRDAN - 258"));
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Geräte- und Diagnosesoftware nicht kompatibel.\r\n\r\n"
                                                      "Softwareupdate erforderlich!\r\n\r\n"
                                                      "Soll die Diagnosesoftware jetzt beendet werden?"));
    // Only the low byte is compared, which holds the button and icon bits of the style.
    EXPECT_EQ(dialogs.boxes[0].style & 0xFF, vbYesNo | vbExclamation);
    EXPECT_EQ(host.killDisplay, 1);
    EXPECT_EQ(host.formClosed, 0);
    Bytes block3;
    plugin->Values()->GetDataArray(block3, 3);
    EXPECT_TRUE(std::all_of(block3.begin(), block3.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_FALSE(queue()->tmrAutoSend->isActive());
    EXPECT_FALSE(queue()->tmrTimeout->isActive());
}

TEST_F(ClsOstrel, IncompatibleDeviceYesClosesAndRepeatsAskNothingMore) {
    answer(1);
    plugin->FormLanguage(2);
    int boxes = 0;
    // Repeats of block 3 arrive while the box is open.
    platform::DialogHandlers handlers;
    // The handler feeds two more telegrams into the decoder while its box is open, to check that
    // they raise no second box.
    handlers.msgBox = [&](const QString&, int, const QString&) {
        ++boxes;
        plugin->DataDecoder(Block(3, 258, {{10, {0}}}));
        plugin->DataDecoder(Block(4, 258));
        return int(vbYes);
    };
    // The previous handlers are put back afterwards, so the fixture's recorder is in place again
    // for the rest of the test.
    const platform::DialogHandlers previous = platform::SetDialogHandlers(handlers);
    plugin->DataDecoder(Block(3, 258, {{10, {0}}}));
    plugin->DataDecoder(Block(3, 258, {{10, {0}}}));
    platform::SetDialogHandlers(previous);
    // Two top-level block 3 telegrams plus the two fed in from the handler raise one box only. Yes
    // closes the form instead of killing the display and leaves both timers stopped.
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(host.formClosed, 1);
    EXPECT_EQ(host.killDisplay, 0);
    EXPECT_FALSE(queue()->tmrAutoSend->isActive());
    EXPECT_FALSE(queue()->tmrTimeout->isActive());
}

TEST_F(ClsOstrel, UnitsTickOnTheFirstCallOnly) {
    // Only the first call sets the unit menus; the later call with 2, 2 changes Temp and Smoke but
    // leaves the menus ticked as before.
    plugin->DLLSettings(0, 0);
    EXPECT_TRUE(window()->mnuCelsius->isChecked());
    EXPECT_FALSE(window()->mnuFahrenheit->isChecked());
    EXPECT_TRUE(window()->mnuProzentMeter->isChecked());
    EXPECT_FALSE(window()->mnuProzentFuss->isChecked());
    plugin->DLLSettings(2, 2);
    EXPECT_TRUE(window()->mnuCelsius->isChecked());
    EXPECT_TRUE(window()->mnuProzentMeter->isChecked());
    EXPECT_EQ(plugin->Temp(), 2);
    EXPECT_EQ(plugin->Smoke(), 2);

    // A fresh instance whose first call passes 2, 2 ticks Fahrenheit and feet, and its DebugID is
    // larger than that of the earlier instance.
    clsOstrel second;
    second.DLLSettings(2, 2);
    EXPECT_TRUE(second.DeviceWindow()->mnuFahrenheit->isChecked());
    EXPECT_FALSE(second.DeviceWindow()->mnuCelsius->isChecked());
    EXPECT_TRUE(second.DeviceWindow()->mnuProzentFuss->isChecked());
    EXPECT_GT(second.DebugID(), plugin->DebugID());
}

TEST_F(ClsOstrel, ConstructionShowsNothingAndPreparesTheWindow) {
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(plugin->CollectDataWindow()->isVisible());
    EXPECT_TRUE(window()->windowTitle().isEmpty());
    EXPECT_FALSE(window()->mnuLogger->isVisible());
    EXPECT_FALSE(window()->mnuLogger->isEnabled());
    EXPECT_FALSE(window()->fraDebugSmoke->isVisibleTo(window()));
    EXPECT_EQ(window()->tabDisplay->currentIndex(), 0);
    EXPECT_EQ(window()->picLegend(0)->BackColor(), vbYellow);
    EXPECT_TRUE(window()->picLegend(1)->HasDot());
    EXPECT_EQ(window()->fraHasAirFlow(2)->BorderStyle(), 0);
    EXPECT_EQ(window()->lblSerialNo(3)->BackColor(), vbButtonFace);
    // The send timer already runs after construction, while the repeat timer waits for the first
    // send.
    EXPECT_TRUE(queue()->tmrAutoSend->isActive());
    EXPECT_FALSE(queue()->tmrTimeout->isActive());
}

TEST_F(ClsOstrel, ReleaseRaisesNothingAndUnusedEventsAreNeverRaised) {
    // Each spy counts one signal that must stay silent through a full pass, a command and the
    // close of the window.
    QSignalSpy never[] = {
        {plugin.get(), &clsOstrel::NotifySendCommand},
        {plugin.get(), &clsOstrel::NotifyDeviceSearch},
        {plugin.get(), &clsOstrel::NotifySendSettings},
        {plugin.get(), &clsOstrel::NotifySendAirFlowInit},
        {plugin.get(), &clsOstrel::NotifyResetMessages},
        {plugin.get(), &clsOstrel::NotifyResetAlarmFault},
        {plugin.get(), &clsOstrel::NotifySendLocalizingParameter},
        {plugin.get(), &clsOstrel::NotifySendStartLocalizingTimeMeasure},
        {plugin.get(), &clsOstrel::NotifySendStopLocalizingTimeMeasure},
        {plugin.get(), &clsOstrel::NotifySendAbortLocalizingLearnMode},
        {plugin.get(), &DisplayPlugin::NotifyProtokoll},
    };
    firstPass();
    emit window()->NotifyResetMessages();
    tick();
    window()->close();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(host.formClosed, 1);
    for (const QSignalSpy& spy : never)
        EXPECT_EQ(spy.count(), 0);

    const std::size_t sent = host.sent.size();
    // Releasing the plugin raises no second close, no kill and no send.
    plugin.reset();
    EXPECT_EQ(host.formClosed, 1);
    EXPECT_EQ(host.killDisplay, 0);
    EXPECT_EQ(host.sent.size(), sent);
}

TEST_F(ClsOstrel, MenuSaveStoresWithoutSerial) {
    // Saving from the menu before any telegram stores the 860-byte container with serial 0.
    emit window()->NotifyStore();
    ASSERT_EQ(host.stores.size(), 1u);
    EXPECT_EQ(host.stores[0].serial, 0.0);
    EXPECT_EQ(host.stores[0].data.size(), 860u);
}

// With the generator seeded at 7 the telegrams are the same on every run. The test passes only if
// decoding and both timer handlers return for sizes 0 to 420.
TEST(ClsOstrelRandomBlocks, BlocksOfEverySizeLeaveThePluginWorking) {
    testsupport::DialogRecorder dialogs;
    std::mt19937 random(7);
    auto byte = [&random] { return std::uint8_t(random() & 0xFF); };
    for (std::size_t size = 0; size <= 420; ++size) {
        clsOstrel plugin;
        for (int variant = 0; variant < 3; ++variant) {
            Bytes t(size);
            for (std::uint8_t& b : t)
                b = byte();
            // Variant 0 is fully random. Variant 1 gets a 0x02 lead byte and a random second byte,
            // and variant 2 sets that byte to 0xFF, which makes the header 4 bytes long instead of
            // 2.
            if (variant > 0 && size >= 17) {
                // A plausible header and time stamp, so the telegram gets past the first checks.
                t[0] = 0x02;
                t[1] = variant == 2 ? 0xFF : byte();
                const std::size_t h = t[1] == 0xFF ? 4 : 2;
                // Requiring h + 15 bytes places the 7-byte stamp at end − 9, which is at or past h
                // + 6, so it cannot overwrite t[h] or t[h + 1].
                if (size >= h + 15) {
                    t[h] = 7;
                    t[h + 1] = std::uint8_t(random() % 10);
                    const Bytes stamp{20, 7, 7, 4, 15, 17, 38};
                    std::copy(stamp.begin(), stamp.end(), t.end() - 9);
                    // For block 3 byte h + 8, which is byte 10 with a 2-byte header, is set to 1
                    // rather than 0 or 2, the two values the incompatibility tests use to raise
                    // the box. It is written only if it lies before the stamp.
                    if (t[h + 1] == 3 && h + 8 < size - 9)
                        t[h + 8] = 1;
                }
            }
            plugin.FormLanguage(1);
            plugin.DLLSettings(1, 1);
            plugin.DataDecoder(t);
            // Both timer handlers run after each telegram, so every variant also drives the send
            // and repeat paths on whatever state it left behind.
            plugin.DeviceWindow()->sendQueue()->tmrAutoSend_Timer();
            plugin.DeviceWindow()->sendQueue()->tmrTimeout_Timer();
        }
    }
    SUCCEED();
}
