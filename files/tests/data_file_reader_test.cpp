// The data-file splitter never reads past the end of what it is given.
#include "files/data_files.h"
#include "link/mod_checksum.h"

#include <gtest/gtest.h>

TEST(DataFileSplitter, ArbitraryBytesNeverReadOutOfBounds) {
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return std::uint8_t(seed >> 24);
    };
    for (int round = 0; round < 5000; ++round) {
        Bytes t(std::size_t(next() % 64), 0);
        for (auto& b : t)
            b = next();
        if (!t.empty() && round % 2 == 0) {
            t[0] = round % 4 == 0 ? 0x00 : 0x02;
            SumAppend(t);
        }
        std::vector<Bytes> telegrams;
        if (SplitDataFile(t, telegrams)) {
            for (const Bytes& one : telegrams)
                EXPECT_LE(one.size(), t.size());
        }
    }
}
