/*
 * Turns a Drelm1Device into the device-1 detector telegram and maps named fields onto it.
 * Drelm1Payload writes every value big-endian at its stored-telegram position. Drelm1Frame wraps
 * that payload with BuildSendFrame, and Drelm1StoredTelegram stamps the frame with StampFrame, so
 * each step takes the previous one's output. LivelyDrelm1 makes a device whose values follow a
 * tick. SetDrelm1Field looks names up in one table that is built on the first call and then
 * shared.
 */
#include "tools/devsim/drelm1_telegram.h"

#include "link/stored_telegram.h"
#include "link/telegram_frame.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/named_fields.h"

#include <algorithm>
#include <cmath>

namespace devsim {

namespace {

// Payload index of a stored-telegram offset: the frame head is two bytes.
constexpr int P(int storedOffset) {
    // Positions are counted as in the stored telegram, whose two head bytes come before payload
    // index 0: offset 3 is payload index 1.
    return storedOffset - 2;
}

// Only the low 16 bits of v are written, high byte first; the largest offset used, 48, fills the
// last two of the 48 payload bytes.
void put16(Bytes& b, int offset, std::uint32_t v) {
    b[std::size_t(P(offset))] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    b[std::size_t(P(offset) + 1)] = static_cast<std::uint8_t>(v & 0xFF);
}

// High word first, so the serial 1234 (0x000004D2) goes out as 00 00 04 D2.
void put32(Bytes& b, int offset, std::uint32_t v) {
    put16(b, offset, v >> 16);
    put16(b, offset + 2, v & 0xFFFF);
}

} // namespace

Bytes Drelm1Payload(const Drelm1Device& d) {
    Bytes b(48, 0);
    // Payload byte 0 is the device number.
    b[0] = 1;
    put32(b, 3, d.serialNumber);
    for (int i = 0; i < 3; ++i)
        b[std::size_t(P(7 + i))] = d.software[i];
    put16(b, 10, d.smoke);
    put16(b, 12, d.mainAlarm);
    put16(b, 14, d.sensitivity);
    // faultLamp is masked to two bits before it is shifted, so a larger value cannot spill into
    // the relay bits.
    b[std::size_t(P(16))] = static_cast<std::uint8_t>((d.operation ? 0x01 : 0) | (d.cleaning ? 0x02 : 0) |
                                                      ((d.faultLamp & 3) << 2) | (d.faultRelay ? 0x10 : 0) |
                                                      (d.alarmRelay ? 0x20 : 0));
    put32(b, 17, d.messagesActive);
    put32(b, 21, d.messagesStored);
    // Signed air-flow values go out in two's complement: -5 is sent as FF FB.
    put16(b, 25, static_cast<std::uint16_t>(d.airFlow));
    put16(b, 27, static_cast<std::uint16_t>(d.airFlowSet));
    put16(b, 29, static_cast<std::uint16_t>(d.airFlowLower));
    put16(b, 31, static_cast<std::uint16_t>(d.airFlowUpper));
    // Whole degrees + 100, then 1/256 degree.
    const double t = std::clamp(d.temperature, -100.0, 155.99) + 100.0;
    // After the clamp and the +100, t lies in 0 .. 255.99, so both bytes fit; 23.5 gives 123 and
    // then 0.5 × 256 = 128.
    b[std::size_t(P(33))] = static_cast<std::uint8_t>(std::floor(t));
    b[std::size_t(P(34))] = static_cast<std::uint8_t>(std::floor((t - std::floor(t)) * 256.0));
    put16(b, 35, d.cleanings);
    put16(b, 37, d.chamber);
    put16(b, 39, d.chamberSet);
    put16(b, 41, d.chamberUpper);
    put16(b, 43, d.chamberLower);
    b[std::size_t(P(45))] = static_cast<std::uint8_t>((d.faultLatching ? 1 : 0) | (d.delvari ? 2 : 0));
    // The range is kept in bits 4-5: 1 gives 0x10, 2 gives 0x20, 3 gives 0x00 and 4 gives 0x30.
    // Any other number is treated as 3.
    static constexpr std::uint8_t kRangeBits[5] = {0x00, 0x10, 0x20, 0x00, 0x30};
    const int range = d.airFlowRange >= 1 && d.airFlowRange <= 4 ? d.airFlowRange : 3;
    // The mask 0xCF clears bits 4-5 of the switch byte so that only the range sets them: the
    // defaults 0x05 and range 2 give 0x25.
    b[std::size_t(P(46))] = static_cast<std::uint8_t>((d.switches1to8 & 0xCF) | kRangeBits[range]);
    b[std::size_t(P(47))] = d.alarmDelay;
    put16(b, 48, d.faultDelay);
    return b;
}

Bytes Drelm1Frame(const Drelm1Device& device) {
    Bytes frame;
    BuildSendFrame(Drelm1Payload(device), false, frame);
    return frame;
}

Bytes Drelm1StoredTelegram(const Drelm1Device& device, const QDateTime& when) {
    Bytes stored;
    StampFrame(Drelm1Frame(device), when, stored);
    return stored;
}

// With phase = tick × 0.3, smoke moves between 50 and 850 around 450, air flow between 75 and 125,
// and the chamber between 350 and 650.
Drelm1Device LivelyDrelm1(int tick) {
    Drelm1Device d;
    const double phase = tick * 0.3;
    d.smoke = static_cast<std::uint16_t>(450 + std::lround(std::sin(phase) * 400.0));
    d.airFlow = static_cast<std::int16_t>(100 + std::lround(std::sin(phase * 0.7) * 25.0));
    d.chamber = static_cast<std::uint16_t>(500 + std::lround(std::sin(phase * 0.4) * 150.0));
    d.temperature = 21.0 + std::sin(phase * 0.2) * 3.0;
    // A dusty detector module that comes and goes, and stays stored once seen.
    const bool dusty = (tick / 10) % 3 == 1;
    d.messagesActive = dusty ? 0x00840000u : 0u;
    d.messagesStored = tick >= 10 ? 0x00840000u : 0u;
    d.faultLamp = dusty ? 1 : 0;
    d.alarmRelay = d.smoke >= d.mainAlarm;
    return d;
}

namespace {

using D = Drelm1Device;

// The lambda runs once, on the first call. Its result, the listed names plus the detector fields
// and the air-flow and chamber limit groups, is kept for every later lookup.
const FieldTable<D>& fields() {
    static const FieldTable<D> table = [] {
        FieldTable<D> f = {
            {QStringLiteral("smoke"), WholeField(&D::smoke)},
            {QStringLiteral("operation"), FlagField(&D::operation)},
            {QStringLiteral("cleaning"), FlagField(&D::cleaning)},
            {QStringLiteral("faultlamp"), RangedField(&D::faultLamp, 0, 3)},
            {QStringLiteral("faultrelay"), FlagField(&D::faultRelay)},
            {QStringLiteral("alarmrelay"), FlagField(&D::alarmRelay)},
            {QStringLiteral("cleanings"), WholeField(&D::cleanings)},
            {QStringLiteral("switches"), WholeField(&D::switches1to8)},
        };
        f.merge(DetectorFields<D>());
        f.merge(LimitedFields(QStringLiteral("airflow"), QStringLiteral("set"), &D::airFlow, &D::airFlowSet,
                              &D::airFlowLower, &D::airFlowUpper));
        f.merge(LimitedFields(QStringLiteral("chamber"), QStringLiteral("set"), &D::chamber, &D::chamberSet,
                              &D::chamberLower, &D::chamberUpper));
        return f;
    }();
    return table;
}

} // namespace

// Name lookup, value parsing and the error text are left to SetNamedField.
bool SetDrelm1Field(Drelm1Device& device, const QString& name, const QString& value, QString& error) {
    return SetNamedField(fields(), device, name, value, error);
}

} // namespace devsim
