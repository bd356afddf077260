// The logging steps every family takes alike.
#include "plugins/common/data_log_steps.h"

#include "platform/clock.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/contract/plugin_contract.h"

#include <QCheckBox>
#include <QLabel>

void RaiseLogLine(DisplayPlugin& plugin, const QPointer<frmLogData>& log, const QString& line,
                  const QString& fileName) {
    // The signal is emitted first and the QPointer is tested afterwards, so a window deleted
    // meanwhile is not touched.
    emit plugin.NotifyDataLog(line, fileName);
    if (log)
        log->ShowWritingData();
}

void ShowEventLogName(frmLogData* log, const QString& fileName) {
    if (log && log->LoggingOn())
        log->lblLogMessageLegend[1]->setText(fileName);
}

bool DataLogValueStep(ValueLogCounter& counter, frmLogData& log, const QString& product, double serial,
                      const std::function<QStringList()>& fillRows, const LogLineRaise& raise) {
    // With the fastest-interval box checked every telegram is due; otherwise only a zero count is.
    if (counter.due(log.chkFastestIntervall->isChecked())) {
        // One reading of the clock for the file name and the time column.
        const QDateTime now = platform::Now();
        const QString fileName = DataLogFileName(product, serial, now);
        const QString timeText = DataLogTimeText(now);
        log.lblLogDataLegend[1]->setText(fileName);
        log.lblDateAndTime->setText(timeText);
        log.lblDateAndTimeLegend->setText(QString());
        // fillRows runs only when a line is due, after the window shows the name and time; a false
        // raise returns before advance, so the count stays unchanged.
        if (!raise(DataLogValueLine(timeText, fillRows()), fileName))
            return false;
    }
    counter.advance();
    return true;
}

QStringList ShowLogRows(frmLogData& log, std::span<const QString> legends, std::span<const QString> values,
                        std::span<const QString> units) {
    QStringList shown;
    // Stops at the shortest of the three spans; each index must exist in the window's label
    // arrays.
    for (std::size_t k = 0; k < legends.size() && k < values.size() && k < units.size(); ++k) {
        log.lblValueLegend[k]->setText(legends[k]);
        log.lblValue[k]->setText(values[k]);
        if (log.lblValueUnit[k])
            log.lblValueUnit[k]->setText(units[k]);
        // Reads the label's text back, so the logged value is exactly what the window displays.
        shown << log.lblValue[k]->text();
    }
    return shown;
}

std::optional<QString> LogItemEvents(EventLogState& state, const QString& product, double serial, bool active,
                                     const ItemEventSource& items) {
    // The name is built before the active test, from its own call to platform::Now; the start and
    // change lines each read the clock again.
    const QString fileName = EventLogFileName(product, serial, platform::Now());
    if (!active) {
        // stop only makes the start line due again; the next period's restartDue clears the kept
        // states.
        state.stop();
        return std::nullopt;
    }
    if (!items.windowThere())
        return std::nullopt;
    if (state.restartDue())
        items.raise(EventLogStartLine(platform::Now()), fileName);
    for (const EventLogState::Change& c : state.compare(items.states())) {
        // A raised line may have closed the device window.
        if (!items.windowThere())
            return std::nullopt;
        if (items.shown(c.index))
            items.raise(EventLogChangeLine(platform::Now(), c.on, items.text(c.index)), fileName);
    }
    return fileName;
}
