// The polling cycle on virtual time: what goes on the line and when, what an answer changes,
// and what it leaves alone.
#include "service/device_window/tests/cycle_fixture.h"

#include "link/mod_checksum.h"
#include "platform/date_text.h"

using namespace cycletest;

namespace {

// Turns a brace list of ints into Bytes; the uint8_t conversion keeps each value's low 8 bits, so
// expected frames can be written as plain hex literals.
Bytes hex(std::initializer_list<int> bytes) {
    Bytes b;
    for (int v : bytes)
        b.push_back(std::uint8_t(v));
    return b;
}

} // namespace

// Each case runs both steps, the payload and then BuildSendFrame with true, and compares the whole
// frame, so a change in either step fails here. The bad serials are empty, not a number, negative,
// and 4294967296, one past the largest 32-bit unsigned value; each must make ReadRequestPayload
// return false.
TEST(ReadRequest, FramesOnTheLine) {
    struct Case {
        std::int16_t code;
        QString serial;
        Bytes line;
    };
    const Case cases[] = {
        {2, QStringLiteral("12345678"),
         hex({0x02, 0x08, 0x0A, 0x02, 0x00, 0xBC, 0x61, 0x4E, 0xD8, 0x0E, 0x02, 0x67})},
        {1, QStringLiteral("1"),
         hex({0x02, 0x08, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x01, 0x3C, 0x72, 0x00, 0xC4})},
    };
    for (const Case& c : cases) {
        Bytes payload;
        ASSERT_TRUE(ReadRequestPayload(c.code, c.serial, payload));
        Bytes frame;
        ASSERT_TRUE(BuildSendFrame(payload, true, frame));
        EXPECT_EQ(frame, c.line) << c.serial.toStdString();
    }
    Bytes payload;
    for (const QString& bad :
         {QString(), QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("4294967296")})
        EXPECT_FALSE(ReadRequestPayload(2, bad, payload)) << bad.toStdString();
}

TEST_F(CycleTest, RequestsFollowTheAnswers99msLater) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    EXPECT_EQ(cycle.RequestCode, 2);
    // Stepping 98 ms and then 1 ms pins the delay from an answer to the next request at exactly 99
    // ms of virtual time.
    clock.advanceMs(98);
    EXPECT_TRUE(window.sent.empty());
    clock.advanceMs(1);
    ASSERT_EQ(window.sent.size(), 1u);
    EXPECT_EQ(window.sent[0].atMs, 99);
    EXPECT_EQ(window.sent[0].frame,
              hex({0x02, 0x08, 0x0A, 0x02, 0x00, 0xBC, 0x61, 0x4E, 0xD8, 0x0E, 0x02, 0x67}));

    // Each answer comes 40 ms after its request; the next request follows 99 ms after it.
    for (int block : {2, 3, 5}) {
        // Worked times: request 2 goes out at 99, block 2 comes at 139 and request 3 at 238; block
        // 3 comes at 278 and request 5 at 377; block 5 comes at 417 and request 2 at 516.
        clock.advanceMs(40);
        const qint64 answered = clock.nowMs();
        cycle.DataDecoder(storedBlock(block, 12345678));
        clock.advanceMs(99);
        EXPECT_EQ(window.sent.back().atMs, answered + 99) << "after block " << block;
    }
    // Block 3 leads straight to 5 and block 5 back to 2, so 4 is never asked for in the normal
    // cycle.
    EXPECT_EQ(window.codes(), (std::vector<int>{2, 3, 5, 2}));
}

// Block 4 is still accepted when it comes and leads to 5. A second block 1 from the same serial
// restarts the cycle at 2 but keeps block 2 in the model, and "tab 0" is called only for the first
// block 1.
TEST_F(CycleTest, Block4LeadsTo5AndBlock1OfTheSameDeviceKeepsTheData) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    cycle.DataDecoder(storedBlock(2, 12345678));
    cycle.DataDecoder(storedBlock(4, 12345678));
    EXPECT_EQ(cycle.RequestCode, 5);
    cycle.DataDecoder(storedBlock(1, 12345678));
    EXPECT_EQ(cycle.RequestCode, 2);
    Bytes block2;
    window.model.GetDataArray(block2, 2);
    EXPECT_EQ(block2, storedBlock(2, 12345678)) << "block 1 of the shown device clears nothing";
    EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "tab 0"), 1);
}

TEST_F(CycleTest, IgnoredAnswersChangeNothingAndRearmNothing) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    clock.advanceMs(99); // request 2 is out
    clock.advanceMs(300);
    // Taken after request 2 is out, so a rejected answer that rearmed the time-out would move this
    // due time.
    const qint64 timeoutDue = clock.dueMs(cycle.tmrTimeout);
    const int leds = window.receiveLeds;
    Bytes wrongSize = storedBlock(2, 12345678);
    wrongSize.pop_back();
    Bytes block0 = storedBlock(1, 12345678);
    Bytes block6 = storedBlock(1, 12345678);
    Bytes block255 = storedBlock(1, 12345678);
    // Byte 3 is set to 0, 6 and 255. Those three, a block one byte short and a block 2 from
    // another serial must each leave the code, both timers, the receive LEDs and the serial label
    // as they were.
    block0[3] = 0;
    block6[3] = 6;
    block255[3] = 255;
    for (const Bytes& t : {block0, block6, block255, wrongSize, storedBlock(2, 4711)}) {
        cycle.DataDecoder(t);
        EXPECT_EQ(cycle.RequestCode, 2);
        EXPECT_FALSE(cycle.tmrAutoSend.isEnabled());
        EXPECT_EQ(clock.dueMs(cycle.tmrTimeout), timeoutDue);
        EXPECT_EQ(window.receiveLeds, leds);
        EXPECT_EQ(window.serialNo[0], QStringLiteral("12345678"));
    }
    Bytes block2;
    window.model.GetDataArray(block2, 2);
    // All 202 bytes of the block 2 slot are still zero, so none of the rejected blocks was stored.
    EXPECT_EQ(block2, Bytes(202, 0));
    EXPECT_EQ(window.updates, 0);
}

// Each resend comes after 888 ms of time-out plus the 99 ms request delay, at 99 + 987 = 1086 and
// 99 + 1974 = 2073. All three carry code 2 because no answer moved the cycle on.
TEST_F(CycleTest, AnUnansweredRequestGoesOutAgain987msAfterIt) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    clock.advanceMs(99);
    clock.advanceMs(888 + 99 + 888 + 99);
    ASSERT_EQ(window.sent.size(), 3u);
    EXPECT_EQ(window.sent[1].atMs, 99 + 987);
    EXPECT_EQ(window.sent[2].atMs, 99 + 2 * 987);
    EXPECT_EQ(window.codes(), (std::vector<int>{2, 2, 2}));
}

// For an empty and a non-numeric serial the 99 ms tick sends nothing but still arms the time-out.
// 888 ms later the time-out re-enables the request timer and stops itself, so the loop runs on
// without a device.
TEST_F(CycleTest, NoSerialNumberSendsNothingButTheTimeOutLoopGoesOn) {
    for (const QString& serial : {QString(), QStringLiteral("x12")}) {
        window.sent.clear();
        cycle.RequestCode = 3;
        window.serialNo[0] = serial;
        cycle.tmrAutoSend.setEnabled(true);
        clock.advanceMs(99);
        EXPECT_TRUE(window.sent.empty());
        EXPECT_TRUE(cycle.tmrTimeout.isEnabled());
        // 888 ms on, the time-out arms the request timer again, and so on.
        clock.advanceMs(888);
        EXPECT_TRUE(cycle.tmrAutoSend.isEnabled());
        EXPECT_FALSE(cycle.tmrTimeout.isEnabled());
        clock.advanceMs(99);
        EXPECT_TRUE(cycle.tmrTimeout.isEnabled());
        EXPECT_TRUE(window.sent.empty());
        // Ends the loop so the second serial starts from the same state.
        cycle.StopRequests();
    }
}

// With no code set yet, the first tick sends nothing and sets code 2; the time-out loop then sends
// that code 987 ms later.
TEST_F(CycleTest, AFirstRequestWithoutACodeAsksForBlock2Next) {
    window.serialNo[0] = QStringLiteral("1");
    cycle.tmrAutoSend.setEnabled(true);
    clock.advanceMs(99);
    EXPECT_TRUE(window.sent.empty());
    EXPECT_EQ(cycle.RequestCode, 2);
    clock.advanceMs(987);
    EXPECT_EQ(window.codes(), (std::vector<int>{2}));
}

// For two serials in a row the window is hidden once, "tab 0" is called for each new serial, every
// serial label takes the latest one and block 1 is stored. While the window is hidden, blocks 2
// and 3 make no call and no refresh. Block 5 then shows the window, runs the listed calls once
// with the current serial for SaveData, refreshes once and sets code 2 again.
TEST_F(CycleTest, ANewDeviceHidesTheWindowUntilItsFirstBlock5) {
    window.visible = true;
    cycle.DataDecoder(storedBlock(1, 100234));
    cycle.DataDecoder(storedBlock(1, 12345678));
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"hide", "tab 0", "tab 0"}));
    EXPECT_EQ(cycle.lastSerial(), QStringLiteral("12345678"));
    for (const QString& s : window.serialNo)
        EXPECT_EQ(s, QStringLiteral("12345678"));
    Bytes block1;
    window.model.GetDataArray(block1, 1);
    EXPECT_EQ(block1, storedBlock(1, 12345678));

    window.calls.clear();
    cycle.DataDecoder(storedBlock(2, 12345678));
    cycle.DataDecoder(storedBlock(3, 12345678));
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(window.updates, 0) << "a hidden window is not refreshed";
    cycle.DataDecoder(storedBlock(5, 12345678));
    EXPECT_EQ(window.calls, (std::vector<std::string>{"show", "HideStartForm", "UnloadConnect",
                                                      "SaveData 12345678", "LoadLoggerHidden"}));
    EXPECT_EQ(window.updates, 1);
    EXPECT_EQ(cycle.RequestCode, 2);
}

// With a command pending under code 129, block 5 is stored but makes no call and leaves the code
// and the enabled request timer alone.
TEST_F(CycleTest, WithACommandPendingBlock5IsStoredButNothingElse) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    cycle.CommandPending = true;
    cycle.RequestCode = 129;
    window.calls.clear();
    cycle.DataDecoder(storedBlock(5, 12345678));
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(cycle.RequestCode, 129);
    Bytes block5;
    window.model.GetDataArray(block5, 5);
    EXPECT_EQ(block5, storedBlock(5, 12345678));
    EXPECT_TRUE(cycle.tmrAutoSend.isEnabled());

    // A shown window is refreshed all the same.
    window.visible = true;
    cycle.DataDecoder(storedBlock(5, 12345678));
    EXPECT_EQ(window.updates, 1);
    EXPECT_TRUE(window.calls.empty());
}

// The caption is "Quenda - [" plus the receive time in the platform's date text, and ReceiveTime
// holds the same value.
TEST_F(CycleTest, TheCaptionShowsTheTimeStampAndABadTimeStampDropsTheBlock) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    EXPECT_EQ(window.caption,
              QStringLiteral("Quenda - [") + platform::DateTimeText(kReceived) + QStringLiteral("]"));
    EXPECT_EQ(cycle.ReceiveTime, kReceived);
    clock.advanceMs(99); // request 2 is out

    Bytes bad = storedBlock(2, 12345678);
    // The byte at size minus 7 is set to 13 and SumAppend is called afterwards. The block must
    // then be dropped: the caption stays empty, the code stays 2, the request timer stays off and
    // the block 2 slot stays all zero.
    bad[bad.size() - 7] = 13; // month 13
    SumAppend(bad);
    window.caption.clear();
    cycle.DataDecoder(bad);
    EXPECT_TRUE(window.caption.isEmpty());
    EXPECT_EQ(cycle.RequestCode, 2);
    EXPECT_FALSE(cycle.tmrAutoSend.isEnabled());
    Bytes block2;
    window.model.GetDataArray(block2, 2);
    EXPECT_EQ(block2, Bytes(202, 0));
}

// In search mode each answer, whatever its block or serial, only adds its device to the list,
// duplicates included. Both timers stay off, and lastSerial still names the device shown before
// the search.
TEST_F(CycleTest, DuringTheSearchEveryAnswerOnlyListsItsDevice) {
    cycle.DataDecoder(storedBlock(1, 12345678));
    cycle.StopRequests();
    gSearchMode = true;
    window.calls.clear();
    for (const Bytes& t : {storedBlock(1, 4711), storedBlock(3, 12345678), storedBlock(1, 4711)})
        cycle.DataDecoder(t);
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"AddDevice 4711", "AddDevice 12345678", "AddDevice 4711"}));
    EXPECT_FALSE(cycle.tmrAutoSend.isEnabled());
    EXPECT_FALSE(cycle.tmrTimeout.isEnabled());
    EXPECT_EQ(cycle.lastSerial(), QStringLiteral("12345678"));
}
