// clsOstrel: the event and data logs and the opening of the logging window. The plug-in only
// builds the lines and the file names; each line leaves through NotifyDataLog and the host
// appends it. The logger menu stays hidden, so in the suite only tests open the window.
#include "plugins/ostrel/cls_ostrel.h"

#include "controls/gauge/ctl_pelgor.h"
#include "platform/clock.h"
#include "plugins/common/byte_conversions.h"
#include "plugins/common/data_log_steps.h"
#include "plugins/common/format_pattern.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/window/frm_ostrel.h"

#include <QLabel>

namespace {

// The product word of the log file names.
const QString kProductWord = QStringLiteral("Mirdan");
const QString kProductName = QStringLiteral("VESTRA MIRDAN");

// A value written as a plain decimal number (a byte, a relay state).
QString decimalText(float value) {
    return QString::number(double(value), 'g', 7);
}

} // namespace

void clsOstrel::mfrmOstrel_NotifyShowLogData() {
    frmOstrel* w = mfrmOstrel;
    frmLogData* log = mfrmLogData;
    if (!w || !log)
        return;
    log->setWindowTitle(QStringLiteral("Logging data... ") + kProductName);
    log->lblWindowIdentString->setText(QStringLiteral("1"));
    log->setWindowState(log->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    log->move(w->x() + (w->width() - log->frameGeometry().width()) / 2,
              w->y() + (w->height() - log->frameGeometry().height()) / 2);
    log->show();
    log->raise();
    // Opened once only; the decoder enables the entry again once logging is off.
    w->mnuLogData->setEnabled(false);
}

void clsOstrel::raiseLogLine(const QString& line, const QString& fileName) {
    RaiseLogLine(*this, mfrmLogData, line, fileName);
}

void clsOstrel::DataLogMessages(double dblSerialNo, bool blnActive) {
    // Every logging period starts with all lamps off, so the active ones are logged again.
    ItemEventSource lamps;
    lamps.windowThere = [this] { return mfrmOstrel && mclsValues; };
    lamps.states = [this] { return std::vector<bool>(mblnErrState.begin(), mblnErrState.end()); };
    // A lamp the device does not report is never logged.
    lamps.shown = [this](int i) { return !mfrmOstrel->picErr(i)->isHidden(); };
    lamps.text = [this](int i) { return mfrmOstrel->lblErr(i)->text(); };
    lamps.raise = [this](const QString& line, const QString& fileName) { raiseLogLine(line, fileName); };
    const std::optional<QString> fileName =
        LogItemEvents(mLampLogState, kProductWord, dblSerialNo, blnActive, lamps);
    if (!fileName || !mfrmOstrel || !mclsValues)
        return;
    // The alarm relay as last logged is kept across logging periods.
    const std::int16_t alarmRel = mclsValues->io_GetAlarmRelState() != 0 ? 1 : 0;
    if (alarmRel != intLastAlarmRel) {
        raiseLogLine(
            EventLogChangeLine(platform::Now(), alarmRel == 1, mfrmOstrel->lblFireAlarmLegend->text()),
            *fileName);
    }
    intLastAlarmRel = alarmRel;
    ShowEventLogName(mfrmLogData, *fileName);
}

void clsOstrel::DataLogValues(double dblSerialNo) {
    frmOstrel* w = mfrmOstrel;
    frmLogData* log = mfrmLogData;
    if (!w || !log || !mclsValues)
        return;
    const auto rows = [w, log, &v = *mclsValues] {
        const std::optional<float> flow = v.FL_GetCorrValue();
        const std::optional<float> temperature = v.TEM_GetTemperature();
        const float sensitivity = v.GetSmokeValue10SetPoint() / 1000.0f;
        const float smoke = sensitivity / 100.0f * v.LOC_GetSmokeValueRatio();
        const QString legends[9] = {
            w->lblSmokeLevelLegend->text(),     w->lblSensitivityLegend->text(),  w->lblChamberLegend->text(),
            w->lblAirFlowLegend->text(),        w->lblAirFlowRangeLegend->text(), w->lblAirFlowLegend->text(),
            w->lblTemperatureLegend(0)->text(), w->lblFireAlarmLegend->text(),    w->lblFaultLegend->text()};
        // The temperature is always in degrees Celsius, whatever the window shows. A value the
        // device sent without a value, and the gauge greyed for one, write "#" in their column.
        const auto number = [](std::optional<float> value, const char16_t* pattern) {
            return value ? FormatPattern(*value, pattern) : NotReadableText();
        };
        const QString values[9] = {FormatPattern(smoke, u"#0.000"),
                                   FormatPattern(sensitivity, u"#0.000"),
                                   FormatPattern(w->ctlChamber->AzWert() / 100.0f, u"#0"),
                                   w->ctlAirFlow->Enabled()
                                       ? FormatPattern(w->ctlAirFlow->AzWert() / 100.0f, u"#0")
                                       : NotReadableText(),
                                   decimalText(v.GetStaticFlowDevSetPoint()),
                                   number(flow, u"#0.00"),
                                   number(temperature, u"#0.0"),
                                   decimalText(v.io_GetAlarmRelState()),
                                   v.io_GetFailRelState() == 1 ? QStringLiteral("0") : QStringLiteral("1")};
        const QString sensitivityUnit = w->lblSensitivityUnit->text();
        const QString flowUnit = w->lblAirFlowRangeUnit->text();
        const QString units[9] = {sensitivityUnit,
                                  sensitivityUnit,
                                  QStringLiteral("%"),
                                  flowUnit,
                                  flowUnit,
                                  QStringLiteral("m/s"),
                                  QStringLiteral("°C"),
                                  QStringLiteral("0/1"),
                                  QStringLiteral("0/1")};
        return ShowLogRows(*log, legends, values, units);
    };
    DataLogValueStep(mLogCycle, *log, kProductWord, dblSerialNo, rows,
                     [this](const QString& line, const QString& fileName) {
                         raiseLogLine(line, fileName);
                         return true;
                     });
}
