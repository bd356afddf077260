/*
 * Packs the eight blocks of the value model into one flat container. It first reads blocks 1 to 8
 * with GetDataArray and adds up their sizes, then writes an 18-element header of 0, 8 and the
 * eight lengths, copies the blocks in order, and leaves one final element at zero.
 */
#include "plugins/ostrel/ostrel_store.h"

#include "plugins/ostrel/cls_ostrel_values.h"

#include <array>

namespace ostrel {

Bytes BuildStoreContainer(const clsOstrelValues& values) {
    std::array<Bytes, 8> blocks;
    std::size_t total = 0;
    for (std::int16_t k = 1; k <= 8; ++k) {
        values.GetDataArray(blocks[std::size_t(k - 1)], k);
        total += blocks[std::size_t(k - 1)].size();
    }
    // Header of a telegram list (18 elements), the blocks, the trailing element.
    Bytes container(18 + total + 1, 0);
    container[0] = 0;
    container[1] = 8;
    // Block k's length goes into elements 2k and 2k+1, so block 1 uses 2 and 3 and block 8 uses 16
    // and 17, which ends the header just before element 18.
    for (std::size_t k = 1; k <= 8; ++k) {
        clsOstrelValues::UInt2Byte(std::int32_t(blocks[k - 1].size()), container[2 * k],
                                   container[2 * k + 1]);
    }
    std::size_t at = 18;
    for (const Bytes& block : blocks) {
        std::copy(block.begin(), block.end(), container.begin() + std::ptrdiff_t(at));
        at += block.size();
    }
    return container;
}

} // namespace ostrel
