/*
 * Builds the text of the logger's lines and appends them to its files. It provides the time stamps
 * in the spreadsheet and calculation forms, the value lines, the per-run info line and the info
 * file name beside each log file. ChooseLogFile asks for a file and creates or measures it before
 * the window keeps the path. LoggerRecorder holds the pass counter and the two info flags: start
 * clears all three, each write call appends what is due for that pass, and stop clears the counter
 * only.
 */
#include "service/logger/logger_files.h"

#include "files/log_data.h"
#include "platform/dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace logger {

namespace {

// Pads to at least two digits ("7" becomes "07"); a longer number is not cut.
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Pads to at least four digits, so year 987 gives "0987".
QString fourDigits(int value) {
    return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
}

} // namespace

QString ExcelTimeText(const QDateTime& now) {
    const QDate d = now.date();
    const QTime t = now.time();
    return twoDigits(d.day()) + QLatin1Char('.') + twoDigits(d.month()) + QLatin1Char('.') +
           fourDigits(d.year()) + QLatin1Char('\t') + twoDigits(t.hour()) + QLatin1Char(':') +
           twoDigits(t.minute()) + QLatin1Char(':') + twoDigits(t.second());
}

// Every field is blank-separated and the year comes first, so the whole stamp reads as six numeric
// columns.
QString MathCadTimeText(const QDateTime& now) {
    const QDate d = now.date();
    const QTime t = now.time();
    return fourDigits(d.year()) + QLatin1Char(' ') + twoDigits(d.month()) + QLatin1Char(' ') +
           twoDigits(d.day()) + QLatin1Char(' ') + twoDigits(t.hour()) + QLatin1Char(' ') +
           twoDigits(t.minute()) + QLatin1Char(' ') + twoDigits(t.second());
}

QString ExcelLogLine(const QDateTime& now, const QStringList& values) {
    return DataLogValueLine(ExcelTimeText(now), values);
}

// Only the first comma is tested. A text without a comma comes back unchanged even when it is not
// a number.
QString MathCadValueText(const QString& text) {
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return text;
    QString point = text;
    point[comma] = QLatin1Char('.');
    // Numeric is what reads as a number with a decimal point once the comma is one, whatever
    // the locale: "12,5" and "1,234568e+07" do, "1,5,3" and a text with a comma do not.
    QLocale c = QLocale::c();
    // With this option a comma still left after the swap is not taken as a thousands separator, so
    // the text is accepted only as a plain number. Its value is discarded; only the success flag
    // is used.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool numeric = false;
    c.toDouble(point, &numeric);
    return numeric ? point : text;
}

// One blank before each value. An empty value list gives the time stamp alone.
QString MathCadLogLine(const QDateTime& now, const QStringList& values) {
    QString line = MathCadTimeText(now);
    for (const QString& value : values)
        line += QLatin1Char(' ') + MathCadValueText(value);
    return line;
}

// With no items the line is "START-> " and the time text only.
QString LogInfoLine(const QString& timeText, const QStringList& items) {
    QString line = QStringLiteral("START-> ") + timeText;
    for (const QString& item : items)
        line += QStringLiteral(" | ") + item;
    return line;
}

QString LogInfoFileName(const QString& path, QStringView suffix) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // The search starts after the last '/', or at 0 when there is none. A file name without a
    // point keeps the whole path: "run" gives "run_log_Info.txt". A backslash is not treated as a
    // folder separator.
    const qsizetype point = path.indexOf(QLatin1Char('.'), slash + 1);
    return (point < 0 ? path : path.left(point)) + suffix.toString();
}

QString ChooseLogFile(QWidget* parent, const QString& extension) {
    // ".log" gives the filter "*.log (*.log)".
    const QString pattern = QLatin1Char('*') + extension;
    const QString path = platform::GetSaveFileName(parent, QString(), QString(),
                                                   pattern + QStringLiteral(" (") + pattern + ')');
    if (path.isEmpty())
        return QString();
    // Opening creates a new file at once; an existing one is only measured.
    const QFileInfo info(path);
    // An existing folder or other non-file is refused here before any open is tried.
    if (info.exists() && !info.isFile())
        return QString();
    QFile file(path);
    // Append mode creates a missing file but leaves the contents of an existing one untouched.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return QString();
    const qint64 size = file.size();
    file.close();
    // An existing but empty file is taken without asking.
    if (size > 0 && platform::MsgBox(QStringLiteral("Datei existiert bereits. Daten anhängen?"),
                                     vbYesNo | vbQuestion, QStringLiteral("TOLVAD")) == vbNo)
        return QString();
    return path;
}

void LoggerRecorder::start() {
    counter_ = ValueLogCounter();
    ExcelInfoWritten = false;
    MathCadInfoWritten = false;
}

LoggerRecorder::Result LoggerRecorder::write(const QDateTime& now, const LoggerPass& pass) {
    Result result;
    // AppendTextLineQuietly returning 0 counts as success. On any other result the path is kept in
    // the result for the caller.
    const auto append = [&](const QString& path, const QString& line) {
        if (AppendTextLineQuietly(path, line) == 0)
            return true;
        result.failedPath = path;
        return false;
    };
    // The spreadsheet file on the first pass of a run and every fifth after it.
    if (pass.itemSelected && pass.excelReady && counter_.due(false)) {
        if (!append(pass.excelPath, ExcelLogLine(now, pass.values)))
            return result;
        result.excelWritten = true;
        // The flag is set before the append, so an info line that fails is not tried again in the
        // same run.
        if (!ExcelInfoWritten) {
            ExcelInfoWritten = true;
            if (!append(LogInfoFileName(pass.excelPath, kExcelInfoSuffix),
                        LogInfoLine(ExcelTimeText(now), pass.items)))
                return result;
        }
    }
    // The calculation file is written on every pass; the counter plays no part here.
    if (pass.itemSelected && pass.mathCadReady) {
        if (!append(pass.mathCadPath, MathCadLogLine(now, pass.values)))
            return result;
        result.mathCadWritten = true;
        if (!MathCadInfoWritten) {
            MathCadInfoWritten = true;
            if (!append(LogInfoFileName(pass.mathCadPath, kMathCadInfoSuffix),
                        LogInfoLine(MathCadTimeText(now), pass.items)))
                return result;
        }
    }
    // This is reached only when no append failed. An early return leaves the count unchanged for
    // the next pass.
    counter_.advance();
    return result;
}

} // namespace logger
