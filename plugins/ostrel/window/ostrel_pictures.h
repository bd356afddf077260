#pragma once
// The pictures of the Ostrel windows, drawn in code so that no image file has to travel with
// the library: the computer and the two phases of the detector in the collecting-data window.
#include <QPixmap>
#include <QSize>

// A service computer: screen on a stand and a keyboard in front.
QPixmap ComputerPicture(const QSize& size);

// The aspirating detector seen from the front. Phase 0 and phase 1 differ in the reception LED
// and the air drawn in through the pipe, so showing them in turn makes the device look busy.
QPixmap DevicePicture(const QSize& size, int phase);
