// The service report page of the two-module panels.
#include "plugins/common/panel_protocol.h"

#include "platform/date_text.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr int kWidth = ProtocolPage::kPrintWidth;

// A message line of the page: its box, where its active and stored bits are, and the byte of its
// valid bit (board messages only; -1: always written).
struct MessageRow {
    int row;
    int box;
    int activeByte;
    int storedByte;
    int validByte;
    int bit;
};

// Board message k: messages 0..7 in the first byte of each pair, 8..15 in the byte before it.
MessageRow boardRow(int row, int k, int o) {
    const int high = k < 8 ? 0 : 1;
    return {row, 600 + k, 20 + o - high, 22 + o - high, 24 + o - high, k % 8};
}

// `first`: the line of the board group's first message; `b`: how far the module groups stand
// below the model's lines.
std::vector<MessageRow> messageRows(const PanelProtocolLayout& layout, int first, int b) {
    const int o = layout.boardOffset;
    const int a1 = layout.moduleOffset[0] + 11, s1 = a1 + 1;
    const int a2 = layout.moduleOffset[1] + 11, s2 = a2 + 1;
    std::vector<MessageRow> rows;
    for (std::size_t i = 0; i < layout.boardGroup.size(); ++i)
        rows.push_back(boardRow(first + int(i), layout.boardGroup[i], o));
    for (const auto& [a, s, firstRow, boxes, board] :
         {std::tuple{a1, s1, 40 + b, 32, 0}, std::tuple{a2, s2, 50 + b, 72, 1}}) {
        for (int n = 0; n < 4; ++n)
            rows.push_back({firstRow + n, boxes + n, a, s, -1, n});
        rows.push_back(boardRow(firstRow + 4, board, o));
        rows.push_back({firstRow + 5, boxes + 4, a, s, -1, 4});
        rows.push_back(boardRow(firstRow + 6, 12 + 2 * board, o));
        rows.push_back(boardRow(firstRow + 7, 13 + 2 * board, o));
    }
    return rows;
}

// The telegram bytes the hex dump shows: the board's message and detail bytes, and per module
// its detector messages and detail bytes.
struct HexRange {
    int from;
    int to;
};

std::vector<HexRange> hexRanges(const PanelProtocolLayout& layout) {
    std::vector<HexRange> ranges{{19 + layout.boardOffset, 42 + layout.boardOffset}};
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
    // Line 6 on: the shut-off line only with a shut-off board connected (board message 4 active
    // and valid), then the family's own status lines. Every line below moves with their count.
    const int o = layout.boardOffset;
    int row = 6;
    if (layout.shutOffLine) {
        if (bit(t, 20 + o, 4) && bit(t, 24 + o, 4))
            page.setRow(row, {pad(x.abschaltung, 31), ProtocolMark(bit(t, 20 + o, 6) && bit(t, 24 + o, 6))});
        ++row;
    }
    for (const PanelProtocolTexts::MarkLine& line : x.statusLines)
        page.setRow(row++, {pad(line.caption, 31), ProtocolMark(line.on)});
    const int s = row - 7;
    page.setEmptyLine(7 + s);

    // Two columns: module 1 from column 0, module 2 from column 44.
    auto heading = [&](int line, const QString& left, const QString& right, int width = 30) {
        page.setRow(s + line, {pad(left, width), blanks(44 - width), pad(right, width)});
    };
    auto pair = [&](int line, const QString& legend1, const QString& value1, const QString& legend2,
                    const QString& value2, int valueWidth = 10) {
        page.setRow(s + line, {pad(legend1, 30), blanks(1), pad(value1, valueWidth), blanks(13 - valueWidth),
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
    page.setEmptyLine(s + 17);

    heading(18, m1.relais + QStringLiteral(" 1:"), m2.relais + QStringLiteral(" 2:"),
            layout.relayHeadingWidth);
    pair(19, m1.ha, m1.relayHA, m2.ha, m2.relayHA);
    if (layout.preAlarmLine)
        pair(20, m1.va, m1.relayVA, m2.va, m2.relayVA);
    if (layout.infoAlarmLine)
        pair(21, m1.ia, m1.relayIA, m2.ia, m2.relayIA);
    pair(22, m1.stoerung, m1.relayST, m2.stoerung, m2.relayST);
    page.setEmptyLine(s + 23);

    heading(24, m1.statesTab + QLatin1Char(':'), m2.statesTab + QLatin1Char(':'));
    pair(25, m1.rauchpegelAnzeige, m1.rauchpegel, m2.rauchpegelAnzeige, m2.rauchpegel);
    pair(26, m1.luftstrom, m1.luft, m2.luftstrom, m2.luft);
    pair(27, m1.kammer, m1.melderZustand, m2.kammer, m2.melderZustand);
    pair(28, m1.temperatur, m1.luftTemperatur, m2.temperatur, m2.luftTemperatur);
    page.setEmptyLine(s + 29);

    // The messages, with the legend of the two mark columns above them. The module groups
    // stand below the board group, whose length is the family's.
    const int b = s + int(layout.boardGroup.size()) - 3;
    page.setRow(s + 30, {pad(x.messagesTab + QLatin1Char(':'), 30)});
    page.setRow(s + 31, {pad(x.legende0, 30)});
    page.setRow(s + 32, {pad(QStringLiteral("|"), 4), pad(x.legende1, 30)});
    page.setRow(s + 33, {pad(QStringLiteral("|"), 4), pad(QStringLiteral("|"), 4)});
    page.setRow(s + 34, {blanks(8), pad(x.apMeldungen + QLatin1Char(':'), 30)});
    page.setEmptyLine(b + 38);
    page.setRow(b + 39, {blanks(8), pad(x.dmMeldungen[0] + QLatin1Char(':'), 30)});
    page.setEmptyLine(b + 48);
    page.setRow(b + 49, {blanks(8), pad(x.dmMeldungen[1] + QLatin1Char(':'), 30)});
    page.setEmptyLine(b + 58);
    for (const MessageRow& r : messageRows(layout, s + 35, b)) {
        if (r.validByte >= 0 && !bit(t, r.validByte, r.bit))
            continue;
        const auto caption = x.err.find(r.box);
        page.setRow(r.row, {ProtocolMark(bit(t, r.activeByte, r.bit)), blanks(3),
                            ProtocolMark(bit(t, r.storedByte, r.bit)), blanks(3),
                            pad(caption == x.err.end() ? QString() : caption->second, 50)});
    }

    // Part of the telegram in hex: rows of 16 bytes up to the last byte shown, row r on line
    // b + 61 + r. A row may show bytes of several ranges.
    const std::vector<HexRange> ranges = hexRanges(layout);
    int lastByte = 0;
    for (const HexRange& h : ranges)
        lastByte = std::max(lastByte, h.to);
    const int hexRows = lastByte / 16 + 1;
    std::vector<std::uint16_t> shown(std::size_t(hexRows), 0);
    for (const HexRange& h : ranges)
        for (int n = h.from; n <= h.to; ++n)
            shown[std::size_t(n / 16)] = std::uint16_t(shown[std::size_t(n / 16)] | (1u << (n % 16)));
    page.setRow(b + 59, {dashes()});
    page.setRow(b + 60, {blanks(12), QStringLiteral("  00  01  02  03  04  05  06  07"),
                         QStringLiteral("  08  09  0A  0B  0C  0D  0E  0F")});
    for (int r = 0; r < hexRows; ++r) {
        const QString label = pad(QStringLiteral("%1").arg(r, 2, 16, QLatin1Char('0')).toUpper(), 4);
        page.setRow(b + 61 + r, {blanks(8), label});
        if (shown[std::size_t(r)] != 0)
            page.setCell(b + 61 + r, 3, ProtocolHexCell(t, 16 * r, shown[std::size_t(r)]));
    }
    page.setRow(b + 61 + hexRows, {dashes()}, false);

    // One module: no module-2 columns and no module-2 messages; the hex dump keeps its bytes.
    if (x.oneModule) {
        for (int line : {8, 18, 24}) {
            page.clearCell(s + line, 2);
            page.clearCell(s + line, 3);
        }
        for (int line = 9; line <= 28; ++line) {
            if (line == 17 || line == 18 || line == 23 || line == 24)
                continue;
            for (int c = 4; c <= 7; ++c)
                page.clearCell(s + line, c);
        }
        for (int line = 49; line <= 58; ++line)
            page.clearRow(b + line);
    }
    return page;
}

void KeepPanelProtocolMarks(const PanelProtocolMarks& marks, PanelProtocolTexts& x) {
    x.timeStamp = platform::GeneralDateText(marks.time);
    x.title = marks.title;
    for (std::size_t n = 0; n < 2; ++n) {
        PanelProtocolModuleTexts& m = x.modules[n];
        m.relayHA = marks.relayHA[n];
        m.relayVA = marks.relayVA[n];
        m.relayIA = marks.relayIA[n];
        m.relayST = marks.relayST[n];
    }
}
