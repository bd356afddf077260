// The localisation commands: 0x85 with the suck-time windows, blow time and fan voltages, and
// 0x86, which starts or stops the learn mode of one hole.
#include "platform/dialogs.h"
#include "service/base/globals.h"
#include "service/values/command_steps.h"
#include "service/values/mod_comands.h"

using namespace commands;

namespace {

// A window limit is sent as 16 bits; the device takes 0 to 32766 (1/100 s).
constexpr std::int32_t kLongestSuckTime = 32766;

// Marks the hole boxes whose limit lies outside 0..32766; false when one does.
bool windowsFit(LocalizeLearnInputs& dialog, const std::array<std::int32_t, 5>& limits) {
    bool fit = true;
    for (int i = 0; i < 5; ++i) {
        const bool inside = limits[std::size_t(i)] >= 0 && limits[std::size_t(i)] <= kLongestSuckTime;
        dialog.txtLocTime(i).setBackColor(inside ? vbWindowBackground : vbYellow);
        fit = fit && inside;
    }
    return fit;
}

// Both fan voltages, typed in volts with one decimal, into millivolts at `at` and `at` + 2.
bool putFanVoltages(Command& c, const EditorLimits& limits, LocalizeLearnInputs& dialog, std::size_t at) {
    const double min = limits.FanVoltageMin / 1000.0;
    const double max = limits.FanVoltageMax / 1000.0;
    return PutBoxWord(c, dialog.txtBlowFanVoltage(), min, max, 1, at, 1000) &&
           PutBoxWord(c, dialog.txtSuckFanVoltage(), min, max, 1, at + 2, 1000);
}

} // namespace

void BuildLocalizationParameterCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                       LocalizeLearnInputs& dialog) {
    Command c = StartCommand(0x85, 42, display);
    const std::array<std::int32_t, 5>& shortest = dialog.EnteredSuckTimeMin();
    const std::array<std::int32_t, 5>& longest = dialog.EnteredSuckTimeMax();
    // The longest times are looked at only when every shortest one fits.
    if (c.ok() && !windowsFit(dialog, shortest))
        c.status = -1;
    if (c.ok() && !windowsFit(dialog, longest))
        c.status = -1;
    for (std::size_t i = 0; i < 5 && c.ok(); ++i) {
        c.status = PutWord(c.data, 6 + 4 * i, longest[i]);
        if (c.ok())
            c.status = PutWord(c.data, 8 + 4 * i, shortest[i]);
    }
    if (!PutBoxWord(c, dialog.txtBlowTime(), 10, 255, 0, 26))
        return;
    if (!putFanVoltages(c, display.editorLimits(), dialog, 28))
        return;

    // Parameters sent during learning end the learn mode: the technician confirms that first.
    if (!c.invalid && c.ok() && display.LearningActive()) {
        const int answer =
            platform::MsgBox(gMsgNormalMode, vbYesNo | vbExclamation | vbDefaultButton2, gMsgTitle);
        if (answer != vbYes)
            return;
    }
    StoreAndSend(c, values, &clsQuendValues::SetLocalizationParameter, display);
}

void BuildLocalizationLearnModeCommand(clsQuendValues& values, DisplayCommandInputs& display,
                                       LocalizeLearnInputs& dialog, std::int16_t mode) {
    Command c = StartCommand(0x86, 23, display);
    // The temporary blow time is typed as minutes and seconds; its total must lie in 10..3600 s.
    TextBoxInput& minutes = dialog.txtLocTemporaryBlowTimeMinutes();
    TextBoxInput& seconds = dialog.txtLocTemporaryBlowTimeSeconds();
    const bool minutesRefused = ValidateNumberInput(minutes, 0, 60, 0);
    const bool secondsRefused = ValidateNumberInput(seconds, 0, 59, 0);
    if (minutesRefused || secondsRefused) {
        c.invalid = true;
    } else {
        const std::optional<double> m = BoxValue(minutes);
        const std::optional<double> s = BoxValue(seconds);
        if (!m || !s)
            return;
        const double total = *m * 60 + *s;
        const bool inside = total >= 10 && total <= 3600;
        minutes.setBackColor(inside ? vbWindowBackground : vbYellow);
        seconds.setBackColor(inside ? vbWindowBackground : vbYellow);
        if (!inside) {
            c.invalid = true;
        } else if (c.ok()) {
            const std::optional<std::int32_t> whole = ToWhole(total);
            if (!whole)
                return;
            c.status = PutWord(c.data, 6, *whole);
        }
    }
    if (!putFanVoltages(c, display.editorLimits(), dialog, 8))
        return;
    c.data[12] = mode == 1 ? 255 : 0;
    StoreAndSend(c, values, &clsQuendValues::SetLocalizationParameterLearnMode, display);
}
