#pragma once
// The wait cursor for as long as the object lives: the normal mouse pointer comes back however
// the work ends (a cancelled dialog, an early return).
#include <QApplication>

struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
