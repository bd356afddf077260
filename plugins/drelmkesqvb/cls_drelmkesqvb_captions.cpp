// clsDrelmKesQVB: the language block, the words the decoders keep, and the captions of the
// device window and of the dialogs, as a table in the order of the string table's numbers.
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/caption_pass.h"
#include "plugins/common/set_alarm_captions.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/drelmkesqvb_decoder.h"
#include "plugins/drelmkesqvb/drelmkesqvb_language.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_set_alarm.h"

namespace drelmkesqvb {

LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage) {
    // Uses the same block base, 2000, that the constructor gives the base class.
    return ChooseLanguageBlock(lngID, lastLanguage, 2000);
}

QString UnsupportedLanguageText() {
    return UnsupportedLanguageWarning();
}

QString Text(int block, int k) {
    // The text number is the block base plus k; for example, block 2000 and k 14 give text 2014.
    return PluginText(kStringTable, block + k);
}

} // namespace drelmkesqvb

namespace {

using namespace captions;
using W = frmDrelmKesQVB;

// Each entry ties a window member, optionally with a list of control indexes, to a text number
// relative to the block. The entry kinds used are a plain caption, a tab caption by tab index, a
// caption joined from literals and texts, and a call to a gauge setter.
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
    // Tab captions are not numbered in tab order: tab 3 takes text 11, tab 1 takes 12, and tab 2
    // takes 58 further down.
    f.tab(&W::SSTab1, 3, 11);
    f.tab(&W::SSTab1, 1, 12);
    f.t(&W::lblModul, 13);
    f.t(&W::lblRauchpegelAnzeige, {0, 1}, 14);
    f.t(&W::mnuRauchpegel, 14);
    f.t(&W::lblHA, {0, 1}, 15);
    f.t(&W::lblVA, {0, 1}, 16);
    f.t(&W::lblIA, {0, 1}, 17);
    f.t(&W::lblStatus, {0, 1}, 18);
    f.t(&W::lblBetrieb, {0, 1}, 19);
    f.t(&W::lblStoerung, {0, 1}, 20);
    f.t(&W::lblRelais, {0, 1}, 21);
    // The relay labels get a leading space before their text.
    f.c(&W::lblRelaisHA, {0, 1}, {L(" "), T(22)});
    f.c(&W::lblRelaisVA, {0, 1}, {L(" "), T(23)});
    f.c(&W::lblRelaisIA, {0, 1}, {L(" "), T(24)});
    f.c(&W::lblRelaisST, {0, 1}, {L(" "), T(25)});
    // The temperature labels alternate: indexes 0 and 2 take text 26, indexes 1 and 3 take text
    // 27.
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
    // The header and the messages label of one module share text 36 and differ only in their " 1"
    // or " 2" suffix.
    f.c(&W::lblEinstKopf, 0, {T(36), L(" 1")});
    f.c(&W::lblEinstKopf, 1, {T(36), L(" 2")});
    f.c(&W::lblDMMeldungen, 0, {T(36), L(" 1")});
    f.c(&W::lblDMMeldungen, 1, {T(36), L(" 2")});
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
    f.tab(&W::SSTab1, 2, 58);
    // Every reset button gets the same text 60.
    f.t(&W::cmdResetAlarm, {0, 1, 2}, 60);
    f.t(&W::cmdResetFehler, {0, 1, 2}, 60);
    f.t(&W::cmdResetAllMessages, 60);
    f.t(&W::lblAPMeldungen, 0, 61);
    f.t(&W::lblLegende, 0, 62);
    f.t(&W::lblLegende, 1, 63);
    f.t(&W::lblBezAPSoftware, {0, 1}, 64);
    f.t(&W::mnuProtokoll, 66);
    f.t(&W::mnuProtokollErstellen, 67);
    f.t(&W::mnuPDFHilfe, 68);
    f.t(&W::lblQVBBusReady, {0, 1}, 77);
    // Message labels 608 to 611 combine a text with the module number, for example text 78 plus "
    // 2" for label 609.
    f.c(&W::lblErr, 608, {T(78), L(" 1")});
    f.c(&W::lblErr, 609, {T(78), L(" 2")});
    f.t(&W::mnuSetAlarmLevelModule01, 81);
    f.t(&W::mnuSetAlarmLevelModule02, 82);
    f.c(&W::lblErr, 610, {T(84), L(" 1")});
    f.c(&W::lblErr, 611, {T(84), L(" 2")});
    f.t(&W::lblStoerung, 2, 85);
    // Board message m has text 250 + m, detector message m text 332 + m.
    f.t(&W::lblErr, {600, 601, 602}, 250);
    f.t(&W::lblErr, 603, 253);
    f.t(&W::lblErr, 605, 255);
    f.t(&W::lblErr, {612, 614}, 262);
    f.t(&W::lblErr, {613, 615}, 263);
    // For m = 2, labels 34 and 74 both get text 334.
    for (int m = 0; m <= 4; ++m)
        f.t(&W::lblErr, {32 + m, 72 + m}, 332 + m);
    return f;
}

} // namespace

// Every call rewrites all captions, whether the language changed or not. A number beyond the
// 16-bit range is simply another unsupported number: English, and the warning once.
void clsDrelmKesQVB::FormLanguage(std::int32_t lngID) {
    // The returned block is the base for every lookup below.
    const int block = SelectLanguage(lngID);

    // The range and on/off words reach the window only through decodeSettings, so they change the
    // display only with the next decoded telegram.
    mstrKlein = LanguageText(48);
    mstrMittel = LanguageText(49);
    mstrGross = LanguageText(50);
    mstrSehrGross = LanguageText(51);
    mstrEin = LanguageText(52);
    mstrAus = LanguageText(53);

    captionDeviceWindow(block);
    captionDialogs(block);
}

void clsDrelmKesQVB::captionDeviceWindow(int block) {
    // The table is built once and shared by every instance.
    static const CaptionTable<W> table = deviceWindowCaptions();
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    // Without a device window, the kept words above are still updated.
    if (!w)
        return;
    ApplyCaptions(w, table, CaptionLookup(block));
    // Device 9 has the main alarm only: in French it loses the level number.
    if (mintLanguage == 3 && mintDevice == 9) {
        for (int j = 0; j < 2; ++j) {
            w->lblHA(j)->setText(drelmkesqvb::WithoutLevelNumber(w->lblHA(j)->text()));
            w->lblRelaisHA(j)->setText(drelmkesqvb::WithoutLevelNumber(w->lblRelaisHA(j)->text()));
        }
    }
}

void clsDrelmKesQVB::captionDialogs(int block) {
    // The shared dialogs take their texts from numbers 69 to 76 of the block.
    CaptionSharedDialogs(block, {69, 70, 71, 72, 73, 74, 75, 76});
    // After the editor has been deleted, the pointer passed here is null.
    ApplyCaptions(mfrmSetAlarm.data(), SetAlarmCaptions<drelmkesqvb::frmSetAlarm>(), CaptionLookup(block));
}
