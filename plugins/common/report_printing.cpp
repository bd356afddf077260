#include "plugins/common/report_printing.h"

#include "platform/dialogs.h"
#include "plugins/common/busy_cursor.h"
#include "plugins/common/frm_protokoll.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {
// Draws the lines from the top of the current page on, a new page when one is full.
void drawProtocolText(QPainter& painter, QPrinter& printer, const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = plain.split(QLatin1Char('\n'));

    QFont font = ProtocolFont();
    painter.setFont(font);
    const qreal pageWidth = painter.viewport().width();
    const qreal pageHeight = painter.viewport().height();

    qreal widest = 0;
    const QFontMetricsF fullSize(painter.font(), painter.device());
    for (const auto& line : lines)
        widest = std::max(widest, fullSize.horizontalAdvance(line));
    if (widest > pageWidth && widest > 0) {
        font.setPointSizeF(font.pointSizeF() * pageWidth / widest * 0.98);
        painter.setFont(font);
    }

    const QFontMetricsF metrics(painter.font(), painter.device());
    qreal y = metrics.ascent();
    for (const auto& line : lines) {
        if (y + metrics.descent() > pageHeight && y > metrics.ascent()) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(QPointF(0, y), line);
        y += metrics.lineSpacing();
    }
}

// Blank lines at the end of a job would only feed an empty sheet.
QString withoutTrailingBlankLines(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}
} // namespace

bool PrintProtocolText(QPrinter& printer, const QString& text) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    drawProtocolText(painter, printer, text);
    return painter.end();
}

int PrintProtocolJobs(QPrinter& printer, const QStringList& texts) {
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        int printed = 0;
        for (const QString& text : texts)
            printed += PrintProtocolText(printer, withoutTrailingBlankLines(text)) ? 1 : 0;
        return printed;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    int printed = 0;
    for (const QString& text : texts) {
        if (printed > 0 && !printer.newPage())
            break;
        drawProtocolText(painter, printer, withoutTrailingBlankLines(text));
        ++printed;
    }
    return painter.end() ? printed : 0;
}

namespace {
// The print dialog over `parent`; with a `selection`, it offers to print only that and starts
// with it chosen. The window may go while the dialog is open (the host lets a plug-in go when
// another device family speaks): the dialog goes with it, and nothing is printed.
bool askForPrinter(QPrinter& printer, QWidget* parent, const QString* selection) {
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, selection != nullptr);
    if (selection)
        dialog->setPrintRange(QAbstractPrintDialog::Selection);
    const int result = platform::ExecModal(*dialog);
    if (!dialog)
        return false;
    delete dialog.data();
    return result == QDialog::Accepted;
}
} // namespace

void TolvadPrintReportPage(QWidget* parent, const QString& text, const QString* selection) {
    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(printer, parent, selection))
        return;
    const bool onlySelection = selection && printer.printRange() == QPrinter::Selection;
    BusyCursor busy;
    PrintProtocolText(printer, onlySelection ? *selection : text);
}

void TolvadPrintReportJobs(QWidget* parent, const QStringList& jobs) {
    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(printer, parent, nullptr))
        return;
    BusyCursor busy;
    PrintProtocolJobs(printer, jobs);
}
