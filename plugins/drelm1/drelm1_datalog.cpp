// The value and event logs of the Drelm1 plug-in. The plug-in only builds the lines and the file
// names; each line leaves through NotifyDataLog and the host appends it. The logging window shows
// what was written last, with a unit beside each value.
#include "platform/clock.h"
#include "plugins/common/data_log.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/frm_drelm1x.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The product word of the log file names.
const QString kProductWord = QStringLiteral("Almira");

} // namespace

void clsDrelm1x::raiseLogLine(const QString& line, const QString& fileName) {
    emit NotifyDataLog(line, fileName);
    if (mfrmLogData)
        mfrmLogData->ShowWritingData();
}

void clsDrelm1x::DataLogMessages(double dblSerialNo, bool blnActive) {
    const QString fileName = EventLogFileName(kProductWord, dblSerialNo, platform::Now());
    if (!blnActive) {
        mGroupLogState.stop();
        return;
    }
    frmDrelm1x* w = mfrmDrelm1x;
    if (!w)
        return;
    // Every logging period starts with all five groups off, so the active ones are logged again;
    // the main alarm keeps what it was.
    if (!mGroupLogState.started()) {
        mGroupLogState = EventLogState(5);
        mGroupLogState.startDue();
        raiseLogLine(EventLogStartLine(platform::Now()), fileName);
    }
    const std::vector<bool> groups(mblnMeldung.begin(), mblnMeldung.begin() + 5);
    for (const EventLogState::Change& c : mGroupLogState.compare(groups)) {
        if (!mfrmDrelm1x)
            return;
        if (w->picCErrAkt(c.index)->isVisibleTo(w->fraFehler))
            raiseLogLine(EventLogChangeLine(platform::Now(), c.on, w->lblCErr(c.index)->text()), fileName);
    }
    const bool ha = mstrLogHA == QLatin1String("1");
    if (ha != mblnLogHA && mfrmDrelm1x) {
        raiseLogLine(EventLogChangeLine(platform::Now(), ha, w->lblHA->text()), fileName);
        mblnLogHA = ha;
    }
    if (mfrmLogData && mfrmLogData->LoggingOn())
        mfrmLogData->lblLogMessageLegend[1]->setText(fileName);
}

void clsDrelm1x::DataLogValues(double dblSerialNo) {
    frmDrelm1x* w = mfrmDrelm1x;
    frmLogData* log = mfrmLogData;
    if (!w || !log)
        return;
    if (mValueLogCounter.due(log->chkFastestIntervall->isChecked())) {
        // One reading of the clock for the file name and the time column.
        const QDateTime now = platform::Now();
        const QString fileName = DataLogFileName(kProductWord, dblSerialNo, now);
        const QString timeText = DataLogTimeText(now);
        log->lblLogDataLegend[1]->setText(fileName);
        log->lblDateAndTime->setText(timeText);
        log->lblDateAndTimeLegend->setText(QString());

        // The columns: the window's caption, the value in %/m or degrees Celsius, the unit.
        const QString legends[8] = {w->lblRauchpegelAnzeige->text(),
                                    w->lblSW1_2->text(),
                                    w->lblKammer->text(),
                                    w->lblLuftstrom->text(),
                                    w->lblSW5_6->text(),
                                    w->lblTemperatur(0)->text(),
                                    w->lblHA->text(),
                                    w->lblStoerung->text()};
        static const char* const units[8] = {"%/m", "%/m", "%", "%", "1/2/3/4", "°C", "0/1", "0/1"};
        const std::array<QString, 8> values = LogColumns();
        QStringList line;
        for (std::size_t k = 0; k < 8; ++k) {
            log->lblValueLegend[k]->setText(legends[k]);
            log->lblValue[k]->setText(values[k]);
            if (log->lblValueUnit[k])
                log->lblValueUnit[k]->setText(QString::fromUtf8(units[k]));
            line << log->lblValue[k]->text();
        }
        raiseLogLine(DataLogValueLine(timeText, line), fileName);
    }
    mValueLogCounter.advance();
}
