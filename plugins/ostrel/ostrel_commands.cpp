/*
 * Builds the parameter command payloads for device 7 from the value model and the window's typed
 * inputs. Each builder makes a Payload whose first six bytes hold 7, the command code and the
 * serial. It fills the rest at fixed offsets and keeps one ok flag that a failed serial, range or
 * conversion clears. Typed boxes go through inputTest, which resets the box colour, parses the
 * text and marks the box yellow when refused. The builders differ in whether they stop at the
 * first refused box or test every box before giving up.
 */
#include "plugins/ostrel/ostrel_commands.h"

#include "plugins/common/byte_conversions.h"
#include "plugins/ostrel/cls_ostrel_values.h"

#include <array>
#include <cmath>

OstrelCommandInputs::~OstrelCommandInputs() = default;

namespace ostrel {

namespace {

// Whole numbers round half to even (the default rounding mode).
std::int64_t roundEven(double value) {
    return std::int64_t(std::nearbyint(value));
}

// One payload under construction and the status of the whole command.
struct Payload {
    Bytes bytes;
    bool ok;

    // Bytes not written stay zero. A serial that does not convert only clears ok; the header is
    // still built, so a builder can go on testing and colouring its boxes before it gives up.
    Payload(std::size_t size, std::uint8_t code, const QString& serialText) : bytes(size, 0), ok(true) {
        bytes[0] = 7;
        bytes[1] = code;
        ok = valuemodel::ULong2Byte(serialText, bytes[2], bytes[3], bytes[4], bytes[5]) == 0;
    }

    // Two bytes high first; a value outside 0..65535 fails the command.
    void putU16(std::size_t at, std::int64_t value) {
        // An out-of-range value is never written. Nothing here sets ok back to true, so one bad
        // field fails the whole payload.
        if (value < 0 || value > 65535 ||
            valuemodel::UInt2Byte(std::int32_t(value), bytes[at], bytes[at + 1]) != 0)
            ok = false;
    }
};

struct Limits {
    double low;
    double high;
};

// The input test of one box: reset its colour, then the number and its limits (both
// included). Scaled values are multiplied by 1000 and compared in single precision. A box
// that fails turns yellow; the value returned is the one the payload takes (scaled).
std::optional<double> inputTest(OstrelCommandInputs& in, OstrelInput box, std::optional<Limits> limits,
                                bool scaled = false) {
    // Resetting first removes the yellow left by an earlier refused attempt when the box now
    // passes. Without limits any number passes. With scaled, a text read as 4.5 becomes 4500 and
    // is compared as a float with limits such as 4000..6000.
    in.SetBackColor(box, vbWindowBackground);
    std::optional<double> value = valuemodel::NumericValue(in.Text(box));
    if (value && scaled) {
        const float v = float(*value) * 1000.0f;
        if (limits && !(v >= float(limits->low) && v <= float(limits->high)))
            value.reset();
        else
            value = double(v);
    } else if (value && limits && !(*value >= limits->low && *value <= limits->high)) {
        value.reset();
    }
    if (!value)
        in.SetBackColor(box, vbYellow);
    return value;
}

Limits fanLimits(const clsOstrelValues& v) {
    return {v.GetUFanMin(), v.GetUFanMax()};
}

} // namespace

std::optional<Bytes> DeviceParameterCommand(const QString& serialText, const clsOstrelValues& v,
                                            OstrelCommandInputs& in) {
    // Every input box is tested even after an earlier failure, so all refused boxes turn yellow
    // together. Values from the value model are written only while ok holds, except the fan times.
    // Bytes 33 to 52 stay zero.
    Payload p(53, kCmdDeviceParameter, serialText);
    if (p.ok)
        p.putU16(6, std::int64_t(v.GetUFanSetPointHigh()));
    if (p.ok)
        p.putU16(8, std::int64_t(v.GetUFanSetPointLow()));
    p.bytes[10] = v.GetFanOnTime();
    p.bytes[11] = v.GetFanOffTime();

    // The limits are the block's own minimum and maximum for the range. A refused box fails the
    // command; an accepted one is written only if nothing has failed yet.
    const auto range = inputTest(in, OstrelInput::txtAirFlowRange,
                                 Limits{double(v.GetStaticFlowDevMin()), double(v.GetStaticFlowDevMax())});
    if (!range)
        p.ok = false;
    else if (p.ok)
        p.bytes[12] = std::uint8_t(roundEven(*range));

    const auto minutes = inputTest(in, OstrelInput::txtFaultDelayMinutes, std::nullopt);
    const auto seconds = inputTest(in, OstrelInput::txtFaultDelaySeconds, std::nullopt);
    if (!minutes || !seconds)
        p.ok = false;
    if (p.ok) {
        // The combined delay is tested only while ok holds, so after an earlier failure these two
        // boxes get no range mark. For example, 2 minutes and 30 seconds give 150, compared with
        // the failure delay limits; outside them both boxes turn yellow.
        const double total = std::nearbyint(*minutes * 60 + *seconds);
        if (!(total >= double(v.GetFailureDelayMin()) && total <= double(v.GetFailureDelayMax()))) {
            in.SetBackColor(OstrelInput::txtFaultDelayMinutes, vbYellow);
            in.SetBackColor(OstrelInput::txtFaultDelaySeconds, vbYellow);
            p.ok = false;
        } else {
            p.putU16(13, std::int64_t(total));
            if (p.ok) {
                // A negative altitude goes as its two's complement, the way block 4 carries it.
                const auto altitude = std::int16_t(v.GetAltitude());
                p.putU16(15, std::uint16_t(altitude));
            }
            if (p.ok)
                p.putU16(17, std::int64_t(v.GetAirPressureSetPoint()));
        }
    }

    // A sensitivity read as 1.5 becomes 1500, is tested against the block's limits and is sent as
    // 1500.
    const auto sensitivity = inputTest(in, OstrelInput::txtSensitivity,
                                       Limits{v.GetSmokeValue10Min(), v.GetSmokeValue10Max()}, true);
    if (!sensitivity)
        p.ok = false;
    else if (p.ok)
        p.putU16(19, roundEven(*sensitivity));

    const auto alarmDelay = inputTest(in, OstrelInput::txtAlarmDelay,
                                      Limits{double(v.GetAlarmDelayMin()), double(v.GetAlarmDelayMax())});
    if (!alarmDelay)
        p.ok = false;
    else if (p.ok)
        p.bytes[21] = std::uint8_t(roundEven(*alarmDelay));
    p.bytes[22] = v.GetMainAlarmThreshold();

    // The pre-alarm threshold has fixed limits of 10 and 80, both included.
    const auto preAlarm = inputTest(in, OstrelInput::txtPreAlarmThreshold, Limits{10, 80});
    if (!preAlarm)
        p.ok = false;
    else if (p.ok)
        p.bytes[23] = std::uint8_t(roundEven(*preAlarm));

    if (p.ok)
        p.putU16(24, std::int64_t(v.GetAlgoGradient1()));
    if (p.ok)
        p.putU16(26, std::int64_t(v.GetAlgoGradient2()));
    if (p.ok)
        p.putU16(28, std::int64_t(v.GetAlgoFilterFactor1()));
    if (p.ok)
        p.putU16(30, std::int64_t(v.GetAlgoFilterFactor2()));

    // Every bit starts set; an unticked box (a grey one counts as ticked) clears its bit, and
    // bit 7 is always cleared.
    std::uint8_t bits = 0xFF;
    // For example, with chkLocalization unticked, fan power saving off, flow on and all else
    // ticked, 0xFF loses bits 0, 3 and 7 and becomes 0x76.
    auto clearIf = [&bits](bool clear, int bit) {
        if (clear)
            bits &= std::uint8_t(~(1u << bit));
    };
    clearIf(in.CheckValue(OstrelSwitch::chkLocalization) == 0, 0);
    clearIf(in.CheckValue(OstrelSwitch::chkDelvari) == 0, 1);
    clearIf(in.CheckValue(OstrelSwitch::chkFaultStore) == 0, 2);
    clearIf(v.GetFanPowerSavingIsOn() == 0, 3);
    clearIf(v.GetFlowIsOn() == 0, 4);
    clearIf(in.CheckValue(OstrelSwitch::chkDynamicAirflow) == 0, 5);
    clearIf(in.CheckValue(OstrelSwitch::chkAlarmAfterLoc) == 0, 6);
    clearIf(true, 7);
    p.bytes[32] = bits;

    // The boxes keep the colours set above whether or not a payload is returned.
    if (!p.ok)
        return std::nullopt;
    return p.bytes;
}

std::optional<Bytes> AirFlowInitCommand(const QString& serialText, const clsOstrelValues& v,
                                        OstrelCommandInputs& in) {
    // Here the voltage is bounded by the block's fan limits, and altitude and pressure by the
    // window's current spinner limits.
    Payload p(12, kCmdAirFlowInit, serialText);
    const auto voltage = inputTest(in, OstrelInput::txtFanVoltageNormal, fanLimits(v), true);
    if (!voltage)
        p.ok = false;
    else if (p.ok)
        p.putU16(6, roundEven(*voltage));
    const auto altitude = inputTest(in, OstrelInput::txtAltitude,
                                    Limits{double(in.SpinnerMin(OstrelSpinner::ctrAltitude)),
                                           double(in.SpinnerMax(OstrelSpinner::ctrAltitude))});
    if (!altitude)
        p.ok = false;
    else if (p.ok)
        p.putU16(8, roundEven(*altitude));
    const auto pressure = inputTest(in, OstrelInput::txtAirPressure,
                                    Limits{double(in.SpinnerMin(OstrelSpinner::ctrAirPressure)),
                                           double(in.SpinnerMax(OstrelSpinner::ctrAirPressure))});
    if (!pressure)
        p.ok = false;
    else if (p.ok)
        p.putU16(10, roundEven(*pressure));
    if (!p.ok)
        return std::nullopt;
    return p.bytes;
}

std::optional<Bytes> LocalizationParameterCommand(const QString& serialText, const clsOstrelValues& v,
                                                  OstrelCommandInputs& in) {
    // A serial that fails ends this command before any box is tested, so no box colour changes.
    Payload p(52, kCmdLocalizationParameter, serialText);
    if (!p.ok)
        return std::nullopt;

    // Each pass tests all five zones before a failure ends the command.
    std::array<double, 5> minimum{};
    std::array<double, 5> maximum{};
    // text is any callable giving zone i's text. Each zone accepts 0 to 32766. A refused zone
    // leaves its zero in out, but that zero is never used because a failed pass ends the command.
    auto zonePass = [&in](auto text, std::array<double, 5>& out) {
        bool passed = true;
        for (int i = 0; i < 5; ++i) {
            in.SetLocTimeBackColor(i, vbWindowBackground);
            const auto value = valuemodel::NumericValue(text(i));
            if (!value || *value < 0 || *value > 32766) {
                in.SetLocTimeBackColor(i, vbYellow);
                passed = false;
            } else {
                out[std::size_t(i)] = *value;
            }
        }
        return passed;
    };
    if (!zonePass([&in](int i) { return in.LocTimeMinText(i); }, minimum))
        return std::nullopt;
    // The maximum pass runs only after every minimum box has passed, so a bad minimum leaves the
    // maximum boxes unmarked.
    if (!zonePass([&in](int i) { return in.LocTimeMaxText(i); }, maximum))
        return std::nullopt;
    // Zone i puts its maximum at 6 + 4i and its minimum two bytes later: zone 0 at 6 and 8, zone 4
    // at 22 and 24. Blow time follows at 26, and bytes 32 to 51 stay zero.
    for (std::size_t i = 0; i < 5; ++i) {
        p.putU16(6 + 4 * i, roundEven(maximum[i]));
        p.putU16(8 + 4 * i, roundEven(minimum[i]));
    }

    // From here the first refused box ends the command, and the boxes after it keep the colours
    // they had.
    const auto blowTime = inputTest(in, OstrelInput::txtBlowTime, Limits{10, 255});
    if (!blowTime)
        return std::nullopt;
    p.putU16(26, roundEven(*blowTime));
    const auto blowFan = inputTest(in, OstrelInput::txtBlowFanVoltage, fanLimits(v), true);
    if (!blowFan)
        return std::nullopt;
    p.putU16(28, roundEven(*blowFan));
    const auto suckFan = inputTest(in, OstrelInput::txtSuckFanVoltage, fanLimits(v), true);
    if (!suckFan)
        return std::nullopt;
    p.putU16(30, roundEven(*suckFan));
    // ok is false here when putU16 refused one of the rounded values.
    if (!p.ok)
        return std::nullopt;
    return p.bytes;
}

std::optional<Bytes> LearnModeCommand(const QString& serialText, const clsOstrelValues& v,
                                      OstrelCommandInputs& in, bool start) {
    Payload p(13, kCmdLearnMode, serialText);
    // Both boxes are marked, even after a serial that failed.
    const auto minutes = inputTest(in, OstrelInput::txtLocTemporaryBlowTimeMinutes, std::nullopt);
    const auto seconds = inputTest(in, OstrelInput::txtLocTemporaryBlowTimeSeconds, std::nullopt);
    // The serial is checked only after both boxes have been tested and coloured.
    if (!p.ok || !minutes || !seconds)
        return std::nullopt;

    // Start takes 10 s to one hour, both included; stop anything above 0 and below one hour.
    const double total = *minutes * 60 + *seconds;
    // For example, 0 minutes 5 seconds fails start and passes stop, while 60 minutes 0 seconds
    // passes start and fails stop. The total is compared before rounding, so 9.6 seconds fails
    // start even though it would be sent as 10.
    const bool inside = start ? (total >= 10 && total <= 3600) : (total > 0 && total < 3600);
    if (!inside) {
        in.SetBackColor(OstrelInput::txtLocTemporaryBlowTimeMinutes, vbYellow);
        in.SetBackColor(OstrelInput::txtLocTemporaryBlowTimeSeconds, vbYellow);
        return std::nullopt;
    }
    // Half seconds round to even: 10.5 is sent as 10.
    p.putU16(6, roundEven(total));
    const auto blowFan = inputTest(in, OstrelInput::txtBlowFanVoltage, fanLimits(v), true);
    if (!blowFan)
        return std::nullopt;
    p.putU16(8, roundEven(*blowFan));
    const auto suckFan = inputTest(in, OstrelInput::txtSuckFanVoltage, fanLimits(v), true);
    if (!suckFan)
        return std::nullopt;
    p.putU16(10, roundEven(*suckFan));
    p.bytes[12] = start ? 0xFF : 0x00;
    if (!p.ok)
        return std::nullopt;
    return p.bytes;
}

std::optional<Bytes> IndicatorTestCommand(const QString& serialText, OstrelCommandInputs& in) {
    // No selection (-1) and positions above 255 give no command before the payload is built, and
    // no box is coloured.
    const int index = in.IndicatorTestIndex();
    if (index < 0 || index > 255)
        return std::nullopt;
    Payload p(7, kCmdIndicatorTest, serialText);
    p.bytes[6] = std::uint8_t(index);
    if (!p.ok)
        return std::nullopt;
    return p.bytes;
}

} // namespace ostrel
