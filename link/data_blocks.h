#pragma once
// The data blocks of a device's value model: the last stored telegram of each block, each kept
// at its stored size for good, which is what keeps every getter inside its block. What the
// value models of the programs share (Ostrel's clsOstrelValues, Quenda's clsQuendValues).
//
// Status values: 0 done, -2 a block number outside 1..count, -3 an array of the wrong size
// (the block then stays as it was); CheckDataArrays also gives the first block 1..count whose
// serial number differs.
#include "link/bytes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class DataBlocks {
public:
    static constexpr std::int16_t kDone = 0;
    static constexpr std::int16_t kBadIndex = -2;
    static constexpr std::int16_t kWrongSize = -3;

    // Blocks 1, 2, ... at the given stored sizes, all zero.
    template <class Sizes> explicit DataBlocks(const Sizes& sizes) {
        for (const auto size : sizes)
            blocks_.emplace_back(std::size_t(size), std::uint8_t(0));
    }

    // Block 1..count as stored; the number must be one of them.
    const Bytes& block(int number) const { return blocks_[std::size_t(number - 1)]; }

    // A copy of the block into data; -2 (data untouched) for another number.
    std::int16_t GetDataArray(Bytes& data, int number) const;
    // Replaces the block with a stored telegram of exactly its size.
    std::int16_t SetDataArray(const Bytes& data, int number);
    // Zeroes every block in place; the sizes stay.
    std::int16_t DeleteDataArrays();
    // 0 when every block carries the serial number (with 0: the one of block 1, which is then
    // not compared), else the first block that carries another. A block that has not arrived
    // carries 0.
    std::int16_t CheckDataArrays(double serial) const;

private:
    bool isBlockNumber(int number) const { return number >= 1 && std::size_t(number) <= blocks_.size(); }
    double serialOf(int number) const;

    std::vector<Bytes> blocks_;
};
