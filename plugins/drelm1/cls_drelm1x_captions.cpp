// clsDrelm1x: the language block, the texts the decoder and the report keep, and the captions
// of the device window and of the common dialogs, as a table in the order of the string
// table's numbers.
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/caption_pass.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/drelm1_language.h"
#include "plugins/drelm1/frm_drelm1x.h"

namespace drelm1 {

LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage) {
    return ChooseLanguageBlock(lngID, lastLanguage, 2000);
}

QString UnsupportedLanguageText() {
    return UnsupportedLanguageWarning();
}

QString Text(int block, int k) {
    return PluginText(kStringTable, block + k);
}

} // namespace drelm1

namespace {

using namespace captions;
using W = frmDrelm1x;

CaptionTable<W> deviceWindowCaptions() {
    CaptionTable<W> f;
    f.t(&W::mnuDatei, 1);
    f.t(&W::mnuSpeichern, 2);
    f.t(&W::mnuLaden, 3);
    f.t(&W::mnuBeenden, 4);
    f.t(&W::mnuEinstellungen, 5);
    f.t(&W::mnuSchnittstelle, 6);
    f.t(&W::mnuSprache, 7);
    f.t(&W::mnuHilfe, 8);
    f.t(&W::mnuInfo, 9);
    f.tab(&W::SSTab1, 0, 10);
    f.tab(&W::SSTab1, 1, 11);
    f.tab(&W::SSTab1, 2, 12);
    f.t(&W::lblRauchpegelAnzeige, 13);
    f.t(&W::mnuRauchpegel, 13);
    f.t(&W::lblHA, 14);
    f.t(&W::cmdResetAlarm, 15);
    f.t(&W::lblStatus, 16);
    f.t(&W::lblBetrieb, 17);
    f.t(&W::lblStoerung, 18);
    f.t(&W::lblRelais, 0, 19);
    f.c(&W::lblRelais, 1, {L(" "), T(20)});
    f.c(&W::lblRelais, 2, {L(" "), T(21)});
    f.t(&W::lblTemperatur, 0, 22);
    f.t(&W::mnuTemperatur, 22);
    f.t(&W::lblTemperatur, 1, 23);
    f.t(&W::lblLuftstrom, 24);
    f.set(&W::ctlLuft, &ctlPelgor::SetMarkenTxtMax, 25);
    f.set(&W::ctlLuft, &ctlPelgor::SetMarkenTxtMin, 26);
    f.set(&W::ctlLuft, &ctlPelgor::SetMarkenTxtSoll, 27);
    f.t(&W::lblKammer, 28);
    f.set(&W::ctlKammer, &ctlPelgor::SetMarkenTxtMax, 29);
    f.set(&W::ctlKammer, &ctlPelgor::SetMarkenTxtMin, 30);
    f.set(&W::ctlKammer, &ctlPelgor::SetMarkenTxtSoll, 31);
    f.t(&W::lblEinstKopf, 32);
    f.t(&W::mnuShowDetector, 32);
    f.c(&W::mnuShowDetector01, {T(32), L(" I")});
    f.c(&W::mnuShowDetector02, {T(32), L(" II")});
    f.t(&W::lblInitTaster, 33);
    f.t(&W::lblDiagLED, 34);
    f.t(&W::lblAnschluss, 35);
    f.t(&W::lblSW1_2, 36);
    f.t(&W::lblSW3_4, 37);
    f.t(&W::lblSW5_6, 38);
    f.t(&W::lblSW7_8, 39);
    f.t(&W::lblSW9, 40);
    f.t(&W::lblSW10, 41);
    f.t(&W::lblBezSoftwareNr, 42);
    f.t(&W::lblBezSerNr, 43);
    for (int k = 0; k < 5; ++k)
        f.t(&W::lblCErr, k, 54 + k);
    f.t(&W::lblLegende, 0, 86);
    f.t(&W::lblLegende, 1, 87);
    f.t(&W::cmdResetFehler, 89);
    f.t(&W::lblDataLED, {0, 1, 2}, 90);
    f.t(&W::mnuProtokoll, 91);
    f.t(&W::mnuProtokollErstellen, 92);
    f.t(&W::mnuPDFHilfe, 93);
    return f;
}

} // namespace

// Every call rewrites all captions, whether the language changed or not. A number beyond the
// 16-bit range is simply another unsupported number: English, and the warning once.
void clsDrelm1x::FormLanguage(std::int32_t lngID) {
    const int block = SelectLanguage(lngID);

    mstrDevice = LanguageText(0);
    mstrKlein = LanguageText(48);
    mstrMittel = LanguageText(49);
    mstrGross = LanguageText(50);
    mstrSehrGross = LanguageText(51);
    mstrEin = LanguageText(52);
    mstrAus = LanguageText(53);

    captionDeviceWindow(block);
    CaptionSharedDialogs(block, {94, 95, 96, 97, 98, 99, 100, 101});
}

void clsDrelm1x::captionDeviceWindow(int block) {
    static const CaptionTable<W> table = deviceWindowCaptions();
    ApplyCaptions(mfrmDrelm1x.data(), table, CaptionLookup(block));
}
