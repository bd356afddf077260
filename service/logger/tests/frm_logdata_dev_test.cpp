// The data logger window driven through its members: the lists over passes, the start button,
// a recording with both files on a fixed clock, the write flash, and a file that fails.
#include "platform/date_text.h"
#include "service/base/globals.h"
#include "service/device_window/tests/block_fixture.h"
#include "service/logger/frm_logdata_dev.h"
#include "testsupport/file_faults.h"
#include "testsupport/layout_check.h"
#include "testsupport/manual_timer_clock.h"
#include "testsupport/test_support.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives frmLogdataDev directly, with a German default locale, a clock fixed at kWhen that the
// tests move by hand, timers advanced by hand, recorded dialogs and a temporary folder. DataToShow
// is the pass the device window would run: it fills list 0 with all items. Ticking an item runs
// another pass, which puts the ticked texts into list 1 and their values into list 2. chooseFiles
// ticks a format's box and presses its button with a file choice queued. Once Start is pressed,
// each pass appends to the chosen files, and kWhen is the time of the first written line.
const QDateTime kWhen(QDate(2026, 12, 11), QTime(16, 49, 1));

// Only the piece after the final CR LF is dropped, so a blank line inside the file would still
// show.
QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

QStringList rows(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

class LoggerWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ResetQuendaGlobals();
        // With the German locale, 12.5 shows as 12,5 in list 2 and in spreadsheet lines, while
        // calculation lines turn it back into 12.5.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Items 13 and 1 show these two values, as 12,5 and 1, in the tests below.
        gQuendValues = displaytest::ModelWith(QStringLiteral("DET_GetFlowValue=12.5 DET_GetHasFlow=1"));
        form = std::make_unique<frmLogdataDev>();
    }
    void TearDown() override {
        form.reset();
        ResetQuendaGlobals();
        // Restores the default locale so that later tests in the same process do not inherit the
        // decimal comma.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    QListWidget& all() { return *form->lstDisplay(0); }
    // Ticks entry `index` of the available items as a click would, which runs a pass.
    void tick(int index, bool on = true) {
        all().item(index)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // The first pass, as the device window's read cycle gives it.
    void firstPass() {
        form->DataToShow();
        ASSERT_EQ(all().count(), logger::kLoggerItemCount);
    }
    // Ticking a box enables its button. The path is queued before the press because the button
    // opens the file dialog, which takes the next queued choice.
    void chooseFiles(bool excel, bool mathCad) {
        if (excel) {
            form->chkSaveAsExcel->click();
            dialogs.fileChoices.push_back(dir.filePath(QStringLiteral("run1.log")));
            form->cmdSaveAsExcel->click();
        }
        if (mathCad) {
            form->chkSaveAsMathCad->click();
            dialogs.fileChoices.push_back(dir.filePath(QStringLiteral("run1.dat")));
            form->cmdSaveAsMathCad->click();
        }
    }

    testsupport::ManualTimerClock timers;
    testsupport::FixedClock clock{kWhen};
    // Records message boxes and hands out queued file choices; when none is queued, a file dialog
    // comes back cancelled.
    testsupport::DialogRecorder dialogs;
    QTemporaryDir dir;
    std::unique_ptr<frmLogdataDev> form;
};

TEST_F(LoggerWindow, LoadsStoppedWithNothingChosen) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Datenlogger - Warte auf komplettes Gerätetelegramm..."));
    EXPECT_FALSE(form->chkSaveAsExcel->isChecked());
    EXPECT_FALSE(form->chkSaveAsMathCad->isChecked());
    EXPECT_FALSE(form->cmdSaveAsExcel->isEnabled());
    EXPECT_FALSE(form->cmdSaveAsMathCad->isEnabled());
    EXPECT_TRUE(form->lblSaveAsExcelFile->text().isEmpty());
    EXPECT_TRUE(form->lblSaveAsMathCadFile->text().isEmpty());
    EXPECT_FALSE(form->cmdStart->isEnabled());
    EXPECT_FALSE(form->cmdStop->isEnabled());
    EXPECT_TRUE(form->lblRunning->isHidden());
    EXPECT_FALSE(form->tmrBlink.isEnabled());
    // 200 ms is the step that the recording test advances to end a flash.
    EXPECT_EQ(form->tmrBlink.interval(), 200);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(form->lstDisplay(i)->count(), 0);
}

TEST_F(LoggerWindow, EveryControlFitsStoppedAndRecording) {
    EXPECT_EQ(testsupport::ShownLayoutProblems(*form), "");
    firstPass();
    tick(1);
    chooseFiles(true, true);
    const QSize stopped = form->size();
    form->cmdStart->click();
    EXPECT_EQ(testsupport::ShownLayoutProblems(*form), "");
    // Starting must not resize the window, which is why the stopped size is checked.
    EXPECT_EQ(form->size(), stopped);
}

TEST_F(LoggerWindow, APassListsEveryItemAndTickedItemsWithTheirValues) {
    firstPass();
    EXPECT_EQ(all().item(0)->text(), QStringLiteral("Seriennummer des Quenda"));
    // Of the 584 items, index 0 is the serial number and index 583 is the last item of the tenth
    // extinguisher module.
    EXPECT_EQ(all().item(583)->text(), QStringLiteral("Löscheinschub 10: Freigabeeingang vorhanden"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Datenlogger - Komplettes Gerätetelegramm empfangen um ") +
                                       platform::LongTimeText(kWhen.time()));
    EXPECT_EQ(form->lstDisplay(1)->count(), 0);

    // Ticking runs a pass: the logged lists hold the ticked items in list order.
    tick(13);
    tick(1);
    // Item 13 was ticked first, yet the rows follow list order, with item 1 before item 13.
    EXPECT_EQ(rows(*form->lstDisplay(1)), QStringList({QStringLiteral("Akt. Luftstrom [m/s]"),
                                                       QStringLiteral("Luftstromüberwachung vorhanden")}));
    EXPECT_EQ(rows(*form->lstDisplay(2)), QStringList({QStringLiteral("12,5"), QStringLiteral("1")}));

    // A pass over the same texts keeps the ticks; new values reach the value column.
    gQuendValues = displaytest::ModelWith(QStringLiteral("DET_GetFlowValue=7.25 DET_GetHasFlow=0"));
    form->DataToShow();
    // The tick survives because the new pass yields the same item texts.
    EXPECT_EQ(all().item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(rows(*form->lstDisplay(2)), QStringList({QStringLiteral("7,25"), QStringLiteral("0")}));

    tick(1, false);
    // Unticking runs a pass too, and that pass drops the item and its value.
    EXPECT_EQ(rows(*form->lstDisplay(1)), QStringList({QStringLiteral("Luftstromüberwachung vorhanden")}));
    EXPECT_EQ(rows(*form->lstDisplay(2)), QStringList({QStringLiteral("0")}));
}

TEST_F(LoggerWindow, NoPassWithoutTheBlocksItReads) {
    gQuendValues.reset();
    // Without a value model, the pass stops before listing anything.
    form->DataToShow();
    EXPECT_EQ(all().count(), 0);

    auto model = displaytest::ModelWith(QString());
    Bytes zeros(421, 0);
    // Zeros stored as block 5 look like a block that never arrived, since a stored telegram starts
    // with STX. So no pass runs and the title still waits.
    ASSERT_EQ(model->SetDataArray(zeros, 5), 0);
    gQuendValues = std::move(model);
    form->DataToShow();
    EXPECT_EQ(all().count(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Datenlogger - Warte auf komplettes Gerätetelegramm..."));
}

TEST_F(LoggerWindow, StartNeedsATickedItemAndAFileForEveryTickedFormat) {
    firstPass();
    chooseFiles(true, false);
    EXPECT_EQ(form->lblSaveAsExcelFile->text(), dir.filePath(QStringLiteral("run1.log")));
    EXPECT_FALSE(form->cmdStart->isEnabled()); // no item ticked
    tick(1);
    EXPECT_TRUE(form->cmdStart->isEnabled());
    // Start needs a ticked item and a ready file for every ticked format; here only the
    // spreadsheet box is ticked.
    EXPECT_TRUE(form->ItemSelected && form->ExcelReady);

    // The calculation box ticked without a file keeps Start off; unticking it again frees it.
    form->chkSaveAsMathCad->click();
    EXPECT_TRUE(form->cmdSaveAsMathCad->isEnabled());
    EXPECT_FALSE(form->cmdStart->isEnabled());
    form->chkSaveAsMathCad->click();
    EXPECT_FALSE(form->cmdSaveAsMathCad->isEnabled());
    EXPECT_TRUE(form->cmdStart->isEnabled());

    // Unticking the spreadsheet box keeps its file name but not its readiness.
    form->chkSaveAsExcel->click();
    EXPECT_EQ(form->lblSaveAsExcelFile->text(), dir.filePath(QStringLiteral("run1.log")));
    EXPECT_FALSE(form->ExcelReady);
    EXPECT_FALSE(form->cmdStart->isEnabled());
    form->chkSaveAsExcel->click();
    EXPECT_TRUE(form->cmdStart->isEnabled());

    // A cancelled dialog drops the earlier choice.
    form->cmdSaveAsExcel->click();
    EXPECT_TRUE(form->lblSaveAsExcelFile->text().isEmpty());
    EXPECT_FALSE(form->cmdStart->isEnabled());

    // The spreadsheet box, ticked again above, lost its file to the cancel, so choosing the
    // calculation file alone does not free Start.
    chooseFiles(false, true);
    EXPECT_FALSE(form->cmdStart->isEnabled()); // the spreadsheet box is still ticked without a file
    form->chkSaveAsExcel->click();
    EXPECT_TRUE(form->cmdStart->isEnabled());
    tick(1, false);
    // With no item ticked, Start is off again whatever files are chosen.
    EXPECT_FALSE(form->cmdStart->isEnabled());
}

TEST_F(LoggerWindow, ARecordingWritesBothFilesAndFlashesTheirLabels) {
    firstPass();
    tick(1);
    tick(13);
    chooseFiles(true, true);
    ASSERT_TRUE(form->cmdStart->isEnabled());
    form->cmdStart->click();
    EXPECT_TRUE(form->LoggerRunning);
    EXPECT_FALSE(form->lblRunning->isHidden());
    EXPECT_FALSE(form->cmdStart->isEnabled());
    EXPECT_TRUE(form->cmdStop->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{
             form->chkSaveAsExcel, form->chkSaveAsMathCad, form->cmdSaveAsExcel, form->cmdSaveAsMathCad,
             form->lstDisplay(0), form->lstDisplay(1), form->lstDisplay(2)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // The first pass after Start writes both files and turns both labels green; 200 ms later the
    // blink timer turns them back and stops itself.
    form->DataToShow();
    EXPECT_EQ(form->lblSaveAsExcelFile->BackColor(), vbGreen);
    EXPECT_EQ(form->lblSaveAsMathCadFile->BackColor(), vbGreen);
    timers.advanceMs(200);
    EXPECT_EQ(form->lblSaveAsExcelFile->BackColor(), vbButtonFace);
    EXPECT_EQ(form->lblSaveAsMathCadFile->BackColor(), vbButtonFace);
    EXPECT_FALSE(form->tmrBlink.isEnabled());
    // Passes two to seven come at one-second steps. The calculation file gets a line on each pass,
    // seven in all, while the spreadsheet gets lines only on the first and sixth, at 16:49:01 and
    // 16:49:06.
    for (int n = 2; n <= 7; ++n) {
        clock.set(kWhen.addSecs(n - 1));
        form->DataToShow();
    }
    EXPECT_EQ(linesOf(dir.filePath(QStringLiteral("run1.log"))),
              QStringList({QStringLiteral("11.12.2026\t16:49:01\t12,5\t1"),
                           QStringLiteral("11.12.2026\t16:49:06\t12,5\t1")}));
    const QStringList dat = linesOf(dir.filePath(QStringLiteral("run1.dat")));
    ASSERT_EQ(dat.size(), 7);
    EXPECT_EQ(dat.front(), QStringLiteral("2026 12 11 16 49 01 12.5 1"));
    EXPECT_EQ(linesOf(dir.filePath(QStringLiteral("run1_dat_Info.txt"))),
              QStringList({QStringLiteral(
                  "START-> 2026 12 11 16 49 01 | Akt. Luftstrom [m/s] | Luftstromüberwachung vorhanden")}));

    // Stop: everything free again, the file buttons even with their boxes unticked.
    form->cmdStop->click();
    EXPECT_FALSE(form->LoggerRunning);
    EXPECT_TRUE(form->lblRunning->isHidden());
    EXPECT_TRUE(form->cmdStart->isEnabled());
    // Stopping resets the pass count, so the next run's first pass writes a spreadsheet line
    // again.
    EXPECT_EQ(form->LineCounter(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(form->lstDisplay(i)->isEnabled());
    form->chkSaveAsExcel->click();
    // Stop is disabled once the recording has stopped, so it is enabled by hand to run its handler
    // a second time.
    form->cmdStop->setEnabled(true);
    form->cmdStop->click();
    EXPECT_TRUE(form->cmdSaveAsExcel->isEnabled());

    // A pass while stopped writes nothing; a new run appends and starts its info lines again.
    form->DataToShow();
    EXPECT_EQ(linesOf(dir.filePath(QStringLiteral("run1.dat"))).size(), 7);
    form->chkSaveAsExcel->click();
    form->cmdStart->click();
    clock.set(kWhen.addSecs(60));
    form->DataToShow();
    // The new run's first pass adds the third spreadsheet line, and the calculation file reaches
    // eight lines.
    EXPECT_EQ(linesOf(dir.filePath(QStringLiteral("run1.log"))).size(), 3);
    EXPECT_EQ(linesOf(dir.filePath(QStringLiteral("run1.dat"))).size(), 8);
    const QStringList info = linesOf(dir.filePath(QStringLiteral("run1_log_Info.txt")));
    ASSERT_EQ(info.size(), 2);
    // The spreadsheet info file gains a second START line with the new run's time, 16:50:01.
    EXPECT_TRUE(info[1].startsWith(QStringLiteral("START-> 11.12.2026\t16:50:01 | ")));
}

TEST_F(LoggerWindow, AFileThatFailsStopsTheRecordingWithAMessageNamingIt) {
    firstPass();
    tick(1);
    chooseFiles(false, true);
    form->cmdStart->click();
    form->DataToShow();
    form->DataToShow();
    const QString dat = dir.filePath(QStringLiteral("run1.dat"));
    const QStringList before = linesOf(dat);
    ASSERT_EQ(before.size(), 2);
    {
        // Caps file size at four bytes above the calculation file, which is less than one more
        // line, for the third pass only; the cap ends with the block.
        const testsupport::FileSizeLimit full(QFileInfo(dat).size() + 4);
        ASSERT_TRUE(full.active());
        form->DataToShow();
    }
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // A single message box names the file that failed.
    EXPECT_TRUE(dialogs.boxes[0].prompt.contains(dat));
    EXPECT_FALSE(form->LoggerRunning);
    EXPECT_TRUE(form->lblRunning->isHidden());
    EXPECT_TRUE(form->cmdStart->isEnabled());
    // The failed line leaves no piece behind.
    EXPECT_EQ(linesOf(dat), before);
    // Stopped means stopped: the next pass writes nothing and asks nothing.
    form->DataToShow();
    EXPECT_EQ(linesOf(dat), before);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(LoggerWindow, ClosingTheWindowEndsTheRecording) {
    firstPass();
    tick(1);
    chooseFiles(false, true);
    form->cmdStart->click();
    form->close();
    // Closing stops the recording before any pass has written.
    EXPECT_FALSE(form->LoggerRunning);
    form->DataToShow();
    // The pass after closing writes nothing, so the chosen file stays empty.
    EXPECT_TRUE(linesOf(dir.filePath(QStringLiteral("run1.dat"))).isEmpty());
}

} // namespace
