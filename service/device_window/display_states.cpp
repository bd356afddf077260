/*
 * Copies the device's indicator codes, feature flags and fault bits from the value model into
 * plain structs, and works out what the localisation dialog shows. ReadDeviceLedStates and
 * ReadModuleLedStates fill a LedStateTable. IndicatorsInOrder then hands out pointers into that
 * table, so the table must outlive the returned list. SuperviseLearning talks to the dialog only
 * through LocalizeLearnView. It keeps LocRunSeen and LearnedHoles in LocalizationState from one
 * call to the next, so it expects to be called on every refresh.
 */
#include "service/device_window/display_states.h"

#include "plugins/common/format_pattern.h"
#include "service/device_window/display_values.h"
#include "service/values/cls_quend_values.h"

#include <QLocale>
#include <cmath>

namespace display {

namespace {

// A number typed in the user's locale, blanks around it allowed.
std::optional<double> numberIn(const QString& text) {
    bool ok = false;
    // Parsing uses the default locale, so in a German locale "1,5" reads as 1.5. Infinities and
    // NaN are refused like text that is not a number.
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

void ReadDeviceLedStates(clsQuendValues& values, LedStateTable& leds) {
    // There are two detectors but four slots: detector d fills slots d and d + 2. For example,
    // detector 1 sets slots 1 and 3.
    for (int d = 0; d < 2; ++d) {
        leds.PreAlarmLedState[std::size_t(d)] = values.DISP_GetLedPreAlarm(std::int16_t(d));
        leds.PreAlarmLedState[std::size_t(d + 2)] = values.DISP_GetLedPreAlarm(std::int16_t(d));
        leds.AlarmLedState[std::size_t(d)] = values.DISP_GetLedAlarm(std::int16_t(d));
        leds.AlarmLedState[std::size_t(d + 2)] = values.DISP_GetLedAlarm(std::int16_t(d));
    }
    leds.OperationLedState = values.DISP_GetLedOp();
    leds.FailureLedState = values.DISP_GetLedFailure();
    leds.BatteryLedState = values.DISP_GetLedBatt();
    leds.MainsFailureLedState = values.DISP_GetLedMainsFailure();
    leds.BlockedLedState = values.DISP_GetLedBlocked();
    leds.ReleasedLedState = values.DISP_GetLedReleased();
    // Only the value 1 counts as active. An operation LED that is off stays off while the air flow
    // initialises.
    if (values.DET_GetFlowInitIsActive() == 1) {
        leds.AirFlowInitLedState = LED_BLINK;
        if (leds.OperationLedState == LED_FLASH || leds.OperationLedState == LED_ON)
            leds.OperationLedState = LED_BLINK;
    } else {
        leds.AirFlowInitLedState = LED_OFF;
    }
    // Outside the fire-place display, all five LEDs are forced off so that codes from an earlier
    // read do not linger.
    if (values.DISP_GetStateOfChoice() == 1) {
        leds.FirePlaceLedState = {values.DISP_GetLedA(), values.DISP_GetLedB(), values.DISP_GetLedC(),
                                  values.DISP_GetLedD(), values.DISP_GetLedE()};
    } else {
        leds.FirePlaceLedState.fill(LED_OFF);
    }
    leds.MainAlarmLedState = values.DISP_GetLedMainAlarm();
}

void ReadModuleLedStates(clsQuendValues& values, int m, LedStateTable& leds) {
    // at() throws std::out_of_range for m outside 0..9.
    const auto i = std::size_t(m);
    const auto index = std::int16_t(m);
    leds.ExtOperatingLedState.at(i) = values.EXT_GetLedOp(index);
    leds.ExtReleasedLedState.at(i) = values.EXT_GetLedReleased(index);
    leds.ExtFaultLedState.at(i) = values.EXT_GetLedFailure(index);
    leds.ExtBlockedLedState.at(i) = values.EXT_GetLedBlocked(index);
}

// The entries hold addresses of the table's fields, not copies, so a tick paints whatever the
// table holds at that moment. The list has 8 + 6 + 5 + 1 + 40 + 2 = 62 entries, which matches the
// reserve.
std::vector<Indicator> IndicatorsInOrder(const LedStateTable& leds) {
    std::vector<Indicator> list;
    list.reserve(62);
    for (std::size_t i = 0; i < 4; ++i) {
        list.push_back({&leds.PreAlarmLedState[i], vbRed});
        list.push_back({&leds.AlarmLedState[i], vbRed});
    }
    list.push_back({&leds.OperationLedState, vbGreen});
    list.push_back({&leds.FailureLedState, vbYellow});
    list.push_back({&leds.BatteryLedState, vbYellow});
    list.push_back({&leds.MainsFailureLedState, vbYellow});
    list.push_back({&leds.BlockedLedState, vbYellow});
    list.push_back({&leds.ReleasedLedState, vbRed});
    // Iterating by reference is what makes each pointer address the array element itself; a
    // by-value loop would store pointers to a temporary.
    for (const std::int32_t& code : leds.FirePlaceLedState)
        list.push_back({&code, vbRed});
    list.push_back({&leds.AirFlowInitLedState, vbGreen});
    for (std::size_t m = 0; m < 10; ++m) {
        list.push_back({&leds.ExtOperatingLedState[m], vbGreen});
        list.push_back({&leds.ExtReleasedLedState[m], vbRed});
        list.push_back({&leds.ExtFaultLedState[m], vbYellow});
        list.push_back({&leds.ExtBlockedLedState[m], vbYellow});
    }
    list.push_back({&leds.LearnModeLedState, vbGreen});
    list.push_back({&leds.LocActiveLedState, vbGreen});
    return list;
}

void ReadDeviceFlags(clsQuendValues& values, DeviceFeatures& f) {
    f.HasFlow = values.DET_GetHasFlow() != 0;
    f.HasDynFlow = values.DET_GetHasDynFlow() != 0;
    f.HasDelvari[0] = values.DET_GetHasDelvari(0) != 0;
    f.HasDelvari[1] = values.DET_GetHasDelvari(1) != 0;
    f.HasSingleHoleDetection = values.DET_GetHasSingleHoleDetection() != 0;
    f.HasTemperatureSensors = values.GetHasTemperatureSensors() != 0;
    // The NTC flags are cleared first so that a device without temperature sensors keeps none from
    // an earlier read. Here only the value 1 counts, unlike the != 0 tests around it.
    f.HasNTC.fill(false);
    f.AnyNTC = false;
    if (f.HasTemperatureSensors) {
        for (int s = 0; s < 5; ++s) {
            if (values.TEM_GetHasNTC(std::int16_t(s)) == 1) {
                f.HasNTC[std::size_t(s)] = true;
                f.AnyNTC = true;
            }
        }
    }
    f.HasTwoDetectors = values.GetHasTwoDetectors() != 0;
    f.HasBattery = values.CTRL_GetHasBattery() != 0;
    f.HasPreAlarmDisplay = values.GetHasPreAlarmDisplay() != 0;
    f.HasProgRel = values.GetHasProgRel() != 0;
}

// Each field of a group lamp is ORed on its own. For example, if bit 17 is active and bit 10 is
// only saved, lamp 32 is both active and saved.
std::array<FaultLamp, kFaultLampCount> ReadFaultLamps(clsQuendValues& values) {
    std::array<FaultLamp, kFaultLampCount> lamps{};
    auto read = [&](int bit) {
        const auto b = std::int16_t(bit);
        return FaultLamp{values.CTRL_GetFailures(b) == 1, values.GetSavedFailures(b) == 1,
                         values.CTRL_GetValidFailureMask(b) == 1};
    };
    for (int i = 0; i < 32; ++i)
        lamps[std::size_t(i)] = read(i);
    const std::vector<int> groups[2] = {{10, 17, 19}, {18, 20}};
    for (int g = 0; g < 2; ++g) {
        FaultLamp& lamp = lamps[std::size_t(32 + g)];
        for (int bit : groups[g]) {
            const FaultLamp one = read(bit);
            lamp.active = lamp.active || one.active;
            lamp.saved = lamp.saved || one.saved;
            lamp.valid = lamp.valid || one.valid;
        }
    }
    return lamps;
}

// Worked example: Min(0) = 150 and Max(0) = 300 give T(0) = 2·150/100 = 3.0 and T(1) = 2·300/100 −
// 3.0 = 3.0.
TransportTimes WorkBackTransportTimes(const std::array<std::int32_t, 5>& min,
                                      const std::array<std::int32_t, 5>& max) {
    std::array<double, 5> t{};
    for (std::size_t k = 0; k < 5; ++k) {
        if (min[k] <= 0 || max[k] <= 0)
            t[k] = 0;
        else if (k == 0)
            t[k] = 2.0 * min[0] / 100.0;
        else
            t[k] = 2.0 * max[k - 1] / 100.0 - t[k - 1];
    }
    TransportTimes out;
    for (std::size_t k = 0; k < 5; ++k)
        out.texts[k] = FormatPattern(t[k], u"#0.0");
    // The loop scans down from 4, and each text that reads back as 0 overwrites numberOfHoles, so
    // the lowest such hole wins. It checks the formatted text rather than t, so a time that rounds
    // to "0.0" counts as zero. If no text is zero, the count stays at 5.
    for (int k = 4; k >= 0; --k) {
        const auto shown = numberIn(out.texts[std::size_t(k)]);
        if (shown && *shown == 0)
            out.numberOfHoles = k;
    }
    return out;
}

// The function returns true when there is nothing to do. A finished run is handled once, on the
// first call after localisation ends while learning is still on. The plausibility marks are
// redrawn on every call while learning is on and localisation is not running.
bool SuperviseLearning(LocalizationState& state, float firePlaceSuckTime, LocalizeLearnView& dialog) {
    if (!state.LearningActive && !state.LocalizationActive) {
        state.LocRunSeen = false;
        state.LearnedHoles = 0;
    }
    if (!state.LearningActive)
        return true;
    if (state.LocalizationActive) {
        state.LocRunSeen = true;
        return true;
    }
    // n: the typed number of holes less one, read afresh where it is needed.
    auto lastHole = [&]() -> std::optional<int> {
        const auto typed = numberIn(dialog.txtLocNumberOfHoles());
        if (!typed || std::fabs(*typed) > 32767)
            return std::nullopt;
        // The typed count becomes a last index: "3" gives 2, so holes 0..2 are used. "0" gives −1,
        // so the loops do not run. "6" gives 5, which makes the loops return false.
        return int(std::nearbyint(*typed)) - 1;
    };
    if (state.LocRunSeen) {
        state.LocRunSeen = false;
        if (state.SingleHoleLearningAborted) {
            state.SingleHoleLearningAborted = false;
        } else {
            auto n = lastHole();
            if (!n)
                return false;
            for (int i = 0; i <= *n; ++i) {
                if (i > 4)
                    return false; // there are five windows and five lamps
                const auto k = std::size_t(i);
                // The run time and the windows are both in 1/100 s. The first hole whose window
                // holds the time turns red. The holes before it are reset, and the holes after it
                // are left untouched. If no window matches, all holes 0..n are reset.
                if (state.LocSuckTimeMin[k] <= firePlaceSuckTime &&
                    firePlaceSuckTime <= state.LocSuckTimeMax[k]) {
                    dialog.setPicLocFirePlaceTestBackColor(i, vbRed);
                    break;
                }
                dialog.setPicLocFirePlaceTestBackColor(i, vbWindowBackground);
            }
            if (!(n = lastHole()))
                return false;
            for (int i = 0; i <= *n; ++i) {
                if (i > 4)
                    return false;
                if (dialog.optLocHole(i)) {
                    // The time is written in seconds; for example, 350 becomes "3.5".
                    dialog.setTxtLocTime(i, FormatPattern(double(firePlaceSuckTime) / 100.0, u"#0.0"));
                    // LearnedHoles keeps the bits of earlier runs until both learning and
                    // localisation are off, so holes learned in earlier runs also turn green.
                    state.LearnedHoles = std::int16_t(state.LearnedHoles | (1 << i));
                }
            }
            if (!(n = lastHole()))
                return false;
            for (int i = 0; i <= *n; ++i) {
                if (i > 4)
                    return false;
                if (state.LearnedHoles & (1 << i))
                    dialog.setTxtLocTimeBackColor(i, vbGreen);
            }
        }
    }
    // Plausibility marks: at least 2 s between neighbouring holes, the first above 0.
    const auto n = lastHole();
    if (!n)
        return false;
    // With one hole (n = 0), this loop does not run, so a first time of 0 is not marked in that
    // case.
    for (int j = 1; j <= *n; ++j) {
        if (j > 4)
            return false;
        const auto before = numberIn(dialog.txtLocTime(j - 1));
        const auto here = numberIn(dialog.txtLocTime(j));
        // An unreadable text is marked yellow on its own side, and the pair is not checked
        // further.
        if (!before) {
            dialog.setTxtLocTimeBackColor(j - 1, vbYellow);
        } else if (!here) {
            dialog.setTxtLocTimeBackColor(j, vbYellow);
        } else {
            const auto first = numberIn(dialog.txtLocTime(0));
            if (!first)
                return false;
            // If the first time is not positive, only hole 0 is marked, and the gap check for hole
            // j is skipped on this pass. Example of the gap check: 3.0 followed by 4.5 marks the
            // later hole, because 4.5 < 3.0 + 2.
            if (*first <= 0)
                dialog.setTxtLocTimeBackColor(0, vbYellow);
            else if (*here < *before + 2)
                dialog.setTxtLocTimeBackColor(j, vbYellow);
        }
    }
    return true;
}

} // namespace display
