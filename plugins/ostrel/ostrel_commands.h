#pragma once
// The parameter commands to device 7: each builder checks the technician's inputs, marks every
// box it refuses yellow (and a box it accepts in the window colour), and gives the payload
// only when nothing failed. The device's current values come from the value model, the
// typed ones through OstrelCommandInputs, which the window's editors implement. No widgets.
//
// Typed numbers are read as the locale writes them and turned into whole numbers by rounding
// half to even; values in volts and in per cent are scaled by 1000 and compared with their
// limits in single precision.
#include "controls/offscreen/ole_color.h"
#include "link/bytes.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QString>
#include <cstdint>
#include <optional>

class clsOstrelValues;

// The text boxes the builders read.
enum class OstrelInput {
    txtAirFlowRange,
    txtFaultDelayMinutes,
    txtFaultDelaySeconds,
    txtSensitivity,
    txtAlarmDelay,
    txtPreAlarmThreshold,
    txtFanVoltageNormal,
    txtAltitude,
    txtAirPressure,
    txtBlowTime,
    txtBlowFanVoltage,
    txtSuckFanVoltage,
    txtLocTemporaryBlowTimeMinutes,
    txtLocTemporaryBlowTimeSeconds,
};

// The editable check boxes of the settings (element 1 of each pair).
enum class OstrelSwitch { chkLocalization, chkDelvari, chkFaultStore, chkDynamicAirflow, chkAlarmAfterLoc };

// The spinners whose limits bound the airflow initialisation.
enum class OstrelSpinner { ctrAltitude, ctrAirPressure };

class OSTREL_EXPORT OstrelCommandInputs {
public:
    virtual ~OstrelCommandInputs();
    virtual QString Text(OstrelInput box) const = 0;
    virtual void SetBackColor(OstrelInput box, OLE_COLOR color) = 0;
    // 0 unchecked, 1 checked, 2 grey.
    virtual int CheckValue(OstrelSwitch box) const = 0;
    virtual int SpinnerMin(OstrelSpinner spinner) const = 0;
    virtual int SpinnerMax(OstrelSpinner spinner) const = 0;
    // Zone i (0..4): the labels lblLocTimeMin(i) and lblLocTimeMax(i), and its box txtLocTime(i).
    virtual QString LocTimeMinText(int i) const = 0;
    virtual QString LocTimeMaxText(int i) const = 0;
    virtual void SetLocTimeBackColor(int i, OLE_COLOR color) = 0;
    // The list position of the selected entry of cboIndicatorTest; -1 when none is selected.
    virtual int IndicatorTestIndex() const = 0;
};

namespace ostrel {

// Command codes.
inline constexpr std::uint8_t kCmdDeviceParameter = 129;
inline constexpr std::uint8_t kCmdAirFlowInit = 131;
inline constexpr std::uint8_t kCmdResetAlarmFault = 132;
inline constexpr std::uint8_t kCmdResetMessages = 133;
inline constexpr std::uint8_t kCmdLocalizationParameter = 134;
inline constexpr std::uint8_t kCmdLearnMode = 135;
inline constexpr std::uint8_t kCmdAbortLearnMode = 138;
inline constexpr std::uint8_t kCmdIndicatorTest = 139;

// serialText is the serial the window shows (lblSerialNo(0)).
// 129, 53 bytes: the settings editor's values, the rest as the device reported it in block 4.
OSTREL_EXPORT std::optional<Bytes>
DeviceParameterCommand(const QString& serialText, const clsOstrelValues& values, OstrelCommandInputs& in);
// 131, 12 bytes: fan voltage, altitude and air pressure of the airflow editor.
OSTREL_EXPORT std::optional<Bytes> AirFlowInitCommand(const QString& serialText,
                                                      const clsOstrelValues& values, OstrelCommandInputs& in);
// 134, 52 bytes: the five zones' suck-time limits, blow time and the two fan voltages.
OSTREL_EXPORT std::optional<Bytes> LocalizationParameterCommand(const QString& serialText,
                                                                const clsOstrelValues& values,
                                                                OstrelCommandInputs& in);
// 135, 13 bytes: learn mode start (start true) or stop.
OSTREL_EXPORT std::optional<Bytes> LearnModeCommand(const QString& serialText, const clsOstrelValues& values,
                                                    OstrelCommandInputs& in, bool start);
// 139, 7 bytes: the indicator test chosen in the list.
OSTREL_EXPORT std::optional<Bytes> IndicatorTestCommand(const QString& serialText, OstrelCommandInputs& in);

} // namespace ostrel
