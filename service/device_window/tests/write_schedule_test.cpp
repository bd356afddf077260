// The write half of the polling cycle on virtual time: when a stored command goes out, what is
// read after it, which compare timer starts, and what answers and second calls do meanwhile.
#include "service/device_window/tests/cycle_fixture.h"

#include "service/values/mod_comands.h"
#include "service/values/tests/fake_inputs.h"

using namespace cycletest;

namespace {

// Each int is narrowed to its low byte by the uint8_t cast, so the byte tables below can be
// written as plain int literals.
Bytes hex(std::initializer_list<int> bytes) {
    Bytes b;
    for (int v : bytes)
        b.push_back(std::uint8_t(v));
    return b;
}

// Builds the frame the line should carry for this payload. A failed BuildSendFrame is only a
// non-fatal expectation, and the frame is returned as it stands.
Bytes framed(const Bytes& payload) {
    Bytes frame;
    EXPECT_TRUE(BuildSendFrame(payload, true, frame));
    return frame;
}

// The builders' view of the window, sending through the cycle under test.
struct CycleDisplay : FakeDisplay {
    // The serial text matches the 12345678 that every storedBlock call in these tests reports.
    explicit CycleDisplay(PollCycle& c) : cycle(c) { serial = QStringLiteral("12345678"); }
    // Records the call in the fake first, then forwards it to the cycle. A builder's send
    // therefore takes the same delayed path that the tests time.
    void SendCommand(std::int16_t code) override {
        FakeDisplay::SendCommand(code);
        cycle.SendCommand(code);
    }
    PollCycle& cycle;
};

// A payload of this code as its builder would store it: 10, the code, the serial, some data.
Bytes commandPayload(std::int16_t code) {
    // The code byte also enters the seventh byte through XOR with 0x5A, so each code's payload
    // differs from the others'. For example, 0x81 gives 0xDB there.
    return {10, std::uint8_t(code), 0x00, 0xBC, 0x61, 0x4E, std::uint8_t(code ^ 0x5A), 0x01};
}

// The code must have an entry in the write schedule, or the helper stops at the first assert. A
// code outside 0x81..0x8B matches no case, so nothing is stored.
void store(clsQuendValues& model, std::int16_t code, const Bytes& payload) {
    const WriteCommand* command = WriteCommandOf(code);
    ASSERT_TRUE(command);
    // Each getter of the schedule has its setter beside it in the model.
    switch (code) {
    case 0x81:
        model.SetDeviceParameter(payload);
        break;
    case 0x82:
        model.SetAirFlowInitParameter(payload);
        break;
    case 0x83:
        model.SetResetAlarmAndFault(payload);
        break;
    case 0x84:
        model.SetResetMessages(payload);
        break;
    case 0x85:
        model.SetLocalizationParameter(payload);
        break;
    case 0x86:
        model.SetLocalizationParameterLearnMode(payload);
        break;
    case 0x87:
        model.SetLocalizationAbortLearnMode(payload);
        break;
    case 0x88:
        model.SetExtinguisherParameter(payload);
        break;
    case 0x89:
        model.SetTemperatureParameter(payload);
        break;
    case 0x8A:
        model.SetRelayParameter(payload);
        break;
    case 0x8B:
        model.SetExtinguisherIdent(payload);
        break;
    }
    // Reads back through the schedule's own getter pointer. This proves that the setter chosen
    // above and the getter the cycle sends from address the same value.
    ASSERT_EQ((model.*command->stored)(), payload);
}

} // namespace

TEST_F(CycleTest, EachCommandGoesOut299msAfterTheCallAndItsBlockIsReadNext) {
    struct Row {
        std::int16_t code;
        int nextBlock;
        CompareTimer compare;
    };
    using C = CompareTimer;
    // Each row gives the block the cycle asks for once the command is out, and the one compare
    // timer it starts (None for a command that has no compare).
    const Row rows[] = {
        {0x81, 2, C::tmrCompareSettings},
        {0x82, 2, C::tmrCompareAirFlowSet},
        {0x83, 2, C::None},
        {0x84, 3, C::None},
        {0x85, 2, C::tmrCompareLocalizeSet},
        {0x86, 2, C::None},
        {0x87, 2, C::None},
        {0x88, 5, C::None},
        {0x89, 3, C::tmrCompareSensorTempAlarmSet},
        {0x8A, 3, C::tmrCompareRelaySet},
        {0x8B, 2, C::None},
    };
    // A first answer gives the cycle a device and puts it in the polling cycle. Every read it
    // sends before a row is cleared at the row's start.
    cycle.DataDecoder(storedBlock(1, 12345678));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        store(window.model, row.code, commandPayload(row.code));
        clock.advanceMs(50);
        window.sent.clear();
        window.compares.clear();
        const qint64 called = clock.nowMs();
        cycle.SendCommand(row.code);
        EXPECT_TRUE(cycle.CommandPending);
        // While a command is pending, the answer time-out is stopped, so no read is timed out
        // during the 299 ms wait.
        EXPECT_FALSE(cycle.tmrTimeout.isEnabled());
        clock.advanceMs(298);
        EXPECT_TRUE(window.sent.empty());
        // The delay is exact. With the call at t, nothing goes out at t+298 and the frame goes out
        // at t+299.
        clock.advanceMs(1);
        ASSERT_EQ(window.sent.size(), 1u);
        EXPECT_EQ(window.sent[0].atMs, called + 299);
        EXPECT_EQ(window.sent[0].frame, framed(commandPayload(row.code)));
        EXPECT_EQ(cycle.RequestCode, row.nextBlock);
        EXPECT_FALSE(cycle.CommandPending);
        // A row with None expects no compare timer at all; any other row expects exactly its own
        // timer, started once.
        EXPECT_EQ(window.compares, row.compare == C::None ? std::vector<C>{} : std::vector<C>{row.compare});
        // No answer: the time-out asks for the table's block 888 + 99 ms later, at the usual pace.
        clock.advanceMs(888 + 99);
        // Only two codes go out in this time: the command, then one read of the row's next block.
        // For 0x84 that is 0x84, then block 3.
        ASSERT_EQ(window.codes(), (std::vector<int>{row.code, row.nextBlock}));
        EXPECT_EQ(cycle.tmrAutoSend.interval(), 99);
    }
}

TEST_F(CycleTest, AnswersPostponeAPendingCommandAndDoNotMoveTheCycleOn) {
    // Block 1 answered at 0; block 2 is asked for at 99, and the command call follows at 99.
    cycle.DataDecoder(storedBlock(1, 12345678));
    clock.advanceMs(99); // block 2 asked for
    store(window.model, 0x84, commandPayload(0x84));
    cycle.SendCommand(0x84);
    clock.advanceMs(200);
    cycle.DataDecoder(storedBlock(2, 12345678));
    clock.advanceMs(200);
    cycle.DataDecoder(storedBlock(3, 12345678));
    // The answers at 299 and 499 restart the command's delay but change neither RequestCode nor
    // the pending command.
    EXPECT_EQ(cycle.RequestCode, 0x84) << "an answer keeps the command's code";
    const qint64 lastAnswer = clock.nowMs();
    clock.advanceMs(298);
    EXPECT_EQ(window.codes(), (std::vector<int>{2}));
    clock.advanceMs(1);
    ASSERT_EQ(window.codes(), (std::vector<int>{2, 0x84}));
    // The send time is counted from the last answer, 499 + 299 = 798, not from the call at 99.
    EXPECT_EQ(window.sent.back().atMs, lastAnswer + 299);

    // Once it is out, an answer moves the cycle on from its own block as always.
    clock.advanceMs(40);
    // The command's table entry makes block 2 the block asked for after 0x84 is out. Its answer
    // therefore leads, 99 ms later, to a read of block 3.
    cycle.DataDecoder(storedBlock(2, 12345678));
    clock.advanceMs(99);
    EXPECT_EQ(window.codes(), (std::vector<int>{2, 0x84, 3}));
}

TEST_F(CycleTest, ASecondCallWithin299msSendsOnlyTheSecondCommand) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    store(window.model, 0x83, commandPayload(0x83));
    store(window.model, 0x8B, commandPayload(0x8B));
    cycle.SendCommand(0x83);
    clock.advanceMs(150);
    // The second call, at 150, restarts the delay and takes the place of the first, so the frame
    // goes out at 150 + 299 = 449 and nothing at 448.
    cycle.SendCommand(0x8B);
    clock.advanceMs(298);
    EXPECT_TRUE(window.sent.empty());
    clock.advanceMs(1);
    ASSERT_EQ(window.codes(), (std::vector<int>{0x8B}));
    EXPECT_EQ(window.model.GetResetAlarmAndFault(), commandPayload(0x83)) << "the first stays stored";
    clock.advanceMs(2000);
    const std::vector<int> codes = window.codes();
    // Over the next 2000 ms the first command never goes out, although its payload stays stored.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0x83), 0);
}

TEST_F(CycleTest, ACommandNeverStoredSendsNothingAndTheCycleGoesOn) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    // No payload was stored for 0x85 here, so after the delay nothing is sent. The cycle falls
    // back to block 2 with its time-out running.
    cycle.SendCommand(0x85);
    clock.advanceMs(299);
    EXPECT_TRUE(window.sent.empty());
    EXPECT_EQ(cycle.RequestCode, 2);
    EXPECT_TRUE(cycle.tmrTimeout.isEnabled());
    clock.advanceMs(888 + 99);
    EXPECT_EQ(window.codes(), (std::vector<int>{2}));
}

TEST_F(CycleTest, TheBuzzerResetAndTheMessageResetOnTheLine) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    CycleDisplay display(cycle);
    // "Summer": 0x83 with bit 4.
    BuildResetAlarmAndFaultCommand(window.model, display, 4);
    clock.advanceMs(299);
    ASSERT_EQ(window.sent.size(), 1u);
    EXPECT_EQ(window.sent[0].frame,
              hex({0x02, 0x0A, 0x0A, 0x83, 0x00, 0xBC, 0x61, 0x4E, 0x10, 0x00, 0x6D, 0xAB, 0x03, 0x2C}));
    // The message memory: 0x84 with every bit.
    BuildResetMessagesCommand(window.model, display, 16);
    clock.advanceMs(299);
    ASSERT_EQ(window.sent.size(), 2u);
    EXPECT_EQ(slice(window.sent[1].frame, 2, 8), hex({0x0A, 0x84, 0x00, 0xBC, 0x61, 0x4E, 0xFF, 0xFF}));
    // The cycle goes on to 0x84's table block, 3, as in the schedule test above.
    EXPECT_EQ(cycle.RequestCode, 3);
}

TEST_F(CycleTest, OnALostLineACommandIsRefusedNotComparedAndTheDeviceIsNotAskedMore) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    store(window.model, 0x8A, commandPayload(0x8A));
    window.lineDown = true;
    // The polling's own read requests are no commands: never refused.
    clock.advanceMs(99 + 2 * (888 + 99));
    EXPECT_EQ(window.codes(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(window.refused, 0);

    window.sent.clear();
    cycle.SendCommand(0x8A);
    clock.advanceMs(299);
    // On the lost line the call is counted as refused once. Nothing is sent, no compare starts,
    // nothing is pending, and both timers stop, so 5000 ms pass with no traffic.
    EXPECT_EQ(window.refused, 1);
    EXPECT_TRUE(window.sent.empty());
    EXPECT_TRUE(window.compares.empty()) << "its editor stays open to be sent again";
    EXPECT_FALSE(cycle.CommandPending);
    EXPECT_FALSE(cycle.tmrAutoSend.isEnabled());
    EXPECT_FALSE(cycle.tmrTimeout.isEnabled());
    clock.advanceMs(5000);
    EXPECT_TRUE(window.sent.empty());

    // The device answers on the line again: the cycle goes on, the command can be sent.
    window.lineDown = false;
    // One answer is enough to restart polling. Here the read asked for after block 3 is block 5.
    cycle.DataDecoder(storedBlock(3, 12345678));
    clock.advanceMs(99);
    EXPECT_EQ(window.codes(), (std::vector<int>{5}));
    cycle.SendCommand(0x8A);
    clock.advanceMs(299);
    EXPECT_EQ(window.codes(), (std::vector<int>{5, 0x8A}));
    // With the line back, the same command goes out and starts its compare timer.
    EXPECT_EQ(window.compares, std::vector<CompareTimer>{CompareTimer::tmrCompareRelaySet});
}
