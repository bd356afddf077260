#pragma once
// The saved properties of a display control on its hosting form: a key/value store keyed by
// property name. Every read passes the property's default, so a missing key yields the
// default; every write passes the same default, so a value equal to it is not stored.
#include <QFont>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>

class PropertyBag {
public:
    PropertyBag() = default;
    explicit PropertyBag(QVariantMap values) : values_(std::move(values)) {}

    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = QVariant()) const;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = QVariant());

    bool contains(const QString& name) const { return values_.contains(name); }
    const QVariantMap& values() const { return values_; }

private:
    QVariantMap values_;
};

// Conversions of a stored value to a property's type. Numbers are rounded half to even and
// range-checked, texts are read as numbers in the C locale. False when the value does not
// convert; the output is then left alone.
bool BagValueTo(const QVariant& value, std::int16_t& out);
bool BagValueTo(const QVariant& value, std::int32_t& out);
bool BagValueTo(const QVariant& value, std::uint32_t& out);
bool BagValueTo(const QVariant& value, float& out);
bool BagValueTo(const QVariant& value, bool& out);
bool BagValueTo(const QVariant& value, QString& out);
bool BagValueTo(const QVariant& value, QFont& out);

// Reads one key with its default into a field; a value that does not convert leaves the
// field as it was. Returns whether the field was set.
template <class T>
bool ReadBagValue(const PropertyBag& bag, const QString& name, const T& defaultValue, T& field) {
    T value = field;
    if (!BagValueTo(bag.ReadProperty(name, QVariant::fromValue(defaultValue)), value))
        return false;
    field = value;
    return true;
}

template <class T>
void WriteBagValue(PropertyBag& bag, const QString& name, const T& value, const T& defaultValue) {
    bag.WriteProperty(name, QVariant::fromValue(value), QVariant::fromValue(defaultValue));
}
