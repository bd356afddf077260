/*
 * Builds send frames and finds received ones. BuildSendFrame optionally appends a CRC-16 trailer,
 * picks the short or long header and closes with the byte sum. TelegramScan walks the buffer
 * backwards from the last possible start byte and takes the first candidate whose sum and device
 * frame size both check, which is the frame that starts last.
 */
#include "link/telegram_frame.h"

#include "link/device_families.h"
#include "link/mod_checksum.h"

namespace {
// The largest payload the framer accepts, CRC trailer included.
constexpr std::size_t kMaxFramedPayload = 32762;
} // namespace

void ULong2Byte(std::int32_t value, std::uint8_t& hi, std::uint8_t& lo) {
    if (value < 0 || value > 65535)
        return;
    hi = static_cast<std::uint8_t>(value / 256);
    lo = static_cast<std::uint8_t>(value % 256);
}

bool IsAcceptedFrameSize(std::uint8_t deviceNumber, std::int64_t frameSize) {
    const DeviceFamily* family = FindDeviceFamily(deviceNumber);
    if (!family)
        return false;
    if (family->frameSize == 0)
        return frameSize >= family->minFrameSize;
    return frameSize == family->frameSize;
}

bool BuildSendFrame(const Bytes& payloadIn, bool createCrc, Bytes& frame) {
    frame.clear();
    Bytes payload = payloadIn;
    if (createCrc) {
        if (payload.size() + 2 > kMaxFramedPayload)
            return false;
        payload.push_back(0);
        payload.push_back(0);
        // The two zeros are placeholders; CrcAppend writes the CRC of all earlier payload bytes
        // into them.
        if (CrcAppend(payload, 0, int(payload.size()) - 1) != 0)
            return false;
    }
    const std::size_t n = payload.size();
    if (n > kMaxFramedPayload)
        return false;
    Bytes out;
    out.reserve(n + 6);
    out.push_back(0x02);
    // A length of 254 still fits the short form; 255 switches to FF plus two length bytes, so a
    // length of 300 becomes FF 01 2C.
    if (n <= 254) {
        out.push_back(static_cast<std::uint8_t>(n));
    } else {
        std::uint8_t hi = 0, lo = 0;
        ULong2Byte(std::int32_t(n), hi, lo);
        out.push_back(0xFF);
        out.push_back(hi);
        out.push_back(lo);
    }
    out.insert(out.end(), payload.begin(), payload.end());
    out.push_back(0);
    out.push_back(0);
    if (!SumAppend(out))
        return false;
    frame = std::move(out);
    return true;
}

std::int32_t TelegramScan(const Bytes& buffer, std::int32_t& first, std::int32_t& last) {
    const std::size_t size = buffer.size();
    if (size < 4)
        return kScanTooShort;
    if (size > 0x7FFFFFF0u)
        return kScanFailure;

    // prefix[i] = sum of buffer[0..i-1]; a frame's sum check is then two look-ups.
    std::vector<std::int64_t> prefix(size + 1, 0);
    for (std::size_t i = 0; i < size; ++i)
        prefix[i + 1] = prefix[i] + buffer[i];

    const std::int64_t lastPos = std::int64_t(size) - 1;
    // Starts 3 before the end, because a start byte needs at least a length byte and two sum bytes
    // after it.
    for (std::int64_t pos = lastPos - 3; pos >= 0; --pos) {
        const std::size_t p = std::size_t(pos);
        if (buffer[p] != 0x02)
            continue;
        std::int64_t header = 2;
        std::int64_t n = 0;
        std::int64_t frameSize = 0;
        if (buffer[p + 1] == 0xFF) {
            header = 4;
            n = std::int64_t(buffer[p + 2]) * 256 + buffer[p + 3];
            frameSize = n + 6;
        } else {
            n = buffer[p + 1];
            // A family that announces more than it sends (device 2: 173 for 171) is
            // corrected only when the buffer holds exactly one such frame.
            if (const DeviceFamily* f = FindDeviceFamily(buffer[2]);
                f && f->announcedLength != 0 && size == std::size_t(f->frameSize) && n == f->announcedLength)
                n = f->frameSize - 4;
            // The short form adds 02, the length byte and two sum bytes; the long form adds two
            // more length bytes, hence n + 6 above.
            frameSize = n + 4;
        }
        const std::int64_t frameLast = pos + frameSize - 1;
        if (frameLast > lastPos)
            continue;
        // Sums pos..frameLast-2 from the prefix table; for example, a frame from 10 to 20 sums
        // bytes 10..18 as prefix[19] minus prefix[10].
        const std::int64_t sum = prefix[std::size_t(frameLast - 1)] - prefix[p];
        const std::int64_t stored =
            std::int64_t(buffer[std::size_t(frameLast - 1)]) * 256 + buffer[std::size_t(frameLast)];
        if (sum != stored)
            continue;
        // The device number is the first payload byte, at pos + header.
        if (!IsAcceptedFrameSize(buffer[std::size_t(pos + header)], frameSize))
            continue;
        first = std::int32_t(pos);
        last = std::int32_t(frameLast);
        return std::int32_t(pos);
    }
    return kScanNoFrame;
}
