#include "plugins/common/report_printer.h"

#include "platform/dialogs.h"
#include "platform/paths.h"

#include <QDir>
#include <QLibrary>

namespace {
using PageFunction = void (*)(QWidget*, const QString&, const QString&, const QString*);
using JobsFunction = void (*)(QWidget*, const QString&, const QStringList&);

// The library's entry, or a box that says why there is none. A library once loaded stays
// loaded; one that failed is tried again with the next print.
QFunctionPointer printingEntry(const char* name, const QString& title) {
    QLibrary library(QDir(platform::ProgramFolder()).filePath(QStringLiteral("libReportPrinting.so")));
    if (QFunctionPointer entry = library.resolve(name))
        return entry;
    platform::MsgBox(QDir::toNativeSeparators(library.fileName()) + QStringLiteral("\r\n\r\n") +
                         library.errorString(),
                     vbCritical | vbOKOnly, title);
    return nullptr;
}
} // namespace

void PrintReportPage(QWidget* parent, const QString& title, const QString& text,
                     const std::optional<QString>& selection) {
    if (auto print = reinterpret_cast<PageFunction>(printingEntry("TolvadPrintReportPage", title)))
        print(parent, title, text, selection ? &*selection : nullptr);
}

void PrintReportJobs(QWidget* parent, const QString& title, const QStringList& jobs) {
    if (auto print = reinterpret_cast<JobsFunction>(printingEntry("TolvadPrintReportJobs", title)))
        print(parent, title, jobs);
}
