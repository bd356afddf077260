#pragma once
// The byte conversions as the value models of Ostrel and Quenda offer them, as members of their
// classes and with the result types those classes give them. Both inherit them from here.
#include "plugins/common/byte_conversions.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

struct ValueModelConversions {
    static float Byte2Int(std::uint8_t hi, std::uint8_t lo) { return ::Byte2Int(hi, lo); }
    static float Byte2UInt(std::uint8_t hi, std::uint8_t lo) { return ::Byte2UInt(hi, lo); }
    static double Byte2ULong(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4) {
        return ::Byte2ULong(b1, b2, b3, b4);
    }
    static QString IntHexStr(std::uint8_t b1, std::uint8_t b2) { return ::IntHexStr(b1, b2); }
    static QString LongHexStr(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4) {
        return ::LongHexStr(b1, b2, b3, b4);
    }
    static std::optional<float> Byte2Float(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                                           std::uint8_t b4) {
        return ::Byte2Float(b1, b2, b3, b4);
    }
    static QString Byte2Bit8(std::uint8_t b) { return ::Byte2Bit8(b); }
    static QString Byte2Bit16(std::uint8_t b1, std::uint8_t b2, QStringView separator) {
        return ::Byte2Bit16(b1, b2, separator);
    }
    static float Byte2SByte(std::uint8_t b) { return ::Byte2SByte(b); }
    static std::int16_t UInt2Byte(std::int32_t value, std::uint8_t& hi, std::uint8_t& lo) {
        return valuemodel::UInt2Byte(value, hi, lo);
    }
    static std::int16_t ULong2Byte(const QString& text, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3,
                                   std::uint8_t& b4) {
        return valuemodel::ULong2Byte(text, b1, b2, b3, b4);
    }
};
