// The data logger of the DrelmKesQVB plug-in: the two-module panels' value and event logs
// (panel_data_log.h) under the device word of the device shown. The plug-in only builds the
// lines; each leaves through NotifyDataLog and the host appends it. The Data-Logger menu is
// hidden, so the delivered window never starts logging; the code behind it is complete.
#include "plugins/drelmkesqvb/drelmkesqvb_datalog.h"

#include "plugins/common/frm_log_data.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

namespace drelmkesqvb {

QString LogProductWord(int device) {
    return device == 9 ? QStringLiteral("AlmiraQVBi") : QStringLiteral("BeltroQVBi");
}

} // namespace drelmkesqvb

void clsDrelmKesQVB::mfrmDrelmKesQVB_NotifyShowLogData() {
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    if (!w || !mfrmLogData)
        return;
    ShowLoggingWindow(*mfrmLogData, *w, w->centralWidget()->size(), mstrDevice);
    // The entry keeps its check mark and stays disabled while logging runs.
    w->mnuLogData->setEnabled(false);
}

void clsDrelmKesQVB::DataLogHandOff() {
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    if (!w)
        return;
    // Both files carry module 1's serial number as decoded, also for module 2's lines.
    const double dblSerialNo = mdblSerialNo[0];
    mDataLog.setProductWord(drelmkesqvb::LogProductWord(mintDevice));
    if (mfrmLogData && mfrmLogData->LoggingOn()) {
        DataLogMessages(dblSerialNo, true);
        DataLogValues(dblSerialNo);
    } else {
        DataLogMessages(dblSerialNo, false);
        // While logging is off the Start entry is offered again, unticked.
        if (mfrmDrelmKesQVB && !w->mnuLogData->isEnabled()) {
            w->mnuLogData->setEnabled(true);
            w->mnuLogData->setChecked(false);
        }
    }
}

PanelLogView clsDrelmKesQVB::logView() const {
    PanelLogView v;
    ReadPanelLogView(*mfrmDrelmKesQVB, v, drelmkesqvb::kLogLamps);
    for (std::size_t i = 0; i < 2; ++i) {
        v.values[i] = {mstrLogRauchpegel[i],  mstrLogSensibilitaet[i], mstrLogKammer[i], mstrLogLuftstrom[i],
                       mstrLogLuftBereich[i], mstrLogTemperatur[i],    mstrLogHA[i],     mstrLogStoerung[i]};
        v.mainAlarm[i] = mstrLogHA[i] == QLatin1String("1");
    }
    v.twoModules = mintModules == 2;
    return v;
}

bool clsDrelmKesQVB::raiseLogLine(const QString& strLogData, const QString& strFileName) {
    const QPointer<clsDrelmKesQVB> self(this);
    emit NotifyDataLog(strLogData, strFileName);
    return self && mfrmDrelmKesQVB;
}

void clsDrelmKesQVB::DataLogValues(double dblSerialNo) {
    if (!mfrmDrelmKesQVB)
        return;
    mDataLog.DataLogValues(
        dblSerialNo, mfrmLogData, logView(),
        [this](const QString& line, const QString& file) { return raiseLogLine(line, file); });
}

void clsDrelmKesQVB::DataLogMessages(double dblSerialNo, bool blnActive) {
    if (!mfrmDrelmKesQVB)
        return;
    mDataLog.DataLogMessages(
        dblSerialNo, blnActive, mfrmLogData, logView(),
        [this](const QString& line, const QString& file) { return raiseLogLine(line, file); });
}
