#pragma once
// The dispatcher's checks on a stored telegram (frame without its sum, seven time-stamp
// bytes, new sum): byte sum, header, length per device number, CRC-16 for devices 7 and
// 10, and a time stamp that can be a real date. Pure code: bytes in, verdict out.
#include "link/bytes.h"

#include <cstdint>

enum class TelegramVerdict {
    Accepted, // a known device number and every check passed
    Unknown,  // sum and header fine, but no family serves this device number
    Rejected, // a check failed: drop without a trace
};

struct TelegramHeader {
    int deviceNumber = -1;
    int headerLength = 0;  // 2 short form, 4 long form
    int payloadLength = 0; // as the length byte(s) say
};

// Sum and header only; false when the sum is wrong or the array too short for its header.
bool ReadTelegramHeader(const Bytes& telegram, TelegramHeader& header);

// True for the device numbers that have a family of their own (1, 2, 5 to 10, 12).
bool IsKnownDeviceNumber(int deviceNumber);

// The checks after the header, in order: length (device 2: length byte 173), CRC-16 for 7
// and 10, time stamp. The first that fails is the result.
enum class FamilyCheck { Passed, UnknownDevice, Length, Crc, TimeStamp };
FamilyCheck CheckFamily(const Bytes& telegram, const TelegramHeader& header);
bool PassesFamilyChecks(const Bytes& telegram, const TelegramHeader& header);
// A word for developer diagnostics ("length", "CRC").
const char* FamilyCheckText(FamilyCheck check);

// All checks in the dispatcher's order.
TelegramVerdict CheckStoredTelegram(const Bytes& telegram, TelegramHeader& header);

// The seven time-stamp bytes before the sum: century, year, month, day, hour, minute,
// second must form a real date and time.
bool HasValidTimeStamp(const Bytes& telegram);
