// The device-parameter command 0x81 (from the window and from the device-settings dialog), the
// temperature-parameter command 0x89 (alarm temperatures and beta values) and the relay
// command 0x8A.
#include "service/values/command_steps.h"
#include "service/values/mod_comands.h"

using namespace commands;

namespace {

// A device value rounded to a byte; false where it does not fit one.
bool putByte(Command& c, std::size_t at, float value) {
    const std::optional<std::uint8_t> byte = ToByte(value);
    if (!byte)
        return false;
    c.data[at] = *byte;
    return true;
}

// A device value as a 16-bit value, whatever the status; a failure counts while none did.
bool recordWord(Command& c, std::size_t at, float value) {
    const std::optional<std::int32_t> whole = ToWhole(value);
    if (!whole)
        return false;
    c.record(PutWord(c.data, at, *whole));
    return true;
}

// Byte 29: bit 0 set for a device with two detectors.
std::uint8_t detectorsByte(clsQuendValues& values) {
    return values.GetHasTwoDetectors() != 0 ? 1 : 0;
}

// Byte 28 starts with every switch on; each bit is cleared by its condition.
std::uint8_t switchesByte(const bool clear[8]) {
    std::uint8_t byte = 0xFF;
    for (int bit = 0; bit < 8; ++bit) {
        if (clear[bit])
            byte = static_cast<std::uint8_t>(byte & ~(1u << bit));
    }
    return byte;
}

// A detector's sensitivity in %/m with three decimals, sent in thousandths.
bool putSensitivity(Command& c, DisplayCommandInputs& display, int detector, std::size_t at) {
    const SpinLimits range = display.ctrSensitivity(detector);
    return PutBoxWord(c, display.txtSensitivity(detector), range.min / 1000.0, range.max / 1000.0, 3, at,
                      1000);
}

} // namespace

void BuildDeviceParameterCommand(clsQuendValues& values, DisplayCommandInputs& display) {
    Command c = StartCommand(0x81, 40, display);
    const EditorLimits& limits = display.editorLimits();

    // The manual-release values as the device holds them.
    if (c.ok()) {
        const std::optional<float> resistor = values.GetAlarmResistorValue();
        if (!resistor)
            return;
        c.status = PutSingle(c.data, 6, *resistor);
    }
    if (c.ok()) {
        const std::optional<float> resistor = values.GetNormalResistorValue();
        if (!resistor)
            return;
        c.status = PutSingle(c.data, 10, *resistor);
    }
    if (c.ok() && !putByte(c, 14, values.GetResistorValueTolerance()))
        return;

    if (!PutBoxByte(c, display.txtAirFlowRange(), limits.AirFlowRangeMin, limits.AirFlowRangeMax, 15))
        return;

    // The fault delay is typed as minutes and seconds and checked again as a whole: a total out of
    // range marks both boxes, also when each on its own is fine.
    TextBoxInput& minutes = display.txtFaultDelayMinutes();
    TextBoxInput& seconds = display.txtFaultDelaySeconds();
    const bool minutesRefused = ValidateNumberInput(minutes, 0, limits.FaultDelayMax / 60, 0);
    const bool secondsRefused = ValidateNumberInput(seconds, 0, 59, 0);
    bool faultDelayRefused = minutesRefused || secondsRefused;
    if (!faultDelayRefused) {
        const std::optional<double> m = BoxValue(minutes);
        const std::optional<double> s = BoxValue(seconds);
        if (!m || !s)
            return;
        const double total = *m * 60 + *s;
        if (total < limits.FaultDelayMin || total > limits.FaultDelayMax) {
            faultDelayRefused = true;
        } else if (c.ok()) {
            const std::optional<std::int32_t> whole = ToWhole(total);
            if (!whole)
                return;
            c.status = PutWord(c.data, 16, *whole);
        }
    }
    if (faultDelayRefused) {
        c.invalid = true;
        minutes.setBackColor(vbYellow);
        seconds.setBackColor(vbYellow);
    }

    if (!putSensitivity(c, display, 0, 18))
        return;
    const bool twoDetectors = values.GetHasTwoDetectors() != 0;
    if (twoDetectors) {
        if (!putSensitivity(c, display, 1, 20))
            return;
    } else if (!recordWord(c, 20, values.DET_GetSmokeValue10SetPoint(1))) {
        return;
    }

    if (!PutBoxByte(c, display.txtAlarmDelay(), limits.AlarmDelayMin, limits.AlarmDelayMax, 22))
        return;
    if (c.ok() &&
        !(putByte(c, 23, values.DET_GetAlarmThreshold(0)) && putByte(c, 24, values.DET_GetAlarmThreshold(1))))
        return;
    if (!PutBoxByte(c, display.txtPreAlarmThreshold(0), limits.PreAlarmThresholdMin,
                    limits.PreAlarmThresholdMax, 25))
        return;
    if (twoDetectors) {
        if (!PutBoxByte(c, display.txtPreAlarmThreshold(1), limits.PreAlarmThresholdMin,
                        limits.PreAlarmThresholdMax, 26))
            return;
    } else if (!putByte(c, 26, values.DET_GetPreAlarmThreshold(1))) {
        return;
    }
    if (!PutBoxByte(c, display.txtExtinguishDelay(), limits.ExtinguishDelayMin, limits.ExtinguishDelayMax,
                    27))
        return;

    // The switches from the editor boxes; a greyed box counts as ticked, and a ticked buzzer box
    // means the buzzer is on. Airflow monitoring has no editor: the device's own switch goes back.
    const bool clear[8] = {
        display.chkLocalization(1).value() == vbUnchecked,
        display.chkDelvari(1).value() == vbUnchecked,
        display.chkDelvari(3).value() == vbUnchecked,
        display.chkFaultStore(1).value() == vbUnchecked,
        values.DET_GetFlowShouldBeOn() == 0,
        display.chkDynamicAirflow(1).value() == vbUnchecked,
        display.chkAlarmAfterLoc(1).value() == vbUnchecked,
        display.chkBuzzer(1).value() == vbChecked,
    };
    c.data[28] = switchesByte(clear);
    c.data[29] = detectorsByte(values);
    StoreAndSend(c, values, &clsQuendValues::SetDeviceParameter, display);
}

void BuildDeviceSettingsCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                DeviceSettingsInputs& dialog) {
    Command c = StartCommand(0x81, 40, display);
    const EditorLimits& limits = display.editorLimits();
    if (!PutBoxSingle(c, dialog.txtParameterValue(0), limits.AlarmResistorMin, limits.AlarmResistorMax, 0, 6))
        return;
    if (!PutBoxSingle(c, dialog.txtParameterValue(1), limits.NormalResistorMin, limits.NormalResistorMax, 0,
                      10))
        return;
    if (!PutBoxByte(c, dialog.txtParameterValue(2), limits.ResistorToleranceMin, limits.ResistorToleranceMax,
                    14))
        return;

    // Every other setting as the device reported it.
    const bool copied =
        putByte(c, 15, values.DET_GetStaticFlowDevSetPoint()) &&
        recordWord(c, 16, values.DET_GetAirFlowFailureDelaySetPoint()) &&
        recordWord(c, 18, values.DET_GetSmokeValue10SetPoint(0)) &&
        recordWord(c, 20, values.DET_GetSmokeValue10SetPoint(1)) &&
        putByte(c, 22, values.DET_GetAlarmDelaySetPoint()) &&
        putByte(c, 23, values.DET_GetAlarmThreshold(0)) && putByte(c, 24, values.DET_GetAlarmThreshold(1)) &&
        putByte(c, 25, values.DET_GetPreAlarmThreshold(0)) &&
        putByte(c, 26, values.DET_GetPreAlarmThreshold(1)) && putByte(c, 27, values.GetExtinguishDelay());
    if (!copied)
        return;
    const bool clear[8] = {
        values.DET_GetLocShouldBeOn() == 0,      values.DET_GetDelvariShouldBeOn(0) == 0,
        values.DET_GetDelvariShouldBeOn(1) == 0, values.DET_GetFailureStorageIsOn() == 0,
        values.DET_GetFlowShouldBeOn() == 0,     values.DET_GetDynFlowShouldBeOn() == 0,
        values.DET_GetAlarmAfterLoc(0) == 0,     values.GetBuzzerShouldBeOff() == 0,
    };
    c.data[28] = switchesByte(clear);
    c.data[29] = detectorsByte(values);
    StoreAndSend(c, values, &clsQuendValues::SetDeviceParameter, display);
}

void BuildTemperatureParameterCommand(clsQuendValues& values, DisplayCommandInputs& display) {
    Command c = StartCommand(0x89, 46, display);
    const EditorLimits& limits = display.editorLimits();
    // The limits are held in tenths of a degree; the boxes show degrees Celsius.
    for (int s = 0; s < 5; ++s) {
        if (!PutBoxSingle(c, display.txtSensorTempAlarm(s), limits.SensorTempAlarmMin / 10.0,
                          limits.SensorTempAlarmMax / 10.0, 1, std::size_t(6 + 4 * s)))
            return;
    }
    for (std::int16_t s = 0; s < 5 && c.ok(); ++s) {
        const std::optional<std::int32_t> beta = ToWhole(values.GetNTCbeta(s));
        if (!beta)
            return;
        c.status = PutWord(c.data, std::size_t(26 + 2 * s), *beta);
    }
    StoreAndSend(c, values, &clsQuendValues::SetTemperatureParameter, display);
}

void BuildBetaSettingsCommand(clsQuendValues& values, DisplayCommandInputs& display,
                              DeviceSettingsInputs& dialog) {
    Command c = StartCommand(0x89, 46, display);
    for (std::int16_t s = 0; s < 5; ++s) {
        const std::optional<float> alarm = values.GetNTCAlarmValue(s);
        if (!alarm)
            return;
        c.record(PutSingle(c.data, std::size_t(6 + 4 * s), *alarm));
    }
    const EditorLimits& limits = display.editorLimits();
    for (int s = 0; s < 5; ++s) {
        if (!PutBoxWord(c, dialog.txtBetaFactor(s), limits.NtcBetaMin, limits.NtcBetaMax, 0,
                        std::size_t(26 + 2 * s)))
            return;
    }
    StoreAndSend(c, values, &clsQuendValues::SetTemperatureParameter, display);
}

void BuildRelayParameterCommand(clsQuendValues& values, DisplayCommandInputs& display) {
    Command c = StartCommand(0x8A, 26, display);
    // Rows 0 to 13 are the events, 14 OR and 15 AND. Only a box the user can see counts; a
    // hidden one is unticked, so the window shows what goes out.
    bool rows[5][16] = {};
    for (int n = 0; n <= 13; ++n) {
        for (int r = 1; r <= 5; ++r) {
            CheckBoxInput& box = display.chkRelay(r, n);
            if (box.value() != vbUnchecked && box.visible())
                rows[r - 1][n] = true;
            else if (!box.visible())
                box.setValue(vbUnchecked);
        }
    }
    for (int j = 0; j <= 1; ++j) {
        for (int r = 1; r <= 5; ++r) {
            if (display.optRelay(r, j).value())
                rows[r - 1][14 + j] = true;
        }
    }
    // Bit n of relay r is bit n mod 8 of byte 6 + 2 (r - 1) + n div 8: the low byte first.
    for (int r = 1; r <= 5; ++r) {
        for (int n = 0; n <= 15; ++n) {
            std::uint8_t& byte = c.data[std::size_t(6 + 2 * (r - 1) + n / 8)];
            if (rows[r - 1][n])
                byte = static_cast<std::uint8_t>(byte | (1u << (n % 8)));
        }
    }
    StoreAndSend(c, values, &clsQuendValues::SetRelayParameter, display);
}
