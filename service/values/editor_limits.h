#pragma once
// EditorLimits: the ranges and standard values of the device window's editors, whole numbers.
// A new table holds the values the window sets when it is loaded; the display update then
// overwrites the alarm-delay, airflow-range, fault-delay and fan-voltage pairs with the
// device's own. The command builders check typed values against it.
#include <cstdint>

struct EditorLimits {
    std::int16_t AlarmDelayMin = 0; // s
    std::int16_t AlarmDelayMax = 60;
    std::int16_t AlarmDelayStd = 10;
    std::int16_t AirFlowRangeMin = 10; // %
    std::int16_t AirFlowRangeMax = 95;
    std::int16_t AirFlowRangeStd = 30;
    std::int32_t FaultDelayMin = 30; // s
    std::int32_t FaultDelayMax = 3600;
    std::int32_t FaultDelayStd = 100;
    std::int16_t ExtinguishDelayMin = 0; // s
    std::int16_t ExtinguishDelayMax = 60;
    std::int16_t ExtinguishDelayStd = 10;
    std::int16_t BuzzerStd = 1; // check-box values
    std::int16_t FaultStoreStd = 0;
    std::int16_t DynamicAirflowStd = 0;
    std::int16_t LocalizationStd = 0;
    std::int16_t AlarmAfterLocStd = 0;
    std::int16_t DelvariStd = 1;
    std::int16_t PreAlarmThresholdMin = 10; // %
    std::int16_t PreAlarmThresholdMax = 80;
    std::int16_t PreAlarmThresholdStd = 60;
    std::int16_t AltitudeMin = 0; // m
    std::int16_t AltitudeMax = 9000;
    std::int16_t AltitudeStd = 0;
    std::int32_t AirPressureMin = 700; // hPa
    std::int32_t AirPressureMax = 1400;
    std::int32_t AirPressureStd = 1013;
    std::int32_t FanVoltageMin = 9000; // mV
    std::int32_t FanVoltageMax = 13500;
    std::int32_t FanVoltageStd = 9000;
    std::int16_t SensorTempAlarmMin = 0; // tenths of a degree Celsius
    std::int16_t SensorTempAlarmMax = 1000;
    std::int32_t AlarmResistorMin = 0; // ohm
    std::int32_t AlarmResistorMax = 50000000;
    std::int32_t NormalResistorMin = 0;
    std::int32_t NormalResistorMax = 50000000;
    std::int16_t ResistorToleranceMin = 0; // %
    std::int16_t ResistorToleranceMax = 99;
    std::int32_t NtcBetaMin = 3400;
    std::int32_t NtcBetaMax = 4500;
};
