// clsDrelmKesa: lifecycle, event relays, units, display switches and the status-lamp painter.
#include "plugins/drelmkesa/cls_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/drelmkesa/drelmkesa_language.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

namespace {

// The library's instance counter.
InstanceCounter gInstanceCounter;

} // namespace

std::int32_t clsDrelmKesa::InstanceCount() {
    return gInstanceCounter.count();
}

frmDrelmKesa* clsDrelmKesa::DeviceWindow() const {
    return mfrmDrelmKesa;
}

frmLogData* clsDrelmKesa::LogDataWindow() const {
    return mfrmLogData;
}

clsDrelmKesa::clsDrelmKesa()
    : DisplayPluginBase(
          gInstanceCounter.next(),
          {drelmkesa::kStringTable, 2000, drelmkesa::UnsupportedLanguageText(), QStringLiteral("TOLVAD3")}) {
    mfrmDrelmKesa = new frmDrelmKesa;
    frmDrelmKesa* w = mfrmDrelmKesa;
    RelayWindowEvents(w);
    connect(w, &frmDrelmKesa::NotifyBlink, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyBlink);
    connect(w, &frmDrelmKesa::NotifyStore, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyStore);
    connect(w, &frmDrelmKesa::NotifyProtokoll, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyProtokoll);
    connect(w, &frmDrelmKesa::NotifyShowLogData, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyShowLogData);
    connect(w, &frmDrelmKesa::NotifyRefreshData, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyRefreshData);
    mfrmLogData = new frmLogData;

    // Neither data logging nor the detail windows are offered from this window.
    frmDrelmKesa::HideMenu(w->mnuLogger);
    frmDrelmKesa::HideMenu(w->mnuDevelop);

    // An empty caption marks a window that has not been shown yet.
    w->setWindowTitle(QString());
    w->SSTab1->setCurrentIndex(0);
}

clsDrelmKesa::~clsDrelmKesa() {
    // Unloading from code raises no NotifyFormClosed; a window already gone is skipped.
    delete mfrmLogData.data();
    if (mfrmDrelmKesa) {
        mfrmDrelmKesa->disconnect(this);
        mfrmDrelmKesa->Unload();
        delete mfrmDrelmKesa.data();
    }
    // The shared windows of the family go with the plug-in (DisplayPluginBase).
}

void clsDrelmKesa::DataDisp(const Telegram& vaData) {
    if (vaData.size() != kTelegramSize)
        return;
}

void clsDrelmKesa::FrameZ(const Telegram&, std::int16_t, std::int16_t) {}

void clsDrelmKesa::DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) {
    intTempUnit = intTemp;
    intSmokeUnit = intSmoke;
}

void clsDrelmKesa::Anzeige_Rauchpegel(bool, std::int16_t) {}
void clsDrelmKesa::Anzeige_Luftstrom(bool, std::int16_t) {}
void clsDrelmKesa::Anzeige_Kammerwert(bool, std::int16_t) {}
void clsDrelmKesa::Anzeige_Temperatur(bool, std::int16_t) {}
void clsDrelmKesa::Anzeige_Delvari(bool, std::int16_t) {}

void clsDrelmKesa::DataLogHandOff() {}

void clsDrelmKesa::mfrmDrelmKesa_NotifyBlink(bool) {}

void clsDrelmKesa::mfrmDrelmKesa_NotifyStore() {
    emit NotifyStore(vaTelegram, 0, QString());
}

void clsDrelmKesa::mfrmDrelmKesa_NotifyProtokoll() {
    // The report comes with the report change; the captions are brought into the language.
    FormLanguage(mintLanguage);
}

void clsDrelmKesa::mfrmDrelmKesa_NotifyShowLogData() {}

void clsDrelmKesa::mfrmDrelmKesa_NotifyRefreshData() {
    DataDisp(vaTelegram);
}
