/*
 * Reads typed values out of the stored data blocks by field table, and leaves a label and unit in
 * strLabel and strUnit with every read. Each getter generated from QUEND_FIELDS forwards to the
 * read template. read checks the index and bit number against the field family's range, builds the
 * label, finds the field's byte and bit, and decodes them according to FieldKind. An out-of-range
 * read sets an error label and returns zero or "#". The data-array methods forward to maData, and
 * the converters split values into bytes.
 */
#include "service/values/cls_quend_values.h"

#include "plugins/common/byte_conversions.h"

#include <QByteArray>
#include <algorithm>
#include <bit>
#include <string>

using namespace quend;

namespace {

// A version part with at least `width` digits; a longer number keeps all of its digits.
QString padded(unsigned value, int width) {
    // The number is right-aligned in `width` places and filled with '0': padded(7, 3) gives "007",
    // and padded(1234, 3) gives "1234".
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// A text of the table, which lives as long as the program: shared, not copied.
QString tableText(const char16_t* text) {
    // The length is counted up to the terminating zero, so every table text must end in one.
    return QString::fromRawData(reinterpret_cast<const QChar*>(text),
                                qsizetype(std::char_traits<char16_t>::length(text)));
}

// Appends a number with at least `width` digits.
void appendNumber(QString& to, int value, int width = 1) {
    char16_t digits[12];
    int n = 0;
    unsigned v = unsigned(value);
    do {
        digits[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0 || n < width);
    while (n > 0)
        to += QChar(digits[--n]);
}

// The label of an indexed getter; the getters' labels are read with every display refresh, so
// it is built in one piece.
QString labelOf(const FieldSpec& f, int index, int bitNo) {
    // A field without a family keeps its table label as it stands, with no copy.
    if (f.family == Family::None)
        return tableText(f.label);
    const QStringView text(f.label);
    QString label;
    // Reserving room for the prefix and the number lets the appends below build the label without
    // reallocating.
    label.reserve(text.size() + 32);
    switch (f.family) {
    case Family::None:
        break;
    case Family::Detector:
        label += u"Detektor ";
        appendNumber(label, index + 1);
        label += u": ";
        break;
    case Family::Ntc:
        label += u"NTC Fühler ";
        appendNumber(label, index + 1);
        label += u": ";
        break;
    // The relay state puts the table text first and the 1-based number after it, with no colon:
    // index 2 gives "<text> 3".
    case Family::RelayState:
        label += text;
        label += u' ';
        appendNumber(label, index + 1);
        return label;
    // The relay number counts from 1, and the bit is written in two digits: index 0 with bitNo 3
    // gives "Relais 1 Bit 03: ".
    case Family::RelayMask:
        label += u"Relais ";
        appendNumber(label, index + 1);
        label += u" Bit ";
        appendNumber(label, bitNo, 2);
        label += u": ";
        break;
    case Family::RelayEvent: // the one index of a bit set is its bit number
        label += u"Bit ";
        appendNumber(label, index, 2);
        label += u": ";
        break;
    // These families use the index itself as the bit number, unpadded and counted from 0: index 5
    // gives "Bit 5: ".
    case Family::Bits32:
    case Family::Bits16:
        label += u"Bit ";
        appendNumber(label, index);
        label += u": ";
        break;
    case Family::Module:
        label += u"Löscheinschub ";
        appendNumber(label, index + 1);
        label += u": ";
        break;
    case Family::ModuleBits:
        label += u"Löscheinschub ";
        appendNumber(label, index + 1);
        label += u": Bit ";
        appendNumber(label, bitNo);
        label += u": ";
        break;
    }
    label += text;
    return label;
}

} // namespace

clsQuendValues::clsQuendValues() = default;

// Only the label and unit are set here; the caller picks the value it returns.
void clsQuendValues::IndexError() {
    strLabel = QStringLiteral("ERROR: Index out of range!");
    strUnit = QStringLiteral("#");
}

template <FieldKind K> FieldResult<K> clsQuendValues::read(Field field, int index, int bitNo) {
    const FieldSpec& f = SpecOf(field);
    const IndexRange range = RangeOf(f.family);
    // A count of 0 means the family takes no such index, so any value passes. With a count of 8,
    // indexes 0 to 7 pass and 8 fails.
    const bool inRange = (range.count == 0 || (index >= 0 && index < range.count)) &&
                         (range.secondCount == 0 || (bitNo >= 0 && bitNo < range.secondCount));
    if (!inRange) {
        IndexError();
        // The text kinds report the error as "#", and every other kind reports it as zero.
        if constexpr (K == FieldKind::SoftwareNum || K == FieldKind::ParameterNum)
            return QStringLiteral("#");
        else
            return FieldResult<K>(0);
    }
    strLabel = labelOf(f, index, bitNo);
    strUnit = tableText(f.unit);

    // The field's address is a bit offset into its block: address 37 means byte 4, bit 5.
    const int address = BitAddress(f, index, bitNo);
    const Bytes& block = maData.block(f.block);
    const std::size_t at = std::size_t(address / 8);
    const int shift = address % 8;
    // The field's bytes must lie inside the block; Q_ASSERT checks this in debug builds.
    Q_ASSERT(at + std::size_t((FieldBits(K) + 7) / 8) <= block.size());
    const std::uint8_t* b = block.data() + at;
    // Flag takes one bit at the shift, and Code takes two, so a byte 0x18 with shift 3 gives 3.
    // SoftwareNum writes a 16-bit number and two bytes as 4.2.3 digits: 12, 5 and 7 give
    // "0012.05.007". The remaining kind writes two 16-bit numbers and a byte as 4.3.3 digits.
    if constexpr (K == FieldKind::Float)
        return ::Byte2Float(b[0], b[1], b[2], b[3]);
    else if constexpr (K == FieldKind::UInt16)
        return ::Byte2UInt(b[0], b[1]);
    else if constexpr (K == FieldKind::Int16)
        return ::Byte2Int(b[0], b[1]);
    else if constexpr (K == FieldKind::Byte)
        return b[0];
    else if constexpr (K == FieldKind::SByte)
        return ::Byte2SByte(b[0]);
    else if constexpr (K == FieldKind::Serial)
        return ::Byte2ULong(b[0], b[1], b[2], b[3]);
    else if constexpr (K == FieldKind::Counter)
        return static_cast<float>(static_cast<double>(::Byte2ULong(b[0], b[1], b[2], b[3])));
    else if constexpr (K == FieldKind::Flag)
        return static_cast<std::int16_t>((b[0] >> shift) & 1);
    else if constexpr (K == FieldKind::Code)
        return static_cast<std::int16_t>((b[0] >> shift) & 3);
    else if constexpr (K == FieldKind::SoftwareNum)
        return padded(::Byte2UInt(b[0], b[1]), 4) + QLatin1Char('.') + padded(b[2], 2) + QLatin1Char('.') +
               padded(b[3], 3);
    else
        return padded(::Byte2UInt(b[0], b[1]), 4) + QLatin1Char('.') + padded(::Byte2UInt(b[2], b[3]), 3) +
               QLatin1Char('.') + padded(b[4], 3);
}

// The serial number is read from bytes 4 to 7 of block 1 without any range check, so block 1 needs
// at least eight bytes.
double clsQuendValues::GetSerialNum() {
    strLabel = QStringLiteral("Seriennummer des Quenda");
    strUnit.clear();
    const Bytes& b = maData.block(1);
    return ::Byte2ULong(b[4], b[5], b[6], b[7]);
}

// Defines one getter per table entry. QUEND_ARGS_ must expand either to nothing or to arguments
// led by a comma, because no comma follows Field::name.
#define QUEND_FIELD_GETTER(name, block, position, bit, kind, family, step, label, unit)                      \
    FieldResult<FieldKind::kind> clsQuendValues::name(QUEND_PARAMS_##family) {                               \
        return read<FieldKind::kind>(Field::name QUEND_ARGS_##family);                                       \
    }
QUEND_FIELDS(QUEND_FIELD_GETTER)
#undef QUEND_FIELD_GETTER

std::int16_t clsQuendValues::GetDataArray(Bytes& data, std::int16_t index) const {
    return maData.GetDataArray(data, index);
}

// Only Bytes and QByteArray are accepted; any other type returns kNoArray and leaves target as it
// was.
std::int16_t clsQuendValues::storeVariant(const QVariant& value, Bytes& target) {
    if (value.metaType() == QMetaType::fromType<Bytes>()) {
        target = value.value<Bytes>();
        return kDone;
    }
    if (value.metaType() == QMetaType::fromType<QByteArray>()) {
        const QByteArray bytes = value.toByteArray();
        target.assign(bytes.begin(), bytes.end());
        return kDone;
    }
    return kNoArray;
}

std::int16_t clsQuendValues::SetDataArray(const Bytes& data, std::int16_t index) {
    return maData.SetDataArray(data, index);
}

std::int16_t clsQuendValues::SetDataArray(const QVariant& value, std::int16_t index) {
    // The block number is checked before the value, so a bad index yields kBadIndex even when the
    // value holds no array.
    if (!IsBlockNumber(index))
        return kBadIndex;
    Bytes data;
    if (storeVariant(value, data) != kDone)
        return kNoArray;
    return SetDataArray(data, index);
}

std::int16_t clsQuendValues::DeleteDataArrays() {
    return maData.DeleteDataArrays();
}

std::int16_t clsQuendValues::CheckDataArrays(double serial) const {
    return maData.CheckDataArrays(serial);
}

std::int16_t clsQuendValues::SByte2Byte(std::int16_t value, std::uint8_t& b) {
    if (value < -128 || value > 127)
        return kBadIndex;
    // Negative values are mapped to two's complement: -1 becomes 255 and -128 becomes 128.
    b = static_cast<std::uint8_t>(value < 0 ? value + 256 : value);
    return kDone;
}

std::int16_t clsQuendValues::Single2Byte(float value, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3,
                                         std::uint8_t& b4) {
    // The float's bits go out most significant byte first: 1.0f is 0x3F800000, which gives 3F 80
    // 00 00.
    const auto word = std::bit_cast<std::uint32_t>(value);
    b1 = static_cast<std::uint8_t>(word >> 24);
    b2 = static_cast<std::uint8_t>(word >> 16);
    b3 = static_cast<std::uint8_t>(word >> 8);
    b4 = static_cast<std::uint8_t>(word);
    return kDone;
}
