/*
 * Checks a stored telegram in stages. ReadTelegramHeader verifies the byte sum and reads the short
 * or long header. The device number then picks a family, and CheckFamily tests the length, the
 * optional CRC trailer and the time stamp in that order. CheckStoredTelegram folds these results
 * into Accepted, Unknown or Rejected.
 */
#include "link/telegram_check.h"

#include "link/device_families.h"
#include "link/mod_checksum.h"

#include <QDate>
#include <QTime>

namespace {
constexpr int kStampAndSum = 9; // seven time-stamp bytes and two sum bytes
}

bool ReadTelegramHeader(const Bytes& telegram, TelegramHeader& header) {
    if (!SumCheck(telegram))
        return false;
    // The header length counts the 02 start byte and the length byte(s); the device number is the
    // first byte after the header, so the array must be longer than the header.
    const bool longForm = telegram[1] == 0xFF;
    const int headerLength = longForm ? 4 : 2;
    if (telegram.size() <= std::size_t(headerLength))
        return false;
    header.headerLength = headerLength;
    header.payloadLength = longForm ? telegram[2] * 256 + telegram[3] : telegram[1];
    header.deviceNumber = telegram[std::size_t(headerLength)];
    return true;
}

bool IsKnownDeviceNumber(int deviceNumber) {
    return FindDeviceFamily(deviceNumber) != nullptr;
}

bool HasValidTimeStamp(const Bytes& telegram) {
    if (telegram.size() < std::size_t(kStampAndSum))
        return false;
    const std::size_t at = telegram.size() - kStampAndSum;
    // The year is century times 100 plus the year in the century, so bytes 20 and 24 give 2024; a
    // second byte above 99 is refused even when the sum would be a valid year.
    const int year = telegram[at] * 100 + telegram[at + 1];
    if (telegram[at + 1] > 99)
        return false;
    return QDate::isValid(year, telegram[at + 2], telegram[at + 3]) &&
           QTime::isValid(telegram[at + 4], telegram[at + 5], telegram[at + 6]);
}

FamilyCheck CheckFamily(const Bytes& telegram, const TelegramHeader& header) {
    const DeviceFamily* family = FindDeviceFamily(header.deviceNumber);
    if (!family)
        return FamilyCheck::UnknownDevice;
    // Without an announced length, the length byte must equal the size minus the header and the
    // nine stamp-and-sum bytes; for example, a 20-byte short-form telegram needs length 9.
    const int size = int(telegram.size());
    if (family->announcedLength != 0) {
        // This family's length byte says more than its frames hold (device 2: 173 for 171),
        // so the length byte is all there is to check.
        if (header.payloadLength != family->announcedLength || size < header.headerLength + kStampAndSum)
            return FamilyCheck::Length;
    } else if (header.payloadLength != size - header.headerLength - kStampAndSum) {
        return FamilyCheck::Length;
    }
    if (family->crcTrailer) {
        // CRC over the payload without its last two bytes, which hold it.
        const int last = size - 1 - kStampAndSum;
        if (last - header.headerLength < 1 || CrcCheck(telegram, header.headerLength, last) != 0)
            return FamilyCheck::Crc;
    }
    return HasValidTimeStamp(telegram) ? FamilyCheck::Passed : FamilyCheck::TimeStamp;
}

bool PassesFamilyChecks(const Bytes& telegram, const TelegramHeader& header) {
    return CheckFamily(telegram, header) == FamilyCheck::Passed;
}

const char* FamilyCheckText(FamilyCheck check) {
    switch (check) {
    case FamilyCheck::Passed:
        return "passed";
    case FamilyCheck::UnknownDevice:
        return "unknown device number";
    case FamilyCheck::Length:
        return "length";
    case FamilyCheck::Crc:
        return "CRC";
    case FamilyCheck::TimeStamp:
        return "time stamp";
    }
    // Reached only for a value outside the enum.
    return "?";
}

TelegramVerdict CheckStoredTelegram(const Bytes& telegram, TelegramHeader& header) {
    if (!ReadTelegramHeader(telegram, header))
        return TelegramVerdict::Rejected;
    if (!IsKnownDeviceNumber(header.deviceNumber))
        return TelegramVerdict::Unknown;
    return PassesFamilyChecks(telegram, header) ? TelegramVerdict::Accepted : TelegramVerdict::Rejected;
}
