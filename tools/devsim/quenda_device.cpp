#include "tools/devsim/quenda_device.h"

#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "service/values/quend_fields.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstring>

namespace devsim {

namespace {

// Payload lengths without the CRC-16, blocks 1..5.
constexpr std::size_t kPayloadLength[5] = {6, 189, 198, 41, 406};

// Where a block's payload starts in its frame and stored telegram (after 02 and the length).
constexpr std::size_t payloadStart(int block) {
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

const quend::FieldSpec* fieldNamed(const QString& name) {
    for (const quend::FieldSpec& f : quend::kFields) {
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}

void putBig(Bytes& out, std::uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

// The bytes of a whole-byte field, or nothing when the text does not fit the kind.
std::optional<Bytes> encode(quend::FieldKind kind, const QString& text) {
    using K = quend::FieldKind;
    Bytes out;
    if (kind == K::Float) {
        bool ok = false;
        const float f = text.toFloat(&ok);
        if (!ok)
            return std::nullopt;
        std::uint32_t u = 0;
        std::memcpy(&u, &f, 4);
        putBig(out, u, 4);
        return out;
    }
    if (kind == K::SoftwareNum || kind == K::ParameterNum) {
        const QStringList parts = text.split(QLatin1Char('.'));
        if (parts.size() != 3)
            return std::nullopt;
        const int widths[2][3] = {{2, 1, 1}, {2, 2, 1}};
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            const qlonglong v = parts[i].toLongLong(&ok);
            const int width = widths[kind == K::ParameterNum][i];
            if (!ok || v < 0 || v >= (qlonglong(1) << (8 * width)))
                return std::nullopt;
            putBig(out, std::uint64_t(v), width);
        }
        return out;
    }
    bool ok = false;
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
        putBig(out, std::uint16_t(v), 2);
        return out;
    case K::Byte:
        if (v < 0 || v > 0xFF)
            return std::nullopt;
        return Bytes{std::uint8_t(v)};
    case K::SByte:
        if (v < -128 || v > 127)
            return std::nullopt;
        return Bytes{std::uint8_t(v)};
    case K::Serial:
    case K::Counter:
        if (v < 0 || v > 0xFFFFFFFFLL)
            return std::nullopt;
        putBig(out, std::uint64_t(v), 4);
        return out;
    default:
        return std::nullopt;
    }
}

} // namespace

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

bool QuendaDevice::set(const QString& text, QString& error) {
    static const QRegularExpression item(
        QStringLiteral(R"(^([A-Za-z_][A-Za-z0-9_]*)(?:\((\d+)(?:,(\d+))?\))?=(\S+)$)"));
    std::array<Bytes, 5> next = payload_;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = item.match(part);
        const quend::FieldSpec* f = m.hasMatch() ? fieldNamed(m.captured(1)) : nullptr;
        if (!f) {
            error = QStringLiteral("unknown device-10 value \"%1\"").arg(part);
            return false;
        }
        const quend::IndexRange range = quend::RangeOf(f->family);
        const int index = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        const int bitNo = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        if ((range.count == 0 && !m.captured(2).isEmpty()) || (range.count > 0 && index >= range.count) ||
            (range.secondCount == 0 && !m.captured(3).isEmpty()) ||
            (range.secondCount > 0 && bitNo >= range.secondCount)) {
            error = QStringLiteral("index out of range in \"%1\"").arg(part);
            return false;
        }
        const int address = quend::BitAddress(*f, index, bitNo);
        Bytes& p = next[std::size_t(f->block - 1)];
        const std::size_t at = std::size_t(address / 8) - payloadStart(f->block);
        const QString value = m.captured(4);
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
        for (std::size_t i = 0; i < bytes->size(); ++i)
            p.at(at + i) = (*bytes)[i];
    }
    payload_ = std::move(next);
    return true;
}

Bytes QuendaDevice::BlockFrame(int block) const {
    if (block < 1 || block > 5)
        return {};
    Bytes frame;
    if (!BuildSendFrame(payload_[std::size_t(block - 1)], true, frame))
        return {};
    return frame;
}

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
