#pragma once
// A device of number 10 whose five data blocks carry named values: the names are the value
// model's getters (service/values/quend_fields.h), with their index in brackets where they
// take one: "DET_GetFlowValue=2.5 GetBuzzerShouldBeOff=1 REL_GetRelState(2)=1
// CTRL_GetFailures(4)=1 EXT_GetActualFailures(0,3)=1". Floats take decimals, or "0x" and the raw
// IEEE word ("DET_GetAirTemperature=0x7FC00000", a value sent without a value); the rest whole
// numbers (decimal or 0x hex); software and parameter numbers take their dotted text ("1234.05.007").
// A new device carries plausible settings (airflow, fan voltage, alarm delay, supply) so that
// a window shows something; everything else is zero.
//
// It answers the search probe (0A 01 and serial 0) and every read request for its serial with
// that block; requests with a wrong CRC-16 get no answer. Write commands 0x81 to 0x8B for its
// serial are taken into its blocks without an answer, as the device does: settings (0x81), air
// flow (0x82), buzzer (0x83 bit 4), message memory (0x84), localisation windows (0x85), learn
// mode and learn runs (0x86, 0x87), module values (0x88), sensor alarms and beta values (0x89)
// and relay masks (0x8A). A learn run reports itself running for three reads of block 2 and
// then the measured suck time "learn.result" (1/100 s, default 1200).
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

    // The answer to a received read request, if any.
    std::optional<Bytes> Answer(const Bytes& frame) const;

    // A received frame: a read request gives its answer (and moves a learn run on), a write
    // command for this serial changes the blocks and gives none.
    std::optional<Bytes> Receive(const Bytes& frame);

    // "name=value ..." onto every later block; false (nothing changed) with a message for an
    // unknown name, an index out of range or a value that does not fit. "learn.result=N" sets
    // the suck time (1/100 s) the next learn runs measure.
    bool set(const QString& text, QString& error);

private:
    // The write command's payload (0A, code, serial, data) into the blocks.
    void take(const Bytes& payload);
    void takeSettings(const Bytes& c);
    void takeLocalization(const Bytes& c);
    void takeLearnMode(const Bytes& c);
    void takeModule(const Bytes& c);
    void copyField(const char* name, int index, const Bytes& c, std::size_t at, std::size_t n);
    // One bit of a flag or state field; bitNo counts from the field's lowest bit.
    void setFlag(const char* name, int index, int bitNo, bool on);
    // The block-2 read of a running learn run: three reads running, then the result.
    void stepLearnRun();

    // Reads of block 2 left until the running learn run ends; 0 when none runs.
    int learnRunReads_ = 0;
    int learnResult_ = 1200;
    std::uint32_t serial_;
    // The payload of each block without its CRC-16: 0A, block, serial, data.
    std::array<Bytes, 5> payload_;
};

} // namespace devsim
