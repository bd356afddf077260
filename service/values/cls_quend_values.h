#pragma once
// The value model of device 10: the last received telegram of each of the five data blocks,
// kept whole in its stored form, the getters that decode every value with its German label and
// unit, the twelve prepared command telegrams, and the byte conversions its users share. No
// widgets; gQuendValues is its one instance.
//
// Status values: 0 done, -1 an argument that holds no byte array, -2 a block number outside
// 1..5 or a value out of range, -3 an array of the wrong size (the block then stays as it was).
//
// Every getter first sets strLabel and strUnit, which the caller reads right after the call.
// An index out of range sets "ERROR: Index out of range!" and "#" and gives 0 ("#" for a text)
// without reading anything.
#include "link/bytes.h"
#include "link/data_blocks.h"
#include "plugins/common/value_model_conversions.h"
#include "service/base/value_model.h"
#include "service/values/quend_fields.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>

// The twelve prepared command telegrams, in the order of the store.
// clang-format off
#define QUEND_COMMAND_STORE(S) \
    S(DeviceParameter) \
    S(AirFlowInitParameter) \
    S(LocalizationParameter) \
    S(LocalizationParameterLearnMode) \
    S(LocalizationAbortLearnMode) \
    S(IndicatorTestParameter) \
    S(ResetAlarmAndFault) \
    S(ResetMessages) \
    S(ExtinguisherParameter) \
    S(TemperatureParameter) \
    S(RelayParameter) \
    S(ExtinguisherIdent)
// clang-format on

class clsQuendValues : public ValueModel, public ValueModelConversions {
public:
    static constexpr std::int16_t kDone = 0;
    static constexpr std::int16_t kNoArray = -1;
    static constexpr std::int16_t kBadIndex = -2;
    static constexpr std::int16_t kWrongSize = -3;

    // All five blocks at their stored size and zero; no command telegram yet.
    clsQuendValues();

    // The label and unit of the value the last getter returned.
    QString strLabel;
    QString strUnit;

    // "Seriennummer des Quenda": bytes 4 to 7 of block 1, exact.
    double GetSerialNum();

    // The getters of blocks 2, 3 and 5 (quend_fields.h). A Float with an exponent field of 255
    // has no value: the caller decides what to show. GetBuzzerShouldBeOff is also what the
    // shell asks before it closes.
#define QUEND_FIELD_GETTER(name, block, position, bit, kind, family, step, label, unit)                      \
    quend::FieldResult<quend::FieldKind::kind> name(QUEND_PARAMS_##family);
    QUEND_FIELDS(QUEND_FIELD_GETTER)
#undef QUEND_FIELD_GETTER

    // A copy of block 1..5 into data, always at the block's stored size; -2 (data untouched)
    // for another number.
    std::int16_t GetDataArray(Bytes& data, std::int16_t index) const;

    // The prepared command telegrams: Set stores a copy, Get returns one (empty before the
    // first Set). A value that holds no byte array gives -1 and keeps what was stored.
#define QUEND_STORE_MEMBERS(name)                                                                            \
    std::int16_t Set##name(const Bytes& data) {                                                              \
        m##name = data;                                                                                      \
        return kDone;                                                                                        \
    }                                                                                                        \
    std::int16_t Set##name(const QVariant& value) {                                                          \
        return storeVariant(value, m##name);                                                                 \
    }                                                                                                        \
    Bytes Get##name() const {                                                                                \
        return m##name;                                                                                      \
    }
    QUEND_COMMAND_STORE(QUEND_STORE_MEMBERS)
#undef QUEND_STORE_MEMBERS

    // Replaces block 1..5 with a stored telegram of exactly that block's size. The block
    // number is checked first, then that the value is a byte array, then its size.
    std::int16_t SetDataArray(const Bytes& data, std::int16_t index);
    std::int16_t SetDataArray(const QVariant& value, std::int16_t index);

    // Zeroes the five blocks in place; their sizes and the command telegrams stay.
    std::int16_t DeleteDataArrays();

    // 0 when every block carries the serial number (with 0: the one of block 1, which is then
    // not compared), else the first block 1..5 that carries another. A block that has not
    // arrived carries 0.
    std::int16_t CheckDataArrays(double serial) const;

    // The byte conversions beyond the ones both value models share (ValueModelConversions).
    // -128..127 as its two's-complement byte; -2 (b untouched) for another value.
    static std::int16_t SByte2Byte(std::int16_t value, std::uint8_t& b);
    // The four bytes of the IEEE single, the sign and exponent byte first.
    static std::int16_t Single2Byte(float value, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3,
                                    std::uint8_t& b4);

private:
    template <quend::FieldKind K>
    quend::FieldResult<K> read(quend::Field field, int index = 0, int bitNo = 0);
    void IndexError();
    static std::int16_t storeVariant(const QVariant& value, Bytes& target);

    // Blocks 1 to 5 at their stored sizes (link/data_blocks.h).
    DataBlocks maData{quend::kBlockSize};
#define QUEND_STORE_ARRAY(name) Bytes m##name;
    QUEND_COMMAND_STORE(QUEND_STORE_ARRAY)
#undef QUEND_STORE_ARRAY
};

// The shown device's value model (gQuendValues), or null before the first telegram made it.
clsQuendValues* ValueModelOrNull();
