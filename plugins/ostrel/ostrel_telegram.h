#pragma once
// The parts of a stored device-7 telegram that the decoder reads before it stores a block, the
// order in which polling asks for the blocks, and the read request. Plain functions on bytes.
//
// A stored telegram: 02, the length (one byte, or FF and two bytes), the payload (7, block
// number, four serial bytes, data, CRC-16), seven time-stamp bytes (century, year, month,
// day, hour, minute, second) and a two-byte sum.
#include "link/bytes.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QDateTime>
#include <cstdint>
#include <optional>

namespace ostrel {

struct BlockHeader {
    int offset;          // of the device number: 4 in the long frame form, else 2
    std::int16_t block;  // the block number as sent (any byte)
    double serialNumber; // unsigned 32-bit, high byte first
};

// The header of a stored telegram; none when the telegram is too short to hold the header
// and the time stamp behind it.
OSTREL_EXPORT std::optional<BlockHeader> ReadBlockHeader(const Bytes& telegram);

// The moment of the seven time-stamp bytes; none for a moment that cannot be (month 13, a
// byte above 99, year 0) or a telegram too short for them.
OSTREL_EXPORT std::optional<QDateTime> ReadTimeStamp(const Bytes& telegram);

// Block 3's compatibility byte (header offset + 8), which a compatible device sets to 1;
// none when the telegram ends before it.
OSTREL_EXPORT std::optional<std::uint8_t> CompatibilityByte(const Bytes& telegram, const BlockHeader& header);

// The block polling asks for after block received: 0 (a device was chosen) gives 1, 1 to 7
// the next one, 8 starts the round again at 4, anything else 1.
OSTREL_EXPORT std::int16_t NextBlock(std::int16_t received);

// The 6-byte payload 07, code, serial (high byte first) of a read request or of a command
// without parameters; empty when the serial is no whole number in 0..4294967295.
OSTREL_EXPORT Bytes BuildRequest(std::uint8_t code, double serialNumber);

// A serial as decimal text without a decimal point ("258").
OSTREL_EXPORT QString SerialText(double serialNumber);

} // namespace ostrel
