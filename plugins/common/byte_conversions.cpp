#include "plugins/common/byte_conversions.h"

#include "plugins/common/format_pattern.h"

#include <cmath>

std::int16_t Byte2Int(std::uint8_t a, std::uint8_t b) {
    const int v = a * 256 + b;
    return static_cast<std::int16_t>(a >= 128 ? v - 65536 : v);
}

std::uint16_t Byte2UInt(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint16_t>(a * 256 + b);
}

std::uint32_t Byte2ULong(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return (std::uint32_t{a} << 24) | (std::uint32_t{b} << 16) | (std::uint32_t{c} << 8) | std::uint32_t{d};
}

std::optional<float> Byte2Float(std::uint8_t n1, std::uint8_t n2, std::uint8_t n3, std::uint8_t n4) {
    const bool negative = (n1 & 0x80) != 0;
    const int exponent = ((n1 & 0x7F) << 1) | (n2 >> 7);
    const std::uint32_t mantissa = (std::uint32_t{n2 & 0x7Fu} << 16) | (std::uint32_t{n3} << 8) | n4;
    if (exponent == 255)
        return std::nullopt;
    const double fraction = static_cast<double>(mantissa) / 8388608.0; // 2^23
    double magnitude;
    if (exponent == 0)
        magnitude = std::ldexp(fraction, -126);
    else
        magnitude = std::ldexp(1.0 + fraction, exponent - 127);
    return static_cast<float>(negative ? -magnitude : magnitude);
}

std::optional<QString> Spannung(float n, float Bereich, float Aufloesung) {
    if (Aufloesung == 0.0f)
        return std::nullopt;
    const float value = (Bereich / Aufloesung) * n;
    return FormatPattern(value, u"##0.00");
}

namespace {
QString hexByte(std::uint8_t b) {
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString IntHexStr(std::uint8_t n1, std::uint8_t n2) {
    return QStringLiteral("0x") + hexByte(n1) + hexByte(n2);
}

QString LongHexStr(std::uint8_t n1, std::uint8_t n2, std::uint8_t n3, std::uint8_t n4) {
    return QStringLiteral("0x") + hexByte(n1) + hexByte(n2) + hexByte(n3) + hexByte(n4);
}
