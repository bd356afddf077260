#pragma once
// Multi-byte values of the device telegrams. Everything on the wire is big-endian: the
// first byte is the most significant.
#include "plugins/common/plugin_common_export.h"

#include <QString>
#include <cstdint>
#include <optional>

// Signed 16-bit: a * 256 + b, minus 65536 when a is 128 or more.
PLUGIN_COMMON_EXPORT std::int16_t Byte2Int(std::uint8_t a, std::uint8_t b);

// Unsigned 16-bit: a * 256 + b.
PLUGIN_COMMON_EXPORT std::uint16_t Byte2UInt(std::uint8_t a, std::uint8_t b);

// Unsigned 32-bit, exact for every value (serial numbers above 2^24 must not round).
PLUGIN_COMMON_EXPORT std::uint32_t Byte2ULong(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);

// The IEEE-754 single of the big-endian word n1..n4. Infinities and not-a-number (exponent
// field 255) do not fit a value and give no result: that is the overflow the caller sees.
PLUGIN_COMMON_EXPORT std::optional<float> Byte2Float(std::uint8_t n1, std::uint8_t n2, std::uint8_t n3,
                                                     std::uint8_t n4);

// Text of (Bereich / Aufloesung) * n, computed in single precision, formatted "##0.00" with
// the locale's decimal separator. No result for Aufloesung 0 (division by zero).
PLUGIN_COMMON_EXPORT std::optional<QString> Spannung(float n, float Bereich, float Aufloesung);

// "0x" and two upper-case hex digits per byte, first byte first: IntHexStr(10, 255) is "0x0AFF".
PLUGIN_COMMON_EXPORT QString IntHexStr(std::uint8_t n1, std::uint8_t n2);
PLUGIN_COMMON_EXPORT QString LongHexStr(std::uint8_t n1, std::uint8_t n2, std::uint8_t n3, std::uint8_t n4);
