#pragma once
// A device of number 7 (Ostrel), which sends a data block only when asked for it: it answers
// the host's probe (a read of block 1 for serial 0) with its block 1, and every read request
// for its own serial with that block. Commands and requests for other serials get no answer;
// a request with a wrong CRC-16 is ignored, as a device does.
#include "link/bytes.h"

#include <cstdint>
#include <optional>

namespace devsim {

class OstrelDevice {
public:
    static constexpr std::uint32_t kDefaultSerial = 258;

    explicit OstrelDevice(std::uint32_t serial = kDefaultSerial) : serial_(serial) {}

    std::uint32_t serial() const { return serial_; }

    // The frame of data block 1..8 (02, length, 7, block, serial, data, CRC-16, sum); empty for
    // another number. Block 3 says the device is compatible; blocks 2 and 4 carry plausible
    // limits and settings, the rest zeros.
    Bytes BlockFrame(int block) const;

    // The answer to a received frame, if any.
    std::optional<Bytes> Answer(const Bytes& frame) const;

private:
    std::uint32_t serial_;
};

} // namespace devsim
