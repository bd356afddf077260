// clsDrelmKesa: lifecycle, event relays, units, display switches and the status-lamp painter.
#include "plugins/drelmkesa/cls_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/panel_apply.h"
#include "plugins/drelmkesa/drelmkesa_decoder.h"
#include "plugins/drelmkesa/drelmkesa_language.h"
#include "plugins/drelmkesa/drelmkesa_protocol.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

namespace {

// The library's instance counter.
InstanceCounter gInstanceCounter;

} // namespace

// Reports the shared counter. Every object built by the default constructor draws its number from
// this same counter through next().
std::int32_t clsDrelmKesa::InstanceCount() {
    return gInstanceCounter.count();
}

// QPointer yields null once the window has been destroyed, so callers must check the result.
frmDrelmKesa* clsDrelmKesa::DeviceWindow() const {
    return mfrmDrelmKesa;
}

frmLogData* clsDrelmKesa::LogDataWindow() const {
    return mfrmLogData;
}

namespace drelmkesa {

// A function-local static, built on the first call. Every later call returns the same object,
// which the default constructor hands to the protected one.
const Variant& KesaVariant() {
    static const Variant variant{6,
                                 "VESTRA BELTRO/a",
                                 "Info über Anzeige VESTRA BELTRO...",
                                 kStringTable,
                                 6945,
                                 true,
                                 false,
                                 vbButtonFace,
                                 true,
                                 DRELMKESA_VERSION_MAJOR,
                                 DRELMKESA_VERSION_MINOR,
                                 DRELMKESA_VERSION_PATCH};
    return variant;
}

} // namespace drelmkesa

// Delegates with the Kesa variant, the next number of this library's counter and a new window that
// the object takes over.
clsDrelmKesa::clsDrelmKesa()
    : clsDrelmKesa(drelmkesa::KesaVariant(), gInstanceCounter.next(), new frmDrelmKesa) {}

// The 2000 given to the base is the same number ChooseLanguage passes to ChooseLanguageBlock. The
// unsupported-language text comes from the fixed English string, not from the string table.
clsDrelmKesa::clsDrelmKesa(const drelmkesa::Variant& variant, std::int32_t debugId, frmDrelmKesa* window)
    : DisplayPluginBase(debugId, {variant.stringTable, 2000, drelmkesa::UnsupportedLanguageText(),
                                  QStringLiteral("TOLVAD3")}),
      // A window that shows the main alarm only has no pre- and info-alarm relay lines.
      mProtocolLayout{drelmkesa::kProtocolLayout.moduleOffset, !variant.mainAlarmOnly,
                      !variant.mainAlarmOnly},
      variant_(variant) {
    // The window is stored first because every relay slot and every later constructor step reach
    // it through mfrmDrelmKesa.
    mfrmDrelmKesa = window;
    frmDrelmKesa* w = mfrmDrelmKesa;
    // The plain events go straight on to the host's signals. Only the five connections below come
    // to slots of this class.
    RelayWindowEvents(w);
    connect(w, &frmDrelmKesa::NotifyBlink, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyBlink);
    connect(w, &frmDrelmKesa::NotifyStore, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyStore);
    connect(w, &frmDrelmKesa::NotifyProtokoll, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyProtokoll);
    connect(w, &frmDrelmKesa::NotifyShowLogData, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyShowLogData);
    connect(w, &frmDrelmKesa::NotifyRefreshData, this, &clsDrelmKesa::mfrmDrelmKesa_NotifyRefreshData);
    // The logging window exists only with loggerAndDetails. Otherwise mfrmLogData stays null, and
    // mfrmDrelmKesa_NotifyShowLogData returns at its null check.
    if (variant_.loggerAndDetails) {
        mfrmLogData = new frmLogData;
        // Neither data logging nor the detail windows are offered from this window.
        frmDrelmKesa::HideMenu(w->mnuLogger);
        frmDrelmKesa::HideMenu(w->mnuDevelop);
    }
    if (!variant_.releasesSharedWindows)
        KeepSharedWindowsOnRelease();

    // An empty caption marks a window that has not been shown yet.
    w->setWindowTitle(QString());
    // The window always opens on the first tab.
    w->SSTab1->setCurrentIndex(0);

    ShowMessageLegend(w->picLegende(0), w->picLegende(1));
    // Both modules, indexes 0 and 1, get their three gauges coloured once, here and not per
    // telegram.
    for (int i = 0; i < 2; ++i)
        ColourModuleGauges(w->ctlRauchpegel(i), w->ctlLuft(i), w->ctlKammer(i));
}

clsDrelmKesa::~clsDrelmKesa() {
    // data() hands over null for a window that is already gone, so the base gets what still
    // exists.
    ReleaseDeviceWindow(mfrmDrelmKesa.data(), {mfrmLogData.data()});
}

// --- Units ------------------------------------------------------------------------------------

void clsDrelmKesa::DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) {
    // decodeSettings reads intTempUnit and intSmokeUnit, so a unit change shows from the next
    // decoded telegram on.
    TakeUnits(mfrmDrelmKesa, intTemp, intSmoke, intTempUnit, intSmokeUnit, blnUnitMenusSet);
}

// --- Display switches ---------------------------------------------------------------------------

void clsDrelmKesa::Anzeige_Rauchpegel(bool blnModus, std::int16_t intModul) {
    frmDrelmKesa* w = mfrmDrelmKesa;
    // Greying makes the alarm lamps inactive until the next telegram sets them again.
    if (!blnModus) {
        // The lamp states are reset before anything is greyed, because paintLeds reads them at
        // every blink and would otherwise repaint the old colours.
        ForModules(intModul, [&](int i) {
            ledIA[std::size_t(i)] = LED_INAKTIV;
            ledVA[std::size_t(i)] = LED_INAKTIV;
            ledHA[std::size_t(i)] = LED_INAKTIV;
        });
    }
    // ForModules runs the body for the chosen modules with i 0 or 1. For example, intModul 3 runs
    // it for i 0 and then i 1.
    ForModules(intModul, [&](int i) {
        ShowAreaCaption(w->lblRauchpegelAnzeige(i), blnModus);
        w->ctlRauchpegel(i)->setProperty("Enabled", blnModus);
        if (!blnModus) {
            // Only greying sets the lamp boxes. Showing leaves them for paintLeds to colour at the
            // next blink.
            w->picHA(i)->setBackColor(variant_.greyedOut);
            w->picVA(i)->setBackColor(variant_.greyedOut);
            w->picIA(i)->setBackColor(variant_.greyedOut);
        }
        for (FormLabel* caption : {w->lblHA(i), w->lblVA(i), w->lblIA(i)})
            ShowAreaCaption(caption, blnModus);
        w->imgHA(i)->setVisible(blnModus);
        w->imgVA(i)->setVisible(blnModus);
        w->imgIA(i)->setVisible(blnModus);
        ShowAreaValue(w->lblRauchpegel(i), blnModus, variant_.greyedOut);
    });
}

void clsDrelmKesa::Anzeige_Luftstrom(bool blnModus, std::int16_t intModul) {
    frmDrelmKesa* w = mfrmDrelmKesa;
    // The message "air-flow controller at its limit" belongs to this area.
    ForModules(intModul, [&](int i) { ShowAreaCaption(w->lblErr(i == 0 ? 36 : 76), blnModus); });
    ForModules(intModul, [&](int i) {
        ShowAreaCaption(w->lblLuftstrom(i), blnModus);
        w->ctlLuft(i)->setProperty("Enabled", blnModus);
        ShowAreaValue(w->lblLuft(i), blnModus, variant_.greyedOut);
        ShowAreaValue(w->lblStoerSchwelle(i), blnModus, variant_.greyedOut);
        ShowAreaCaption(w->lblSW5_6(i), blnModus);
        ShowAreaValue(w->lblStoerVerzZeit(i), blnModus, variant_.greyedOut);
        ShowAreaCaption(w->lblSW7_8(i), blnModus);
    });
}

void clsDrelmKesa::Anzeige_Kammerwert(bool blnModus, std::int16_t intModul) {
    frmDrelmKesa* w = mfrmDrelmKesa;
    ForModules(intModul, [&](int i) {
        ShowAreaCaption(w->lblKammer(i), blnModus);
        w->ctlKammer(i)->setProperty("Enabled", blnModus);
        ShowAreaValue(w->lblMelderZustand(i), blnModus, variant_.greyedOut);
    });
}

void clsDrelmKesa::Anzeige_Temperatur(bool blnModus, std::int16_t intModul) {
    frmDrelmKesa* w = mfrmDrelmKesa;
    ForModules(intModul, [&](int i) {
        // Each module has two temperature labels, 2i and 2i + 1. For example, module 2 (i 1) uses
        // labels 2 and 3.
        ShowAreaCaption(w->lblTemperatur(2 * i), blnModus);
        ShowAreaCaption(w->lblTemperatur(2 * i + 1), blnModus);
    });
    ForModules(intModul,
               [&](int i) { ShowAreaValue(w->lblLuftTemperatur(i), blnModus, variant_.greyedOut); });
}

void clsDrelmKesa::Anzeige_Delvari(bool blnModus, std::int16_t intModul) {
    frmDrelmKesa* w = mfrmDrelmKesa;
    ForModules(intModul, [&](int i) {
        ShowAreaValue(w->lblFilter(i), blnModus, variant_.greyedOut);
        ShowAreaCaption(w->lblSW10(i), blnModus);
    });
}

// --- Lamps ------------------------------------------------------------------------------------

void clsDrelmKesa::paintLeds(bool blnPhase) {
    // After the window is destroyed the blink has nothing to paint.
    if (!mfrmDrelmKesa)
        return;
    // Hands over the two board lamps and the three alarm lamps of each module, eight in all, plus
    // the grey used for inactive lamps.
    PaintStatusLamps(mfrmDrelmKesa.data(), blnPhase, ledBetrieb, ledStoerung, ledIA, ledVA, ledHA,
                     variant_.greyedOut);
}

// --- Relays of the window's events --------------------------------------------------------------

void clsDrelmKesa::mfrmDrelmKesa_NotifyBlink(bool blnPhase) {
    paintLeds(blnPhase);
}

void clsDrelmKesa::mfrmDrelmKesa_NotifyStore() {
    // Hands the host the kept copy vaTelegram, with 0 and an empty string, so the stored data is
    // what the window shows.
    emit NotifyStore(vaTelegram, 0, QString());
}

void clsDrelmKesa::mfrmDrelmKesa_NotifyProtokoll() {
    // The report copies the window's captions, so they must be in the current language.
    FormLanguage(mintLanguage);
    BuildProtocol();
}

void clsDrelmKesa::mfrmDrelmKesa_NotifyRefreshData() {
    // The refresh redraws from the kept copy, so it needs no new telegram from the host.
    DataDisp(vaTelegram);
    // A family without detail windows has nothing more to fill.
    if (!variant_.loggerAndDetails)
        return;
    // A detail window that is open shows the same telegram, so it is never empty.
    if (frmDevA::IsLoaded())
        DevAForm(vaTelegram);
    if (frmDevB::IsLoaded()) {
        // The two modules' raw values come from their blocks at 43 and 158, each written into the
        // window once per refresh.
        DevBForm(vaTelegram, 0, static_cast<std::int16_t>(drelmkesa::kModuleOffset[0]));
        DevBForm(vaTelegram, 1, static_cast<std::int16_t>(drelmkesa::kModuleOffset[1]));
    }
}
