#pragma once
// Stored telegrams for the dispatcher and data-file tests, built with the link code.
#include "link/bytes.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

#include <QDateTime>

namespace hosttest {

inline Bytes Stamp(Bytes frame, const QDateTime& when = QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))) {
    frame.resize(frame.size() - 2);
    const int y = when.date().year();
    for (int v : {y / 100, y % 100, when.date().month(), when.date().day(), when.time().hour(),
                  when.time().minute(), when.time().second()})
        frame.push_back(std::uint8_t(v));
    frame.push_back(0);
    frame.push_back(0);
    SumAppend(frame);
    return frame;
}

// A stored telegram with this payload (device number first), CRC-16 trailer for 7 and 10.
inline Bytes StoredTelegram(const Bytes& payload, bool withCrc = false) {
    Bytes frame;
    BuildSendFrame(payload, withCrc, frame);
    return Stamp(frame);
}

// A telegram of a device number whose payload is n bytes long (device number, then filler).
inline Bytes StoredOfDevice(std::uint8_t device, std::size_t n, std::uint8_t fill = 0x11) {
    Bytes payload(n, fill);
    payload[0] = device;
    const bool crc = device == 7 || device == 10;
    if (crc)
        payload.resize(n - 2); // the trailer makes up the rest
    return StoredTelegram(payload, crc);
}

// Device number 2 as its frames really come: length byte 173, 171 payload bytes.
inline Bytes StoredDevice2(std::uint8_t lengthByte = 173) {
    Bytes frame{0x02, lengthByte};
    frame.push_back(2);
    for (int i = 1; i < 171; ++i)
        frame.push_back(std::uint8_t(i));
    frame.push_back(0);
    frame.push_back(0);
    SumAppend(frame);
    return Stamp(frame);
}

} // namespace hosttest
