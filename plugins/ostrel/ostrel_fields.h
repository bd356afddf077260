/*
 * One X-macro list describes every field of data blocks 2 to 8, and each expansion of it builds
 * something different. Field numbers the rows, kFields holds each row's block, position, kind and
 * bit, and FieldResult maps a kind to the type its getter returns. kBlockSize, FirstDataPosition
 * and LastDataPosition bound the data of each stored block, FieldWidth gives each kind's byte
 * count, and kUnreadData lists the reserved bytes. FieldsKeepToTheirData checks kFields against
 * these bounds, and the static_assert at the end runs it during compilation, so a row that strays
 * outside its block, into reserved bytes, past its byte's bits or out of order stops the build.
 */
#pragma once
// The fields of the device-7 data blocks: one row per field getter of clsOstrelValues, in the
// order of its interface (block 2, then blocks 3 to 8, each by position). The getters, the
// table below, its checks and the fuzz target are all made from this one list, so every
// position is written exactly once.
//
// F(getter, block, first position, kind, bit): positions count from the STX byte of the stored
// telegram (position 0); the bytes of a wider field follow, the first the most significant.
// bit is the bit number of a Bit field and the lower bit of an Led pair, 0 for the rest.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "plugins/ostrel/led_mode.h"

// clang-format off
#define OSTREL_FIELDS(F) \
    F(GetFactor_U_Shunt, 2, 10, Float, 0) \
    F(GetFactor_U_HeatResistor, 2, 14, Float, 0) \
    F(GetShuntResistorValue, 2, 18, Float, 0) \
    F(GetOverTemperature, 2, 22, Float, 0) \
    F(GetPID_Part_P, 2, 26, Float, 0) \
    F(GetPID_Part_I, 2, 30, Float, 0) \
    F(GetPID_Part_D, 2, 34, Float, 0) \
    F(GetAbsCoeffSetting2HeatVoltage, 2, 38, Float, 0) \
    F(GetLinCoeffSetting2HeatVoltage, 2, 42, Float, 0) \
    F(GetSqrCoeffSetting2HeatVoltage, 2, 46, Float, 0) \
    F(GetRefVoltage, 2, 50, Float, 0) \
    F(GetAbsCoeffMeasure2Temperature, 2, 54, Float, 0) \
    F(GetLinCoeffMeasure2Temperature, 2, 58, Float, 0) \
    F(GetSqrCoeffMeasure2Temperature, 2, 62, Float, 0) \
    F(GetCubCoeffMeasure2Temperature, 2, 66, Float, 0) \
    F(GetRegMin, 2, 70, Float, 0) \
    F(GetRegMax, 2, 74, Float, 0) \
    F(GetRegErrMin, 2, 78, Float, 0) \
    F(GetRegErrMax, 2, 82, Float, 0) \
    F(GetRegDeviationMax, 2, 86, Float, 0) \
    F(GetAbsCoeffTemperature2HeatingResistor, 2, 90, Float, 0) \
    F(GetLinCoeffTemperature2HeatingResistor, 2, 94, Float, 0) \
    F(GetSqrCoeffTemperature2HeatingResistor, 2, 98, Float, 0) \
    F(GetAbsCoeffFlowCorrection, 2, 102, Float, 0) \
    F(GetLinCoeffFlowCorrection, 2, 106, Float, 0) \
    F(GetSqrCoeffFlowCorrection, 2, 110, Float, 0) \
    F(GetDynFlowDevBottom, 2, 114, Float, 0) \
    F(GetDynFlowDevTop, 2, 118, Float, 0) \
    F(GetOffsAmplification, 2, 122, Float, 0) \
    F(GetOffsetCoeff, 2, 126, Float, 0) \
    F(GetSmokeCoeff, 2, 130, Float, 0) \
    F(GetTemperatureVarAirflowInitMax, 2, 134, Float, 0) \
    F(GetTemperatureAdcMax, 2, 138, UInt16, 0) \
    F(GetTemperatureAdcMin, 2, 140, UInt16, 0) \
    F(GetSettingValueMin, 2, 142, UInt16, 0) \
    F(GetSettingValueMax, 2, 144, UInt16, 0) \
    F(GetFailureDelayMin, 2, 146, UInt16, 0) \
    F(GetFailureDelayMax, 2, 148, UInt16, 0) \
    F(GetFailureDelay_A, 2, 150, UInt16, 0) \
    F(GetFailureDelay_B, 2, 152, UInt16, 0) \
    F(GetFailureDelay_C, 2, 154, UInt16, 0) \
    F(GetUFanReadjustValue, 2, 156, UInt16, 0) \
    F(GetUFanFailureThreshold, 2, 158, UInt16, 0) \
    F(GetUFanStartRampValueFan1, 2, 160, UInt16, 0) \
    F(GetUFanStartRampValueFan2, 2, 162, UInt16, 0) \
    F(GetUFanMin, 2, 164, UInt16, 0) \
    F(GetUFanMax, 2, 166, UInt16, 0) \
    F(GetUFan_A, 2, 168, UInt16, 0) \
    F(GetUFan_B, 2, 170, UInt16, 0) \
    F(GetUFan_C, 2, 172, UInt16, 0) \
    F(GetLightningTime, 2, 174, UInt16, 0) \
    F(GetPowerOnDelay, 2, 176, UInt16, 0) \
    F(GetTolvadLearningTimeout, 2, 178, UInt16, 0) \
    F(GetHeatVoltageAdcMin, 2, 180, UInt16, 0) \
    F(GetHeatVoltageAdcMax, 2, 182, UInt16, 0) \
    F(GetHeatVoltageDeviationMax, 2, 184, UInt16, 0) \
    F(GetShuntVoltageAdcMin, 2, 186, UInt16, 0) \
    F(GetShuntVoltageAdcMax, 2, 188, UInt16, 0) \
    F(GetDynAirFlowWaitTime, 2, 190, UInt16, 0) \
    F(GetSmokeValue10ADC, 2, 192, UInt16, 0) \
    F(GetSmokeValue10Min, 2, 194, UInt16, 0) \
    F(GetSmokeValue10Max, 2, 196, UInt16, 0) \
    F(GetSmokeValue10_A, 2, 198, UInt16, 0) \
    F(GetSmokeValue10_B, 2, 200, UInt16, 0) \
    F(GetSmokeValue10_C, 2, 202, UInt16, 0) \
    F(GetChamberValueSetPoint, 2, 204, UInt16, 0) \
    F(GetChamberValueMin, 2, 206, UInt16, 0) \
    F(GetChamberValueMax, 2, 208, UInt16, 0) \
    F(GetOffsetSettingSetPoint, 2, 210, UInt16, 0) \
    F(GetOffsetSettingMin, 2, 212, UInt16, 0) \
    F(GetOffsetSettingMax, 2, 214, UInt16, 0) \
    F(GetAdcMax, 2, 216, UInt16, 0) \
    F(GetDacMax, 2, 218, UInt16, 0) \
    F(GetTemperatureFilterFactor, 2, 220, Byte, 0) \
    F(GetTemperatureFailureCounterMax, 2, 221, Byte, 0) \
    F(GetDynAirFlowAlgoType, 2, 222, Byte, 0) \
    F(GetControlFailureCounterMax, 2, 223, Byte, 0) \
    F(GetHeatingFailureCounterMax, 2, 224, Byte, 0) \
    F(GetShuntFailureCounterMax, 2, 225, Byte, 0) \
    F(GetStaticFlowDevMin, 2, 226, Byte, 0) \
    F(GetStaticFlowDevMax, 2, 227, Byte, 0) \
    F(GetStaticFlowDev_A, 2, 228, Byte, 0) \
    F(GetStaticFlowDev_B, 2, 229, Byte, 0) \
    F(GetStaticFlowDev_C, 2, 230, Byte, 0) \
    F(GetSmokeAmpSetPoint, 2, 231, Byte, 0) \
    F(GetAlarmDelayMin, 2, 232, Byte, 0) \
    F(GetAlarmDelayMax, 2, 233, Byte, 0) \
    F(GetAlarmDelay_A, 2, 234, Byte, 0) \
    F(GetAlarmDelay_B, 2, 235, Byte, 0) \
    F(GetAlarmDelay_C, 2, 236, Byte, 0) \
    F(GetResetCounterClearDelay, 2, 237, Byte, 0) \
    F(GetResetCounterMax, 2, 238, Byte, 0) \
    F(GetMeasure2TemperatureRatio, 2, 239, Byte, 0) \
    F(GetMeasure2ControlRatio, 2, 240, Byte, 0) \
    F(GetHeatVoltageFilterFactor, 2, 241, Byte, 0) \
    F(GetHeatVoltageFastFilterFactor, 2, 242, Byte, 0) \
    F(GetShuntVoltageFilterFactor, 2, 243, Byte, 0) \
    F(GetShuntVoltageFastFilterFactor, 2, 244, Byte, 0) \
    F(GetHeatPowerFilterFactor, 2, 245, Byte, 0) \
    F(GetHeatPowerFastFilterFactor, 2, 246, Byte, 0) \
    F(GetNormalSmokeMeasureInterval, 2, 247, Byte, 0) \
    F(GetFastSmokeMeasureInterval, 2, 248, Byte, 0) \
    F(GetLEDPowerMin, 2, 249, Byte, 0) \
    F(GetBusType, 2, 250, Byte, 0) \
    F(GetSmokeAlgo, 2, 251, Byte, 0) \
    F(GetTemperatureMax, 2, 252, Int8, 0) \
    F(GetTemperatureMin, 2, 253, Int8, 0) \
    F(GetCallsPerSecond, 2, 254, UInt16, 0) \
    F(GetNormTemperature, 2, 256, Float, 0) \
    F(GetRedundancyFanThreshold, 2, 260, Byte, 0) \
    F(GetFlowFreezeTimeMax, 2, 261, Byte, 0) \
    F(GetChamberFilterFactor, 2, 262, Byte, 0) \
    F(GetPreSmokeFilterFactor, 2, 263, Byte, 0) \
    F(GetPostSmokeFilterFactor, 2, 264, Byte, 0) \
    F(GetChamberDevMax, 2, 265, Byte, 0) \
    F(GetOffsetDevStoreMin, 2, 266, Byte, 0) \
    F(GetChamberDevStoreMin, 2, 267, Byte, 0) \
    F(GetUCapMin, 2, 268, UInt16, 0) \
    F(GetUCapDropMin, 2, 270, UInt16, 0) \
    F(GetObscValMin, 2, 272, UInt16, 0) \
    F(GetDarkValMax, 2, 274, UInt16, 0) \
    F(GetSmokeErrCnt, 2, 276, Byte, 0) \
    F(GetAbsCoeffUFanToFlowAbs, 2, 277, Float, 0) \
    F(GetLinCoeffUFanToFlowAbs, 2, 281, Float, 0) \
    F(GetSqrCoeffUFanToFlowAbs, 2, 285, Float, 0) \
    F(GetAbsCoeffUFanToFlowLin, 2, 289, Float, 0) \
    F(GetLinCoeffUFanToFlowLin, 2, 293, Float, 0) \
    F(GetSqrCoeffUFanToFlowLin, 2, 297, Float, 0) \
    F(GetAbsCoeffUFanToFlowSqr, 2, 301, Float, 0) \
    F(GetLinCoeffUFanToFlowSqr, 2, 305, Float, 0) \
    F(GetSqrCoeffUFanToFlowSqr, 2, 309, Float, 0) \
    F(GetFlowInitTimeMax, 2, 313, Byte, 0) \
    F(GetFlowStableTimeMax, 2, 314, Byte, 0) \
    F(GetFlowInitAbortTime, 2, 315, UInt16, 0) \
    F(GetFlowStartupTimeMax, 2, 317, Byte, 0) \
    F(GetPotSettingMax, 2, 318, Byte, 0) \
    F(GetPotResistance, 2, 319, Float, 0) \
    F(GetPotSeriesResistance, 2, 323, Float, 0) \
    F(GetPotGroundResistance, 2, 327, Float, 0) \
    F(GetDynFlowStaticDev, 2, 331, Float, 0) \
    F(GetUCapDivider, 2, 335, Float, 0) \
    F(GetUFanDivider, 2, 339, Float, 0) \
    F(GetUFanStartVoltage, 2, 343, UInt16, 0) \
    F(GetUFanVoltageMin, 2, 345, UInt16, 0) \
    F(GetFanErrCntMax, 2, 347, Byte, 0) \
    F(GetFanADCMin, 2, 348, UInt16, 0) \
    F(GetFanADCMax, 2, 350, UInt16, 0) \
    F(GetFanChangeTimeMax, 2, 352, UInt16, 0) \
    F(GetLocalInitTimeMax, 2, 354, Byte, 0) \
    F(GetHasFlow, 2, 355, Bit, 0) \
    F(GetHasDynFlow, 2, 355, Bit, 1) \
    F(GetHeatVoltageIsSummaryValue, 2, 355, Bit, 2) \
    F(GetHasRedundancyFan, 2, 355, Bit, 3) \
    F(GetHasSuckFan, 2, 355, Bit, 4) \
    F(GetHasDelvari, 2, 355, Bit, 5) \
    F(GetHasBargraph, 2, 355, Bit, 6) \
    F(GetHasPreAlarm, 2, 355, Bit, 7) \
    F(GetSingleHoleDetectionPossible, 2, 356, Bit, 0) \
    F(GetHasHighSensitivity, 2, 356, Bit, 1) \
    F(GetHasLocalizeOnPreAlarm, 2, 356, Bit, 7) \
    F(GetParameterNum, 2, 372, ParameterNum, 0) \
    F(GetSoftwareNum, 3, 8, SoftwareNum, 0) \
    F(opt_GetUCapBitVoltage, 3, 12, Float, 0) \
    F(opt_GetDarkBitVoltage, 3, 16, Float, 0) \
    F(opt_GetObscurationBitVoltage, 3, 20, Float, 0) \
    F(opt_GetOffsBitVoltage, 3, 24, Float, 0) \
    F(io_GetFanBitVoltage, 3, 28, Float, 0) \
    F(io_GetTempBitVoltage, 3, 32, Float, 0) \
    F(io_GetHeatBitVoltage, 3, 36, Float, 0) \
    F(io_GetShuntBitVoltage, 3, 40, Float, 0) \
    F(io_GetGndBitVoltage, 3, 44, Float, 0) \
    F(GetHasSingleHoleDetection, 3, 48, Bit, 0) \
    F(cpu_DispHasCPU, 3, 48, Bit, 1) \
    F(cpu_HasFanSupply, 3, 48, Bit, 2) \
    F(cpu_IsLowTemp, 3, 48, Bit, 3) \
    F(GetUFanSetPointHigh, 4, 8, UInt16, 0) \
    F(GetUFanSetPointLow, 4, 10, UInt16, 0) \
    F(GetFanOnTime, 4, 12, Byte, 0) \
    F(GetFanOffTime, 4, 13, Byte, 0) \
    F(GetStaticFlowDevSetPoint, 4, 14, Byte, 0) \
    F(GetFailureDelaySetPoint, 4, 15, UInt16, 0) \
    F(GetAltitude, 4, 17, Int16, 0) \
    F(GetAirPressureSetPoint, 4, 19, UInt16, 0) \
    F(GetSmokeValue10SetPoint, 4, 21, UInt16, 0) \
    F(GetAlarmDelaySetPoint, 4, 23, Byte, 0) \
    F(GetMainAlarmThreshold, 4, 24, Byte, 0) \
    F(GetPreAlarmThreshold, 4, 25, Byte, 0) \
    F(GetAlgoGradient1, 4, 26, UInt16, 0) \
    F(GetAlgoGradient2, 4, 28, UInt16, 0) \
    F(GetAlgoFilterFactor1, 4, 30, UInt16, 0) \
    F(GetAlgoFilterFactor2, 4, 32, UInt16, 0) \
    F(GetSingleHoleDetectionIsOn, 4, 34, Bit, 0) \
    F(GetDelvariIsOn, 4, 34, Bit, 1) \
    F(GetFailureStorageIsOn, 4, 34, Bit, 2) \
    F(GetFanPowerSavingIsOn, 4, 34, Bit, 3) \
    F(GetFlowIsOn, 4, 34, Bit, 4) \
    F(GetDynFlowIsOn, 4, 34, Bit, 5) \
    F(GetLocalizationAlarmDelayIsOn, 4, 34, Bit, 6) \
    F(GetNoFlowInitAfterFirstPowerOn, 4, 34, Bit, 7) \
    F(TEM_GetTemperature, 5, 8, Float, 0) \
    F(TEM_GetTemperatureRAW, 5, 12, UInt16, 0) \
    F(TEM_GetTemperatureDEZ, 5, 14, Int8, 0) \
    F(TEM_GetTemperatureVar, 5, 15, Float, 0) \
    F(TEM_GetState, 5, 19, BitText, 0) \
    F(ANM_GetStatValue, 5, 20, Float, 0) \
    F(ANM_GetDynValue, 5, 24, Float, 0) \
    F(ANM_GetState, 5, 28, BitText, 0) \
    F(FL_GetCorrValue, 5, 29, Float, 0) \
    F(GetFlowRefValue, 5, 33, Float, 0) \
    F(GetFlowSetPoint, 5, 37, Float, 0) \
    F(GetAirTemperatureSetPoint, 5, 41, Float, 0) \
    F(GetAbsCoeffMassToFlow, 5, 45, Float, 0) \
    F(GetLinCoeffMassToFlow, 5, 49, Float, 0) \
    F(GetSqrCoeffMassToFlow, 5, 53, Float, 0) \
    F(FL_GetState, 5, 57, BitText, 0) \
    F(CTRL_GetTemperatureIsHigh, 5, 58, Bit, 0) \
    F(CTRL_GetTemperatureIsLow, 5, 58, Bit, 1) \
    F(FL_GetOp, 5, 58, Bit, 2) \
    F(FL_GetFlowInitIsActive, 5, 58, Bit, 3) \
    F(SM_GetSmokeMeasureInterval, 6, 8, Byte, 0) \
    F(GetChamberValue, 6, 9, UInt16, 0) \
    F(GetOffsetSetting, 6, 11, UInt16, 0) \
    F(SM_GetSmokeValueRAW, 6, 13, UInt16, 0) \
    F(SM_GetChamberValue, 6, 15, UInt16, 0) \
    F(SM_GetSmokeValueMax, 6, 17, UInt16, 0) \
    F(SM_GetChamberValueRatio, 6, 19, Int16, 0) \
    F(SM_GetState, 6, 21, BitText, 0) \
    F(SM_GetUCapT1, 6, 22, UInt16, 0) \
    F(SM_GetUCapT2, 6, 24, UInt16, 0) \
    F(SM_GetLastDarkValue, 6, 26, UInt16, 0) \
    F(SM_GetLastObscurationValue, 6, 28, UInt16, 0) \
    F(LOC_GetFirePlace, 6, 30, Byte, 0) \
    F(LOC_GetFirePlaceSuckTime, 6, 31, UInt16, 0) \
    F(LOC_GetSmokeValue, 6, 33, UInt16, 0) \
    F(LOC_GetSmokeValueRatio, 6, 35, Byte, 0) \
    F(LOC_GetState, 6, 36, BitText, 0) \
    F(LOC_IsActive, 6, 37, Bit, 0) \
    F(LOC_GetLearningIsOn, 6, 37, Bit, 1) \
    F(GetSuckTime1Max, 7, 8, UInt16, 0) \
    F(GetSuckTime1Min, 7, 10, UInt16, 0) \
    F(GetSuckTime2Max, 7, 12, UInt16, 0) \
    F(GetSuckTime2Min, 7, 14, UInt16, 0) \
    F(GetSuckTime3Max, 7, 16, UInt16, 0) \
    F(GetSuckTime3Min, 7, 18, UInt16, 0) \
    F(GetSuckTime4Max, 7, 20, UInt16, 0) \
    F(GetSuckTime4Min, 7, 22, UInt16, 0) \
    F(GetSuckTime5Max, 7, 24, UInt16, 0) \
    F(GetSuckTime5Min, 7, 26, UInt16, 0) \
    F(GetBlowTime, 7, 28, UInt16, 0) \
    F(GetBlowFanVoltage, 7, 30, UInt16, 0) \
    F(GetSuckFanLocVoltage, 7, 32, UInt16, 0) \
    F(FAN_No, 8, 8, Byte, 0) \
    F(FAN_GetState, 8, 9, BitText, 0) \
    F(FAN_GetVoltage, 8, 10, UInt16, 0) \
    F(io_GetFanPWM, 8, 12, Byte, 0) \
    F(opt_GetOffset, 8, 13, UInt16, 0) \
    F(opt_GetPotSetting, 8, 15, Byte, 0) \
    F(opt_GetState, 8, 16, BitText, 0) \
    F(io_GetUAdjLuft, 8, 17, UInt16, 0) \
    F(GetNumberOfResets, 8, 19, UInt32, 0) \
    F(GetNumberOfParWrites, 8, 23, UInt32, 0) \
    F(GetNumberOfMsgWrites, 8, 27, UInt32, 0) \
    F(PAR_GetState, 8, 31, BitText, 0) \
    F(cpu_GetResetState, 8, 32, Byte, 0) \
    F(CTRL_GetMessages, 8, 33, BitText16, 0) \
    F(PAR_GetSavedMessages, 8, 35, BitText16, 0) \
    F(CTRL_GetValidMessageMask, 8, 37, BitText16, 0) \
    F(CTRL_GetFailures, 8, 39, BitText16, 0) \
    F(PAR_GetSavedFailures, 8, 41, BitText16, 0) \
    F(CTRL_GetValidFailureMask, 8, 43, BitText16, 0) \
    F(io_GetBargraphLevel, 8, 45, Byte, 0) \
    F(io_GetOpLED, 8, 46, Led, 0) \
    F(io_GetFailLED, 8, 46, Led, 2) \
    F(io_GetPreAlarmLED, 8, 46, Led, 4) \
    F(io_GetAlarmLED, 8, 46, Led, 6) \
    F(io_GetBargraphLED1, 8, 47, Led, 0) \
    F(io_GetBargraphLED2, 8, 47, Led, 2) \
    F(io_GetBargraphLED3, 8, 47, Led, 4) \
    F(io_GetBargraphLED4, 8, 47, Led, 6) \
    F(io_GetBargraphLED5, 8, 48, Led, 0) \
    F(io_GetBargraphLED6, 8, 48, Led, 2) \
    F(io_GetBargraphLED7, 8, 48, Led, 4) \
    F(io_GetBargraphLED8, 8, 48, Led, 6) \
    F(io_GetBargraphLED9, 8, 49, Led, 0) \
    F(io_GetBargraphLED10, 8, 49, Led, 2) \
    F(io_GetFirePlaceLED1, 8, 49, Led, 4) \
    F(io_GetFirePlaceLED2, 8, 49, Led, 6) \
    F(io_GetFirePlaceLED3, 8, 50, Led, 0) \
    F(io_GetFirePlaceLED4, 8, 50, Led, 2) \
    F(io_GetFirePlaceLED5, 8, 50, Led, 4) \
    F(io_GetAlarmRelState, 8, 51, Bit, 0) \
    F(io_GetFailRelState, 8, 51, Bit, 1) \
    F(io_GetFan1State, 8, 51, Bit, 2) \
    F(io_GetFan2State, 8, 51, Bit, 3) \
    F(CTRL_GetMsgResetState, 8, 51, Bit, 4) \
    F(CTRL_GetAlarmResetState, 8, 51, Bit, 5) \
    F(FAN_GetPowerSavingIsActive, 8, 51, Bit, 6) \
    F(FAN_Err, 8, 51, Bit, 7) \
    F(FAN_Busy, 8, 52, Bit, 0) \
    F(FAN_Low, 8, 52, Bit, 1)
// clang-format on

namespace ostrel {

// The stored size of blocks 1 to 8 (index 0 is block 1): the frame with its byte sum replaced
// by the seven-byte time stamp and a new sum.
inline constexpr std::array<std::int16_t, 8> kBlockSize = {19, 388, 60, 66, 90, 69, 65, 84};

// Accepts exactly the eight blocks that kBlockSize holds, so a number that passes indexes
// kBlockSize at block - 1, within 0 to 7. The field check below is stricter and allows only 2 to
// 8, because block 1 carries no data.
constexpr bool IsBlockNumber(int block) {
    return block >= 1 && block <= 8;
}

// Block 2 is the long frame, whose length field takes three bytes instead of one.
constexpr int FirstDataPosition(int block) {
    // For example, block 2 data starts at GetFactor_U_Shunt at position 10, while the first fields
    // of blocks 3 to 8 all sit at 8.
    return block == 2 ? 10 : 8;
}

// CRC (2 bytes), time stamp (7) and sum (2) follow the data. Block 1 has no data: its last
// data position lies before its first.
constexpr int LastDataPosition(int block) {
    // The last stored byte has index size - 1, and the eleven trailing bytes come before it, which
    // gives size - 12. For example, block 3 has 60 - 12 = 48, where its bit byte at 48 is the last
    // data, and block 2 has 388 - 12 = 376, where GetParameterNum at 372 with width 5 ends
    // exactly. Block 1 gives 7, which lies below its first position of 8. The caller must pass a
    // block from 1 to 8.
    return kBlockSize[std::size_t(block - 1)] - 12;
}

// A field's kind sets both its byte width (FieldWidth) and its getter's return type (FieldResult).
// Where a comment says "as a single", the getter returns a float.
enum class FieldKind : std::uint8_t {
    Byte,         // the byte itself
    UInt16,       // as a single
    Int16,        // as a single
    Int8,         // as a single
    Float,        // the IEEE single of the four bytes; no value for an exponent field of 255
    UInt32,       // the nearest single
    Bit,          // 1 or 0
    Led,          // two bits as an LEDMode
    BitText,      // "10100101", bit 7 first
    BitText16,    // two bytes, "." between
    SoftwareNum,  // "1234.05.007": UInt16, byte, byte
    ParameterNum, // "0123.005.009": UInt16, UInt16, byte
};

// The width in bytes that a field of this kind takes from its first position. The composite kinds
// add up their parts: SoftwareNum is 2 + 1 + 1 = 4 and ParameterNum is 2 + 2 + 1 = 5. A value
// outside the enumerators falls through to width 0.
constexpr int FieldWidth(FieldKind kind) {
    switch (kind) {
    case FieldKind::Byte:
    case FieldKind::Int8:
    case FieldKind::Bit:
    case FieldKind::Led:
    case FieldKind::BitText:
        return 1;
    case FieldKind::UInt16:
    case FieldKind::Int16:
    case FieldKind::BitText16:
        return 2;
    case FieldKind::Float:
    case FieldKind::UInt32:
    case FieldKind::SoftwareNum:
        return 4;
    case FieldKind::ParameterNum:
        return 5;
    }
    return 0;
}

// What a getter of each kind returns.
template <FieldKind K> struct FieldResultOf { using type = float; };
// Only Byte and the kinds listed below have their own result type. UInt16, Int16, Int8 and UInt32
// take the primary template and come back as float.
template <> struct FieldResultOf<FieldKind::Byte> { using type = std::uint8_t; };
// Empty when the four bytes have an exponent field of 255. The display reports such a value as not
// readable instead of showing a number.
template <> struct FieldResultOf<FieldKind::Float> { using type = std::optional<float>; };
// Holds 1 or 0 rather than a bool, so the getter's result reads as a number.
template <> struct FieldResultOf<FieldKind::Bit> { using type = std::int16_t; };
template <> struct FieldResultOf<FieldKind::Led> { using type = LEDMode; };
template <> struct FieldResultOf<FieldKind::BitText> { using type = QString; };
template <> struct FieldResultOf<FieldKind::BitText16> { using type = QString; };
template <> struct FieldResultOf<FieldKind::SoftwareNum> { using type = QString; };
template <> struct FieldResultOf<FieldKind::ParameterNum> { using type = QString; };
// Gives a getter's return type from its row's kind, so the getter declarations can be generated
// from the same list as the table.
template <FieldKind K> using FieldResult = typename FieldResultOf<K>::type;

// One row of kFields. name is the getter's name as text, taken from the macro argument. position
// is the index of the first byte, counted from STX. bit is meaningful only for Bit and Led kinds,
// and FieldsKeepToTheirData requires it to be 0 for every other kind.
struct FieldSpec {
    const char* name;
    std::int8_t block;
    std::int16_t position;
    FieldKind kind;
    std::uint8_t bit;
};

// The getters by number, in interface order.
enum class Field : std::uint16_t {
// Each row adds its getter name as the next enumerator, so every Field's value equals the index of
// its row in kFields. This holds because both expansions walk the same list in the same order.
#define OSTREL_FIELD_ENUM(name, block, position, kind, bit) name,
    OSTREL_FIELDS(OSTREL_FIELD_ENUM)
#undef OSTREL_FIELD_ENUM
};

// Built from the same list in the same order as Field, which is why SpecOf can index it by the
// enumerator value.
inline constexpr FieldSpec kFields[] = {
#define OSTREL_FIELD_ROW(name, block, position, kind, bit) {#name, block, position, FieldKind::kind, bit},
    OSTREL_FIELDS(OSTREL_FIELD_ROW)
#undef OSTREL_FIELD_ROW
};

// The number of rows, which is also one more than the largest Field value.
inline constexpr std::size_t kFieldCount = std::size(kFields);

// A constant lookup through the enumerator's value. Any value named in Field lies below
// kFieldCount, because the enum and the table come from the same expansion.
constexpr const FieldSpec& SpecOf(Field field) {
    return kFields[std::size_t(field)];
}

// Data bytes that belong to no field (reserved by the device).
struct DataRange {
    std::int8_t block;
    std::int16_t first;
    std::int16_t last;
};
// Each range runs up to its block's LastDataPosition; for example, block 8 covers 53 to 72, and 72
// is 84 - 12. In block 2, the range 357 to 371 fills the gap between the flag byte at 356 and
// GetParameterNum at 372. Block 3 has no entry, because its data ends at the bit byte at 48.
inline constexpr DataRange kUnreadData[] = {{2, 357, 371}, {4, 35, 54}, {5, 59, 78},
                                            {6, 38, 57},   {7, 34, 53}, {8, 53, 72}};

// Every field lies inside the data of its block and outside the reserved bytes, its bit is a
// bit of one byte, and the rows keep interface order. A getter therefore never reads outside
// its block, whatever was received: the block arrays never change their size.
consteval bool FieldsKeepToTheirData() {
    // These start values accept any first row from block 2 and reject a first row from a later
    // block. Since every position is at least 0, any starting position passes.
    int previousBlock = 2;
    int previousPosition = 0;
    for (const FieldSpec& f : kFields) {
        // Block 1 has no data, so a field there could never fit. Numbers beyond 8 would index past
        // the end of kBlockSize.
        if (f.block < 2 || f.block > 8)
            return false;
        // The index of the field's last byte; for example, GetParameterNum gives 372 + 5 - 1 =
        // 376.
        const int last = f.position + FieldWidth(f.kind) - 1;
        // Both ends of the field must lie within the data of its block, between the first data
        // position and the byte before the CRC.
        if (f.position < FirstDataPosition(f.block) || last > LastDataPosition(f.block))
            return false;
        // Two inclusive intervals overlap exactly when each one starts no later than the other
        // ends. For example, a UInt16 at 356 in block 2 would end at 357 and collide with the
        // range 357 to 371.
        for (const DataRange& r : kUnreadData) {
            if (r.block == f.block && f.position <= r.last && last >= r.first)
                return false;
        }
        // A Bit field may use bits 0 to 7. An Led field uses bits bit and bit + 1, so bit must be
        // even and at most 6 to keep the pair inside one byte; io_GetFirePlaceLED5 at bit 4, for
        // example, uses bits 4 and 5. Every other kind must have bit 0.
        if (f.kind == FieldKind::Bit   ? f.bit > 7
            : f.kind == FieldKind::Led ? f.bit > 6 || f.bit % 2
                                       : f.bit != 0)
            return false;
        // Rows may not go back to an earlier block, or to an earlier position within the same
        // block. Equal positions pass, so the eight flags sharing byte 355 of block 2 may follow
        // one another.
        if (f.block < previousBlock || (f.block == previousBlock && f.position < previousPosition))
            return false;
        // Remembers the row just checked, so the next row is compared against it.
        previousBlock = f.block;
        previousPosition = f.position;
    }
    return true;
}
// Because the check is consteval, this assertion runs during compilation. A table row that breaks
// any of the rules above is a compile error with this message, never a check at run time.
static_assert(FieldsKeepToTheirData(), "a field reads outside the data of its block or out of order");

} // namespace ostrel
