/*
 * Computes the two frame trailers. One is a table-driven CRC-16 (polynomial 0x1021, zero start)
 * kept as a high byte and a low byte. The other is a plain byte sum stored big-endian in the last
 * two bytes. Check and append share one CRC loop over positions first..last−2, and positions
 * last−1 and last hold the trailer.
 */
#include "link/mod_checksum.h"

namespace {
// Positions are 16-bit in the protocol code; longer arrays are refused.
constexpr std::size_t kMaxArray = 32767;

// Each entry is i shifted into the high byte and run through eight MSB-first shifts, XORing in
// 0x1021 whenever bit 15 was set.
std::array<std::uint16_t, 256> buildTable() {
    std::array<std::uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned r = i << 8;
        for (int k = 0; k < 8; ++k)
            r = (r & 0x8000u) ? ((r << 1) ^ 0x1021u) : (r << 1);
        t[i] = static_cast<std::uint16_t>(r & 0xFFFFu);
    }
    return t;
}

bool crcOver(const Bytes& data, int first, int last, std::uint8_t& hi, std::uint8_t& lo) {
    hi = 0;
    lo = 0;
    // last must be at least 1 and inside the array. A first beyond last−2 covers no bytes and
    // leaves the CRC at 0.
    if (data.size() > kMaxArray || first < 0 || last - 1 < 0 || last >= int(data.size()))
        return false;
    for (int p = first; p <= last - 2; ++p) {
        if (CrcStep(data[std::size_t(p)], hi, lo) != 0)
            return false;
    }
    return true;
}

// The sum leaves out the last two bytes, which hold the trailer. It is 64-bit so it cannot
// overflow.
std::int64_t sumBeforeTrailer(const Bytes& data) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i + 2 < data.size(); ++i)
        sum += data[i];
    return sum;
}
} // namespace

const std::array<std::uint16_t, 256>& CrcTable() {
    static const std::array<std::uint16_t, 256> table = buildTable();
    return table;
}

void InitCrcTable() {
    (void)CrcTable();
}

std::int16_t CrcStep(std::uint8_t b, std::uint8_t& crcHi, std::uint8_t& crcLo) {
    // The 16-bit register is split into two bytes. The table is indexed by the high byte XOR the
    // input byte, the old low byte moves up, and the table's low byte becomes the new low.
    const std::uint16_t t = CrcTable()[crcHi ^ b];
    crcHi = static_cast<std::uint8_t>(crcLo ^ (t >> 8));
    crcLo = static_cast<std::uint8_t>(t & 0xFF);
    return 0;
}

std::int16_t CrcCheck(const Bytes& data, int first, int last) {
    std::uint8_t hi = 0, lo = 0;
    if (!crcOver(data, first, last, hi, lo))
        return -1;
    // The status is 0 when both bytes match, 1 when the high byte is wrong, 2 when the low byte is
    // wrong, 3 when both are wrong, and −1 for bad bounds.
    std::int16_t status = 0;
    if (data[std::size_t(last - 1)] != hi)
        status = 1;
    if (data[std::size_t(last)] != lo)
        status += 2;
    return status;
}

std::int16_t CrcAppend(Bytes& data, int first, int last) {
    std::uint8_t hi = 0, lo = 0;
    if (!crcOver(data, first, last, hi, lo))
        return -1;
    data[std::size_t(last - 1)] = hi;
    data[std::size_t(last)] = lo;
    return 0;
}

bool SumCheck(const Bytes& data) {
    if (data.size() < 4)
        return false;
    const std::int64_t sum = sumBeforeTrailer(data);
    const std::size_t last = data.size() - 1;
    // Frame 02 00 00 02 sums to 2, which equals 0*256+2, so it passes.
    return sum == std::int64_t(data[last - 1]) * 256 + data[last];
}

bool SumAppend(Bytes& data) {
    // Fewer than three bytes leaves nothing to write and still counts as success.
    if (data.size() < 3)
        return true;
    const std::int64_t sum = sumBeforeTrailer(data);
    // A sum above 65535 does not fit in two bytes, so the data stays unchanged and false is
    // returned.
    if (sum > 65535)
        return false;
    const std::size_t last = data.size() - 1;
    data[last - 1] = static_cast<std::uint8_t>(sum / 256);
    data[last] = static_cast<std::uint8_t>(sum % 256);
    return true;
}
