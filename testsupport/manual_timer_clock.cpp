/*
 * Stands in for the platform timer clock while it exists: the constructor installs it and keeps
 * the previous clock, and the destructor puts that clock back, so instances must be destroyed in
 * reverse order of creation. arm and disarm record due times in a map, and advanceMs fires them in
 * time order.
 */
#include "testsupport/manual_timer_clock.h"

namespace testsupport {

ManualTimerClock::ManualTimerClock() : previous_(platform::SetTimerClock(this)) {}

ManualTimerClock::~ManualTimerClock() {
    platform::SetTimerClock(previous_);
}

void ManualTimerClock::advanceMs(qint64 ms) {
    const qint64 end = now_ + ms;
    for (;;) {
        platform::FormTimer* next = nullptr;
        // Starting at end + 1 lets a timer due exactly at end still run. On equal due times, the
        // timer first in pointer order wins.
        qint64 when = end + 1;
        for (const auto& [timer, due] : due_) {
            if (due < when) {
                when = due;
                next = timer;
            }
        }
        if (!next)
            break;
        now_ = when;
        // A timer runs again one interval later unless its handler switches it off or restarts it.
        due_[next] = now_ + qMax(1, next->interval());
        next->elapse();
    }
    now_ = end;
}

qint64 ManualTimerClock::dueMs(const platform::FormTimer& timer) const {
    const auto it = due_.find(const_cast<platform::FormTimer*>(&timer));
    return it == due_.end() ? -1 : it->second;
}

void ManualTimerClock::arm(platform::FormTimer& timer, int ms) {
    // At least 1 ms, so a zero interval still moves time on, and advanceMs cannot fire the same
    // timer forever at one moment.
    due_[&timer] = now_ + qMax(1, ms);
}

void ManualTimerClock::disarm(platform::FormTimer& timer) {
    due_.erase(&timer);
}

} // namespace testsupport
