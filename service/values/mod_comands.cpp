// The number check, the steps every builder shares, the four commands without typed input, and
// the airflow-initialisation and extinguisher-parameter commands.
#include "service/values/mod_comands.h"

#include "plugins/common/byte_conversions.h"
#include "plugins/common/format_pattern.h"
#include "service/values/command_steps.h"
#include "service/values/quend_numbers.h"

#include <cmath>
#include <limits>

using namespace commands;

// Refuses an empty text, then swaps commas for points so that "12,5" counts as one decimal point;
// the parsed value is range-tested and only then rewritten, so a refused box keeps exactly what
// the user typed.
bool ValidateNumberInput(TextBoxInput& txt, double min, double max, std::int16_t decimals) {
    const QString text = txt.text();
    bool invalid = text.isEmpty();
    QString work = text;
    std::optional<double> value;
    if (!invalid) {
        work.replace(QLatin1Char(','), QLatin1Char('.'));
        // A grouped entry such as "1.000,5" becomes "1.000.5", has two points and is refused here
        // before any parse.
        invalid = work.count(QLatin1Char('.')) > 1;
    }
    if (!invalid) {
        value = ReadPointNumber(work);
        invalid = !value;
    }
    if (!invalid)
        invalid = *value < min || *value > max;
    if (!invalid)
        txt.setText(DecimalsText(*value, decimals));
    // The colour is set on every call, so a box that was yellow from an earlier refusal returns to
    // the window colour once it is accepted.
    txt.setBackColor(invalid ? vbYellow : vbWindowBackground);
    return invalid;
}

namespace commands {

// Bytes 0 and 1 hold 10 and the code, 2 to 5 the serial number, and the rest stay 0 until a
// builder fills them; a serial caption that does not convert leaves a non-zero status, so the
// boxes are still checked but StoreAndSend later stores and sends nothing.
Command StartCommand(std::uint8_t code, std::size_t length, const DisplayCommandInputs& display) {
    Command c;
    c.data.assign(length, 0);
    c.data[0] = 10;
    c.data[1] = code;
    c.status = valuemodel::ULong2Byte(display.SerialNoCaption(), c.data[2], c.data[3], c.data[4], c.data[5]);
    return c;
}

// The second test also covers the store's own result, so the code in byte 1 is scheduled only
// after the payload was kept.
void StoreAndSend(Command& c, clsQuendValues& values, StoreMember store, DisplayCommandInputs& display) {
    if (!c.invalid && c.ok())
        c.status = (values.*store)(c.data);
    if (!c.invalid && c.ok())
        display.SendCommand(c.data[1]);
}

std::optional<double> BoxValue(const TextBoxInput& box) {
    return ReadNumberText(box.text());
}

// Ties go to even: 2.5 gives 2 and 255.4 gives 255, but 255.5 rounds to 256 and is refused; the
// negated comparison also refuses NaN.
std::optional<std::uint8_t> ToByte(double value) {
    const double whole = RoundHalfEven(value);
    if (!(whole >= 0 && whole <= 255))
        return std::nullopt;
    return static_cast<std::uint8_t>(whole);
}

// Only the int32 range is checked here, so PutWord's conversion is what refuses, say, 70000
// through the status.
std::optional<std::int32_t> ToWhole(double value) {
    const double whole = RoundHalfEven(value);
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

std::int16_t PutWord(Bytes& data, std::size_t at, std::int32_t value) {
    return clsQuendValues::UInt2Byte(value, data[at], data[at + 1]);
}

std::int16_t PutSingle(Bytes& data, std::size_t at, float value) {
    return clsQuendValues::Single2Byte(value, data[at], data[at + 1], data[at + 2], data[at + 3]);
}

// Validation runs before the status test, so every box of a builder is marked even after an
// earlier step failed; true lets the builder go on, false only where the accepted text cannot be
// read back or its scaled value does not fit an int32.
bool PutBoxWord(Command& c, TextBoxInput& box, double min, double max, std::int16_t decimals, std::size_t at,
                double factor) {
    if (ValidateNumberInput(box, min, max, decimals)) {
        c.invalid = true;
        return true;
    }
    if (!c.ok())
        return true;
    const std::optional<double> value = BoxValue(box);
    // The box was just rewritten with its decimals, so the rounded number is read back: "12.34"
    // with one decimal becomes 12.3 and, with factor 1000, 12300 is sent.
    const std::optional<std::int32_t> whole = value ? ToWhole(*value * factor) : std::nullopt;
    if (!whole)
        return false;
    c.status = PutWord(c.data, at, *whole);
    return true;
}

bool PutBoxSingle(Command& c, TextBoxInput& box, double min, double max, std::int16_t decimals,
                  std::size_t at) {
    if (ValidateNumberInput(box, min, max, decimals)) {
        c.invalid = true;
        return true;
    }
    if (!c.ok())
        return true;
    const std::optional<double> value = BoxValue(box);
    if (!value)
        return false;
    // A value above 2^24, such as a 50000000 ohm resistor, is stored as the nearest IEEE single.
    c.status = PutSingle(c.data, at, static_cast<float>(*value));
    return true;
}

bool PutBoxByte(Command& c, TextBoxInput& box, double min, double max, std::size_t at) {
    if (ValidateNumberInput(box, min, max, 0)) {
        c.invalid = true;
        return true;
    }
    if (!c.ok())
        return true;
    const std::optional<double> value = BoxValue(box);
    const std::optional<std::uint8_t> byte = value ? ToByte(*value) : std::nullopt;
    if (!byte)
        return false;
    c.data[at] = *byte;
    return true;
}

} // namespace commands

namespace {

// 0x83 and 0x84: bytes 6 and 7 are a 16-bit mask with its low byte first.
void buildReset(clsQuendValues& values, DisplayCommandInputs& display, std::uint8_t code, StoreMember store,
                std::int16_t bitNo) {
    // Starts at all ones and clears every bit but bitNo: bitNo 9 leaves 0x0200, so byte 6 is 0x00
    // and byte 7 is 0x02; a bitNo outside 0..16 clears all sixteen.
    Command c = StartCommand(code, 8, display);
    std::uint16_t mask = 0xFFFF;
    for (int k = 0; k <= 15; ++k) {
        if (k != bitNo)
            mask &= static_cast<std::uint16_t>(~(1u << k));
    }
    // For 16 the loop has cleared everything, so the full mask is put back.
    if (bitNo == 16)
        mask = 0xFFFF;
    c.data[6] = static_cast<std::uint8_t>(mask & 0xFF);
    c.data[7] = static_cast<std::uint8_t>(mask >> 8);
    StoreAndSend(c, values, store, display);
}

} // namespace

void BuildResetAlarmAndFaultCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                    std::int16_t bitNo) {
    buildReset(values, display, 0x83, &clsQuendValues::SetResetAlarmAndFault, bitNo);
}

void BuildResetMessagesCommand(clsQuendValues& values, DisplayCommandInputs& display, std::int16_t bitNo) {
    buildReset(values, display, 0x84, &clsQuendValues::SetResetMessages, bitNo);
}

void BuildLocalizationAbortCommand(clsQuendValues& values, DisplayCommandInputs& display) {
    // Only the header is sent; bytes 6 to 15 stay 0.
    Command c = StartCommand(0x87, 16, display);
    StoreAndSend(c, values, &clsQuendValues::SetLocalizationAbortLearnMode, display);
}

void BuildExtinguisherIdentCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                   std::int16_t index) {
    // The serial number is converted before the element is looked up, but without a caption the
    // builder returns and nothing is stored.
    Command c = StartCommand(0x8B, 10, display);
    const std::optional<QString> caption = display.ExtSerialNoCaption(index);
    if (!caption)
        return;
    // record keeps a failed serial-number conversion from StartCommand as the status.
    c.record(valuemodel::ULong2Byte(*caption, c.data[6], c.data[7], c.data[8], c.data[9]));
    StoreAndSend(c, values, &clsQuendValues::SetExtinguisherIdent, display);
}

void BuildAirFlowInitCommand(clsQuendValues& values, DisplayCommandInputs& display) {
    Command c = StartCommand(0x82, 22, display);
    const EditorLimits& limits = display.editorLimits();
    // The fan voltage is typed in volts with one decimal and sent in millivolts.
    if (!PutBoxWord(c, display.txtFanVoltageNormal(), limits.FanVoltageMin / 1000.0,
                    limits.FanVoltageMax / 1000.0, 1, 6, 1000))
        return;
    // A refused fan-voltage box still returns true, so altitude and air pressure are checked and
    // marked too before StoreAndSend declines.
    if (!PutBoxWord(c, display.txtAltitude(), limits.AltitudeMin, limits.AltitudeMax, 0, 8))
        return;
    if (!PutBoxWord(c, display.txtAirPressure(), limits.AirPressureMin, limits.AirPressureMax, 0, 10))
        return;
    StoreAndSend(c, values, &clsQuendValues::SetAirFlowInitParameter, display);
}

void BuildExtinguisherParameterCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                       ExtinguishSettingsInputs& dialog) {
    Command c = StartCommand(0x88, 29, display);
    // When the serial number failed, the module step is skipped and that status stays.
    if (c.ok()) {
        // No module chosen sends module 0.
        ComboBoxInput& modules = dialog.cboSerialNumber();
        const QString module = modules.listIndex() >= 0 ? modules.text() : QStringLiteral("0");
        c.status = valuemodel::ULong2Byte(module, c.data[6], c.data[7], c.data[8], c.data[9]);
    }
    const EditorLimits& limits = display.editorLimits();
    // The two resistors go to bytes 10 and 14 as singles and the tolerance to byte 18; bytes 19 to
    // 28 stay 0.
    if (!PutBoxSingle(c, dialog.txtParameterValue(0), limits.AlarmResistorMin, limits.AlarmResistorMax, 0,
                      10))
        return;
    if (!PutBoxSingle(c, dialog.txtParameterValue(1), limits.NormalResistorMin, limits.NormalResistorMax, 0,
                      14))
        return;
    if (!PutBoxByte(c, dialog.txtParameterValue(2), limits.ResistorToleranceMin, limits.ResistorToleranceMax,
                    18))
        return;
    StoreAndSend(c, values, &clsQuendValues::SetExtinguisherParameter, display);
}
