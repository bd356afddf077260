#pragma once
// The ranges of the device window's editors as the technician sees them: the tooltip of each
// numeric editor ("min - max unit") and the four ranges the device replaces in EditorLimits.
// No widgets here.
#include "service/values/editor_limits.h"

#include <QString>
#include <cstdint>

// Whole-number limits: "0 - 60 s".
QString RangeToolTip(std::int64_t min, std::int64_t max, const QString& unit);
// Limits held in a smaller unit, written in the editor's format: the fan voltage in mV as
// "9.0 - 13.5 V" (divisor 1000, "#0.0").
QString ScaledRangeToolTip(std::int64_t min, std::int64_t max, double divisor, const char* pattern,
                           const QString& unit);
// The fault delay in seconds as minutes and seconds: "0 min 30 s - 60 min 0 s".
QString FaultDelayToolTip(std::int32_t minSeconds, std::int32_t maxSeconds, const QString& minutesUnit,
                          const QString& secondsUnit);

// The ranges a device reports, as its getters give them.
struct DeviceRanges {
    float alarmDelayMin = 0; // s
    float alarmDelayMax = 0;
    float faultDelayMin = 0; // s
    float faultDelayMax = 0;
    float airFlowRangeMin = 0; // %
    float airFlowRangeMax = 0;
    float fanVoltageMin = 0; // mV
    float fanVoltageMax = 0;
};

// Takes the device's ranges as reported (a minimum above its maximum included), rounded to
// whole numbers the way the classic conversions round (halves to even). A value that does not
// fit its member's width (or is no number) leaves that member as it was, the others are still
// taken, and false is returned.
bool TakeDeviceRanges(EditorLimits& limits, const DeviceRanges& device);
