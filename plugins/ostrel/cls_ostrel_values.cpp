/*
 * Holds the device's eight data blocks in a DataBlocks member and five parameter telegrams as byte
 * arrays. Each field getter generated from the OSTREL_FIELDS list forwards to read, which takes
 * the field's block, byte position and bit from SpecOf and decodes the bytes there by the field's
 * kind. Copying, replacing and zeroing blocks and the serial check are passed to DataBlocks
 * unchanged. Each parameter setter stores its array as given, with no size check, and always
 * reports kDone.
 */
#include "plugins/ostrel/cls_ostrel_values.h"

#include "plugins/common/byte_conversions.h"

using namespace ostrel;

clsOstrelValues::clsOstrelValues() = default;

// The version texts are zero-padded. A first pair decoding to 12 with bytes 5 and 7 gives
// 0012.05.007. The last branch, for the five-byte kind, gives 0012.034.005 for 12, 34 and 5.
template <FieldKind K> FieldResult<K> clsOstrelValues::read(Field field) const {
    const FieldSpec& f = SpecOf(field);
    const Bytes& block = maData.block(f.block);
    // A field spec that runs past its block is a table error; in debug builds the assertion stops
    // it before b reads beyond the block.
    Q_ASSERT(std::size_t(f.position + FieldWidth(K)) <= block.size());
    const std::uint8_t* b = block.data() + f.position;
    // Each branch is compiled only for its own kind, so every return matches FieldResult<K>. Bit
    // takes one bit and Led two, counted from f.bit: a byte 0x30 with bit 4 gives 3, LED_ON.
    if constexpr (K == FieldKind::Byte)
        return b[0];
    else if constexpr (K == FieldKind::UInt16)
        return Byte2UInt(b[0], b[1]);
    else if constexpr (K == FieldKind::Int16)
        return Byte2Int(b[0], b[1]);
    else if constexpr (K == FieldKind::Int8)
        return Byte2SByte(b[0]);
    else if constexpr (K == FieldKind::Float)
        return Byte2Float(b[0], b[1], b[2], b[3]);
    else if constexpr (K == FieldKind::UInt32)
        return static_cast<float>(Byte2ULong(b[0], b[1], b[2], b[3]));
    else if constexpr (K == FieldKind::Bit)
        return static_cast<std::int16_t>((b[0] >> f.bit) & 1);
    else if constexpr (K == FieldKind::Led)
        return static_cast<LEDMode>((b[0] >> f.bit) & 3);
    else if constexpr (K == FieldKind::BitText)
        return Byte2Bit8(b[0]);
    else if constexpr (K == FieldKind::BitText16)
        return Byte2Bit16(b[0], b[1], u".");
    else if constexpr (K == FieldKind::SoftwareNum)
        return QStringLiteral("%1.%2.%3")
            .arg(::Byte2UInt(b[0], b[1]), 4, 10, QLatin1Char('0'))
            .arg(b[2], 2, 10, QLatin1Char('0'))
            .arg(b[3], 3, 10, QLatin1Char('0'));
    else
        return QStringLiteral("%1.%2.%3")
            .arg(::Byte2UInt(b[0], b[1]), 4, 10, QLatin1Char('0'))
            .arg(::Byte2UInt(b[2], b[3]), 3, 10, QLatin1Char('0'))
            .arg(b[4], 3, 10, QLatin1Char('0'));
}

// Expands to one getter for each field entry. Only the name and kind are used here; read finds the
// block, position and bit through SpecOf.
#define OSTREL_FIELD_GETTER(name, block, position, kind, bit)                                                \
    FieldResult<FieldKind::kind> clsOstrelValues::name() const {                                             \
        return read<FieldKind::kind>(Field::name);                                                           \
    }
OSTREL_FIELDS(OSTREL_FIELD_GETTER)
#undef OSTREL_FIELD_GETTER

std::int16_t clsOstrelValues::GetDataArray(Bytes& data, std::int16_t block) const {
    return maData.GetDataArray(data, block);
}

std::int16_t clsOstrelValues::SetDeviceParameter(const Bytes& data) {
    maDeviceParameter = data;
    return kDone;
}

std::int16_t clsOstrelValues::SetAirFlowInitParameter(const Bytes& data) {
    maAirFlowInitParameter = data;
    return kDone;
}

std::int16_t clsOstrelValues::SetLocalizationParameter(const Bytes& data) {
    maLocalizationParameter = data;
    return kDone;
}

std::int16_t clsOstrelValues::SetLocalizationParameterLearnMode(const Bytes& data) {
    maLocalizationParameterLearnMode = data;
    return kDone;
}

std::int16_t clsOstrelValues::SetIndicatorTestParameter(const Bytes& data) {
    maIndicatorTestParameter = data;
    return kDone;
}

// Size and range checks happen in DataBlocks, and its status codes are passed on as they are.
std::int16_t clsOstrelValues::SetDataArray(const Bytes& data, std::int16_t block) {
    return maData.SetDataArray(data, block);
}

std::int16_t clsOstrelValues::DeleteDataArrays() {
    return maData.DeleteDataArrays();
}

std::int16_t clsOstrelValues::CheckDataArrays(double serialNo) const {
    return maData.CheckDataArrays(serialNo);
}
