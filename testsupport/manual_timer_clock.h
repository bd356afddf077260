#pragma once
// Virtual time for the form timers (platform/form_timer.h): while one of these exists, the form
// timers made meanwhile count on it, and advanceMs() runs every interval that runs out, in time
// order, without waiting.
#include "platform/form_timer.h"

#include <QtGlobal>
#include <map>

namespace testsupport {

class ManualTimerClock : public platform::TimerClock {
public:
    ManualTimerClock();
    ~ManualTimerClock() override;
    ManualTimerClock(const ManualTimerClock&) = delete;
    ManualTimerClock& operator=(const ManualTimerClock&) = delete;

    qint64 nowMs() const { return now_; }
    // Moves time on by ms, running each timer that runs out on the way at its own moment.
    void advanceMs(qint64 ms);
    // When the timer runs out next; -1 when it is off.
    qint64 dueMs(const platform::FormTimer& timer) const;

    void arm(platform::FormTimer& timer, int ms) override;
    void disarm(platform::FormTimer& timer) override;

private:
    qint64 now_ = 0;
    std::map<platform::FormTimer*, qint64> due_;
    platform::TimerClock* previous_;
};

} // namespace testsupport
