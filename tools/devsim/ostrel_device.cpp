/*
 * Simulates one device of number 7 and a line of up to three of them. Each block frame is built
 * from a zero payload, then the fixed contents of that block, then the device's overrides, which
 * win over the contents. Overrides come from set(), which turns named fields into big-endian
 * bytes, and from command(), which copies a command's data into blocks 4 and 7 and flips
 * learn-mode bits in block 6. Answer() checks a received frame and passes commands to command()
 * and reads to BlockFrame(); each read of block 6 moves a running learn measurement one step on.
 * OstrelLine offers every frame to its devices in turn and rotates which one answers the probe.
 */
#include "tools/devsim/ostrel_device.h"

#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "tools/devsim/device_telegrams.h"

#include <QStringList>
#include <array>
#include <utility>

namespace devsim {

namespace {

// The frame sizes of blocks 1 to 8 on the line (the stored sizes less the seven time bytes).
constexpr std::array<std::size_t, 8> kFrameSizes{12, 381, 53, 59, 83, 62, 58, 77};

// Bytes of the frame at a position counted from the 02.
using Put = std::pair<std::size_t, Bytes>;

// Positions are frame positions, so BlockFrame subtracts the header length (2, or 4 for the long
// form of block 2) to reach the payload index. Multi-byte values are big-endian.
std::vector<Put> contents(int block) {
    switch (block) {
    case 2: // fault delay 10..3600 s, fan 6000..12000 mV, sensitivity 0.010..2.000, air-flow
            // range 1..10, alarm delay 0..60 s
        return {{146, {0x00, 0x0A, 0x0E, 0x10}},
                {164, {0x17, 0x70, 0x2E, 0xE0}},
                {194, {0x00, 0x0A, 0x07, 0xD0}},
                {226, {1, 10}},
                {232, {0, 60}}};
    case 3: // compatible software generation
        return {{10, {1}}};
    // Frame position 8 of block 4 starts the same layout that command 129 overwrites from its
    // payload bytes 6..32, so a read of block 4 after that write shows the written values.
    case 4: // fan 9.0 V and 8.0 V, 200 m, 1013 hPa, main alarm 100, air flow on; settings inside
            // the limits of block 2: air-flow range 5 %, fault delay 90 s, sensitivity 0.150 %/m,
            // alarm delay 10 s, pre-alarm 50 %
        return {{8, {0x23, 0x28, 0x1F, 0x40, 5, 6}},
                {14, {5, 0x00, 0x5A}},
                {17, {0x00, 0xC8, 0x03, 0xF5}},
                {21, {0x00, 0x96, 10, 100, 50}},
                {34, {0x10}}};
    // Blocks 1 and 5 to 8 carry only the device number, block and serial in front, plus any
    // overrides; the rest is zero.
    default:
        return {};
    }
}

// The kind decides how encode() turns a value into bytes; FirePlaceLeds packs one value into two
// bytes.
enum class Kind { U8, U16, I16, F32, FirePlaceLeds };

struct NamedField {
    const char* name;
    int block;
    std::size_t position; // in the frame, counted from the 02
    Kind kind;
};

// set() finds a name by scanning this table. A field's encoded bytes go to consecutive frame
// positions from its start, so the U16 at 355 also fills 356.
const NamedField kFields[] = {
    {"features", 2, 355, Kind::U16},
    {"features3", 3, 48, Kind::U8},
    {"range", 4, 14, Kind::U8},
    {"faultdelay", 4, 15, Kind::U16},
    {"altitude", 4, 17, Kind::I16},
    {"pressure", 4, 19, Kind::U16},
    {"sensitivity", 4, 21, Kind::U16},
    {"alarmdelay", 4, 23, Kind::U8},
    {"threshold", 4, 24, Kind::U8},
    {"prealarm", 4, 25, Kind::U8},
    {"switches", 4, 34, Kind::U8},
    {"temperature", 5, 8, Kind::F32},
    {"flow", 5, 29, Kind::F32},
    {"flow.ref", 5, 33, Kind::F32},
    {"flow.state", 5, 58, Kind::U8},
    {"chamber", 6, 19, Kind::I16},
    {"fireplace", 6, 30, Kind::U8},
    {"suck", 6, 31, Kind::U16},
    {"smoke", 6, 35, Kind::U8},
    {"loc.state", 6, 36, Kind::U8},
    {"loc", 6, 37, Kind::U8},
    {"hole1.max", 7, 8, Kind::U16},
    {"hole1.min", 7, 10, Kind::U16},
    {"hole2.max", 7, 12, Kind::U16},
    {"hole2.min", 7, 14, Kind::U16},
    {"hole3.max", 7, 16, Kind::U16},
    {"hole3.min", 7, 18, Kind::U16},
    {"hole4.max", 7, 20, Kind::U16},
    {"hole4.min", 7, 22, Kind::U16},
    {"hole5.max", 7, 24, Kind::U16},
    {"hole5.min", 7, 26, Kind::U16},
    {"blowtime", 7, 28, Kind::U16},
    {"blowfan", 7, 30, Kind::U16},
    {"suckfan", 7, 32, Kind::U16},
    {"messages", 8, 33, Kind::U16},
    {"messages.stored", 8, 35, Kind::U16},
    {"messages.valid", 8, 37, Kind::U16},
    {"failures", 8, 39, Kind::U16},
    {"failures.stored", 8, 41, Kind::U16},
    {"failures.valid", 8, 43, Kind::U16},
    {"leds", 8, 46, Kind::U8},
    {"fireplace.leds", 8, 49, Kind::FirePlaceLeds},
    {"relays", 8, 51, Kind::U8},
};

// The bytes of one field's value, or nothing when it does not fit.
std::optional<Bytes> encode(Kind kind, const QString& text) {
    // Floats go to ParseFieldFloat, so the integer parsing below never sees them.
    if (kind == Kind::F32)
        return ParseFieldFloat(text);
    bool ok = false;
    // Base 0 follows the C prefixes, so "0x4800" and "18432" give the same value.
    const qlonglong v = text.toLongLong(&ok, 0);
    if (!ok)
        return std::nullopt;
    switch (kind) {
    case Kind::U8:
        return v >= 0 && v <= 0xFF ? std::optional<Bytes>(Bytes{std::uint8_t(v)}) : std::nullopt;
    case Kind::U16:
        // Big-endian: 0x4800 gives {0x48, 0x00}.
        return v >= 0 && v <= 0xFFFF ? std::optional<Bytes>(Bytes{std::uint8_t(v >> 8), std::uint8_t(v)})
                                     : std::nullopt;
    case Kind::I16:
        // The cast to 16 bits gives two's complement: -5 becomes 0xFFFB and is sent as {0xFF,
        // 0xFB}.
        return v >= -32768 && v <= 32767
                   ? std::optional<Bytes>(Bytes{std::uint8_t(std::uint16_t(v) >> 8), std::uint8_t(v)})
                   : std::nullopt;
    case Kind::FirePlaceLeds:
        // Holes 1 and 2 in bits 4..7 of byte 49, holes 3 to 5 in bits 0..5 of byte 50.
        return v >= 0 && v <= 0x3FF
                   ? std::optional<Bytes>(Bytes{std::uint8_t((v & 0x0F) << 4), std::uint8_t((v >> 4) & 0x3F)})
                   : std::nullopt;
    case Kind::F32:
        break;
    }
    return std::nullopt;
}

} // namespace

// Works on copies of the overrides and the learn result and commits both only after every item has
// parsed, so one bad item leaves the device as it was. Items apply left to right, and a later item
// that writes the same bytes wins.
bool OstrelDevice::set(const QString& text, QString& error) {
    std::map<std::pair<int, std::size_t>, std::uint8_t> next = overrides_;
    std::uint16_t learnResult = learnResult_;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? item : item.left(eq);
        // learn.result is not a block field. It is kept aside and written into block 6 only when a
        // learn measurement finishes.
        if (name == QLatin1String("learn.result") && eq >= 0) {
            const std::optional<Bytes> bytes = encode(Kind::U16, item.mid(eq + 1));
            if (!bytes) {
                error = QStringLiteral("bad value in \"%1\"").arg(item);
                return false;
            }
            // Rebuilds the big-endian pair that encode() produced.
            learnResult = std::uint16_t((*bytes)[0] << 8 | (*bytes)[1]);
            continue;
        }
        const NamedField* field = nullptr;
        for (const NamedField& f : kFields) {
            if (name == QLatin1String(f.name))
                field = &f;
        }
        // A known name without "=" is also reported as unknown.
        if (!field || eq < 0) {
            error = QStringLiteral("unknown device-7 field \"%1\"").arg(item);
            return false;
        }
        const std::optional<Bytes> bytes = encode(field->kind, item.mid(eq + 1));
        if (!bytes) {
            error = QStringLiteral("bad value in \"%1\"").arg(item);
            return false;
        }
        // Each byte is keyed by block and position, so a field changes only its own bytes and
        // leaves its neighbours as they were.
        for (std::size_t i = 0; i < bytes->size(); ++i)
            next[{field->block, field->position + i}] = (*bytes)[i];
    }
    overrides_ = std::move(next);
    learnResult_ = learnResult;
    return true;
}

// Checks the overrides first, then the fixed contents, then falls back to zero. This is the
// precedence BlockFrame uses, so setBit starts from exactly what the next frame would carry.
std::uint8_t OstrelDevice::byteAt(int block, std::size_t position) const {
    if (auto it = overrides_.find({block, position}); it != overrides_.end())
        return it->second;
    for (const auto& [at, bytes] : contents(block)) {
        if (position >= at && position < at + bytes.size())
            return bytes[position - at];
    }
    return 0;
}

// Read-modify-write: the byte becomes an override even when it only came from the contents, and
// its other bits are kept.
void OstrelDevice::setBit(int block, std::size_t position, std::uint8_t mask, bool on) {
    const std::uint8_t b = byteAt(block, position);
    setByte(block, position, on ? std::uint8_t(b | mask) : std::uint8_t(b & ~mask));
}

namespace {

// Block 6: the state byte (bit 0 a measurement runs), the learn-mode byte (bit 1) and the
// measured suction time.
constexpr std::size_t kLocState = 36;
constexpr std::size_t kLocLearning = 37;
constexpr std::size_t kSuckTime = 31;

} // namespace

// p is the command frame without the 02, the length and the last four bytes: p[0] is 7, p[1] the
// code, p[2..5] the serial, and the data starts at p[6]. A known command with too short a payload
// does nothing.
void OstrelDevice::command(int code, const Bytes& p) {
    // Payload byte i lands at frame position i + 2 of the block it changes.
    auto copy = [&](int block, std::size_t from, std::size_t to, std::size_t framePosition) {
        for (std::size_t i = from; i <= to && i < p.size(); ++i)
            setByte(block, framePosition + (i - from), p[i]);
    };
    switch (code) {
    // 27 bytes in all: p[6] goes to frame position 8, up to p[32] at position 34, the switches
    // byte.
    case 129: // the settings, bytes 6..32, are block 4's bytes 8..34
        if (p.size() >= 33)
            copy(4, 6, 32, 8);
        break;
    case 131: // fan voltage, altitude, air pressure
        // Three big-endian pairs go to their places in block 4: p[6..7] to 8..9, p[8..9] to 17..18
        // and p[10..11] to 19..20.
        if (p.size() >= 12) {
            copy(4, 6, 7, 8);
            copy(4, 8, 9, 17);
            copy(4, 10, 11, 19);
        }
        break;
    case 134: // the windows, blow time and fan voltages are block 7's bytes 8..33
        if (p.size() >= 32) {
            copy(7, 6, 31, 8);
            // Clearing both bits and the counter ends any running measurement without writing a
            // suction time.
            setBit(6, kLocLearning, 0x02, false);
            setBit(6, kLocState, 0x01, false);
            measuringReads_ = 0;
        }
        break;
    case 135:
        if (p.size() >= 13) {
            // Only 0xFF in p[12] starts a measurement. Any other value leaves learn mode on with
            // no measurement running.
            const bool start = p[12] == 0xFF;
            setBit(6, kLocLearning, 0x02, true);
            setBit(6, kLocState, 0x01, start);
            measuringReads_ = start ? kMeasuringReads : 0;
        }
        break;
    case 138:
        setBit(6, kLocLearning, 0x02, false);
        setBit(6, kLocState, 0x01, false);
        measuringReads_ = 0;
        break;
    default:
        break;
    }
}

// Called on each read of block 6 before its frame is built, so the read that takes the counter
// from 1 to 0 already shows the result. After a 135 start the counter is 3: reads one and two
// still show the measurement running, and the third shows state bit 0 cleared with learnResult_ at
// 31..32, where 1234 is {0x04, 0xD2}.
void OstrelDevice::advanceLearnRun() {
    if (measuringReads_ == 0)
        return;
    if (--measuringReads_ == 0) {
        setBit(6, kLocState, 0x01, false);
        setByte(6, kSuckTime, std::uint8_t(learnResult_ >> 8));
        setByte(6, kSuckTime + 1, std::uint8_t(learnResult_));
    }
}

// Rebuilds the payload on every call: the header and serial, then the contents, then the
// overrides, so overrides win. Only blocks 1..8 give a frame.
Bytes OstrelDevice::BlockFrame(int block) const {
    if (block < 1 || block > 8)
        return {};
    const std::size_t size = kFrameSizes[std::size_t(block - 1)];
    // 02 and the length (FF and two bytes for the long form) in front, CRC-16 and sum behind.
    const std::size_t header = size - 4 > 254 ? 4 : 2;
    Bytes payload(size - header - 4, 0);
    payload[0] = 7;
    payload[1] = std::uint8_t(block);
    payload[2] = std::uint8_t(serial_ >> 24);
    payload[3] = std::uint8_t(serial_ >> 16);
    payload[4] = std::uint8_t(serial_ >> 8);
    payload[5] = std::uint8_t(serial_);
    for (const auto& [at, bytes] : contents(block)) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            payload.at(at - header + i) = bytes[i];
    }
    for (const auto& [where, byte] : overrides_) {
        if (where.first == block)
            payload.at(where.second - header) = byte;
    }
    Bytes frame;
    BuildSendFrame(payload, true, frame);
    return frame;
}

std::optional<Bytes> OstrelDevice::Answer(const Bytes& frame) {
    // 02, length, 7, code, four serial bytes, CRC-16, sum: requests are short frames.
    if (frame.size() < 12 || frame[1] == 0xFF || frame[2] != 7)
        return std::nullopt;
    // A bad CRC keeps the device silent, and a command with a bad CRC is not applied either.
    if (CrcCheck(frame, 2, int(frame.size()) - 3) != 0)
        return std::nullopt;
    const int code = frame[3];
    const std::uint32_t serial = std::uint32_t(frame[4]) << 24 | std::uint32_t(frame[5]) << 16 |
                                 std::uint32_t(frame[6]) << 8 | frame[7];
    // Codes above 8 are commands. They never get an answer and only a matching serial applies
    // them, so an OstrelLine can offer a command to every device.
    if (code > 8) {
        // A command: payload without the 02, the length, the CRC-16 and the sum.
        if (serial == serial_)
            command(code, Bytes(frame.begin() + 2, frame.end() - 4));
        return std::nullopt;
    }
    // A read must be exactly 12 bytes; code 0 also stops here.
    if (code < 1 || code > 8 || frame.size() != 12)
        return std::nullopt;
    // The probe gets block 1 whatever this device's serial is.
    if (serial == 0 && code == 1)
        return BlockFrame(1);
    if (serial != serial_)
        return std::nullopt;
    // Only a read of block 6 moves a measurement on; reads of other blocks leave the counter
    // alone.
    if (code == 6)
        advanceLearnRun();
    return BlockFrame(code);
}

// An empty list still gives one device, with the default serial.
OstrelLine::OstrelLine(const std::vector<std::uint32_t>& serials) {
    for (const std::uint32_t serial : serials)
        devices_.emplace_back(serial);
    if (devices_.empty())
        devices_.emplace_back();
}

std::optional<std::vector<std::uint32_t>> OstrelLine::ParseSerials(const QString& text, QString& error) {
    std::vector<std::uint32_t> serials;
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // toULongLong is called without a base, so numbers are decimal only; spaces around each
        // number are trimmed.
        const qulonglong v = item.trimmed().toULongLong(&ok);
        // Zero is refused because serial 0 is what the probe asks for.
        if (!ok || v == 0 || v > 0xFFFFFFFFull) {
            error = QStringLiteral("bad serial number \"%1\"").arg(item);
            return std::nullopt;
        }
        for (const std::uint32_t s : serials) {
            if (s == v) {
                error = QStringLiteral("serial number %1 given twice").arg(item);
                return std::nullopt;
            }
        }
        serials.push_back(std::uint32_t(v));
    }
    if (serials.empty() || serials.size() > 3) {
        error = QStringLiteral("one to three serial numbers, separated by commas");
        return std::nullopt;
    }
    return serials;
}

// Offers the frame to each device in turn, starting at nextProbe_, and returns the first answer.
// No device answers a command, so every device sees it and the one with that serial applies it.
std::optional<Bytes> OstrelLine::Answer(const Bytes& frame) {
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        OstrelDevice& d = devices_[(nextProbe_ + i) % devices_.size()];
        std::optional<Bytes> answer = d.Answer(frame);
        if (!answer)
            continue;
        // The probe (block 1 for serial 0): the next device answers the next one.
        const bool probe = frame.size() == 12 && frame[3] == 1 && frame[4] == 0 && frame[5] == 0 &&
                           frame[6] == 0 && frame[7] == 0;
        // Moves the start past the device that answered. With three devices and nextProbe_ at 0,
        // device 0 answers, then the next probe starts at 1, then 2, then 0 again.
        if (probe)
            nextProbe_ = (nextProbe_ + i + 1) % devices_.size();
        return answer;
    }
    return std::nullopt;
}

// Whether set() succeeds depends only on the text, so a bad text fails on the first device and no
// device changes.
bool OstrelLine::set(const QString& text, QString& error) {
    for (OstrelDevice& d : devices_) {
        if (!d.set(text, error))
            return false;
    }
    return true;
}

} // namespace devsim
