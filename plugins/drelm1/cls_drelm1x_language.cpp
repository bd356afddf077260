// clsDrelm1x: the language block, the texts the decoder and the report keep, and the captions
// of the device window and of the common dialogs.
#include "controls/gauge/ctl_pelgor.h"
#include "platform/string_table.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/drelm1_language.h"
#include "plugins/drelm1/frm_drelm1x.h"

namespace drelm1 {

// Uses the same base number 2000 that the constructor hands to the base class.
LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage) {
    return ChooseLanguageBlock(lngID, lastLanguage, 2000);
}

// A fixed English warning, whatever language is asked for; the base receives it at construction.
QString UnsupportedLanguageText() {
    return QStringLiteral("Selected language in diagnosis module not supported!\n ");
}

// Looks up entry block + k in the plug-in's string table. For example, k 13 names both the
// smoke-level label and its menu entry, so both read entry block + 13.
QString Text(int block, int k) {
    return platform::StringTable::get(QString::fromLatin1(kStringTable)).text(block + k);
}

} // namespace drelm1

// Every call rewrites all captions, whether the language changed or not. A number beyond the
// 16-bit range is simply another unsupported number: English, and the warning once.
void clsDrelm1x::FormLanguage(std::int32_t lngID) {
    // This must come first: every later lookup adds this block to its entry number.
    const int block = SelectLanguage(lngID);

    // The decoder reads these kept words through decodeSettings on the next DataDisp, so a
    // language change reaches the value texts only with the next telegram.
    mstrDevice = LanguageText(0);
    mstrKlein = LanguageText(48);
    mstrMittel = LanguageText(49);
    mstrGross = LanguageText(50);
    mstrSehrGross = LanguageText(51);
    mstrEin = LanguageText(52);
    mstrAus = LanguageText(53);

    // The common dialogs use the same block as the window, with their own entries 94 to 101.
    captionDeviceWindow(block);
    CaptionSharedDialogs(block, {94, 95, 96, 97, 98, 99, 100, 101});
}

void clsDrelm1x::captionDeviceWindow(int block) {
    // Without the device window nothing is captioned. The guarded pointer reads null once the
    // window has been destroyed.
    frmDrelm1x* w = mfrmDrelm1x;
    if (!w)
        return;
    // Captures the block by value, so each caption below takes its own entry offset from it.
    auto T = [block](int k) { return drelm1::Text(block, k); };
    const QString blank = QStringLiteral(" ");

    w->mnuDatei->setText(T(1));
    w->mnuSpeichern->setText(T(2));
    w->mnuLaden->setText(T(3));
    w->mnuBeenden->setText(T(4));
    w->mnuProtokoll->setText(T(91));
    w->mnuProtokollErstellen->setText(T(92));
    w->mnuEinstellungen->setText(T(5));
    w->mnuSchnittstelle->setText(T(6));
    w->mnuSprache->setText(T(7));
    w->mnuTemperatur->setText(T(22));
    w->mnuRauchpegel->setText(T(13));
    w->mnuShowDetector->setText(T(32));
    // The two detector entries add " I" and " II" to entry 32, matching detector numbers 1 and 2.
    w->mnuShowDetector01->setText(T(32) + QStringLiteral(" I"));
    w->mnuShowDetector02->setText(T(32) + QStringLiteral(" II"));
    w->mnuHilfe->setText(T(8));
    w->mnuPDFHilfe->setText(T(93));
    w->mnuInfo->setText(T(9));
    // Tab t takes entry 10 + t, so tabs 0, 1 and 2 read entries 10, 11 and 12.
    for (int t = 0; t < 3; ++t)
        w->SSTab1->setTabText(t, T(10 + t));

    w->lblRauchpegelAnzeige->setText(T(13));
    w->lblHA->setText(T(14));
    w->cmdResetAlarm->setText(T(15));
    w->lblStatus->setText(T(16));
    w->lblBetrieb->setText(T(17));
    w->lblStoerung->setText(T(18));
    w->lblRelais(0)->setText(T(19));
    w->lblRelais(1)->setText(blank + T(20));
    w->lblRelais(2)->setText(blank + T(21));
    w->lblTemperatur(0)->setText(T(22));
    w->lblTemperatur(1)->setText(T(23));
    w->lblLuftstrom->setText(T(24));
    w->ctlLuft->SetMarkenTxtMax(T(25));
    w->ctlLuft->SetMarkenTxtMin(T(26));
    w->ctlLuft->SetMarkenTxtSoll(T(27));
    w->lblKammer->setText(T(28));
    w->ctlKammer->SetMarkenTxtMax(T(29));
    w->ctlKammer->SetMarkenTxtMin(T(30));
    w->ctlKammer->SetMarkenTxtSoll(T(31));
    w->lblEinstKopf->setText(T(32));
    w->lblInitTaster->setText(T(33));
    w->lblDiagLED->setText(T(34));
    w->lblAnschluss->setText(T(35));
    w->lblSW1_2->setText(T(36));
    w->lblSW3_4->setText(T(37));
    w->lblSW5_6->setText(T(38));
    w->lblSW7_8->setText(T(39));
    w->lblSW9->setText(T(40));
    w->lblSW10->setText(T(41));
    w->lblBezSoftwareNr->setText(T(42));
    w->lblBezSerNr->setText(T(43));
    // Groups 0 to 4 take entries 54 to 58. The event log copies these texts into its lines, and
    // the value log copies several other labels here as its legends.
    for (int k = 0; k < 5; ++k)
        w->lblCErr(k)->setText(T(54 + k));
    w->lblLegende(0)->setText(T(86));
    w->lblLegende(1)->setText(T(87));
    w->cmdResetFehler->setText(T(89));
    // All three reception lamps show the same entry, 90.
    for (int t = 0; t < 3; ++t)
        w->lblDataLED(t)->setText(T(90));
}
