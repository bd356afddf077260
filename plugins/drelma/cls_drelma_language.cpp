// clsDrelma: the language block, the texts the decoders keep, and the captions of the device
// window and of the common dialogs the plug-in uses.
#include "plugins/drelma/cls_drelma.h"

#include "controls/gauge/ctl_pelgor.h"
#include "platform/dialogs.h"
#include "platform/string_table.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/frm_set_alarm.h"
#include "plugins/drelma/drelma_language.h"
#include "plugins/drelma/frm_drelma.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace drelma {

LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage) {
    return ChooseLanguageBlock(lngID, lastLanguage, 2000);
}

QString UnsupportedLanguageText() {
    return QStringLiteral("Selected language in diagnosis module not supported!\n ");
}

QString Text(int block, int k) {
    return platform::StringTable::get(QString::fromLatin1(kStringTable)).text(block + k);
}

} // namespace drelma

// SelectLanguage runs first because every LanguageText call below and both caption passes depend
// on the language it picks; the block it returns is handed unchanged to captionDeviceWindow and
// captionCommonDialogs.
void clsDrelma::FormLanguage(std::int32_t lngID) {
    const int block = SelectLanguage(lngID);

    mstrTitle = LanguageText(0);
    // Air-range codes 1 to 4 take texts 48 to 51 (code 1 gives 48, code 4 gives 51); slot 0 of
    // mstrLuftBereich is not written here.
    for (int code = 1; code <= 4; ++code)
        mstrLuftBereich[std::size_t(code)] = LanguageText(47 + code);
    mstrEin = LanguageText(52);
    mstrAus = LanguageText(53);

    // The device window is captioned before the shared dialogs; captionDeviceWindow returns early
    // when there is no window, and captionCommonDialogs still runs.
    captionDeviceWindow(block);
    captionCommonDialogs(block);
}

void clsDrelma::captionDeviceWindow(int block) {
    frmDrelma* w = mfrmDrelma;
    // With no device window nothing is captioned here; FormLanguage still goes on to the common
    // dialogs.
    if (!w)
        return;
    auto T = [block](int k) { return drelma::Text(block, k); };

    w->mnuDatei->setText(T(1));
    w->mnuSpeichern->setText(T(2));
    w->mnuLaden->setText(T(3));
    w->mnuBeenden->setText(T(4));
    w->mnuEinstellungen->setText(T(5));
    w->mnuSchnittstelle->setText(T(6));
    w->mnuSprache->setText(T(7));
    w->mnuHilfe->setText(T(8));
    w->mnuInfo->setText(T(9));
    // The smoke-level and temperature menu entries reuse texts 14 and 26, the same texts as the
    // headings on the state tabs.
    w->mnuRauchpegel->setText(T(14));
    w->mnuTemperatur->setText(T(26));
    w->mnuProtokoll->setText(T(66));
    w->mnuProtokollErstellen->setText(T(67));
    w->mnuPDFHilfe->setText(T(68));
    w->mnuSetAlarmLevelModule01->setText(T(81));
    w->mnuSetAlarmLevelModule02->setText(T(82));

    // Tab t takes text tabTexts[t]: the four module tabs take 10 to 13, and the messages tab
    // (index 4) takes 58.
    static constexpr int tabTexts[5] = {10, 11, 12, 13, 58};
    for (int t = 0; t < 5; ++t)
        w->SSTab1->setTabText(t, T(tabTexts[t]));

    for (int i = 0; i < 2; ++i) {
        // The module number is 1-based, so for i = 1 the headings end in " 2".
        const QString module = QString::number(i + 1);
        w->lblRauchpegelAnzeige(i)->setText(T(14));
        w->lblHA(i)->setText(T(15));
        w->lblVA(i)->setText(T(16));
        w->lblIA(i)->setText(T(17));
        w->lblStatus(i)->setText(T(18));
        w->lblBetrieb(i)->setText(T(19));
        w->lblStoerung(i)->setText(T(20));
        w->lblRelais(i)->setText(T(21));
        // Relay captions keep a leading space, as the layout gives them (" Hauptalarm");
        // lblRelaisIA is parked and hidden but is still captioned.
        w->lblRelaisHA(i)->setText(QLatin1Char(' ') + T(22));
        w->lblRelaisVA(i)->setText(QLatin1Char(' ') + T(23));
        w->lblRelaisIA(i)->setText(QLatin1Char(' ') + T(24));
        w->lblRelaisST(i)->setText(QLatin1Char(' ') + T(25));
        // Temperature labels use design indices 2i and 2i + 1, so module 2 writes labels 2 and 3.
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
        w->lblEinstKopf(i)->setText(T(36) + QLatin1Char(' ') + module);
        w->lblDMMeldungen(i)->setText(T(36) + QLatin1Char(' ') + module);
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
        w->lblAbschaltung(i)->setText(T(65));
    }
    for (int t = 0; t < 5; ++t) {
        w->lblDataLED(t)->setText(T(54));
        w->lblDataLEDnv(t)->setText(T(55));
    }
    // All three cmdResetAlarm slots, including parked slot 0, share text 60 with the reset-error
    // buttons and cmdResetAllMessages.
    for (int k = 0; k < 3; ++k) {
        w->cmdResetAlarm(k)->setText(T(60));
        w->cmdResetFehler(k)->setText(T(60));
    }
    w->cmdResetAllMessages->setText(T(60));
    w->lblAPMeldungen(0)->setText(T(61));
    w->lblLegende(0)->setText(T(62));
    w->lblLegende(1)->setText(T(63));

    // Message captions: board message m has text 250 + m, detector message m text 332 + m.
    for (int n : {600, 601, 602})
        w->lblErr(n)->setText(T(250));
    // Boards 600 to 602 all show text 250 above. Message 603 takes 253 and 605 takes 255; 612 and
    // 614 share 262, and 613 and 615 share 263.
    w->lblErr(603)->setText(T(253));
    w->lblErr(605)->setText(T(255));
    w->lblErr(612)->setText(T(262));
    w->lblErr(614)->setText(T(262));
    w->lblErr(613)->setText(T(263));
    w->lblErr(615)->setText(T(263));
    // For example, m = 2 gives boxes 34 (module 1) and 74 (module 2) the same text, 334.
    for (int m = 0; m <= 4; ++m) {
        w->lblErr(32 + m)->setText(T(332 + m));
        w->lblErr(72 + m)->setText(T(332 + m));
    }
}

void clsDrelma::captionCommonDialogs(int block) {
    auto T = [block](int k) { return drelma::Text(block, k); };

    // Texts 69 to 76, in this order, go to CaptionSharedDialogs for the dialogs that every plug-in
    // shares.
    CaptionSharedDialogs(block, {69, 70, 71, 72, 73, 74, 75, 76});

    // The alarm-level editor is captioned only when it exists; otherwise the block is skipped.
    if (frmSetAlarm* editor = mfrmSetAlarm) {
        editor->cmdSendAlarmLevel->setText(T(79));
        editor->cmdCancelAlarmLevel->setText(T(80));
        // Every legend label of the editor gets the same text, 83.
        for (QLabel* legend : editor->lblSetAlarmLegend)
            legend->setText(T(83));
        // Message string 0 is cleared, and strings 1 to 5 take texts 100 to 104; strings 2, 4 and
        // 5 get a trailing space.
        editor->lblMessageString[0]->setText(QString());
        editor->lblMessageString[1]->setText(T(100));
        editor->lblMessageString[2]->setText(T(101) + QLatin1Char(' '));
        editor->lblMessageString[3]->setText(T(102));
        editor->lblMessageString[4]->setText(T(103) + QLatin1Char(' '));
        editor->lblMessageString[5]->setText(T(104) + QLatin1Char(' '));
    }
}
