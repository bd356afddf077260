#pragma once
// CRC-16 (polynomial 0x1021, initial 0, not reflected: "XMODEM") and the 16-bit byte sum
// that every frame on the line carries. Both programs use these, so they agree on every
// checksum byte. Positions are inclusive indexes into the array.
#include "link/bytes.h"

#include <array>
#include <cstdint>

// The CRC table; built on first use and never changed afterwards.
const std::array<std::uint16_t, 256>& CrcTable();
void InitCrcTable();

// Advances the register (crcHi, crcLo) by one byte. 0, or -1 on failure.
std::int16_t CrcStep(std::uint8_t b, std::uint8_t& crcHi, std::uint8_t& crcLo);

// CRC over first..last-2 compared with the trailer at last-1 (high) and last (low).
// 0 right, 1 high byte wrong, 2 low byte wrong, 3 both wrong, -1 any failure.
std::int16_t CrcCheck(const Bytes& data, int first, int last);

// Writes the CRC over first..last-2 to last-1 and last. 0, or -1 (nothing written).
std::int16_t CrcAppend(Bytes& data, int first, int last);

// True when the last two bytes hold the plain (unreduced) sum of all bytes before them.
bool SumCheck(const Bytes& data);

// Writes the sum of all bytes before the last two into them. Arrays of fewer than 3 bytes
// are left alone (true). A sum above 65535 does not fit: nothing is written, false.
bool SumAppend(Bytes& data);
