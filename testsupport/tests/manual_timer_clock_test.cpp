// Form timers on virtual time: they repeat until switched off, off and on again restarts the
// full interval, on while on changes nothing, and a handler may switch its own timer off.
#include "testsupport/manual_timer_clock.h"

#include <gtest/gtest.h>
#include <vector>

TEST(ManualTimerClock, FormTimersRunOnVirtualTime) {
    testsupport::ManualTimerClock clock;
    std::vector<qint64> ticks;
    platform::FormTimer timer([&] { ticks.push_back(clock.nowMs()); });
    timer.setInterval(100);
    timer.setEnabled(true);
    clock.advanceMs(250);
    EXPECT_EQ(ticks, (std::vector<qint64>{100, 200}));

    clock.advanceMs(40); // 290
    timer.setEnabled(true);
    clock.advanceMs(10);
    EXPECT_EQ(ticks.back(), 300) << "enabling an enabled timer changes nothing";
    clock.advanceMs(40); // 340
    timer.restart();
    clock.advanceMs(99);
    EXPECT_EQ(ticks.back(), 300);
    clock.advanceMs(1);
    EXPECT_EQ(ticks.back(), 440);

    timer.setHandler([&] {
        ticks.push_back(clock.nowMs());
        timer.setEnabled(false);
    });
    clock.advanceMs(1000);
    EXPECT_EQ(ticks.back(), 540);
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(clock.dueMs(timer), -1);
}
