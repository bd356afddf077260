// clsOstrel: the event and data logs and the opening of the logging window. The plug-in only
// builds the lines and the file names; each line leaves through NotifyDataLog and the host
// appends it. The logger menu stays hidden, so in the suite only tests open the window.
#include "plugins/ostrel/cls_ostrel.h"

#include "controls/gauge/ctl_pelgor.h"
#include "platform/clock.h"
#include "plugins/common/byte_conversions.h"
#include "plugins/common/format_pattern.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/window/frm_ostrel.h"

#include <QCheckBox>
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
    emit NotifyDataLog(line, fileName);
    if (mfrmLogData)
        mfrmLogData->ShowWritingData();
}

void clsOstrel::DataLogMessages(double dblSerialNo, bool blnActive) {
    const QString fileName = EventLogFileName(kProductWord, dblSerialNo, platform::Now());
    if (!blnActive) {
        mLampLogState.stop();
        return;
    }
    frmOstrel* w = mfrmOstrel;
    if (!w || !mclsValues)
        return;
    // Every logging period starts with all lamps off, so the active ones are logged again.
    if (!mLampLogState.started()) {
        mLampLogState = EventLogState(10);
        mLampLogState.startDue();
        raiseLogLine(EventLogStartLine(platform::Now()), fileName);
    }
    const std::vector<bool> lamps(mblnErrState.begin(), mblnErrState.end());
    for (const EventLogState::Change& c : mLampLogState.compare(lamps)) {
        // A lamp the device does not report is never logged.
        if (mfrmOstrel && !w->picErr(c.index)->isHidden())
            raiseLogLine(EventLogChangeLine(platform::Now(), c.on, w->lblErr(c.index)->text()), fileName);
    }
    if (!mfrmOstrel || !mclsValues)
        return;
    // The alarm relay as last logged is kept across logging periods.
    const std::int16_t alarmRel = mclsValues->io_GetAlarmRelState() != 0 ? 1 : 0;
    if (alarmRel != intLastAlarmRel) {
        raiseLogLine(EventLogChangeLine(platform::Now(), alarmRel == 1, w->lblFireAlarmLegend->text()),
                     fileName);
    }
    intLastAlarmRel = alarmRel;
    if (mfrmLogData && mfrmLogData->LoggingOn())
        mfrmLogData->lblLogMessageLegend[1]->setText(fileName);
}

void clsOstrel::DataLogValues(double dblSerialNo) {
    frmOstrel* w = mfrmOstrel;
    frmLogData* log = mfrmLogData;
    if (!w || !log || !mclsValues)
        return;
    const clsOstrelValues& v = *mclsValues;
    const std::optional<float> flow = v.FL_GetCorrValue();
    const std::optional<float> temperature = v.TEM_GetTemperature();
    if (mLogCycle.due(log->chkFastestIntervall->isChecked())) {
        // One reading of the clock for the file name and the time column.
        const QDateTime now = platform::Now();
        const QString fileName = DataLogFileName(kProductWord, dblSerialNo, now);
        const QString timeText = DataLogTimeText(now);
        log->lblLogDataLegend[1]->setText(fileName);
        log->lblDateAndTime->setText(timeText);
        log->lblDateAndTimeLegend->setText(QString());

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
        QStringList line;
        for (std::size_t k = 0; k < 9; ++k) {
            log->lblValueLegend[k]->setText(legends[k]);
            log->lblValue[k]->setText(values[k]);
            log->lblValueUnit[k]->setText(units[k]);
        }
        for (std::size_t k = 0; k < 9; ++k)
            line << log->lblValue[k]->text();
        raiseLogLine(DataLogValueLine(timeText, line), fileName);
    }
    mLogCycle.advance();
}
