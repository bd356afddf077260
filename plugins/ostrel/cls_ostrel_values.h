#pragma once
// The value model of device 7: the last received copy of each of the eight data blocks, the
// five parameter telegrams prepared for the device, the field getters that decode single
// values, and the byte conversions its users share. No widgets; it lives as long as the
// plug-in object and is fed by the telegram decoder.
//
// Status values: 0 done, -2 a block number outside 1..8, -3 an array of the wrong size
// (the block then stays as it was); CheckDataArrays also gives 1..8. -1 (a failure inside a
// member) cannot arise here: the arguments are typed, and what the classic member had to
// catch (data that is no byte array) never reaches it.
#include "link/bytes.h"
#include "link/data_blocks.h"
#include "plugins/common/value_model_conversions.h"
#include "plugins/ostrel/led_mode.h"
#include "plugins/ostrel/ostrel_export.h"
#include "plugins/ostrel/ostrel_fields.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

// The byte conversions come from ValueModelConversions, as Quenda's value model has them.
class OSTREL_EXPORT clsOstrelValues : public ValueModelConversions {
public:
    static constexpr std::int16_t kDone = 0;
    static constexpr std::int16_t kFailure = -1;
    static constexpr std::int16_t kBadIndex = -2;
    static constexpr std::int16_t kWrongSize = -3;

    // All eight blocks at their stored size and zero; no parameter telegram yet.
    clsOstrelValues();

    // The field getters, in interface order: block 2, then blocks 3 to 8 (ostrel_fields.h).
    // A block that has not arrived reads as zeros. A Float field with an exponent field of 255
    // has no value: the caller decides what to show.
#define OSTREL_FIELD_GETTER(name, block, position, kind, bit)                                                \
    ostrel::FieldResult<ostrel::FieldKind::kind> name() const;
    OSTREL_FIELDS(OSTREL_FIELD_GETTER)
#undef OSTREL_FIELD_GETTER

    // A copy of block 1..8 into data; -2 (data untouched) for another number.
    std::int16_t GetDataArray(Bytes& data, std::int16_t block) const;

    // The prepared parameter telegrams; empty before their Set member was first called.
    Bytes GetDeviceParameter() const {
        return maDeviceParameter;
    }
    Bytes GetAirFlowInitParameter() const {
        return maAirFlowInitParameter;
    }
    Bytes GetLocalizationParameter() const {
        return maLocalizationParameter;
    }
    Bytes GetLocalizationParameterLearnMode() const {
        return maLocalizationParameterLearnMode;
    }
    Bytes GetIndicatorTestParameter() const {
        return maIndicatorTestParameter;
    }

    std::int16_t SetDeviceParameter(const Bytes& data);
    std::int16_t SetAirFlowInitParameter(const Bytes& data);
    std::int16_t SetLocalizationParameter(const Bytes& data);
    std::int16_t SetLocalizationParameterLearnMode(const Bytes& data);
    std::int16_t SetIndicatorTestParameter(const Bytes& data);

    // Replaces block 1..8 with a stored telegram of exactly that block's size.
    std::int16_t SetDataArray(const Bytes& data, std::int16_t block);

    // Zeroes the eight blocks in place; the parameter telegrams stay.
    std::int16_t DeleteDataArrays();

    // 0 when every block carries the serial number (with 0: the one of block 1, which is then
    // not tested), else the first block 1..8 that carries another. A block that has not
    // arrived carries 0.
    std::int16_t CheckDataArrays(double serialNo) const;

private:
    template <ostrel::FieldKind K> ostrel::FieldResult<K> read(ostrel::Field field) const;

    // Blocks 1 to 8 at their stored sizes (link/data_blocks.h).
    DataBlocks maData{ostrel::kBlockSize};
    Bytes maDeviceParameter;
    Bytes maAirFlowInitParameter;
    Bytes maLocalizationParameter;
    Bytes maLocalizationParameterLearnMode;
    Bytes maIndicatorTestParameter;
};
