/*
 * Turns one receive burst into a stored telegram. TelegramScan picks the last valid frame,
 * IsEchoFrame drops our own sends and the search probes, and StampFrame swaps the frame's two sum
 * bytes for seven local-time bytes and a fresh byte sum. StoreBurstLogged and StoreReceivedFrame
 * both wrap StoreBurst; StoreBurstLogged also logs why a burst was dropped.
 */
#include "link/stored_telegram.h"

#include "link/link_log.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

Bytes TimeStampBytes(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    // The year 2024 gives bytes 20 and 24; the year bound checked in StampFrame keeps the century
    // byte within 0..255.
    return {std::uint8_t(d.year() / 100), std::uint8_t(d.year() % 100), std::uint8_t(d.month()),
            std::uint8_t(d.day()),        std::uint8_t(t.hour()),       std::uint8_t(t.minute()),
            std::uint8_t(t.second())};
}

bool IsEchoFrame(const Bytes& frame, const QByteArray& lastSent, std::uint8_t answeringDevice) {
    // A frame equal to lastSent is still kept when its third byte is answeringDevice and its
    // fourth is 01, because that device's block-1 answer matches the request byte for byte.
    const bool blockOneRequest = frame.size() > 3 && frame[2] == answeringDevice && frame[3] == 0x01;
    if (!blockOneRequest && qsizetype(frame.size()) == lastSent.size() &&
        std::equal(frame.begin(), frame.end(), reinterpret_cast<const std::uint8_t*>(lastSent.constData())))
        return true;
    // The probe test looks only at frame bytes 2..7, so it matches regardless of sender and
    // ignores the length and sum bytes.
    if (frame.size() == 12) {
        static const std::uint8_t probe7[] = {0x07, 0x01, 0x00, 0x00, 0x00, 0x00};
        static const std::uint8_t probe10[] = {0x0A, 0x01, 0x00, 0x00, 0x00, 0x00};
        if (std::equal(frame.begin() + 2, frame.begin() + 8, probe7) ||
            std::equal(frame.begin() + 2, frame.begin() + 8, probe10))
            return true;
    }
    return false;
}

bool StampFrame(const Bytes& frame, const QDateTime& when, Bytes& stored) {
    // A year outside 0..25599 would not fit the century byte; this case and an invalid time both
    // come back from StoreBurst as NoTime.
    if (frame.size() < 2 || !when.isValid() || when.date().year() < 0 || when.date().year() > 25599)
        return false;
    // The two sum bytes give way to the seven time bytes; two new sum bytes follow.
    Bytes out(frame.begin(), frame.end() - 2);
    const Bytes stamp = TimeStampBytes(when);
    out.insert(out.end(), stamp.begin(), stamp.end());
    out.push_back(0);
    out.push_back(0);
    // The new sum covers the frame body and the time bytes; a total above 65535 makes this fail.
    if (!SumAppend(out))
        return false;
    stored = std::move(out);
    return true;
}

BurstResult StoreBurst(const Bytes& buffer, const QByteArray& lastSent, const QDateTime& when, Bytes& stored,
                       std::uint8_t answeringDevice) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    if (TelegramScan(buffer, first, last) < 0)
        return BurstResult::NoFrame;
    // last is inclusive, hence the +1.
    const Bytes frame(buffer.begin() + first, buffer.begin() + last + 1);
    if (IsEchoFrame(frame, lastSent, answeringDevice))
        return BurstResult::Echo;
    return StampFrame(frame, when, stored) ? BurstResult::Stored : BurstResult::NoTime;
}

bool StoreBurstLogged(const Bytes& burst, const QByteArray& lastSent, const QDateTime& when, Bytes& stored,
                      const char* echoText, std::uint8_t answeringDevice) {
    switch (StoreBurst(burst, lastSent, when, stored, answeringDevice)) {
    case BurstResult::NoFrame:
        qCDebug(lcLink) << "dropped: no frame in" << burst.size() << "bytes";
        return false;
    case BurstResult::Echo:
        qCDebug(lcLink) << "dropped:" << echoText;
        return false;
    case BurstResult::NoTime:
        qCDebug(lcLink) << "dropped: the clock gives no time stamp";
        return false;
    case BurstResult::Stored:
        break;
    }
    return true;
}

bool StoreReceivedFrame(const Bytes& buffer, const QByteArray& lastSent, const QDateTime& when,
                        Bytes& stored) {
    return StoreBurst(buffer, lastSent, when, stored) == BurstResult::Stored;
}
