// clsDrelm1x: lifecycle, event relays, units, the lamp painter and the logging window's opener.
#include "plugins/drelm1/cls_drelm1x.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/panel_apply.h"
#include "plugins/drelm1/drelm1_language.h"
#include "plugins/drelm1/frm_drelm1x.h"

#include <QLabel>

namespace {

// The library's instance counter.
InstanceCounter gInstanceCounter;

} // namespace

std::int32_t clsDrelm1x::InstanceCount() {
    return gInstanceCounter.count();
}

frmDrelm1x* clsDrelm1x::DeviceWindow() const {
    return mfrmDrelm1x;
}

frmLogData* clsDrelm1x::LogDataWindow() const {
    return mfrmLogData;
}

std::array<QString, 8> clsDrelm1x::LogColumns() const {
    return {mstrLogRauchpegel,  mstrLogSensibilitaet, mstrLogKammer, mstrLogLuftstrom,
            mstrLogLuftBereich, mstrLogTemperatur,    mstrLogHA,     mstrLogStoerung};
}

clsDrelm1x::clsDrelm1x()
    : DisplayPluginBase(
          gInstanceCounter.next(),
          {drelm1::kStringTable, 2000, drelm1::UnsupportedLanguageText(), QStringLiteral("TOLVAD3")}) {
    // Loading the window picks detector I and raises NotifyShowDetector(1) before anyone
    // listens: the host's DTR stays as it was until the technician chooses a detector.
    mfrmDrelm1x = new frmDrelm1x;
    frmDrelm1x* w = mfrmDrelm1x;
    RelayWindowEvents(w);
    connect(w, &frmDrelm1x::NotifyBlink, this, &clsDrelm1x::mfrmDrelm1x_NotifyBlink);
    connect(w, &frmDrelm1x::NotifyStore, this, &clsDrelm1x::mfrmDrelm1x_NotifyStore);
    connect(w, &frmDrelm1x::NotifyProtokoll, this, &clsDrelm1x::mfrmDrelm1x_NotifyProtokoll);
    connect(w, &frmDrelm1x::NotifyShowDetector, this, &clsDrelm1x::mfrmDrelm1x_NotifyShowDetector);
    connect(w, &frmDrelm1x::NotifyShowLogData, this, &clsDrelm1x::mfrmDrelm1x_NotifyShowLogData);
    mfrmLogData = new frmLogData(nullptr, frmLogData::Columns::OneWithUnits);

    // Data logging is not offered from this window.
    frmDrelm1x::HideMenu(w->mnuLogger);

    // An empty caption marks a window that has not been shown yet.
    w->setWindowTitle(QString());
    w->SSTab1->setCurrentIndex(0);

    ShowMessageLegend(w->picLegende(0), w->picLegende(1));
    ColourModuleGauges(w->ctlRauchpegel, w->ctlLuft, w->ctlKammer);
}

clsDrelm1x::~clsDrelm1x() {
    ReleaseDeviceWindow(mfrmDrelm1x.data(), {mfrmLogData.data()});
}

// --- Units ------------------------------------------------------------------------------------

void clsDrelm1x::DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) {
    TakeUnits(mfrmDrelm1x, intTemp, intSmoke, mintTemperatur, mintRauchpegel, mblnUnitsShown);
}

// --- Relays of the window's events --------------------------------------------------------------

void clsDrelm1x::mfrmDrelm1x_NotifyBlink(bool blnPhase) {
    frmDrelm1x* w = mfrmDrelm1x;
    if (!w)
        return;
    PaintLamp(w->picStoerung, mledStoerung, blnPhase, vbYellow);
    PaintLamp(w->picHA, mledHA, blnPhase, vbRed);
    PaintLamp(w->picBetrieb, mledBetrieb, blnPhase, vbGreen);
}

void clsDrelm1x::mfrmDrelm1x_NotifyStore() {
    emit NotifyStore(mvntTelegram, 0, QString());
}

void clsDrelm1x::mfrmDrelm1x_NotifyProtokoll() {
    // The report copies the window's captions, so they must be in the current language.
    FormLanguage(mintLanguage);
    BuildProtocol();
}

void clsDrelm1x::mfrmDrelm1x_NotifyShowDetector(std::int16_t Nr) {
    emit NotifyShowDetector(Nr);
}

void clsDrelm1x::mfrmDrelm1x_NotifyShowLogData() {
    frmDrelm1x* w = mfrmDrelm1x;
    frmLogData* log = mfrmLogData;
    if (!w || !log)
        return;
    log->setWindowTitle(QStringLiteral("Logging data... VESTRA ALMIRA"));
    // The marker says that logging is on.
    log->lblWindowIdentString->setText(QStringLiteral("1"));
    log->setWindowState(Qt::WindowNoState);
    // Centred over the device window.
    const QSize inner = w->centralWidget()->size();
    const QSize own = log->frameGeometry().size();
    log->move(w->x() + (inner.width() - own.width()) / 2, w->y() + (inner.height() - own.height()) / 2);
    log->show();
    log->raise();
    log->activateWindow();
    w->mnuLogData->setEnabled(false);
}
