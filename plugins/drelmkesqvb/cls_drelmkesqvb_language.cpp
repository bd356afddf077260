// clsDrelmKesQVB: the language block, the words the decoders keep, and the captions of the
// device window and of the dialogs.
#include "controls/gauge/ctl_pelgor.h"
#include "platform/string_table.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/drelmkesqvb_decoder.h"
#include "plugins/drelmkesqvb/drelmkesqvb_language.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_set_alarm.h"

#include <QLabel>
#include <QPushButton>

namespace drelmkesqvb {

// Language selection is left entirely to the shared ChooseLanguageBlock, which also receives the
// previous call's number so it can decide whether the unsupported-language warning is due again.
LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage) {
    return ChooseLanguageBlock(lngID, lastLanguage, 2000);
}

QString UnsupportedLanguageText() {
    return QStringLiteral("Selected language in diagnosis module not supported!\n ");
}

// The text id is block plus k, so each language block has to hold every number in kTextNumbers at
// the same distance from its start; for example, k = 60 reads entry block + 60.
QString Text(int block, int k) {
    return platform::StringTable::get(QString::fromLatin1(kStringTable)).text(block + k);
}

} // namespace drelmkesqvb

// Every call rewrites all captions, whether the language changed or not. A number beyond the
// 16-bit range is simply another unsupported number: English, and the warning once.
void clsDrelmKesQVB::FormLanguage(std::int32_t lngID) {
    // The block is worked out once and handed to both caption passes, so the device window and the
    // dialogs always show the same language.
    const int block = SelectLanguage(lngID);

    // These six words are kept in the class before any window is touched, so they change even when
    // there is no device window and captionDeviceWindow returns early.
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
    frmDrelmKesQVB* w = mfrmDrelmKesQVB;
    if (!w)
        return;
    auto T = [block](int k) { return drelmkesqvb::Text(block, k); };
    const QString blank = QStringLiteral(" ");

    // Buttons, menus and tabs.
    for (int k = 0; k < 3; ++k) {
        // Indices 0..2 cover every reset-alarm button, including the parked index 0, and all reset
        // buttons share text 60.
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
    w->mnuSetAlarmLevelModule01->setText(T(81));
    w->mnuSetAlarmLevelModule02->setText(T(82));
    w->mnuHilfe->setText(T(8));
    w->mnuPDFHilfe->setText(T(68));
    w->mnuInfo->setText(T(9));
    // Tab index to text number: tab 0 (module 1 states) gets text 10, tab 1 (module 2 states) gets
    // 12, tab 2 (messages) gets 58 and tab 3 (settings) gets 11.
    static constexpr int tabTexts[4] = {10, 12, 58, 11};
    for (int t = 0; t < 4; ++t)
        w->SSTab1->setTabText(t, T(tabTexts[t]));

    // One pass per module.
    const bool frenchAlmira = mintLanguage == 3 && mintDevice == 9;
    // Each pass captions module j's controls; j = 0 is module 1 and j = 1 is module 2.
    for (int j = 0; j < 2; ++j) {
        w->lblRauchpegelAnzeige(j)->setText(T(14));
        w->lblHA(j)->setText(T(15));
        w->lblVA(j)->setText(T(16));
        w->lblIA(j)->setText(T(17));
        w->lblStatus(j)->setText(T(18));
        w->lblBetrieb(j)->setText(T(19));
        w->lblStoerung(j)->setText(T(20));
        w->lblQVBBusReady(j)->setText(T(77));
        w->lblRelais(j)->setText(T(21));
        w->lblRelaisHA(j)->setText(blank + T(22));
        w->lblRelaisVA(j)->setText(blank + T(23));
        w->lblRelaisIA(j)->setText(blank + T(24));
        w->lblRelaisST(j)->setText(blank + T(25));
        // Device 9 has the main alarm only: in French it loses the level number.
        if (frenchAlmira) {
            // The shortening runs after both captions have been freshly set from the table, so
            // every call strips the number from the original text; a caption that does not end in
            // "3" is kept as it is.
            w->lblHA(j)->setText(drelmkesqvb::WithoutLevelNumber(w->lblHA(j)->text()));
            w->lblRelaisHA(j)->setText(drelmkesqvb::WithoutLevelNumber(w->lblRelaisHA(j)->text()));
        }
        // Each module owns two temperature labels: module 1 uses 0 and 1, module 2 uses 2 and 3.
        w->lblTemperatur(2 * j)->setText(T(26));
        w->lblTemperatur(2 * j + 1)->setText(T(27));
        w->lblLuftstrom(j)->setText(T(28));
        w->ctlLuft(j)->SetMarkenTxtMax(T(29));
        w->ctlLuft(j)->SetMarkenTxtMin(T(30));
        w->ctlLuft(j)->SetMarkenTxtSoll(T(31));
        w->lblKammer(j)->setText(T(32));
        w->ctlKammer(j)->SetMarkenTxtMax(T(33));
        w->ctlKammer(j)->SetMarkenTxtMin(T(34));
        w->ctlKammer(j)->SetMarkenTxtSoll(T(35));
        w->lblModul->setText(T(13));
        // The settings heading adds the module number, so j = 1 gives text 36 followed by " 2".
        w->lblEinstKopf(j)->setText(T(36) + blank + QString::number(j + 1));
        w->lblSW1_2(j)->setText(T(40));
        w->lblSW3_4(j)->setText(T(41));
        w->lblSW5_6(j)->setText(T(42));
        w->lblSW7_8(j)->setText(T(43));
        w->lblSW9(j)->setText(T(44));
        w->lblSW10(j)->setText(T(45));
        w->lblBezSoftwareNr(j)->setText(T(46));
        w->lblBezSerNr(j)->setText(T(47));
        w->lblBezAPSoftware(j)->setText(T(64));
    }

    // Single controls and messages.
    w->lblStoerung(2)->setText(T(85));
    w->lblAPMeldungen(0)->setText(T(61));
    w->lblDMMeldungen(0)->setText(T(36) + QStringLiteral(" 1"));
    w->lblDMMeldungen(1)->setText(T(36) + QStringLiteral(" 2"));
    w->lblLegende(0)->setText(T(62));
    w->lblLegende(1)->setText(T(63));
    // Board messages sit at 600 plus the message number, so boxes 600..602 share text 250, while
    // 608/609 and 610/611 share a text and differ only in the appended 1 or 2.
    for (int n : {600, 601, 602})
        w->lblErr(n)->setText(T(250));
    w->lblErr(603)->setText(T(253));
    w->lblErr(605)->setText(T(255));
    w->lblErr(608)->setText(T(78) + QStringLiteral(" 1"));
    w->lblErr(609)->setText(T(78) + QStringLiteral(" 2"));
    w->lblErr(610)->setText(T(84) + QStringLiteral(" 1"));
    w->lblErr(611)->setText(T(84) + QStringLiteral(" 2"));
    for (int n : {612, 614})
        w->lblErr(n)->setText(T(262));
    for (int n : {613, 615})
        w->lblErr(n)->setText(T(263));
    // Detector messages 0..4 of both modules take the same texts: for example, m = 2 writes text
    // 334 into box 34 (module 1) and box 74 (module 2).
    for (int m = 0; m <= 4; ++m) {
        w->lblErr(32 + m)->setText(T(332 + m));
        w->lblErr(72 + m)->setText(T(332 + m));
    }
    // All five reception rows are captioned, including the parked row 3.
    for (int t = 0; t <= 4; ++t) {
        w->lblDataLED(t)->setText(T(54));
        w->lblDataLEDnv(t)->setText(T(55));
    }
}

void clsDrelmKesQVB::captionDialogs(int block) {
    // The shared dialogs are captioned before the alarm editor is checked, so they change even
    // when the editor does not exist.
    CaptionSharedDialogs(block, {69, 70, 71, 72, 73, 74, 75, 76});
    drelmkesqvb::frmSetAlarm* editor = mfrmSetAlarm;
    if (!editor)
        return;
    auto T = [block](int k) { return drelmkesqvb::Text(block, k); };
    const QString blank = QStringLiteral(" ");
    editor->cmdSendAlarmLevel->setText(T(79));
    editor->cmdCancelAlarmLevel->setText(T(80));
    for (QLabel* legend : editor->lblSetAlarmLegend)
        legend->setText(T(83));
    // Entry 0 corresponds to AlarmLevelCheck::Ok and is left empty, while entries 1..5 hold the
    // message of the check with that number.
    editor->lblMessageString[0]->setText(QString());
    editor->lblMessageString[1]->setText(T(100));
    editor->lblMessageString[2]->setText(T(101) + blank);
    editor->lblMessageString[3]->setText(T(102));
    editor->lblMessageString[4]->setText(T(103) + blank);
    editor->lblMessageString[5]->setText(T(104) + blank);
}
