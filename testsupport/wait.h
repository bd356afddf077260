#pragma once
// Waiting for something that the event loop brings, inside a GoogleTest test.
//
// QtTest's QTRY_* macros report a timeout to QtTest, which is not running here: the macro just
// returns from the test function and the test passes. These wait the same way (events keep
// running) and fail the test when the time is up.
#include <QTest>
#include <gtest/gtest.h>

#define TOLVAD_WAIT_TRUE(expr, timeoutMs)                                                                    \
    ASSERT_TRUE(QTest::qWaitFor([&]() { return bool(expr); }, (timeoutMs)))                                  \
        << "still false after " << (timeoutMs) << " ms: " #expr

#define TOLVAD_WAIT_EQ(actual, expected, timeoutMs)                                                          \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&]() { return (actual) == (expected); }, (timeoutMs));                        \
        ASSERT_EQ(actual, expected) << "after waiting " << (timeoutMs) << " ms";                             \
    } while (false)
