#pragma once
// A port lost twice under one box: the box of the first loss stays open while the program
// tries the port again; the device comes back (retry) and goes once more before the box is
// answered. Whatever happens meanwhile, one box.
#include "testsupport/fake_serial_port.h"
#include "testsupport/test_support.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

inline void LoseThePortTwiceUnderOneBox(DialogRecorder& dialogs, FakeSerialPort& port,
                                        const std::function<void()>& retry) {
    dialogs.onOpen = [&] {
        retry();
        EXPECT_TRUE(port.isOpen()) << "the port is tried while the box is open";
        port.vanish();
        QCoreApplication::processEvents();
    };
    port.vanish();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    dialogs.onOpen = {};
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.deepest, 1);
}

} // namespace testsupport
