#include "plugins/common/report_printing.h"

#include "platform/dialogs.h"
#include "platform/file_writes.h"
#include "plugins/common/busy_cursor.h"
#include "plugins/common/frm_protokoll.h"

#include <QFile>
#include <QFontMetricsF>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <functional>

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

// Qt's PDF writer reports no failed write: a file counts as printed when it ends with the
// trailer the writer puts last.
bool endsAsPdf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 16 || !f.seek(f.size() - 16))
        return false;
    return f.read(16).contains("%%EOF");
}

// A print that failed says so once: a file that could not be written is named with the reason
// and not left behind half-written; a printer that failed is named with the device error.
void sayPrintFailed(QPrinter& printer, const QString& title, int cause) {
    const QString file = printer.outputFileName();
    QString text;
    if (file.isEmpty()) {
        text = platform::WriteErrorText(printer.printerName(), kErrDeviceIo);
    } else {
        QFile::remove(file);
        text = platform::WriteErrorText(file, FileErrorNumber(QFileDevice::WriteError, cause));
    }
    platform::MsgBox(text, vbCritical | vbOKOnly, title);
}

// Prints with the busy cursor and says so when the print failed.
void printOrSay(QPrinter& printer, const QString& title, const std::function<bool()>& print) {
    bool printed = false;
    int cause = 0;
    {
        BusyCursor busy;
        errno = 0;
        printed = print();
        cause = errno;
        if (printed && !printer.outputFileName().isEmpty())
            printed = endsAsPdf(printer.outputFileName());
    }
    if (!printed)
        sayPrintFailed(printer, title, cause);
}
} // namespace

void TolvadPrintReportPage(QWidget* parent, const QString& title, const QString& text,
                           const QString* selection) {
    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(printer, parent, selection))
        return;
    const bool onlySelection = selection && printer.printRange() == QPrinter::Selection;
    printOrSay(printer, title, [&] { return PrintProtocolText(printer, onlySelection ? *selection : text); });
}

void TolvadPrintReportJobs(QWidget* parent, const QString& title, const QStringList& jobs) {
    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(printer, parent, nullptr))
        return;
    printOrSay(printer, title, [&] { return PrintProtocolJobs(printer, jobs) == jobs.size(); });
}

// Carries the library's mark (TOLVAD_REPORT_PRINTING_IID); no one asks for its object.
class ReportPrintingMark : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOLVAD_REPORT_PRINTING_IID)
};

#include "report_printing.moc"
