// The simulator's telegram helpers: default frames, telegram files, probes and frame splitting.
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "tools/devsim/device_telegrams.h"

#include <gtest/gtest.h>

using namespace devsim;

TEST(DevsimTelegrams, DefaultFramesAreAcceptedByTheHostScanner) {
    for (int device : {1, 2, 5, 6, 7, 8, 9, 10, 12}) {
        const Bytes frame = DefaultFrame(device);
        // The -9 sentinels show whether TelegramScan wrote both ends; a whole frame must end at
        // its last byte.
        std::int32_t first = -9, last = -9;
        EXPECT_EQ(TelegramScan(frame, first, last), 0) << device;
        EXPECT_EQ(last, std::int32_t(frame.size()) - 1) << device;
    }
    // Device 2's frame carries 173 in its second byte, and device 7's passes the CRC check from
    // byte 2.
    EXPECT_EQ(DefaultFrame(2)[1], 173);
    EXPECT_EQ(CrcCheck(DefaultFrame(7), 2, 9), 0);
    // Device 3 has no default frame.
    EXPECT_TRUE(DefaultFrame(3).empty());
}

TEST(DevsimTelegrams, TelegramFilesBecomeFramesAgain) {
    EXPECT_EQ(ParseHexText(QStringLiteral("&H02 &H1F \r\n")), (Bytes{0x02, 0x1F}));
    EXPECT_EQ(ParseHexText(QStringLiteral("02 1f")), (Bytes{0x02, 0x1F}));
    // A non-hex digit or a value with three digits makes the whole text fail.
    EXPECT_FALSE(ParseHexText(QStringLiteral("&H02 &HXY")));
    EXPECT_FALSE(ParseHexText(QStringLiteral("&H123")));

    for (int device : {1, 2, 7, 12}) {
        const Bytes frame = DefaultFrame(device);
        // As the host stores it: sum replaced by seven time bytes and a new sum.
        Bytes stored(frame.begin(), frame.end() - 2);
        for (int b : {20, 7, 7, 4, 15, 17, 38})
            stored.push_back(std::uint8_t(b));
        stored.push_back(0);
        stored.push_back(0);
        ASSERT_TRUE(SumAppend(stored));
        EXPECT_EQ(FrameFromFileBytes(stored), frame) << device;
    }
    // A short frame that carries no stamp comes back unchanged.
    const Bytes other{0x02, 0x00, 0x00, 0x02};
    EXPECT_EQ(FrameFromFileBytes(other), other);
}

TEST(DevsimTelegrams, ProbesAndFrameSplitting) {
    const Bytes probe7{0x02, 0x08, 0x07, 0x01, 0, 0, 0, 0, 0x62, 0x10, 0x00, 0x84};
    const Bytes empty{0x02, 0x00, 0x00, 0x02};
    EXPECT_TRUE(IsProbeFor(7, probe7));
    // probe7 carries 7 in its third byte, so it is a probe for device 7 alone of these.
    EXPECT_FALSE(IsProbeFor(10, probe7));
    EXPECT_FALSE(IsProbeFor(12, probe7));
    // The empty frame 02 00 00 02 counts as device 12's probe but not device 7's.
    EXPECT_TRUE(IsProbeFor(12, empty));
    EXPECT_FALSE(IsProbeFor(7, empty));

    Bytes buffer{0x55};
    buffer.insert(buffer.end(), probe7.begin(), probe7.end());
    buffer.insert(buffer.end(), empty.begin(), empty.end());
    buffer.push_back(0x02);
    buffer.push_back(0x08);
    Bytes junk;
    // The leading 0x55 before any frame start goes to junk, both whole frames come out in order,
    // and the cut-off 02 08 stays in the buffer.
    const auto frames = TakeFrames(buffer, junk);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], probe7);
    EXPECT_EQ(frames[1], empty);
    EXPECT_EQ(junk, Bytes{0x55});
    EXPECT_EQ(buffer, (Bytes{0x02, 0x08})) << "an incomplete frame waits for its rest";
}
