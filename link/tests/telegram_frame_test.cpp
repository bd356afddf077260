/*
 * Tests building send frames and scanning a buffer for the last frame in it. A frame is 02, a
 * one-byte length (up to 254) or FF plus a two-byte length, the payload with an optional CRC
 * trailer counted in the length, then a two-byte sum over everything before it. The scan tests
 * cover per-device size rules, damaged or unknown frames, frames inside frames and random input.
 */
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A valid frame for a payload (no CRC unless asked).
Bytes frameOf(const Bytes& payload, bool crc = false) {
    Bytes f;
    EXPECT_TRUE(BuildSendFrame(payload, crc, f));
    return f;
}

// Bytes after the device number stay in 0..63, so even 273 bytes sum far below 65535.
Bytes payloadOf(std::uint8_t device, std::size_t n) {
    Bytes p(n, 0);
    p[0] = device;
    for (std::size_t i = 1; i < n; ++i)
        p[i] = std::uint8_t(i & 0x3F);
    return p;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The 08 counts six payload bytes plus the CRC 62 10; the sum 00 84 is 02 + 08 + 07 + 01 + 62 + 10
// = 132. An empty payload still gets a header and a sum of 2.
TEST(SendFrame, IdleProbesAndEmptyFrame) {
    EXPECT_EQ(frameOf({0x07, 0x01, 0, 0, 0, 0}, true),
              (Bytes{0x02, 0x08, 0x07, 0x01, 0x00, 0x00, 0x00, 0x00, 0x62, 0x10, 0x00, 0x84}));
    EXPECT_EQ(frameOf({0x0A, 0x01, 0, 0, 0, 0}, true),
              (Bytes{0x02, 0x08, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x53, 0x00, 0x94}));
    EXPECT_EQ(frameOf({}, false), (Bytes{0x02, 0x00, 0x00, 0x02}));
}

TEST(SendFrame, ShortAndLongFormBoundary) {
    const Bytes shortFrame = frameOf(Bytes(254, 0x00));
    ASSERT_EQ(shortFrame.size(), 258u);
    EXPECT_EQ(shortFrame[1], 0xFE);

    // 255 bytes no longer fit one length byte: FF, then 00 FF, and 4 + 255 + 2 = 261 bytes.
    const Bytes longFrame = frameOf(Bytes(255, 0x00));
    ASSERT_EQ(longFrame.size(), 261u);
    EXPECT_EQ((Bytes(longFrame.begin(), longFrame.begin() + 4)), (Bytes{0x02, 0xFF, 0x00, 0xFF}));
    EXPECT_TRUE(SumCheck(longFrame));

    // 253 bytes plus a CRC trailer is 255: long form, and the trailer covers the 253.
    const Bytes crcFrame = frameOf(Bytes(253, 0x11), true);
    EXPECT_EQ(crcFrame[1], 0xFF);
    // The CRC range starts after the four header bytes and ends at index size - 3, the trailer's
    // low byte, just before the two sum bytes.
    EXPECT_EQ(CrcCheck(crcFrame, 4, int(crcFrame.size()) - 3), 0);
}

TEST(SendFrame, RefusesWhatCannotBeFramed) {
    Bytes f = {0x99};
    // 300 bytes of FF sum to 76500; the failed call also empties the output, which held 99.
    EXPECT_FALSE(BuildSendFrame(Bytes(300, 0xFF), false, f)) << "sum above 65535";
    EXPECT_TRUE(f.empty());
    // 32762 zero bytes give a 4 + 32762 + 2 = 32768-byte frame; one payload byte more is refused,
    // and 32761 bytes plus the 2-byte CRC count as 32763.
    EXPECT_FALSE(BuildSendFrame(Bytes(32763, 0x00), false, f));
    EXPECT_TRUE(BuildSendFrame(Bytes(32762, 0x00), false, f));
    EXPECT_FALSE(BuildSendFrame(Bytes(32761, 0x00), true, f)) << "the trailer counts";
}

TEST(ULong2Byte, SplitsOnlyWhatFits) {
    std::uint8_t hi = 0xAA, lo = 0xBB;
    ULong2Byte(65535, hi, lo);
    EXPECT_EQ(hi, 0xFF);
    EXPECT_EQ(lo, 0xFF);
    // 269 = 256 + 13 splits into 01 0D.
    ULong2Byte(269, hi, lo);
    EXPECT_EQ(hi, 0x01);
    EXPECT_EQ(lo, 0x0D);
    // 65536 and -1 do not fit two bytes, so hi and lo keep 01 0D from before.
    ULong2Byte(65536, hi, lo);
    ULong2Byte(-1, hi, lo);
    EXPECT_EQ(hi, 0x01);
    EXPECT_EQ(lo, 0x0D);
}

struct ScanCase {
    const char* name;
    Bytes buffer;
    std::int32_t expected; // position, or a negative result
    // Compared only when expected is a position.
    std::int32_t expectedLast;
};

TEST(TelegramScan, Table) {
    const Bytes probe7 = frameOf({0x07, 0x01, 0, 0, 0, 0}, true);
    const Bytes answer7 = frameOf({0x07, 0x02, 1, 2, 3, 4, 5, 6}, true);
    const Bytes dev12 = frameOf(payloadOf(12, 273));
    const Bytes dev1 = frameOf(payloadOf(1, 48));

    // Device 2: 171 payload bytes, but the length byte says 173.
    Bytes dev2 = frameOf(payloadOf(2, 171));
    // Only the length byte is changed: the old sum is dropped and recomputed, giving 2 + 171 + 2 =
    // 175 bytes.
    dev2[1] = 173;
    dev2.pop_back();
    dev2.pop_back();
    dev2.push_back(0);
    dev2.push_back(0);
    ASSERT_TRUE(SumAppend(dev2));
    ASSERT_EQ(dev2.size(), 175u);

    Bytes sum65535(257, 0xFF); // not a frame by itself; see below
    // From index 5 on (after the long header and the device byte) every byte, sum included,
    // becomes FF; 272 such bytes already sum to 69360, so no trailer can match.
    Bytes over = frameOf(payloadOf(12, 273));
    // Raise the sum above 65535 whatever the sum bytes say.
    for (std::size_t i = 5; i < over.size() - 2; ++i)
        over[i] = 0xFF;
    over[over.size() - 2] = 0xFF;
    over[over.size() - 1] = 0xFF;

    // Seven device-7 payload bytes without CRC give 2 + 7 + 2 = 11 bytes, one fewer than the 12
    // that 8 payload bytes give in the size test below.
    Bytes frame11 = frameOf({0x07, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00});
    ASSERT_EQ(frame11.size(), 11u);

    // Where two frames follow each other the later one is reported: the answer at 12 spans 14
    // bytes, to 25. A leading 02 FF 13 is not a frame, so device 12's 279-byte frame is found at 3
    // and ends at 281; shifted by one leading byte, the device-2 frame is not found.
    const std::vector<ScanCase> cases = {
        {"3 bytes", {0x02, 0x00, 0x00}, kScanTooShort, 0},
        {"empty frame of nobody", {0x02, 0x00, 0x00, 0x02}, kScanNoFrame, 0},
        {"probe of device 7", probe7, 0, 11},
        {"probe echo then answer", concat({probe7, answer7}), 12, 12 + 13},
        {"valid frame then half of another", concat({dev1, Bytes(dev12.begin(), dev12.begin() + 100)}), 0,
         51},
        {"garbage before a frame", concat({{0x02, 0xFF, 0x13}, dev12}), 3, 3 + 278},
        {"device 2 alone", dev2, 0, 174},
        {"device 2 with a byte in front", concat({{0x00}, dev2}), kScanNoFrame, 0},
        {"device 7, 11 bytes", frame11, kScanNoFrame, 0},
        {"device 3", frameOf(payloadOf(3, 8)), kScanNoFrame, 0},
        {"device 4", frameOf(payloadOf(4, 8)), kScanNoFrame, 0},
        {"device 11", frameOf(payloadOf(11, 8)), kScanNoFrame, 0},
        {"device 12 of the wrong size", frameOf(payloadOf(12, 272)), kScanNoFrame, 0},
        {"sum above 65535", over, kScanNoFrame, 0},
    };
    for (const auto& c : cases) {
        std::int32_t first = -77, last = -77;
        const std::int32_t r = TelegramScan(c.buffer, first, last);
        EXPECT_EQ(r, c.expected) << c.name;
        if (c.expected >= 0) {
            EXPECT_EQ(first, c.expected) << c.name;
            EXPECT_EQ(last, c.expectedLast) << c.name;
        } else {
            // On failure first and last keep the -77 they were given.
            EXPECT_EQ(first, -77) << c.name << ": untouched";
            EXPECT_EQ(last, -77) << c.name << ": untouched";
        }
    }
}

TEST(TelegramScan, DeviceSizesAreAccepted) {
    const std::pair<std::uint8_t, std::size_t> sizes[] = {{1, 48},   {5, 269}, {6, 269}, {8, 291}, {9, 291},
                                                          {12, 273}, {7, 8},   {10, 8},  {10, 400}};
    // Each size must give a frame found at 0 and spanning the whole buffer; devices 7 and 10 take
    // 8 bytes, and device 10 takes 400 as well.
    for (auto [dev, n] : sizes) {
        const Bytes f = frameOf(payloadOf(dev, n));
        std::int32_t first = 0, last = 0;
        EXPECT_EQ(TelegramScan(f, first, last), 0) << "device " << int(dev);
        EXPECT_EQ(last, std::int32_t(f.size()) - 1);
    }
}

TEST(TelegramScan, LastStartingFrameWinsEvenInsideALongerOne) {
    // A short device-7 frame hidden inside the payload of a device-12 frame starts later,
    // so it wins over the outer frame.
    const Bytes inner = frameOf({0x07, 0x05, 0, 0, 0, 0, 0, 0}, false);
    Bytes payload = payloadOf(12, 273);
    std::copy(inner.begin(), inner.end(), payload.begin() + 50);
    const Bytes outer = frameOf(payload);
    std::int32_t first = 0, last = 0;
    // The inner 12-byte frame starts at payload offset 50 behind the four-byte long header, so at
    // 54, and ends at 65.
    EXPECT_EQ(TelegramScan(outer, first, last), 4 + 50);
    EXPECT_EQ(last, 4 + 50 + std::int32_t(inner.size()) - 1);
}

TEST(TelegramScan, SurvivesArbitraryBytes) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 2000; ++round) {
        const std::size_t n = rng() % 1100;
        Bytes b(n);
        // Three rounds in four fill mostly with 02 and FF, the start byte and the long-form
        // marker, so frame-like headers turn up often.
        const int bias = round % 4;
        for (auto& x : b) {
            const unsigned r = rng();
            x = bias == 0 ? std::uint8_t(r) : (r % 3 == 0 ? std::uint8_t(r >> 8) : (r % 2 ? 0x02 : 0xFF));
        }
        std::int32_t first = -5, last = -5;
        const std::int32_t result = TelegramScan(b, first, last);
        // A found frame must start with 02, end inside the buffer and pass the sum check over
        // exactly first..last.
        if (result >= 0) {
            ASSERT_LE(last, std::int32_t(n) - 1);
            ASSERT_EQ(b[std::size_t(first)], 0x02);
            ASSERT_TRUE(SumCheck(Bytes(b.begin() + first, b.begin() + last + 1)));
        } else {
            ASSERT_TRUE(result == kScanTooShort || result == kScanNoFrame);
        }
        (void)SumCheck(b);
        (void)CrcCheck(b, 0, int(n) - 1);
        (void)CrcCheck(b, int(n / 2), int(n) + 3);
        // The other checks are called only to see them run through random input, including a CRC
        // range ending past the array.
        Bytes copy = b;
        (void)SumAppend(copy);
    }
}

} // namespace
