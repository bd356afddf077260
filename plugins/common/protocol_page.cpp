/*
 * Builds the report page's text. FormatCell cuts and pads each piece, and a ProtocolPage holds a
 * fixed grid of rows and cells that setRow, setCell and the clear calls fill by index. text()
 * joins every cell in row order. Writes outside the grid do nothing, and reads outside it give an
 * empty string.
 */
#include "plugins/common/protocol_page.h"

#include "platform/dialogs.h"

namespace {
const QString kLineEnd = QStringLiteral("\r\n");

bool validPlace(int row, int cell) {
    return row >= 0 && row < ProtocolPage::kRows && cell >= 0 && cell < ProtocolPage::kCells;
}
} // namespace

QString FormatCell(const QString& text, std::int16_t width, std::int16_t alignment, const QString& fill,
                   const QString& title, int maxWidth) {
    // The fill is checked before the width, so a bad fill is the fault reported even when the
    // width is also too large.
    if (fill.size() != 1) {
        platform::MsgBox(QStringLiteral("Anzahl Füllzeichen ungleich 1"), vbOKOnly, title);
        return QString();
    }
    if (width > maxWidth) {
        platform::MsgBox(QStringLiteral("Spaltenbreite überschreitet Druckbereich"), vbOKOnly, title);
        return QString();
    }
    // A zero or negative width gives an empty piece without any message box.
    if (width <= 0)
        return QString();
    // For example, "ABCDEF" at width 4 gives "ABCD", and "AB" at width 5 with alignment 1 gives
    // "AB" followed by three fills.
    QString piece = text.left(width);
    const qsizetype n = width - piece.size();
    if (n > 0) {
        if (alignment == 1)
            piece += QString(n, fill[0]);
        else if (alignment == 2)
            piece.prepend(QString(n, fill[0]));
    }
    return piece;
}

// A negative margin width gives no margin.
ProtocolPage::ProtocolPage(const QString& boxTitle, int marginWidth, int printWidth)
    : boxTitle_(boxTitle), margin_(qMax(marginWidth, 0), QLatin1Char(' ')), printWidth_(printWidth) {}

void ProtocolPage::setRow(int row, const QStringList& cells, bool lineEnd) {
    if (!validPlace(row, 0))
        return;
    cells_[row][0] = margin_;
    // Only cells 1..9 take content, so given cells past the ninth are dropped; cells not given
    // keep what they held.
    for (int i = 0; i < cells.size() && i + 1 < kCells - 1; ++i)
        cells_[row][i + 1] = cells[i];
    if (lineEnd)
        cells_[row][kCells - 1] = kLineEnd;
}

void ProtocolPage::setEmptyLine(int row) {
    if (validPlace(row, 0))
        cells_[row][kCells - 1] = kLineEnd;
}

void ProtocolPage::setCell(int row, int cell, const QString& text) {
    if (validPlace(row, cell))
        cells_[row][cell] = text;
}

QString ProtocolPage::cell(int row, int cell) const {
    return validPlace(row, cell) ? cells_[row][cell] : QString();
}

void ProtocolPage::clearCell(int row, int cell) {
    if (validPlace(row, cell))
        cells_[row][cell].clear();
}

void ProtocolPage::clearRow(int row) {
    if (!validPlace(row, 0))
        return;
    for (auto& c : cells_[row])
        c.clear();
}

QString ProtocolPage::padded(const QString& text, int width) const {
    return FormatCell(text, std::int16_t(width), 1, QStringLiteral(" "), boxTitle_, printWidth_);
}

QString ProtocolPage::cut(const QString& text, int width) const {
    return FormatCell(text, std::int16_t(width), 0, QStringLiteral(" "), boxTitle_, printWidth_);
}

QString ProtocolPage::text() const {
    QString page;
    for (const auto& row : cells_)
        for (const auto& c : row)
            page += c;
    return page;
}

QString ProtocolHexCell(std::span<const std::uint8_t> data, int rowStart, int from, int to) {
    QString cell;
    // For example, rowStart 16, from 19 and to 21 give three four-blank positions, then bytes
    // 19..21, which is 24 characters padded to 64; a `to` past the row's last byte is cut off at
    // 64.
    for (int pos = rowStart; pos <= to; ++pos) {
        if (pos >= from && pos >= 0 && std::size_t(pos) < data.size())
            cell += QStringLiteral("  %1").arg(data[std::size_t(pos)], 2, 16, QLatin1Char('0')).toUpper();
        else
            cell += QStringLiteral("    ");
    }
    return FormatCell(cell, 64, 1, QStringLiteral(" "));
}
