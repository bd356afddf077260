#pragma once
// The steps every builder of modComands shares. Not for use outside service/values.
#include "service/values/cls_quend_values.h"
#include "service/values/command_inputs.h"

#include <cstdint>
#include <optional>

namespace commands {

// A payload being built, with the builder's status (the first failed conversion is kept; a
// step "while ok" runs only while it is 0) and its invalid flag (a box was refused).
struct Command {
    Bytes data;
    std::int16_t status = 0;
    bool invalid = false;

    bool ok() const { return status == 0; }
    // Records a conversion that runs whatever the status: it counts only while none failed.
    void record(std::int16_t result) {
        if (status == 0)
            status = result;
    }
};

// A byte array of the code's length, 10 and the code in front, the serial number that the
// device window shows in bytes 2 to 5; the status is that conversion's.
Command StartCommand(std::uint8_t code, std::size_t length, const DisplayCommandInputs& display);

using StoreMember = std::int16_t (clsQuendValues::*)(const Bytes&);

// When no box was refused and nothing failed: stores the payload, then schedules its code.
void StoreAndSend(Command& command, clsQuendValues& values, StoreMember store, DisplayCommandInputs& display);

// What a run-time error would have ended a builder with is no value here; the builder then
// returns at once, storing and sending nothing.

// The number an accepted box now shows, read in the user's number format.
std::optional<double> BoxValue(const TextBoxInput& box);
// A value rounded to a whole number, ties to even, that must fit a byte.
std::optional<std::uint8_t> ToByte(double value);
// A value rounded to a whole number, ties to even, for UInt2Byte (which refuses what does not
// fit 16 bits).
std::optional<std::int32_t> ToWhole(double value);

// The typed boxes: each is validated (and so marked) on every call; when it is accepted and the
// status is ok, its value goes into the payload at `at`. False where a run-time error would have
// ended the builder.
// As a 16-bit value of the number times factor (volts typed, millivolts sent).
bool PutBoxWord(Command& c, TextBoxInput& box, double min, double max, std::int16_t decimals, std::size_t at,
                double factor = 1);
// As an IEEE single; the status becomes the conversion's.
bool PutBoxSingle(Command& c, TextBoxInput& box, double min, double max, std::int16_t decimals,
                  std::size_t at);
// As one byte, a whole number; the status does not change.
bool PutBoxByte(Command& c, TextBoxInput& box, double min, double max, std::size_t at);

// Sets bytes at..at+1 to the 16-bit value of a whole number; the conversion's status.
std::int16_t PutWord(Bytes& data, std::size_t at, std::int32_t value);
// Sets bytes at..at+3 to the IEEE single of the value; the conversion's status.
std::int16_t PutSingle(Bytes& data, std::size_t at, float value);

} // namespace commands
