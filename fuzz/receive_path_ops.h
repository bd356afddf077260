#pragma once
// The steps of the receive_path fuzz target, one input byte each (taken modulo kOpCount),
// with their operands after them.
#include <cstdint>

namespace fuzz {

enum ReceiveOp : std::uint8_t {
    kOpFeed,          // n, n bytes: they arrive and the receive event runs
    kOpFeedRepeated,  // n, n bytes, k: the n bytes k times in one go, then the receive event
    kOpArriveQuietly, // n, n bytes: they arrive, the receive event has not run yet
    kOpQuietTimeOver, // the 200 ms quiet time expires
    kOpRead,          // read() called directly
    kOpReset,         // reset()
    kOpLastSent,      // n, n bytes: the last frame sent
    kOpClose,         // the port closes (pending bytes are gone)
    kOpOpen,          // the port opens again
    kOpClock,         // 7 bytes: century, year, month, day, hour, minute, second of the clock
    kOpCount
};

} // namespace fuzz
