/*
 * Copies the value model's current LED states and settings into plain structs, so the report
 * builders never touch the model while they format. It also gives the number texts those builders
 * print.
 */
#include "service/report/protocol_source.h"

#include "service/values/cls_quend_values.h"
#include "service/values/quend_numbers.h"

namespace report {

DeviceLeds ReadDeviceLeds(clsQuendValues& v) {
    DeviceLeds leds;
    leds.failure = v.DISP_GetLedFailure();
    leds.battery = v.DISP_GetLedBatt();
    leds.mainsFailure = v.DISP_GetLedMainsFailure();
    leds.blocked = v.DISP_GetLedBlocked();
    leds.released = v.DISP_GetLedReleased();
    // Indices 0 and 1 are the two alarm lines, each with a main-alarm and a pre-alarm LED.
    for (int d = 0; d < 2; ++d) {
        leds.alarm[std::size_t(d)] = v.DISP_GetLedAlarm(std::int16_t(d));
        leds.preAlarm[std::size_t(d)] = v.DISP_GetLedPreAlarm(std::int16_t(d));
    }
    return leds;
}

SettingsValues ReadSettingsValues(clsQuendValues& v) {
    SettingsValues s;
    for (int i = 0; i < 5; ++i)
        s.beta[std::size_t(i)] = v.GetNTCbeta(std::int16_t(i));
    s.alarmResistor = v.GetAlarmResistorValue();
    s.normalResistor = v.GetNormalResistorValue();
    s.tolerance = v.GetResistorValueTolerance();
    // All ten modules are read whether present or not; section 2 decides presence from the
    // window's serial captions.
    for (int m = 0; m < 10; ++m) {
        const auto i = std::int16_t(m);
        ModuleValues& e = s.modules[std::size_t(m)];
        e.serial = v.EXT_GetSerialNum(i);
        e.online = v.EXT_GetIsOnline(i);
        e.ledFailure = v.EXT_GetLedFailure(i);
        e.ledBlocked = v.EXT_GetLedBlocked(i);
        e.hasIgnition = v.EXT_GetHasIgnition(i);
        e.released = v.EXT_GetIsReleased(i);
        e.hasCutOffRelay = v.EXT_GetHasCutOffRelay(i);
        e.activated = v.EXT_GetIsActivated(i);
        e.software = v.EXT_GetSoftwareNum(i);
        e.parameter = v.EXT_GetParameterID(i);
        e.alarmResistor = v.EXT_GetAlarmResistorValue(i);
        e.normalResistor = v.EXT_GetNormalResistorValue(i);
        e.tolerance = v.EXT_GetResistorValueTolerance(i);
    }
    return s;
}

QString SingleText(float value) {
    // The float is widened to a double, then printed with 7 significant digits. So 0.1f, which is
    // 0.100000001490116 as a double, prints as 0.1.
    return NumberLocale().toString(double(value), 'g', 7);
}

QString DoubleText(double value) {
    return NumberLocale().toString(value, 'g', 15);
}

} // namespace report
