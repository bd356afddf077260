// frmDisplay: the display update. It copies the value model into every display element in a
// fixed order; the decisions (texts, colours, contact states) are in display_values.h, the
// state kept between refreshes in display_states.h. A float the device sent without a value
// shows "#" (NotReadableText) in its label and the update goes on, so nothing after it keeps an
// older value that looks current. The window paints once, when the whole update is written.
#include "service/device_window/frm_display.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/offscreen/display_update.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/byte_conversions.h"
#include "plugins/common/format_pattern.h"
#include "service/base/globals.h"
#include "service/device_window/display_values.h"
#include "service/device_window/editor_ranges.h"
#include "service/values/cls_quend_values.h"

#include <cmath>

using namespace display;

namespace {

// A temperature label's text, or the mark of a value the device sent without one.
QString temperatureText(std::optional<float> celsius) {
    return celsius ? TemperatureText(*celsius, gTempUnit) : NotReadableText();
}

void setRange(FormUpDown* spin, std::int32_t min, std::int32_t max, std::int32_t increment) {
    spin->setMin(min);
    spin->setMax(max);
    spin->setIncrement(increment);
}

} // namespace

void frmDisplay::UpdateDisplay() {
    // Before the first telegram of a device there is no value model: nothing is written.
    if (!ValueModelOrNull())
        return;
    // Every control the update changes is marked, and all are painted once as it ends.
    DisplayUpdate once;
    ShowLocalizationValues();
    ShowDeviceFeatures();
    PlaceAlarmThresholdMarks();
    UpdateValues();
}

void frmDisplay::UpdateValues() {
    clsQuendValues& v = *ValueModelOrNull();

    // 2, 3: the smoke levels, mirrored into the localisation dialog.
    for (int d = 0; d < 2; ++d) {
        const auto i = std::int16_t(d);
        ctlSmokeLevel(d)->SetAzWert(v.DET_GetSmokeValueRatio(i) / 10);
        lblSmokeLevel(d)->setText(
            SmokeLevelText(v.DET_GetSmokeValueRatio(i), v.DET_GetSmokeValue10SetPoint(i), gSmokeUnit));
    }
    for (int d = 0; d < 2; ++d)
        frmLocalizeLearn().setSmokeLevel(d, ctlSmokeLevel(d)->AzWert());

    // 4, 5: air temperature and air-flow speed.
    lblTemperature->setText(temperatureText(v.DET_GetAirTemperature()));
    const std::optional<float> speed = v.DET_GetFlowValue();
    lblAirflowMeterPerSecond->setText(speed ? FormatPattern(*speed, u"#0.00") + QStringLiteral(" m/s")
                                            : NotReadableText());

    // 6: the air-flow gauge in hundredths of a percent; the maximum before the minimum, since
    // the gauge refuses a limit that would cross the other.
    ctlAirFlow->SetMarkenTxtSoll(QStringLiteral("0 %"));
    ctlAirFlow->SetMarkenTxtMax(PlainText(v.DET_GetStaticFlowDevSetPoint()) + QStringLiteral(" %"));
    ctlAirFlow->SetMarkenTxtMin(PlainText(v.DET_GetStaticFlowDevSetPoint() * -1) + QStringLiteral(" %"));
    ctlAirFlow->SetAzSollWert(0);
    ctlAirFlow->SetAzLimitMax(v.DET_GetStaticFlowDevSetPoint() * 100);
    ctlAirFlow->SetAzLimitMin(v.DET_GetStaticFlowDevSetPoint() * -1 * 100);
    const std::optional<float> reference = v.DET_GetFlowRefValue();
    if (reference && *reference == 0) {
        lblAirFlow->setText(QStringLiteral("?"));
    } else {
        const std::optional<float> flow = v.DET_GetFlowValue();
        const std::optional<float> ref = v.DET_GetFlowRefValue();
        if (reference && flow && ref) {
            ctlAirFlow->SetAzWert(*FlowDeviation(*flow, *ref));
            ctlAirFlow->SetEnabled(true);
            lblAirFlow->setText(FormatPattern(ctlAirFlow->AzWert() / 100, u"#0") + QStringLiteral(" %"));
        } else {
            // No deviation to show: the gauge keeps its place but greys and hides its old value.
            ctlAirFlow->SetEnabled(false);
            lblAirFlow->setText(NotReadableText());
        }
    }

    // 7: the chambers, ±100 % of the limit value.
    for (int d = 0; d < 2; ++d) {
        ctlChamber(d)->SetAzSollWert(0);
        ctlChamber(d)->SetAzLimitMax(10000);
        ctlChamber(d)->SetAzLimitMin(-10000);
        ctlChamber(d)->SetAzWert(v.DET_GetChamberValueRatio(std::int16_t(d)) * 100);
        lblChamber(d)->setText(FormatPattern(ctlChamber(d)->AzWert() / 100, u"#0") + QStringLiteral(" %"));
    }

    // 8: the indicator codes.
    ReadDeviceLedStates(v, LedStateTable);

    // 9: temperature sensors.
    for (int s = 0; s < 5; ++s)
        lblSensorTemp(s)->setText(temperatureText(v.TEM_GetNTCTemperature(std::int16_t(s))));
    for (int s = 0; s < 5; ++s) {
        const LabelColours colours = SensorColours(v.TEM_GetNTCState(std::int16_t(s)));
        lblSensorTemp(s)->setBackColor(colours.back);
        lblSensorTemp(s)->setForeColor(colours.fore);
    }

    // 10: relay contacts.
    for (int r = 0; r < 5; ++r)
        ctlRelayState(r)->SetValue(v.REL_GetRelState(std::int16_t(r)));
    ctlRelayState(12)->SetValue(v.BMZ_GetFaultState());
    ctlRelayState(13)->SetValue(v.BMZ_GetBlockedState());
    ctlRelayState(14)->SetValue(v.BMZ_GetReleasedState());
    ctlRelayState(8)->SetValue(v.BMZ_GetPreAlarmState(0));
    ctlRelayState(9)->SetValue(v.BMZ_GetAlarmState(0));
    ctlRelayState(10)->SetValue(v.BMZ_GetPreAlarmState(1));
    ctlRelayState(11)->SetValue(v.BMZ_GetAlarmState(1));

    // 11: the device's own inputs.
    if (auto show = DeviceManActShow(v.CTRL_GetManActLineState())) {
        ctlManAct(20)->SetValue(show->value);
        picManAct(20)->setBackColor(show->back);
    }
    ctlEnable(20)->SetValue(v.CTRL_GetEnableInputState());

    // 12: faults and identification.
    ShowFaults();
    lblSoftwareNo(0)->setText(v.GetSoftwareNum());
    lblParameterNo(0)->setText(v.GetParameterID());
    lblSerialNo2(0)->setText(lblSerialNo(0)->text());
    for (int d = 0; d < 2; ++d) {
        const auto i = std::int16_t(d);
        lblSoftwareNo(d + 1)->setText(v.DET_GetDetSoftwareNum(i));
        lblParameterNo(d + 1)->setText(v.DET_GetDetParameterID(i));
        lblSerialNo2(d + 1)->setText(SerialText(v.DET_GetDetSerialNum(i)));
    }

    // 13, 14: the device's four ranges, then the spin controls from the table.
    DeviceRanges device;
    device.alarmDelayMin = v.DET_GetAlarmDelayMin();
    device.alarmDelayMax = v.DET_GetAlarmDelayMax();
    device.faultDelayMin = v.DET_GetAirFlowFailureDelayMin();
    device.faultDelayMax = v.DET_GetAirFlowFailureDelayMax();
    device.airFlowRangeMin = v.DET_GetStaticFlowDevMin();
    device.airFlowRangeMax = v.DET_GetStaticFlowDevMax();
    device.fanVoltageMin = v.DET_GetUFanMin();
    device.fanVoltageMax = v.DET_GetUFanMax();
    // A range that does not fit its member keeps the one it had; the rest is taken.
    TakeDeviceRanges(limits_, device);
    const EditorLimits& l = limits_;
    setRange(ctrAlarmDelay, l.AlarmDelayMin, l.AlarmDelayMax, 1);
    setRange(ctrAirFlowRange, l.AirFlowRangeMin, l.AirFlowRangeMax, 1);
    ctrFaultDelayMinutes->setMin(l.FaultDelayMin / 60);
    ctrFaultDelayMinutes->setMax(l.FaultDelayMax / 60);
    ctrFaultDelaySeconds->setMin(0);
    ctrFaultDelaySeconds->setMax(59);
    ctrFaultDelayMinutes->setIncrement(1);
    ctrFaultDelaySeconds->setIncrement(1);
    setRange(ctrExtinguishDelay, l.ExtinguishDelayMin, l.ExtinguishDelayMax, 1);
    for (int d = 0; d < 2; ++d) {
        const auto i = std::int16_t(d);
        setRange(ctrSensitivity(d), std::int32_t(v.DET_GetSmokeValue10Min(i)),
                 std::int32_t(v.DET_GetSmokeValue10Max(i)), 100);
        setRange(ctrPreAlarmThreshold(d), l.PreAlarmThresholdMin, l.PreAlarmThresholdMax, 1);
    }
    setRange(ctrAltitude, l.AltitudeMin, l.AltitudeMax, 25);
    setRange(ctrAirPressure, l.AirPressureMin, l.AirPressureMax, 1);
    setRange(ctrFanVoltageNormal, l.FanVoltageMin, l.FanVoltageMax, 100);
    for (int s = 0; s < 5; ++s)
        setRange(ctrSensorTempAlarm(s), l.SensorTempAlarmMin, l.SensorTempAlarmMax, 1);

    // 15: the settings the editors show beside them (the display members only).
    lblAlarmDelay->setText(PlainText(v.DET_GetAlarmDelaySetPoint()));
    lblExtinguishDelay->setText(PlainText(v.GetExtinguishDelay()));
    lblAirFlowRange->setText(PlainText(v.DET_GetStaticFlowDevSetPoint()));
    const auto faultDelay = std::int32_t(std::nearbyint(v.DET_GetAirFlowFailureDelaySetPoint()));
    lblFaultDelayMinutes->setText(QString::number(faultDelay / 60));
    lblFaultDelaySeconds->setText(QString::number(faultDelay % 60));
    chkBuzzer(0)->setChecked(v.GetBuzzerShouldBeOff() != 1);
    chkFaultStore(0)->setChecked(v.DET_GetFailureStorageIsOn() != 0);
    chkDynamicAirflow(0)->setChecked(v.DET_GetDynFlowShouldBeOn() != 0);
    chkLocalization(0)->setChecked(v.DET_GetLocShouldBeOn() != 0);
    chkAlarmAfterLoc(0)->setChecked(v.DET_GetAlarmAfterLoc(0) != 0);
    for (int d = 0; d < 2; ++d) {
        const auto i = std::int16_t(d);
        lblSensitivity(d)->setText(FormatPattern(v.DET_GetSmokeValue10SetPoint(i) / 1000, u"#0.000"));
        lblPreAlarmThreshold(d)->setText(PlainText(v.DET_GetPreAlarmThreshold(i)));
        chkDelvari(2 * d)->setChecked(v.DET_GetDelvariShouldBeOn(i) != 0);
    }
    lblAltitude->setText(PlainText(v.DET_GetAltitude()));
    lblAirPressure->setText(PlainText(v.DET_GetAirPressureSetPoint()));
    lblFanVoltageNormal->setText(FormatPattern(v.DET_GetUFanSetPoint() / 1000, u"#0.0"));

    // 16: the relay matrix, unless the relay editor is editing it.
    if (!RelayEditMode()) {
        for (int n = 1; n <= 5; ++n) {
            const auto r = std::int16_t(n - 1);
            for (int b = 0; b <= 13; ++b)
                chkRelay(n)(b)->setChecked(v.GetRelayCombineMask(r, std::int16_t(b)) != 0);
            ShowRelayCombineMode(n, v.GetRelayCombineMask(r, 14) != 0, v.GetRelayCombineMask(r, 15) != 0);
        }
    }

    // 17: the sensors' alarm temperatures, always °C and without a unit.
    for (int s = 0; s < 5; ++s) {
        const std::optional<float> alarm = v.GetNTCAlarmValue(std::int16_t(s));
        lblSensorTempAlarm(s)->setText(alarm ? FormatPattern(*alarm, u"#0.0") : NotReadableText());
    }

    // 18: the extinguishing modules.
    for (int m = 0; m < 10; ++m) {
        const auto i = std::int16_t(m);
        ReadModuleLedStates(v, m, LedStateTable);
        picExtOnline(m)->setBackColor(v.EXT_GetIsOnline(i) != 0 ? vbGreen : vbWindowBackground);
        picExtIgnition(m)->setBackColor(v.EXT_GetIsReleased(i) != 0 ? vbRed : vbWindowBackground);
        picExtCutOff(m)->setBackColor(v.EXT_GetIsActivated(i) != 0 ? vbRed : vbWindowBackground);
        lblExtSerialNo(m)->setText(SerialText(v.EXT_GetSerialNum(i)));
        if (auto show = ModuleManActShow(v.EXT_GetManActLineState(i))) {
            ctlManAct(m)->SetValue(show->value);
            picManAct(m)->setBackColor(show->back);
        }
        ctlEnable(m)->SetValue(v.EXT_GetEnableInputState(i));
    }
}
