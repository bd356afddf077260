// The service report page of the two-module panels, and the comment and viewer steps around it.
#include "plugins/common/panel_protocol.h"

#include "platform/dialogs.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"

#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace {

constexpr int kWidth = ProtocolPage::kPrintWidth;

// A message row of the page: its box, where its active and stored bits are, and the byte of its
// valid bit (board messages only; -1: always written).
struct MessageRow {
    int row;
    int box;
    int activeByte;
    int storedByte;
    int validByte;
    int bit;
};

std::vector<MessageRow> messageRows(const PanelProtocolLayout& layout) {
    const int a1 = layout.moduleOffset[0] + 11, s1 = a1 + 1;
    const int a2 = layout.moduleOffset[1] + 11, s2 = a2 + 1;
    return {
        {35, 602, 20, 22, 24, 2}, {36, 603, 20, 22, 24, 3}, {37, 605, 20, 22, 24, 5},
        {40, 32, a1, s1, -1, 0},  {41, 33, a1, s1, -1, 1},  {42, 34, a1, s1, -1, 2},
        {43, 35, a1, s1, -1, 3},  {44, 600, 20, 22, 24, 0}, {45, 36, a1, s1, -1, 4},
        {46, 612, 19, 21, 23, 4}, {47, 613, 19, 21, 23, 5}, {50, 72, a2, s2, -1, 0},
        {51, 73, a2, s2, -1, 1},  {52, 74, a2, s2, -1, 2},  {53, 75, a2, s2, -1, 3},
        {54, 601, 20, 22, 24, 1}, {55, 76, a2, s2, -1, 4},  {56, 614, 19, 21, 23, 6},
        {57, 615, 19, 21, 23, 7},
    };
}

// The telegram bytes the hex dump shows: the board's message and detail bytes, and per module
// its detector messages and detail bytes.
struct HexRange {
    int from;
    int to;
};

std::vector<HexRange> hexRanges(const PanelProtocolLayout& layout) {
    std::vector<HexRange> ranges{{19, 42}};
    for (int offset : layout.moduleOffset) {
        ranges.push_back({offset + 11, offset + 12});
        ranges.push_back({offset + 21, offset + 28});
    }
    return ranges;
}

bool bit(std::span<const std::uint8_t> t, int byte, int n) {
    return byte >= 0 && std::size_t(byte) < t.size() && (t[std::size_t(byte)] >> n) & 1;
}

QString dashes() {
    return QString(kWidth, QLatin1Char('-'));
}

} // namespace

ProtocolPage BuildPanelProtocolPage(const PanelProtocolTexts& x, std::span<const std::uint8_t> t,
                                    const PanelProtocolLayout& layout, const QString& boxTitle) {
    ProtocolPage page(boxTitle);
    auto pad = [&page](const QString& text, int width) { return page.padded(text, width); };
    auto blanks = [](int n) { return ProtocolPage::blanks(n); };
    const PanelProtocolModuleTexts& m1 = x.modules[0];
    const PanelProtocolModuleTexts& m2 = x.modules[1];

    page.setRow(0, {page.cut(x.comment1, kWidth)});
    page.setRow(1, {page.cut(x.comment2, kWidth)});
    page.setRow(2, {dashes()});
    page.setRow(3, {page.cut(x.timeStamp, kWidth)});
    page.setRow(4, {page.cut(x.title, kWidth)});
    page.setRow(5, {pad(x.bezAPSoftware, 31), pad(x.apSoftware, 20)});
    // The shut-off line only with a shut-off board connected (board message 4 active and valid).
    if (bit(t, 20, 4) && bit(t, 24, 4))
        page.setRow(6, {pad(x.abschaltung, 31), ProtocolMark(bit(t, 20, 6) && bit(t, 24, 6))});
    page.setEmptyLine(7);

    // Two columns: module 1 from column 0, module 2 from column 44.
    auto heading = [&](int row, const QString& left, const QString& right) {
        page.setRow(row, {pad(left, 30), blanks(14), pad(right, 30)});
    };
    auto pair = [&](int row, const QString& legend1, const QString& value1, const QString& legend2,
                    const QString& value2, int valueWidth = 10) {
        page.setRow(row, {pad(legend1, 30), blanks(1), pad(value1, valueWidth), blanks(13 - valueWidth),
                          pad(legend2, 30), blanks(1), pad(value2, valueWidth)});
    };

    heading(8, m1.settingsTab + QLatin1Char(':'), m2.settingsTab + QLatin1Char(':'));
    pair(9, m1.sw1_2, m1.empfindlichkeit, m2.sw1_2, m2.empfindlichkeit);
    pair(10, m1.sw3_4, m1.alarmVerzZeit, m2.sw3_4, m2.alarmVerzZeit);
    pair(11, m1.sw5_6, m1.stoerSchwelle, m2.sw5_6, m2.stoerSchwelle);
    pair(12, m1.sw7_8, m1.stoerVerzZeit, m2.sw7_8, m2.stoerVerzZeit);
    pair(13, m1.sw9, m1.speicher, m2.sw9, m2.speicher);
    pair(14, m1.sw10, m1.filter, m2.sw10, m2.filter);
    pair(15, m1.bezSoftwareNr, m1.softwareNr, m2.bezSoftwareNr, m2.softwareNr, 11);
    pair(16, m1.bezSerNr, m1.serNr, m2.bezSerNr, m2.serNr);
    page.setEmptyLine(17);

    heading(18, m1.relais + QStringLiteral(" 1:"), m2.relais + QStringLiteral(" 2:"));
    pair(19, m1.ha, m1.relayHA, m2.ha, m2.relayHA);
    if (layout.preAlarmLine)
        pair(20, m1.va, m1.relayVA, m2.va, m2.relayVA);
    if (layout.infoAlarmLine)
        pair(21, m1.ia, m1.relayIA, m2.ia, m2.relayIA);
    pair(22, m1.stoerung, m1.relayST, m2.stoerung, m2.relayST);
    page.setEmptyLine(23);

    heading(24, m1.statesTab + QLatin1Char(':'), m2.statesTab + QLatin1Char(':'));
    pair(25, m1.rauchpegelAnzeige, m1.rauchpegel, m2.rauchpegelAnzeige, m2.rauchpegel);
    pair(26, m1.luftstrom, m1.luft, m2.luftstrom, m2.luft);
    pair(27, m1.kammer, m1.melderZustand, m2.kammer, m2.melderZustand);
    pair(28, m1.temperatur, m1.luftTemperatur, m2.temperatur, m2.luftTemperatur);
    page.setEmptyLine(29);

    // The messages, with the legend of the two mark columns above them.
    page.setRow(30, {pad(x.messagesTab + QLatin1Char(':'), 30)});
    page.setRow(31, {pad(x.legende0, 30)});
    page.setRow(32, {pad(QStringLiteral("|"), 4), pad(x.legende1, 30)});
    page.setRow(33, {pad(QStringLiteral("|"), 4), pad(QStringLiteral("|"), 4)});
    page.setRow(34, {blanks(8), pad(x.apMeldungen + QLatin1Char(':'), 30)});
    page.setEmptyLine(38);
    page.setRow(39, {blanks(8), pad(x.dmMeldungen[0] + QLatin1Char(':'), 30)});
    page.setEmptyLine(48);
    page.setRow(49, {blanks(8), pad(x.dmMeldungen[1] + QLatin1Char(':'), 30)});
    page.setEmptyLine(58);
    for (const MessageRow& r : messageRows(layout)) {
        if (r.validByte >= 0 && !bit(t, r.validByte, r.bit))
            continue;
        const auto caption = x.err.find(r.box);
        page.setRow(r.row, {ProtocolMark(bit(t, r.activeByte, r.bit)), blanks(3),
                            ProtocolMark(bit(t, r.storedByte, r.bit)), blanks(3),
                            pad(caption == x.err.end() ? QString() : caption->second, 50)});
    }

    // Part of the telegram in hex: rows of 16 bytes, row r on line 61 + r.
    page.setRow(59, {dashes()});
    page.setRow(60, {blanks(12), QStringLiteral("  00  01  02  03  04  05  06  07"),
                     QStringLiteral("  08  09  0A  0B  0C  0D  0E  0F")});
    constexpr int kHexRows = 12;
    for (int r = 0; r < kHexRows; ++r) {
        const QString label = pad(QStringLiteral("%1").arg(r, 2, 16, QLatin1Char('0')).toUpper(), 4);
        page.setRow(61 + r, {blanks(8), label});
    }
    for (const HexRange& h : hexRanges(layout)) {
        for (int r = h.from / 16; r <= h.to / 16 && r < kHexRows; ++r)
            page.setCell(61 + r, 3,
                         ProtocolHexCell(t, 16 * r, std::max(h.from, 16 * r), std::min(h.to, 16 * r + 15)));
    }
    page.setRow(73, {dashes()}, false);

    // One module: no module-2 columns and no module-2 messages; the hex dump keeps its bytes.
    if (x.oneModule) {
        for (int row : {8, 18, 24}) {
            page.clearCell(row, 2);
            page.clearCell(row, 3);
        }
        for (int row = 9; row <= 28; ++row) {
            if (row == 17 || row == 18 || row == 23 || row == 24)
                continue;
            for (int c = 4; c <= 7; ++c)
                page.clearCell(row, c);
        }
        for (int row = 49; row <= 58; ++row)
            page.clearRow(row);
    }
    return page;
}

bool AskProtocolComments(QObject* plugin, QString& line1, QString& line2) {
    line1.clear();
    line2.clear();
    frmKommentar* comments = frmKommentar::Default();
    comments->txtKommentar1->setMaxLength(ProtocolPage::kPrintWidth);
    comments->txtKommentar2->setMaxLength(ProtocolPage::kPrintWidth);
    // The host may release the plug-in while the dialog is open (another device family).
    const QPointer<QObject> self(plugin);
    const QPointer<frmKommentar> dialog(comments);
    const int result = platform::ExecModal(*comments);
    if (!self)
        return false;
    if (result == QDialog::Accepted && dialog) {
        line1 = comments->txtKommentar1->text();
        line2 = comments->txtKommentar2->text();
    }
    return true;
}

void ShowProtocolPage(const QString& page) {
    frmKommentar::Unload();
    frmProtokoll* viewer = frmProtokoll::Default();
    viewer->show();
    viewer->raise();
    viewer->setText(QString());
    viewer->setText(page);
}
