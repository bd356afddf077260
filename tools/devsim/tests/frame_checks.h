#pragma once
// The checks every family's telegram builder test makes: a frame the host takes, a stored
// telegram with its time stamp, and payload bytes by their offset in the stored telegram.
#include "link/bytes.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <span>

namespace devsimtest {

// `frame` begins with `head`, carries a right byte sum, and the scanner finds it whole.
inline void ExpectWholeFrame(const Bytes& frame, const Bytes& head) {
    ASSERT_GE(frame.size(), head.size());
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + std::ptrdiff_t(head.size())), head);
    EXPECT_TRUE(SumCheck(frame));
    std::int32_t first = -1, last = -1;
    EXPECT_EQ(TelegramScan(frame, first, last), 0);
    EXPECT_EQ(last, std::int32_t(frame.size()) - 1);
}

// `stored` is `size` bytes with a right byte sum and `stamp` in the seven bytes before it.
inline void ExpectStoredWithStamp(const Bytes& stored, std::size_t size, const Bytes& stamp) {
    ASSERT_EQ(stored.size(), size);
    EXPECT_TRUE(SumCheck(stored));
    EXPECT_EQ(Bytes(stored.end() - 9, stored.end() - 2), stamp);
}

// A byte of the payload by its offset in the stored telegram.
struct StoredByte {
    int offset;
    std::uint8_t value;
};

// Each byte of the payload (which begins at stored offset 2) holds its value.
inline void ExpectPayloadBytes(const Bytes& payload, std::span<const StoredByte> bytes) {
    for (const StoredByte& b : bytes) {
        ASSERT_LT(std::size_t(b.offset - 2), payload.size()) << b.offset;
        EXPECT_EQ(payload[std::size_t(b.offset - 2)], b.value) << "stored offset " << b.offset;
    }
}

} // namespace devsimtest
