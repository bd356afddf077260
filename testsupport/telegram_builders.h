#pragma once
// Stored telegrams for the dispatcher and data-file tests, built with the link code.
#include "link/bytes.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

#include <QByteArray>
#include <QDateTime>
#include <cstdint>
#include <vector>

namespace hosttest {

inline Bytes Stamp(Bytes frame, const QDateTime& when = QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))) {
    // The frame's byte sum gives way to the time stamp (a frame always has one).
    frame.resize(frame.size() < 2 ? 0 : frame.size() - 2);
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

// The content of a data file holding several stored telegrams: 00, their count, each length
// (high, low), then the telegrams.
inline Bytes TelegramList(const std::vector<Bytes>& telegrams) {
    Bytes list{0, std::uint8_t(telegrams.size())};
    for (const Bytes& t : telegrams) {
        list.push_back(std::uint8_t(t.size() >> 8));
        list.push_back(std::uint8_t(t.size()));
    }
    for (const Bytes& t : telegrams)
        list.insert(list.end(), t.begin(), t.end());
    return list;
}

// A data-file line of "&H00 " groups just longer than `length` characters: cut at that length,
// it would read as a telegram of zeros.
inline QByteArray ZeroGroupsLongerThan(qsizetype length) {
    QByteArray line;
    line.reserve(length + 5);
    while (line.size() <= length)
        line += "&H00 ";
    return line;
}

} // namespace hosttest

namespace testsupport {

// A stored telegram with fields set by offset, for a plug-in's decoder and class tests:
// 02 FF, the payload length (size - 13), the device number (or the short head, ShortFrame), the host's time
// stamp in the seven bytes before the 16-bit byte sum, and the sum kept right after every change. Self is the
// family's own fixture, so that its setters chain with these.
template <class Self> struct StoredTelegramFields {
    Bytes b;

    StoredTelegramFields(std::size_t size, std::uint8_t device) : b(size, 0) {
        b[0] = 0x02;
        b[1] = 0xFF;
        b[2] = static_cast<std::uint8_t>((size - 13) >> 8);
        b[3] = static_cast<std::uint8_t>((size - 13) & 0xFF);
        b[4] = device;
    }
    // The short frame head of the first-generation devices: 02, the payload length (size - 11),
    // the device number.
    struct ShortFrame {};
    StoredTelegramFields(std::size_t size, std::uint8_t device, ShortFrame) : b(size, 0) {
        b[0] = 0x02;
        b[1] = static_cast<std::uint8_t>(size - 11);
        b[2] = device;
    }
    Self& set(int i, std::uint8_t v) {
        b[std::size_t(i)] = v;
        return sum();
    }
    Self& set16(int i, int v) {
        b[std::size_t(i)] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        b[std::size_t(i + 1)] = static_cast<std::uint8_t>(v & 0xFF);
        return sum();
    }
    Self& set32(int i, std::uint32_t v) {
        set16(i, static_cast<int>(v >> 16));
        return set16(i + 2, static_cast<int>(v & 0xFFFF));
    }
    Self& time(int century, int year, int month, int day, int hour, int minute, int second) {
        const int v[7] = {century, year, month, day, hour, minute, second};
        for (std::size_t i = 0; i < 7; ++i)
            b[b.size() - 9 + i] = static_cast<std::uint8_t>(v[i]);
        return sum();
    }
    // The byte sum over all bytes before the last two (the host checks it, a plug-in does not).
    Self& sum() {
        unsigned s = 0;
        for (std::size_t i = 0; i + 2 < b.size(); ++i)
            s += b[i];
        b[b.size() - 2] = static_cast<std::uint8_t>((s >> 8) & 0xFF);
        b[b.size() - 1] = static_cast<std::uint8_t>(s & 0xFF);
        return static_cast<Self&>(*this);
    }
    operator const Bytes&() const { return b; }
};

} // namespace testsupport
