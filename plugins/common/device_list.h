#pragma once
// The device-list rule of the device-search windows: each serial number that answers is listed
// once, as its decimal text, at the end of the list; the first entry of an empty list is the
// one selected.
#include "plugins/common/plugin_common_export.h"

#include <QString>
#include <QStringList>

class QListWidget;

// The decimal text of a serial number, without exponent or decimals for whole numbers.
PLUGIN_COMMON_EXPORT QString DeviceListText(double serial);

// Appends the serial number's text unless an entry already reads the same (compared without
// regard to case). True when it was appended; the caller selects entry 0 when the list was empty.
PLUGIN_COMMON_EXPORT bool AddDeviceEntry(QStringList& entries, double serial);

// The index of the last entry that reads as the serial number's text (compared without regard
// to case), or -1 when none does. The automatic scan marks that entry.
PLUGIN_COMMON_EXPORT int LastDeviceEntry(const QStringList& entries, double serial);

// The rule applied to a device-search window's list: the serial number's entry added unless it
// is there already, and the first entry selected when the list was empty. True when added.
PLUGIN_COMMON_EXPORT bool AddDeviceToList(QListWidget& list, double serial);
