/*
 * A FormTimer takes the test clock that is set when it is constructed and keeps it for its whole
 * life. setEnabled then goes either to that clock's arm and disarm or to its own QTimer. Both
 * paths end in elapse, which runs the handler only while the timer is enabled.
 */
#include "platform/form_timer.h"

namespace platform {

namespace {
TimerClock* gTimerClock = nullptr;
}

TimerClock* SetTimerClock(TimerClock* clock) {
    TimerClock* previous = gTimerClock;
    gTimerClock = clock;
    return previous;
}

FormTimer::FormTimer(std::function<void()> handler) : handler_(std::move(handler)), clock_(gTimerClock) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { elapse(); });
}

FormTimer::~FormTimer() {
    if (enabled_ && clock_)
        clock_->disarm(*this);
}

void FormTimer::setEnabled(bool on) {
    if (on == enabled_)
        return;
    enabled_ = on;
    if (clock_) {
        if (on)
            clock_->arm(*this, interval_);
        else
            clock_->disarm(*this);
        return;
    }
    if (on)
        timer_.start(interval_);
    else
        timer_.stop();
}

void FormTimer::elapse() {
    if (enabled_ && handler_)
        handler_();
}

} // namespace platform
