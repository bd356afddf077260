#pragma once
// The service report page: a table of text cells, 74 rows of 11 cells. Cell 0 of a written row
// is the left margin, cell 10 its line end, cells 1..9 the content. The page text is every cell
// joined row by row; a row that was never written gives no line at all. Every plug-in of the
// family fills its own rows; the viewer frmProtokoll shows, saves and prints the text.
#include "plugins/common/plugin_common_export.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

// Cuts a text to `width` characters and pads it with `fill`: alignment 1 pads on the right,
// 2 on the left, any other value leaves the cut text unpadded. A fill that is not exactly one
// character, or a width beyond `maxWidth` (the family's print area, 86 columns unless told),
// shows a message box with `title` and gives "".
PLUGIN_COMMON_EXPORT QString FormatCell(const QString& text, std::int16_t width, std::int16_t alignment,
                                        const QString& fill, const QString& title = QString(),
                                        int maxWidth = 86);

class PLUGIN_COMMON_EXPORT ProtocolPage {
public:
    static constexpr int kRows = 74;
    static constexpr int kCells = 11;
    static constexpr int kPrintWidth = 86;

    // Title of FormatCell's message boxes (the plug-in library's name). A family with another
    // page gives its margin (blanks before each printed line) and its print width.
    explicit ProtocolPage(const QString& boxTitle = QString(), int marginWidth = 5,
                          int printWidth = kPrintWidth);

    int printWidth() const { return printWidth_; }

    // Writes a row: the margin, the given cells from cell 1 on, and the line end unless
    // `lineEnd` is false. The texts are taken as they are.
    void setRow(int row, const QStringList& cells, bool lineEnd = true);
    // An empty line: only the line end.
    void setEmptyLine(int row);

    void setCell(int row, int cell, const QString& text);
    QString cell(int row, int cell) const;
    void clearCell(int row, int cell);
    void clearRow(int row);

    // Cell helpers with the box title of this page.
    // text/n: cut to n and padded with blanks on the right.
    QString padded(const QString& text, int width) const;
    // Cut to n, not padded.
    QString cut(const QString& text, int width) const;
    // n blanks.
    static QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

    // All cells joined, row by row.
    QString text() const;

private:
    QString boxTitle_;
    QString margin_;
    int printWidth_;
    std::array<std::array<QString, kCells>, kRows> cells_;
};

// "X" for a set state, "-" for a clear one: the marks of the report's state columns.
inline QString ProtocolMark(bool on) {
    return on ? QStringLiteral("X") : QStringLiteral("-");
}

// A hex-dump cell of the report: the telegram row starting at byte `rowStart` (16 bytes), each
// position four characters wide; the bytes in [from, to] show as two blanks and two upper-case
// hex digits, earlier positions as four blanks. The cell runs from the row start up to `to` and
// is padded with blanks to 64 characters. Bytes beyond the telegram show as blanks.
PLUGIN_COMMON_EXPORT QString ProtocolHexCell(std::span<const std::uint8_t> data, int rowStart, int from,
                                             int to);
