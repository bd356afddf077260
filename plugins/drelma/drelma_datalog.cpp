// The value and event logs of the Drelma plug-in: the two-module panels' logs (panel_data_log.h)
// under the product word "Almira". Each line leaves through NotifyDataLog and the host appends
// it; the logging window shows what was written last.
#include "plugins/common/frm_log_data.h"
#include "plugins/drelma/cls_drelma.h"
#include "plugins/drelma/frm_drelma.h"

namespace {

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

void clsDrelma::WriteLogs() {
    frmDrelma* w = mfrmDrelma;
    if (!w)
        return;
    // The file names carry the serial number shown for module 1, also for module-2 lines.
    const double serial = leadingNumber(w->lblSerNr(0)->text());
    LogPanelTelegram(
        mDataLog, serial, mfrmLogData, this, mfrmDrelma, [this] { return logView(); }, true);
}

PanelLogView clsDrelma::logView() const {
    return PanelLogViewOf(*mfrmDrelma,
                          {&mstrLogRauchpegel, &mstrLogSensibilitaet, &mstrLogZustand, &mstrLogLuftstrom,
                           &mstrLogLuftBereich, &mstrLogTemperatur, &mstrLogRelaisHA, &mstrLogRelaisST},
                          mintModuleCount == 2);
}
