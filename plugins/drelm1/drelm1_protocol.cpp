// The Drelm1 service report: the page (widget-free) and clsDrelm1x::BuildProtocol, which collects
// the device window's captions, asks for the comment lines and shows the page in the viewer.
#include "plugins/drelm1/drelm1_protocol.h"

#include "platform/date_text.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/frm_drelm1x.h"

namespace drelm1 {

// Lays the page out at fixed row numbers: two comment lines, time stamp and title, then settings
// (tab 2), relays, measured values (tab 0) and messages (tab 1), each section closed by an empty
// row. The raw bytes follow, and a dashed line ends the page at row 73.
ProtocolPage BuildProtocolPage(const ProtocolTexts& x, const Bytes& t) {
    ProtocolPage page(QStringLiteral("Drelm1"));
    constexpr int kWidth = ProtocolPage::kPrintWidth;
    const QString dashes(kWidth, QLatin1Char('-'));
    auto pad = [&page](const QString& text, int width) { return page.padded(text, width); };
    auto blanks = [](int n) { return ProtocolPage::blanks(n); };
    // Each pair is a legend padded to 30 characters, one blank, and a value padded to 10. The
    // software number is given 11 because a text such as "0018.01.001" has 11 characters.
    auto pair = [&](int row, const QString& legend, const QString& value, int valueWidth = 10) {
        page.setRow(row, {pad(legend, 30), blanks(1), pad(value, valueWidth)});
    };
    const QString colon = QStringLiteral(":");

    page.setRow(0, {page.cut(x.comment1, kWidth)});
    page.setRow(1, {page.cut(x.comment2, kWidth)});
    page.setRow(2, {dashes});
    page.setRow(3, {page.cut(x.timeStamp, kWidth)});
    page.setRow(4, {page.cut(x.title, kWidth)});
    page.setEmptyLine(5);

    page.setRow(6, {pad(x.tabs[2] + colon, 30)});
    pair(7, x.sw1_2, x.empfindlichkeit);
    pair(8, x.sw3_4, x.alarmVerzZeit);
    pair(9, x.sw5_6, x.stoerSchwelle);
    pair(10, x.sw7_8, x.stoerVerzZeit);
    pair(11, x.sw9, x.speicher);
    pair(12, x.sw10, x.filter);
    pair(13, x.bezSoftwareNr, x.softwareNr, 11);
    pair(14, x.bezSerNr, x.serNr);
    page.setEmptyLine(15);

    page.setRow(16, {pad(x.relais + colon, 30)});
    // The relay rows take the "X"/"-" marks the class keeps, not the boxes' own captions, which
    // only read " Alarm " and " Störung ".
    pair(17, x.ha, x.relayHA);
    pair(18, x.stoerung, x.relayST);
    page.setEmptyLine(19);

    page.setRow(20, {pad(x.tabs[0] + colon, 30)});
    pair(21, x.rauchpegelAnzeige, x.rauchpegel);
    pair(22, x.luftstrom, x.luft);
    pair(23, x.kammer, x.melderZustand);
    pair(24, x.temperatur, x.luftTemperatur);
    page.setEmptyLine(25);

    // The messages, under the legend of their two mark columns, in the window's order.
    page.setRow(26, {pad(x.tabs[1] + colon, 30)});
    page.setRow(27, {pad(x.legende0, 30)});
    page.setRow(28, {pad(QStringLiteral("|"), 4), pad(x.legende1, 30)});
    page.setRow(29, {pad(QStringLiteral("|"), 4), pad(QStringLiteral("|"), 4)});
    page.setEmptyLine(30);
    // Rows follow the window's top-to-bottom order. With r = 0, group 1 (detector module
    // defective) goes on row 31 and group 0 on row 32. Each row shows the active mark meldung[k],
    // then the stored mark meldung[k + 5], then the group's caption.
    static constexpr int kOrder[5] = {1, 0, 2, 4, 3};
    for (int r = 0; r < 5; ++r) {
        const std::size_t k = std::size_t(kOrder[r]);
        page.setRow(31 + r, {ProtocolMark(x.meldung[k]), blanks(3), ProtocolMark(x.meldung[k + 5]), blanks(3),
                             pad(x.cErr[k], 50)});
    }
    page.setEmptyLine(36);

    // The raw message bytes 17..24 in hex, on row "01" of a 16-column dump.
    page.setRow(37, {dashes});
    page.setRow(38, {blanks(12), pad(QStringLiteral("  00  01  02  03  04  05  06  07"), 32),
                     pad(QStringLiteral("  08  09  0A  0B  0C  0D  0E  0F"), 32)});
    // These are the dump's row labels "00".."03" on rows 39..42, so row 40 is the "01" row.
    for (int r = 0; r < 4; ++r)
        page.setRow(39 + r, {blanks(8), pad(QStringLiteral("0%1").arg(r), 4)});
    // The message bytes 17..24 (active set 17..20, stored set 21..24) go into the "01" row as hex.
    page.setCell(40, 3, ProtocolHexCell(t, 16, 17, 24));
    page.setRow(73, {dashes}, false);
    return page;
}

} // namespace drelm1

// Does nothing while there is no window.
void clsDrelm1x::BuildProtocol() {
    frmDrelm1x* w = mfrmDrelm1x;
    if (!w)
        return;

    // The two comment lines; closing the dialog by its close box gives empty lines.
    drelm1::ProtocolTexts x;
    // The comment dialog runs between the first check and the use of w. mfrmDrelm1x is tested
    // again so the captions are read only if the window is still set.
    if (!AskProtocolComments(ProtocolPage::kPrintWidth, x.comment1, x.comment2) || !mfrmDrelm1x)
        return;

    // The page shows the window as it is now that the dialog has closed.
    x.timeStamp = platform::GeneralDateText(mdatTelegram);
    x.title = mstrDevice;
    for (int t = 0; t < 3; ++t)
        x.tabs[std::size_t(t)] = w->SSTab1->tabText(t);
    x.sw1_2 = w->lblSW1_2->text();
    x.empfindlichkeit = w->lblEmpfindlichkeit->text();
    x.sw3_4 = w->lblSW3_4->text();
    x.alarmVerzZeit = w->lblAlarmVerzZeit->text();
    x.sw5_6 = w->lblSW5_6->text();
    x.stoerSchwelle = w->lblStoerSchwelle->text();
    x.sw7_8 = w->lblSW7_8->text();
    x.stoerVerzZeit = w->lblStoerVerzZeit->text();
    x.sw9 = w->lblSW9->text();
    x.speicher = w->lblSpeicher->text();
    x.sw10 = w->lblSW10->text();
    x.filter = w->lblFilter->text();
    x.bezSoftwareNr = w->lblBezSoftwareNr->text();
    x.softwareNr = w->lblSoftwareNr->text();
    x.bezSerNr = w->lblBezSerNr->text();
    x.serNr = w->lblSerNr->text();
    x.relais = w->lblRelais(0)->text();
    x.ha = w->lblHA->text();
    x.stoerung = w->lblStoerung->text();
    // The relay marks come from the class's own strings rather than from a label.
    x.relayHA = mstrRelaisHA;
    x.relayST = mstrRelaisStoerung;
    x.rauchpegelAnzeige = w->lblRauchpegelAnzeige->text();
    x.rauchpegel = w->lblRauchpegel->text();
    x.luftstrom = w->lblLuftstrom->text();
    x.luft = w->lblLuft->text();
    x.kammer = w->lblKammer->text();
    x.melderZustand = w->lblMelderZustand->text();
    x.temperatur = w->lblTemperatur(0)->text();
    x.luftTemperatur = w->lblLuftTemperatur->text();
    x.legende0 = w->lblLegende(0)->text();
    x.legende1 = w->lblLegende(1)->text();
    for (int k = 0; k < 5; ++k)
        x.cErr[std::size_t(k)] = w->lblCErr(k)->text();
    // The ten message flags come from the class, active groups 0..4 and then stored groups 5..9,
    // matching ProtocolTexts::meldung.
    x.meldung = mblnMeldung;

    // mvntTelegram supplies the raw bytes for the hex dump. The finished page is shown as plain
    // text.
    ShowProtocolPage(drelm1::BuildProtocolPage(x, mvntTelegram).text());
}
