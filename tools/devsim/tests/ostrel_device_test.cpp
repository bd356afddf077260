// The simulated device 7: which requests it answers, and that the host takes its blocks.
#include "link/mod_checksum.h"
#include "link/telegram_check.h"
#include "link/telegram_frame.h"
#include "testsupport/telegram_builders.h"
#include "tools/devsim/ostrel_device.h"

#include <gtest/gtest.h>

using devsim::OstrelDevice;

namespace {

// Builds a family-7 read request: the code, then the serial big-endian, so 258 goes out as 0, 0,
// 1, 2.
Bytes Request(std::uint8_t code, std::uint32_t serial) {
    Bytes frame;
    BuildSendFrame({7, code, std::uint8_t(serial >> 24), std::uint8_t(serial >> 16),
                    std::uint8_t(serial >> 8), std::uint8_t(serial)},
                   true, frame);
    return frame;
}

} // namespace

TEST(DevsimOstrel, BlocksPassTheHostsChecks) {
    const OstrelDevice device;
    // Stored sizes after hosttest::Stamp, indexed by block minus one.
    const std::size_t stored[] = {19, 388, 60, 66, 90, 69, 65, 84};
    for (int block = 1; block <= 8; ++block) {
        // TelegramScan must find the frame starting at 0 and ending at its last byte, so nothing
        // trails it and nothing is cut off.
        const Bytes frame = device.BlockFrame(block);
        std::int32_t first = -1, last = -1;
        ASSERT_EQ(TelegramScan(frame, first, last), 0) << block;
        EXPECT_EQ(last, std::int32_t(frame.size()) - 1);
        const Bytes telegram = hosttest::Stamp(frame);
        EXPECT_EQ(telegram.size(), stored[block - 1]) << block;
        TelegramHeader header;
        ASSERT_TRUE(ReadTelegramHeader(telegram, header)) << block;
        EXPECT_EQ(CheckFamily(telegram, header), FamilyCheck::Passed) << block;
        // A frame whose second byte is 0xFF has a four-byte head, any other a two-byte head. After
        // the head come the family, the block number and the serial 258 as 0, 0, 1, 2.
        const std::size_t h = frame[1] == 0xFF ? 4 : 2;
        EXPECT_EQ(frame[h + 1], block);
        EXPECT_EQ(Bytes(frame.begin() + std::ptrdiff_t(h) + 2, frame.begin() + std::ptrdiff_t(h) + 6),
                  (Bytes{0, 0, 1, 2}));
    }
    EXPECT_EQ(device.BlockFrame(3)[10], 1); // compatible
    // Block numbers outside 1 to 8 give an empty frame.
    EXPECT_TRUE(device.BlockFrame(0).empty());
    EXPECT_TRUE(device.BlockFrame(9).empty());
}

TEST(DevsimOstrel, TheDefaultDeviceReportsItsSettingsInsideItsOwnLimits) {
    const OstrelDevice device;
    const Bytes b2 = device.BlockFrame(2);
    const Bytes b4 = device.BlockFrame(4);
    // Reads a big-endian 16-bit word at the given offset.
    auto word = [](const Bytes& b, std::size_t at) { return int(b.at(at)) << 8 | b.at(at + 1); };
    struct Setting {
        const char* name;
        int value, min, max;
    };
    // Each current value comes from block 4 and its limits from block 2, except the pre-alarm
    // threshold, whose limits of 10 and 80 are fixed here.
    const Setting settings[] = {
        {"air-flow range", b4[14], b2[226], b2[227]},
        {"fault delay", word(b4, 15), word(b2, 146), word(b2, 148)},
        {"sensitivity", word(b4, 21), word(b2, 194), word(b2, 196)},
        {"alarm delay", b4[23], b2[232], b2[233]},
        {"pre-alarm threshold", b4[25], 10, 80},
    };
    for (const Setting& s : settings) {
        EXPECT_GE(s.value, s.min) << s.name;
        EXPECT_LE(s.value, s.max) << s.name;
    }
    // Above the lowest, so that the editor's arrows move both ways.
    EXPECT_GT(word(b4, 21), word(b2, 194));
}

TEST(DevsimOstrel, AnswersProbeAndItsOwnReadRequests) {
    OstrelDevice device;
    // Pins the exact bytes of one request, so Request itself is checked before it is used to
    // question the device.
    EXPECT_EQ(Request(4, 258),
              (Bytes{0x02, 0x08, 0x07, 0x04, 0x00, 0x00, 0x01, 0x02, 0x52, 0x34, 0x00, 0x9E}));
    // Code 1 with serial 0 is the probe, and the device answers it with block 1.
    EXPECT_EQ(device.Answer(Request(1, 0)), device.BlockFrame(1));
    for (int block = 1; block <= 8; ++block)
        EXPECT_EQ(device.Answer(Request(std::uint8_t(block), 258)), device.BlockFrame(block));

    Bytes badCrc = Request(4, 258);
    // Flips a bit at byte 8, inside the range the CRC covers, before SumAppend is applied.
    badCrc[8] ^= 1;
    SumAppend(badCrc);
    // Each of these stays unanswered: a foreign serial, code 2 with serial 0 (only code 1 probes),
    // code 133, block 9, the damaged CRC, and a frame with no payload.
    const Bytes silent[] = {Request(4, 259), Request(2, 0), Request(133, 258),
                            Request(9, 258), badCrc,        Bytes{0x02, 0x00, 0x00, 0x02}};
    for (const Bytes& frame : silent)
        EXPECT_FALSE(device.Answer(frame));
}

TEST(DevsimOstrel, NamedFieldsChangeLaterBlocks) {
    OstrelDevice device;
    QString error;
    // Worked values: smoke 120 goes to block 6 byte 35, and failures 0x4800 goes high byte first
    // to block 8 bytes 39, 40. Altitude -100 becomes 0xFF, 0x9C in block 4, temperature 21.5
    // becomes the IEEE float 0x41AC0000 in block 5, and features 0xA381 goes to block 2 bytes 355,
    // 356.
    ASSERT_TRUE(device.set(QStringLiteral("smoke=120 failures=0x4800 altitude=-100 temperature=21.5 "
                                          "features=0xA381 fireplace.leds=0x208"),
                           error))
        << error.toStdString();
    const Bytes b6 = device.BlockFrame(6);
    EXPECT_EQ(b6[35], 120);
    const Bytes b8 = device.BlockFrame(8);
    EXPECT_EQ(b8[39], 0x48);
    EXPECT_EQ(b8[40], 0x00);
    // Hole 2 blinking (2 << 2) lands in bits 6, 7 of byte 49; hole 5 blinking (2 << 8) in bits
    // 4, 5 of byte 50.
    EXPECT_EQ(b8[49], 0x80);
    EXPECT_EQ(b8[50], 0x20);
    const Bytes b4 = device.BlockFrame(4);
    EXPECT_EQ(b4[17], 0xFF);
    EXPECT_EQ(b4[18], 0x9C);
    EXPECT_EQ(b4[24], 100); // the plain contents stay
    const Bytes b5 = device.BlockFrame(5);
    EXPECT_EQ(Bytes(b5.begin() + 8, b5.begin() + 12), (Bytes{0x41, 0xAC, 0x00, 0x00}));
    const Bytes b2 = device.BlockFrame(2);
    EXPECT_EQ(b2[355], 0xA3);
    EXPECT_EQ(b2[356], 0x81);
    // Still frames the host takes.
    EXPECT_EQ(CrcCheck(b8, 2, int(b8.size()) - 3), 0);

    // A float field also takes its raw word: a temperature without a value.
    ASSERT_TRUE(device.set(QStringLiteral("temperature=0x7FC00000 flow.ref=0x3f800000"), error));
    // 0x3F800000 is the bit pattern of the float 1.0, and it is written unchanged at block 5 bytes
    // 33 to 36.
    const Bytes raw = device.BlockFrame(5);
    EXPECT_EQ(Bytes(raw.begin() + 8, raw.begin() + 12), (Bytes{0x7F, 0xC0, 0x00, 0x00}));
    EXPECT_EQ(Bytes(raw.begin() + 33, raw.begin() + 37), (Bytes{0x3F, 0x80, 0x00, 0x00}));
    ASSERT_TRUE(device.set(QStringLiteral("temperature=21.5"), error));

    // Refused: an unknown name, smoke 256 (past one byte), altitude 40000 (beyond the two signed
    // bytes that held -100), a name with no value, a non-number, a value past 32 bits, and bad hex
    // digits. Each refusal must leave a message.
    for (const char* bad :
         {"nosuch=1", "smoke=256", "altitude=40000", "smoke", "flow=abc", "flow=0x100000000", "flow=0xZZ"}) {
        EXPECT_FALSE(device.set(QString::fromLatin1(bad), error)) << bad;
        EXPECT_FALSE(error.isEmpty());
    }
    // A refused line changes nothing, not even its good fields.
    EXPECT_FALSE(device.set(QStringLiteral("smoke=5 nosuch=1"), error));
    // The 120 from the first set survives, so smoke=5 was not applied before nosuch=1 failed.
    EXPECT_EQ(device.BlockFrame(6)[35], 120);
}

TEST(DevsimOstrel, SeveralDevicesAnswerProbesInTurnAndTheirOwnReads) {
    // Three devices share one line. Probes go to them in turn, and a read goes to the serial it
    // names.
    devsim::OstrelLine line({258, 4711, 100000});
    ASSERT_EQ(line.size(), 3u);
    // Each probe is answered by the next device, round and round.
    const std::uint32_t expected[] = {258, 4711, 100000, 258};
    for (const std::uint32_t serial : expected)
        EXPECT_EQ(line.Answer(Request(1, 0)), OstrelDevice(serial).BlockFrame(1)) << serial;
    // A read request reaches only the device it names, and does not move the turn.
    EXPECT_EQ(line.Answer(Request(5, 100000)), OstrelDevice(100000).BlockFrame(5));
    EXPECT_EQ(line.Answer(Request(1, 4711)), OstrelDevice(4711).BlockFrame(1));
    EXPECT_FALSE(line.Answer(Request(5, 259)));
    // The four probes above ended on 258, and the reads in between did not move the turn, so this
    // probe goes to 4711.
    EXPECT_EQ(line.Answer(Request(1, 0)), OstrelDevice(4711).BlockFrame(1));

    QString error;
    ASSERT_TRUE(line.set(QStringLiteral("smoke=50"), error));
    // line.set reached the first device, whose block 6 the line now sends. It also reached the
    // last device, whose block 6 no longer matches a fresh device with the same serial.
    EXPECT_EQ(line.Answer(Request(6, 258)), line.device(0).BlockFrame(6));
    EXPECT_NE(line.device(2).BlockFrame(6), OstrelDevice(100000).BlockFrame(6));
}

TEST(DevsimOstrel, SerialListsAreCheckedWhole) {
    QString error;
    EXPECT_EQ(devsim::OstrelLine::ParseSerials(QStringLiteral("258,4711"), error),
              (std::vector<std::uint32_t>{258, 4711}));
    // Refused: empty, a repeated serial, four serials, zero, a non-number, 2^32 and a negative.
    // The error is cleared each time, so every refusal must write its own message.
    for (const char* bad : {"", "258,258", "1,2,3,4", "0", "258,x", "4294967296", "-5"}) {
        error.clear();
        EXPECT_FALSE(devsim::OstrelLine::ParseSerials(QString::fromLatin1(bad), error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

namespace {

// Like Request, but with command data after the serial. The serial defaults to the device's own
// 258.
Bytes Command(std::uint8_t code, Bytes data, std::uint32_t serial = 258) {
    Bytes payload = {7,
                     code,
                     std::uint8_t(serial >> 24),
                     std::uint8_t(serial >> 16),
                     std::uint8_t(serial >> 8),
                     std::uint8_t(serial)};
    for (std::uint8_t b : data)
        payload.push_back(b);
    Bytes frame;
    BuildSendFrame(payload, true, frame);
    return frame;
}

} // namespace

TEST(DevsimOstrel, CommandsChangeTheBlocksTheFollowUpReadsShow) {
    OstrelDevice device;
    // 129: payload bytes 6..32 are block 4's bytes 8..34; no answer to the command itself.
    Bytes settings(47, 0);
    // The data bytes count up from 0x40 and are all different, so a byte that lands one place off
    // shows in the comparison.
    for (std::size_t i = 0; i < 27; ++i)
        settings[i] = std::uint8_t(0x40 + i);
    // The device answers a write with nothing; the change shows only in the block read that
    // follows.
    EXPECT_FALSE(device.Answer(Command(129, settings)));
    Bytes b4 = device.BlockFrame(4);
    EXPECT_EQ(Bytes(b4.begin() + 8, b4.begin() + 35), Bytes(settings.begin(), settings.begin() + 27));

    // 131: fan voltage, altitude and air pressure at their places in block 4.
    EXPECT_FALSE(device.Answer(Command(131, {0x23, 0x28, 0x00, 0x19, 0x03, 0xF5})));
    b4 = device.BlockFrame(4);
    // 0x2328 is 9000 for the fan voltage, the altitude 0x0019 is 25, and the air pressure 0x03F5
    // is 1013.
    EXPECT_EQ(Bytes(b4.begin() + 8, b4.begin() + 10), (Bytes{0x23, 0x28}));
    EXPECT_EQ(Bytes(b4.begin() + 17, b4.begin() + 21), (Bytes{0x00, 0x19, 0x03, 0xF5}));

    // Another serial's command changes nothing.
    EXPECT_FALSE(device.Answer(Command(131, {0, 0, 0, 0, 0, 0}, 259)));
    // Block 4 still equals the copy taken after command 131.
    EXPECT_EQ(device.BlockFrame(4), b4);

    // 134: windows, blow time and fans are block 7's bytes 8..33.
    Bytes loc(46, 0);
    const Bytes windows = {0x02, 0x8A, 0x00, 0xFA, 0x04, 0x01, 0x02, 0x8B, 0x05, 0xC3, 0x04, 0x02};
    std::copy(windows.begin(), windows.end(), loc.begin());
    // Data index i lands at block 7 byte 8 + i, so loc[21] = 30 shows up at byte 29.
    loc[20] = 0x00;
    loc[21] = 30;
    EXPECT_FALSE(device.Answer(Command(134, loc)));
    const Bytes b7 = device.BlockFrame(7);
    EXPECT_EQ(Bytes(b7.begin() + 8, b7.begin() + 20), windows);
    EXPECT_EQ(b7[29], 30);
}

TEST(DevsimOstrel, LearnRunMeasuresThenReportsItsResult) {
    OstrelDevice device;
    QString error;
    ASSERT_TRUE(device.set(QStringLiteral("learn.result=1234"), error));
    // The two commands differ only in their last data byte: 0xFF starts the run and 0x00 stops it.
    const Bytes start = {0x00, 0x82, 0x23, 0x28, 0x1F, 0x40, 0xFF};
    const Bytes stop = {0x00, 0x82, 0x23, 0x28, 0x1F, 0x40, 0x00};
    // Each call is a read request answered by the device, and the run counts these reads. The
    // answer is dereferenced, so the device must answer.
    auto block6 = [&] { return *device.Answer(Request(6, 258)); };
    // Learn mode is bit 0x02 of byte 37, and a running measurement is bit 0x01 of byte 36.
    auto learning = [](const Bytes& b) { return (b[37] & 0x02) != 0; };
    auto measuring = [](const Bytes& b) { return (b[36] & 0x01) != 0; };

    device.Answer(Command(135, start));
    Bytes b = block6();
    EXPECT_TRUE(learning(b));
    EXPECT_TRUE(measuring(b));
    // This second read is taken only to move the count on.
    block6();
    b = block6(); // the third read after the start: done
    EXPECT_TRUE(learning(b));
    EXPECT_FALSE(measuring(b));
    // 1234 is 0x04D2, reported high byte first at bytes 31, 32.
    EXPECT_EQ(Bytes(b.begin() + 31, b.begin() + 33), (Bytes{0x04, 0xD2}));

    // Stopped: no new result, still in learn mode.
    ASSERT_TRUE(device.set(QStringLiteral("learn.result=2000"), error));
    device.Answer(Command(135, start));
    device.Answer(Command(135, stop));
    // The stop clears the count of measuring reads, so 2000 is never reported and bytes 31, 32
    // keep the earlier 1234.
    EXPECT_EQ(device.measuringReads(), 0);
    b = block6();
    EXPECT_TRUE(learning(b));
    EXPECT_FALSE(measuring(b));
    EXPECT_EQ(Bytes(b.begin() + 31, b.begin() + 33), (Bytes{0x04, 0xD2}));

    // 138 leaves learn mode.
    device.Answer(Command(138, {}));
    EXPECT_FALSE(learning(block6()));
    // 70000 does not fit the two bytes the result takes, so it is refused.
    EXPECT_FALSE(device.set(QStringLiteral("learn.result=70000"), error));
}
