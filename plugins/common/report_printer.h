#pragma once
// The report windows' way to the printer. Qt's print support comes with the library
// ReportPrinting, loaded beside the program with the first print, so a window opens without it.
// The file is judged before it is loaded (its Qt metadata carries the library's mark); when it
// cannot be loaded, or the print fails, a critical-stop box titled `title` says so.
#include "platform/library_load.h"
#include "plugins/common/plugin_common_export.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Asks for a printer and prints `text`; a `selection` is offered, and chosen, in the dialog.
PLUGIN_COMMON_EXPORT void PrintReportPage(QWidget* parent, const QString& title, const QString& text,
                                          const std::optional<QString>& selection);
// Asks for a printer and prints each text as a print job of its own.
PLUGIN_COMMON_EXPORT void PrintReportJobs(QWidget* parent, const QString& title, const QStringList& jobs);

// The library file a print loads: libReportPrinting.so in the program folder.
PLUGIN_COMMON_EXPORT QString ReportPrintingLibrary();

// Why the print library would not load, for its box: the file, two line breaks and the reason
// in plain words in the language Qt's own texts speak (the box's buttons).
enum class PrintingLibraryFault { Missing, NotOurs, Unreadable, Damaged };
PLUGIN_COMMON_EXPORT QString PrintingLibraryFaultText(const QString& file, PrintingLibraryFault fault);
// The same when the loader refused the file or a library it needs: that library is named.
PLUGIN_COMMON_EXPORT QString PrintingLibraryLoadText(const QString& file,
                                                     const platform::LibraryLoadError& load);

// Where tests put the library's folder instead of the program folder; an empty text restores
// the program folder. Returns the previous one.
PLUGIN_COMMON_EXPORT QString SetReportPrintingFolder(const QString& folder);
