#pragma once
// The pictures of the device windows, drawn in code so that no image file has to travel with
// the libraries: DIL switch states, alarm-level symbols, the detector module and the window
// icon. Each function returns the same shared pixmap on every call.
#include "plugins/common/plugin_common_export.h"

#include <QIcon>
#include <QPixmap>

// One DIL switch seen from above, 12 x 24 pixels: the slider up when on, down when off.
PLUGIN_COMMON_EXPORT const QPixmap& DilSwitchPicture(bool on);

// The symbol beside a level lamp: 0 main alarm, 1 pre-alarm, 2 info alarm (16 x 16 pixels).
PLUGIN_COMMON_EXPORT const QPixmap& AlarmSymbolPicture(int level);

// The pointer of a level marker beside a bar graph, pointing left: 6 x 10 pixels, in the
// colour of the level (0 main alarm, 1 pre-alarm, 2 info alarm).
PLUGIN_COMMON_EXPORT const QPixmap& LevelPointerPicture(int level);

// A detector module seen from the front, as a backdrop for the DIL switches and the
// diagnosis LED of the settings tabs (size as asked, drawn once per size).
PLUGIN_COMMON_EXPORT QPixmap DetectorModulePicture(const QSize& size);

// The device-status symbols: operation a power sign, fault a warning triangle (32 x 32),
// shut-down a switch drawn open across a line (35 x 14).
enum class StatusSymbol { Operation, Fault, ShutDown };
PLUGIN_COMMON_EXPORT const QPixmap& StatusSymbolPicture(StatusSymbol symbol);

// A detector module seen from the front with its init button, diagnosis LED and terminal strip,
// light enough for the names written on it (drawn once per size).
PLUGIN_COMMON_EXPORT QPixmap FrontModulePicture(const QSize& size);

// One DIL switch lying on its side, as the single-column switch rows show it, 25 x 12 pixels:
// the slider right when on, left when off.
PLUGIN_COMMON_EXPORT const QPixmap& LyingDilSwitchPicture(bool on);

// The icon of the device windows (the same shared icon on every call).
PLUGIN_COMMON_EXPORT QIcon DeviceWindowIcon();
