// The value and event logs of the two-module panels.
#include "plugins/common/panel_data_log.h"

#include "platform/clock.h"
#include "plugins/common/frm_log_data.h"

#include <QLabel>

namespace {

// The units of the eight value columns, after their legends in the logging window.
constexpr const char* kUnits[8] = {" [%/m]",     " [%/m]", " [%]",   " [%]",
                                   " [1/2/3/4]", " [°C]",  " [0/1]", " [0/1]"};

} // namespace

// There is one event state for each watched box plus two more for the main-alarm relays of both
// modules, which DataLogMessages appends after the lamps in that order.
PanelDataLog::PanelDataLog(QString productWord, std::span<const PanelLogLamp> lamps)
    : product_(std::move(productWord)), lamps_(lamps), events_(int(lamps.size()) + 2) {}

// The line goes out first. The window's writing mark shows only when the caller reports the line
// as taken. The window pointer is checked again because raising may have closed it.
bool PanelDataLog::raiseLine(const QPointer<frmLogData>& log, const QString& line, const QString& fileName,
                             const RaiseLine& raise) {
    if (!raise(line, fileName))
        return false;
    if (log)
        log->ShowWritingData();
    return true;
}

// windowThere is asked before each step because a line raised in the event step may close the
// device window. Each step calls view() afresh.
bool PanelDataLog::LogTelegram(double serial, const QPointer<frmLogData>& log, const Source& source) {
    if (log && log->LoggingOn()) {
        if (source.windowThere())
            DataLogMessages(serial, true, log, source.view(), source.raise);
        if (source.windowThere())
            DataLogValues(serial, log, source.view(), source.raise);
        return true;
    }
    // With logging off, only the idle step runs, and it just stops the event state. log may be
    // null here.
    if (source.windowThere())
        DataLogMessages(serial, false, log, source.view(), source.raise);
    return false;
}

void PanelDataLog::DataLogValues(double serial, frmLogData* window, const PanelLogView& v,
                                 const RaiseLine& raise) {
    const QPointer<frmLogData> log(window);
    if (!log)
        return; // the count stays: the next telegram tries again
    // The lambda writes all sixteen value labels and returns the shown texts: module 1's eight,
    // then module 2's eight only when twoModules is set. Module 2's labels are blanked otherwise.
    const auto rows = [&log, &v] {
        // The legends come from the window on every line: a language change shows at once.
        for (std::size_t k = 0; k < 8; ++k)
            log->lblValueLegend[k]->setText(v.legends[k] + QString::fromUtf8(kUnits[k]));
        QStringList values;
        for (std::size_t i = 0; i < 2; ++i) {
            const bool shown = i == 0 || v.twoModules;
            for (std::size_t k = 0; k < 8; ++k) {
                // Module i uses labels 8*i to 8*i+7. For example, module 2's temperature (k = 5)
                // is label 13.
                log->lblValue[8 * i + k]->setText(shown ? v.values[i][k] : QString());
                // The value is read back from the label, so the logged line holds exactly what the
                // window shows.
                if (shown)
                    values << log->lblValue[8 * i + k]->text();
            }
        }
        return values;
    };
    // counter_ lives across telegrams. DataLogValueStep uses it to decide whether this call writes
    // a line.
    DataLogValueStep(
        counter_, *log, product_, serial, rows,
        [&](const QString& line, const QString& fileName) { return raiseLine(log, line, fileName, raise); });
}

void PanelDataLog::DataLogMessages(double serial, bool active, frmLogData* window, const PanelLogView& v,
                                   const RaiseLine& raise) {
    const QPointer<frmLogData> log(window);
    // The file name is built from the current time before the active check, and the same name is
    // used for every line of this step.
    const QString fileName = EventLogFileName(product_, serial, platform::Now());
    // Stopping keeps the compared states, so a later run compares against them.
    if (!active) {
        events_.stop();
        return;
    }
    // If the start line is not taken, the step ends before any change line.
    if (events_.startDue() && !raiseLine(log, EventLogStartLine(platform::Now()), fileName, raise))
        return;

    // A view read for other boxes than this log watches counts as a fault of the caller: no lines.
    if (v.lampOn.size() != lamps_.size() || v.lampText.size() != lamps_.size() ||
        v.lampGroup.size() != lamps_.size())
        return;
    // Layout: the lamps in lamps_ order, then module 1's main alarm at index lamps and module 2's
    // at lamps + 1, which matches the size of events_.
    std::vector<bool> current(v.lampOn.begin(), v.lampOn.end());
    current.push_back(v.mainAlarm[0]);
    current.push_back(v.mainAlarm[1]);
    const int lamps = int(lamps_.size());
    for (const EventLogState::Change& c : events_.compare(current)) {
        const bool lamp = c.index < lamps;
        // With 19 lamps, change index 20 gives n = 1, which is module 2's main alarm.
        const std::size_t n = std::size_t(lamp ? c.index : c.index - lamps);
        const QString& group = lamp ? v.lampGroup[n] : v.mainAlarmGroup[n];
        const QString& item = lamp ? v.lampText[n] : v.mainAlarmText[n];
        // A refused line stops the remaining changes and also skips showing the file name.
        if (!raiseLine(log, EventLogChangeLine(platform::Now(), c.on, group, item), fileName, raise))
            return;
    }
    ShowEventLogName(log, fileName);
}

void ShowLoggingWindow(frmLogData& log, const QWidget& device, const QSize& inner,
                       const QString& deviceTitle) {
    log.setWindowTitle(QStringLiteral("Logging data... ") + deviceTitle);
    log.lblWindowIdentString->setText(QStringLiteral("1"));
    log.setWindowState(Qt::WindowNoState);
    // The frame size includes the title bar. With inner width 800 and own width 400, the window's
    // x is device.x() + 200.
    const QSize own = log.frameGeometry().size();
    log.move(device.x() + (inner.width() - own.width()) / 2,
             device.y() + (inner.height() - own.height()) / 2);
    log.show();
    log.raise();
    log.activateWindow();
}
