// The saved content of a device: header, lengths and blocks, zeros for what has not arrived.
#include "service/device_window/save_content.h"
#include "service/device_window/tests/cycle_fixture.h"

using namespace cycletest;

namespace {
// Copies n bytes starting at offset from; from + n must not pass the end of b.
Bytes slice(const Bytes& b, std::size_t from, std::size_t n) {
    return Bytes(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(from + n));
}
} // namespace

// The content is a 12-byte header followed by blocks 1 to 5 at offsets 12, 31, 233, 444 and 498.
// Their sizes are 19, 202, 211, 54 and 421, so the content ends at 919.
TEST_F(CycleTest, SaveDataAfterACompleteCycle) {
    for (int block : {1, 2, 3, 5})
        cycle.DataDecoder(storedBlock(block, 12345678));
    const Bytes content = SaveContent(window.model);
    ASSERT_EQ(content.size(), 919u);
    EXPECT_EQ(slice(content, 0, 12),
              (Bytes{0x00, 0x05, 0x00, 0x13, 0x00, 0xCA, 0x00, 0xD3, 0x00, 0x36, 0x01, 0xA5}));
    EXPECT_EQ(slice(content, 12, 19), storedBlock(1, 12345678));
    EXPECT_EQ(slice(content, 31, 202), storedBlock(2, 12345678));
    EXPECT_EQ(slice(content, 233, 211), storedBlock(3, 12345678));
    EXPECT_EQ(slice(content, 444, 54), Bytes(54, 0)) << "block 4 is never asked for";
    EXPECT_EQ(slice(content, 498, 421), storedBlock(5, 12345678));
}

// After a full cycle of one device, block 1 of a new device leaves every later block as zeros
// while the header stays the same.
TEST_F(CycleTest, SaveDataAfterASwitchHoldsZerosForTheBlocksNotYetReceived) {
    for (int block : {1, 2, 3, 4, 5})
        cycle.DataDecoder(storedBlock(block, 100234));
    cycle.DataDecoder(storedBlock(1, 12345678));
    const Bytes content = SaveContent(window.model);
    ASSERT_EQ(content.size(), 919u);
    EXPECT_EQ(slice(content, 2, 10), (Bytes{0x00, 0x13, 0x00, 0xCA, 0x00, 0xD3, 0x00, 0x36, 0x01, 0xA5}));
    EXPECT_EQ(slice(content, 12, 19), storedBlock(1, 12345678));
    EXPECT_EQ(slice(content, 31, 919 - 31), Bytes(919 - 31, 0));
}
