/*
 * Builds the device-2 telegram from a DrelmKesDevice. A 171-byte payload holds board bytes and two
 * module blocks, each written big-endian at stored-telegram positions. The frame comes from
 * BuildSendFrame, after which its length byte is replaced by the length the family announces and
 * the sum is worked out again. StampFrame turns that frame into the stored form. LivelyDrelmKes
 * gives tick-driven values, and SetDrelmKesField uses one table, built on first use, in which each
 * module field appears under an "m1." and an "m2." prefix.
 */
#include "tools/devsim/drelmkes_telegram.h"

#include "link/device_families.h"
#include "link/mod_checksum.h"
#include "link/stored_telegram.h"
#include "link/telegram_frame.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/named_fields.h"

#include <algorithm>
#include <cmath>

namespace devsim {

namespace {

constexpr int kPayloadLength = 171;
// Stored offsets of the two module blocks (payload 35 and 103). Each block reaches o + 50, so the
// second one ends at payload index 153, and indexes 154-170 stay zero.
constexpr int kBlock[2] = {37, 105};

// Payload index of a stored-telegram offset: the frame head is two bytes.
constexpr std::size_t P(int storedOffset) {
    return std::size_t(storedOffset - 2);
}

void put16(Bytes& b, int offset, std::uint32_t v) {
    b[P(offset)] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    b[P(offset) + 1] = static_cast<std::uint8_t>(v & 0xFF);
}

void put32(Bytes& b, int offset, std::uint32_t v) {
    put16(b, offset, v >> 16);
    put16(b, offset + 2, v & 0xFFFF);
}

// The bar of a module: its smoke level in tenths of the main-alarm threshold's tenth.
std::uint8_t bar(const DrelmKesModule& m) {
    if (m.mainAlarm <= 0 || m.smoke <= 0)
        return 0;
    return static_cast<std::uint8_t>(std::min<long>(255, std::lround(100.0 * m.smoke / m.mainAlarm)));
}

// o is the block's stored offset. Block offsets 13-15 and 34-40 are never written and stay zero.
void putModule(Bytes& b, int o, const DrelmKesModule& m) {
    put32(b, o, m.serialNumber);
    for (int i = 0; i < 4; ++i)
        b[P(o + 4 + i)] = m.software[i];
    b[P(o + 8)] = m.switches9and10;
    b[P(o + 9)] = m.switches1to8;
    b[P(o + 10)] = m.alarmDelay;
    put16(b, o + 11, m.faultDelay);
    // Signed values are cast to 16 bits, so negatives go out in two's complement.
    put16(b, o + 16, std::uint16_t(m.smoke));
    put16(b, o + 18, std::uint16_t(m.mainAlarm));
    put16(b, o + 20, std::uint16_t(m.preAlarm));
    put16(b, o + 22, std::uint16_t(m.infoAlarm));
    put16(b, o + 24, m.sensitivity);
    put16(b, o + 26, std::uint16_t(m.chamber));
    put16(b, o + 28, std::uint16_t(m.chamberZero));
    put16(b, o + 30, std::uint16_t(m.chamberPlus));
    put16(b, o + 32, std::uint16_t(m.chamberMinus));
    put16(b, o + 41, std::uint16_t(m.airFlow));
    put16(b, o + 43, std::uint16_t(m.airFlowSet));
    put16(b, o + 45, std::uint16_t(m.airFlowLower));
    put16(b, o + 47, std::uint16_t(m.airFlowUpper));
    // Whole degrees + 100, then 1/256 degree.
    const double t = std::clamp(m.temperature, -100.0, 155.99) + 100.0;
    b[P(o + 49)] = static_cast<std::uint8_t>(std::floor(t));
    b[P(o + 50)] = static_cast<std::uint8_t>(std::floor((t - std::floor(t)) * 256.0));
}

} // namespace

Bytes DrelmKesPayload(const DrelmKesDevice& d) {
    Bytes b(kPayloadLength, 0);
    // Payload byte 0 is the device number, 2.
    b[0] = 2;
    b[P(11)] = d.modules;
    b[P(16)] = bar(d.m[0]);
    b[P(17)] = bar(d.m[1]);
    // The operation lamp takes bits 0-1 and the fault lamp bits 2-3, each masked to two bits
    // first.
    b[P(19)] = static_cast<std::uint8_t>((d.operationLamp & 3) | ((d.faultLamp & 3) << 2));
    b[P(20)] = d.relays;
    b[P(21)] = d.initialising ? 0x80 : 0x00;
    for (int i = 0; i < 2; ++i)
        putModule(b, kBlock[i], d.m[std::size_t(i)]);
    return b;
}

Bytes DrelmKesFrame(const DrelmKesDevice& device) {
    Bytes frame;
    BuildSendFrame(DrelmKesPayload(device), false, frame);
    // The device announces its own length, not the payload's.
    frame[1] = FindDeviceFamily(2)->announcedLength;
    SumAppend(frame);
    return frame;
}

Bytes DrelmKesStoredTelegram(const DrelmKesDevice& device, const QDateTime& when) {
    Bytes stored;
    StampFrame(DrelmKesFrame(device), when, stored);
    return stored;
}

// Module 1's smoke moves between -50 and 1150, its air flow between 60 and 140 and its chamber
// between 500 and 1500. Only module 2's temperature moves.
DrelmKesDevice LivelyDrelmKes(int tick) {
    DrelmKesDevice d;
    const double phase = tick * 0.3;
    DrelmKesModule& m = d.m[0];
    m.smoke = static_cast<std::int16_t>(550 + std::lround(std::sin(phase * 0.5) * 600.0));
    m.airFlow = static_cast<std::int16_t>(100 + std::lround(std::sin(phase * 0.7) * 40.0));
    m.chamber = static_cast<std::int16_t>(1000 + std::lround(std::sin(phase * 0.4) * 500.0));
    m.temperature = 21.0 + std::sin(phase * 0.2) * 3.0;
    d.m[1].temperature = 19.5 + std::sin(phase * 0.1) * 1.5;
    // Each alarm relay closes a little above its threshold, so its lamp blinks on the way.
    const std::uint8_t ha = m.smoke >= m.mainAlarm + 50 ? 0x01 : 0;
    const std::uint8_t ia = m.smoke >= m.infoAlarm + 50 ? 0x02 : 0;
    const std::uint8_t va = m.smoke >= m.preAlarm + 50 ? 0x04 : 0;
    d.relays = static_cast<std::uint8_t>(0x88 | ha | ia | va);
    // Ticks 0, 1 and 2 report initialising.
    d.initialising = tick < 3;
    return d;
}

namespace {

using D = DrelmKesDevice;
using M = DrelmKesModule;

// A field of module i.
FieldSetter<D> module(int i, FieldSetter<M> field) {
    // The index and the module setter are captured by value, so the device setter outlives this
    // call.
    return [i, field](D& d, const QString& v) { return field(d.m[std::size_t(i)], v); };
}

const FieldTable<D>& fields() {
    static const FieldTable<D> table = [] {
        FieldTable<D> f = {
            {QStringLiteral("modules"), WholeField(&D::modules)},
            {QStringLiteral("operation"), WholeField(&D::operationLamp)},
            {QStringLiteral("faultlamp"), WholeField(&D::faultLamp)},
            {QStringLiteral("relays"), WholeField(&D::relays)},
            {QStringLiteral("init"), FlagField(&D::initialising)},
        };
        for (int i = 0; i < 2; ++i) {
            // The prefix is "m1." or "m2.", giving names such as "m2.chamber.zero". Every name
            // LimitedFields yields for the air-flow group gets the same prefix.
            const QString p = QStringLiteral("m%1.").arg(i + 1);
            f[p + QStringLiteral("serial")] = module(i, WholeField(&M::serialNumber));
            f[p + QStringLiteral("switches")] = module(i, WholeField(&M::switches1to8));
            f[p + QStringLiteral("dil9")] = module(i, WholeField(&M::switches9and10));
            f[p + QStringLiteral("alarmdelay")] = module(i, WholeField(&M::alarmDelay));
            f[p + QStringLiteral("faultdelay")] = module(i, WholeField(&M::faultDelay));
            f[p + QStringLiteral("smoke")] = module(i, WholeField(&M::smoke));
            f[p + QStringLiteral("main")] = module(i, WholeField(&M::mainAlarm));
            f[p + QStringLiteral("pre")] = module(i, WholeField(&M::preAlarm));
            f[p + QStringLiteral("info")] = module(i, WholeField(&M::infoAlarm));
            f[p + QStringLiteral("sensitivity")] = module(i, WholeField(&M::sensitivity));
            f[p + QStringLiteral("chamber")] = module(i, WholeField(&M::chamber));
            f[p + QStringLiteral("chamber.zero")] = module(i, WholeField(&M::chamberZero));
            f[p + QStringLiteral("chamber.plus")] = module(i, WholeField(&M::chamberPlus));
            f[p + QStringLiteral("chamber.minus")] = module(i, WholeField(&M::chamberMinus));
            for (const auto& [name, field] :
                 LimitedFields(QStringLiteral("airflow"), QStringLiteral("set"), &M::airFlow, &M::airFlowSet,
                               &M::airFlowLower, &M::airFlowUpper))
                f[p + name] = module(i, field);
            f[p + QStringLiteral("temperature")] = module(i, TemperatureField(&M::temperature));
        }
        return f;
    }();
    return table;
}

} // namespace

bool SetDrelmKesField(DrelmKesDevice& device, const QString& name, const QString& value, QString& error) {
    // The lookup, parsing and error text are SetNamedField's.
    return SetNamedField(fields(), device, name, value, error);
}

} // namespace devsim
