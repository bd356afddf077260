// clsDrelmKes: the language block, the texts the module decoder keeps and the captions of the
// device window.
#include "controls/gauge/ctl_pelgor.h"
#include "platform/string_table.h"
#include "plugins/drelmkes/cls_drelmkes.h"
#include "plugins/drelmkes/drelmkes_language.h"
#include "plugins/drelmkes/frm_drelmkes.h"

namespace drelmkes {

QString UnsupportedLanguageText() {
    return QStringLiteral("Selected language in diagnosis module not supported!\n ");
}

QString Text(int block, int k) {
    return platform::StringTable::get(QString::fromLatin1(kStringTable)).text(block + k);
}

} // namespace drelmkes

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
    frmDrelmKes* w = mfrmDrelmKes;
    if (!w)
        return;
    auto T = [block](int k) { return drelmkes::Text(block, k); };
    const QString blank = QStringLiteral(" ");

    w->mnuDatei->setText(T(1));
    w->mnuSpeichern->setText(T(2));
    w->mnuLaden->setText(T(3));
    w->mnuBeenden->setText(T(4));
    w->mnuEinstellungen->setText(T(5));
    w->mnuSchnittstelle->setText(T(6));
    w->mnuSprache->setText(T(7));
    w->mnuHilfe->setText(T(8));
    w->mnuInfo->setText(T(9));
    for (int j = 0; j < 4; ++j)
        w->SSTab1->setTabText(j, T(10 + j));

    for (int i = 0; i < 2; ++i) {
        w->lblRauchpegelAnzeige(i)->setText(T(14));
        w->lblHA(i)->setText(T(15));
        w->lblVA(i)->setText(T(16));
        w->lblIA(i)->setText(T(17));
        w->lblStatus(i)->setText(T(18));
        w->lblBetrieb(i)->setText(T(19));
        w->lblStoerung(i)->setText(T(20));
        w->lblRelais(i)->setText(T(21));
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
    }
    for (int j = 0; j < 4; ++j) {
        w->lblDataLED(j)->setText(T(54));
        w->lblDataLEDnv(j)->setText(T(55));
    }
}
