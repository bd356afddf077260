#pragma once
// What the shell asks of the value model clsQuendValues, which keeps the device's data
// blocks (it lives in service/values/). The dispatcher creates it through the factory set
// here; until a value model is registered it gets a blank one, as a new model is blank.
#include <cstdint>
#include <functional>
#include <memory>

class ValueModel {
public:
    virtual ~ValueModel() = default;
    // 1 when the device reports its internal buzzer switched off.
    virtual std::int16_t GetBuzzerShouldBeOff() = 0;
};

using ValueModelFactory = std::function<std::unique_ptr<ValueModel>()>;

// Registers how gQuendValues is made; returns the previous factory. {} restores the blank one.
ValueModelFactory SetValueModelFactory(ValueModelFactory factory);

// A new, empty value model.
std::unique_ptr<ValueModel> NewValueModel();
