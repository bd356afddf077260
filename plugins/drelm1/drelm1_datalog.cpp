// The value and event logs of the Drelm1 plug-in. The plug-in only builds the lines and the file
// names; each line leaves through NotifyDataLog and the host appends it. The logging window shows
// what was written last, with a unit beside each value.
#include "platform/clock.h"
#include "plugins/common/data_log_steps.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/frm_drelm1x.h"

#include <QLabel>

namespace {

// The product word of the log file names.
const QString kProductWord = QStringLiteral("Almira");

} // namespace

void clsDrelm1x::raiseLogLine(const QString& line, const QString& fileName) {
    RaiseLogLine(*this, mfrmLogData, line, fileName);
}

void clsDrelm1x::DataLogMessages(double dblSerialNo, bool blnActive) {
    // Every logging period starts with all five groups off, so the active ones are logged again;
    // the main alarm keeps what it was.
    ItemEventSource groups;
    groups.windowThere = [this] { return !mfrmDrelm1x.isNull(); };
    groups.states = [this] { return std::vector<bool>(mblnMeldung.begin(), mblnMeldung.begin() + 5); };
    groups.shown = [this](int g) { return mfrmDrelm1x->picCErrAkt(g)->isVisibleTo(mfrmDrelm1x->fraFehler); };
    groups.text = [this](int g) { return mfrmDrelm1x->lblCErr(g)->text(); };
    groups.raise = [this](const QString& line, const QString& fileName) { raiseLogLine(line, fileName); };
    const std::optional<QString> fileName =
        LogItemEvents(mGroupLogState, kProductWord, dblSerialNo, blnActive, groups);
    if (!fileName)
        return;
    const bool ha = mstrLogHA == QLatin1String("1");
    if (ha != mblnLogHA && mfrmDrelm1x) {
        raiseLogLine(EventLogChangeLine(platform::Now(), ha, mfrmDrelm1x->lblHA->text()), *fileName);
        mblnLogHA = ha;
    }
    ShowEventLogName(mfrmLogData, *fileName);
}

void clsDrelm1x::DataLogValues(double dblSerialNo) {
    frmDrelm1x* w = mfrmDrelm1x;
    frmLogData* log = mfrmLogData;
    if (!w || !log)
        return;
    // The columns: the window's caption, the value in %/m or degrees Celsius, the unit.
    const auto rows = [w, log, this] {
        const QString legends[8] = {w->lblRauchpegelAnzeige->text(),
                                    w->lblSW1_2->text(),
                                    w->lblKammer->text(),
                                    w->lblLuftstrom->text(),
                                    w->lblSW5_6->text(),
                                    w->lblTemperatur(0)->text(),
                                    w->lblHA->text(),
                                    w->lblStoerung->text()};
        static const QString units[8] = {
            QStringLiteral("%/m"),     QStringLiteral("%/m"), QStringLiteral("%"),   QStringLiteral("%"),
            QStringLiteral("1/2/3/4"), QStringLiteral("°C"),  QStringLiteral("0/1"), QStringLiteral("0/1")};
        return ShowLogRows(*log, legends, LogColumns(), units);
    };
    DataLogValueStep(mValueLogCounter, *log, kProductWord, dblSerialNo, rows,
                     [this](const QString& line, const QString& fileName) {
                         raiseLogLine(line, fileName);
                         return true;
                     });
}
