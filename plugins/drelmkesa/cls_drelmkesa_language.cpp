// clsDrelmKesa: the language block, the texts the decoders keep, and the captions of the
// device window and of the common dialogs.
#include "controls/gauge/ctl_pelgor.h"
#include "platform/string_table.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/drelmkesa_language.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

namespace drelmkesa {

// Passes the same 2000 on to ChooseLanguageBlock that the constructor gives the base, so both pick
// blocks alike.
LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage) {
    return ChooseLanguageBlock(lngID, lastLanguage, 2000);
}

// A fixed English text that is not taken from the string table, so it can still be shown when no
// language block fits.
QString UnsupportedLanguageText() {
    return QStringLiteral("Selected language in diagnosis module not supported!\n ");
}

// Reads entry block + k of the named table. For example, a block of 2000 and k 60 read entry 2060.
QString Text(int block, int k) {
    return platform::StringTable::get(QString::fromLatin1(kStringTable)).text(block + k);
}

} // namespace drelmkesa

// Every call rewrites all captions, whether the language changed or not. A number beyond the
// 16-bit range is simply another unsupported number: English, and the warning once.
void clsDrelmKesa::FormLanguage(std::int32_t lngID) {
    // The language is selected first, so every LanguageText and caption below comes from the newly
    // chosen block.
    const int block = SelectLanguage(lngID);

    strTitle = LanguageText(0);
    // Elements 1 to 4 take texts 48 to 51. Element 0 stays empty, and decodeSettings copies from
    // element 1 on.
    for (int code = 1; code <= 4; ++code)
        strLuftBereich[std::size_t(code)] = LanguageText(47 + code);
    strEin = LanguageText(52);
    strAus = LanguageText(53);

    // The kept texts are set before the captions, so they change even when captionDeviceWindow
    // finds no window and returns early.
    captionDeviceWindow(block);
    captionCommonDialogs(block);
}

void clsDrelmKesa::captionDeviceWindow(int block) {
    frmDrelmKesa* w = mfrmDrelmKesa;
    if (!w)
        return;
    // The variant's own string table.
    auto T = [this, block](int k) { return TextOf(block, k); };
    const QString blank = QStringLiteral(" ");

    // The three alarm and three fault reset buttons share text 60 with the reset-all button.
    for (int k = 0; k < 3; ++k) {
        w->cmdResetAlarm(k)->setText(T(60));
        w->cmdResetFehler(k)->setText(T(60));
    }
    w->cmdResetAllMessages->setText(T(60));

    w->mnuDatei->setText(T(1));
    w->mnuSpeichern->setText(T(2));
    w->mnuLaden->setText(T(3));
    w->mnuBeenden->setText(T(4));
    w->mnuProtokoll->setText(T(66));
    w->mnuProtokollErstellen->setText(T(67));
    w->mnuEinstellungen->setText(T(5));
    w->mnuSchnittstelle->setText(T(6));
    w->mnuSprache->setText(T(7));
    w->mnuTemperatur->setText(T(26));
    w->mnuRauchpegel->setText(T(14));
    w->mnuHilfe->setText(T(8));
    w->mnuPDFHilfe->setText(T(68));
    w->mnuInfo->setText(T(9));

    // Tab t takes entry tabTexts[t]. The fifth tab jumps to entry 58 instead of following on from
    // 13.
    static constexpr int tabTexts[5] = {10, 11, 12, 13, 58};
    for (int t = 0; t < 5; ++t)
        w->SSTab1->setTabText(t, T(tabTexts[t]));

    for (int i = 0; i < 2; ++i) {
        w->lblRauchpegelAnzeige(i)->setText(T(14));
        w->lblHA(i)->setText(T(15));
        w->lblVA(i)->setText(T(16));
        w->lblIA(i)->setText(T(17));
        w->lblStatus(i)->setText(T(18));
        w->lblBetrieb(i)->setText(T(19));
        w->lblStoerung(i)->setText(T(20));
        w->lblAbschaltung(i)->setText(T(65));
        w->lblRelais(i)->setText(T(21));
        // The four relay captions get a leading blank before their text.
        w->lblRelaisHA(i)->setText(blank + T(22));
        w->lblRelaisVA(i)->setText(blank + T(23));
        w->lblRelaisIA(i)->setText(blank + T(24));
        w->lblRelaisST(i)->setText(blank + T(25));
        w->lblTemperatur(2 * i)->setText(T(26));
        w->lblTemperatur(2 * i + 1)->setText(T(27));
        w->lblLuftstrom(i)->setText(T(28));
        w->ctlLuft(i)->SetMarkenTxtMax(T(29));
        w->ctlLuft(i)->SetMarkenTxtMin(T(30));
        w->ctlLuft(i)->SetMarkenTxtSoll(T(31));
        w->lblKammer(i)->setText(T(32));
        w->ctlKammer(i)->SetMarkenTxtMax(T(33));
        w->ctlKammer(i)->SetMarkenTxtMin(T(34));
        w->ctlKammer(i)->SetMarkenTxtSoll(T(35));
        // The module number is appended. For example, i 1 gives text 36, a blank and "2", the same
        // pattern as lblDMMeldungen below.
        w->lblEinstKopf(i)->setText(T(36) + blank + QString::number(i + 1));
        w->lblInitTaster(i)->setText(T(37));
        w->lblDiagLED(i)->setText(T(38));
        w->lblAnschluss(i)->setText(T(39));
        w->lblSW1_2(i)->setText(T(40));
        w->lblSW3_4(i)->setText(T(41));
        w->lblSW5_6(i)->setText(T(42));
        w->lblSW7_8(i)->setText(T(43));
        w->lblSW9(i)->setText(T(44));
        w->lblSW10(i)->setText(T(45));
        w->lblBezSoftwareNr(i)->setText(T(46));
        w->lblBezSerNr(i)->setText(T(47));
        w->lblBezAPSoftware(i)->setText(T(64));
    }
    w->lblAPMeldungen(0)->setText(T(61));
    w->lblDMMeldungen(0)->setText(T(36) + QStringLiteral(" 1"));
    w->lblDMMeldungen(1)->setText(T(36) + QStringLiteral(" 2"));
    w->lblLegende(0)->setText(T(62));
    w->lblLegende(1)->setText(T(63));

    // Labels 600 to 602 share text 250, and pairs 612/614 and 613/615 share 262 and 263.
    for (int n : {600, 601, 602})
        w->lblErr(n)->setText(T(250));
    w->lblErr(603)->setText(T(253));
    w->lblErr(605)->setText(T(255));
    for (int n : {612, 614})
        w->lblErr(n)->setText(T(262));
    for (int n : {613, 615})
        w->lblErr(n)->setText(T(263));
    // Texts 332 to 336 label both modules' messages, module 1 at lblErr 32 to 36 and module 2 at
    // 72 to 76. For example, n 36 writes text 336 to lblErr(36) and lblErr(76).
    for (int n = 32; n <= 36; ++n) {
        w->lblErr(n)->setText(T(n + 300));
        w->lblErr(n + 40)->setText(T(n + 300));
    }
    // The five data-LED label pairs all take texts 54 and 55.
    for (int t = 0; t < 5; ++t) {
        w->lblDataLED(t)->setText(T(54));
        w->lblDataLEDnv(t)->setText(T(55));
    }
}

void clsDrelmKesa::captionCommonDialogs(int block) {
    // The shared dialogs take their eight captions from entries 69 to 76 of the same block.
    CaptionSharedDialogs(block, {69, 70, 71, 72, 73, 74, 75, 76});
}
