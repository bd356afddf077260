#pragma once
// A clock of its own for the timers of a window under test.
#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>
#include <map>
#include <utility>
#include <vector>

namespace testsupport {

// The test moves time on, and a running timer
// ticks when its interval has passed since it was started. The real timers never get the
// event loop, so only this clock makes them tick. A start is seen when the test calls
// noticeStarts() after an action; a timer that stays active keeps its deadline, so a
// restart would have to show itself through remainingTime() (tested apart).
class FakeTimerClock {
public:
    explicit FakeTimerClock(std::vector<QTimer*> timers) : timers_(std::move(timers)) {}

    qint64 now() const { return now_; }

    void noticeStarts() {
        for (QTimer* t : timers_) {
            if (!t->isActive())
                deadlines_.erase(t);
            else if (!deadlines_.count(t))
                deadlines_[t] = now_ + t->interval();
        }
    }

    // Moves time on by ms, ticking every timer whose deadline falls within, in time order.
    void advance(qint64 ms) {
        const qint64 end = now_ + ms;
        noticeStarts();
        for (;;) {
            QTimer* next = nullptr;
            for (const auto& [t, due] : deadlines_) {
                if (due <= end && (!next || due < deadlines_[next]))
                    next = t;
            }
            if (!next)
                break;
            now_ = deadlines_[next];
            deadlines_[next] += next->interval();
            QTimerEvent tick(next->timerId());
            QCoreApplication::sendEvent(next, &tick);
            noticeStarts();
        }
        now_ = end;
    }

private:
    std::vector<QTimer*> timers_;
    std::map<QTimer*, qint64> deadlines_;
    qint64 now_ = 0;
};

} // namespace testsupport
