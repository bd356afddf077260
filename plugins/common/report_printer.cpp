#include "plugins/common/report_printer.h"

#include "platform/dialogs.h"
#include "platform/library_load.h"
#include "platform/paths.h"
#include "platform/qt_language.h"
#include "platform/string_table.h"
#include "plugins/common/report_printing.h"

#include <QDir>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <optional>

namespace {
using PageFunction = void (*)(QWidget*, const QString&, const QString&, const QString*);
using JobsFunction = void (*)(QWidget*, const QString&, const QStringList&);

QString& folderForTests() {
    static QString folder;
    return folder;
}

// Why the file cannot serve as the print library, judged before it is loaded: another library
// under its name is never loaded, so none of its code runs and nothing of it stays mapped.
std::optional<PrintingLibraryFault> judged(const QString& file) {
    switch (platform::ProbeLibraryFile(file)) {
    case platform::LibraryFile::Missing:
        return PrintingLibraryFault::Missing;
    case platform::LibraryFile::Unreadable:
        return PrintingLibraryFault::Unreadable;
    case platform::LibraryFile::NotAFile:
        return PrintingLibraryFault::NotOurs;
    case platform::LibraryFile::Readable:
        break;
    }
    // An interrupted copy or an empty file has no mark either: it is named as what it is.
    if (platform::FindDamagedLibraryFile(file))
        return PrintingLibraryFault::Damaged;
    const QPluginLoader reader(file);
    if (reader.metaData().value(QStringLiteral("IID")).toString() !=
        QLatin1String(TOLVAD_REPORT_PRINTING_IID))
        return PrintingLibraryFault::NotOurs;
    return std::nullopt;
}

// The library's entry, or a box that says why there is none. A library once loaded stays
// loaded; one that was refused is judged and tried again with the next print. The box names the
// file looked for, or the library it needs that the loader could not use.
QFunctionPointer printingEntry(const char* name, const QString& title) {
    const QString file = ReportPrintingLibrary();
    QLibrary library(file);
    QString refusal;
    if (!library.isLoaded()) {
        if (const auto fault = judged(file))
            refusal = PrintingLibraryFaultText(file, *fault);
        else if (const auto cutShort = platform::FindCutShortLibrary(file))
            refusal = PrintingLibraryLoadText(file, *cutShort);
        else if (!library.load())
            refusal =
                PrintingLibraryLoadText(file, platform::ReadLibraryLoadError(file, library.errorString()));
    }
    if (refusal.isEmpty()) {
        if (QFunctionPointer entry = library.resolve(name))
            return entry;
        // Marked as ours but without the entry: let it go, so the next print judges it again.
        library.unload();
        refusal = PrintingLibraryFaultText(file, PrintingLibraryFault::NotOurs);
    }
    platform::MsgBox(refusal, vbCritical | vbOKOnly, title);
    return nullptr;
}

// A text of the table in the language Qt's own texts speak (English where it has none).
QString tableText(int number) {
    const platform::StringTable& table =
        platform::StringTable::get(QStringLiteral(":/strings/plugin_common.txt"));
    int language = platform::QtLanguage();
    if (!table.contains(language * 1000 + number))
        language = 2;
    return table.text(language * 1000 + number);
}
} // namespace

QString ReportPrintingLibrary() {
    const QString folder = folderForTests().isEmpty() ? platform::ProgramFolder() : folderForTests();
    return QDir(folder).filePath(QStringLiteral("libReportPrinting.so"));
}

QString PrintingLibraryFaultText(const QString& file, PrintingLibraryFault fault) {
    const int number = fault == PrintingLibraryFault::Missing      ? 1
                       : fault == PrintingLibraryFault::NotOurs    ? 2
                       : fault == PrintingLibraryFault::Unreadable ? 3
                                                                   : 25;
    return QDir::toNativeSeparators(file) + QStringLiteral("\r\n\r\n") + tableText(number);
}

QString PrintingLibraryLoadText(const QString& file, const platform::LibraryLoadError& load) {
    using platform::LibraryLoadError;
    QString reason;
    switch (load.kind) {
    case LibraryLoadError::Missing:
        reason = load.needed ? tableText(20).arg(load.library) : tableText(1);
        break;
    case LibraryLoadError::Unreadable:
        reason = load.needed ? tableText(21).arg(load.library) : tableText(3);
        break;
    case LibraryLoadError::Damaged:
        reason = load.needed ? tableText(22).arg(load.library) : tableText(25);
        break;
    case LibraryLoadError::Mismatch:
        reason = tableText(23).arg(load.library, load.detail);
        break;
    case LibraryLoadError::Unknown:
        reason = tableText(24).arg(load.reason);
        break;
    }
    return QDir::toNativeSeparators(file) + QStringLiteral("\r\n\r\n") + reason;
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
