/*
 * Runs stored telegrams through CheckStoredTelegram: a table of intact and damaged telegrams per
 * device with the expected verdict and device number, then short and random arrays that must not
 * be accepted or make the check fault. Each damaged telegram except the bad-sum one gets its sum
 * recomputed, so only the named defect is wrong.
 */
#include "link/telegram_check.h"
#include "testsupport/telegram_builders.h"

#include <gtest/gtest.h>

using namespace hosttest;

TEST(TelegramCheck, VerdictsByDeviceAndDamage) {
    Bytes badCrc = StoredOfDevice(7, 20);
    badCrc[badCrc.size() - 10] ^= 0x01; // CRC low byte
    SumAppend(badCrc);                  // the sum is right again: only the CRC is wrong
    // Flipping the last byte breaks only the sum.
    Bytes badSum = StoredOfDevice(12, 279);
    badSum.back() ^= 1;
    Bytes badStamp = StoredOfDevice(12, 279);
    badStamp[badStamp.size() - 7] = 13; // month 13
    SumAppend(badStamp);
    // Raising the length's low byte makes the header disagree with the real size.
    Bytes wrongLength = StoredOfDevice(12, 279);
    wrongLength[3] += 1; // long form: low byte of the length
    SumAppend(wrongLength);

    struct Case {
        const char* name;
        Bytes telegram;
        TelegramVerdict verdict;
        int device;
    };
    // Device 2 is accepted with a length byte of 173, two more than its 171 payload bytes, and
    // rejected with 171; devices 0, 3 and 11 have no family and give Unknown.
    const Case cases[] = {
        {"device 12", StoredOfDevice(12, 279), TelegramVerdict::Accepted, 12},
        {"device 2, length byte 173", StoredDevice2(173), TelegramVerdict::Accepted, 2},
        {"device 2, length byte 171", StoredDevice2(171), TelegramVerdict::Rejected, 2},
        {"device 7, right CRC", StoredOfDevice(7, 20), TelegramVerdict::Accepted, 7},
        {"device 7, wrong CRC", badCrc, TelegramVerdict::Rejected, 7},
        {"device 10, right CRC", StoredOfDevice(10, 40), TelegramVerdict::Accepted, 10},
        {"long form (device 7, 300 bytes)", StoredOfDevice(7, 300), TelegramVerdict::Accepted, 7},
        {"wrong sum", badSum, TelegramVerdict::Rejected, -1},
        {"impossible time stamp", badStamp, TelegramVerdict::Rejected, 12},
        {"length byte disagrees", wrongLength, TelegramVerdict::Rejected, 12},
        {"device 3", StoredOfDevice(3, 10), TelegramVerdict::Unknown, 3},
        {"device 0", StoredOfDevice(0, 10), TelegramVerdict::Unknown, 0},
        {"device 11", StoredOfDevice(11, 10), TelegramVerdict::Unknown, 11},
        {"too short", Bytes{0x02, 0x00}, TelegramVerdict::Rejected, -1},
        {"empty", Bytes{}, TelegramVerdict::Rejected, -1},
    };
    for (const Case& c : cases) {
        TelegramHeader header;
        EXPECT_EQ(CheckStoredTelegram(c.telegram, header), c.verdict) << c.name;
        // A device of -1 marks cases whose header number is not compared.
        if (c.device >= 0) {
            EXPECT_EQ(header.deviceNumber, c.device) << c.name;
        }
    }
}

TEST(TelegramCheck, ShortTelegramsOfKnownDevicesNeverReadPastTheEnd) {
    // A sum-correct array that claims a known device but is far too short.
    for (std::size_t n = 4; n < 14; ++n) {
        for (std::uint8_t device : {2, 7, 10, 12}) {
            Bytes t(n, 0);
            t[0] = 0x02;
            // n is at least 4 here, so the length byte is always 1.
            t[1] = std::uint8_t(n > 2 ? 1 : 0);
            t[2] = device;
            SumAppend(t);
            TelegramHeader header;
            EXPECT_NE(CheckStoredTelegram(t, header), TelegramVerdict::Accepted) << n << " " << int(device);
        }
    }
}

TEST(TelegramCheck, ArbitraryBytesNeverReadOutOfBounds) {
    // Random arrays, many with a right sum, through the checks.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return std::uint8_t(seed >> 24);
    };
    // 5000 arrays of 0 to 63 bytes; even rounds start with 0x00 or 0x02 and get a right sum. The
    // verdict is not checked: the run only has to finish without a fault.
    for (int round = 0; round < 5000; ++round) {
        Bytes t(std::size_t(next() % 64), 0);
        for (auto& b : t)
            b = next();
        if (!t.empty() && round % 2 == 0) {
            t[0] = round % 4 == 0 ? 0x00 : 0x02;
            SumAppend(t);
        }
        TelegramHeader header;
        CheckStoredTelegram(t, header);
    }
}
