/*
 * Turns the value model into what the device window shows: feature flags, LED and lamp states, and
 * a DisplayModel of texts, numbers and limits. It also provides helpers that check typed transport
 * times against the device's windows. All functions are free, keep no state and read the value
 * model only through its const getters. BuildDisplayModel also rebuilds the five transport times
 * from the device's suck-time windows and derives the hole count from the times as shown.
 */
#include "plugins/ostrel/ostrel_display.h"

#include "link/lamp_state.h"
#include "plugins/common/byte_conversions.h"
#include "plugins/common/format_pattern.h"
#include "plugins/common/panel_decode.h"
#include "plugins/ostrel/cls_ostrel_values.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// The fields are whole numbers; a Long takes the nearest one.
std::int32_t whole(float value) {
    // std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3, unlike the
    // half-to-even rounding of the commands.
    return std::int32_t(std::lround(value));
}

QString text(float value) {
    return QString::number(whole(value));
}

// The number a shown text stands for, as the locale writes it.
std::optional<double> numberOf(const QString& text) {
    return valuemodel::NumericValue(text);
}

} // namespace

// The mark sits 4455 twips down at 0 % and rises 39.3 twips per per cent: 50 gives 2490 and 100
// gives 525.
int ThresholdMarkTopTwips(int threshold) {
    constexpr double kTwipsPerPercent = 3930.0 / 100;
    return int(RoundHalfEven(4455 - threshold * kTwipsPerPercent));
}

FeatureFrames FeatureFramesOf(const clsOstrelValues& v) {
    FeatureFrames f;
    f.hasFlow = v.GetHasFlow() != 0;
    f.hasDynFlow = v.GetHasDynFlow() != 0;
    f.hasDelvari = v.GetHasDelvari() != 0;
    f.hasPreAlarm = v.GetHasPreAlarm() != 0;
    f.hasSingleHole = v.GetHasSingleHoleDetection() != 0;
    f.hasFanSupply = v.cpu_HasFanSupply() != 0;
    // The airflow settings frame is needed when the device has flow monitoring or a fan supply.
    // The combined pre-alarm and localisation frame is needed only when single-hole detection and
    // localising on pre-alarm are both present.
    f.settingsAirFlow = f.hasFlow || f.hasFanSupply;
    f.preAlarmAndLoc = f.hasSingleHole && v.GetHasLocalizeOnPreAlarm() != 0;
    return f;
}

LedStates LedStatesOf(const clsOstrelValues& v) {
    LedStates s;
    // While flow initialisation runs, the operation LED and the airflow init LED both blink,
    // whatever the device reports. Otherwise a flashing operation LED is shown steadily on and the
    // init LED stays off.
    const bool initialising = v.FL_GetFlowInitIsActive() == 1;
    if (initialising) {
        s.op = LED_BLINK;
    } else {
        const LEDMode op = v.io_GetOpLED();
        s.op = op == LED_FLASH ? LED_ON : op;
    }
    s.fail = v.io_GetFailLED();
    s.preAlarm = v.io_GetPreAlarmLED();
    s.alarm = v.io_GetAlarmLED();
    s.firePlace = {v.io_GetFirePlaceLED1(), v.io_GetFirePlaceLED2(), v.io_GetFirePlaceLED3(),
                   v.io_GetFirePlaceLED4(), v.io_GetFirePlaceLED5()};
    s.airFlowInit = initialising ? LED_BLINK : LED_OFF;
    return s;
}

// The LED modes reach the lamp helpers as plain numbers, so the two numberings must stay equal.
static_assert(LED_OFF == lamp::kOff && LED_FLASH == lamp::kFlashing && LED_BLINK == lamp::kBlinking &&
              LED_ON == lamp::kOn);

std::optional<OLE_COLOR> BlinkColour(std::int32_t mode, bool phase, OLE_COLOR lit) {
    return lamp::BlinkColour(mode, phase, lit, vbWindowBackground);
}

std::optional<OLE_COLOR> FlashColour(std::int32_t mode, bool phase, OLE_COLOR lit) {
    return lamp::FlashColour(mode, phase, lit, vbWindowBackground);
}

std::uint16_t BitTextWord(const QString& text) {
    std::uint16_t word = 0;
    // Characters 1..8 are bits 15..8, character 9 the separator, 10..17 bits 7..0.
    for (int p = 1; p <= 17 && p <= text.size(); ++p) {
        // Any character other than '1' counts as 0, and a shorter text leaves the missing bits
        // clear: 10000000.00000001 gives 0x8001, and 11 gives 0xC000.
        if (p == 9 || text.at(p - 1) != QLatin1Char('1'))
            continue;
        const int bit = p < 9 ? 16 - p : 17 - p;
        word = std::uint16_t(word | (1u << bit));
    }
    return word;
}

std::array<LampState, 10> LampStatesOf(const clsOstrelValues& v) {
    // Each lamp tests its bit mask against three words from either the failures or the messages.
    // In LampState order these are the current ones, the saved ones and the valid mask.
    // OstrelLampTable must hold at least ten entries.
    const std::uint16_t failures[3] = {BitTextWord(v.CTRL_GetFailures()),
                                       BitTextWord(v.PAR_GetSavedFailures()),
                                       BitTextWord(v.CTRL_GetValidFailureMask())};
    const std::uint16_t messages[3] = {BitTextWord(v.CTRL_GetMessages()),
                                       BitTextWord(v.PAR_GetSavedMessages()),
                                       BitTextWord(v.CTRL_GetValidMessageMask())};
    std::array<LampState, 10> lamps;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const OstrelLamp& lamp = OstrelLampTable[i];
        const std::uint16_t* words = lamp.messageWord ? messages : failures;
        lamps[i] = {(words[0] & lamp.bits) != 0, (words[1] & lamp.bits) != 0, (words[2] & lamp.bits) != 0};
    }
    return lamps;
}

DisplayModel BuildDisplayModel(const clsOstrelValues& v, DisplayUnits units) {
    DisplayModel m;
    m.alarmRelay = v.io_GetAlarmRelState() == 1;
    m.faultRelay = v.io_GetFailRelState() == 1;

    // The smoke level in per cent of the sensitivity, and in %/m from the sensitivity.
    const float r = v.LOC_GetSmokeValueRatio();
    m.smokeBar = r / 10.0f;
    const float sensitivity = v.GetSmokeValue10SetPoint();
    // For example, a setpoint of 1500 (shown as 1.500) and a ratio of 50 give 0.750 %/m and a bar
    // of 5. With a setpoint of 0 the smoke text keeps its default.
    if (sensitivity != 0) {
        const float s = sensitivity / 1000.0f / 100.0f * r;
        m.smokeText = units.smoke == 2
                          ? FormatPattern(double(s) / kFeetPerMetre, u"#0.000") + QStringLiteral(" %/ft")
                          : FormatPattern(s, u"#0.000") + QStringLiteral(" %/m");
    }
    m.smokeValue10Min = whole(v.GetSmokeValue10Min());

    // A missing temperature shows as not readable. With units.temp 2 the Celsius value is
    // converted, so 20 becomes 68.0 °F.
    const std::optional<float> T = v.TEM_GetTemperature();
    if (!T)
        m.temperature = NotReadableText();
    else
        m.temperature = units.temp == 2
                            ? FormatPattern(9.0 / 5.0 * double(*T) + 32, u"#0.0") + QStringLiteral(" °F")
                            : FormatPattern(*T, u"#0.0") + QStringLiteral(" °C");

    // The airflow gauge works in hundredths of a per cent of the range R.
    const int R = v.GetStaticFlowDevSetPoint();
    // For example, R of 20 gives marks of 20 % and -20 %, and limits of plus and minus 2000
    // hundredths.
    m.airFlowMarkMax = QString::number(R) + QStringLiteral(" %");
    m.airFlowMarkMin = QString::number(-R) + QStringLiteral(" %");
    m.airFlowLimitMax = float(R * 100);
    m.airFlowLimitMin = float(-R * 100);
    const std::optional<float> F = v.GetFlowRefValue();
    const std::optional<float> C = v.FL_GetCorrValue();
    m.noFlowReference = F && *F == 0;
    m.airFlowReadable = F && (m.noFlowReference || C);
    if (!m.airFlowReadable) {
        m.airFlowText = NotReadableText();
    } else if (m.noFlowReference) {
        m.airFlowText = QStringLiteral("???");
    } else {
        // For example, a reference of 2.0 and a corrected value of 2.2 give 1000 hundredths, shown
        // as 10 %.
        m.airFlowValue = float(double(*C - *F) / double(*F / 100.0f) * 100.0);
        m.airFlowText = FormatPattern(m.airFlowValue / 100.0f, u"#0") + QStringLiteral(" %");
    }
    m.airSpeed = C ? FormatPattern(*C, u"#0.00") + QStringLiteral(" m/s") : NotReadableText();

    m.chamberValue = v.SM_GetChamberValueRatio() * 100.0f;
    m.chamberText = FormatPattern(m.chamberValue / 100.0f, u"#0") + QStringLiteral(" %");

    m.softwareNo = v.GetSoftwareNum();
    m.parameterNo = v.GetParameterNum();
    // Block 2, which carries the parameter number, has not arrived.
    m.showParameterNo = m.parameterNo != QStringLiteral("0000.000.000");

    m.sensitivity = FormatPattern(sensitivity / 1000.0f, u"#0.000");
    m.sensitivityMin = whole(v.GetSmokeValue10Min());
    m.sensitivityMax = whole(v.GetSmokeValue10Max());
    m.preAlarmThreshold = FormatPattern(int(v.GetPreAlarmThreshold()), u"#0");
    m.alarmDelay = QString::number(v.GetAlarmDelaySetPoint());
    m.alarmDelayMin = v.GetAlarmDelayMin();
    m.alarmDelayMax = v.GetAlarmDelayMax();
    m.airFlowRange = QString::number(R);
    m.airFlowRangeMin = v.GetStaticFlowDevMin();
    m.airFlowRangeMax = v.GetStaticFlowDevMax();
    // For example, 150 seconds shows as 2 minutes and 30 seconds. The minute limits are truncated,
    // so a minimum of 90 seconds allows 1 minute.
    const std::int32_t D = whole(v.GetFailureDelaySetPoint());
    m.faultDelaySeconds = QString::number(D % 60);
    m.faultDelayMinutes = QString::number(D / 60);
    m.failureDelayMin = whole(v.GetFailureDelayMin());
    m.failureDelayMax = whole(v.GetFailureDelayMax());
    m.faultDelayMinutesMin = m.failureDelayMin / 60;
    m.faultDelayMinutesMax = m.failureDelayMax / 60;
    // Each of these switches counts as on only when its value is exactly 1.
    m.faultStore = v.GetFailureStorageIsOn() == 1;
    m.dynamicAirflow = v.GetDynFlowIsOn() == 1;
    m.localization = v.GetSingleHoleDetectionIsOn() == 1;
    m.delvari = v.GetDelvariIsOn() == 1;
    m.alarmAfterLoc = v.GetLocalizationAlarmDelayIsOn() == 1;

    m.altitude = text(v.GetAltitude());
    m.airPressure = text(v.GetAirPressureSetPoint());
    m.fanVoltageNormal = FormatPattern(v.GetUFanSetPointHigh() / 1000.0f, u"0.0");
    m.uFanMin = whole(v.GetUFanMin());
    m.uFanMax = whole(v.GetUFanMax());

    m.learning = v.LOC_GetLearningIsOn() == 1;
    // Bit 0 of the state byte: the eighth character, the text lists bit 7 first.
    const QString state = v.LOC_GetState();
    m.measuring = state.size() >= 8 && state.at(7) == QLatin1Char('1');
    const float windows[5][2] = {{v.GetSuckTime1Min(), v.GetSuckTime1Max()},
                                 {v.GetSuckTime2Min(), v.GetSuckTime2Max()},
                                 {v.GetSuckTime3Min(), v.GetSuckTime3Max()},
                                 {v.GetSuckTime4Min(), v.GetSuckTime4Max()},
                                 {v.GetSuckTime5Min(), v.GetSuckTime5Max()}};
    for (std::size_t i = 0; i < 5; ++i) {
        m.deviceMin[i] = text(windows[i][0]);
        m.deviceMax[i] = text(windows[i][1]);
    }
    m.timeMeasured = text(v.LOC_GetFirePlaceSuckTime());

    // The windows were made from the transport times: the first starts at half the first time,
    // every upper bound lies halfway between two times. Walk that back.
    std::array<double, 5> t{};
    // For example, a first window of 150..350 gives 3.0, and a second window then gives 2 * 350 /
    // 100 - 3.0 = 4.0. A window with a bound of 0 or less gives 0, and the next time is still
    // built from that 0.
    for (std::size_t i = 0; i < 5; ++i) {
        const double lo = whole(windows[i][0]);
        const double hi = whole(windows[i][1]);
        if (!(lo > 0 && hi > 0))
            t[i] = 0;
        else if (i == 0)
            t[i] = (lo + lo) / 100;
        else
            t[i] = 2 * double(whole(windows[i - 1][1])) / 100 - t[i - 1];
    }
    m.holes = 5;
    // Walking down from zone 4 leaves holes at the lowest zone whose shown time is 0 or
    // unreadable, or at 5 if there is none. For example, times 3.0, 4.0, 0.0, 5.0, 0.0 give 2.
    for (int i = 4; i >= 0; --i) {
        m.transportTimes[std::size_t(i)] = FormatPattern(t[std::size_t(i)], u"#0.0");
        // The count reads the times as shown.
        if (numberOf(m.transportTimes[std::size_t(i)]).value_or(0) == 0)
            m.holes = i;
    }
    m.firePlace = v.LOC_GetFirePlace();
    m.blowTime = text(v.GetBlowTime());
    m.suckFanVoltage = FormatPattern(v.GetSuckFanLocVoltage() / 1000.0f, u"#0.0");
    m.blowFanVoltage = FormatPattern(v.GetBlowFanVoltage() / 1000.0f, u"#0.0");
    return m;
}

QString FirePlaceText(int firePlace, const QString& off, const std::array<QString, 5>& holes) {
    // 0 gives the off text, 1 to 5 name a hole, and any other number shows a dash.
    if (firePlace == 0)
        return off;
    if (firePlace >= 1 && firePlace <= 5)
        return holes[std::size_t(firePlace - 1)];
    return QStringLiteral("-");
}

bool SameNumber(const QString& a, const QString& b) {
    // The texts are compared as numbers, so 4.0 and 4 match. An unreadable text never matches, not
    // even itself.
    const std::optional<double> x = numberOf(a);
    const std::optional<double> y = numberOf(b);
    return x && y && *x == *y;
}

std::array<bool, 5> InvalidTransportTimes(const std::array<QString, 5>& times, int n) {
    std::array<bool, 5> yellow{};
    std::array<std::optional<double>, 5> value;
    for (std::size_t i = 0; i < 5; ++i)
        value[i] = numberOf(times[i]);
    // n is clamped to 0..4, and pairs 0-1 up to (n-1)-n are checked. Each pair marks at most one
    // box, and the first test that fails decides which. A first time of 0 or less marks box 0.
    // Times must rise by at least 2, so 3.0 followed by 4.0 marks the second box.
    for (std::size_t i = 1; i <= std::size_t(std::clamp(n, 0, 4)); ++i) {
        if (!value[i - 1])
            yellow[i - 1] = true;
        else if (!value[i])
            yellow[i] = true;
        else if (*value[0] <= 0)
            yellow[0] = true;
        else if (*value[i] < *value[i - 1] + 2.0)
            yellow[i] = true;
    }
    return yellow;
}

bool InDeviceWindow(double s, const QString& deviceMin, const QString& deviceMax) {
    const std::optional<double> lo = numberOf(deviceMin);
    const std::optional<double> hi = numberOf(deviceMax);
    // Both bounds are included. If either bound is unreadable, no value counts as inside.
    return lo && hi && *lo <= s && s <= *hi;
}

} // namespace ostrel
