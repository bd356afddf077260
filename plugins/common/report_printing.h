#pragma once
// Printing the reports. It lives in a library of its own, ReportPrinting, which the windows load
// with the first print (report_printer.h): Qt's print support is not loaded with every window.
#include <QtCore/qglobal.h>

#include <QString>
#include <QStringList>

#if defined(REPORT_PRINTING_LIBRARY)
#define REPORT_PRINTING_EXPORT Q_DECL_EXPORT
#else
#define REPORT_PRINTING_EXPORT Q_DECL_IMPORT
#endif

class QPrinter;
class QWidget;

// Prints text lines (LF or CR LF ends) on the printer in the report font, top to bottom, a new
// page when one is full. The font shrinks when the widest line would not fit the page width.
// False when the printer could not be started.
REPORT_PRINTING_EXPORT bool PrintProtocolText(QPrinter& printer, const QString& text);

// Prints each text as a print job of its own, so each starts on a new sheet. A printer that
// writes a file (PDF) gets the jobs one after the other in that file, each from a new page,
// since a second job there would replace the first. Blank lines at the end of a text are not
// printed, so they feed no empty sheet. Returns the number of jobs printed.
REPORT_PRINTING_EXPORT int PrintProtocolJobs(QPrinter& printer, const QStringList& texts);

// The mark of this library in its Qt metadata, which the windows read from the file before they
// load it: another library under this name is never loaded, so nothing of it runs.
#define TOLVAD_REPORT_PRINTING_IID "Halvern.Tolvad3.ReportPrinting/1"

// What the windows call through the loaded library (the names are looked up, so C names).
extern "C" {
// Asks for a printer and prints `text`; with a `selection`, the dialog offers to print only that
// and starts with it chosen. A print that fails says so in a critical-stop box titled `title`.
REPORT_PRINTING_EXPORT void TolvadPrintReportPage(QWidget* parent, const QString& title, const QString& text,
                                                  const QString* selection);
// Asks for a printer and prints each text as a job of its own (PrintProtocolJobs); a failure as
// above.
REPORT_PRINTING_EXPORT void TolvadPrintReportJobs(QWidget* parent, const QString& title,
                                                  const QStringList& jobs);
}
