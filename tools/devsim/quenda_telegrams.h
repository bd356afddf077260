#pragma once
// Device number 10 as the service program Quenda sees it: five data blocks, each a frame with a
// CRC-16 trailer (block 5 in the long form), sent in answer to the search probe and to read
// requests.
#include "link/bytes.h"

#include <cstdint>
#include <optional>

namespace devsim {

// The serial number devsim's device 10 reports.
constexpr std::uint32_t kQuendaSerial = 100234;

// Block 1..5 of the device with this serial: 0A, the block, the serial (high byte first), the
// block's data (zeros), the CRC-16; framed (12, 195, 204, 47 and 414 bytes on the line).
Bytes QuendaBlockFrame(int block, std::uint32_t serial);

// What the device answers to a received frame: block 1 to the search probe (0A 01 and serial 0)
// and to a block-1 request with its own serial, blocks 2 to 5 to read requests with its serial.
// Nothing for anything else (wrong CRC, another device, write commands).
std::optional<Bytes> QuendaAnswer(const Bytes& frame, std::uint32_t serial);

} // namespace devsim
