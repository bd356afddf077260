// frmDisplay: the first parts of the display update (localisation values, device features,
// threshold marks) and the fault list it calls later.
#include "service/device_window/frm_display.h"

#include "controls/relay/ctl_relais.h"
#include "plugins/common/format_pattern.h"
#include "plugins/common/twips.h"
#include "service/base/globals.h"
#include "service/device_window/display_values.h"
#include "service/values/cls_quend_values.h"

#include <QLocale>
#include <cmath>

using namespace display;

namespace {

clsQuendValues& valueModel() {
    return *ValueModelOrNull();
}

// A caption that reads as a number above 0 (a learned transport time).
bool readsAboveZero(const QString& text) {
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    return ok && v > 0;
}

// A tab's state is set only when it changes: each set lays out and repaints the whole tab row.
void setTabShown(FormTabs* tabs, int index, bool visible) {
    if (tabs->isTabVisible(index) != visible)
        tabs->setTabVisible(index, visible);
}
void setTabOn(FormTabs* tabs, int index, bool enabled) {
    if (tabs->isTabEnabled(index) != enabled)
        tabs->setTabEnabled(index, enabled);
}

} // namespace

void frmDisplay::ShowLocalizationValues() {
    clsQuendValues& v = valueModel();
    LocalizationState& loc = Localization;
    // 1, 2: the flags and the learn indicators.
    loc.LearningActive = v.DET_GetLearningIsOn() != 0;
    loc.LocalizationActive = v.DET_GetLocIsActive() != 0;
    LedStateTable.LearnModeLedState = loc.LearningActive ? LED_ON : LED_OFF;
    LedStateTable.LocActiveLedState = loc.LocalizationActive ? LED_BLINK : LED_OFF;
    // 3: a run in progress locks the dialog.
    frmLocalizeLearn().setRunLock(loc.LocalizationActive);
    // 4: the device's five windows.
    const float min[5] = {v.DET_GetSuckTime1Min(), v.DET_GetSuckTime2Min(), v.DET_GetSuckTime3Min(),
                          v.DET_GetSuckTime4Min(), v.DET_GetSuckTime5Min()};
    const float max[5] = {v.DET_GetSuckTime1Max(), v.DET_GetSuckTime2Max(), v.DET_GetSuckTime3Max(),
                          v.DET_GetSuckTime4Max(), v.DET_GetSuckTime5Max()};
    for (std::size_t h = 0; h < 5; ++h) {
        loc.LocSuckTimeMin[h] = std::int32_t(std::nearbyint(min[h]));
        loc.LocSuckTimeMax[h] = std::int32_t(std::nearbyint(max[h]));
    }
    // 5, 6: the transport times and the number of holes.
    const TransportTimes times = WorkBackTransportTimes(loc.LocSuckTimeMin, loc.LocSuckTimeMax);
    for (int k = 0; k < 5; ++k)
        lblLocTime(k)->setText(times.texts[std::size_t(k)]);
    lblLocNumberOfHoles->setText(QString::number(times.numberOfHoles));
    // 7: the blow values.
    lblBlowTime->setText(PlainText(v.DET_GetBlowTime()));
    lblSuckFanVoltage->setText(FormatPattern(v.DET_GetSuckFanLocVoltage() / 1000, u"#0.0"));
    lblBlowFanVoltage->setText(FormatPattern(v.DET_GetBlowFanVoltage() / 1000, u"#0.0"));
    // 8: a learning run, in the dialog. What it cannot read ends this part only.
    SuperviseLearning(loc, v.DET_GetFirePlaceSuckTime(), frmLocalizeLearn());
}

void frmDisplay::ShowDeviceFeatures() {
    clsQuendValues& v = valueModel();
    display::DeviceFeatures& f = DeviceFeatures;
    auto show = [](QWidget* w, bool on) { w->setVisible(on); };
    auto showRelayRow = [this](int row, bool on) {
        lblRelais(row)->setVisible(on);
        for (int n = 1; n <= 5; ++n)
            chkRelay(n)(row)->setVisible(on);
    };

    // 1: the flags.
    ReadDeviceFlags(v, f);
    // 2: air flow.
    show(lblTemperatureLegend(0), !f.HasFlow);
    show(lblTemperatureLegend(1), f.HasFlow);
    for (QWidget* w : {static_cast<QWidget*>(lblAirflowMeterPerSecond), static_cast<QWidget*>(fraAirFlow),
                       static_cast<QWidget*>(fraHasAirFlow(0)), static_cast<QWidget*>(fraHasAirFlow(2))})
        show(w, f.HasFlow);
    show(fraHasAirFlow(1), f.HasDynFlow);
    // 3: Delvari.
    for (int d = 0; d < 2; ++d)
        show(fraHasDelvari(d), f.HasDelvari[std::size_t(d)]);
    // 4: localisation; a hole without a learned time gets no relay row.
    show(fraFirePlace, f.HasSingleHoleDetection);
    show(fraHasLocalization, f.HasSingleHoleDetection);
    show(fraAlarmAfterLoc, f.HasSingleHoleDetection);
    for (int r = 4; r <= 8; ++r)
        showRelayRow(r, f.HasSingleHoleDetection && readsAboveZero(lblLocTime(r - 4)->text()));
    setTabShown(tabDisplay, 5, f.HasSingleHoleDetection);
    setTabOn(tabDisplay, 5, f.HasSingleHoleDetection);
    // 5: temperature sensors.
    for (int s = 0; s < 5; ++s) {
        const bool has = f.HasNTC[std::size_t(s)];
        show(lblSensorTempLegend(s), has);
        show(lblSensorTemp(s), has);
        showRelayRow(9 + s, has);
        show(fraSensorTemp(2 + s), has);
    }
    show(fraSensorTemp(0), f.AnyNTC);
    show(fraSensorTemp(1), f.AnyNTC);
    // 6: battery and mains.
    for (int i = 2; i <= 3; ++i) {
        show(picDisplay(i), f.HasBattery);
        show(lblDisplayLegend(i), f.HasBattery);
    }
    // 7: the second detector module.
    show(picFireAlarm(3), f.HasTwoDetectors);
    show(lblFireAlarmLegend(3), f.HasTwoDetectors);
    show(imgFireAlarm(3), f.HasTwoDetectors);
    show(fraSmokeLevel(1), f.HasTwoDetectors);
    show(fraChamber(1), f.HasTwoDetectors);
    show(fraErr(2), f.HasTwoDetectors);
    show(fraDetectorSettings(1), f.HasTwoDetectors);
    frmLocalizeLearn().setSmokeLevelShown(1, f.HasTwoDetectors);
    // 8: module 2's pre-alarm.
    const bool secondPreAlarm = f.HasPreAlarmDisplay && f.HasTwoDetectors;
    show(picActionAlarm(3), secondPreAlarm);
    show(imgActionAlarm(3), secondPreAlarm);
    show(lblActionAlarmLegend(3), secondPreAlarm);
    // 9: the alarm rows of the relay matrix (rows 0, 14 and 15 always stay).
    show(fraRelaySettings, f.HasProgRel);
    showRelayRow(1, f.HasTwoDetectors);
    showRelayRow(3, secondPreAlarm);
    showRelayRow(2, f.HasPreAlarmDisplay);
    // 10: module 1's pre-alarm and the thresholds.
    show(picActionAlarm(2), f.HasPreAlarmDisplay);
    show(imgActionAlarm(2), f.HasPreAlarmDisplay);
    show(lblActionAlarmLegend(2), f.HasPreAlarmDisplay);
    for (int d = 0; d < 2; ++d) {
        show(fraActionAlarm(d), f.HasPreAlarmDisplay);
        show(fraPreAlarmThreshold(d), f.HasPreAlarmDisplay);
    }
    show(lblSerialNo2(0), false);
    // 11: fitted modules; a tab without one is disabled but stays.
    bool present[2] = {false, false};
    for (int m = 0; m < 10; ++m) {
        if (v.EXT_GetSerialNum(std::int16_t(m)) == 0) {
            show(fraExtStatus(m), false);
        } else {
            show(fraExtStatus(m), true);
            present[m <= 4 ? 0 : 1] = true;
        }
    }
    setTabOn(tabDisplay, 6, present[0]);
    setTabOn(tabDisplay, 7, present[1]);
    // 12: each module's equipment and type.
    for (int m = 0; m < 10; ++m) {
        const auto i = std::int16_t(m);
        const bool ignition = v.EXT_GetHasIgnition(i) != 0;
        show(picExtIgnition(m), ignition);
        show(lblExtIgnitionLegend(m), ignition);
        const bool cutOff = v.EXT_GetHasCutOffRelay(i) != 0;
        show(picExtCutOff(m), cutOff);
        show(lblExtCutOffLegend(m), cutOff);
        const bool manAct = v.EXT_GetHasManualActivationLine(i) != 0;
        f.ExtHasManualActivationLine[std::size_t(m)] = manAct;
        show(PlaceOf(ctlManAct(m)), manAct);
        show(picManAct(m), manAct);
        show(lblManActLegend(m), manAct);
        const bool enable = v.EXT_GetHasEnableInput(i) != 0;
        show(PlaceOf(ctlEnable(m)), enable);
        show(lblEnableLegend(m), enable);
        const bool internal = IsInternalModule(v.EXT_GetParameterID(i));
        f.ExtIsInternal[std::size_t(m)] = internal;
        show(cmdExtinguisherIdent(m), !internal);
        show(lblExtinguishIsIntern(m), internal);
    }
    // 13: the relay tab.
    show(fraRelayState(0), f.HasProgRel);
    show(fraRelaySettings, f.HasProgRel);
    setTabOn(tabDisplay, 4, f.HasProgRel || f.AnyNTC);
}

void frmDisplay::PlaceAlarmThresholdMarks() {
    clsQuendValues& v = valueModel();
    for (int d = 0; d < 2; ++d) {
        const auto i = std::int16_t(d);
        FormFrame* fire = fraFireAlarm(d);
        fire->move(fire->x(), TwipsToPixels(ThresholdMarkTop(v.DET_GetAlarmThreshold(i))));
        FormFrame* action = fraActionAlarm(d);
        action->move(action->x(), TwipsToPixels(ThresholdMarkTop(v.DET_GetPreAlarmThreshold(i))));
    }
}

void frmDisplay::ShowFaults() {
    const auto lamps = ReadFaultLamps(valueModel());
    for (int i = 0; i < kFaultLampCount; ++i) {
        const FaultLamp& lamp = lamps[std::size_t(i)];
        FormPicture* picture = picErr(i);
        // A new back colour also clears the circle of an earlier refresh.
        picture->setBackColor(lamp.active ? vbYellow : vbWindowBackground);
        if (lamp.saved && !lamp.active)
            picture->DrawDot();
        picture->setVisible(lamp.valid);
        lblErr(i)->setVisible(lamp.valid);
    }
}
