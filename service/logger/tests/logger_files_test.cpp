// The logger's files: the line formats, the info file's name, choosing a file, and the
// recorder's passes, runs and failures on real files.
#include "platform/dialogs.h"
#include "service/logger/logger_files.h"
#include "testsupport/file_faults.h"
#include "testsupport/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the logger's file helpers in a temporary folder. It covers the spreadsheet, calculation
// and info line formats, how a calculation value gets its decimal point, the info file's name,
// ChooseLogFile through recorded dialogs, and LoggerRecorder writing passes. A recorder run begins
// with start(). After that, each write(time, pass) appends to the files that the LoggerPass marks
// ready and returns which files were written, or the path that failed. stop() ends the run and
// zeroes LineCounter.
const QDateTime kWhen(QDate(2026, 12, 11), QTime(16, 49, 1));

// A missing file reads as no bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList linesOf(const QString& path) {
    const QString text = QString::fromUtf8(readAll(path));
    // Lines end in CR LF, so splitting leaves one empty piece after the last line, and that piece
    // is dropped.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(LoggerLines, SpreadsheetCalculationAndInfoLines) {
    const QStringList values = {QStringLiteral("12,5"), QStringLiteral("1")};
    const QStringList items = {QStringLiteral("Akt. Luftstrom [m/s]"),
                               QStringLiteral("Luftstromüberwachung vorhanden")};
    // A spreadsheet line is day.month.year, a tab, the time, then a tab before each value as
    // given. A calculation line separates year, month, day, hour, minute and second with spaces
    // and turns the value 12,5 into 12.5.
    EXPECT_EQ(logger::ExcelLogLine(kWhen, values), QStringLiteral("11.12.2026\t16:49:01\t12,5\t1"));
    EXPECT_EQ(logger::MathCadLogLine(kWhen, values), QStringLiteral("2026 12 11 16 49 01 12.5 1"));
    // An info line is START->, then the time text in the file's own format, then each item after a
    // vertical bar.
    EXPECT_EQ(logger::LogInfoLine(logger::MathCadTimeText(kWhen), items),
              QStringLiteral(
                  "START-> 2026 12 11 16 49 01 | Akt. Luftstrom [m/s] | Luftstromüberwachung vorhanden"));
    EXPECT_EQ(logger::LogInfoLine(logger::ExcelTimeText(kWhen), items),
              QStringLiteral(
                  "START-> 11.12.2026\t16:49:01 | Akt. Luftstrom [m/s] | Luftstromüberwachung vorhanden"));
    // Midnight and single digits keep two digits each.
    const QDateTime early(QDate(2027, 1, 2), QTime(0, 3, 4));
    EXPECT_EQ(logger::ExcelLogLine(early, {QStringLiteral("0")}), QStringLiteral("02.01.2027\t00:03:04\t0"));
    EXPECT_EQ(logger::MathCadLogLine(early, {QStringLiteral("0")}), QStringLiteral("2027 01 02 00 03 04 0"));
}

TEST(LoggerLines, CalculationValuesGetADecimalPointOnlyWhenNumeric) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("12,5"), QStringLiteral("12.5")},
        {QStringLiteral("-0,25"), QStringLiteral("-0.25")},
        {QStringLiteral("1,234568e+07"), QStringLiteral("1.234568e+07")},
        {QStringLiteral("1"), QStringLiteral("1")},
        {QStringLiteral("12.5"), QStringLiteral("12.5")},
        {QStringLiteral("1234.05.007"), QStringLiteral("1234.05.007")}, // a software number
        {QStringLiteral("1,5,3"), QStringLiteral("1,5,3")},             // no number
        {QStringLiteral("a,b"), QStringLiteral("a,b")},
        {QStringLiteral("#"), QStringLiteral("#")},
        {QString(), QString()},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(logger::MathCadValueText(in), out) << in.toStdString();
}

TEST(LoggerLines, InfoFileNameTakesTheExtensionOffTheFileNameOnly) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("/logs/run1.log"), QStringLiteral("/logs/run1_log_Info.txt")},
        {QStringLiteral("/data/first.last/run.dat"), QStringLiteral("/data/first.last/run_dat_Info.txt")},
        {QStringLiteral("/logs/run"), QStringLiteral("/logs/run_log_Info.txt")},
        {QStringLiteral("/my.logs/run"), QStringLiteral("/my.logs/run_log_Info.txt")},
        {QStringLiteral("/logs/run.2026.log"), QStringLiteral("/logs/run_log_Info.txt")},
        {QStringLiteral("run1.log"), QStringLiteral("run1_log_Info.txt")},
    };
    for (const auto& [path, info] : cases) {
        // The expected name tells which suffix to pass.
        const bool dat = info.contains(QStringLiteral("_dat_"));
        EXPECT_EQ(logger::LogInfoFileName(path, dat ? logger::kMathCadInfoSuffix : logger::kExcelInfoSuffix),
                  info);
    }
}

class ChooseLogFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    testsupport::DialogRecorder dialogs;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(ChooseLogFileTest, ANewFileIsCreatedEmptyAtOnce) {
    dialogs.fileChoices.push_back(path(QStringLiteral("run1.log")));
    // The dialog's choice is returned and created at once with no bytes, and no question is asked.
    EXPECT_EQ(logger::ChooseLogFile(nullptr, QStringLiteral(".log")), path(QStringLiteral("run1.log")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("run1.log"))));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("run1.log"))).size(), 0);
    EXPECT_TRUE(dialogs.boxes.empty());
    // An existing empty file is taken without a question.
    dialogs.fileChoices.push_back(path(QStringLiteral("run1.log")));
    EXPECT_EQ(logger::ChooseLogFile(nullptr, QStringLiteral(".log")), path(QStringLiteral("run1.log")));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ChooseLogFileTest, AnExistingFileIsAppendedToOnlyWhenTheTechnicianAgrees) {
    const QString file = path(QStringLiteral("old.dat"));
    ASSERT_TRUE(writeFile(file, "2026 12 10 10 00 00 1\r\n"));
    // The same file is offered twice: answering No returns nothing, and answering Yes returns the
    // path.
    dialogs.fileChoices = {file, file};
    dialogs.answers = {vbNo, vbYes};
    EXPECT_EQ(logger::ChooseLogFile(nullptr, QStringLiteral(".dat")), QString());
    EXPECT_EQ(logger::ChooseLogFile(nullptr, QStringLiteral(".dat")), file);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Datei existiert bereits. Daten anhängen?"));
    EXPECT_EQ(dialogs.boxes[0].style, vbYesNo | vbQuestion);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("TOLVAD"));
    // Either answer leaves the file as it was.
    EXPECT_EQ(readAll(file), QByteArray("2026 12 10 10 00 00 1\r\n"));
}

TEST_F(ChooseLogFileTest, CancelAndPathsThatCannotBeLogFilesGiveNothing) {
    // No queued choice acts as a cancelled dialog.
    EXPECT_EQ(logger::ChooseLogFile(nullptr, QStringLiteral(".log")), QString()); // cancelled
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.log")));
    ASSERT_TRUE(testsupport::MakeFifo(path(QStringLiteral("pipe.log"))));
    // A folder, a FIFO and a path in a missing folder each give nothing and show no message, and
    // the missing folder is not created.
    dialogs.fileChoices = {path(QStringLiteral("folder.log")), path(QStringLiteral("pipe.log")),
                           path(QStringLiteral("missing/run.log"))};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(logger::ChooseLogFile(nullptr, QStringLiteral(".log")), QString()) << i;
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing"))));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ChooseLogFileTest, TheSaveDialogOffersTheExtensionsFiles) {
    QString filter;
    // SetDialogHandlers returns the handlers it replaces; the test copies them, swaps in a
    // saveFile that keeps the filter, and restores them afterwards.
    platform::DialogHandlers handlers = platform::SetDialogHandlers({});
    platform::DialogHandlers mine = handlers;
    mine.saveFile = [&](const QString&, const QString&, const QString& f) {
        filter = f;
        return QString();
    };
    platform::SetDialogHandlers(mine);
    EXPECT_EQ(logger::ChooseLogFile(nullptr, QStringLiteral(".dat")), QString());
    platform::SetDialogHandlers(handlers);
    // The filter is built from the extension, which serves as both pattern and label.
    EXPECT_EQ(filter, QStringLiteral("*.dat (*.dat)"));
}

class RecorderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    logger::LoggerPass pass;
    logger::LoggerRecorder recorder;

    void SetUp() override {
        // Both formats are ready and an item counts as ticked; two items with their values go to
        // files in the temporary folder.
        pass.itemSelected = true;
        pass.excelReady = true;
        pass.mathCadReady = true;
        pass.excelPath = dir.filePath(QStringLiteral("run1.log"));
        pass.mathCadPath = dir.filePath(QStringLiteral("run1.dat"));
        pass.items = {QStringLiteral("Akt. Luftstrom [m/s]"), QStringLiteral("Brandort")};
        pass.values = {QStringLiteral("12,5"), QStringLiteral("1")};
    }
    QString excelInfo() const { return dir.filePath(QStringLiteral("run1_log_Info.txt")); }
    QString mathCadInfo() const { return dir.filePath(QStringLiteral("run1_dat_Info.txt")); }
    // Passes one second apart from kWhen; the n-th pass's second is n.
    void passes(int count, int firstSecond = 1) {
        for (int n = 0; n < count; ++n) {
            // n counts from 0, so the first pass falls at second firstSecond; passes(1, 30) writes
            // at 16:49:30.
            const auto result = recorder.write(kWhen.addSecs(firstSecond - 1 + n), pass);
            // A fatal failure here ends only this helper, not the test that calls it.
            ASSERT_TRUE(result.failedPath.isEmpty());
        }
    }
};

TEST_F(RecorderTest, SevenPassesWriteTheSpreadsheetOnTheFirstAndSixthAndTheCalculationFileEachTime) {
    recorder.start();
    passes(7);
    EXPECT_EQ(linesOf(pass.excelPath), QStringList({QStringLiteral("11.12.2026\t16:49:01\t12,5\t1"),
                                                    QStringLiteral("11.12.2026\t16:49:06\t12,5\t1")}));
    const QStringList dat = linesOf(pass.mathCadPath);
    ASSERT_EQ(dat.size(), 7);
    EXPECT_EQ(dat.front(), QStringLiteral("2026 12 11 16 49 01 12.5 1"));
    EXPECT_EQ(dat.back(), QStringLiteral("2026 12 11 16 49 07 12.5 1"));
    EXPECT_EQ(
        linesOf(excelInfo()),
        QStringList({QStringLiteral("START-> 11.12.2026\t16:49:01 | Akt. Luftstrom [m/s] | Brandort")}));
    EXPECT_EQ(linesOf(mathCadInfo()),
              QStringList({QStringLiteral("START-> 2026 12 11 16 49 01 | Akt. Luftstrom [m/s] | Brandort")}));
    // UTF-8 and CR LF throughout, nothing else.
    EXPECT_EQ(readAll(excelInfo()),
              QStringLiteral("START-> 11.12.2026\t16:49:01 | Akt. Luftstrom [m/s] | Brandort\r\n").toUtf8());
    // The count is the number of passes since the last spreadsheet line, that line's own pass
    // included: here the sixth and the seventh.
    EXPECT_EQ(recorder.LineCounter(), 2);
}

TEST_F(RecorderTest, ANewRunAppendsAndAddsASecondStartLine) {
    recorder.start();
    passes(3);
    recorder.stop();
    EXPECT_EQ(recorder.LineCounter(), 0);
    recorder.start();
    passes(1, 30);
    // The spreadsheet has two lines, from the first run's first pass and the new run's first pass,
    // since stop zeroed the count; the calculation file has three plus one.
    EXPECT_EQ(linesOf(pass.excelPath).size(), 2);
    EXPECT_EQ(linesOf(pass.mathCadPath).size(), 4);
    const QStringList info = linesOf(mathCadInfo());
    ASSERT_EQ(info.size(), 2);
    // The new run's START line carries its own time, 16:49:30, below the first.
    EXPECT_TRUE(info[1].startsWith(QStringLiteral("START-> 2026 12 11 16 49 30 | ")));
    EXPECT_EQ(linesOf(excelInfo()).size(), 2);
}

TEST_F(RecorderTest, OnlyReadyFilesWithTickedItemsAreWritten) {
    pass.mathCadReady = false;
    recorder.start();
    auto result = recorder.write(kWhen, pass);
    EXPECT_TRUE(result.excelWritten);
    EXPECT_FALSE(result.mathCadWritten);
    // A format that is not ready gets neither its log file nor its info file.
    EXPECT_FALSE(QFile::exists(pass.mathCadPath));
    EXPECT_FALSE(QFile::exists(mathCadInfo()));
    // Between spreadsheet lines nothing is written, but the count goes on.
    result = recorder.write(kWhen, pass);
    EXPECT_FALSE(result.excelWritten);
    EXPECT_EQ(recorder.LineCounter(), 2);

    pass.itemSelected = false;
    pass.mathCadReady = true;
    recorder.start();
    result = recorder.write(kWhen, pass);
    // With itemSelected false nothing is written, even though both formats are ready.
    EXPECT_FALSE(result.excelWritten || result.mathCadWritten);
    // The spreadsheet keeps only the line from the first write.
    EXPECT_EQ(linesOf(pass.excelPath).size(), 1);
}

TEST_F(RecorderTest, AFailedAppendNamesTheFileAndKeepsWhatWasWritten) {
    recorder.start();
    passes(2);
    const QByteArray before = readAll(pass.mathCadPath);
    logger::LoggerRecorder::Result result;
    {
        // Files may grow to five bytes above the larger of the calculation file and the
        // spreadsheet info file, which is less than a calculation line. The third pass writes no
        // spreadsheet line, so it is the calculation file that fails.
        const testsupport::FileSizeLimit full(qMax(before.size(), readAll(excelInfo()).size()) + 5);
        ASSERT_TRUE(full.active());
        result = recorder.write(kWhen.addSecs(2), pass);
    }
    // The failing file's path is returned.
    EXPECT_EQ(result.failedPath, pass.mathCadPath);
    EXPECT_FALSE(result.mathCadWritten);
    // Not even a piece of the failed line is left behind.
    EXPECT_EQ(readAll(pass.mathCadPath), before);
    EXPECT_EQ(linesOf(pass.mathCadPath).size(), 2);
}

} // namespace
