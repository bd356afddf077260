#pragma once
// Multi-byte values of the device telegrams. Everything on the wire is big-endian: the
// first byte is the most significant.
#include "plugins/common/plugin_common_export.h"

#include <QString>
#include <QStringView>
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

// What a window, report or log shows in place of a value the device sent without one (a float
// with exponent field 255): "#". The rest of the update goes on around it.
PLUGIN_COMMON_EXPORT QString NotReadableText();

// Text of (Bereich / Aufloesung) * n, computed in single precision, formatted "##0.00" with
// the locale's decimal separator. No result for Aufloesung 0 (division by zero).
PLUGIN_COMMON_EXPORT std::optional<QString> Spannung(float n, float Bereich, float Aufloesung);

// "0x" and two upper-case hex digits per byte, first byte first: IntHexStr(10, 255) is "0x0AFF".
PLUGIN_COMMON_EXPORT QString IntHexStr(std::uint8_t n1, std::uint8_t n2);
PLUGIN_COMMON_EXPORT QString LongHexStr(std::uint8_t n1, std::uint8_t n2, std::uint8_t n3, std::uint8_t n4);

// Signed 8-bit: b, minus 256 when b is 128 or more.
PLUGIN_COMMON_EXPORT std::int8_t Byte2SByte(std::uint8_t b);

// The eight bits of b as "1" and "0", bit 7 first: Byte2Bit8(0xA5) is "10100101".
PLUGIN_COMMON_EXPORT QString Byte2Bit8(std::uint8_t b);

// The bits of n1, the separator, the bits of n2: Byte2Bit16(0x12, 0x34, u".") is
// "00010010.00110100".
PLUGIN_COMMON_EXPORT QString Byte2Bit16(std::uint8_t n1, std::uint8_t n2, QStringView separator);

// The encoders of the value models (device 7 and the service program), with their status:
// 0 done, -2 a value out of range or a text that is no number (the bytes stay as they were).
// They live in their own namespace because the framer in link/ has a ULong2Byte of its own
// (0..65535 into two bytes); the two are different procedures and must never become one
// overload set, so never pull this namespace in with a using-directive.
namespace valuemodel {

// 0..65535 into its high and low byte: 258 gives 01 02.
PLUGIN_COMMON_EXPORT std::int16_t UInt2Byte(std::int32_t value, std::uint8_t& hi, std::uint8_t& lo);

// A serial number typed as text into four bytes, first byte most significant. The text must
// pass the locale's number test (blanks around, a sign, the locale's group and decimal
// separators, an exponent); its value is then read locale-independently up to the first
// character that cannot continue it, and a fraction is dropped: "255.9" gives 00 00 00 FF.
// Values below 0 or above 4294967295 give -2.
PLUGIN_COMMON_EXPORT std::int16_t ULong2Byte(const QString& text, std::uint8_t& b1, std::uint8_t& b2,
                                             std::uint8_t& b3, std::uint8_t& b4);

// A number typed into a text box, as the locale reads it: the text must pass the same number
// test as ULong2Byte's, and its value is then read with the locale's group and decimal
// separators ("1.234,5" in German is 1234.5). No value for a text that is no number.
PLUGIN_COMMON_EXPORT std::optional<double> NumericValue(const QString& text);

} // namespace valuemodel
