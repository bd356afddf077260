/*
 * Byte-level helpers for the device simulator: reading telegrams from hex text files, building a
 * device's default frame, recognising probes, cutting checked frames out of a receive buffer, and
 * parsing name=value field text. Frames start with 0x02, followed by a length byte, or by 0xFF and
 * a two-byte high-first length. The checksum helpers decide which candidates count as frames. A
 * file telegram that passes its sum check and has nine bytes beyond its announced length is cut
 * down and given a new two-byte sum.
 */
#include "tools/devsim/device_telegrams.h"

#include "link/device_families.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

#include <QFile>
#include <QRegularExpression>
#include <cstring>

namespace devsim {

std::optional<Bytes> ParseHexText(const QString& text) {
    Bytes out;
    const QStringList groups = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // The group is copied so that "&H" can be stripped. Each group must be one or two hex digits,
    // so "1FF" or "&H100" rejects the whole text, and a bare "&H" fails to parse.
    for (QString g : groups) {
        if (g.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive))
            g = g.mid(2);
        bool ok = false;
        const uint v = g.toUInt(&ok, 16);
        if (!ok || g.size() > 2 || v > 255)
            return std::nullopt;
        out.push_back(std::uint8_t(v));
    }
    // Empty or all-whitespace text gives an empty vector, not nullopt; `ReadTelegramFile` then
    // turns that into nullopt.
    return out;
}

std::optional<Bytes> ReadTelegramFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto data = ParseHexText(QString::fromUtf8(f.readAll()));
    if (!data || data->empty())
        return std::nullopt;
    return FrameFromFileBytes(*data);
}

Bytes FrameFromFileBytes(const Bytes& data) {
    // Anything shorter than 11 bytes, not starting with 0x02, or failing `SumCheck` is returned
    // unchanged.
    if (data.size() < 11 || data[0] != 0x02 || !SumCheck(data))
        return data;
    const bool longForm = data[1] == 0xFF;
    const std::size_t header = longForm ? 4 : 2;
    const std::size_t n = longForm ? std::size_t(data[2]) * 256 + data[3] : data[1];
    // The last nine bytes are left out of the length check. Example: short form with length byte
    // 20 and header 2 fits when the data is 2 + 20 + 9 = 31 bytes long.
    const std::size_t frameWithoutSum = data.size() - 9;
    // Device 2 says 173 for its 171 payload bytes.
    const bool sizeFits = header + n == frameWithoutSum || (!longForm && n == 173 && frameWithoutSum == 173);
    if (!sizeFits)
        return data;
    Bytes frame(data.begin(), data.begin() + std::ptrdiff_t(frameWithoutSum));
    // Two zero bytes hold the place that `SumAppend` fills; if it fails, the input comes back as
    // it was.
    frame.push_back(0);
    frame.push_back(0);
    if (!SumAppend(frame))
        return data;
    return frame;
}

Bytes DefaultFrame(int deviceNumber) {
    const DeviceFamily* family = FindDeviceFamily(deviceNumber);
    if (!family)
        return {};
    Bytes payload;
    if (family->frameSize == 0) {
        // An answer, not a probe: the second byte differs from the probe's 01.
        payload = {0, 0x02, 0, 0, 0, 0};
    } else {
        payload.assign(std::size_t(family->payloadLength()), 0);
    }
    payload[0] = std::uint8_t(deviceNumber);
    Bytes frame;
    if (!BuildSendFrame(payload, family->crcTrailer, frame))
        return {};
    // The announced length replaces byte 1 after the frame is built, so the sum is made again over
    // the changed byte.
    if (family->announcedLength != 0) {
        frame[1] = family->announcedLength;
        SumAppend(frame);
    }
    return frame;
}

bool IsProbeFor(int deviceNumber, const Bytes& frame) {
    const DeviceFamily* family = FindDeviceFamily(deviceNumber);
    if (family && family->ownProbe) {
        // A family with its own probe expects 12 bytes: the device number at index 2, 01 at index
        // 3, then four zero bytes. Every other family uses the fixed four-byte probe.
        return frame.size() == 12 && frame[2] == deviceNumber && frame[3] == 0x01 && frame[4] == 0 &&
               frame[5] == 0 && frame[6] == 0 && frame[7] == 0;
    }
    return frame == Bytes{0x02, 0x00, 0x00, 0x02};
}

std::vector<Bytes> TakeFrames(Bytes& buffer, Bytes& junk) {
    std::vector<Bytes> frames;
    std::size_t pos = 0;
    while (pos < buffer.size()) {
        if (buffer[pos] != 0x02) {
            junk.push_back(buffer[pos++]);
            continue;
        }
        const std::size_t left = buffer.size() - pos;
        // A start byte with fewer than four bytes behind it stays in the buffer until more arrive.
        if (left < 4)
            break;
        std::size_t size = 0;
        if (buffer[pos + 1] == 0xFF) {
            // Example: 02 05 gives a 9-byte frame, and 02 FF 01 00 gives 256 + 6 = 262 bytes.
            size = std::size_t(buffer[pos + 2]) * 256 + buffer[pos + 3] + 6;
        } else {
            size = std::size_t(buffer[pos + 1]) + 4;
        }
        if (left < size)
            break;
        Bytes candidate(buffer.begin() + std::ptrdiff_t(pos), buffer.begin() + std::ptrdiff_t(pos + size));
        if (SumCheck(candidate)) {
            frames.push_back(std::move(candidate));
            pos += size;
        } else {
            // On a bad sum only the start byte goes to junk and the scan resumes one byte on, so a
            // real frame that begins inside the false candidate is still found.
            junk.push_back(buffer[pos++]);
        }
    }
    // Only the consumed bytes are removed, so an incomplete frame stays at the front for the next
    // call.
    buffer.erase(buffer.begin(), buffer.begin() + std::ptrdiff_t(pos));
    return frames;
}

bool SplitFieldPairs(const QString& text, std::vector<std::pair<QString, QString>>& pairs, QString& error) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    for (const QString& item : text.split(separators, Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(u'=');
        // Rejects both a missing '=' (-1) and an empty name (0); an empty value is allowed. Pairs
        // taken before the bad item stay in `pairs`.
        if (eq <= 0) {
            error = QStringLiteral("expected name=value, got %1").arg(item);
            return false;
        }
        pairs.emplace_back(item.left(eq), item.mid(eq + 1));
    }
    return true;
}

bool ParseFieldNumber(const QString& text, qint64 low, qint64 high, qint64& out) {
    bool ok = false;
    const QString t = text.trimmed();
    // Accepts "0x1F", "-0x1F" or decimal; both bounds are inclusive.
    const qint64 v = t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? t.mid(2).toLongLong(&ok, 16)
                     : t.startsWith(QStringLiteral("-0x"), Qt::CaseInsensitive)
                         ? -t.mid(3).toLongLong(&ok, 16)
                         : t.toLongLong(&ok, 10);
    if (!ok || v < low || v > high)
        return false;
    out = v;
    return true;
}

std::optional<Bytes> ParseFieldFloat(const QString& text) {
    std::uint32_t word = 0;
    const QString t = text.trimmed();
    if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        qint64 raw = 0;
        // Hex text is taken as the raw 32-bit pattern, anywhere from 0 to 0xFFFFFFFF.
        if (!ParseFieldNumber(t, 0, 0xFFFFFFFFLL, raw))
            return std::nullopt;
        word = std::uint32_t(raw);
    } else {
        bool ok = false;
        const float f = t.toFloat(&ok);
        if (!ok)
            return std::nullopt;
        std::memcpy(&word, &f, 4);
    }
    // High byte first: 1.0 has the pattern 0x3F800000 and comes out as 3F 80 00 00.
    return Bytes{std::uint8_t(word >> 24), std::uint8_t(word >> 16), std::uint8_t(word >> 8),
                 std::uint8_t(word)};
}

} // namespace devsim
