#pragma once
// The data logger's items: the twelve groups that walk the value model in a fixed order, one
// item per getter call, and the texts an item shows. No widgets; the logger window passes its
// AddValue, which reads the label and unit the getter has just set.
#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

class clsQuendValues;

namespace logger {

// A float the device sent without a value (exponent field 255).
struct NoValue {
    bool operator==(const NoValue&) const = default;
};

// A getter's result with its type, which decides how it is written: single, 16-bit integer,
// double or text.
using LoggerValue = std::variant<float, std::int16_t, double, QString, NoValue>;

LoggerValue ToLoggerValue(std::optional<float> value);
inline LoggerValue ToLoggerValue(float value) {
    return value;
}
inline LoggerValue ToLoggerValue(std::int16_t value) {
    return value;
}
inline LoggerValue ToLoggerValue(double value) {
    return value;
}
inline LoggerValue ToLoggerValue(const QString& value) {
    return value;
}

// The value as the lists show it: singles to seven and doubles to fifteen significant digits
// with the locale's decimal sign and no group separators, integers as plain digits, texts as
// they are. A float without a value shows "#", the model's mark for a value it cannot give.
QString LoggerValueText(const LoggerValue& value, const QLocale& locale);
QString LoggerValueText(const LoggerValue& value);

// The item's text: "label [unit]", or the label alone when the unit is empty.
QString ItemText(const QString& label, const QString& unit);

// Called after every getter with its result.
using AddValueFn = std::function<void(const LoggerValue& value)>;

// The twelve groups, each a straight sequence of getter calls.
void LogSerialNumber(clsQuendValues& v, const AddValueFn& AddValue);
void LogAirFlowValues(clsQuendValues& v, const AddValueFn& AddValue);
void LogLocalizationValues(clsQuendValues& v, const AddValueFn& AddValue);
void LogDetector1Values(clsQuendValues& v, const AddValueFn& AddValue);
void LogDetector2Values(clsQuendValues& v, const AddValueFn& AddValue);
void LogControllerValues(clsQuendValues& v, const AddValueFn& AddValue);
void LogSensorValues(clsQuendValues& v, const AddValueFn& AddValue);
void LogRelayMask(clsQuendValues& v, std::int16_t relay, const AddValueFn& AddValue);
void LogRelayEventMask(clsQuendValues& v, const AddValueFn& AddValue);
void LogButtonValues(clsQuendValues& v, const AddValueFn& AddValue);
void LogStateValues(clsQuendValues& v, const AddValueFn& AddValue);
void LogExtinguisherValues(clsQuendValues& v, std::int16_t module, const AddValueFn& AddValue);

// A whole pass in the logger's order: 1 + 26 + 29 + 23 + 23 + 42 + 30 + 5 x 16 + 16 + 12 + 32 +
// 10 x 27 = 584 items.
inline constexpr int kLoggerItemCount = 584;
void LogAllGroups(clsQuendValues& v, const AddValueFn& AddValue);

// True when blocks 1, 2, 3 and 5 have arrived, which every getter of a pass reads. A block
// that has not arrived is all zeros; a stored telegram starts with STX.
bool PassBlocksPresent(const clsQuendValues& v);

} // namespace logger
