// The receive path (quiet time, last frame, echo and search-request filters, time stamp), the
// send path, and the search tick with its probes.
#include "link/hex_text.h"
#include "link/mod_checksum.h"
#include "platform/date_text.h"
#include "quenda_fixture.h"
#include "testsupport/wait.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>

using namespace quendatest;

namespace {
// kProbe10 is exactly what MakeSendString writes for the payload {0x0A, 0x01, 0, 0, 0, 0} with
// CRC, as the send test checks, and it is the first probe of the search turn.
const Bytes kProbe10{0x02, 0x08, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x53, 0x00, 0x94};
// The second probe of the search turn; the receive filter also drops it when it arrives without
// having been sent by this form.
const Bytes kProbe7{0x02, 0x08, 0x07, 0x01, 0x00, 0x00, 0x00, 0x00, 0x62, 0x10, 0x00, 0x84};
// The third probe of the turn, a frame with no payload at all.
const Bytes kEmptyFrame{0x02, 0x00, 0x00, 0x02};

// Joins frames and fragments into one buffer, so that a single receive() delivers them as one
// read, in this order.
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
} // namespace

TEST_F(QuendaTest, ReceiveTakesTheLastValidFrameAndDropsEchoesAndSearchRequests) {
    loadForm();
    // block1 and other differ only in their serial number, so the two-frame case shows that the
    // later frame is taken, not the first.
    const Bytes block1 = quendaFrame(1, 4711);
    const Bytes other = quendaFrame(1, 815);
    const Bytes block2 = quendaFrame(2, 4711);
    // A 171-byte payload framed without CRC; its length byte is then rewritten to 173 and the
    // checksum appended again, which makes 175 bytes, so the case tests the announced length
    // rather than the real one.
    const Bytes device2 = familyFrame(2, 171, 173);
    ASSERT_EQ(device2.size(), 175u);
    struct Case {
        const char* what;
        Bytes bytes;
        QByteArray lastSent;
        std::optional<Bytes> frame; // the frame handed on, if any
    };
    // A leading garbage byte is not skipped for the device-2 frame, and an echo is dropped unless
    // it is a block-1 request, whose echo equals the block-1 answer and is handed on.
    const Case cases[] = {
        {"three bytes", {0x02, 0x00, 0x00}, {}, std::nullopt},
        {"two frames in one read: the second", concat({other, block1}), {}, block1},
        {"a frame and the start of another", concat({block2, {0x02, 0x08, 0x0A}}), {}, block2},
        {"device-2 frame with length byte 173, alone", device2, {}, device2},
        {"the same after a garbage byte", concat({{0x55}, device2}), {}, std::nullopt},
        {"echo of the last send", block2, toQ(block2), std::nullopt},
        {"echo of a block-1 request is the block-1 answer", block1, toQ(block1), block1},
        {"search request for device 10, sent by us", kProbe10, toQ(kProbe10), std::nullopt},
        {"search request for device 7, sent by someone else", kProbe7, {}, std::nullopt},
        {"device number 3 is no frame", familyFrame(3, 48), {}, std::nullopt},
    };
    // All cases run on one form in turn, so stored is cleared each time and the port is reopened
    // when an earlier case closed it.
    for (const Case& c : cases) {
        stored.clear();
        // The device-2 frame hands the line over, which closes the port and ends the program
        // without Tolvad3: only the receive path counts here.
        if (!port->isOpen()) {
            ASSERT_TRUE(form->OpenPort());
        }
        // The echo filter compares against mstrLastSent, so it must be set before the bytes
        // arrive.
        form->mstrLastSent = c.lastSent;
        // receive() feeds the bytes and calls the quiet-time handler directly, so no case waits
        // for the 321 ms.
        receive(c.bytes);
        if (!c.frame) {
            EXPECT_EQ(stored.size(), 0u) << c.what;
            continue;
        }
        ASSERT_EQ(stored.size(), 1u) << c.what;
        const Bytes telegram = stored[0];
        // The telegram is the frame without its last two bytes, then 7 stamp bytes, then two
        // closing bytes: a 12-byte frame becomes 19 bytes.
        ASSERT_EQ(telegram.size(), c.frame->size() + 7) << c.what;
        // Only the frame's first size-2 bytes are compared; SumCheck covers the rebuilt end.
        EXPECT_TRUE(std::equal(c.frame->begin(), c.frame->end() - 2, telegram.begin())) << c.what;
        EXPECT_TRUE(SumCheck(telegram)) << c.what;
    }
}

TEST_F(QuendaTest, ReadStampsTheTimeAndShowsTheBytes) {
    loadForm();
    // A clock at the last second of 2099 makes every stamp field non-zero and shows the year split
    // into 20 and 99.
    clock.set(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));
    receive(quendaFrame(3, 1));
    ASSERT_EQ(stored.size(), 1u);
    const Bytes telegram = stored[0];
    // u is the last index; the seven stamp bytes run from u-8 up to u-2, before the two closing
    // bytes.
    const std::size_t u = telegram.size() - 1;
    EXPECT_EQ(Bytes(telegram.begin() + std::ptrdiff_t(u - 8), telegram.begin() + std::ptrdiff_t(u - 1)),
              (Bytes{20, 99, 12, 31, 23, 59, 59}));
    // The receive text is the date text, a blank line, then the frame in hex.
    EXPECT_TRUE(form->txtComReceive->toPlainText().startsWith(
        platform::GeneralDateText(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59))) +
        QStringLiteral("\n\n02 C8 0A 03 ")));
    // A telegram from the line leaves the from-file mode off.
    EXPECT_FALSE(form->mblnFromFile);
}

TEST_F(QuendaTest, QuietTimeRunsFromTheFirstReceiveEvent) {
    loadForm();
    EXPECT_EQ(form->tmrToRx.interval(), 321);
    const Bytes frame = quendaFrame(2, 9);
    // The first 100 bytes of a frame raise a receive event, which starts the 321 ms quiet time.
    port->feed(toQ(Bytes(frame.begin(), frame.begin() + 100)));
    ASSERT_TRUE(form->tmrToRx.isActive());
    // After 150 ms the rest arrives; a restarted timer would show about 321 ms left, while one
    // counting from the first event shows about 171, below 250.
    QTest::qWait(150);
    port->feed(toQ(Bytes(frame.begin() + 100, frame.end())));
    // A later event does not start the quiet time again.
    EXPECT_LT(form->tmrToRx.remainingTime(), 250);
    // The timer then fires on its own within a second and hands on the two pieces as one telegram.
    TOLVAD_WAIT_EQ(stored.size(), std::size_t(1), 1000);
    EXPECT_FALSE(form->tmrToRx.isActive());
}

TEST_F(QuendaTest, MakeSendStringFramesShortAndLongFormsWithCrc) {
    loadForm();
    form->MakeSendString({0x0A, 0x01, 0, 0, 0, 0}, true);
    EXPECT_EQ(fromQ(port->takeWritten()), kProbe10);

    // A 252-byte payload still fits the short form: the length byte is 254, payload plus two, and
    // framing adds 6 bytes for 258.
    Bytes payload(252, 0);
    payload[0] = 10;
    form->MakeSendString(payload, true);
    Bytes written = fromQ(port->takeWritten());
    ASSERT_EQ(written.size(), 258u);
    EXPECT_EQ(written[1], 254);

    // One byte more would need length byte 255, so the long form is used: header 02 FF 00 FF and
    // 261 bytes in all.
    payload.push_back(0);
    form->MakeSendString(payload, true);
    written = fromQ(port->takeWritten());
    ASSERT_EQ(written.size(), 261u);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), (Bytes{0x02, 0xFF, 0x00, 0xFF}));
    EXPECT_EQ(CrcCheck(written, 4, 258), 0);
    EXPECT_TRUE(SumCheck(written));
    // Bit 1 of the LED state is set by a send that reached the port.
    EXPECT_EQ(form->mintLedState & 2, 2);
}

TEST_F(QuendaTest, SendDisabledStillShowsRemembersAndRestartsTheSearch) {
    loadForm();
    form->chkSendEnable->setChecked(false);
    // Stopped first, so that isActive below proves MakeSendString restarted the search timer.
    form->tmrZeroCommand.stop();
    form->MakeSendString({0x0A, 0x02, 0, 0, 0, 1}, true);
    // Nothing reaches the port, yet the 12-byte frame is kept in mstrLastSent for the echo filter
    // and shown in hex in the send text.
    EXPECT_TRUE(port->written.isEmpty());
    EXPECT_EQ(form->mstrLastSent.size(), 12);
    EXPECT_TRUE(form->txtComSend->toPlainText().endsWith(QStringLiteral("\n\n") +
                                                         StringToHex(fromQ(form->mstrLastSent))));
    EXPECT_TRUE(form->txtComSend->toPlainText().contains(QStringLiteral("02 08 0A 02 00 00 00 01 ")));
    EXPECT_TRUE(form->tmrZeroCommand.isActive());
    EXPECT_EQ(form->mintLedState & 2, 0);
}

TEST_F(QuendaTest, AWriteErrorClosesThePort) {
    loadForm();
    // The fake port fails the next write; the form reacts by closing the port.
    port->failWrite = true;
    form->MakeSendString({0x0A, 0x02, 0, 0, 0, 1}, true);
    EXPECT_FALSE(port->isOpen());
    // While the port will not open again, the search tick reports it off.
    port->openablePorts.clear();
    form->tmrZeroCommand_Timer();
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("COM port OFF"));
}

TEST_F(QuendaTest, SearchTicksProbeInTurnAndAcceptedTelegramsOnlyDelayThem) {
    loadForm();
    EXPECT_EQ(form->tmrZeroCommand.interval(), 1789);
    EXPECT_TRUE(form->tmrZeroCommand.isActive());
    // Each tick sends the next probe and sets its label; the fourth tick wraps round to the first
    // probe.
    const std::pair<Bytes, const char*> expected[] = {
        {kProbe10, "searching for Quend..//...."},
        {kProbe7, "searching for Ostrel....//.."},
        {kEmptyFrame, "searching for Drelm......//"},
        {kProbe10, "searching for Quend..//...."},
    };
    for (const auto& [frame, label] : expected) {
        form->tmrZeroCommand_Timer();
        EXPECT_EQ(fromQ(port->takeWritten()), frame);
        EXPECT_EQ(form->lblDevice->text(), QString::fromLatin1(label));
        // Every send starts the 1789 ms again.
        EXPECT_GT(form->tmrZeroCommand.remainingTime(), 1700);
    }

    // An accepted telegram restarts the timer and keeps the turn; a dropped one does neither.
    QTest::qWait(120);
    receive(quendaFrame(1, 77));
    EXPECT_GT(form->tmrZeroCommand.remainingTime(), 1750);
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("TARVEN recognized"));
    QTest::qWait(120);
    // A device-3 frame is dropped, so another 120 ms leaves the timer below 1700.
    receive(familyFrame(3, 48));
    EXPECT_LT(form->tmrZeroCommand.remainingTime(), 1700);
    form->tmrZeroCommand_Timer();
    // The next probe follows the last one sent, so the accepted telegram did not move the turn.
    EXPECT_EQ(fromQ(port->takeWritten()), kProbe7);

    // Port closed: only the label, and the turn stands still.
    form->ClosePort();
    form->tmrZeroCommand_Timer();
    form->tmrZeroCommand_Timer();
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("COM port OFF"));
    // Two ticks with the port closed left the turn at 2; after reopening, the tick sends the third
    // probe.
    EXPECT_EQ(form->searchTick(), 2);
    ASSERT_TRUE(form->OpenPort());
    form->tmrZeroCommand_Timer();
    EXPECT_EQ(fromQ(port->takeWritten()), kEmptyFrame);
}

TEST_F(QuendaTest, AVanishingPortClosesWithoutACrash) {
    loadForm();
    port->feed(toQ(quendaFrame(2, 5)));
    // The port vanishes with a frame still buffered; it closes and the buffer is emptied.
    port->vanish();
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(form->bufferedBytes(), 0);
    // The device stays away.
    port->openablePorts.clear();
    form->tmrToRx_Timer();
    form->tmrZeroCommand_Timer();
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("COM port OFF"));
    form->MakeSendString({0x0A, 0x02, 0, 0, 0, 1}, true);
    EXPECT_TRUE(port->written.isEmpty());
}

TEST_F(QuendaTest, RandomBytesOnTheLineLeaveTheProgramRunning) {
    loadForm();
    // A fixed seed makes every run feed the same bytes.
    QRandomGenerator random(2007);
    for (int burst = 0; burst < 300; ++burst) {
        // Each of the 300 bursts holds 1 to 699 random bytes; bounded's upper limit is exclusive.
        QByteArray bytes(int(random.bounded(1, 700)), '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        // Every seventh burst begins with a valid frame of block 1 to 5, so frames mix with noise.
        if (burst % 7 == 0)
            bytes.prepend(toQ(quendaFrame(1 + int(random.bounded(5)), random.generate())));
        port->feed(bytes);
        // The quiet-time handler runs only on every third burst, so bytes pile up across several
        // reads.
        if (burst % 3 == 0)
            form->tmrToRx_Timer();
    }
    form->tmrToRx_Timer();
    // However much piles up, the buffer stays within kReceiveBound, and the port stays open with
    // no close requested.
    EXPECT_LE(form->bufferedBytes(), frmQuenda::kReceiveBound);
    EXPECT_TRUE(port->isOpen());
    EXPECT_FALSE(gClosing);
}
