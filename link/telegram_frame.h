#pragma once
// The frame format of the serial line, the accepted frame size per device number, the
// framer's steps, and the scanner that finds the last valid frame in a receive burst.
//
// Short form (payload n <= 254): 02, n, payload, sum hi, sum lo.
// Long form (n >= 255):          02, FF, n hi, n lo, payload, sum hi, sum lo.
#include "link/bytes.h"

#include <cstdint>

// Splits 0..65535 into its two bytes; any other value leaves hi and lo unchanged.
void ULong2Byte(std::int32_t value, std::uint8_t& hi, std::uint8_t& lo);

// True when a frame of this device number and size (on the line, 02 to the last sum
// byte) is one the scanner accepts.
bool IsAcceptedFrameSize(std::uint8_t deviceNumber, std::int64_t frameSize);

// The framing steps of the send path: optional CRC-16 trailer over the whole payload,
// short or long form, byte sum. False (frame left empty) when the frame cannot be built:
// payload with trailer over 32762 bytes, or a byte sum above 65535.
bool BuildSendFrame(const Bytes& payload, bool createCrc, Bytes& frame);

// Scan results other than a position.
enum TelegramScanResult : std::int32_t {
    kScanTooShort = -1, // fewer than 4 bytes
    kScanNoFrame = -2,  // no valid frame
    kScanFailure = -3,  // anything else
};

// Finds the valid frame that starts last in the buffer. Returns its first position and
// sets first/last to its first and last byte; otherwise returns a negative result and
// leaves first/last untouched.
std::int32_t TelegramScan(const Bytes& buffer, std::int32_t& first, std::int32_t& last);
