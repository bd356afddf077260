// clsOstrel::BuildProtocol: the service report from what the device window shows now.
#include "plugins/ostrel/cls_ostrel.h"

#include "platform/date_text.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_report.h"
#include "plugins/ostrel/window/frm_ostrel.h"

#include <QCheckBox>

namespace {

// Joins the label texts with single spaces, so "12" and "%" give "12 %". An empty unit leaves a
// trailing space.
QString joined(std::initializer_list<const QLabel*> labels) {
    QStringList parts;
    for (const QLabel* l : labels)
        parts << l->text();
    return parts.join(QLatin1Char(' '));
}

} // namespace

void clsOstrel::BuildProtocol() {
    if (!mfrmOstrel)
        return;

    // The two comment lines; closing the dialog by its close box gives empty lines.
    ostrel::OstrelReportTexts x;
    // Stops if the comment dialog is refused. mfrmOstrel is checked again after the dialog
    // returns.
    if (!AskProtocolComments(ostrel::kReportWidth, x.comment1, x.comment2) || !mfrmOstrel)
        return;

    // The page shows the window as it is now that the dialog has closed.
    const frmOstrel* w = mfrmOstrel;
    // Before the first telegram every block reads zeros.
    const clsOstrelValues none;
    const clsOstrelValues& values = mclsValues ? *mclsValues : none;
    // Maps a checkbox to the mstrOn or mstrOff text.
    auto on = [this](const QCheckBox* box) { return box->isChecked() ? mstrOn : mstrOff; };

    x.timeStamp = platform::GeneralDateText(mdatTelegram);
    x.title = mstrDeviceTitle;
    // Takes the captions of the first four tabs, including a hidden localisation tab.
    for (int t = 0; t < 4; ++t)
        x.tabs[std::size_t(t)] = w->tabDisplay->tabText(t);
    x.softwareNo0 = {w->lblSoftwareNoLegend(0)->text(), w->lblSoftwareNo(0)->text()};
    x.serialNo = {w->lblSerialNoLegend(0)->text(), w->lblSerialNo(0)->text()};
    // Visibility comes from the hidden flag set in UpdateDisplay, not from the device values.
    x.softwareNo1Visible = !w->lblSoftwareNo(1)->isHidden();
    x.softwareNo1 = {w->lblSoftwareNoLegend(1)->text(), w->lblSoftwareNo(1)->text()};

    // Any nonzero value counts as the feature being present.
    x.hasFlow = values.GetHasFlow() != 0;
    x.hasDynFlow = values.GetHasDynFlow() != 0;
    x.hasSingleHole = values.GetHasSingleHoleDetection() != 0;
    x.hasDelvari = values.GetHasDelvari() != 0;
    x.hasFanSupply = values.cpu_HasFanSupply() != 0;
    // These two follow the frames as ShowFeatureFrames left them.
    x.preAlarmVisible = !w->fraPreAlarmThreshold->isHidden();
    x.alarmAfterLocVisible = !w->fraAlarmAfterLoc->isHidden();

    x.sensitivity = {w->lblSensitivityLegend->text(), joined({w->lblSensitivity, w->lblSensitivityUnit})};
    x.alarmDelay = {w->lblAlarmDelayLegend->text(), joined({w->lblAlarmDelay, w->lblAlarmDelayUnit})};
    x.airFlowRange = {w->lblAirFlowRangeLegend->text(), joined({w->lblAirFlowRange, w->lblAirFlowRangeUnit})};
    // Minutes and seconds form one entry, for example "2 min 30 s".
    x.faultDelay = {w->lblFaultDelayLegend->text(),
                    joined({w->lblFaultDelayMinutes, w->lblFaultDelayMinutesUnit, w->lblFaultDelaySeconds,
                            w->lblFaultDelaySecondsUnit})};
    x.preAlarmThreshold = {w->lblPreAlarmThresholdLegend->text(),
                           joined({w->lblPreAlarmThreshold, w->lblPreAlarmThresholdUnit})};
    x.faultStore = {w->lblFaultStoreLegend->text(), on(w->chkFaultStore(0))};
    x.dynamicAirflow = {w->lblDynamicAirflowLegend->text(), on(w->chkDynamicAirflow(0))};
    x.localization = {w->lblLocalizationLegend->text(), on(w->chkLocalization(0))};
    x.delvari = {w->lblDelvariLegend->text(), on(w->chkDelvari(0))};
    x.alarmAfterLoc = {w->lblAlarmAfterLocLegend->text(), on(w->chkAlarmAfterLoc(0))};
    x.altitude = {w->lblAltitudeLegend->text(), joined({w->lblAltitude, w->lblAltitudeUnit})};
    x.airPressure = {w->lblAirPressureLegend->text(), joined({w->lblAirPressure, w->lblAirPressureUnit})};
    x.fanVoltageNormal = {w->lblFanVoltageNormalLegend->text(),
                          joined({w->lblFanVoltageNormal, w->lblFanVoltageNormalUnit})};

    x.relayLegend = w->lblRelayLegend->text();
    x.fireAlarmLegend = w->lblFireAlarmLegend->text();
    x.faultLegend = w->lblFaultLegend->text();
    // The relay states come from the values, which default to zeros when none have arrived, not
    // from the relay label colours.
    x.alarmRelState = int(values.io_GetAlarmRelState());
    x.failRelState = int(values.io_GetFailRelState());

    // Copies the stored fire place LED states, not the colours currently painted.
    for (std::size_t i = 0; i < 5; ++i)
        x.firePlaceLED[i] = mlngFirePlaceLED[i];
    x.locNumberOfHoles = {w->lblLocNumberOfHolesLegend->text(), w->lblLocNumberOfHoles->text()};
    x.blowTime = {w->lblBlowTimeLegend->text(), joined({w->lblBlowTime, w->lblBlowTimeUnit})};
    x.blowFanVoltage = {w->lblBlowFanVoltageLegend->text(),
                        joined({w->lblBlowFanVoltage, w->lblBlowFanVoltageUnit})};
    x.suckFanVoltage = {w->lblSuckFanVoltageLegend->text(),
                        joined({w->lblSuckFanVoltage, w->lblSuckFanVoltageUnit})};
    for (int i = 0; i < 5; ++i)
        x.locTimes[std::size_t(i)] = w->lblLocTime(i)->text() + w->lblLocTimeUnit(i)->text();

    x.smokeLevel = {w->lblSmokeLevelLegend->text(), w->lblSmokeLevel->text()};
    // The air speed is appended in parentheses after two spaces.
    x.airFlow = {w->lblAirFlowLegend->text(), w->lblAirFlow->text() + QStringLiteral("  (") +
                                                  w->lblAirflowMeterPerSecond->text() + QStringLiteral(")")};
    x.chamber = {w->lblChamberLegend->text(), w->lblChamber->text()};
    // Always uses temperature legend 0, even when ShowFeatureFrames shows legend 1 instead.
    x.temperature = {w->lblTemperatureLegend(0)->text(), w->lblTemperature->text()};
    x.legend0 = w->lblLegend(0)->text();
    x.legend1 = w->lblLegend(1)->text();
    for (int i = 0; i < 10; ++i) {
        ostrel::OstrelReportLamp& lamp = x.lamps[std::size_t(i)];
        lamp.visible = !w->lblErr(i)->isHidden();
        // Pending is read from the yellow background ShowMessageLamps paints. Stored comes from
        // its flags, since a dot on a yellow lamp is not drawn.
        lamp.pending = w->picErr(i)->BackColor() == vbYellow;
        lamp.stored = mblnErrStored[std::size_t(i)];
        lamp.text = w->lblErr(i)->text();
    }

    ShowProtocolPage(ostrel::BuildReportPage(x).text());
}
