#pragma once
// The one place the programs ask for the time, so tests can pin it.
#include <QDateTime>
#include <functional>

namespace platform {

QDateTime Now();

// Replaces the clock; an empty function restores the system clock. Returns the previous one.
std::function<QDateTime()> SetClock(std::function<QDateTime()> clock);

} // namespace platform
