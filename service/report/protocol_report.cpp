/*
 * Formats report columns through the family's FormatCell and holds each section's cells until they
 * are joined into text. The small helpers choose the width, alignment and fill for each kind of
 * column, and ProtocolReport records any write outside its grid so the builder can refuse the
 * section.
 */
#include "service/report/protocol_report.h"

#include "plugins/common/protocol_page.h"
#include "service/base/globals.h"

#include <limits>

namespace report {

QString FormatColumn(const QString& text, int width, std::int16_t align, const QString& fill) {
    // A width from an overlong caption stays too wide rather than wrapping round.
    const int limited = std::min(width, int(std::numeric_limits<std::int16_t>::max()));
    return FormatCell(text, std::int16_t(limited), align, fill, gTitle, kColumnLimit);
}

void ProtocolReport::put(int row, int cell, const QString& text) {
    // Cells 0 and 10 are the margin and the line end that text() adds itself, so only cells 1..9
    // accept text; a bad write is dropped.
    if (row < 0 || row >= kReportRows || cell < 1 || cell > kReportCells - 2) {
        failed_ = true;
        return;
    }
    cells_[std::size_t(row)][std::size_t(cell)] = text;
}

QString ProtocolReport::text() const {
    const QString margin(kReportMargin, QLatin1Char(' '));
    QString section;
    section.reserve(kReportRows * 100);
    for (const auto& row : cells_) {
        section += margin;
        // Unwritten cells are empty strings, so an unused row prints as the margin alone.
        for (int cell = 1; cell <= kReportCells - 2; ++cell)
            section += row[std::size_t(cell)];
        section += QStringLiteral("\r\n");
    }
    return section;
}

QString Col(const QString& text, int width) {
    return FormatColumn(text, width, 1, QStringLiteral(" "));
}

QString Fit(const QString& text) {
    return FormatColumn(text, int(text.size()), 1, QStringLiteral(" "));
}

QString FullLine(const QString& text) {
    return FormatColumn(text, kColumnLimit, 0, QStringLiteral(" "));
}

QString Dashes(int n) {
    return FormatColumn(QString(), n, 1, QStringLiteral("-"));
}

QString LedMark(int state) {
    return state == 3 ? QStringLiteral("X") : QStringLiteral("-");
}

QString StateMark(int value) {
    return value != 0 ? QStringLiteral("X") : QStringLiteral("-");
}

bool ChopLegend(const QString& caption, QString& legend) {
    if (caption.isEmpty())
        return false;
    // "Rauchpegel 1" becomes "Rauchpegel ", and the loop then drops the blank. On false, legend is
    // left unchanged.
    legend = caption.left(caption.size() - 1);
    while (legend.endsWith(QLatin1Char(' ')))
        legend.chop(1);
    return true;
}

} // namespace report
