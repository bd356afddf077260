#pragma once
// A form timer as the windows use them: an interval, an enabled flag and a handler that runs
// every interval while the timer is enabled. Switching it off and on again restarts the full
// interval, which is how the windows restart a time-out. It runs on a QTimer; tests put a
// TimerClock in place and step virtual time instead.
#include <QTimer>
#include <functional>

namespace platform {

class FormTimer;

// Virtual time for the form timers: while one is set, every form timer counts on it.
class TimerClock {
public:
    virtual ~TimerClock() = default;
    // The timer is enabled from now and first runs out after ms.
    virtual void arm(FormTimer& timer, int ms) = 0;
    virtual void disarm(FormTimer& timer) = 0;
};

// Sets the clock of the form timers made from now on; null gives them their QTimer back.
// Returns the previous one.
TimerClock* SetTimerClock(TimerClock* clock);

class FormTimer {
public:
    explicit FormTimer(std::function<void()> handler = {});
    ~FormTimer();
    FormTimer(const FormTimer&) = delete;
    FormTimer& operator=(const FormTimer&) = delete;

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    int interval() const { return interval_; }
    // Takes effect the next time the timer is enabled.
    void setInterval(int ms) { interval_ = ms; }
    bool isEnabled() const { return enabled_; }
    // Off to on starts a full interval; on to on changes nothing.
    void setEnabled(bool on);
    // Off and on again: a full interval from now.
    void restart() {
        setEnabled(false);
        setEnabled(true);
    }
    // The same in QTimer's words: start() restarts the full interval.
    void start() { restart(); }
    void stop() { setEnabled(false); }
    bool isActive() const { return enabled_; }
    // The interval ran out: runs the handler. Called by the QTimer or the test clock.
    void elapse();

private:
    std::function<void()> handler_;
    int interval_ = 0;
    bool enabled_ = false;
    TimerClock* clock_;
    QTimer timer_;
};

} // namespace platform
