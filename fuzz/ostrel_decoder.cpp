// The device-7 decoder's steps that need no window, over a chain of telegrams of any size,
// carrying the current serial and the value model from one to the next: the header and the
// time stamp are read only inside the telegram, a block is stored only at its size, a
// complete set makes the 860-element container, and the next request always asks for a
// block 1..8 of the serial just read.
//
// Input: telegrams, each two length bytes (high first, modulo 1024) and that many bytes (fewer
// at the end of the input).
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/input_reader.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_store.h"
#include "plugins/ostrel/ostrel_telegram.h"

namespace {

constexpr int kMaxTelegrams = 32;
const std::size_t kSizes[8] = {19, 388, 60, 66, 90, 69, 65, 84};

} // namespace

namespace fuzz {

int OstrelDecoderTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    clsOstrelValues values;
    double current = 0;
    for (int n = 0; n < kMaxTelegrams && !in.empty(); ++n) {
        const std::size_t length = ((std::size_t(in.byte()) << 8) | in.byte()) % 1024;
        const Bytes t = in.bytes(length);

        const auto header = ostrel::ReadBlockHeader(t);
        const auto when = ostrel::ReadTimeStamp(t);
        if (!header || !when)
            continue;
        FUZZ_CHECK(when->isValid(), "a time stamp gave no moment");
        FUZZ_CHECK(header->serialNumber >= 0 && header->serialNumber <= 4294967295.0,
                   "a serial out of range");
        FUZZ_CHECK(std::size_t(header->offset) + 6 + 9 <= t.size(),
                   "the header was read past the time stamp");
        if (header->serialNumber != current)
            FUZZ_CHECK(values.DeleteDataArrays() == 0, "the blocks were not cleared");
        current = header->serialNumber;

        const std::int16_t N = header->block;
        if (N == 3) {
            const auto compatible = ostrel::CompatibilityByte(t, *header);
            if (!compatible || *compatible != 1)
                continue;
        }
        const std::int16_t status = N >= 1 && N <= 8 ? values.SetDataArray(t, N) : -1;
        if (status != 0) {
            FUZZ_CHECK(N < 1 || N > 8 || t.size() != kSizes[N - 1], "a block of its size was refused");
            continue;
        }
        FUZZ_CHECK(t.size() == kSizes[N - 1], "a block of another size was stored");
        if (N == 8 && values.CheckDataArrays(current) == 0)
            FUZZ_CHECK(ostrel::BuildStoreContainer(values).size() == ostrel::kStoreContainerSize,
                       "the container lost its size");

        const std::int16_t next = ostrel::NextBlock(N);
        FUZZ_CHECK(next >= 1 && next <= 8, "polling asked for no block");
        const Bytes request = ostrel::BuildRequest(std::uint8_t(next), current);
        FUZZ_CHECK(request.size() == 6 && request[1] == next, "no request for the serial just read");
        const std::size_t s = std::size_t(header->offset) + 2;
        FUZZ_CHECK(Bytes(request.begin() + 2, request.end()) ==
                       Bytes(t.begin() + std::ptrdiff_t(s), t.begin() + std::ptrdiff_t(s) + 4),
                   "the request went to another serial");
    }
    return 0;
}

} // namespace fuzz
