#pragma once
// A device of number 7 (Ostrel), which sends a data block only when asked for it: it answers
// the host's probe (a read of block 1 for serial 0) with its block 1, and every read request
// for its own serial with that block. Commands and requests for other serials get no answer;
// a request with a wrong CRC-16 is ignored, as a device does.
//
// Named fields change what its blocks carry, for the command line (--set) and the "set"
// command: "smoke=120 failures=0x4800 temperature=21.5". Numbers are decimal or 0x hex; the
// airflow and temperature fields take decimals, or "0x" and the raw IEEE word
// ("temperature=0x7FC00000", a value sent without a value). The names:
//   features (block 2, 16 bits: byte 355 airflow 0x01, dynamic 0x02, DELVARI 0x20, pre-alarm
//   0x80; byte 356 localise on pre-alarm 0x80), features3 (block 3: single hole 0x01, fan supply
//   0x04), range, faultdelay, altitude, pressure, sensitivity, alarmdelay, threshold, prealarm,
//   switches (block 4), temperature, flow, flow.ref, flow.state (block 5), chamber, fireplace,
//   suck, smoke, loc.state, loc (block 6), hole1.min .. hole5.max, blowtime, blowfan, suckfan
//   (block 7), messages, messages.stored, messages.valid, failures, failures.stored,
//   failures.valid, leds, fireplace.leds (two bits per hole, hole 1 lowest), relays (block 8),
//   and learn.result, the suction time (hundredths of a second) a learn run measures.
//
// It takes the window's commands for its serial as a device does, without an answer; the
// follow-up reads show their effect: 129 writes its settings and 131 its fan voltage, altitude
// and air pressure into block 4, 134 its suction-time windows, blow time and fan voltages into
// block 7 and ends the learn mode, 135 start puts it into learn mode with a measurement running
// (it ends by itself after three reads of block 6 with learn.result as its suction time), 135
// stop ends the measurement without a result, and 138 ends the learn mode.
#include "link/bytes.h"

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace devsim {

class OstrelDevice {
public:
    static constexpr std::uint32_t kDefaultSerial = 258;

    explicit OstrelDevice(std::uint32_t serial = kDefaultSerial) : serial_(serial) {}

    std::uint32_t serial() const { return serial_; }

    // The frame of data block 1..8 (02, length, 7, block, serial, data, CRC-16, sum); empty for
    // another number. Block 3 says the device is compatible; blocks 2 and 4 carry plausible
    // limits and settings, the rest zeros.
    Bytes BlockFrame(int block) const;

    // The answer to a received frame, if any; a command changes the device and has none.
    std::optional<Bytes> Answer(const Bytes& frame);

    // "name=value ..." onto every later block; false (nothing changed) with a message for an
    // unknown name or a value that does not fit.
    bool set(const QString& text, QString& error);

    // How many block-6 reads a started measurement still runs; 0 when none runs.
    int measuringReads() const { return measuringReads_; }

private:
    static constexpr int kMeasuringReads = 3;
    void command(int code, const Bytes& payload);
    void advanceLearnRun();
    // The byte a block carries at a frame position, and a change of it.
    std::uint8_t byteAt(int block, std::size_t position) const;
    void setByte(int block, std::size_t position, std::uint8_t value) {
        overrides_[{block, position}] = value;
    }
    void setBit(int block, std::size_t position, std::uint8_t mask, bool on);

    std::uint32_t serial_;
    int measuringReads_ = 0;
    std::uint16_t learnResult_ = 1234;
    // (block, frame position) -> byte, on top of the plain contents.
    std::map<std::pair<int, std::size_t>, std::uint8_t> overrides_;
};

// Several devices of number 7 on one line, each with its own serial. The probe reaches all of
// them, but on a shared line only one answer arrives whole: here they answer the probes in
// turn, the first device first. A read request is answered by the device it names.
class OstrelLine {
public:
    explicit OstrelLine(const std::vector<std::uint32_t>& serials);

    // The serials of a "--serials 258,4711,100000" list: 1 to 3 different numbers of 1 to
    // 4294967295; nothing with a message for anything else.
    static std::optional<std::vector<std::uint32_t>> ParseSerials(const QString& text, QString& error);

    std::size_t size() const { return devices_.size(); }
    const OstrelDevice& device(std::size_t i) const { return devices_.at(i); }
    // The frame the line sends unasked: block 1 of the first device.
    Bytes BlockFrame(int block) const { return devices_.front().BlockFrame(block); }

    std::optional<Bytes> Answer(const Bytes& frame);
    // Named fields onto every device's later blocks.
    bool set(const QString& text, QString& error);

private:
    std::vector<OstrelDevice> devices_;
    std::size_t nextProbe_ = 0;
};

} // namespace devsim
