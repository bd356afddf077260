/*
 * Tests the CRC and byte-sum helpers: the CRC table against sample entries, the CRC of many
 * payloads against independently computed values, which trailer byte CrcCheck blames, how both CRC
 * calls treat bad ranges, and the byte sum's trailer and its 65535 ceiling. Expected CRCs are read
 * back through CrcAppend, so a wrong table or a wrong byte order in the trailer shows up as a
 * value mismatch.
 */
#include "link/mod_checksum.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Bytes fromString(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Payload byte i = (i * 31 + 7) & 0xFF.
Bytes formulaPayload(std::size_t n) {
    // For n = 3 this gives 07 26 45; from i = 9 on the value wraps, e.g. 9 * 31 + 7 = 286 gives
    // 0x1E.
    Bytes d(n);
    for (std::size_t i = 0; i < n; ++i)
        d[i] = std::uint8_t((i * 31 + 7) & 0xFF);
    return d;
}

// Appends a zeroed two-byte trailer, lets CrcAppend fill it over the whole array (last is the
// final trailer byte) and reads it back high byte first; the payload is taken by value, so the
// caller's array is not changed.
std::uint16_t crcOf(Bytes payload) {
    payload.push_back(0);
    payload.push_back(0);
    EXPECT_EQ(CrcAppend(payload, 0, int(payload.size()) - 1), 0);
    return std::uint16_t(payload[payload.size() - 2] * 256 + payload.back());
}

TEST(CrcTable, SampleEntries) {
    const auto& t = CrcTable();
    const std::pair<int, std::uint16_t> samples[] = {{0, 0x0000},  {1, 0x1021},   {2, 0x2042},  {3, 0x3063},
                                                     {16, 0x1231}, {128, 0x9188}, {255, 0x1EF0}};
    for (auto [i, v] : samples)
        EXPECT_EQ(t[std::size_t(i)], v) << "entry " << i;
}

TEST(Crc, AgreesWithIndependentXmodemVectors) {
    // Computed once with Python's binascii.crc_hqx(data, 0).
    struct Case {
        Bytes payload;
        std::uint16_t crc;
    };
    const Case cases[] = {
        {fromString("123456789"), 0x31C3},
        {{0x07, 0x01, 0x00, 0x00, 0x00, 0x00}, 0x6210},
        {{0x0A, 0x01, 0x00, 0x00, 0x00, 0x00}, 0x2C53},
        {{0x12, 0x34, 0x56}, 0xDE61},
        {Bytes(7, 0xFF), 0x32AE},
        {{0x80, 0x00, 0x7F}, 0xB422},
        {formulaPayload(1), 0x70E7},
        {formulaPayload(2), 0xDD33},
        {formulaPayload(3), 0x31B1},
        {formulaPayload(10), 0xCC3A},
        {formulaPayload(100), 0xDC05},
        {formulaPayload(255), 0xD626},
        {formulaPayload(286), 0x38D7},
        {formulaPayload(1024), 0xF009},
    };
    for (const auto& c : cases)
        EXPECT_EQ(crcOf(c.payload), c.crc) << "payload of " << c.payload.size() << " bytes";
}

// The trailer 62 10 is the CRC 0x6210 of this payload from the vectors above. The result marks a
// wrong high byte with 1 and a wrong low byte with 2, so both together give 3.
TEST(Crc, CheckTellsWhichTrailerByteIsWrong) {
    Bytes d = {0x07, 0x01, 0x00, 0x00, 0x00, 0x00, 0x62, 0x10};
    const int last = int(d.size()) - 1;
    EXPECT_EQ(CrcCheck(d, 0, last), 0);
    Bytes lowWrong = d;
    lowWrong[7] ^= 1;
    EXPECT_EQ(CrcCheck(lowWrong, 0, last), 2);
    Bytes highWrong = d;
    highWrong[6] ^= 1;
    EXPECT_EQ(CrcCheck(highWrong, 0, last), 1);
    Bytes bothWrong = d;
    bothWrong[6] ^= 1;
    bothWrong[7] ^= 1;
    EXPECT_EQ(CrcCheck(bothWrong, 0, last), 3);
    // Checking twice gives the same answer.
    EXPECT_EQ(CrcCheck(d, 0, last), 0);
}

TEST(Crc, RangesAndFailures) {
    const Bytes zeros = {0x00, 0x00};
    const Bytes notZero = {0x00, 0x01};
    // Empty range: the register stays 0, so only 00 00 passes.
    EXPECT_EQ(CrcCheck(zeros, 0, 1), 0);
    // 00 01 differs from the expected 00 00 only in the low byte, hence 2.
    EXPECT_EQ(CrcCheck(notZero, 0, 1), 2);
    // last - 1 below 0, positions outside the array.
    EXPECT_EQ(CrcCheck(zeros, 0, 0), -1);
    EXPECT_EQ(CrcCheck(zeros, 0, 2), -1);
    EXPECT_EQ(CrcCheck(zeros, -1, 1), -1);
    EXPECT_EQ(CrcCheck(Bytes{}, 0, 1), -1);

    Bytes d = {1, 2, 3, 0xAA, 0xBB};
    // Index 7 lies past the five-byte array, so CrcAppend fails with -1.
    EXPECT_EQ(CrcAppend(d, 0, 7), -1);
    EXPECT_EQ(d, (Bytes{1, 2, 3, 0xAA, 0xBB})) << "a failed append writes nothing";
    // A trailer inside a longer array, as the dispatcher checks stored telegrams.
    Bytes stored = {0x02, 0x08, 0x07, 0x01, 0,    0,    0,    0, 0x62, 0x10,
                    0x14, 0x07, 0x07, 0x04, 0x0F, 0x11, 0x26, 0, 0};
    // The CRC covers indices 2 to 7 and its trailer sits at 8 and 9; last = 19 - 1 - 9 = 9 leaves
    // the nine bytes after it outside the check.
    EXPECT_EQ(CrcCheck(stored, 2, int(stored.size()) - 1 - 9), 0);
}

TEST(ByteSum, CheckAndAppend) {
    // These three-byte arrays fail although the sum of all but the last two bytes (0, then 2)
    // equals the trailer read high byte first; the four-byte array with the same sum passes.
    EXPECT_FALSE(SumCheck(Bytes{0x00, 0x00, 0x00}));
    EXPECT_FALSE(SumCheck(Bytes{0x02, 0x00, 0x02}));
    EXPECT_TRUE(SumCheck(Bytes{0x02, 0x00, 0x00, 0x02}));

    // A two-byte array is reported as success and keeps its bytes.
    Bytes two = {0x05, 0x06};
    EXPECT_TRUE(SumAppend(two));
    EXPECT_EQ(two, (Bytes{0x05, 0x06}));

    Bytes empty = {0x02, 0x00, 0x00, 0x00};
    EXPECT_TRUE(SumAppend(empty));
    EXPECT_EQ(empty, (Bytes{0x02, 0x00, 0x00, 0x02}));

    // The trailer gets the sum of the bytes before it, 7, written as 00 07.
    Bytes three = {0x07, 0x00, 0x00};
    EXPECT_TRUE(SumAppend(three));
    EXPECT_EQ(three, (Bytes{0x07, 0x00, 0x07}));
}

TEST(ByteSum, IsNotReducedModulo65536) {
    // 257 bytes of 0xFF sum to 65535: fits exactly.
    Bytes fits(257, 0xFF);
    // Two zero bytes make room for the trailer, which SumAppend fills with FF FF.
    fits.push_back(0);
    fits.push_back(0);
    ASSERT_TRUE(SumAppend(fits));
    EXPECT_EQ(fits[257], 0xFF);
    EXPECT_EQ(fits[258], 0xFF);
    EXPECT_TRUE(SumCheck(fits));

    // One more makes 65536: never passes, and append writes nothing.
    Bytes over(257, 0xFF);
    over.push_back(0x01);
    over.push_back(0xAB);
    over.push_back(0xCD);
    EXPECT_FALSE(SumAppend(over));
    EXPECT_EQ(over[258], 0xAB);
    EXPECT_EQ(over[259], 0xCD);
    // hi runs 0, 51, 102, 153, 204, 255 with a low byte of 00; hi = 0 gives 00 00, which is 65536
    // cut to 16 bits, and that must still fail.
    for (int hi = 0; hi < 256; hi += 51) {
        over[258] = std::uint8_t(hi);
        over[259] = 0x00;
        EXPECT_FALSE(SumCheck(over));
    }
}

} // namespace
