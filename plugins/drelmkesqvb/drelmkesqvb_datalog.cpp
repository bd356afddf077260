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
    mDataLog.setProductWord(drelmkesqvb::LogProductWord(mintDevice));
    // While logging is off the Start entry is offered again, unticked.
    LogPanelTelegram(
        mDataLog, mdblSerialNo[0], mfrmLogData, this, mfrmDrelmKesQVB, [this] { return logView(); }, false);
}

PanelLogView clsDrelmKesQVB::logView() const {
    return PanelLogViewOf(*mfrmDrelmKesQVB,
                          {&mstrLogRauchpegel, &mstrLogSensibilitaet, &mstrLogKammer, &mstrLogLuftstrom,
                           &mstrLogLuftBereich, &mstrLogTemperatur, &mstrLogHA, &mstrLogStoerung},
                          mintModules == 2, drelmkesqvb::kLogLamps);
}
