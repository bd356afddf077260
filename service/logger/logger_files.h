#pragma once
// The data logger's files: the spreadsheet file (".log", TAB-separated, written every fifth pass
// of a run, values as the lists show them), the calculation file (".dat", blank-separated,
// written every pass, decimal points) and beside each an info file with one "START-> " line per
// run naming the logged items. Lines are UTF-8 with CR LF and only ever appended.
#include "plugins/common/data_log.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

namespace logger {

inline constexpr char16_t kExcelInfoSuffix[] = u"_log_Info.txt";
inline constexpr char16_t kMathCadInfoSuffix[] = u"_dat_Info.txt";

// "dd.MM.yyyy<TAB>hh:mm:ss".
QString ExcelTimeText(const QDateTime& now);
// "yyyy MM dd hh mm ss".
QString MathCadTimeText(const QDateTime& now);

// The time, then TAB and each value text as shown.
QString ExcelLogLine(const QDateTime& now, const QStringList& values);
// The time, then a blank and each value text, a numeric one with its first comma a point.
QString MathCadLogLine(const QDateTime& now, const QStringList& values);
// A value text for the calculation file: a number written with a decimal comma ("12,5") gets a
// point; any other text stays as it is.
QString MathCadValueText(const QString& text);
// "START-> ", the time text in the file's own form, then " | " and each item text.
QString LogInfoLine(const QString& timeText, const QStringList& items);

// The info file beside a log file: the file name loses its extension (the part from its first
// point) and gets the suffix; the folder stays as it is, points and all. "run1.log" gives
// "run1_log_Info.txt", "/data/first.last/run.dat" "/data/first.last/run_dat_Info.txt".
QString LogInfoFileName(const QString& path, QStringView suffix);

// Asks for a log file with the extension (".log" or ".dat"); the file is created empty when it
// is new. An existing non-empty file is taken only when the technician agrees to append to it
// ("Datei existiert bereits. Daten anhängen?", title "TOLVAD"). Empty for a cancelled dialog,
// the answer No, a path that is not a regular file and a file that cannot be opened.
QString ChooseLogFile(QWidget* parent, const QString& extension);

// What one pass of a recording writes, as the window holds it at that moment.
struct LoggerPass {
    bool itemSelected = false;
    bool excelReady = false;
    bool mathCadReady = false;
    QString excelPath;
    QString mathCadPath;
    QStringList items;  // the item texts of the logged items, in list order
    QStringList values; // their value texts, row for row
};

// The writing side of a recording run: the pass count and whether each info line of the run is
// written. A failed append ends the pass at once and names the file; what was written stays.
class LoggerRecorder {
public:
    struct Result {
        bool excelWritten = false;
        bool mathCadWritten = false;
        QString failedPath; // not empty when an append failed
    };

    // A new run: the spreadsheet file takes the first pass, each info file a new line.
    void start();
    // The run ended: the count starts again; the info flags wait for the next start.
    void stop() { counter_ = ValueLogCounter(); }
    // One pass while recording.
    Result write(const QDateTime& now, const LoggerPass& pass);

    int LineCounter() const { return counter_.count(); }
    bool ExcelInfoWritten = false;
    bool MathCadInfoWritten = false;

private:
    ValueLogCounter counter_;
};

} // namespace logger
