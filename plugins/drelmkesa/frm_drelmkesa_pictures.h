#pragma once
// The pictures of the DrelmKesa window that the shared ones do not cover, drawn in code so no
// image file travels with the library: the device-status symbols, the module seen from the
// front with its init button, diagnosis LED and terminal strip, and the DIL switch lying on
// its side as the module carries it. Each returns the same shared pixmap on every call.
#include <QPixmap>
#include <QSize>

enum class StatusSymbol { Operation, Fault, ShutDown };

// Operation: a power sign; fault: a warning triangle (32 x 32); shut-down: a switch drawn
// open across a line (35 x 14).
const QPixmap& StatusSymbolPicture(StatusSymbol symbol);

// The detector module as the settings tab shows it (drawn once per size).
QPixmap KesaModulePicture(const QSize& size);

// One DIL switch, 25 x 12 pixels: the slider right when on, left when off.
const QPixmap& KesaDilSwitchPicture(bool on);
