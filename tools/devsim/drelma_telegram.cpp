/*
 * Builds the telegrams of devices 12, 6, 5, 8 and 9 from one DrelmaDevice, placing the fields
 * where a DrelmaLayout says. A Writer puts values into the payload high byte first. DrelmaPayload
 * writes the board section and then the two module blocks through writeModule. DrelmaFrame adds
 * the head and the sum, and DrelmaStoredTelegram rebuilds that frame with seven time bytes before
 * a new sum. LivelyDrelma gives tick-driven values. SetDrelmaField sends board names and "mN."
 * module names to two static tables, each built on first use.
 */
#include "tools/devsim/drelma_telegram.h"

#include "link/mod_checksum.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/named_fields.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace devsim {

namespace {

// Holds a reference to the payload it writes into, so it must not outlive that vector; all indexes
// are payload indexes.
class Writer {
public:
    explicit Writer(Bytes& b) : b_(b) {}
    void u8(int i, std::uint8_t v) { b_[i] = v; }
    void u16(int i, std::uint32_t v) {
        b_[i] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        b_[i + 1] = static_cast<std::uint8_t>(v & 0xFF);
    }
    // Two's complement on the wire: -1 goes out as FF FF.
    void i16(int i, std::int16_t v) { u16(i, static_cast<std::uint16_t>(v)); }
    void u32(int i, std::uint32_t v) {
        u16(i, v >> 16);
        u16(i + 2, v & 0xFFFF);
    }

private:
    Bytes& b_;
};

// Payload offsets: telegram index minus the four bytes of the frame head.
constexpr int kBoard = 0;

// d is the block's first payload index. Offsets 9-10, 13-20, 34, 47, 56 and 73-114 of the block
// are never written and keep the payload's zeros. For device 12 the block ends after the
// full-scale value at 115-116, which makes 117 bytes: 39 + 117 = 156, and 156 + 117 = 273.
void writeModule(Writer& w, int d, const DrelmaModule& m, const DrelmaLayout& layout) {
    w.u32(d, m.serialNumber);
    w.u16(d + 4, m.softwareMain);
    w.u8(d + 6, m.softwareMinor);
    w.u8(d + 7, m.softwareRevision);
    w.u8(d + 8, static_cast<std::uint8_t>((m.delvari ? 1 : 0) | (m.airFlowMonitor ? 2 : 0)));
    w.u8(d + 11, m.messagesActive);
    w.u8(d + 12, m.messagesStored);
    w.u32(d + 21, m.detailActive);
    w.u32(d + 25, m.detailStored);
    w.u8(d + 29, static_cast<std::uint8_t>((m.faultLatching ? 1 : 0) | (m.filter ? 2 : 0)));
    // Range code in bits 4-5, as 1 → 0x10, 2 → 0x20, 3 → 0x00, 4 → 0x30, with any other number
    // treated as 3.
    static constexpr std::uint8_t kRangeBits[5] = {0x00, 0x10, 0x20, 0x00, 0x30};
    const int range = m.airFlowRange >= 1 && m.airFlowRange <= 4 ? m.airFlowRange : 3;
    w.u8(d + 30, static_cast<std::uint8_t>((m.dilSwitches1to8 & 0xCF) | kRangeBits[range]));
    w.u8(d + 31, m.alarmDelay);
    w.u16(d + 32, m.faultDelay);
    w.i16(d + 35, m.smokeUnfiltered);
    w.i16(d + 37, m.smokeFiltered);
    w.i16(d + 39, m.mainAlarm);
    w.i16(d + 41, m.preAlarm);
    w.i16(d + 43, m.infoAlarm);
    w.u16(d + 45, m.sensitivity);
    w.i16(d + 48, m.chamberCurrent);
    w.i16(d + 50, m.chamberCalibration);
    w.i16(d + 52, m.chamberUpper);
    w.i16(d + 54, m.chamberLower);
    w.i16(d + 57, m.airFlowRaw);
    w.i16(d + 59, m.airFlowCurrent);
    std::uint32_t bits = 0;
    // The float's bit pattern is copied out as a word and sent high byte first, so 1.5f goes out
    // as 3F C0 00 00.
    std::memcpy(&bits, &m.airFlowDynamics, sizeof bits);
    w.u32(d + 61, bits);
    // Whole degrees + 100, then the fraction in 1/256 degree.
    const double t = std::clamp(m.temperature, -100.0, 155.99);
    const double whole = std::floor(t);
    w.u8(d + 65, static_cast<std::uint8_t>(whole + 100));
    w.u8(d + 66, static_cast<std::uint8_t>(std::floor((t - whole) * 256)));
    w.i16(d + 67, m.airFlowCalibration);
    w.i16(d + 69, m.airFlowLower);
    w.i16(d + 71, m.airFlowUpper);
    // Both options write at d+115. None of the five layouts sets both, so the full-scale value and
    // the QVB bytes never meet.
    if (layout.fullScale)
        w.i16(d + 115, m.barFullScale);
    if (layout.qvb) {
        w.u8(d + 115, static_cast<std::uint8_t>((m.filter ? 1 : 0) | (m.faultLatching ? 2 : 0)));
        // The QVB byte holds the range number itself (1-4, or 3 for an out-of-range value), not
        // the bit code used at d+30.
        w.u8(d + 116, static_cast<std::uint8_t>(range));
        w.u8(d + 117, m.mainLevel);
        w.u8(d + 118, m.preLevel);
        w.u8(d + 119, m.infoLevel);
    }
}

} // namespace

// A linear search over the five layouts; devices 5 and 6 share sizes and offsets and differ only
// in the number.
const DrelmaLayout* FieldLayoutOf(int deviceNumber) {
    for (const DrelmaLayout* layout :
         {&kDrelmaLayout, &kDrelmKesaLayout, &kDrelmNetLayout, &kDrelmKesQvbLayout8, &kDrelmKesQvbLayout9}) {
        if (layout->deviceNumber == deviceNumber)
            return layout;
    }
    return nullptr;
}

Bytes DrelmaPayload(const DrelmaDevice& device, const DrelmaLayout& layout) {
    // Starting from zeros fixes every byte the writers skip, such as the gap between the board
    // section and the first module block.
    Bytes p(std::size_t(layout.payloadSize), 0);
    Writer w(p);
    // A nonzero deviceNumber overrides only the number byte; the layout, and with it the sizes and
    // offsets, stays the one passed in.
    w.u8(kBoard, device.deviceNumber != 0 ? device.deviceNumber : layout.deviceNumber);
    w.u16(kBoard + 1, device.boardSoftwareMain);
    w.u8(kBoard + 3, device.boardSoftwareMinor);
    w.u8(kBoard + 4, device.boardSoftwareRevision);
    // The QVB board puts its OEM identifier and configuration before the module count.
    const int b = layout.qvb ? kBoard + 2 : kBoard;
    if (layout.qvb) {
        w.u8(kBoard + 5, device.oemIdentifier);
        w.u8(kBoard + 6, device.boardConfiguration);
    }
    w.u8(b + 5, device.moduleCount);
    w.u16(b + 6, device.pressureSensorRaw);
    w.u16(b + 8, device.fanRaw);
    w.u8(b + 10, device.smokeBar[0]);
    w.u8(b + 11, device.smokeBar[1]);
    w.u16(b + 12, device.ledWord);
    w.u8(b + 14, device.relays);
    w.u16(b + 15, device.boardActive);
    w.u16(b + 17, device.boardStored);
    w.u16(b + 19, device.boardValid);
    w.u32(b + 21, device.detailActive);
    w.u32(b + 25, device.detailStored);
    w.u32(b + 29, device.detailValid);
    writeModule(w, layout.moduleOffset[0], device.modules[0], layout);
    writeModule(w, layout.moduleOffset[1], device.modules[1], layout);
    return p;
}

Bytes DrelmaFrame(const DrelmaDevice& device, const DrelmaLayout& layout) {
    const Bytes payload = DrelmaPayload(device, layout);
    // The length goes big-endian into the head: 273 is 0x0111, so 01 11.
    const auto size = static_cast<std::uint16_t>(payload.size());
    Bytes frame;
    frame.reserve(payload.size() + 6);
    for (std::uint8_t head :
         {std::uint8_t(0x02), std::uint8_t(0xFF), std::uint8_t(size >> 8), std::uint8_t(size & 0xFF)})
        frame.push_back(head);
    frame.insert(frame.end(), payload.begin(), payload.end());
    // The two zero bytes hold the place of the sum that SumAppend fills in. The frame is therefore
    // payload + 6 bytes, 279 for device 12.
    frame.push_back(0);
    frame.push_back(0);
    SumAppend(frame);
    return frame;
}

Bytes DrelmaStoredTelegram(const DrelmaDevice& device, const QDateTime& when, const DrelmaLayout& layout) {
    Bytes t = DrelmaFrame(device, layout);
    // The sum is dropped and the seven stamp bytes are appended (year / 100, year % 100, month,
    // day, hour, minute, second). The sum is then worked out again over them: 279 − 2 + 7 + 2 =
    // 286 bytes for device 12.
    t.erase(t.end() - 2, t.end());
    const QDate d = when.date();
    const QTime c = when.time();
    const int stamp[7] = {d.year() / 100, d.year() % 100, d.month(), d.day(),
                          c.hour(),       c.minute(),     c.second()};
    for (int v : stamp)
        t.push_back(static_cast<std::uint8_t>(v));
    t.push_back(0);
    t.push_back(0);
    SumAppend(t);
    return t;
}

DrelmaDevice LivelyDrelma(int tick) {
    DrelmaDevice d;
    const double phase = tick * 0.3;
    for (int i = 0; i < 2; ++i) {
        DrelmaModule& m = d.modules[i];
        m.serialNumber = 12345678u + static_cast<std::uint32_t>(i);
        const double wave = (std::sin(phase + i * 1.7) + 1.0) / 2.0; // 0..1
        m.smokeFiltered = static_cast<std::int16_t>(50 + wave * 700);
        m.smokeUnfiltered = static_cast<std::int16_t>(m.smokeFiltered + (tick % 5) * 4);
        m.airFlowCurrent = static_cast<std::int16_t>(100 + std::lround(std::sin(phase * 0.7 + i) * 15));
        m.chamberCurrent = static_cast<std::int16_t>(500 + std::lround(std::cos(phase * 0.5 + i) * 150));
        m.temperature = 21.0 + std::sin(phase * 0.2) * 3.0 + i;
        // A dusty-module message that comes and goes, and stays stored once seen.
        const bool dusty = (tick / 10) % 3 == 1;
        m.messagesActive = dusty ? 0x04 : 0x00;
        m.messagesStored = tick >= 10 ? 0x04 : 0x00;
        // The bar is smoke × 100 / barFullScale with integer division: 750 with the default 1000
        // gives 75.
        d.smokeBar[i] = static_cast<std::uint8_t>(m.smokeFiltered * 100 / m.barFullScale);
    }
    d.modules[1].airFlowRange = 3;
    d.modules[1].filter = true;
    // Pre-alarm of module 1 while its smoke level is above the pre-alarm threshold.
    const DrelmaModule& m1 = d.modules[0];
    const bool pre = m1.smokeFiltered >= m1.preAlarm;
    const bool fire = m1.smokeFiltered >= m1.mainAlarm;
    d.ledWord = static_cast<std::uint16_t>(0x0002 | (pre ? 0x0040 : 0) | (fire ? 0x0200 : 0));
    d.relays = static_cast<std::uint8_t>(0x88 | (pre ? 0x02 : 0) | (fire ? 0x01 : 0));
    return d;
}

namespace {

using D = DrelmaDevice;
using M = DrelmaModule;

// One of the two bar-graph bytes.
FieldSetter<D> bar(std::size_t i) {
    // The index is captured by value, so each setter keeps its own bar.
    return [i](D& d, const QString& v) { return SetWholeField(d.smokeBar[i], v); };
}

// Board-level names, which SetDrelmaField tries before any module name.
const FieldTable<D>& boardFields() {
    static const FieldTable<D> table = {
        {QStringLiteral("device"), WholeField(&D::deviceNumber)},
        {QStringLiteral("modules"), WholeField(&D::moduleCount)},
        {QStringLiteral("leds"), WholeField(&D::ledWord)},
        {QStringLiteral("relays"), WholeField(&D::relays)},
        {QStringLiteral("board.active"), WholeField(&D::boardActive)},
        {QStringLiteral("board.stored"), WholeField(&D::boardStored)},
        {QStringLiteral("board.valid"), WholeField(&D::boardValid)},
        {QStringLiteral("bar1"), bar(0)},
        {QStringLiteral("bar2"), bar(1)},
    };
    return table;
}

const FieldTable<M>& moduleFields() {
    static const FieldTable<M> table = [] {
        FieldTable<M> f = {
            {QStringLiteral("smoke"),
             [](M& m, const QString& v) {
                 // The value is parsed into a temporary first, so a failed parse changes neither
                 // smoke field.
                 std::int16_t x = 0;
                 if (!SetWholeField(x, v))
                     return false;
                 m.smokeFiltered = m.smokeUnfiltered = x;
                 return true;
             }},
            {QStringLiteral("fullscale"), WholeField(&M::barFullScale)},
            {QStringLiteral("pre"), WholeField(&M::preAlarm)},
            {QStringLiteral("info"), WholeField(&M::infoAlarm)},
            {QStringLiteral("monitor"), FlagField(&M::airFlowMonitor)},
            {QStringLiteral("filter"), FlagField(&M::filter)},
            {QStringLiteral("level.main"), WholeField(&M::mainLevel)},
            {QStringLiteral("level.pre"), WholeField(&M::preLevel)},
            {QStringLiteral("level.info"), WholeField(&M::infoLevel)},
        };
        f.merge(DetectorFields<M>());
        f.merge(LimitedFields(QStringLiteral("airflow"), QStringLiteral("set"), &M::airFlowCurrent,
                              &M::airFlowCalibration, &M::airFlowLower, &M::airFlowUpper));
        f.merge(LimitedFields(QStringLiteral("chamber"), QStringLiteral("cal"), &M::chamberCurrent,
                              &M::chamberCalibration, &M::chamberLower, &M::chamberUpper));
        return f;
    }();
    return table;
}

} // namespace

bool SetDrelmaField(DrelmaDevice& device, const QString& name, const QString& value, QString& error) {
    // The key is trimmed and lower-cased for lookup, but the name as given is handed on for the
    // error text.
    const QString key = name.trimmed().toLower();
    if (const FieldSetter<D>* board = FindField(boardFields(), key))
        return WriteField(board, device, name, value, error);
    // mN.<field>: a field of module N.
    const bool moduleKey =
        key.size() > 3 && key[0] == u'm' && (key[1] == u'1' || key[1] == u'2') && key[2] == u'.';
    const FieldSetter<M>* field = moduleKey ? FindField(moduleFields(), key.mid(3)) : nullptr;
    // '2' in the second place picks module 2; every other key goes to module 1, including keys
    // that matched no field.
    return WriteField(field, device.modules[key.size() > 1 && key[1] == u'2' ? 1 : 0], name, value, error);
}

bool ParseDrelmaFields(const QString& text, std::vector<std::pair<QString, QString>>& fields,
                       QString& error) {
    // The pairs are taken by TakeFieldPairs, with SetDrelmaField as the field check it is given.
    return TakeFieldPairs<DrelmaDevice>(text, SetDrelmaField, fields, error);
}

} // namespace devsim
