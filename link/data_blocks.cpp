/*
 * Implements the block store. Get and set check the 1-based number against the block count, and
 * set refuses any size change, so each block keeps the size it was built with. CheckDataArrays
 * reads a 4-byte big-endian serial number out of each block and compares them.
 */
#include "link/data_blocks.h"

#include <algorithm>

std::int16_t DataBlocks::GetDataArray(Bytes& data, int number) const {
    if (!isBlockNumber(number))
        return kBadIndex;
    data = block(number);
    return kDone;
}

std::int16_t DataBlocks::SetDataArray(const Bytes& data, int number) {
    if (!isBlockNumber(number))
        return kBadIndex;
    Bytes& target = blocks_[std::size_t(number - 1)];
    if (data.size() != target.size())
        return kWrongSize;
    target = data;
    return kDone;
}

std::int16_t DataBlocks::DeleteDataArrays() {
    for (Bytes& b : blocks_)
        std::fill(b.begin(), b.end(), 0);
    return kDone;
}

double DataBlocks::serialOf(int number) const {
    // Where the serial number sits depends on the frame form: byte 1 is FF in a long frame.
    const Bytes& b = block(number);
    // A short frame (byte 1 not FF) gives at 4, so bytes 4..7 hold the serial. A long frame gives
    // at 6, so bytes 6..9 hold it. Bytes 00 01 86 A0 read as 100000.
    const std::size_t at = (b[1] == 0xFF ? 4 : 2) + 2;
    return double((std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
                  (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]});
}

std::int16_t DataBlocks::CheckDataArrays(double serial) const {
    double reference = serial;
    // With serial 0, block 1 sets the reference and is not compared. With any other serial, block
    // 1 must match or the result is 1.
    if (serial == 0)
        reference = serialOf(1);
    else if (serialOf(1) != reference)
        return 1;
    for (int number = 2; std::size_t(number) <= blocks_.size(); ++number) {
        if (serialOf(number) != reference)
            return static_cast<std::int16_t>(number);
    }
    return kDone;
}
