// The receive path: quiet time, first burst thrown away, last frame of a burst, echo rules,
// time stamp; the send path, the idle poll and a vanishing port.
#include "link/mod_checksum.h"
#include "link/stored_telegram.h"
#include "link/telegram_frame.h"
#include "main_window_fixture.h"
#include "testsupport/wait.h"

#include <QSignalSpy>
#include <QTest>

using namespace shelltest;

namespace {
// A frame of device number 1 (52 bytes) whose second payload byte tells frames apart.
Bytes deviceOneFrame(std::uint8_t tag) {
    // Forty-eight payload bytes plus the start byte, the length byte and the two sum bytes make
    // the 52-byte frame; byte 0 carries device number 1 and byte 1 the tag.
    Bytes payload(48, 0);
    payload[0] = 1;
    payload[1] = tag;
    Bytes frame;
    // A failed build is reported through EXPECT_TRUE, but the helper still returns the frame, so
    // the calling test runs on and fails at its own checks.
    EXPECT_TRUE(BuildSendFrame(payload, false, frame));
    return frame;
}

// Like deviceOneFrame but for any payload; crc chooses whether BuildSendFrame adds two CRC bytes,
// which the length byte then counts: six payload bytes with CRC give length 0x08 and a 12-byte
// frame.
Bytes frameOf(const Bytes& payload, bool crc) {
    Bytes frame;
    EXPECT_TRUE(BuildSendFrame(payload, crc, frame));
    return frame;
}

// What the stored telegram of a frame must be at 2007-07-04 15:17:38.
Bytes storedAtFixedTime(const Bytes& frame) {
    // The frame's own two sum bytes are dropped; for a 52-byte frame the first 50 bytes stay, as
    // the stamping test checks.
    Bytes s(frame.begin(), frame.end() - 2);
    for (int b : {0x14, 0x07, 0x07, 0x04, 0x0F, 0x11, 0x26})
        s.push_back(std::uint8_t(b));
    // Two zero bytes hold the places of the new sum, so that after SumAppend the result matches
    // the 59-byte telegram StoreReceivedFrame gives.
    s.push_back(0);
    s.push_back(0);
    EXPECT_TRUE(SumAppend(s));
    return s;
}
} // namespace

TEST(StoredTelegram, TimeBytesAndNewSum) {
    EXPECT_EQ(TimeStampBytes(QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))),
              (Bytes{0x14, 0x07, 0x07, 0x04, 0x0F, 0x11, 0x26}));
    const Bytes frame = deviceOneFrame(9);
    Bytes stored;
    ASSERT_TRUE(
        StoreReceivedFrame(frame, QByteArray(), QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)), stored));
    // The 52 frame bytes lose their 2 sum bytes and gain 7 time bytes and 2 new sum bytes: 50 + 7
    // + 2 = 59.
    ASSERT_EQ(stored.size(), 59u);
    EXPECT_EQ(Bytes(stored.begin() + 50, stored.begin() + 57),
              (Bytes{0x14, 0x07, 0x07, 0x04, 0x0F, 0x11, 0x26}));
    // SumCheck passes over the whole telegram, so the new sum covers the time bytes too.
    EXPECT_TRUE(SumCheck(stored));
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 50), Bytes(frame.begin(), frame.begin() + 50));
}

// IsEchoFrame decides from the frame and the bytes sent last: one rule is exact equality with the
// last send, another takes a device-7 or device-10 probe payload as echo regardless, and a
// device-7 request equal to the last send is still kept.
TEST(StoredTelegram, EchoRules) {
    const Bytes probe7 = frameOf({0x07, 0x01, 0, 0, 0, 0}, true);
    const Bytes probe10 = frameOf({0x0A, 0x01, 0, 0, 0, 0}, true);
    const Bytes request7 = frameOf({0x07, 0x01, 0x12, 0x34, 0x56, 0x78}, true);
    const Bytes command10 = frameOf({0x0A, 0x02, 0, 0, 0, 0}, true);
    const Bytes answer = deviceOneFrame(1);
    struct Case {
        const char* what;
        Bytes frame;
        QByteArray lastSent;
        bool echo;
    };
    // An empty lastSent equals no frame, so the cases that use it are decided by the probe rule
    // alone.
    const Case cases[] = {
        {"exact echo of the last send", command10, toQ(command10), true},
        {"same frame, other last send", command10, toQ(answer), false},
        {"device-7 request echo passes the first rule", request7, toQ(request7), false},
        {"device-7 probe alone, though the first rule lets it pass", probe7, toQ(probe7), true},
        {"device-10 probe, whatever was sent last", probe10, QByteArray(), true},
        {"probe payload with wrong CRC and sum is still a probe",
         Bytes{0x02, 0x08, 0x07, 0x01, 0, 0, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD}, QByteArray(), true},
        {"device answer", answer, toQ(probe7), false},
    };
    // A failing case is named by its text in the failure message.
    for (const Case& c : cases)
        EXPECT_EQ(IsEchoFrame(c.frame, c.lastSent), c.echo) << c.what;
}

TEST_F(MainWindowTest, FirstBurstAfterOpeningIsThrownAway) {
    // Storing port 1 makes Form_Load open the fake port.
    writeSetting("Port", QStringLiteral("1"));
    gLanguage = 2;
    form->Form_Load();
    const Bytes first = deviceOneFrame(1);
    port->feed(toQ(first));
    // Received bytes start the 200 ms quiet-time timer; the test calls its handler directly
    // instead of waiting.
    EXPECT_TRUE(form->tmrToRx.isActive());
    EXPECT_EQ(form->tmrToRx.interval(), 200);
    form->tmrToRx_Timer();
    // The first burst after opening is read but not stored, and the handler stops its own timer.
    EXPECT_TRUE(stored.empty());
    EXPECT_FALSE(form->tmrToRx.isActive());

    const Bytes second = deviceOneFrame(2);
    port->feed(toQ(second));
    form->tmrToRx_Timer();
    ASSERT_EQ(stored.size(), 1u);
    // The second burst is stored, stamped with the fixture's fixed time, and is also kept in
    // mbytLastTel.
    EXPECT_EQ(stored[0], storedAtFixedTime(second));
    EXPECT_EQ(form->mbytLastTel, stored[0]);

    // After a reset the first burst is thrown away again.
    form->PortReset();
    // After the reset the same frame is again a first burst, so the count stays at one.
    port->feed(toQ(first));
    form->tmrToRx_Timer();
    EXPECT_EQ(stored.size(), 1u);
}

TEST_F(MainWindowTest, TwoTelegramsInsideTheQuietTimeGiveOneReadOfTheSecond) {
    loadOnPort1();
    const Bytes a = deviceOneFrame(1);
    const Bytes b = deviceOneFrame(2);
    port->feed(toQ(a));
    // Each 120 ms gap is shorter than the 200 ms quiet time, so the second receive restarts the
    // timer and nothing is read 240 ms after the first bytes.
    QTest::qWait(120);
    port->feed(toQ(b));
    QTest::qWait(120);
    EXPECT_TRUE(stored.empty()) << "the second receive event restarts the quiet time";
    // Once the quiet time ends, both frames are read as one burst and only the last one, b, is
    // stored.
    TOLVAD_WAIT_EQ(stored.size(), std::size_t(1), 1000);
    EXPECT_EQ(stored[0], storedAtFixedTime(b));
    // Another 250 ms, longer than the quiet time, shows that no second read follows.
    QTest::qWait(250);
    EXPECT_EQ(stored.size(), 1u);
}

TEST_F(MainWindowTest, EchoesAreDroppedAndTheAnswerBehindAnEchoIsUsed) {
    loadOnPort1();
    // gFileLoaded is set so the test can see which bursts clear it: only a stored telegram does.
    gFileLoaded = true;
    // The host's own probe comes back alone: dropped.
    form->tmrToLeerCmd_Timer();
    // A poll tick writes the current probe; takeWritten hands it over and empties the write
    // buffer, so later checks see only new writes.
    const QByteArray probe = port->takeWritten();
    // The 12 bytes are the start byte, the length byte, six payload bytes, two CRC bytes and two
    // sum bytes.
    ASSERT_EQ(probe.size(), 12);
    port->feed(probe);
    form->tmrToRx_Timer();
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(gFileLoaded);

    // The echo followed by the device's answer in one burst: the answer is used.
    const Bytes answer = deviceOneFrame(7);
    // Echo and answer arrive as one burst; the echo frame is skipped and the answer behind it is
    // stored, which also clears gFileLoaded.
    port->feed(probe + toQ(answer));
    form->tmrToRx_Timer();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], storedAtFixedTime(answer));
    EXPECT_FALSE(gFileLoaded);

    // A device-7 request that comes back is stamped like a telegram.
    const Bytes request = frameOf({0x07, 0x01, 0x12, 0x34, 0x56, 0x78}, true);
    // MakeSendString writes the framed request and records it as the last send, yet the device-7
    // request that comes back is no echo under the rules above.
    form->MakeSendString({0x07, 0x01, 0x12, 0x34, 0x56, 0x78}, true);
    EXPECT_EQ(port->takeWritten(), toQ(request));
    port->feed(toQ(request));
    form->tmrToRx_Timer();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1], storedAtFixedTime(request));
}

TEST_F(MainWindowTest, ABurstWithoutAValidFrameShowsYellowOnly) {
    loadOnPort1();
    form->tmrRXLED_Timer();
    // The length byte announces five bytes but only two follow, so no valid frame is found.
    port->feed(bytes({0x02, 0x05, 0x01, 0x02}));
    form->tmrToRx_Timer();
    EXPECT_TRUE(stored.empty());
    // A burst without a frame lights the upper half yellow and starts tmrRXLED, while ledBits
    // stays 0.
    EXPECT_EQ(form->picEmpfang()->upperColor(), QColor(255, 255, 0));
    EXPECT_TRUE(form->tmrRXLED.isActive());
    EXPECT_EQ(form->ledBits(), 0);
    // The next indicator tick clears the yellow and stops its own timer.
    form->tmrRXLED_Timer();
    EXPECT_NE(form->picEmpfang()->upperColor(), QColor(255, 255, 0));
    EXPECT_FALSE(form->tmrRXLED.isActive());
}

TEST_F(MainWindowTest, SendsAreFramedLoggedAndLightTheSendHalf) {
    loadOnPort1();
    form->MakeSendString({0x0A, 0x01, 0x00, 0x00, 0x00, 0x00}, true);
    // The last two bytes are the byte sum of all the bytes before them, high byte first:
    // 02+08+0A+01+2C+53 = 0x94.
    EXPECT_EQ(port->takeWritten(), bytes({0x02, 0x08, 0x0A, 0x01, 0, 0, 0, 0, 0x2C, 0x53, 0x00, 0x94}));
    // The same bytes are kept in mstrLastSent, which the echo rule compares incoming frames
    // against.
    EXPECT_EQ(form->mstrLastSent, bytes({0x02, 0x08, 0x0A, 0x01, 0, 0, 0, 0, 0x2C, 0x53, 0x00, 0x94}));
    // A send lights the lower half red, sets ledBits to 2 and starts the 100 ms send timer, whose
    // tick clears both.
    EXPECT_EQ(form->picEmpfang()->lowerColor(), QColor(255, 0, 0));
    EXPECT_EQ(form->ledBits(), 2);
    EXPECT_TRUE(form->tmrToTx.isActive());
    EXPECT_EQ(form->tmrToTx.interval(), 100);
    form->tmrToTx_Timer();
    EXPECT_EQ(form->ledBits(), 0);
    EXPECT_FALSE(form->tmrToTx.isActive());

    form->MakeSendString({}, false);
    // An empty payload without CRC gives the shortest frame: start byte, length 0 and the sum 00
    // 02.
    EXPECT_EQ(port->takeWritten(), bytes({0x02, 0x00, 0x00, 0x02}));

    // A frame that cannot be built sends and logs nothing.
    const int linesBefore = int(logLines().size());
    // A payload this long cannot be framed, and MakeSendString then neither writes nor logs.
    form->MakeSendString(Bytes(32763, 0), false);
    EXPECT_TRUE(port->takeWritten().isEmpty());
    EXPECT_EQ(int(logLines().size()), linesBefore);

    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 2);
    // A logged send ends with its bytes in hex, each followed by a space.
    EXPECT_TRUE(
        lines[lines.size() - 2].endsWith(QStringLiteral(" -> Out: 02 08 0A 01 00 00 00 00 2C 53 00 94 ")))
        << lines[lines.size() - 2].toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(" -> Out: 02 00 00 02 ")));
}

TEST_F(MainWindowTest, ClosedPortSendsNothingAndLogsTheError) {
    writeSetting("Port", QStringLiteral("0"));
    form->Form_Load();
    ASSERT_FALSE(port->isOpen());
    // With the port closed the frame is still logged, with the error on the same line, but nothing
    // is written and the indicator stays off.
    form->MakeSendString({0x0C, 0x01}, false);
    EXPECT_TRUE(port->written.isEmpty());
    ASSERT_FALSE(logLines().isEmpty());
    EXPECT_TRUE(
        logLines().last().endsWith(QStringLiteral(" -> Out: 02 02 0C 01 00 11  -> Error: Port not open!")))
        << logLines().last().toStdString();
    EXPECT_EQ(form->ledBits(), 0);
}

TEST_F(MainWindowTest, AFailedWriteClosesThePort) {
    loadOnPort1();
    // failWrite makes the next write fail; the send then closes the port instead of starting the
    // send timer.
    port->failWrite = true;
    form->MakeSendString({0x0C, 0x01}, false);
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(form->tmrToTx.isActive());
    // A second send finds the port closed and logs the error.
    form->MakeSendString({0x0C, 0x01}, false);
    EXPECT_TRUE(logLines().last().endsWith(QStringLiteral(" -> Error: Port not open!")));
}

TEST_F(MainWindowTest, AVanishingDeviceClosesThePortAndLaterSendsReportIt) {
    loadOnPort1();
    port->feed(toQ(deviceOneFrame(1)));
    // vanish closes the line while a frame is still unread; the receive tick that follows stores
    // nothing.
    port->vanish();
    EXPECT_FALSE(port->isOpen());
    form->tmrToRx_Timer();
    EXPECT_TRUE(stored.empty());
    form->tmrToLeerCmd_Timer();
    EXPECT_EQ(form->idlePollStep(), 0) << "a tick on a closed port does not move the step";
    form->MakeSendString({0x0C, 0x01}, false);
    EXPECT_TRUE(logLines().last().endsWith(QStringLiteral(" -> Error: Port not open!")));
}

TEST_F(MainWindowTest, IdlePollCyclesThroughTheThreeProbes) {
    loadOnPort1();
    EXPECT_TRUE(form->tmrToLeerCmd.isActive());
    // The poll repeats every 1500 ms until it is stopped.
    EXPECT_EQ(form->tmrToLeerCmd.interval(), 1500);
    EXPECT_FALSE(form->tmrToLeerCmd.isSingleShot());
    const QByteArray probe7 = bytes({0x02, 0x08, 0x07, 0x01, 0, 0, 0, 0, 0x62, 0x10, 0x00, 0x84});
    const QByteArray probe10 = bytes({0x02, 0x08, 0x0A, 0x01, 0, 0, 0, 0, 0x2C, 0x53, 0x00, 0x94});
    const QByteArray empty = bytes({0x02, 0x00, 0x00, 0x02});
    const int linesBefore = int(logLines().size());
    // Four ticks go round the three-step cycle and start it again with the device-7 probe.
    for (const QByteArray& expected : {probe7, probe10, empty, probe7}) {
        form->tmrToLeerCmd_Timer();
        EXPECT_EQ(port->takeWritten(), expected);
    }
    // The raw empty frame writes no line.
    const QStringList lines = logLines().mid(linesBefore);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" -> Out: 02 08 07 01 00 00 00 00 62 10 00 84 ")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" -> Out: 02 08 0A 01 00 00 00 00 2C 53 00 94 ")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" -> Out: 02 08 07 01 00 00 00 00 62 10 00 84 ")));

    // A restart keeps the step: after the device-7 probe comes the device-10 probe.
    form->StartTmrToLeerCmd();
    form->tmrToLeerCmd_Timer();
    EXPECT_EQ(port->takeWritten(), probe10);
}

TEST_F(MainWindowTest, PortResetStopsTheTimersAndRestartsThePollOnlyWhenOpen) {
    loadOnPort1();
    // Both link timers are started so the reset has something to stop.
    form->StartTmrToRx();
    form->StartTmrToTx();
    form->PortReset();
    EXPECT_FALSE(form->tmrToRx.isActive());
    EXPECT_FALSE(form->tmrToTx.isActive());
    EXPECT_TRUE(form->tmrToLeerCmd.isActive());
    // The reset re-arms the first-burst state, as Form_Load does.
    EXPECT_FALSE(form->mblnFirstRead);
    EXPECT_EQ(form->ledBits(), 2) << "a reset leaves the indicator alone";
    port->close();
    // With the port closed, the reset leaves the poll stopped.
    form->PortReset();
    EXPECT_FALSE(form->tmrToLeerCmd.isActive());
}
