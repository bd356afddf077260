// The value and event logs of the Drelma plug-in. The plug-in only builds the lines and the file
// names; each line leaves through NotifyDataLog and the host appends it. The logging window shows
// what was written last.
#include "platform/clock.h"
#include "plugins/common/data_log.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/drelma/cls_drelma.h"
#include "plugins/drelma/frm_drelma.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The product word of the log file names.
const QString kProductWord = QStringLiteral("Almira");

// The events of the event log in the order they are compared: the message box whose yellow
// means "on", and the group heading (lblDMMeldungen or lblAPMeldungen) it is logged under.
struct EventItem {
    int box;
    bool boardGroup; // lblAPMeldungen(0), else lblDMMeldungen(module)
    int module;
};
constexpr EventItem kEventItems[] = {
    {600, false, 0}, {601, false, 1}, {602, true, 0},  {603, true, 0},  {605, true, 0},
    {612, false, 0}, {614, false, 1}, {613, false, 0}, {615, false, 1}, {32, false, 0},
    {33, false, 0},  {34, false, 0},  {35, false, 0},  {36, false, 0},  {72, false, 1},
    {73, false, 1},  {74, false, 1},  {75, false, 1},  {76, false, 1},
};
constexpr int kMessageItems = int(std::size(kEventItems));

// The number at the start of a text, as the serial label holds it ("" gives 0).
double leadingNumber(const QString& text) {
    QString digits;
    for (QChar c : text.trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        digits += c;
    }
    return digits.isEmpty() ? 0.0 : digits.toDouble();
}

} // namespace

int clsDrelma::EventLogItemCount() {
    return kMessageItems + 2; // the messages, then the main-alarm relays of both modules
}

void clsDrelma::WriteLogs() {
    frmDrelma* w = mfrmDrelma;
    if (!w)
        return;
    // The file names carry the serial number shown for module 1, also for module-2 lines.
    const double serial = leadingNumber(w->lblSerNr(0)->text());
    if (mfrmLogData && mfrmLogData->LoggingOn()) {
        DataLogMessages(serial, true);
        DataLogValues(serial);
    } else {
        DataLogMessages(serial, false);
        // Only a logger menu the plug-in offers comes back: the entries of a hidden menu stay
        // disabled, so nothing can start logging behind the technician's back.
        if (!w->mnuLogData->isEnabled() && w->mnuLogger->isEnabled()) {
            w->mnuLogData->setEnabled(true);
            w->mnuLogData->setChecked(false);
        }
    }
}

void clsDrelma::raiseLogLine(const QString& line, const QString& fileName) {
    emit NotifyDataLog(line, fileName);
    if (mfrmLogData)
        mfrmLogData->ShowWritingData();
}

void clsDrelma::DataLogValues(double serial) {
    frmDrelma* w = mfrmDrelma;
    frmLogData* log = mfrmLogData;
    if (!w || !log)
        return;
    if (mValueLogCounter.due(log->chkFastestIntervall->isChecked())) {
        const QDateTime now = platform::Now();
        const QString fileName = DataLogFileName(kProductWord, serial, now);
        const QString timeText = DataLogTimeText(now);
        log->lblLogDataLegend[1]->setText(fileName);
        log->lblDateAndTime->setText(timeText);
        log->lblDateAndTimeLegend->setText(QString());

        const QString legends[8] = {
            w->lblRauchpegelAnzeige(0)->text() + QStringLiteral(" [%/m]"),
            w->lblSW1_2(0)->text() + QStringLiteral(" [%/m]"),
            w->lblKammer(0)->text() + QStringLiteral(" [%]"),
            w->lblLuftstrom(0)->text() + QStringLiteral(" [%]"),
            w->lblSW5_6(0)->text() + QStringLiteral(" [1/2/3/4]"),
            w->lblTemperatur(0)->text() + QStringLiteral(" [°C]"),
            w->lblHA(0)->text() + QStringLiteral(" [0/1]"),
            w->lblStoerung(0)->text() + QStringLiteral(" [0/1]"),
        };
        for (int k = 0; k < 8; ++k)
            log->lblValueLegend[std::size_t(k)]->setText(legends[k]);

        const bool twoModules = mintModuleCount == 2;
        QStringList values;
        for (std::size_t i = 0; i < 2; ++i) {
            const QString module[8] = {mstrLogRauchpegel[i], mstrLogSensibilitaet[i], mstrLogZustand[i],
                                       mstrLogLuftstrom[i],  mstrLogLuftBereich[i],   mstrLogTemperatur[i],
                                       mstrLogRelaisHA[i],   mstrLogRelaisST[i]};
            const bool shown = i == 0 || twoModules;
            for (std::size_t k = 0; k < 8; ++k) {
                log->lblValue[8 * i + k]->setText(shown ? module[k] : QString());
                if (shown)
                    values << log->lblValue[8 * i + k]->text();
            }
        }
        raiseLogLine(DataLogValueLine(timeText, values), fileName);
    }
    mValueLogCounter.advance();
}

void clsDrelma::DataLogMessages(double serial, bool active) {
    const QString fileName = EventLogFileName(kProductWord, serial, platform::Now());
    if (!active) {
        mEventLogState.stop();
        return;
    }
    frmDrelma* w = mfrmDrelma;
    if (!w)
        return;
    if (mEventLogState.startDue())
        raiseLogLine(EventLogStartLine(platform::Now()), fileName);

    // The states as the window shows them: a yellow box is an active message; the relays from
    // the texts the telegram decoder keeps.
    std::vector<bool> current;
    for (const EventItem& e : kEventItems)
        current.push_back(w->picErrAkt(e.box)->BackColor() == vbYellow);
    current.push_back(mstrLogRelaisHA[0] == QLatin1String("1"));
    current.push_back(mstrLogRelaisHA[1] == QLatin1String("1"));

    for (const EventLogState::Change& c : mEventLogState.compare(current)) {
        if (!mfrmDrelma)
            return;
        QString group;
        QString item;
        if (c.index < kMessageItems) {
            const EventItem& e = kEventItems[c.index];
            group = e.boardGroup ? w->lblAPMeldungen(0)->text() : w->lblDMMeldungen(e.module)->text();
            item = w->lblErr(e.box)->text();
        } else {
            const int module = c.index - kMessageItems;
            group = w->lblDMMeldungen(module)->text();
            item = w->lblHA(module)->text();
        }
        raiseLogLine(EventLogChangeLine(platform::Now(), c.on, group, item), fileName);
    }
    if (mfrmLogData && mfrmLogData->LoggingOn())
        mfrmLogData->lblLogMessageLegend[1]->setText(fileName);
}
