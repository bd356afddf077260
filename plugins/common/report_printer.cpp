#include "plugins/common/report_printer.h"

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/qt_language.h"
#include "platform/string_table.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
using PageFunction = void (*)(QWidget*, const QString&, const QString&, const QString*);
using JobsFunction = void (*)(QWidget*, const QString&, const QStringList&);

QString& folderForTests() {
    static QString folder;
    return folder;
}

// Why the file cannot serve as the print library, judged after a failed load.
PrintingLibraryFault faultOf(const QString& file) {
    switch (platform::ProbeLibraryFile(file)) {
    case platform::LibraryFile::Missing:
        return PrintingLibraryFault::Missing;
    case platform::LibraryFile::Unreadable:
        return PrintingLibraryFault::Unreadable;
    case platform::LibraryFile::NotAFile:
    case platform::LibraryFile::Readable:
        break;
    }
    return PrintingLibraryFault::NotOurs;
}

// The library's entry, or a box that says why there is none. A library once loaded stays
// loaded; one that failed is tried again with the next print. The box names the file looked for
// and judges the reason itself: QLibrary tries other names too and reports the last one tried.
QFunctionPointer printingEntry(const char* name, const QString& title) {
    const QString file = ReportPrintingLibrary();
    QLibrary library(file);
    if (QFileInfo(file).isFile()) {
        if (QFunctionPointer entry = library.resolve(name))
            return entry;
    }
    platform::MsgBox(PrintingLibraryFaultText(file, faultOf(file)), vbCritical | vbOKOnly, title);
    return nullptr;
}
} // namespace

QString ReportPrintingLibrary() {
    const QString folder = folderForTests().isEmpty() ? platform::ProgramFolder() : folderForTests();
    return QDir(folder).filePath(QStringLiteral("libReportPrinting.so"));
}

QString PrintingLibraryFaultText(const QString& file, PrintingLibraryFault fault) {
    const platform::StringTable& table =
        platform::StringTable::get(QStringLiteral(":/strings/plugin_common.txt"));
    const int number = fault == PrintingLibraryFault::Missing   ? 1
                       : fault == PrintingLibraryFault::NotOurs ? 2
                                                                : 3;
    int language = platform::QtLanguage();
    if (!table.contains(language * 1000 + number))
        language = 2;
    return QDir::toNativeSeparators(file) + QStringLiteral("\r\n\r\n") + table.text(language * 1000 + number);
}

QString SetReportPrintingFolder(const QString& folder) {
    QString previous = folderForTests();
    folderForTests() = folder;
    return previous;
}

void PrintReportPage(QWidget* parent, const QString& title, const QString& text,
                     const std::optional<QString>& selection) {
    if (auto print = reinterpret_cast<PageFunction>(printingEntry("TolvadPrintReportPage", title)))
        print(parent, title, text, selection ? &*selection : nullptr);
}

void PrintReportJobs(QWidget* parent, const QString& title, const QStringList& jobs) {
    if (auto print = reinterpret_cast<JobsFunction>(printingEntry("TolvadPrintReportJobs", title)))
        print(parent, title, jobs);
}
