#pragma once
// A device of number 10 whose five data blocks carry named values: the names are the value
// model's getters (service/values/quend_fields.h), with their index in brackets where they
// take one: "DET_GetFlowValue=2.5 GetBuzzerShouldBeOff=1 REL_GetRelState(2)=1
// CTRL_GetFailures(4)=1 EXT_GetActualFailures(0,3)=1". Floats take decimals, the rest whole numbers
// (decimal or 0x hex); software and parameter numbers take their dotted text ("1234.05.007").
// A new device carries plausible settings (airflow, fan voltage, alarm delay, supply) so that
// a window shows something; everything else is zero.
//
// It answers the search probe (0A 01 and serial 0) and every read request for its serial with
// that block; requests with a wrong CRC-16 and write commands get no answer.
#include "link/bytes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace devsim {

class QuendaDevice {
public:
    explicit QuendaDevice(std::uint32_t serial);

    std::uint32_t serial() const { return serial_; }

    // The frame of block 1..5 (block 5 in the long form); empty for another number.
    Bytes BlockFrame(int block) const;

    // The answer to a received frame, if any.
    std::optional<Bytes> Answer(const Bytes& frame) const;

    // "name=value ..." onto every later block; false (nothing changed) with a message for an
    // unknown name, an index out of range or a value that does not fit.
    bool set(const QString& text, QString& error);

private:
    std::uint32_t serial_;
    // The payload of each block without its CRC-16: 0A, block, serial, data.
    std::array<Bytes, 5> payload_;
};

} // namespace devsim
