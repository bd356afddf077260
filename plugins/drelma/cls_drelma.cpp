// clsDrelma: lifecycle, event relays, units, display switches and the status-lamp painter.
#include "plugins/drelma/cls_drelma.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/frm_set_alarm.h"
#include "plugins/drelma/drelma_language.h"
#include "plugins/drelma/frm_drelma.h"

#include <QLabel>

namespace {

// The library's instance counter.
InstanceCounter gInstanceCounter;

// Calls f(i) for the module indices that intModul selects (1, 2 or 3 for both).
template <class F> void forModules(std::int16_t intModul, F&& f) {
    if (intModul == 1 || intModul == 3)
        f(0);
    if (intModul == 2 || intModul == 3)
        f(1);
}

// The colour of one lamp for its state and the blink phase.
OLE_COLOR lampColour(LEDModus state, bool blnPhase, OLE_COLOR on) {
    switch (state) {
    case LED_AUS:
        return vbWindowBackground;
    case LED_BLINKEND:
        return blnPhase ? on : vbWindowBackground;
    case LED_AN:
        return on;
    case LED_INAKTIV:
        return vbButtonFace;
    }
    return vbWindowBackground;
}

// Restores (true) or greys (false) a heading and a value: the heading's text colour, the
// value's background, and a greyed value is emptied.
void showCaption(FormLabel* caption, bool on) {
    caption->setForeColor(on ? vbButtonText : vbGrayText);
}

void showValue(FormLabel* value, bool on) {
    value->setBackColor(on ? vbWindowBackground : vbButtonFace);
    if (!on)
        value->setText(QString());
}

} // namespace

std::int32_t clsDrelma::InstanceCount() {
    return gInstanceCounter.count();
}

frmDrelma* clsDrelma::DeviceWindow() const {
    return mfrmDrelma;
}

frmLogData* clsDrelma::LogDataWindow() const {
    return mfrmLogData;
}

frmSetAlarm* clsDrelma::AlarmLevelEditor() const {
    return mfrmSetAlarm;
}

void clsDrelma::loadAlarmLevelEditor() {
    mfrmSetAlarm = new frmSetAlarm;
    connect(mfrmSetAlarm, &frmSetAlarm::NotifySend, this, &clsDrelma::mfrmSetAlarm_NotifySend);
}

clsDrelma::clsDrelma()
    : DisplayPluginBase(
          gInstanceCounter.next(),
          {drelma::kStringTable, 2000, drelma::UnsupportedLanguageText(), QStringLiteral("TOLVAD3")}) {
    // The eight lamps start off; the module count -1 makes the first telegram set the
    // module-2 tabs whatever it reports.
    mintModuleCount = -1;

    mfrmDrelma = new frmDrelma;
    frmDrelma* w = mfrmDrelma;
    RelayWindowEvents(w);
    connect(w, &frmDrelma::NotifyBlink, this, &clsDrelma::mfrmDrelma_NotifyBlink);
    connect(w, &frmDrelma::NotifyStore, this, &clsDrelma::mfrmDrelma_NotifyStore);
    connect(w, &frmDrelma::NotifyProtokoll, this, &clsDrelma::mfrmDrelma_NotifyProtokoll);
    connect(w, &frmDrelma::NotifyShowLogData, this, &clsDrelma::mfrmDrelma_NotifyShowLogData);
    connect(w, &frmDrelma::NotifyShowAlarmLevels, this, &clsDrelma::mfrmDrelma_NotifyShowAlarmLevels);
    connect(w, &frmDrelma::NotifyRefreshData, this, &clsDrelma::mfrmDrelma_NotifyRefreshData);
    mfrmLogData = new frmLogData;
    loadAlarmLevelEditor();

    // This plug-in offers neither data logging, nor the alarm-threshold editor, nor the
    // additional-data windows.
    frmDrelma::HideMenu(w->mnuLogger);
    frmDrelma::HideMenu(w->mnuSetAlarmLevelModule01);
    frmDrelma::HideMenu(w->mnuSetAlarmLevelModule02);
    frmDrelma::HideMenu(w->mnuDevelop);

    // An empty caption marks a window that has not been shown yet.
    w->setWindowTitle(QString());
    w->SSTab1->setCurrentIndex(0);

    // Legend: the yellow of an active message and the dot of a stored one.
    w->picLegende(0)->setBackColor(vbYellow);
    w->picLegende(1)->setBackColor(vbWindowBackground);
    w->picLegende(1)->setFillColor(vbBlack);
    w->picLegende(1)->DrawDot();

    for (int i = 0; i < 2; ++i) {
        w->ctlRauchpegel(i)->SetAzBalkenFarbe(vbYellow);
        w->ctlRauchpegel(i)->SetAzVgFarbe(vbBlue);
        for (ctlPelgor* gauge : {w->ctlLuft(i), w->ctlKammer(i)}) {
            gauge->SetAzLimitFarbe(vbYellow);
            gauge->SetAzWertFarbe(vbBlue);
        }
        w->fraFireAlarm(i)->setBorderStyle(0);
        w->fraActionAlarm(i)->setBorderStyle(0);
        w->fraInfoAlarm(i)->setBorderStyle(0);
        // This plug-in never shows the info-alarm marker and relay.
        w->fraInfoAlarm(i)->setVisible(false);
        w->lblRelaisIA(i)->setVisible(false);
    }
}

clsDrelma::~clsDrelma() {
    // Unloading from code raises no NotifyFormClosed; a window already gone is skipped.
    delete mfrmSetAlarm.data();
    delete mfrmLogData.data();
    if (mfrmDrelma) {
        mfrmDrelma->disconnect(this);
        mfrmDrelma->Unload();
        delete mfrmDrelma.data();
    }
    // The shared windows of the family go with the plug-in (DisplayPluginBase).
}

// --- Units ------------------------------------------------------------------------------------

void clsDrelma::DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) {
    mintTemp = intTemp;
    mintSmoke = intSmoke;
    if (mblnSettingsDone || !mfrmDrelma)
        return;
    // Only the first call sets the check marks; later the menu handlers keep them.
    mblnSettingsDone = true;
    mfrmDrelma->mnuFahrenheit->setChecked(intTemp == 2);
    mfrmDrelma->mnuCelsius->setChecked(intTemp != 2);
    mfrmDrelma->mnuProzentFuss->setChecked(intSmoke == 2);
    mfrmDrelma->mnuProzentMeter->setChecked(intSmoke != 2);
}

// --- Display switches ---------------------------------------------------------------------------

void clsDrelma::Anzeige_Rauchpegel(bool blnModus, std::int16_t intModul) {
    frmDrelma* w = mfrmDrelma;
    forModules(intModul, [&](int i) {
        if (!blnModus) {
            mLedIA[std::size_t(i)] = LED_INAKTIV;
            mLedVA[std::size_t(i)] = LED_INAKTIV;
            mLedHA[std::size_t(i)] = LED_INAKTIV;
        }
        for (FormLabel* caption : {w->lblRauchpegelAnzeige(i), w->lblHA(i), w->lblVA(i), w->lblIA(i)})
            showCaption(caption, blnModus);
        w->ctlRauchpegel(i)->setProperty("Enabled", blnModus);
        if (!blnModus) {
            w->picHA(i)->setBackColor(vbButtonFace);
            w->picVA(i)->setBackColor(vbButtonFace);
            w->picIA(i)->setBackColor(vbButtonFace);
        }
        w->imgHA(i)->setVisible(blnModus);
        w->imgVA(i)->setVisible(blnModus);
        w->imgIA(i)->setVisible(blnModus);
        showValue(w->lblRauchpegel(i), blnModus);
    });
}

void clsDrelma::Anzeige_Luftstrom(bool blnModus, std::int16_t intModul) {
    frmDrelma* w = mfrmDrelma;
    forModules(intModul, [&](int i) {
        // The message "air-flow controller at its limit" belongs to this area.
        for (FormLabel* caption :
             {w->lblErr(i == 0 ? 36 : 76), w->lblLuftstrom(i), w->lblSW5_6(i), w->lblSW7_8(i)})
            showCaption(caption, blnModus);
        w->ctlLuft(i)->setProperty("Enabled", blnModus);
        for (FormLabel* value : {w->lblLuft(i), w->lblStoerSchwelle(i), w->lblStoerVerzZeit(i)})
            showValue(value, blnModus);
    });
}

void clsDrelma::Anzeige_Kammerwert(bool blnModus, std::int16_t intModul) {
    frmDrelma* w = mfrmDrelma;
    forModules(intModul, [&](int i) {
        showCaption(w->lblKammer(i), blnModus);
        w->ctlKammer(i)->setProperty("Enabled", blnModus);
        showValue(w->lblMelderZustand(i), blnModus);
    });
}

void clsDrelma::Anzeige_Temperatur(bool blnModus, std::int16_t intModul) {
    frmDrelma* w = mfrmDrelma;
    forModules(intModul, [&](int i) {
        showCaption(w->lblTemperatur(2 * i), blnModus);
        showCaption(w->lblTemperatur(2 * i + 1), blnModus);
        showValue(w->lblLuftTemperatur(i), blnModus);
    });
}

void clsDrelma::Anzeige_Delvari(bool blnModus, std::int16_t intModul) {
    frmDrelma* w = mfrmDrelma;
    forModules(intModul, [&](int i) {
        showCaption(w->lblSW10(i), blnModus);
        showValue(w->lblFilter(i), blnModus);
    });
}

// --- Lamps ------------------------------------------------------------------------------------

void clsDrelma::paintLeds(bool blnPhase) {
    frmDrelma* w = mfrmDrelma;
    // Both module tabs show the same board lamps.
    for (int i = 0; i < 2; ++i)
        w->picStoerung(i)->setBackColor(lampColour(mLedStoerung, blnPhase, vbYellow));
    for (int i = 0; i < 2; ++i)
        w->picBetrieb(i)->setBackColor(lampColour(mLedBetrieb, blnPhase, vbGreen));
    for (int i = 0; i < 2; ++i)
        w->picIA(i)->setBackColor(lampColour(mLedIA[std::size_t(i)], blnPhase, vbRed));
    for (int i = 0; i < 2; ++i)
        w->picVA(i)->setBackColor(lampColour(mLedVA[std::size_t(i)], blnPhase, vbRed));
    for (int i = 0; i < 2; ++i)
        w->picHA(i)->setBackColor(lampColour(mLedHA[std::size_t(i)], blnPhase, vbRed));
}

// --- Relays of the window's events --------------------------------------------------------------

void clsDrelma::mfrmDrelma_NotifyBlink(bool blnPhase) {
    paintLeds(blnPhase);
}

void clsDrelma::mfrmDrelma_NotifyStore() {
    emit NotifyStore(mvaData, 0, QString());
}

void clsDrelma::mfrmDrelma_NotifyProtokoll() {
    // The report copies the window's captions, so they must be in the current language.
    FormLanguage(mintLanguage);
    BuildProtocol();
}

void clsDrelma::mfrmDrelma_NotifyShowLogData() {
    frmDrelma* w = mfrmDrelma;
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

void clsDrelma::mfrmDrelma_NotifyShowAlarmLevels(std::int16_t) {
    // The alarm-threshold editor is not offered by this plug-in.
}

void clsDrelma::mfrmDrelma_NotifyRefreshData() {
    DataDisp(mvaData);
}

void clsDrelma::mfrmSetAlarm_NotifySend(const std::vector<std::uint8_t>& vntData) {
    const std::vector<std::uint8_t> copy = vntData;
    emit NotifySend(copy);
    // Unload the editor: it goes once its send has returned, and a fresh one takes its place.
    if (mfrmSetAlarm) {
        mfrmSetAlarm->disconnect(this);
        mfrmSetAlarm->hide();
        mfrmSetAlarm->deleteLater();
    }
    loadAlarmLevelEditor();
    captionCommonDialogs(mintTextBlock);
}
