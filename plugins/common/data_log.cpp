/*
 * Builds the bare file names and the lines of the value and event logs, and keeps the state that
 * decides, from one telegram to the next, what is due. ValueLogCounter is asked whether a line is
 * due and then advanced once per telegram. EventLogState remembers whether the start line is
 * written and the item states as last logged; compare both reports the changes and updates those
 * states.
 */
#include "plugins/common/data_log.h"

#include "platform/date_text.h"

#include <algorithm>
#include <cmath>

QString DataLogSerialText(double serial) {
    // Whole numbers below 1e15 print with no exponent or fraction, e.g. 12345678.0 gives 12345678;
    // others, such as 12.5 or NaN, use up to 15 significant digits.
    if (std::isfinite(serial) && serial == std::floor(serial) && std::fabs(serial) < 1e15)
        return QString::number(serial, 'f', 0);
    return QString::number(serial, 'g', 15);
}

QString DataLogDateText(const QDateTime& now) {
    return now.toString(QStringLiteral("yyyyMMdd"));
}

namespace {
// E.g. product P and serial 42 give P_42_<yyyyMMdd>_Data.log, or the same name ending in
// Events.txt.
QString logFileName(const QString& product, double serial, const QDateTime& now, const QString& ending) {
    return product + QLatin1Char('_') + DataLogSerialText(serial) + QLatin1Char('_') + DataLogDateText(now) +
           QLatin1Char('_') + ending;
}
} // namespace

QString DataLogFileName(const QString& product, double serial, const QDateTime& now) {
    return logFileName(product, serial, now, QStringLiteral("Data.log"));
}

QString EventLogFileName(const QString& product, double serial, const QDateTime& now) {
    return logFileName(product, serial, now, QStringLiteral("Events.txt"));
}

QString DataLogTimeText(const QDateTime& now) {
    return now.toString(QStringLiteral("hh:mm:ss"));
}

QString DataLogValueLine(const QString& timeText, const QStringList& values) {
    QStringList columns{timeText};
    columns += values;
    return columns.join(QLatin1Char('\t'));
}

QString EventLogStartLine(const QDateTime& now) {
    return platform::GeneralDateText(now) + QStringLiteral(" -> ") + QStringLiteral("  LOG STARTED");
}

QString EventLogChangeLine(const QDateTime& now, bool on, const QString& group, const QString& item) {
    return platform::GeneralDateText(now) + QStringLiteral(" -> ") +
           (on ? QStringLiteral("X") : QStringLiteral("-")) + QLatin1Char(' ') + group +
           QStringLiteral(": ") + item;
}

QString EventLogChangeLine(const QDateTime& now, bool on, const QString& item) {
    return platform::GeneralDateText(now) + QStringLiteral(" -> ") +
           (on ? QStringLiteral("X") : QStringLiteral("-")) + QLatin1Char(' ') + item;
}

bool ValueLogCounter::due(bool fastest) {
    if (fastest)
        count_ = 0;
    return count_ == 0;
}

void ValueLogCounter::advance() {
    // Wraps to 0 on reaching the period; with a period of 1 the count stays 0, so every telegram
    // is due.
    count_ = count_ + 1 >= period_ ? 0 : count_ + 1;
}

EventLogState::EventLogState(int itemCount) : kept_(std::size_t(std::max(itemCount, 0)), false) {}

bool EventLogState::startDue() {
    if (started_)
        return false;
    started_ = true;
    return true;
}

bool EventLogState::restartDue() {
    if (!startDue())
        return false;
    // Only when a new period starts: the kept states go back to off, so items active now show as
    // changes.
    std::fill(kept_.begin(), kept_.end(), false);
    return true;
}

std::vector<EventLogState::Change> EventLogState::compare(const std::vector<bool>& current) {
    std::vector<Change> changes;
    // Only the shorter length is compared; states beyond it are neither reported nor kept.
    const std::size_t n = std::min(current.size(), kept_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (current[i] != kept_[i])
            changes.push_back({int(i), current[i]});
        kept_[i] = current[i];
    }
    return changes;
}
