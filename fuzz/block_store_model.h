#pragma once
// The plain model of a value model's block store (SetDataArray, GetDataArray,
// DeleteDataArrays, CheckDataArrays), shared by the value-model targets. The store steps run
// on the object and on a shadow copy of its blocks; every status must be the one the shadow
// predicts, and the blocks must stay exactly what was stored, at their stored sizes.
//
// block: one byte b; below 0x80 the block number b, else the next two bytes as a signed
// 16-bit number. length: one byte l; below 0x80 the stored size of block (l % N) + 1, else the
// next two bytes, modulo 1024.
#include "fuzz/fuzz_check.h"
#include "fuzz/input_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fuzz {

inline std::int16_t ReadShort(InputReader& in) {
    const std::uint8_t hi = in.byte();
    return static_cast<std::int16_t>((hi << 8) | in.byte());
}

// Four bytes, first most significant.
inline std::uint32_t Word(const std::uint8_t* b) {
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
}

template <std::size_t N> class BlockStoreModel {
public:
    using Shadow = std::array<Bytes, N>;

    explicit BlockStoreModel(const std::array<std::size_t, N>& sizes) : sizes_(sizes) {
        for (std::size_t k = 0; k < N; ++k)
            shadow_[k].assign(sizes_[k], 0);
    }

    const Shadow& shadow() const { return shadow_; }
    std::size_t sizeOf(std::size_t k) const { return sizes_[k]; }

    std::int16_t readBlock(InputReader& in) const {
        const std::uint8_t b = in.byte();
        return b < 0x80 ? std::int16_t(b) : ReadShort(in);
    }

    std::size_t readLength(InputReader& in) const {
        const std::uint8_t l = in.byte();
        if (l < 0x80)
            return sizes_[l % N];
        const std::uint8_t hi = in.byte();
        return std::size_t((hi << 8) | in.byte()) % 1024;
    }

    static bool isBlock(std::int16_t block) { return block >= 1 && block <= std::int16_t(N); }

    // One store step, op 0..3:
    //   0 store   block, length, that many data bytes (fewer at the end of the input)
    //   1 read    block
    //   2 delete
    //   3 check   a byte (bit 0 set: serial 0), else four serial bytes, first most significant
    template <class Values> void step(int op, InputReader& in, Values& v) {
        switch (op) {
        case 0: {
            const std::int16_t block = readBlock(in);
            const Bytes bytes = in.bytes(readLength(in));
            std::int16_t expected = -2;
            if (isBlock(block))
                expected = bytes.size() == sizes_[std::size_t(block - 1)] ? 0 : -3;
            FUZZ_CHECK(v.SetDataArray(bytes, block) == expected, "SetDataArray gave another status");
            if (expected == 0)
                shadow_[std::size_t(block - 1)] = bytes;
            break;
        }
        case 1: {
            const std::int16_t block = readBlock(in);
            Bytes out = {0x5A};
            const bool valid = isBlock(block);
            FUZZ_CHECK(v.GetDataArray(out, block) == (valid ? 0 : -2), "GetDataArray gave another status");
            FUZZ_CHECK(valid ? out == shadow_[std::size_t(block - 1)] : out == Bytes{0x5A},
                       "GetDataArray gave other data");
            break;
        }
        case 2:
            FUZZ_CHECK(v.DeleteDataArrays() == 0, "DeleteDataArrays failed");
            for (Bytes& b : shadow_)
                std::fill(b.begin(), b.end(), 0);
            break;
        default: {
            const bool zero = in.byte() & 1;
            const Bytes b = zero ? Bytes(4, 0) : in.bytes(4);
            const double serial = b.size() == 4 ? double(Word(b.data())) : 0.0;
            FUZZ_CHECK(v.CheckDataArrays(serial) == expectedCheck(serial),
                       "CheckDataArrays gave another block");
            break;
        }
        }
    }

    // Every block as stored, at its stored size.
    template <class Values> void checkBlocks(Values& v) const {
        for (std::size_t k = 0; k < N; ++k) {
            Bytes out;
            v.GetDataArray(out, std::int16_t(k + 1));
            FUZZ_CHECK(out == shadow_[k] && out.size() == sizes_[k], "a block differs from what was stored");
        }
    }

private:
    static double serialOf(const Bytes& block) {
        const std::size_t header = block[1] == 0xFF ? 4 : 2;
        return double(Word(block.data() + header + 2));
    }

    // CheckDataArrays as its rule says: the first block whose serial differs.
    std::int16_t expectedCheck(double serial) const {
        const double reference = serial == 0 ? serialOf(shadow_[0]) : serial;
        for (std::size_t k = serial == 0 ? 2 : 1; k <= N; ++k) {
            if (serialOf(shadow_[k - 1]) != reference)
                return std::int16_t(k);
        }
        return 0;
    }

    std::array<std::size_t, N> sizes_;
    Shadow shadow_;
};

} // namespace fuzz
