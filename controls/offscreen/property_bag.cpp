/*
 * Keeps a control's named property values and converts stored values to the types its properties
 * need. WriteProperty drops a value equal to its valid default, so ReadProperty then returns that
 * default. Each BagValueTo overload returns false and leaves out unchanged when the value cannot
 * become the target type. The numeric overloads go through asNumber and round halves to even.
 */
#include "controls/offscreen/property_bag.h"

#include "controls/offscreen/half_even.h"

#include <QLocale>
#include <cmath>
#include <limits>

// A name that is not stored gives defaultValue back as it is.
QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    const auto it = values_.constFind(name);
    return it == values_.constEnd() ? defaultValue : it.value();
}

// Without a valid default every value is stored. A value equal to the default also removes any
// entry written earlier.
void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
    if (defaultValue.isValid() && value == defaultValue) {
        values_.remove(name);
        return;
    }
    values_.insert(name, value);
}

namespace {
// A stored value as a number: numeric types directly, texts in the C locale, booleans as
// -1 and 0 (the classic True and False).
bool asNumber(const QVariant& value, double& out) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        out = value.toBool() ? -1.0 : 0.0;
        return true;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        // Trimmed and read in the C locale: " 1.5 " gives 1.5, while "1,5" fails.
        const double d = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        if (!ok)
            return false;
        out = d;
        return true;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            return false;
        out = d;
        return true;
    }
    default:
        return false;
    }
}
} // namespace

// 2.5 gives 2 and 3.5 gives 4; 40000 and texts that are not numbers fail.
bool BagValueTo(const QVariant& value, std::int16_t& out) {
    double d = 0;
    if (!asNumber(value, d))
        return false;
    const auto r = RoundInt16(d);
    if (!r)
        return false;
    out = *r;
    return true;
}

bool BagValueTo(const QVariant& value, std::int32_t& out) {
    double d = 0;
    if (!asNumber(value, d))
        return false;
    const auto r = RoundLong(d);
    if (!r)
        return false;
    out = *r;
    return true;
}

// The stored -2147483643 becomes 2147483653, that is &H80000005, and "4.5" gives 4.
bool BagValueTo(const QVariant& value, std::uint32_t& out) {
    double d = 0;
    if (!asNumber(value, d) || !std::isfinite(d))
        return false;
    const double r = std::nearbyint(d);
    // Colours are also kept as signed 32-bit numbers (&H80000005 as -2147483643).
    if (r < -2147483648.0 || r > 4294967295.0)
        return false;
    out = r < 0 ? std::uint32_t(std::int64_t(r) + 4294967296LL) : std::uint32_t(r);
    return true;
}

// Values beyond the float range fail, infinities included, since their magnitude exceeds float's
// maximum. Values within it become the nearest float.
bool BagValueTo(const QVariant& value, float& out) {
    double d = 0;
    if (!asNumber(value, d) || std::isnan(d) || std::abs(d) > double(std::numeric_limits<float>::max()))
        return false;
    out = float(d);
    return true;
}

// "True" and "False" are accepted in any case. Other values count as true when non-zero: a stored
// -1 or "-1" gives true, and "0" gives false.
bool BagValueTo(const QVariant& value, bool& out) {
    if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            out = true;
            return true;
        }
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            out = false;
            return true;
        }
    }
    double d = 0;
    if (!asNumber(value, d) || std::isnan(d))
        return false;
    out = d != 0.0;
    return true;
}

// An invalid QVariant fails, as does any type QVariant cannot turn into text.
bool BagValueTo(const QVariant& value, QString& out) {
    if (!value.isValid() || !value.canConvert<QString>())
        return false;
    out = value.toString();
    return true;
}

// Accepts a QFont directly, or the text form that QFont::fromString reads; other types fail.
bool BagValueTo(const QVariant& value, QFont& out) {
    if (value.typeId() == QMetaType::QFont) {
        out = value.value<QFont>();
        return true;
    }
    if (value.typeId() == QMetaType::QString) {
        QFont f;
        if (!f.fromString(value.toString()))
            return false;
        out = f;
        return true;
    }
    return false;
}
