// clsOstrel when the host's line goes and comes back: polling pauses without a read or a
// repeat, a command given meanwhile still reaches the host once, and the line that is back is a
// new connection on which the plug-in waits for whichever device answers the host's probe.
#include "plugins/ostrel/cls_ostrel.h"

#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/tests/ostrel_polling_fixture.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/test_support.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using ostreltest::Block;

namespace {

class OstrelLine : public ostreltest::PollingFixture {
protected:
    OstrelLine() { plugin->SetCommandInputs(&inputs); }

    // What goes out on the timers themselves, running for a while.
    std::size_t sentWhileRunning(int ms) {
        const std::size_t before = sent.size();
        QTest::qWait(ms);
        return sent.size() - before;
    }

    testsupport::DialogRecorder dialogs;
    ostreltest::FakeInputs inputs;
};

} // namespace

TEST_F(OstrelLine, ALostLineStopsTheReadsAndTheirRepeats) {
    // Waiting for an answer (the repeat runs) and queued (a read is ready to go).
    for (const bool waiting : {true, false}) {
        newPlugin();
        firstPass();
        if (waiting) {
            ASSERT_EQ(tick(), std::make_pair(4, 258u));
        }
        ASSERT_TRUE(queue()->tmrTimeout->isActive());

        EXPECT_TRUE(plugin->lineChanged(false)) << waiting;
        EXPECT_TRUE(plugin->LinePaused());
        // Said once: a second loss report changes nothing more.
        EXPECT_FALSE(plugin->lineChanged(false));
        EXPECT_FALSE(queue()->tmrTimeout->isActive());
        EXPECT_EQ(sentWhileRunning(1900), 0u) << waiting;
        EXPECT_EQ(tick(), std::make_pair(0, 0u));
        queue()->tmrTimeout_Timer();
        EXPECT_EQ(tick(), std::make_pair(0, 0u));
        EXPECT_FALSE(queue()->tmrTimeout->isActive());
    }
}

TEST_F(OstrelLine, ACommandDuringTheLossReachesTheHostOnceAndIsNotRepeated) {
    struct Case {
        void (frmOstrel::*signal)();
        int code;
        bool timersStoppedBefore; // the pass before the loss ended incomplete
    };
    const Case cases[] = {
        {&frmOstrel::NotifyResetMessages, 133, false},
        {&frmOstrel::NotifySendSettings, 129, false},
        {&frmOstrel::NotifyResetAlarmFault, 132, true},
    };
    for (const Case& c : cases) {
        newPlugin();
        plugin->SetCommandInputs(&inputs);
        firstPass();
        if (c.timersStoppedBefore) {
            answer(1, 4711);
            answer(8, 4711); // an incomplete pass: polling rests
            ASSERT_FALSE(queue()->tmrAutoSend->isActive());
        }
        plugin->lineChanged(false);
        sent.clear();

        (window()->*c.signal)();
        EXPECT_EQ(sentWhileRunning(2000), 1u) << c.code;
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][0], 0x07);
        EXPECT_EQ(sent[0][1], c.code);
        EXPECT_FALSE(plugin->CommandPending());
        // Neither a repeat nor the read that would show the result follows.
        EXPECT_FALSE(queue()->tmrTimeout->isActive());
        EXPECT_EQ(tick(), std::make_pair(0, 0u));
        EXPECT_EQ(sent.size(), 1u) << c.code;
    }
}

TEST_F(OstrelLine, ALineLostWhileACommandGoesOutGetsNoFollowUpAndNoRepeat) {
    firstPass();
    // The host finds the port gone while it sends the command.
    onSend = [this](const Bytes& d) {
        if (d[1] == 133)
            plugin->lineChanged(false);
    };
    emit window()->NotifyResetMessages();
    ASSERT_EQ(tick(), std::make_pair(133, 258u));
    sent.clear();
    EXPECT_EQ(sentWhileRunning(2000), 0u);
    EXPECT_FALSE(queue()->tmrTimeout->isActive());
    EXPECT_EQ(tick(), std::make_pair(0, 0u));
    EXPECT_TRUE(sent.empty());
}

TEST_F(OstrelLine, TheLineBackWhileTheHostRefusesACommandAsksNothingOfTheOldDevice) {
    firstPass();
    plugin->lineChanged(false);
    // The host's box about the refused command is open while the port comes back.
    onSend = [this](const Bytes& d) {
        if (d[1] == 133)
            plugin->lineChanged(true);
    };
    emit window()->NotifyResetMessages();
    ASSERT_EQ(tick(), std::make_pair(133, 258u));
    sent.clear();
    EXPECT_EQ(sentWhileRunning(1900), 0u);
    EXPECT_EQ(tick(), std::make_pair(0, 0u));
    EXPECT_FALSE(queue()->tmrTimeout->isActive());
}

TEST_F(OstrelLine, TheLineBackWaitsForTheProbeAnswerAndTakesAnotherDeviceAsNew) {
    firstPass();
    ASSERT_EQ(tick(), std::make_pair(4, 258u));
    plugin->lineChanged(false);
    EXPECT_TRUE(plugin->lineChanged(true));
    EXPECT_FALSE(plugin->LinePaused());
    EXPECT_FALSE(plugin->lineChanged(true));

    // The old serial is not asked for again: polling rests until a device answers the probe.
    EXPECT_FALSE(queue()->ready());
    EXPECT_FALSE(queue()->tmrTimeout->isActive());
    EXPECT_EQ(sentWhileRunning(1900), 0u);
    EXPECT_EQ(tick(), std::make_pair(0, 0u));

    // Another device answers: it is a new one, collected from block 1 and then shown.
    sent.clear();
    ASSERT_TRUE(window()->isVisible());
    answer(1, 300);
    EXPECT_TRUE(window()->windowTitle().isEmpty());
    // 258's values are not shown under 300's serial.
    EXPECT_FALSE(window()->isVisible());
    ASSERT_TRUE(plugin->CollectDataWindow()->isVisible());
    EXPECT_EQ(plugin->CollectDataWindow()->windowTitle(), QStringLiteral("VESTRA MIRDAN - 300"));
    for (int block = 2; block <= 8; ++block) {
        ASSERT_EQ(tick(), std::make_pair(block, 300u));
        answer(block, 300);
    }
    EXPECT_FALSE(window()->windowTitle().isEmpty());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(plugin->CollectDataWindow()->isVisible());
    EXPECT_EQ(window()->lblSerialNo(0)->text(), QStringLiteral("300"));
    for (const Bytes& s : sent)
        EXPECT_NE(s[5], 0x02) << "a request for 258 after the line came back";
}

TEST_F(OstrelLine, TheSameDeviceBackCarriesOnWithItsWindow) {
    firstPass();
    ASSERT_TRUE(window()->isVisible());
    plugin->lineChanged(false);
    plugin->lineChanged(true);
    answer(1, 258);
    EXPECT_FALSE(window()->windowTitle().isEmpty());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(plugin->CollectDataWindow()->isVisible());
    EXPECT_EQ(tick(), std::make_pair(2, 258u));
    EXPECT_TRUE(queue()->tmrTimeout->isActive());
}

// The host hands the last telegram over again after a language change, and shows data files:
// such a telegram proves nothing about the line. Whatever it holds, the pause goes on (nothing
// read, nothing repeated, a command still goes out once) until the host says the line is open.
TEST_F(OstrelLine, ATelegramNeverEndsAPauseOnlyTheHostDoes) {
    struct Case {
        const char* what;
        int block;
        std::uint32_t serial;
    };
    const Case cases[] = {
        {"the last block again", 8, 258},
        {"a first block", 1, 258},
        {"a block of another device", 8, 300}, // an incomplete pass, where polling would rest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newPlugin();
        plugin->SetCommandInputs(&inputs);
        firstPass();
        ASSERT_TRUE(plugin->lineChanged(false));
        sent.clear();

        answer(c.block, c.serial);
        EXPECT_TRUE(plugin->LinePaused());
        EXPECT_EQ(sentWhileRunning(1900), 0u);
        EXPECT_EQ(tick(), std::make_pair(0, 0u));
        EXPECT_FALSE(queue()->tmrTimeout->isActive());
        // The technician's command is not swallowed by the rest the telegram would have set.
        emit window()->NotifyResetMessages();
        EXPECT_EQ(sentWhileRunning(1900), 1u);

        // The host's word ends it, and is logged as a resume.
        EXPECT_TRUE(plugin->lineChanged(true));
        answer(1, c.serial);
        EXPECT_EQ(tick(), std::make_pair(2, c.serial));
    }
}

// Another port chosen while polling: whatever the plug-in asked for or was about to ask for
// belongs to the old line. Nothing goes out before a device answers the host's probe.
TEST_F(OstrelLine, AnotherPortChosenWhilePollingIsANewConnectionToo) {
    for (const bool readWentOut : {true, false}) {
        SCOPED_TRACE(readWentOut ? "a read waiting for its answer" : "a read queued, not yet sent");
        newPlugin();
        firstPass();
        if (readWentOut) {
            ASSERT_EQ(tick(), std::make_pair(4, 258u));
        } else {
            ASSERT_TRUE(queue()->ready());
        }
        sent.clear();
        // Not paused before, so there is nothing to log as resumed; still the old request ends.
        EXPECT_FALSE(plugin->lineChanged(true));
        EXPECT_FALSE(queue()->tmrTimeout->isActive());
        EXPECT_EQ(tick(), std::make_pair(0, 0u));
        EXPECT_EQ(sentWhileRunning(1900), 0u);
        EXPECT_TRUE(sent.empty());
        answer(1, 258);
        EXPECT_EQ(tick(), std::make_pair(2, 258u));
    }
}
