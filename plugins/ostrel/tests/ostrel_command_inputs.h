#pragma once
// The editors' inputs as the command builders read them, without a window, and a value model
// holding the limits (block 2) and current settings (block 4) of one device.
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_commands.h"
#include "plugins/ostrel/tests/ostrel_blocks.h"

#include <array>
#include <map>
#include <utility>

namespace ostreltest {

class FakeInputs : public OstrelCommandInputs {
public:
    FakeInputs() {
        text = {{OstrelInput::txtAirFlowRange, "5"},
                {OstrelInput::txtFaultDelayMinutes, "1"},
                {OstrelInput::txtFaultDelaySeconds, "30"},
                {OstrelInput::txtSensitivity, "0.150"},
                {OstrelInput::txtAlarmDelay, "10"},
                {OstrelInput::txtPreAlarmThreshold, "50"},
                {OstrelInput::txtFanVoltageNormal, "9.0"},
                {OstrelInput::txtAltitude, "0"},
                {OstrelInput::txtAirPressure, "1013"},
                {OstrelInput::txtBlowTime, "30"},
                {OstrelInput::txtBlowFanVoltage, "9.0"},
                {OstrelInput::txtSuckFanVoltage, "8.0"},
                {OstrelInput::txtLocTemporaryBlowTimeMinutes, "2"},
                {OstrelInput::txtLocTemporaryBlowTimeSeconds, "10"}};
        for (int i = 0; i < 5; ++i) {
            locMin[std::size_t(i)] = QString::number(100 * i);
            locMax[std::size_t(i)] = QString::number(100 * i + 50);
        }
    }

    QString Text(OstrelInput box) const override { return text.at(box); }
    void SetBackColor(OstrelInput box, OLE_COLOR color) override { colour[box] = color; }
    int CheckValue(OstrelSwitch box) const override {
        auto it = checks.find(box);
        return it == checks.end() ? 1 : it->second;
    }
    int SpinnerMin(OstrelSpinner s) const override { return s == OstrelSpinner::ctrAltitude ? 0 : 700; }
    int SpinnerMax(OstrelSpinner s) const override { return s == OstrelSpinner::ctrAltitude ? 9000 : 1100; }
    QString LocTimeMinText(int i) const override { return locMin.at(std::size_t(i)); }
    QString LocTimeMaxText(int i) const override { return locMax.at(std::size_t(i)); }
    void SetLocTimeBackColor(int i, OLE_COLOR color) override { locColour[i] = color; }
    int IndicatorTestIndex() const override { return indicator; }

    // The boxes that are yellow now.
    std::vector<OstrelInput> yellow() const {
        std::vector<OstrelInput> out;
        for (const auto& [box, c] : colour) {
            if (c == vbYellow)
                out.push_back(box);
        }
        return out;
    }
    bool yellowLocTime(int i) const {
        auto it = locColour.find(i);
        return it != locColour.end() && it->second == vbYellow;
    }

    std::map<OstrelInput, QString> text;
    std::map<OstrelInput, OLE_COLOR> colour;
    std::map<OstrelSwitch, int> checks;
    std::array<QString, 5> locMin;
    std::array<QString, 5> locMax;
    std::map<int, OLE_COLOR> locColour;
    int indicator = 0;
};

// Block 2: air-flow range 1..10, fault delay 10..3600 s, fan 6000..12000 mV, sensitivity
// 10..2000 thousandths, alarm delay 0..60 s.
inline Bytes LimitsBlock(std::uint32_t serial) {
    return Block(2, serial,
                 {{146, {0x00, 0x0A, 0x0E, 0x10}},
                  {164, {0x17, 0x70, 0x2E, 0xE0}},
                  {194, {0x00, 0x0A, 0x07, 0xD0}},
                  {226, {1, 10}},
                  {232, {0, 60}}});
}

// Block 4: fan set points 9000 and 8000 mV, on 5, off 6, altitude -100 m, 1013 hPa, main
// alarm 100, the four algorithm words 1 to 4, power saving and air flow on (bits 3 and 4).
inline Bytes SettingsBlock(std::uint32_t serial) {
    return Block(4, serial,
                 {{8, {0x23, 0x28, 0x1F, 0x40, 5, 6}},
                  {17, {0xFF, 0x9C, 0x03, 0xF5}},
                  {24, {100}},
                  {26, {0, 1, 0, 2, 0, 3, 0, 4}},
                  {34, {0x18}}});
}

// A block as a compatible device sends it: block 3 says it is compatible, blocks 2 and 4
// carry the limits and settings above.
inline Bytes DeviceBlock(int block, std::uint32_t serial) {
    if (block == 3)
        return Block(3, serial, {{10, {1}}});
    if (block == 2)
        return LimitsBlock(serial);
    if (block == 4)
        return SettingsBlock(serial);
    return Block(block, serial);
}

// What a raised request or command asks: its code and the serial it addresses.
inline std::pair<int, std::uint32_t> RequestOf(const Bytes& sent) {
    return {sent[1], std::uint32_t(sent[2]) << 24 | std::uint32_t(sent[3]) << 16 |
                         std::uint32_t(sent[4]) << 8 | std::uint32_t(sent[5])};
}

inline void LoadDevice(clsOstrelValues& v, std::uint32_t serial) {
    v.SetDataArray(LimitsBlock(serial), 2);
    v.SetDataArray(SettingsBlock(serial), 4);
}

} // namespace ostreltest
