#pragma once
// The device-1 (Drelm1, a single detector) telegram built from named field values, so the
// simulator can play a steady or a lively detector. Values are in the device's own units.
// Frame: 02, 30 (48 payload bytes), device 1, the fields below, 16-bit byte sum.
#include "link/bytes.h"
#include "tools/devsim/named_fields.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace devsim {

struct Drelm1Device {
    std::uint32_t serialNumber = 1234;
    std::uint8_t software[3] = {18, 1, 1}; // "0018.01.001"
    std::uint16_t smoke = 300;             // raw, on the threshold's scale
    std::uint16_t mainAlarm = 1000;        // raw threshold
    std::uint16_t sensitivity = 1500;      // thousandths of %/m; 0: no smoke-level data
    bool operation = true;                 // status bit 0
    bool cleaning = false;                 // bit 1
    std::uint8_t faultLamp = 0;            // bits 2-3: 0 off, 1 or 2 blinking, 3 on
    bool faultRelay = true;                // bit 4: energised while there is no fault
    bool alarmRelay = false;               // bit 5
    std::uint32_t messagesActive = 0;      // bit k: message bit k
    std::uint32_t messagesStored = 0;
    std::int16_t airFlow = 105;
    std::int16_t airFlowSet = 100;
    std::int16_t airFlowLower = 80;
    std::int16_t airFlowUpper = 120;
    double temperature = 23.5; // degrees Celsius, -100 .. 155
    std::uint16_t cleanings = 3;
    std::uint16_t chamber = 520;
    std::uint16_t chamberSet = 500;
    std::uint16_t chamberUpper = 700;
    std::uint16_t chamberLower = 300;
    std::uint8_t switches1to8 = 0x05; // bit k: switch k + 1 (the air-flow range is set below)
    int airFlowRange = 2;             // 1 small, 2 medium, 3 large, 4 very large
    bool faultLatching = true;        // switch 9
    bool delvari = false;             // switch 10
    std::uint8_t alarmDelay = 10;     // s
    std::uint16_t faultDelay = 60;    // s
};

// The 48 payload bytes, device number first.
Bytes Drelm1Payload(const Drelm1Device& device);
// The frame as the device sends it.
Bytes Drelm1Frame(const Drelm1Device& device);
// The telegram as the host stores it (59 bytes), with the time stamp before the sum.
Bytes Drelm1StoredTelegram(const Drelm1Device& device, const QDateTime& when);

// A detector whose smoke level, air flow, temperature and a message move with the tick.
Drelm1Device LivelyDrelm1(int tick);

// Named fields, for the command line and the simulator's "set" command:
//   serial smoke main sensitivity operation cleaning faultlamp faultrelay alarmrelay active
//   stored airflow airflow.set airflow.low airflow.high temperature cleanings chamber
//   chamber.set chamber.high chamber.low switches range latching delvari alarmdelay faultdelay
// Whole numbers are decimal or 0x hex; temperature takes decimals; flags take 0 or 1.
bool SetDrelm1Field(Drelm1Device& device, const QString& name, const QString& value, QString& error);

// What the simulator plays as device 1: a steady or lively detector with fields set on top.
using Drelm1Player = FieldPlayer<Drelm1Device, LivelyDrelm1, SetDrelm1Field, Drelm1Frame>;

} // namespace devsim
