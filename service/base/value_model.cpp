/*
 * Holds one replaceable factory for value models. NewValueModel uses it and falls back to a blank
 * model when no factory is set or the factory returns null.
 */
#include "service/base/value_model.h"

namespace {

// All data bytes zero: what a freshly created model reports.
class BlankValueModel : public ValueModel {
public:
    std::int16_t GetBuzzerShouldBeOff() override { return 0; }
};

ValueModelFactory& factory() {
    static ValueModelFactory f;
    return f;
}

} // namespace

ValueModelFactory SetValueModelFactory(ValueModelFactory f) {
    ValueModelFactory previous = std::move(factory());
    factory() = std::move(f);
    return previous;
}

std::unique_ptr<ValueModel> NewValueModel() {
    if (factory()) {
        if (auto model = factory()())
            return model;
    }
    return std::make_unique<BlankValueModel>();
}
