#pragma once
// The saved design values of the module windows' display controls (the smoke-level bar graph,
// the air-flow and chamber gauges), written as properties in the order the controls keep them.
#include "plugins/common/plugin_common_export.h"

class QObject;

// Where a family's bar graph carries its design value AzWert 2.3 among its properties.
enum class BarDesignValue { None, First, Last };

PLUGIN_COMMON_EXPORT void ApplySmokeBarDesign(QObject* bar, BarDesignValue value);
// withSetMark: the gauge names its set-point mark "Soll".
PLUGIN_COMMON_EXPORT void ApplyGaugeDesign(QObject* gauge, bool withSetMark = false);
