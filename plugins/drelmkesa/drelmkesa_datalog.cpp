// The data logger of the DrelmKesa plug-in: the two-module panels' value and event logs
// (panel_data_log.h) under the product word "BeltroA". The plug-in only builds the lines; each
// leaves through NotifyDataLog and the host appends it. The logging window shows what was
// written last; closing it ends logging.
#include "plugins/common/frm_log_data.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

void clsDrelmKesa::mfrmDrelmKesa_NotifyShowLogData() {
    frmDrelmKesa* w = mfrmDrelmKesa;
    if (!w || !mfrmLogData)
        return;
    ShowLoggingWindow(*mfrmLogData, *w, w->centralWidget()->size(), QStringLiteral("VESTRA BELTRO/a"));
    // The entry keeps its check mark and stays disabled while logging runs.
    w->mnuLogData->setEnabled(false);
}

void clsDrelmKesa::DataLogHandOff() {
    frmDrelmKesa* w = mfrmDrelmKesa;
    if (!w)
        return;
    // Both files carry module 1's serial number as decoded, also for module 2's lines.
    LogPanelTelegram(
        mDataLog, serialNumber[0], mfrmLogData, this, mfrmDrelmKesa, [this] { return logView(); }, true);
}

PanelLogView clsDrelmKesa::logView() const {
    return PanelLogViewOf(*mfrmDrelmKesa,
                          {&strLogRauchpegel, &strLogEmpfindlichkeit, &strLogMelderZustand, &strLogLuft,
                           &strLogLuftBereich, &strLogTemperatur, &strLogHauptalarm, &strLogStoerung},
                          intModulesShown == 2);
}
