#pragma once
// The host's critical-stop boxes. The error numbers and texts they show are the platform's
// (platform/file_writes.h).
#include "platform/file_writes.h"

#include <QString>

// Critical-stop box with an OK button. While one of these boxes is open, a second one is
// not stacked on top (a logging plug-in sends lines continually); returns false then.
bool ShowErrorBox(const QString& title, const QString& text);
