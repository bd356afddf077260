#include "plugins/ostrel/ostrel_telegram.h"

#include "plugins/common/byte_conversions.h"

#include <cmath>

namespace ostrel {

namespace {

// Seven time-stamp bytes and the two sum bytes close every stored telegram.
constexpr std::size_t kTrailer = 9;

} // namespace

std::optional<BlockHeader> ReadBlockHeader(const Bytes& t) {
    if (t.size() < 2)
        return std::nullopt;
    const int h = t[1] == 255 ? 4 : 2;
    // Device number, block number and four serial bytes, all before the time stamp.
    if (t.size() < std::size_t(h) + 6 + kTrailer)
        return std::nullopt;
    const std::size_t s = std::size_t(h) + 2;
    return BlockHeader{h, std::int16_t(t[std::size_t(h) + 1]),
                       double(Byte2ULong(t[s], t[s + 1], t[s + 2], t[s + 3]))};
}

std::optional<QDateTime> ReadTimeStamp(const Bytes& t) {
    if (t.size() < kTrailer)
        return std::nullopt;
    const std::size_t at = t.size() - kTrailer;
    for (std::size_t i = at; i < at + 7; ++i) {
        // Each byte is written with two digits; a third digit makes no date.
        if (t[i] > 99)
            return std::nullopt;
    }
    const QDate date(t[at] * 100 + t[at + 1], t[at + 2], t[at + 3]);
    const QTime time(t[at + 4], t[at + 5], t[at + 6]);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

std::optional<std::uint8_t> CompatibilityByte(const Bytes& t, const BlockHeader& header) {
    const std::size_t at = std::size_t(header.offset) + 8;
    if (t.size() < kTrailer || at >= t.size() - kTrailer)
        return std::nullopt;
    return t[at];
}

std::int16_t NextBlock(std::int16_t received) {
    if (received >= 0 && received <= 7)
        return std::int16_t(received + 1);
    if (received == 8)
        return 4;
    return 1;
}

Bytes BuildRequest(std::uint8_t code, double serialNumber) {
    Bytes payload{7, code, 0, 0, 0, 0};
    if (valuemodel::ULong2Byte(SerialText(serialNumber), payload[2], payload[3], payload[4], payload[5]) != 0)
        return {};
    return payload;
}

QString SerialText(double serialNumber) {
    if (!std::isfinite(serialNumber))
        return QString();
    return QString::number(serialNumber, 'f', 0);
}

} // namespace ostrel
