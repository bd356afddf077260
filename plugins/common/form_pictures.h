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

// The icon of the device windows.
PLUGIN_COMMON_EXPORT QIcon DeviceWindowIcon();
