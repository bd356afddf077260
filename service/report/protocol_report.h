#pragma once
// The protocol report of the service program as text: each of its two sections is a page grid
// of 80 rows by 11 cells. Cell 0 of every row is the margin of seven blanks, cell 10 the line
// end CR LF, cells 1..9 the column texts FormatColumn makes. A section is always 80 lines, so
// the whole report (section 1 followed by section 2) is 160.
#include <QString>
#include <array>
#include <cstdint>

namespace report {

inline constexpr int kReportRows = 80;
inline constexpr int kReportCells = 11;
// The page is 91 characters: 7 of margin leave 84 for the columns of a row.
inline constexpr int kReportMargin = 7;
inline constexpr int kColumnLimit = 84;

// One column text: the family's cell formatter with the report's limit of 84. align 1 pads on
// the right with fill, 2 on the left, anything else cuts only. A fill that is not one
// character, or a width beyond 84, shows its German message (the program's title) and gives "".
QString FormatColumn(const QString& text, int width, std::int16_t align, const QString& fill);

// The grid of one section while its builder runs. A builder that goes wrong (a row beyond the
// page, a legend it cannot shorten) marks the grid failed; the section is then not taken.
class ProtocolReport {
public:
    // Column text `text` into cell 1..9 of `row`; outside the grid the build fails.
    void put(int row, int cell, const QString& text);
    void fail() { failed_ = true; }
    bool failed() const { return failed_; }
    // Every row in order: margin, cells 1..9, CR LF.
    QString text() const;

private:
    std::array<std::array<QString, kReportCells>, kReportRows> cells_{};
    bool failed_ = false;
};

// The column kinds the builders use, each through FormatColumn.
// The text cut to w and padded with blanks.
QString Col(const QString& text, int width);
// The text as it is: width = its own length, so only an overlong text is refused.
QString Fit(const QString& text);
// The text cut to 84, not padded (comment lines, the window caption).
QString FullLine(const QString& text);
// n dashes (rules and underlines).
QString Dashes(int n);

// "X" for a lit LED (state 3 only), "-" for any other state, blinking included.
QString LedMark(int state);
// "X" for a set check box (any value but 0) or a selected option, else "-".
QString StateMark(int value);

// A caption without its last character and without trailing blanks ("Rauchpegel 1" gives
// "Rauchpegel"); false for an empty caption, which has no last character to drop.
bool ChopLegend(const QString& caption, QString& legend);

} // namespace report
