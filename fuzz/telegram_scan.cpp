// The frame scanner and the telegram checks, each against a plain reference written from the
// frame rules (the device-family table): both must find the same frame and give the same
// verdict. A frame the scanner finds, stamped, must pass the dispatcher's length check, and a
// frame the framer builds must be found.
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/input_reader.h"
#include "link/device_families.h"
#include "link/mod_checksum.h"
#include "link/stored_telegram.h"
#include "link/telegram_check.h"
#include "link/telegram_frame.h"

#include <QDateTime>

namespace {

constexpr std::int64_t kStampAndSum = 9;

const DeviceFamily* familyRow(int deviceNumber) {
    for (const DeviceFamily& f : DeviceFamilies()) {
        if (f.deviceNumber == deviceNumber)
            return &f;
    }
    return nullptr;
}

bool accepted(int deviceNumber, std::int64_t frameSize) {
    const DeviceFamily* f = familyRow(deviceNumber);
    if (!f)
        return false;
    return f->frameSize != 0 ? frameSize == f->frameSize : frameSize >= f->minFrameSize;
}

std::int64_t plainSum(const Bytes& b, std::int64_t from, std::int64_t to) {
    std::int64_t sum = 0;
    for (std::int64_t i = from; i < to; ++i)
        sum += b[std::size_t(i)];
    return sum;
}

struct Found {
    std::int32_t result = kScanNoFrame;
    std::int32_t last = 0;
};

// Every position from the fourth-last byte back to the first; the first that holds a whole
// frame with a right sum and an accepted size for its device number wins.
Found referenceScan(const Bytes& b) {
    const std::int64_t size = std::int64_t(b.size());
    if (size < 4)
        return {kScanTooShort, 0};
    for (std::int64_t pos = size - 4; pos >= 0; --pos) {
        if (b[std::size_t(pos)] != 0x02)
            continue;
        std::int64_t header = 2;
        std::int64_t n = b[std::size_t(pos + 1)];
        if (n == 0xFF) {
            header = 4;
            n = std::int64_t(b[std::size_t(pos + 2)]) * 256 + b[std::size_t(pos + 3)];
        } else {
            // A family that announces more than it sends, alone in the buffer.
            for (const DeviceFamily& f : DeviceFamilies()) {
                if (f.announcedLength != 0 && n == f.announcedLength && size == f.frameSize &&
                    b[2] == f.deviceNumber)
                    n = f.frameSize - 4;
            }
        }
        const std::int64_t frameSize = header + n + 2;
        if (pos + frameSize > size)
            continue;
        const std::int64_t end = pos + frameSize;
        const std::int64_t stored = std::int64_t(b[std::size_t(end - 2)]) * 256 + b[std::size_t(end - 1)];
        if (plainSum(b, pos, end - 2) != stored)
            continue;
        if (!accepted(b[std::size_t(pos + header)], frameSize))
            continue;
        return {std::int32_t(pos), std::int32_t(end - 1)};
    }
    return {kScanNoFrame, 0};
}

std::uint16_t plainCrc(const Bytes& b, std::int64_t from, std::int64_t to) {
    std::uint16_t crc = 0;
    for (std::int64_t i = from; i < to; ++i) {
        crc = std::uint16_t(crc ^ (b[std::size_t(i)] << 8));
        for (int k = 0; k < 8; ++k)
            crc = std::uint16_t((crc & 0x8000u) ? (crc << 1) ^ 0x1021u : crc << 1);
    }
    return crc;
}

bool realDate(int century, int yearInCentury, int month, int day, int hour, int minute, int second) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = century * 100 + yearInCentury;
    if (yearInCentury > 99 || year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const int days = month == 2 && leap ? 29 : kDays[month - 1];
    return day <= days && hour < 24 && minute < 60 && second < 60;
}

struct Checked {
    TelegramVerdict verdict = TelegramVerdict::Rejected;
    FamilyCheck check = FamilyCheck::Passed; // meaningful once the header is read
    bool headerRead = false;
    TelegramHeader header;
};

// The dispatcher's checks written out: sum, header, device number, length (the announced
// length for the family that announces one), CRC-16 over the payload before its trailer,
// a real date and time in the seven bytes before the sum.
Checked referenceCheck(const Bytes& t) {
    Checked c;
    const std::int64_t size = std::int64_t(t.size());
    if (size < 4)
        return c;
    if (plainSum(t, 0, size - 2) != std::int64_t(t[std::size_t(size - 2)]) * 256 + t[std::size_t(size - 1)])
        return c;
    const bool longForm = t[1] == 0xFF;
    const std::int64_t header = longForm ? 4 : 2;
    if (size <= header)
        return c;
    c.headerRead = true;
    c.header.headerLength = int(header);
    c.header.payloadLength = longForm ? t[2] * 256 + t[3] : t[1];
    c.header.deviceNumber = t[std::size_t(header)];
    const DeviceFamily* f = familyRow(c.header.deviceNumber);
    if (!f) {
        c.verdict = TelegramVerdict::Unknown;
        c.check = FamilyCheck::UnknownDevice;
        return c;
    }
    const bool lengthRight = f->announcedLength != 0 ? c.header.payloadLength == f->announcedLength &&
                                                           size >= header + kStampAndSum
                                                     : c.header.payloadLength == size - header - kStampAndSum;
    if (!lengthRight) {
        c.check = FamilyCheck::Length;
        return c;
    }
    if (f->crcTrailer) {
        // Positions are 16-bit: a longer telegram cannot be checked.
        const std::int64_t last = size - 1 - kStampAndSum;
        const bool crcRight = size <= 32767 && last - header >= 1 &&
                              plainCrc(t, header, last - 1) ==
                                  std::int64_t(t[std::size_t(last - 1)]) * 256 + t[std::size_t(last)];
        if (!crcRight) {
            c.check = FamilyCheck::Crc;
            return c;
        }
    }
    const std::size_t at = std::size_t(size - kStampAndSum);
    if (!realDate(t[at], t[at + 1], t[at + 2], t[at + 3], t[at + 4], t[at + 5], t[at + 6])) {
        c.check = FamilyCheck::TimeStamp;
        return c;
    }
    c.check = FamilyCheck::Passed;
    c.verdict = TelegramVerdict::Accepted;
    return c;
}

void compareChecks(const Bytes& telegram) {
    const Checked expected = referenceCheck(telegram);
    TelegramHeader header;
    const TelegramVerdict verdict = CheckStoredTelegram(telegram, header);
    FUZZ_CHECK(verdict == expected.verdict, "CheckStoredTelegram differs from the reference checks");
    TelegramHeader read;
    FUZZ_CHECK(ReadTelegramHeader(telegram, read) == expected.headerRead, "ReadTelegramHeader differs");
    if (!expected.headerRead)
        return;
    FUZZ_CHECK(read.deviceNumber == expected.header.deviceNumber &&
                   read.headerLength == expected.header.headerLength &&
                   read.payloadLength == expected.header.payloadLength,
               "telegram header differs from the reference");
    FUZZ_CHECK(CheckFamily(telegram, read) == expected.check, "CheckFamily gives another reason");
}

} // namespace

namespace fuzz {

int TelegramScanTarget(const std::uint8_t* data, std::size_t size) {
    const Bytes buffer(data, data + size);

    // The scanner against the reference; first and last stay untouched without a frame.
    std::int32_t first = -7;
    std::int32_t last = -7;
    const std::int32_t result = TelegramScan(buffer, first, last);
    const Found expected = referenceScan(buffer);
    FUZZ_CHECK(result == expected.result, "TelegramScan finds another frame than the reference");
    if (result >= 0) {
        FUZZ_CHECK(first == result && last == expected.last, "TelegramScan reports another frame end");
    } else {
        FUZZ_CHECK(first == -7 && last == -7, "TelegramScan wrote first/last without a frame");
    }

    // The input as a stored telegram.
    compareChecks(buffer);

    // The frame found, stamped as the receive path does: the checks agree, and only a CRC or the
    // announced length can still turn it away.
    if (result >= 0) {
        const Bytes frame(buffer.begin() + first, buffer.begin() + last + 1);
        Bytes stored;
        if (StampFrame(frame, QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)), stored)) {
            compareChecks(stored);
            TelegramHeader header;
            CheckStoredTelegram(stored, header);
            const DeviceFamily* f = FindDeviceFamily(header.deviceNumber);
            FUZZ_CHECK(f != nullptr, "a frame of an unknown device number was found");
            const FamilyCheck check = CheckFamily(stored, header);
            FUZZ_CHECK(check == FamilyCheck::Passed || (check == FamilyCheck::Crc && f->crcTrailer) ||
                           (check == FamilyCheck::Length && f->announcedLength != 0),
                       "a frame the scanner accepts fails the dispatcher's checks");
        }
    }

    // The input as a payload: what the framer builds is found behind any bytes.
    InputReader in(data, size);
    const bool withCrc = in.byte() & 1;
    const Bytes payload = in.rest();
    const std::int64_t n = std::int64_t(payload.size()) + (withCrc ? 2 : 0);
    const std::uint16_t crc = plainCrc(payload, 0, std::int64_t(payload.size()));
    const std::int64_t frameSum = 2 + (n <= 254 ? n : 0xFF + n / 256 + n % 256) +
                                  plainSum(payload, 0, std::int64_t(payload.size())) +
                                  (withCrc ? crc / 256 + crc % 256 : 0);
    Bytes frame;
    const bool built = BuildSendFrame(payload, withCrc, frame);
    FUZZ_CHECK(built == (n <= 32762 && frameSum <= 65535),
               "BuildSendFrame refuses a frame that fits, or builds one that does not");
    if (!built)
        return 0;
    FUZZ_CHECK(std::int64_t(frame.size()) == n + (n <= 254 ? 4 : 6) && frame[0] == 0x02 && SumCheck(frame),
               "BuildSendFrame built a frame of the wrong shape");
    FUZZ_CHECK(!withCrc || std::int64_t(frame[frame.size() - 4]) * 256 + frame[frame.size() - 3] == crc,
               "BuildSendFrame appended another CRC-16");
    if (!payload.empty() && accepted(payload[0], std::int64_t(frame.size()))) {
        Bytes behind(data, data + size);
        behind.insert(behind.end(), frame.begin(), frame.end());
        std::int32_t f = 0;
        std::int32_t l = 0;
        FUZZ_CHECK(TelegramScan(behind, f, l) >= std::int32_t(size),
                   "a framed payload behind other bytes is missed");
    }
    return 0;
}

} // namespace fuzz
