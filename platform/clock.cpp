/*
 * Now reads a replaceable clock held in a function-local static and falls back to the system time
 * while it is empty; SetClock swaps it.
 */
#include "platform/clock.h"

namespace platform {
namespace {
std::function<QDateTime()>& clockFn() {
    static std::function<QDateTime()> fn;
    return fn;
}
} // namespace

QDateTime Now() {
    if (clockFn())
        return clockFn()();
    return QDateTime::currentDateTime();
}

std::function<QDateTime()> SetClock(std::function<QDateTime()> clock) {
    auto previous = std::move(clockFn());
    clockFn() = std::move(clock);
    return previous;
}

} // namespace platform
