#pragma once
// The device-2 (DrelmKes, VESTRA BELTRO) telegram built from named field values, so the
// simulator can play a steady or a lively device with up to two detector modules. Values are in
// the device's own units. Frame: 02, length byte 173 (the device announces two more than its
// 171 payload bytes), device 2, the board part, two 68-byte module blocks, 16-bit byte sum.
#include "link/bytes.h"
#include "tools/devsim/named_fields.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace devsim {

struct DrelmKesModule {
    std::uint32_t serialNumber = 4711;
    std::uint8_t software[4] = {0, 18, 1, 1}; // "0018.01.001"
    std::uint8_t switches1to8 = 0x25;         // bit k: switch k + 1 (5/6: air-flow range)
    std::uint8_t switches9and10 = 0x01;       // bit 0: fault latching, bit 1: DELVARI
    std::uint8_t alarmDelay = 10;             // s
    std::uint16_t faultDelay = 120;           // s
    std::int16_t smoke = 150;                 // raw, on the thresholds' scale
    std::int16_t mainAlarm = 1000;
    std::int16_t preAlarm = 700;
    std::int16_t infoAlarm = 400;
    std::uint16_t sensitivity = 2000; // thousandths of %/m
    std::int16_t chamber = 1100;
    std::int16_t chamberZero = 1000; // counts as 0 %
    std::int16_t chamberPlus = 2000; // counts as +100 %
    std::int16_t chamberMinus = 0;   // counts as -100 %
    std::int16_t airFlow = 105;
    std::int16_t airFlowSet = 100;
    std::int16_t airFlowLower = 50;
    std::int16_t airFlowUpper = 150;
    double temperature = 21.5; // degrees Celsius, -100 .. 155
};

struct DrelmKesDevice {
    std::uint8_t modules = 2;       // byte 11: 2 two modules, anything else one
    std::uint8_t operationLamp = 3; // byte 19 bits 0-1: 0 off, 1 or 2 blinking, 3 on
    std::uint8_t faultLamp = 0;     // byte 19 bits 2-3
    std::uint8_t relays = 0x88;     // byte 20: per module main, info, pre-alarm, fault relay
    bool initialising = false;      // byte 21 bit 7
    std::array<DrelmKesModule, 2> m{};
};

// The 171 payload bytes, device number first.
Bytes DrelmKesPayload(const DrelmKesDevice& device);
// The frame as the device sends it (length byte 173).
Bytes DrelmKesFrame(const DrelmKesDevice& device);
// The telegram as the host stores it (182 bytes), with the time stamp before the sum.
Bytes DrelmKesStoredTelegram(const DrelmKesDevice& device, const QDateTime& when);

// A device whose first module's smoke level climbs through its thresholds and back, with the
// relays following a little late, while air flow and temperature drift; it reports its
// initialisation in the first three telegrams.
DrelmKesDevice LivelyDrelmKes(int tick);

// Named fields, for the command line and the simulator's "set" command:
//   modules operation faultlamp relays init, and per module m1./m2.: serial switches dil9
//   alarmdelay faultdelay smoke main pre info sensitivity chamber chamber.zero chamber.plus
//   chamber.minus airflow airflow.set airflow.low airflow.high temperature
// Whole numbers are decimal or 0x hex; temperature takes decimals; init takes 0 or 1.
bool SetDrelmKesField(DrelmKesDevice& device, const QString& name, const QString& value, QString& error);

// What the simulator plays as device 2: a steady or lively device with fields set on top.
using DrelmKesPlayer = FieldPlayer<DrelmKesDevice, LivelyDrelmKes, SetDrelmKesField, DrelmKesFrame>;

} // namespace devsim
