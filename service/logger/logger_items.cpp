/*
 * Turns the values model into logger items. ToLoggerValue wraps an optional reading,
 * LoggerValueText renders any item value as text, and ItemText joins a label and a unit. The
 * Log*Values functions call getters on clsQuendValues in a fixed order and pass each result to the
 * AddValue callback. LogAllGroups runs every group in one sequence, so the sequence of AddValue
 * calls for a whole pass is fixed by this file. PassBlocksPresent checks the data blocks that must
 * be present before a pass over the model.
 */
#include "service/logger/logger_items.h"

#include "link/bytes.h"
#include "plugins/common/byte_conversions.h"
#include "service/values/cls_quend_values.h"
#include "service/values/quend_numbers.h"

namespace logger {

namespace {
// The general number form: as many significant digits as the type holds, no exponent while
// the number fits them, trailing zeros dropped.
constexpr int kSingleDigits = 7;
// A double gets 15 significant digits under 'g'.
constexpr int kDoubleDigits = 15;
// A block counts as present only when its first byte is this value.
constexpr std::uint8_t kStx = 0x02;
} // namespace

// An empty optional becomes NoValue. LoggerValueText renders NoValue with NotReadableText.
LoggerValue ToLoggerValue(std::optional<float> value) {
    if (!value)
        return NoValue{};
    return *value;
}

// Float and double use the given locale. In a German-style locale a float 12.5 gives "12,5" and
// 12345678 gives "1,234568e+07" (7 digits, so an exponent). The calculation file later turns that
// comma into a point.
QString LoggerValueText(const LoggerValue& value, const QLocale& locale) {
    if (const auto* f = std::get_if<float>(&value))
        return locale.toString(double(*f), 'g', kSingleDigits);
    // An int16 ignores the locale: QString::number writes 1234 as "1234" with no separator.
    if (const auto* i = std::get_if<std::int16_t>(&value))
        return QString::number(*i);
    if (const auto* d = std::get_if<double>(&value))
        return locale.toString(*d, 'g', kDoubleDigits);
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    // Any alternative not handled above, NoValue included, ends here.
    return NotReadableText();
}

// Same rendering, with NumberLocale() as the locale.
QString LoggerValueText(const LoggerValue& value) {
    return LoggerValueText(value, NumberLocale());
}

// "Flow" with unit "l/min" gives "Flow [l/min]". An empty unit leaves the label alone.
QString ItemText(const QString& label, const QString& unit) {
    if (unit.isEmpty())
        return label;
    return label + QStringLiteral(" [") + unit + QLatin1Char(']');
}

// Each line calls one getter and then AddValue with its result: the getter sets the label
// that AddValue reads, so the two must run in this order.
#define LOG_ITEM(call) AddValue(ToLoggerValue(v.call))

// LOG_ITEM uses the names v and AddValue as they stand. Every function that uses it must keep
// these parameter names.
void LogSerialNumber(clsQuendValues& v, const AddValueFn& AddValue) {
    LOG_ITEM(GetSerialNum());
}

// Twenty-six items, one per line, in the order written here.
void LogAirFlowValues(clsQuendValues& v, const AddValueFn& AddValue) {
    LOG_ITEM(DET_GetFlowValue());
    LOG_ITEM(DET_GetFlowRefValue());
    LOG_ITEM(DET_GetAirTemperature());
    LOG_ITEM(DET_GetAltitude());
    LOG_ITEM(DET_GetAirPressureSetPoint());
    LOG_ITEM(DET_GetAirFlowFailureDelayMax());
    LOG_ITEM(DET_GetAirFlowFailureDelayMin());
    LOG_ITEM(DET_GetAirFlowFailureDelaySetPoint());
    LOG_ITEM(DET_GetStaticFlowDevMax());
    LOG_ITEM(DET_GetStaticFlowDevMin());
    LOG_ITEM(DET_GetStaticFlowDevSetPoint());
    LOG_ITEM(DET_GetFlowInitIsActive());
    LOG_ITEM(DET_GetHasFlow());
    LOG_ITEM(DET_GetFlowShouldBeOn());
    LOG_ITEM(DET_GetFlowIsOn());
    LOG_ITEM(DET_GetHasDynFlow());
    LOG_ITEM(DET_GetDynFlowShouldBeOn());
    LOG_ITEM(DET_GetDynFlowIsOn());
    LOG_ITEM(DET_GetFlowInitAborted());
    LOG_ITEM(DET_GetAirFlowError());
    LOG_ITEM(DET_GetFlowDynDevPlus());
    LOG_ITEM(DET_GetFlowDynDevMinus());
    LOG_ITEM(DET_GetFlowStatDevPlus());
    LOG_ITEM(DET_GetFlowStatDevMinus());
    LOG_ITEM(DET_GetTemperatureIsHigh());
    LOG_ITEM(DET_GetTemperatureIsLow());
}

// Twenty-nine items. Reordering these lines changes the item order for every later pass.
void LogLocalizationValues(clsQuendValues& v, const AddValueFn& AddValue) {
    LOG_ITEM(DET_GetUFanMax());
    LOG_ITEM(DET_GetUFanMin());
    LOG_ITEM(DET_GetUFanSetPoint());
    LOG_ITEM(DET_GetFanVoltage());
    LOG_ITEM(DET_GetSuckFanLrnVoltage());
    LOG_ITEM(DET_GetBlowFanLrnVoltage());
    LOG_ITEM(DET_GetSuckFanLocVoltage());
    LOG_ITEM(DET_GetBlowFanVoltage());
    LOG_ITEM(DET_GetBlowTime());
    LOG_ITEM(DET_GetBlowLrnTime());
    LOG_ITEM(DET_GetSuckTime1Max());
    LOG_ITEM(DET_GetSuckTime1Min());
    LOG_ITEM(DET_GetSuckTime2Max());
    LOG_ITEM(DET_GetSuckTime2Min());
    LOG_ITEM(DET_GetSuckTime3Max());
    LOG_ITEM(DET_GetSuckTime3Min());
    LOG_ITEM(DET_GetSuckTime4Max());
    LOG_ITEM(DET_GetSuckTime4Min());
    LOG_ITEM(DET_GetSuckTime5Max());
    LOG_ITEM(DET_GetSuckTime5Min());
    LOG_ITEM(DET_GetFirePlaceSuckTime());
    LOG_ITEM(DET_GetFirePlace());
    LOG_ITEM(DET_GetHasSingleHoleDetection());
    LOG_ITEM(DET_GetLocShouldBeOn());
    LOG_ITEM(DET_GetLocIsActive());
    LOG_ITEM(DET_GetLearningIsOn());
    LOG_ITEM(DET_GetLocError());
    LOG_ITEM(DET_GetFanError());
    LOG_ITEM(DET_GetLocLocalized());
}

namespace {
// Both detector groups: the same getters in the same order with the detector's index.
void logDetectorValues(clsQuendValues& v, std::int16_t d, const AddValueFn& AddValue) {
    // The detector index goes unchanged to each of these 23 getters, so both detectors yield the
    // same item sequence.
    LOG_ITEM(DET_GetDetSerialNum(d));
    LOG_ITEM(DET_GetDetSoftwareNum(d));
    LOG_ITEM(DET_GetDetParameterID(d));
    LOG_ITEM(DET_GetSmokeValue10Max(d));
    LOG_ITEM(DET_GetSmokeValue10Min(d));
    LOG_ITEM(DET_GetSmokeValue10SetPoint(d));
    LOG_ITEM(DET_GetChamberValueRatio(d));
    LOG_ITEM(DET_GetAlarmThreshold(d));
    LOG_ITEM(DET_GetPreAlarmThreshold(d));
    LOG_ITEM(DET_GetSmokeValueRatio(d));
    LOG_ITEM(DET_GetAlarmLED(d));
    LOG_ITEM(DET_GetPreAlarmLED(d));
    LOG_ITEM(DET_GetFailureLED(d));
    LOG_ITEM(DET_GetChamberIsDirty(d));
    LOG_ITEM(DET_GetLightTooDark(d));
    LOG_ITEM(DET_GetSmokeError(d));
    LOG_ITEM(DET_GetDetDataStorageError(d));
    LOG_ITEM(DET_GetDetProgramStorageError(d));
    LOG_ITEM(DET_GetDetProgramError(d));
    LOG_ITEM(DET_GetDetCommError(d));
    LOG_ITEM(DET_GetHasDelvari(d));
    LOG_ITEM(DET_GetDelvariShouldBeOn(d));
    LOG_ITEM(DET_GetAlarmAfterLoc(d));
}
} // namespace

// Detector 1 is index 0.
void LogDetector1Values(clsQuendValues& v, const AddValueFn& AddValue) {
    logDetectorValues(v, 0, AddValue);
}

// Detector 2 is index 1.
void LogDetector2Values(clsQuendValues& v, const AddValueFn& AddValue) {
    logDetectorValues(v, 1, AddValue);
}

// The controller values, with the five relay states inserted between CTRL_GetActivated and
// CTRL_GetReleased.
void LogControllerValues(clsQuendValues& v, const AddValueFn& AddValue) {
    LOG_ITEM(GetSoftwareNum());
    LOG_ITEM(GetParameterID());
    LOG_ITEM(GetUinBitVoltage());
    LOG_ITEM(CTRL_GetUinVoltage());
    LOG_ITEM(GetAlarmResistorValue());
    LOG_ITEM(GetNormalResistorValue());
    LOG_ITEM(GetNumWriteFailureStorage());
    LOG_ITEM(GetNumWriteParameterStorage());
    LOG_ITEM(GetNumResets());
    LOG_ITEM(CTRL_GetUinADC());
    LOG_ITEM(GetUinMinADC());
    LOG_ITEM(GetUNTCMax());
    LOG_ITEM(GetUNTCMin());
    LOG_ITEM(GetResetCounter());
    LOG_ITEM(GetNumOfExtModulesSet());
    LOG_ITEM(DET_GetAlarmDelayMax());
    LOG_ITEM(DET_GetAlarmDelayMin());
    LOG_ITEM(DET_GetAlarmDelaySetPoint());
    LOG_ITEM(GetExtinguishDelay());
    LOG_ITEM(GetResistorValueTolerance());
    LOG_ITEM(CTRL_GetNTCDisplayed());
    LOG_ITEM(CTRL_GetResetInput());
    LOG_ITEM(CTRL_GetEnableInputState());
    LOG_ITEM(CTRL_GetManActLineState());
    LOG_ITEM(CTRL_GetMainFailureFlag());
    LOG_ITEM(DET_GetFailureStorageIsOn());
    LOG_ITEM(GetHasTwoDetectors());
    LOG_ITEM(CTRL_GetActivated());
    // Relays 0 to 4: five items.
    for (std::int16_t r = 0; r <= 4; ++r)
        LOG_ITEM(REL_GetRelState(r));
    LOG_ITEM(CTRL_GetReleased());
    LOG_ITEM(CTRL_GetIsReleased());
    LOG_ITEM(DISP_GetStateOfChoice());
    LOG_ITEM(GetConstDataError());
    LOG_ITEM(GetParameterStorageError());
    LOG_ITEM(CTRL_GetProgramStorageError());
    LOG_ITEM(CTRL_GetProgramError());
    LOG_ITEM(CTRL_GetHasBattery());
    LOG_ITEM(CTRL_GetBatteryIsOn());
}

// Items are grouped by sensor, not by quantity. Sensor 0's six values come first, then sensor 1's,
// up to sensor 4: 30 items in all.
void LogSensorValues(clsQuendValues& v, const AddValueFn& AddValue) {
    for (std::int16_t s = 0; s <= 4; ++s) {
        LOG_ITEM(TEM_GetNTCTemperature(s));
        LOG_ITEM(GetNTCAlarmValue(s));
        LOG_ITEM(GetNTCbeta(s));
        LOG_ITEM(io_GetNTCVoltageADC(s));
        LOG_ITEM(TEM_GetHasNTC(s));
        LOG_ITEM(TEM_GetNTCState(s));
    }
}

// Bits 0 to 15 of one relay's mask: 16 items per call.
void LogRelayMask(clsQuendValues& v, std::int16_t relay, const AddValueFn& AddValue) {
    for (std::int16_t bit = 0; bit <= 15; ++bit)
        LOG_ITEM(GetRelayCombineMask(relay, bit));
}

// Sixteen items, bits 0 to 15.
void LogRelayEventMask(clsQuendValues& v, const AddValueFn& AddValue) {
    for (std::int16_t bit = 0; bit <= 15; ++bit)
        LOG_ITEM(REL_GetRelEventMask(bit));
}

// Twelve items: button delays and button states, then the two buzzer values.
void LogButtonValues(clsQuendValues& v, const AddValueFn& AddValue) {
    LOG_ITEM(GetTwoButtonDelay());
    LOG_ITEM(GetResetButtonDelay());
    LOG_ITEM(DISP_GetResetButton());
    LOG_ITEM(DISP_GetTemperatureButton());
    LOG_ITEM(DISP_GetKeySwitch());
    LOG_ITEM(DISP_GetVirtualConfigButton());
    LOG_ITEM(DISP_GetVirtualAirFlowInitButton());
    LOG_ITEM(DISP_GetVirtualResetButton());
    LOG_ITEM(DISP_GetVirtualTempChoiceButton());
    LOG_ITEM(DISP_GetVirtualSoundOffButton());
    LOG_ITEM(GetBuzzerShouldBeOff());
    LOG_ITEM(DISP_GetBuzzerState());
}

// The alarm, pre-alarm and LED getters with an index are called for index 0 and then 1.
void LogStateValues(clsQuendValues& v, const AddValueFn& AddValue) {
    LOG_ITEM(BMZ_GetBlockedState());
    LOG_ITEM(BMZ_GetAlarmState(0));
    LOG_ITEM(BMZ_GetAlarmState(1));
    LOG_ITEM(BMZ_GetPreAlarmState(0));
    LOG_ITEM(BMZ_GetPreAlarmState(1));
    LOG_ITEM(BMZ_GetFaultState());
    LOG_ITEM(BMZ_GetReleasedState());
    LOG_ITEM(DISP_GetLedOp());
    LOG_ITEM(DISP_GetLedFailure());
    LOG_ITEM(DISP_GetLedBatt());
    LOG_ITEM(DISP_GetLedMainsFailure());
    LOG_ITEM(DISP_GetLedBlocked());
    LOG_ITEM(DISP_GetLedReleased());
    LOG_ITEM(DISP_GetLedMainAlarm());
    LOG_ITEM(DISP_GetLedAlarm(0));
    LOG_ITEM(DISP_GetLedAlarm(1));
    LOG_ITEM(DISP_GetLedPreAlarm(0));
    LOG_ITEM(DISP_GetLedPreAlarm(1));
    LOG_ITEM(DISP_GetLedA());
    LOG_ITEM(DISP_GetLedB());
    LOG_ITEM(DISP_GetLedC());
    LOG_ITEM(DISP_GetLedD());
    LOG_ITEM(DISP_GetLedE());
    LOG_ITEM(DISP_GetBargraphLevel());
    LOG_ITEM(DISP_GetTemperatureCode());
    LOG_ITEM(GetDefaultValuesUsed());
    LOG_ITEM(GetHasBatteryLoader());
    LOG_ITEM(GetHasNetworkModule());
    LOG_ITEM(GetHasBargraphDisplay());
    LOG_ITEM(GetHasPreAlarmDisplay());
    LOG_ITEM(GetHasTemperatureSensors());
    LOG_ITEM(GetHasProgRel());
}

// Twenty-seven items for module m.
void LogExtinguisherValues(clsQuendValues& v, std::int16_t m, const AddValueFn& AddValue) {
    LOG_ITEM(EXT_GetSerialNum(m));
    LOG_ITEM(EXT_GetSoftwareNum(m));
    LOG_ITEM(EXT_GetParameterID(m));
    LOG_ITEM(EXT_GetAlarmResistorValue(m));
    LOG_ITEM(EXT_GetNormalResistorValue(m));
    LOG_ITEM(EXT_GetIgnitionVoltage(m));
    LOG_ITEM(EXT_GetIgnitionVoltageMin(m));
    LOG_ITEM(EXT_GetResistorValueTolerance(m));
    LOG_ITEM(EXT_GetLedOp(m));
    LOG_ITEM(EXT_GetLedBlocked(m));
    LOG_ITEM(EXT_GetLedFailure(m));
    LOG_ITEM(EXT_GetLedReleased(m));
    LOG_ITEM(EXT_GetIsOnline(m));
    LOG_ITEM(EXT_GetIsBlocked(m));
    LOG_ITEM(EXT_GetIsIsolated(m));
    LOG_ITEM(EXT_GetDoActivate(m));
    LOG_ITEM(EXT_GetIsActivated(m));
    LOG_ITEM(EXT_GetDoRelease(m));
    LOG_ITEM(EXT_GetIsReleased(m));
    LOG_ITEM(EXT_GetIgnitionLineState(m));
    LOG_ITEM(EXT_GetManActLineState(m));
    LOG_ITEM(EXT_GetEnableInputState(m));
    LOG_ITEM(EXT_GetCutOffRelState(m));
    LOG_ITEM(EXT_GetHasIgnition(m));
    LOG_ITEM(EXT_GetHasCutOffRelay(m));
    LOG_ITEM(EXT_GetHasManualActivationLine(m));
    LOG_ITEM(EXT_GetHasEnableInput(m));
}

#undef LOG_ITEM

// The group order here is the item order of a whole pass.
void LogAllGroups(clsQuendValues& v, const AddValueFn& AddValue) {
    LogSerialNumber(v, AddValue);
    LogAirFlowValues(v, AddValue);
    LogLocalizationValues(v, AddValue);
    LogDetector1Values(v, AddValue);
    LogDetector2Values(v, AddValue);
    LogControllerValues(v, AddValue);
    LogSensorValues(v, AddValue);
    // Five relay masks of 16 bits each give 80 items, with all of relay 0 before relay 1.
    for (std::int16_t r = 0; r <= 4; ++r)
        LogRelayMask(v, r, AddValue);
    LogRelayEventMask(v, AddValue);
    LogButtonValues(v, AddValue);
    LogStateValues(v, AddValue);
    // Ten modules, 0 to 9, of 27 items each give 270 items.
    for (std::int16_t m = 0; m <= 9; ++m)
        LogExtinguisherValues(v, m, AddValue);
}

// Blocks 1, 2, 3 and 5 are checked in that order, and the first one that fails returns false.
// Block 4 is never read here.
bool PassBlocksPresent(const clsQuendValues& v) {
    for (std::int16_t block : {1, 2, 3, 5}) {
        Bytes data;
        // A read that is not kDone, an empty buffer, or a first byte other than STX each count as
        // missing. The empty check comes first, so data[0] is read only when a byte exists.
        if (v.GetDataArray(data, block) != clsQuendValues::kDone || data.empty() || data[0] != kStx)
            return false;
    }
    // Reached only when all four blocks passed.
    return true;
}

} // namespace logger
