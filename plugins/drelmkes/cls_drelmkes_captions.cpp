// clsDrelmKes: the language block, the texts the module decoder keeps and the captions of the
// device window, as a table in the order of the string table's numbers.
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/caption_pass.h"
#include "plugins/drelmkes/cls_drelmkes.h"
#include "plugins/drelmkes/drelmkes_language.h"
#include "plugins/drelmkes/frm_drelmkes.h"

namespace drelmkes {

QString UnsupportedLanguageText() {
    return UnsupportedLanguageWarning();
}

QString Text(int block, int k) {
    return PluginText(kStringTable, block + k);
}

} // namespace drelmkes

namespace {

using namespace captions;
using W = frmDrelmKes;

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
    for (int j = 0; j < 4; ++j)
        f.tab(&W::SSTab1, j, 10 + j);
    f.t(&W::lblRauchpegelAnzeige, {0, 1}, 14);
    f.t(&W::lblHA, {0, 1}, 15);
    f.t(&W::lblVA, {0, 1}, 16);
    f.t(&W::lblIA, {0, 1}, 17);
    f.t(&W::lblStatus, {0, 1}, 18);
    f.t(&W::lblBetrieb, {0, 1}, 19);
    f.t(&W::lblStoerung, {0, 1}, 20);
    f.t(&W::lblRelais, {0, 1}, 21);
    f.c(&W::lblRelaisHA, {0, 1}, {L(" "), T(22)});
    f.c(&W::lblRelaisVA, {0, 1}, {L(" "), T(23)});
    f.c(&W::lblRelaisIA, {0, 1}, {L(" "), T(24)});
    f.c(&W::lblRelaisST, {0, 1}, {L(" "), T(25)});
    f.t(&W::lblTemperatur, {0, 2}, 26);
    f.t(&W::lblTemperatur, {1, 3}, 27);
    f.t(&W::lblLuftstrom, {0, 1}, 28);
    f.set(&W::ctlLuft, {0, 1}, &ctlPelgor::SetMarkenTxtMax, 29);
    f.set(&W::ctlLuft, {0, 1}, &ctlPelgor::SetMarkenTxtMin, 30);
    f.set(&W::ctlLuft, {0, 1}, &ctlPelgor::SetMarkenTxtSoll, 31);
    f.t(&W::lblKammer, {0, 1}, 32);
    f.set(&W::ctlKammer, {0, 1}, &ctlPelgor::SetMarkenTxtMax, 33);
    f.set(&W::ctlKammer, {0, 1}, &ctlPelgor::SetMarkenTxtMin, 34);
    f.set(&W::ctlKammer, {0, 1}, &ctlPelgor::SetMarkenTxtSoll, 35);
    f.c(&W::lblEinstKopf, 0, {T(36), L(" 1")});
    f.c(&W::lblEinstKopf, 1, {T(36), L(" 2")});
    f.t(&W::lblInitTaster, {0, 1}, 37);
    f.t(&W::lblDiagLED, {0, 1}, 38);
    f.t(&W::lblAnschluss, {0, 1}, 39);
    f.t(&W::lblSW1_2, {0, 1}, 40);
    f.t(&W::lblSW3_4, {0, 1}, 41);
    f.t(&W::lblSW5_6, {0, 1}, 42);
    f.t(&W::lblSW7_8, {0, 1}, 43);
    f.t(&W::lblSW9, {0, 1}, 44);
    f.t(&W::lblSW10, {0, 1}, 45);
    f.t(&W::lblBezSoftwareNr, {0, 1}, 46);
    f.t(&W::lblBezSerNr, {0, 1}, 47);
    f.t(&W::lblDataLED, {0, 1, 2, 3}, 54);
    f.t(&W::lblDataLEDnv, {0, 1, 2, 3}, 55);
    return f;
}

} // namespace

// The host calls this before every telegram; the texts are set again only when the number
// changes. 1, 3 and 4 choose German, French and Dutch; 0 and 2 English; any other number,
// whatever its size, English after the "not supported" warning. The number is remembered only
// once every text is set, so a call that did not finish is not taken for done.
void clsDrelmKes::FormLanguage(std::int32_t lngID) {
    if (mblnLanguageSet && lngID == mlngLanguageID)
        return;
    const int block = SelectLanguage(lngID);

    mstrDevice = LanguageText(0);
    mstrKlein = LanguageText(48);
    mstrMittel = LanguageText(49);
    mstrGross = LanguageText(50);
    mstrSehrGross = LanguageText(51);
    mstrEin = LanguageText(52);
    mstrAus = LanguageText(53);

    captionDeviceWindow(block);

    mlngLanguageID = lngID;
    mblnLanguageSet = true;
}

void clsDrelmKes::captionDeviceWindow(int block) {
    static const CaptionTable<W> table = deviceWindowCaptions();
    ApplyCaptions(mfrmDrelmKes.data(), table, CaptionLookup(block));
}
