#pragma once
// modComands: the builders of the eleven write commands of device 10, and the check every
// typed number passes first.
//
// A builder checks every box it reads (each refused box turns yellow, each accepted one is
// rewritten with its decimals), fills the command's payload (10, the code, the device's serial
// number from the device window, the data, a fixed length, unset bytes 0), stores it in the
// value model and asks the device window to send it: only when no box was refused and no
// conversion failed. It tells its caller nothing. The one question any builder asks is 0x85's,
// while the device is in its learn mode.
#include "service/values/cls_quend_values.h"
#include "service/values/command_inputs.h"

#include <cstdint>

// True when the box holds no number within min..max: the box turns yellow and keeps its text.
// False when it does: the box shows the number with `decimals` decimals (0 to 5; any other
// count writes it plainly) in the user's number format, on the window colour. A comma counts
// as the decimal point; the range is tested on the number as typed, before it is rounded.
bool ValidateNumberInput(TextBoxInput& txt, double min, double max, std::int16_t decimals);

// 0x83 and 0x84: reset with one mask bit (0 to 15), all of them (16) or none (any other).
void BuildResetAlarmAndFaultCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                    std::int16_t bitNo);
void BuildResetMessagesCommand(clsQuendValues& values, DisplayCommandInputs& display, std::int16_t bitNo);
// 0x87: leave the learn mode.
void BuildLocalizationAbortCommand(clsQuendValues& values, DisplayCommandInputs& display);
// 0x8B: identify the extinguishing module whose serial number lblExtSerialNo(index) shows.
void BuildExtinguisherIdentCommand(clsQuendValues& values, DisplayCommandInputs& display, std::int16_t index);

// 0x81 from the device window's settings tab, the manual-release values from the device.
void BuildDeviceParameterCommand(clsQuendValues& values, DisplayCommandInputs& display);
// 0x81 with the manual-release values of the device-settings dialog, the rest from the device.
void BuildDeviceSettingsCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                DeviceSettingsInputs& dialog);
// 0x89 with the window's alarm temperatures and the device's beta values.
void BuildTemperatureParameterCommand(clsQuendValues& values, DisplayCommandInputs& display);
// 0x89 with the dialog's beta values and the device's alarm temperatures.
void BuildBetaSettingsCommand(clsQuendValues& values, DisplayCommandInputs& display,
                              DeviceSettingsInputs& dialog);
// 0x8A from the relay matrix. Every hidden box of the matrix is unticked, sent or not.
void BuildRelayParameterCommand(clsQuendValues& values, DisplayCommandInputs& display);
// 0x82: normal fan voltage, altitude and air pressure for the airflow initialisation.
void BuildAirFlowInitCommand(clsQuendValues& values, DisplayCommandInputs& display);
// 0x85: the suck-time windows, blow time and fan voltages of the localisation. While the
// device is learning it asks first (gMsgNormalMode); No stores and sends nothing.
void BuildLocalizationParameterCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                       LocalizeLearnInputs& dialog);
// 0x86: start (mode 1) or stop (any other) the learn mode of one hole.
void BuildLocalizationLearnModeCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                       LocalizeLearnInputs& dialog, std::int16_t mode);
// 0x88: the manual-release settings of the module chosen in the dialog (0 when none is).
void BuildExtinguisherParameterCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                       ExtinguishSettingsInputs& dialog);
