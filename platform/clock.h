#pragma once
// The one place the programs ask for the time, so tests can pin it.
#include <QDateTime>
#include <functional>

namespace platform {

QDateTime Now();

// Replaces the clock; an empty function restores the system clock. Returns the previous one.
std::function<QDateTime()> SetClock(std::function<QDateTime()> clock);

// Called first thing in main. With TZ unset, the C library looks at the time-zone file again
// on every local-time conversion (each telegram asks for the time several times); naming the
// same file it would use lets it keep what it read once. A TZ the user set is left alone.
void KeepTimeZoneLoaded();

} // namespace platform
