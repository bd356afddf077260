/*
 * Simulates a device of number 10 that keeps its five data blocks as ready payloads, each starting
 * with 10, the block number and the big-endian serial. Named fields of the value model are found
 * by bit address; set(), copyField() and setFlag() turn that address into a payload index by
 * subtracting the two- or four-byte frame header. Receive() is the entry point: it applies valid
 * write commands 0x81..0x8B through take() and its helpers without answering, and passes every
 * other frame to Answer(). Answer() serves the probe and reads for this serial. A learn run
 * started by 0x86 counts down on reads of block 2 and then writes learnResult_ as the suction
 * time.
 */
#include "tools/devsim/quenda_device.h"

#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "service/values/quend_fields.h"
#include "tools/devsim/device_telegrams.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace devsim {

namespace {

// Payload lengths without the CRC-16, blocks 1..5.
constexpr std::size_t kPayloadLength[5] = {6, 189, 198, 41, 406};

// Where a block's payload starts in its frame and stored telegram (after 02 and the length).
constexpr std::size_t payloadStart(int block) {
    // Block 5 uses the long length form, so its payload starts two bytes later. A field's byte
    // address less this start is its index in payload_.
    return block == 5 ? 4 : 2;
}

// Settings of a device fresh from the factory, as the value model names them.
constexpr const char* kPlausible =
    "DET_GetFlowValue=2.48 DET_GetFlowRefValue=2.5 DET_GetAirTemperature=21.5 DET_GetAltitude=250 "
    "DET_GetAirPressureSetPoint=1013 DET_GetAirFlowFailureDelayMax=3600 DET_GetAirFlowFailureDelayMin=30 "
    "DET_GetAirFlowFailureDelaySetPoint=100 DET_GetStaticFlowDevMax=95 DET_GetStaticFlowDevMin=10 "
    "DET_GetStaticFlowDevSetPoint=30 DET_GetHasFlow=1 DET_GetFlowShouldBeOn=1 DET_GetFlowIsOn=1 "
    "DET_GetUFanMax=13500 DET_GetUFanMin=9000 DET_GetUFanSetPoint=10500 DET_GetFanVoltage=10500 "
    "DET_GetDetSerialNum(0)=5001 DET_GetDetSoftwareNum(0)=2210.03.001 DET_GetSmokeValue10Max=2000 "
    "DET_GetSmokeValue10Min=100 DET_GetSmokeValue10SetPoint=500 DET_GetAlarmThreshold(0)=100 "
    "DET_GetPreAlarmThreshold(0)=60 DET_GetSmokeValueRatio(0)=12 "
    "GetSoftwareNum=3104.02.015 GetParameterID=0120.004.002 CTRL_GetUinVoltage=24.1 "
    "DET_GetAlarmDelayMax=60 DET_GetAlarmDelayMin=0 DET_GetAlarmDelaySetPoint=10 GetExtinguishDelay=10 "
    "GetResistorValueTolerance=20 DISP_GetLedOp=3 CTRL_GetValidFailureMask(0)=1 "
    "CTRL_GetValidFailureMask(1)=1 CTRL_GetValidFailureMask(2)=1 CTRL_GetValidFailureMask(3)=1 "
    "GetHasBargraphDisplay=1 GetHasPreAlarmDisplay=1";

// A linear search of the value model's table that returns the first field of that name, or null.
// This overload serves the helpers with fixed names; the QString one below serves set().
const quend::FieldSpec* fieldNamed(QLatin1String name) {
    for (const quend::FieldSpec& f : quend::kFields) {
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}

const quend::FieldSpec* fieldNamed(const QString& name) {
    for (const quend::FieldSpec& f : quend::kFields) {
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}

// The payload length of write commands 0x81 to 0x8B, as the service program builds them.
constexpr std::size_t kCommandLength[11] = {40, 22, 8, 8, 42, 23, 16, 29, 46, 26, 10};

// Reads of block 2 that show a learn run as running before it reports its time.
constexpr int kLearnRunReads = 3;

// Reads four bytes big-endian, the order in which serials are stored.
std::uint32_t serialAt(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
           std::uint32_t(b[at + 3]);
}

// Appends the low `bytes` bytes of v, most significant first: putBig(out, 0x1234, 2) appends 0x12,
// 0x34.
void putBig(Bytes& out, std::uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

// The bytes of a whole-byte field, or nothing when the text does not fit the kind.
std::optional<Bytes> encode(quend::FieldKind kind, const QString& text) {
    using K = quend::FieldKind;
    Bytes out;
    if (kind == K::Float)
        return ParseFieldFloat(text);
    // Each dotted part becomes a big-endian number of the width from widths: {2,1,1} for a
    // software number, {2,2,1} for a parameter ID. "2210.03.001" gives 0x08, 0xA2, 0x03, 0x01.
    if (kind == K::SoftwareNum || kind == K::ParameterNum) {
        const QStringList parts = text.split(QLatin1Char('.'));
        if (parts.size() != 3)
            return std::nullopt;
        const int widths[2][3] = {{2, 1, 1}, {2, 2, 1}};
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            // The parts are parsed in base 10, so a leading zero as in "001" is still decimal.
            const qlonglong v = parts[i].toLongLong(&ok);
            const int width = widths[kind == K::ParameterNum][i];
            // Each part must fit its width: below 256 for one byte, below 65536 for two.
            if (!ok || v < 0 || v >= (qlonglong(1) << (8 * width)))
                return std::nullopt;
            putBig(out, std::uint64_t(v), width);
        }
        return out;
    }
    bool ok = false;
    // Base 0 follows the C prefixes, so "0x1F4" and "500" are equal.
    const qlonglong v = text.toLongLong(&ok, 0);
    if (!ok)
        return std::nullopt;
    switch (kind) {
    case K::UInt16:
        if (v < 0 || v > 0xFFFF)
            return std::nullopt;
        putBig(out, std::uint64_t(v), 2);
        return out;
    case K::Int16:
        if (v < -32768 || v > 32767)
            return std::nullopt;
        // The 16-bit cast gives two's complement: -2 becomes FF FE.
        putBig(out, std::uint16_t(v), 2);
        return out;
    case K::Byte:
        if (v < 0 || v > 0xFF)
            return std::nullopt;
        return Bytes{std::uint8_t(v)};
    case K::SByte:
        if (v < -128 || v > 127)
            return std::nullopt;
        // Stored as two's complement: -1 gives 0xFF.
        return Bytes{std::uint8_t(v)};
    case K::Serial:
    case K::Counter:
        if (v < 0 || v > 0xFFFFFFFFLL)
            return std::nullopt;
        putBig(out, std::uint64_t(v), 4);
        return out;
    // set() writes flags and two-bit codes itself; any other kind without a case here is refused.
    default:
        return std::nullopt;
    }
}

} // namespace

// Every block starts as zeros of its payload length, with the device number, block number and
// serial in front; the plausible settings then fill in values. Q_ASSERT checks that kPlausible
// parses only in debug builds.
QuendaDevice::QuendaDevice(std::uint32_t serial) : serial_(serial) {
    for (int block = 1; block <= 5; ++block) {
        Bytes& p = payload_[std::size_t(block - 1)];
        p.assign(kPayloadLength[block - 1], 0);
        p[0] = 10;
        p[1] = std::uint8_t(block);
        for (std::size_t i = 0; i < 4; ++i)
            p[2 + i] = std::uint8_t(serial >> (24 - 8 * i));
    }
    QString error;
    const bool ok = set(QString::fromLatin1(kPlausible), error);
    Q_ASSERT(ok);
    (void)ok;
}

// Parses into copies of all five payloads and the learn result and commits both only at the end,
// so a bad item leaves the device unchanged. An item is name=value, name(index)=value or
// name(index,bit)=value, with no spaces.
bool QuendaDevice::set(const QString& text, QString& error) {
    static const QRegularExpression item(
        QStringLiteral(R"(^([A-Za-z_][A-Za-z0-9_]*)(?:\((\d+)(?:,(\d+))?\))?=(\S+)$)"));
    std::array<Bytes, 5> next = payload_;
    int learnResult = learnResult_;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Checked before the pattern, whose names cannot contain the dot. The value takes C
        // prefixes and must fit 16 bits.
        if (part.startsWith(QLatin1String("learn.result="))) {
            bool ok = false;
            learnResult = part.mid(13).toInt(&ok, 0);
            if (!ok || learnResult < 0 || learnResult > 0xFFFF) {
                error = QStringLiteral("bad value in \"%1\"").arg(part);
                return false;
            }
            continue;
        }
        const QRegularExpressionMatch m = item.match(part);
        // Text that does not match the pattern is reported as unknown, the same as an unknown
        // name.
        const quend::FieldSpec* f = m.hasMatch() ? fieldNamed(m.captured(1)) : nullptr;
        if (!f) {
            error = QStringLiteral("unknown device-10 value \"%1\"").arg(part);
            return false;
        }
        const quend::IndexRange range = quend::RangeOf(f->family);
        const int index = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        const int bitNo = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        // An index is allowed only for a family with a count and must be below it; the same holds
        // for the second number. A missing number counts as 0.
        if ((range.count == 0 && !m.captured(2).isEmpty()) || (range.count > 0 && index >= range.count) ||
            (range.secondCount == 0 && !m.captured(3).isEmpty()) ||
            (range.secondCount > 0 && bitNo >= range.secondCount)) {
            error = QStringLiteral("index out of range in \"%1\"").arg(part);
            return false;
        }
        // Dividing the field's bit address by 8 gives its byte in the frame; subtracting the
        // header start gives the payload index.
        const int address = quend::BitAddress(*f, index, bitNo);
        Bytes& p = next[std::size_t(f->block - 1)];
        const std::size_t at = std::size_t(address / 8) - payloadStart(f->block);
        const QString value = m.captured(4);
        // Flags take one bit and codes two, written in place inside their byte. A code at bit
        // address 8*20+2 with value 2 clears bits 2..3 of that byte and sets bit 3.
        if (f->kind == quend::FieldKind::Flag || f->kind == quend::FieldKind::Code) {
            bool ok = false;
            const int v = value.toInt(&ok, 0);
            const int mask = f->kind == quend::FieldKind::Flag ? 1 : 3;
            if (!ok || v < 0 || v > mask) {
                error = QStringLiteral("bad value in \"%1\"").arg(part);
                return false;
            }
            const int shift = address % 8;
            p.at(at) = std::uint8_t((p.at(at) & ~(mask << shift)) | (v << shift));
            continue;
        }
        const std::optional<Bytes> bytes = encode(f->kind, value);
        if (!bytes) {
            error = QStringLiteral("bad value in \"%1\"").arg(part);
            return false;
        }
        // Whole-byte values are copied from the field's first byte onward.
        for (std::size_t i = 0; i < bytes->size(); ++i)
            p.at(at + i) = (*bytes)[i];
    }
    payload_ = std::move(next);
    learnResult_ = learnResult;
    return true;
}

// Frames are built on demand from the stored payload; a block outside 1..5 or a failed build gives
// an empty frame.
Bytes QuendaDevice::BlockFrame(int block) const {
    if (block < 1 || block > 5)
        return {};
    Bytes frame;
    if (!BuildSendFrame(payload_[std::size_t(block - 1)], true, frame))
        return {};
    return frame;
}

// Commands are recognised by their form alone and never answered, even when their length, sum, CRC
// or serial is wrong. Only a command that passes all four checks changes the device.
std::optional<Bytes> QuendaDevice::Receive(const Bytes& frame) {
    // A write command: the short frame of its payload with CRC-16, for this serial.
    if (frame.size() >= 12 && frame[1] != 255 && frame[1] == frame.size() - 4 && frame[2] == 10 &&
        frame[3] >= 0x81 && frame[3] <= 0x8B) {
        // Between the length byte and the CRC-16 and sum.
        const Bytes payload(frame.begin() + 2, frame.end() - 4);
        // kCommandLength is indexed by the code less 0x81: for example 40 bytes for 0x81.
        if (payload.size() == kCommandLength[frame[3] - 0x81] && SumCheck(frame) &&
            CrcCheck(frame, 2, int(frame.size()) - 3) == 0 && serialAt(payload, 2) == serial_)
            take(payload);
        return std::nullopt;
    }
    // Every frame that is not a command is treated as a read.
    std::optional<Bytes> answer = Answer(frame);
    // A block-2 answer goes only to this serial. During a run the step is taken and the answer
    // rebuilt, so it shows the step: after a start, the third such read reports the run ended with
    // its time.
    if (answer && frame[3] == 2 && learnRunReads_ > 0) {
        stepLearnRun();
        answer = BlockFrame(2);
    }
    return answer;
}

// Called only while a run is going. At zero the active flag drops and learnResult_ goes big-endian
// into the suction time; a result of 1234 becomes 0x04, 0xD2.
void QuendaDevice::stepLearnRun() {
    if (--learnRunReads_ > 0)
        return;
    setFlag("DET_GetLocIsActive", 0, 0, false);
    const Bytes time = {std::uint8_t(learnResult_ >> 8), std::uint8_t(learnResult_)};
    copyField("DET_GetFirePlaceSuckTime", 0, time, 0, 2);
}

// Copies n bytes of c from offset `at` into the field's bytes for that index without change, so a
// command's byte order is kept as sent.
void QuendaDevice::copyField(const char* name, int index, const Bytes& c, std::size_t at, std::size_t n) {
    const quend::FieldSpec* f = fieldNamed(QLatin1String(name));
    Q_ASSERT(f);
    Bytes& p = payload_[std::size_t(f->block - 1)];
    const std::size_t to = std::size_t(quend::BitAddress(*f, index, 0) / 8) - payloadStart(f->block);
    std::copy(c.begin() + std::ptrdiff_t(at), c.begin() + std::ptrdiff_t(at + n),
              p.begin() + std::ptrdiff_t(to));
}

// The bit may land in a later byte: for a field starting at bit address 7, bitNo 1 sets bit 0 of
// the next byte.
void QuendaDevice::setFlag(const char* name, int index, int bitNo, bool on) {
    const quend::FieldSpec* f = fieldNamed(QLatin1String(name));
    Q_ASSERT(f);
    // bitNo counts from the field's lowest bit, also for a two-bit state.
    const int address = quend::BitAddress(*f, index, 0) + bitNo;
    std::uint8_t& byte =
        payload_[std::size_t(f->block - 1)].at(std::size_t(address / 8) - payloadStart(f->block));
    const std::uint8_t bit = std::uint8_t(1u << (address % 8));
    byte = on ? std::uint8_t(byte | bit) : std::uint8_t(byte & ~bit);
}

// c is the command payload: c[0] is the device number, c[1] the code, c[2..5] the serial, and the
// data starts at c[6]. Receive() has matched its length to kCommandLength, so every offset read
// below lies inside it.
void QuendaDevice::take(const Bytes& c) {
    switch (c[1]) {
    case 0x81:
        takeSettings(c);
        break;
    case 0x82:
        // Fan voltage (mV), altitude (m) and air pressure (hPa) of the air-flow initialisation.
        copyField("DET_GetUFanSetPoint", 0, c, 6, 2);
        copyField("DET_GetAltitude", 0, c, 8, 2);
        copyField("DET_GetAirPressureSetPoint", 0, c, 10, 2);
        break;
    case 0x83:
        // Bit 4 of the mask silences the buzzer.
        if (c[6] & 0x10) {
            // Clears both bits of the two-bit buzzer state.
            setFlag("DISP_GetBuzzerState", 0, 0, false);
            setFlag("DISP_GetBuzzerState", 0, 1, false);
        }
        break;
    case 0x84:
        // The marked bits of the message memory are cleared; FF FF clears all 32.
        for (int bit = 0; bit < 32; ++bit) {
            const bool all = c[6] == 0xFF && c[7] == 0xFF;
            if (all || (bit < 16 && (c[std::size_t(6 + bit / 8)] >> (bit % 8)) & 1))
                setFlag("GetSavedFailures", bit, 0, false);
        }
        break;
    case 0x85:
        takeLocalization(c);
        break;
    case 0x86:
        takeLearnMode(c);
        break;
    case 0x87:
        // Learn mode ends, and a run with it.
        learnRunReads_ = 0;
        // The countdown stops, so no suction time is written.
        setFlag("DET_GetLocIsActive", 0, 0, false);
        setFlag("DET_GetLearningIsOn", 0, 0, false);
        break;
    case 0x88:
        takeModule(c);
        break;
    case 0x89:
        // Five sensors: the four-byte alarm values sit at 6..25 and the two-byte betas at 26..35.
        for (int s = 0; s < 5; ++s) {
            copyField("GetNTCAlarmValue", s, c, std::size_t(6 + 4 * s), 4);
            copyField("GetNTCbeta", s, c, std::size_t(26 + 2 * s), 2);
        }
        break;
    case 0x8A:
        // Each relay's 16-bit mask, low byte first, as the device keeps it.
        for (int r = 0; r < 5; ++r)
            copyField("GetRelayCombineMask", r, c, std::size_t(6 + 2 * r), 2);
        break;
    default:
        // 0x8B identifies a module by its lamps; nothing in the blocks changes.
        break;
    }
}

// Bytes 6..27 go field by field as sent. The two smoke set points and both threshold pairs take
// index 0 and then index 1.
void QuendaDevice::takeSettings(const Bytes& c) {
    copyField("GetAlarmResistorValue", 0, c, 6, 4);
    copyField("GetNormalResistorValue", 0, c, 10, 4);
    copyField("GetResistorValueTolerance", 0, c, 14, 1);
    copyField("DET_GetStaticFlowDevSetPoint", 0, c, 15, 1);
    copyField("DET_GetAirFlowFailureDelaySetPoint", 0, c, 16, 2);
    copyField("DET_GetSmokeValue10SetPoint", 0, c, 18, 2);
    copyField("DET_GetSmokeValue10SetPoint", 1, c, 20, 2);
    copyField("DET_GetAlarmDelaySetPoint", 0, c, 22, 1);
    copyField("DET_GetAlarmThreshold", 0, c, 23, 1);
    copyField("DET_GetAlarmThreshold", 1, c, 24, 1);
    copyField("DET_GetPreAlarmThreshold", 0, c, 25, 1);
    copyField("DET_GetPreAlarmThreshold", 1, c, 26, 1);
    copyField("GetExtinguishDelay", 0, c, 27, 1);
    // Byte 28: the switches; bit 7 set means the buzzer is off.
    const auto on = [&](int bit) { return ((c[28] >> bit) & 1) != 0; };
    // Each bit of c[28] sets one flag, from bit 0 for localisation to bit 7 for the buzzer.
    setFlag("DET_GetLocShouldBeOn", 0, 0, on(0));
    setFlag("DET_GetDelvariShouldBeOn", 0, 0, on(1));
    setFlag("DET_GetDelvariShouldBeOn", 1, 0, on(2));
    setFlag("DET_GetFailureStorageIsOn", 0, 0, on(3));
    setFlag("DET_GetFlowShouldBeOn", 0, 0, on(4));
    setFlag("DET_GetDynFlowShouldBeOn", 0, 0, on(5));
    setFlag("DET_GetAlarmAfterLoc", 0, 0, on(6));
    setFlag("GetBuzzerShouldBeOff", 0, 0, on(7));
}

void QuendaDevice::takeLocalization(const Bytes& c) {
    static const char* const kMax[5] = {"DET_GetSuckTime1Max", "DET_GetSuckTime2Max", "DET_GetSuckTime3Max",
                                        "DET_GetSuckTime4Max", "DET_GetSuckTime5Max"};
    static const char* const kMin[5] = {"DET_GetSuckTime1Min", "DET_GetSuckTime2Min", "DET_GetSuckTime3Min",
                                        "DET_GetSuckTime4Min", "DET_GetSuckTime5Min"};
    // Five windows, each with its maximum then its minimum: k = 0 reads 6 and 8, and k = 4 reads
    // 22 and 24. That leaves 26..31 for the blow and fan values below.
    for (std::size_t k = 0; k < 5; ++k) {
        copyField(kMax[k], 0, c, 6 + 4 * k, 2);
        copyField(kMin[k], 0, c, 8 + 4 * k, 2);
    }
    copyField("DET_GetBlowTime", 0, c, 26, 2);
    copyField("DET_GetBlowFanVoltage", 0, c, 28, 2);
    copyField("DET_GetSuckFanLocVoltage", 0, c, 30, 2);
    // New parameters end the learn mode.
    learnRunReads_ = 0;
    setFlag("DET_GetLocIsActive", 0, 0, false);
    setFlag("DET_GetLearningIsOn", 0, 0, false);
}

void QuendaDevice::takeLearnMode(const Bytes& c) {
    copyField("DET_GetBlowLrnTime", 0, c, 6, 2);
    copyField("DET_GetBlowFanLrnVoltage", 0, c, 8, 2);
    copyField("DET_GetSuckFanLrnVoltage", 0, c, 10, 2);
    // 255 in c[12] starts a run; any other value aborts it.
    if (c[12] == 255) {
        // Start: learn mode on and a run begins.
        setFlag("DET_GetLearningIsOn", 0, 0, true);
        setFlag("DET_GetLocIsActive", 0, 0, true);
        learnRunReads_ = kLearnRunReads;
    } else {
        // Abort: the run ends without a time; learn mode stays.
        learnRunReads_ = 0;
        setFlag("DET_GetLocIsActive", 0, 0, false);
    }
}

// Looks for the module's serial among ten module slots in block 5 and updates every slot that
// holds it. A serial of 0 matches nothing, so zero slots are never written.
void QuendaDevice::takeModule(const Bytes& c) {
    const std::uint32_t module = serialAt(c, 6);
    const quend::FieldSpec* serials = fieldNamed(QLatin1String("EXT_GetSerialNum"));
    for (int m = 0; m < 10 && module != 0; ++m) {
        // Module serials live in block 5, payload_[4], hence payloadStart(5).
        const std::size_t at = std::size_t(quend::BitAddress(*serials, m, 0) / 8) - payloadStart(5);
        if (serialAt(payload_[4], at) != module)
            continue;
        copyField("EXT_GetAlarmResistorValue", m, c, 10, 4);
        copyField("EXT_GetNormalResistorValue", m, c, 14, 4);
        copyField("EXT_GetResistorValueTolerance", m, c, 18, 1);
    }
}

// Handles reads only: exactly 12 bytes with length 8 and device 10, and a good sum and CRC. The
// probe (block 1, serial 0) gets block 1 whatever this device's serial; other reads need this
// serial and a block of 1..5.
std::optional<Bytes> QuendaDevice::Answer(const Bytes& frame) const {
    if (frame.size() != 12 || frame[1] != 8 || frame[2] != 10 || !SumCheck(frame) ||
        CrcCheck(frame, 2, 9) != 0)
        return std::nullopt;
    const int block = frame[3];
    const std::uint32_t asked = std::uint32_t(frame[4]) << 24 | std::uint32_t(frame[5]) << 16 |
                                std::uint32_t(frame[6]) << 8 | std::uint32_t(frame[7]);
    if (block == 1 && asked == 0)
        return BlockFrame(1);
    if (asked == serial_ && block >= 1 && block <= 5)
        return BlockFrame(block);
    return std::nullopt;
}

} // namespace devsim
