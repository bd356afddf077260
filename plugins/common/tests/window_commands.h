#pragma once
// The fixture of the device-window tests: a window on its own, made after a manual timer clock,
// with the commands it sends (and when) and the help requests it raises kept.
#include "controls/offscreen/ole_color.h"
#include "testsupport/manual_timer_clock.h"

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace plugintest {

using Command = std::vector<std::uint8_t>;
using Help = std::tuple<int, int, int>;

// A mouse-down in the middle of `widget` as the window system delivers it, with the given button
// and keys.
inline void Press(QWidget* widget, Qt::KeyboardModifiers mods, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent ev(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), button, button, mods);
    QApplication::sendEvent(widget, &ev);
}

// A mouse-down on a control with keys and button, and the help requests it must raise.
struct HelpClick {
    QWidget* widget;
    Qt::KeyboardModifiers mods;
    Qt::MouseButton button;
    std::vector<Help> expected;
};

template <class Window> class WindowCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&w, &Window::NotifySend, [this](const Command& c) {
            sent.push_back(c);
            sentAt.push_back(clock.nowMs());
        });
        QObject::connect(&w, &Window::NotifyHelp, [this](std::int16_t nr, std::int16_t x, std::int16_t y) {
            helps.emplace_back(nr, x, y);
        });
    }

    static void press(QWidget* widget, Qt::KeyboardModifiers mods, Qt::MouseButton button = Qt::LeftButton) {
        Press(widget, mods, button);
    }

    // Each click raises exactly its help requests.
    void expectHelpClicks(const std::vector<HelpClick>& clicks) {
        for (const HelpClick& c : clicks) {
            helps.clear();
            ASSERT_NE(c.widget, nullptr);
            press(c.widget, c.mods, c.button);
            EXPECT_EQ(helps, c.expected) << c.widget->metaObject()->className() << " " << int(c.mods);
        }
    }

    // The reset of all messages sends its three steps of `device` half a second apart, the
    // button disabled until the last has gone; a click on the disabled button does nothing.
    void expectResetAllSteps(std::uint8_t device) {
        w.cmdResetAllMessages->click();
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(w.cmdResetAllMessages->isEnabled());
        clock.advanceMs(1000);
        EXPECT_EQ(sent.size(), 2u);
        EXPECT_FALSE(w.cmdResetAllMessages->isEnabled());
        w.cmdResetAllMessages->click();
        clock.advanceMs(499);
        EXPECT_FALSE(w.cmdResetAllMessages->isEnabled());
        clock.advanceMs(1);
        EXPECT_TRUE(w.cmdResetAllMessages->isEnabled());
        EXPECT_FALSE(w.tmrResetAllMessages->isActive());
        clock.advanceMs(3000);
        EXPECT_EQ(sent, (std::vector<Command>{{device, 2, 0}, {device, 2, 1}, {device, 2, 2}}));
        EXPECT_EQ(sentAt, (std::vector<qint64>{500, 1000, 1500}));
    }

    // The reset of all messages, and a quarter second later the alarm reset of `module`: the
    // commands of `device` interleave by the clock.
    void expectAlarmAndFaultResetsInterleave(std::uint8_t device, std::uint8_t module) {
        w.cmdResetAllMessages->click();
        clock.advanceMs(250);
        w.cmdResetAlarm(module)->click();
        clock.advanceMs(2000);
        EXPECT_EQ(sent,
                  (std::vector<Command>{
                      {device, 1, module}, {device, 2, 0}, {device, 1, 0}, {device, 2, 1}, {device, 2, 2}}));
        EXPECT_EQ(sentAt, (std::vector<qint64>{250, 500, 750, 1000, 1500}));
    }

    // The parked reset buttons (faults 0 to 2, alarm 0) send the commands of `device` at once.
    void expectParkedButtonsSendAtOnce(std::uint8_t device) {
        for (int k = 0; k < 3; ++k)
            w.cmdResetFehler(k)->click();
        w.cmdResetAlarm(0)->click();
        EXPECT_EQ(sent,
                  (std::vector<Command>{{device, 2, 0}, {device, 2, 1}, {device, 2, 2}, {device, 1, 0}}));
    }

    // The blink clock's phase starts true and alternates; the reception clock darkens the five
    // reception lamps together and stops.
    void expectBlinkPhaseAndReceptionLamps() {
        std::vector<bool> phases;
        QObject::connect(&w, &Window::NotifyBlink, [&](bool p) { phases.push_back(p); });
        w.tmrBlink_Timer();
        w.tmrBlink_Timer();
        w.tmrBlink_Timer();
        EXPECT_EQ(phases, (std::vector<bool>{true, false, true}));
        for (int t = 0; t < 5; ++t)
            w.picDataLED(t)->setBackColor(vbGreen);
        w.tmrDataLED_Timer();
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(w.picDataLED(t)->BackColor(), vbWindowBackground) << t;
        EXPECT_FALSE(w.tmrDataLED->isActive());
    }

    // The 32 message boxes under their design numbers, first and last of each group.
    void expectMessageBoxNumbers() {
        EXPECT_EQ(w.picErrAkt.size(), 32u);
        EXPECT_EQ(w.lblErr.size(), 32u);
        for (int n : {32, 39, 72, 79, 600, 615})
            EXPECT_NE(w.lblErr(n), nullptr) << n;
    }

    // Made before the window, so its form timers count on it.
    testsupport::ManualTimerClock clock;
    Window w;
    std::vector<Command> sent;
    std::vector<qint64> sentAt;
    std::vector<Help> helps;
};

} // namespace plugintest
