// clsDrelma: the language block, the texts the decoders keep, and the captions of the device
// window and of the common dialogs the plug-in uses, as a table in the order of the string
// table's numbers.
#include "plugins/drelma/cls_drelma.h"

#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/caption_pass.h"
#include "plugins/common/frm_set_alarm.h"
#include "plugins/common/set_alarm_captions.h"
#include "plugins/drelma/drelma_language.h"
#include "plugins/drelma/frm_drelma.h"

namespace drelma {

// The base number 2000 is the same one the constructor passes to DisplayPluginBase. The last
// language is handed through unchanged.
LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage) {
    return ChooseLanguageBlock(lngID, lastLanguage, 2000);
}

QString UnsupportedLanguageText() {
    return UnsupportedLanguageWarning();
}

// The string number is the block plus the text's offset: for a block b, k = 14 reads entry b + 14.
QString Text(int block, int k) {
    return PluginText(kStringTable, block + k);
}

} // namespace drelma

namespace {

using namespace captions;
using W = frmDrelma;

// The table lists captions by text number. t sets a plain text, tab sets a tab title, set calls a
// control's setter, and c joins pieces. An index list applies the entry to each listed member of
// that control array.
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
    // Tabs 0 to 3 take texts 10 to 13. Tab 4 comes later, under text 58, because the table follows
    // the text numbers.
    f.tab(&W::SSTab1, 0, 10);
    f.tab(&W::SSTab1, 1, 11);
    f.tab(&W::SSTab1, 2, 12);
    f.tab(&W::SSTab1, 3, 13);
    f.t(&W::lblRauchpegelAnzeige, {0, 1}, 14);
    f.t(&W::mnuRauchpegel, 14);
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
    // Temperature labels 0 and 2 read text 26, and labels 1 and 3 read text 27.
    f.t(&W::lblTemperatur, {0, 2}, 26);
    f.t(&W::mnuTemperatur, 26);
    f.t(&W::lblTemperatur, {1, 3}, 27);
    f.t(&W::lblLuftstrom, {0, 1}, 28);
    f.set(&W::ctlLuft, {0, 1}, &ctlPelgor::SetMarkenTxtMax, 29);
    f.set(&W::ctlLuft, {0, 1}, &ctlPelgor::SetMarkenTxtMin, 30);
    f.set(&W::ctlLuft, {0, 1}, &ctlPelgor::SetMarkenTxtSoll, 31);
    f.t(&W::lblKammer, {0, 1}, 32);
    f.set(&W::ctlKammer, {0, 1}, &ctlPelgor::SetMarkenTxtMax, 33);
    f.set(&W::ctlKammer, {0, 1}, &ctlPelgor::SetMarkenTxtMin, 34);
    f.set(&W::ctlKammer, {0, 1}, &ctlPelgor::SetMarkenTxtSoll, 35);
    for (int i = 0; i < 2; ++i) {
        // Each module header reads text 36, a space and the module number: i = 1 gives text 36
        // followed by " 2".
        f.c(&W::lblEinstKopf, i, {T(36), L(" "), N(i + 1)});
        f.c(&W::lblDMMeldungen, i, {T(36), L(" "), N(i + 1)});
    }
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
    f.t(&W::lblDataLED, {0, 1, 2, 3, 4}, 54);
    f.t(&W::lblDataLEDnv, {0, 1, 2, 3, 4}, 55);
    f.tab(&W::SSTab1, 4, 58);
    // All three reset buttons and the all-messages reset share text 60.
    f.t(&W::cmdResetAlarm, {0, 1, 2}, 60);
    f.t(&W::cmdResetFehler, {0, 1, 2}, 60);
    f.t(&W::cmdResetAllMessages, 60);
    f.t(&W::lblAPMeldungen, 0, 61);
    f.t(&W::lblLegende, 0, 62);
    f.t(&W::lblLegende, 1, 63);
    f.t(&W::lblBezAPSoftware, {0, 1}, 64);
    f.t(&W::lblAbschaltung, {0, 1}, 65);
    f.t(&W::mnuProtokoll, 66);
    f.t(&W::mnuProtokollErstellen, 67);
    f.t(&W::mnuPDFHilfe, 68);
    f.t(&W::mnuSetAlarmLevelModule01, 81);
    f.t(&W::mnuSetAlarmLevelModule02, 82);
    // Board message m has text 250 + m, detector message m text 332 + m.
    f.t(&W::lblErr, {600, 601, 602}, 250);
    f.t(&W::lblErr, 603, 253);
    f.t(&W::lblErr, 605, 255);
    f.t(&W::lblErr, {612, 614}, 262);
    f.t(&W::lblErr, {613, 615}, 263);
    for (int m = 0; m <= 4; ++m)
        f.t(&W::lblErr, {32 + m, 72 + m}, 332 + m);
    return f;
}

} // namespace

void clsDrelma::FormLanguage(std::int32_t lngID) {
    const int block = SelectLanguage(lngID);

    // mstrLuftBereich slots 1 to 4 take texts 48 to 51. Slot 0 is left empty and is skipped by
    // decodeSettings.
    mstrTitle = LanguageText(0);
    for (int code = 1; code <= 4; ++code)
        mstrLuftBereich[std::size_t(code)] = LanguageText(47 + code);
    mstrEin = LanguageText(52);
    mstrAus = LanguageText(53);

    // The caption passes use the block SelectLanguage returned. Before a report is built,
    // FormLanguage runs so the captions it copies are current.
    captionDeviceWindow(block);
    captionCommonDialogs(block);
}

void clsDrelma::captionDeviceWindow(int block) {
    // The table is built on the first call only, as a function-local static initialised once, and
    // is shared by every instance.
    static const CaptionTable<W> table = deviceWindowCaptions();
    ApplyCaptions(mfrmDrelma.data(), table, CaptionLookup(block));
}

void clsDrelma::captionCommonDialogs(int block) {
    // The shared dialogs take texts 69 to 76. The editor is captioned here too, so a freshly
    // loaded editor gets its texts when this runs again after an unload.
    CaptionSharedDialogs(block, {69, 70, 71, 72, 73, 74, 75, 76});
    ApplyCaptions(mfrmSetAlarm.data(), SetAlarmCaptions<frmSetAlarm>(), CaptionLookup(block));
}
