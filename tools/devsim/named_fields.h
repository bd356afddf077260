#pragma once
// The field writer the telegram builders share: a named field ("smoke=120") written into a
// builder's device through its table of setters, and the overrides a player keeps on top of
// its steady or lively device.
#include "tools/devsim/device_telegrams.h"

#include <QString>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace devsim {

template <class S> using FieldSetter = std::function<bool(S&, const QString&)>;
template <class S> using FieldTable = std::map<QString, FieldSetter<S>>;
using FieldPairs = std::vector<std::pair<QString, QString>>;

// A whole number within the range of the field's type.
template <class T> bool SetWholeField(T& field, const QString& v) {
    qint64 x = 0;
    if (!ParseFieldNumber(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), x))
        return false;
    field = static_cast<T>(x);
    return true;
}

template <class S, class T> FieldSetter<S> WholeField(T S::*field) {
    return [field](S& s, const QString& v) { return SetWholeField(s.*field, v); };
}

// A whole number within [low, high].
template <class S, class T> FieldSetter<S> RangedField(T S::*field, int low, int high) {
    return [field, low, high](S& s, const QString& v) {
        qint64 x = 0;
        if (!ParseFieldNumber(v, low, high, x))
            return false;
        s.*field = static_cast<T>(x);
        return true;
    };
}

// 0 or 1.
template <class S> FieldSetter<S> FlagField(bool S::*field) {
    return [field](S& s, const QString& v) {
        qint64 x = 0;
        if (!ParseFieldNumber(v, 0, 1, x))
            return false;
        s.*field = x == 1;
        return true;
    };
}

// Degrees Celsius with decimals, -100 up to below 156.
template <class S> FieldSetter<S> TemperatureField(double S::*field) {
    return [field](S& s, const QString& v) {
        bool ok = false;
        const double t = v.toDouble(&ok);
        if (!ok || t < -100.0 || t >= 156.0)
            return false;
        s.*field = t;
        return true;
    };
}

// A measured value with its set point and its limits, alike in every builder: "<name>",
// "<name>.<setWord>", "<name>.low" and "<name>.high", each a whole number.
template <class S, class A, class B, class C, class D>
FieldTable<S> LimitedFields(const QString& name, const QString& setWord, A S::*value, B S::*set, C S::*low,
                            D S::*high) {
    const QString dot = name + QLatin1Char('.');
    return {{name, WholeField(value)},
            {dot + setWord, WholeField(set)},
            {dot + QStringLiteral("low"), WholeField(low)},
            {dot + QStringLiteral("high"), WholeField(high)}};
}

// The fields of a detector module that Drelm1's detector and Drelma's modules both have, under
// the same names and members.
template <class S> FieldTable<S> DetectorFields() {
    return {
        {QStringLiteral("serial"), WholeField(&S::serialNumber)},
        {QStringLiteral("main"), WholeField(&S::mainAlarm)},
        {QStringLiteral("sensitivity"), WholeField(&S::sensitivity)},
        {QStringLiteral("active"), WholeField(&S::messagesActive)},
        {QStringLiteral("stored"), WholeField(&S::messagesStored)},
        {QStringLiteral("temperature"), TemperatureField(&S::temperature)},
        {QStringLiteral("range"), RangedField(&S::airFlowRange, 1, 4)},
        {QStringLiteral("latching"), FlagField(&S::faultLatching)},
        {QStringLiteral("delvari"), FlagField(&S::delvari)},
        {QStringLiteral("alarmdelay"), WholeField(&S::alarmDelay)},
        {QStringLiteral("faultdelay"), WholeField(&S::faultDelay)},
    };
}

// Writes the value with the setter found for the name; false with an error naming an unknown
// field (no setter) or a value that does not fit.
template <class S>
bool WriteField(const FieldSetter<S>* setter, S& s, const QString& name, const QString& value,
                QString& error) {
    if (!setter) {
        error = QStringLiteral("unknown field %1").arg(name);
        return false;
    }
    if (!(*setter)(s, value)) {
        error = QStringLiteral("bad value %1 for %2").arg(value, name);
        return false;
    }
    return true;
}

// The setter of a name in a table (trimmed, lower case); null for an unknown name.
template <class S> const FieldSetter<S>* FindField(const FieldTable<S>& table, const QString& key) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

template <class S>
bool SetNamedField(const FieldTable<S>& table, S& s, const QString& name, const QString& value,
                   QString& error) {
    return WriteField(FindField(table, name.trimmed().toLower()), s, name, value, error);
}

// "name=value ..." tried on a fresh device with `set`; all or nothing: the pairs are appended
// to `into` only when every one is known and fits.
template <class S, class Set>
bool TakeFieldPairs(const QString& text, Set set, FieldPairs& into, QString& error) {
    FieldPairs parsed;
    if (!SplitFieldPairs(text, parsed, error))
        return false;
    S probe{};
    for (const auto& [name, value] : parsed) {
        if (!set(probe, name, value, error))
            return false;
    }
    into.insert(into.end(), parsed.begin(), parsed.end());
    return true;
}

// The device with the kept overrides written on top.
template <class S, class Set> S WithFields(S device, const FieldPairs& overrides, Set set) {
    QString ignored;
    for (const auto& [name, value] : overrides)
        set(device, name, value, ignored);
    return device;
}

// The devices a player plays: a steady or a lively device (Lively(tick)) with the named fields
// set on top (Set).
template <class S, S (*Lively)(int), bool (*Set)(S&, const QString&, const QString&, QString&)>
class FieldSource {
public:
    explicit FieldSource(bool lively) : lively_(lively) {}
    // Sets fields for every later telegram; all or nothing.
    bool set(const QString& text, QString& error) { return TakeFieldPairs<S>(text, Set, overrides_, error); }
    // The device as the next telegram shows it.
    S device() const { return WithFields(lively_ ? Lively(tick_) : S{}, overrides_, Set); }

protected:
    // The device of the next telegram; advances the tick.
    S nextDevice() {
        S d = device();
        ++tick_;
        return d;
    }

private:
    bool lively_;
    int tick_ = 0;
    FieldPairs overrides_;
};

// What the simulator plays for a builder: its devices, each telegram framed by Frame.
template <class S, S (*Lively)(int), bool (*Set)(S&, const QString&, const QString&, QString&),
          Bytes (*Frame)(const S&)>
class FieldPlayer : public FieldSource<S, Lively, Set> {
public:
    using FieldSource<S, Lively, Set>::FieldSource;
    // The next telegram's frame (advances the tick).
    Bytes nextFrame() { return Frame(this->nextDevice()); }
};

} // namespace devsim
