// clsDrelmKes: lifecycle, the library's start procedure, event relays and the lamp painter.
#include "plugins/drelmkes/cls_drelmkes.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/byte_conversions.h"
#include "plugins/common/panel_apply.h"
#include "plugins/drelmkes/drelmkes_language.h"
#include "plugins/drelmkes/frm_drelmkes.h"

namespace {

// The library's instance counter.
InstanceCounter gInstanceCounter;

// The start procedure runs before the first object takes its number.
std::int32_t nextInstance() {
    drelmkes::StartValues();
    return gInstanceCounter.next();
}

} // namespace

namespace drelmkes {

const modStartup::StartValues& StartValues() {
    static const modStartup::StartValues values = modStartup::Main();
    return values;
}

} // namespace drelmkes

std::int32_t clsDrelmKes::InstanceCount() {
    return gInstanceCounter.count();
}

frmDrelmKes* clsDrelmKes::DeviceWindow() const {
    return mfrmDrelmKes;
}

clsDrelmKes::clsDrelmKes()
    : DisplayPluginBase(nextInstance(), {drelmkes::kStringTable, 2000, drelmkes::UnsupportedLanguageText(),
                                         QStringLiteral("TOLVAD3")}) {
    mfrmDrelmKes = new frmDrelmKes;
    frmDrelmKes* w = mfrmDrelmKes;
    // Send, form closed, load, port, language, help and info go to the host unchanged; the
    // window raises no unit events.
    RelayWindowEvents(w);
    connect(w, &frmDrelmKes::NotifyBlink, this, &clsDrelmKes::mfrmDrelmKes_NotifyBlink);
    connect(w, &frmDrelmKes::NotifyStore, this, &clsDrelmKes::mfrmDrelmKes_NotifyStore);

    // An empty caption marks a window that has not been shown yet.
    w->setWindowTitle(QString());
    w->SSTab1->setCurrentIndex(0);
    for (int i = 0; i < 2; ++i)
        ColourModuleGauges(w->ctlRauchpegel(i), w->ctlLuft(i), w->ctlKammer(i));
}

clsDrelmKes::~clsDrelmKes() {
    ReleaseDeviceWindow(mfrmDrelmKes.data());
}

std::optional<QString> clsDrelmKes::Spannung(float n, float Bereich, float Aufloesung) const {
    return ::Spannung(n, Bereich, Aufloesung);
}

QString clsDrelmKes::IntHexStr(std::uint8_t n1, std::uint8_t n2) const {
    return ::IntHexStr(n1, n2);
}

QString clsDrelmKes::LongHexStr(std::uint8_t n1, std::uint8_t n2, std::uint8_t n3, std::uint8_t n4) const {
    return ::LongHexStr(n1, n2, n3, n4);
}

void clsDrelmKes::SetLampStates(LEDModus stoerung, LEDModus betrieb, LEDModus ia1, LEDModus ia2, LEDModus va1,
                                LEDModus va2, LEDModus ha1, LEDModus ha2) {
    mledStoerung = stoerung;
    mledBetrieb = betrieb;
    mledIA1 = ia1;
    mledIA2 = ia2;
    mledVA1 = va1;
    mledVA2 = va2;
    mledHA1 = ha1;
    mledHA2 = ha2;
}

// --- Relays of the window's events --------------------------------------------------------------

void clsDrelmKes::mfrmDrelmKes_NotifyBlink(bool blnPhase) {
    frmDrelmKes* w = mfrmDrelmKes;
    if (!w)
        return;
    // The library knows no inactive lamp: 3 and any other number paint as off.
    PaintStatusLamps(w, blnPhase, mledBetrieb, mledStoerung, {mledIA1, mledIA2}, {mledVA1, mledVA2},
                     {mledHA1, mledHA2}, vbWindowBackground);
}

void clsDrelmKes::mfrmDrelmKes_NotifyStore() {
    emit NotifyStore(mvntTelegram, 0, QString());
}
