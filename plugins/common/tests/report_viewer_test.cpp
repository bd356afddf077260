/*
 * Tests the shared report viewer (frmProtokoll) and comment dialog (frmKommentar), both kept under
 * one library name. It covers showing a page, saving it, saving when the file system refuses,
 * printing through the print dialog to PDF, a print library that cannot load, the viewer unloaded
 * mid-print, and PrintProtocolJobs. The page is read back with the poppler tools pdftotext and
 * pdftoppm, giving word positions and ink. A testsupport::DialogRecorder handles every modal
 * dialog: onModal answers dialogs, fileChoices feeds the save dialog in order, and boxes records
 * each message box. The fixture's TearDown unloads both dialogs, so the next Default builds fresh
 * ones.
 */
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/report_printer.h"
#include "plugins/common/report_printing.h"

#include "platform/qt_language.h"
#include "testsupport/file_faults.h"
#include "testsupport/test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral("Test");

// A page of the report's shape: margin, columns, umlauts, and no line end at the end.
QString samplePage() {
    // The comment line carries umlauts and a degree sign, so saving must write UTF-8 for the bytes
    // to compare equal.
    QStringList lines;
    lines << QStringLiteral("     Kommentar: Prüfung nach Störung, 21.5 °C");
    lines << QStringLiteral("     ") + QString(86, QLatin1Char('-'));
    // A negative field width in arg pads to the left of a fixed width. With the margin of 5, each
    // legend line has its words at columns 5, 36, 49 and 80, whatever the numbers are.
    for (int i = 0; i < 12; ++i)
        lines << QStringLiteral("     %1 %2   %3 %4")
                     .arg(QStringLiteral("Legend %1:").arg(i), -30)
                     .arg(QString::number(i * 111), -10)
                     .arg(QStringLiteral("Modul 2 %1:").arg(i), -30)
                     .arg(QString::number(i * 7), -10);
    // Hex rows in the shape of the protocol: the header's "00" at column 13, one cell every 4
    // characters.
    lines << QStringLiteral("             00  01  02  03  04  05  06  07  08  09  0A  0B  0C  0D  0E  0F");
    lines << QStringLiteral("        01                05  AB  15  16  17  18  19  1A  1B  1C  1D  1E  1F");
    lines << QStringLiteral("     ") + QString(86, QLatin1Char('-'));
    // Joined with CRLF, with no line end after the last line; the save tests compare these bytes
    // exactly.
    return lines.join(QStringLiteral("\r\n"));
}

// An unopenable file gives an empty array, so a missing file never equals a page.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Accepts the print dialog with PDF output to `pdf`.
std::function<int(QDialog&)> printToPdf(const QString& pdf, int* shown = nullptr) {
    // Every modal dialog is counted in `shown`, but only a print dialog is accepted. Its printer
    // is switched to PDF output into `pdf`, so accepting it writes a file and no real printer is
    // used.
    return [pdf, shown](QDialog& d) {
        if (shown)
            ++*shown;
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    };
}

// A printed word fills x and y (points, from the PDF); a page word fills line and column
// (characters). The tests pair the two lists index by index.
struct Word {
    QString text;
    double x = 0;
    double y = 0;
    int line = 0;
    int column = 0;
};

// The words of a printed PDF with their left edges and tops, in reading order.
std::vector<Word> pdfWords(const QString& pdf) {
    // pdftotext -bbox writes HTML with one word element per word; the pattern takes xMin, yMin and
    // the text. The process is waited on for at most 20 seconds.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(3);
        // Only the &amp; entity is turned back; the sample page holds no other character that
        // would be escaped.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    // Line by line from the top, each line from the left.
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        if (std::abs(a.y - b.y) > 1.0)
            return a.y < b.y;
        return a.x < b.x;
    });
    return words;
}

// The words of a page with their line and column.
std::vector<Word> pageWords(const QString& page) {
    // A word is any run of non-spaces. Its column is its character offset in the line including
    // the margin, so "Kommentar:" is at column 5.
    std::vector<Word> words;
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    for (int l = 0; l < lines.size(); ++l) {
        static const QRegularExpression word(QStringLiteral("[^ ]+"));
        for (auto it = word.globalMatch(lines[l]); it.hasNext();) {
            const auto m = it.next();
            words.push_back({m.captured(0), 0, 0, l, int(m.capturedStart(0))});
        }
    }
    return words;
}

class ReportViewer : public ::testing::Test {
protected:
    void TearDown() override {
        frmProtokoll::Unload(kReportLibrary);
        frmKommentar::Unload(kReportLibrary);
    }
    QTemporaryDir dir;
    testsupport::DialogRecorder dialogs;
};

} // namespace

TEST_F(ReportViewer, ShowsThePageInAFixedPitchFontWithoutWrapping) {
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    // The same name gives the same instance. Clearing the text first shows that setText replaces
    // the text and does not append to it.
    EXPECT_EQ(viewer, frmProtokoll::Default(kReportLibrary)); // one shared instance
    viewer->setText(QString());
    viewer->setText(samplePage());
    EXPECT_EQ(viewer->text(), samplePage());
    // A fixed pitch and no wrapping keep the page's character columns aligned on screen.
    EXPECT_TRUE(QFontInfo(viewer->rtxtProtokoll->font()).fixedPitch());
    EXPECT_EQ(viewer->rtxtProtokoll->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Protokoll"));
    EXPECT_EQ(viewer->cmdSpeichernDrucken->text(), QStringLiteral("Speichern und Drucken"));
    EXPECT_EQ(viewer->cmdAbbrechen->text(), QStringLiteral("Schließen"));
}

TEST_F(ReportViewer, SavesThePageAsItStandsUnderTheChosenName) {
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    // A name without an ending is used as chosen.
    const QString file = dir.filePath(QStringLiteral("report")); // no extension: none is added
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the page, so any leftover tail would show; the file is overwritten without a
    // box.
    old.write("an older and much longer file that is replaced without a question");
    old.close();

    dialogs.fileChoices.push_back(file);
    viewer->cmdSpeichern->click();
    EXPECT_EQ(readFile(file), samplePage().toUtf8());
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".txt")));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ReportViewer, SaveDialogOffersTheLastNameEveryTime) {
    struct Call {
        QString dir;
        QString filter;
    };
    std::vector<Call> calls;
    const QString file = dir.filePath(QStringLiteral("r.txt"));
    platform::DialogHandlers handlers;
    // Records the start path and filter of each save dialog and always chooses the same file.
    handlers.saveFile = [&](const QString&, const QString& start, const QString& filter) {
        calls.push_back({start, filter});
        return file;
    };
    // SetDialogHandlers returns the handlers in force, which are put back before any ASSERT can
    // end the test.
    const auto previous = platform::SetDialogHandlers(handlers);
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(QStringLiteral("one"));
    viewer->cmdSpeichern->click();
    viewer->setText(QStringLiteral("two"));
    viewer->cmdSpeichern->click();
    platform::SetDialogHandlers(previous);

    ASSERT_EQ(calls.size(), 2u);
    // The first save starts from no path; the second offers the file chosen by the first.
    EXPECT_EQ(calls[0].dir, QString());
    EXPECT_EQ(calls[1].dir, file);
    EXPECT_EQ(calls[0].filter, QStringLiteral("*.txt (*.txt)"));
    // The second save replaced the first one's content completely.
    EXPECT_EQ(readFile(file), QByteArray("two"));
}

TEST_F(ReportViewer, ACancelledSaveIsSilentAndAFailedOneIsSaidOnceWithTheFileAndTheReason) {
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    // No file choice queued makes the save dialog return nothing, which counts as cancelled: no
    // box.
    viewer->cmdSpeichern->click(); // no file chosen: cancel
    EXPECT_TRUE(dialogs.boxes.empty());

    // A folder that is not there.
    const QString missing = dir.filePath(QStringLiteral("missing/folder/r.txt"));
    dialogs.fileChoices = {missing};
    viewer->cmdSpeichern->click();
    EXPECT_FALSE(QFile::exists(missing));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The box names the chosen file, a blank line, then the numbered error text.
    EXPECT_EQ(dialogs.boxes[0].prompt, missing + QStringLiteral("\r\n\r\nERROR 76: Path not found"));
    EXPECT_EQ(dialogs.boxes[0].style, vbCritical);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("TOLVAD 3"));

    // A new file in a locked folder and on a read-only medium: refused before anything is
    // written, and named as such (the folder is there).
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    // The owner may read and enter the folder but not write in it, so no file can be created
    // there.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const QString locked = folder + QStringLiteral("/r.txt");
    dialogs.fileChoices = {locked};
    {
        // The click runs only while a PermissionsHold is active; when it cannot be made active,
        // the test stops with its problem text.
        const testsupport::PermissionsHold permissions;
        ASSERT_TRUE(permissions.active()) << permissions.problem().toStdString();
        viewer->cmdSpeichern->click();
    }
    // Write permission comes back right after the click, before the checks, so a failing check
    // leaves the folder writable.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QDir(folder).isEmpty());
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].prompt.toStdString(),
              (locked + QStringLiteral("\r\n\r\nERROR 70: Permission denied")).toStdString());

    const testsupport::ReadOnlyMedium medium;
    // An empty folder means no read-only medium could be set up; the test stops with the reason.
    ASSERT_FALSE(medium.folder().isEmpty()) << medium.problem().toStdString();
    const QString onMedium = medium.folder() + QStringLiteral("/r.txt");
    dialogs.fileChoices = {onMedium};
    viewer->cmdSpeichern->click();
    EXPECT_TRUE(QDir(medium.folder()).isEmpty());
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[2].prompt.toStdString(),
              (onMedium + QStringLiteral("\r\n\r\nERROR 70: Permission denied")).toStdString());
}

TEST_F(ReportViewer, SaveOnAFullDiskSaysSoAndKeepsTheOldReportAndLeavesNoNewOne) {
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    const QString old = dir.filePath(QStringLiteral("old.txt"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older report\r\n");
    }
    const QString fresh = dir.filePath(QStringLiteral("new.txt"));
    {
        // Room for 256 bytes a file: the page does not fit.
        const testsupport::FileSizeLimit full(256);
        ASSERT_TRUE(full.active());
        ASSERT_GT(samplePage().toUtf8().size(), 256);
        dialogs.fileChoices = {old, fresh};
        // The first click targets the existing file and the second a new one, taken from
        // fileChoices in order.
        viewer->cmdSpeichern->click();
        viewer->cmdSpeichern->click();
    }
    // The old report survives a save that failed partway.
    EXPECT_EQ(readFile(old).toStdString(), "an older report\r\n");
    // Listing hidden files too makes any temporary file left by the failed saves show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(), "old.txt");
    EXPECT_EQ(dialogs.prompts(), (QStringList{old + QStringLiteral("\r\n\r\nERROR 61: Disk full"),
                                              fresh + QStringLiteral("\r\n\r\nERROR 61: Disk full")}));
}

TEST_F(ReportViewer, PrintsThePageToPdfInColumns) {
    // GTEST_FAIL ends the test here when the renderer is absent.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_FAIL() << "pdftoppm (poppler-utils) is needed to look at the printed page";
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    dialogs.onModal = printToPdf(pdf);
    viewer->cmdDrucken->click();
    // The wait cursor set for printing has been taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // normal pointer again
    ASSERT_TRUE(QFile::exists(pdf));

    // The first page, rendered, carries ink.
    const QString png = dir.filePath(QStringLiteral("page"));
    // Renders only page 1 at 60 dpi into a single file; pdftoppm adds the ".png" ending to the
    // given name.
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                 QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png}),
              0);
    QImage image(png + QStringLiteral(".png"));
    ASSERT_FALSE(image.isNull());
    // Pixels with a gray value below 128 count as ink; more than 500 means text was drawn, not an
    // empty sheet.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    EXPECT_GT(dark, 500);

    // Every word of the page comes back at the place its column gives it: a fixed pitch, one
    // left edge, each line on its own baseline, in the page's order.
    const auto words = pdfWords(pdf);
    const auto expected = pageWords(samplePage());
    // One printed word for each page word, so index i refers to the same word in both lists.
    ASSERT_EQ(words.size(), expected.size());
    // The left edge and the pitch from the two words furthest apart.
    std::size_t left = 0;
    std::size_t right = 0;
    // Strict comparisons keep the first word at each extreme. On the sample page that is
    // "Kommentar:" at column 5 and the first legend line's last number at column 80.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].column < expected[left].column)
            left = i;
        if (expected[i].column > expected[right].column)
            right = i;
    }
    // Points per character: the x distance between those two words over 75 columns.
    const double pitch = (words[right].x - words[left].x) / (expected[right].column - expected[left].column);
    // A pitch above 3 points rules out words printed on top of each other.
    EXPECT_GT(pitch, 3.0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text.toStdString(), expected[i].text.toStdString()) << i;
        // Each word must start within 0.6 points of the place its column gives.
        EXPECT_NEAR(words[i].x, words[left].x + (expected[i].column - expected[left].column) * pitch, 0.6)
            << expected[i].text.toStdString();
        // Where the page starts a new line, the printed word must sit more than 3 points lower
        // than the word before it.
        if (i > 0 && expected[i].line != expected[i - 1].line) {
            EXPECT_GT(words[i].y, words[i - 1].y + 3.0) << expected[i].text.toStdString();
        }
    }
}

TEST_F(ReportViewer, PrintsOnlyTheSelection) {
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    QTextCursor cursor = viewer->rtxtProtokoll->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2);
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    viewer->rtxtProtokoll->setTextCursor(cursor);

    const QString pdf = dir.filePath(QStringLiteral("selection.pdf"));
    dialogs.onModal = printToPdf(pdf);
    viewer->cmdDrucken->click();
    const auto words = pdfWords(pdf);
    ASSERT_FALSE(words.empty());
    QStringList texts;
    for (const auto& w : words)
        texts << w.text;
    // Only the selected lines are printed, in order; the comment line, rules and hex rows are left
    // out.
    EXPECT_EQ(texts.join(QLatin1Char(' ')).toStdString(),
              "Legend 0: 0 Modul 2 0: 0 Legend 1: 111 Modul 2 1: 7 "
              "Legend 2: 222 Modul 2 2: 14");
}

TEST_F(ReportViewer, CancelledPrintPrintsNothingAndSaveAndPrintStillPrints) {
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    int printDialogs = 0;
    // Every modal dialog is rejected and counted, so the first print is cancelled at the print
    // dialog.
    dialogs.onModal = [&](QDialog&) {
        ++printDialogs;
        return int(QDialog::Rejected);
    };
    viewer->cmdDrucken->click();
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Save cancelled, the print dialog comes all the same.
    const QString pdf = dir.filePath(QStringLiteral("both.pdf"));
    dialogs.onModal = printToPdf(pdf, &printDialogs);
    // No file queued cancels the save, yet the print dialog still comes and the PDF is written.
    viewer->cmdSpeichernDrucken->click();
    EXPECT_EQ(printDialogs, 2);
    EXPECT_TRUE(QFile::exists(pdf));

    // Both: the file and the print.
    const QString file = dir.filePath(QStringLiteral("both.txt"));
    const QString pdf2 = dir.filePath(QStringLiteral("both2.pdf"));
    dialogs.fileChoices.push_back(file);
    dialogs.onModal = printToPdf(pdf2, &printDialogs);
    viewer->cmdSpeichernDrucken->click();
    // With a file queued, the same button writes the page to it and prints, without any box.
    EXPECT_EQ(readFile(file), samplePage().toUtf8());
    EXPECT_TRUE(QFile::exists(pdf2));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ReportViewer, PrintToAFileOnAFullDiskSaysSoAndLeavesNoFile) {
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    const QString pdf = dir.filePath(QStringLiteral("full.pdf"));
    {
        // Room for 256 bytes a file: no PDF fits.
        const testsupport::FileSizeLimit full(256);
        ASSERT_TRUE(full.active());
        dialogs.onModal = printToPdf(pdf);
        viewer->cmdDrucken->click();
    }
    // A PDF that cannot be written is reported like a failed save: the file, a blank line and the
    // error.
    EXPECT_EQ(dialogs.prompts(), QStringList{pdf + QStringLiteral("\r\n\r\nERROR 61: Disk full")});
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The print library missing, a file in its place that is no library at all (named as damaged), or
// one that cannot be read: a print says so in one box that names the file looked for and why, in
// the language of the box's buttons, and asks for no printer; the viewer stays open and saving
// goes on working.
TEST_F(ReportViewer, APrintLibraryThatWillNotLoadIsNamedWithItsReasonAndTheViewerGoesOn) {
    struct Case {
        const char* what;
        int language;
        // With std::nullopt no file is written, so the library is missing rather than empty.
        std::optional<QByteArray> content; // none: no file at all
        const char* reason;
    } cases[] = {
        {"missing", 1, std::nullopt, "Drucken nicht möglich: die Druckbibliothek fehlt."},
        {"not a library", 2, QByteArray("not a library\n"),
         "Cannot print: the print library is empty, damaged or incomplete."},
        {"unreadable", 3,
         QByteArray("\x7f"
                    "ELF"),
         "Impression impossible : la bibliothèque d'impression ne peut pas être lue."},
    };
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    viewer->show();
    int printDialogs = 0;
    dialogs.onModal = [&](QDialog&) {
        ++printDialogs;
        return int(QDialog::Rejected);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, named after the case, so one case's file cannot reach the
        // next.
        const QString folder = dir.filePath(QString::fromLatin1(c.what));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString library = folder + QStringLiteral("/libReportPrinting.so");
        if (c.content) {
            QFile f(library);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.content);
        }
        const bool unreadable = QByteArray(c.what) == "unreadable";
        if (unreadable) {
            // Write-only for the owner: the file exists but cannot be read.
            ASSERT_TRUE(QFile::setPermissions(library, QFile::WriteOwner));
        }
        ASSERT_TRUE(platform::SetQtLanguage(c.language));
        // SetReportPrintingFolder returns the folder in force, which is put back after the clicks.
        const QString previous = SetReportPrintingFolder(folder);
        {
            std::optional<testsupport::PermissionsHold> permissions;
            if (unreadable) {
                permissions.emplace();
                ASSERT_TRUE(permissions->active()) << permissions->problem().toStdString();
            }
            // Two prints, one plain and one after a cancelled save, each give exactly one box, so
            // the expected prompts are the same text twice.
            viewer->cmdDrucken->click();
            // Save cancelled, then the print: still one box.
            viewer->cmdSpeichernDrucken->click();
        }
        SetReportPrintingFolder(previous);
        // The language goes back to 2 before the checks, so a failing check does not carry the
        // case's language on.
        platform::SetQtLanguage(2);
        const QString text = library + QStringLiteral("\r\n\r\n") + QString::fromUtf8(c.reason);
        EXPECT_EQ(dialogs.prompts().join(QLatin1Char('|')).toStdString(),
                  (text + QLatin1Char('|') + text).toStdString());
        ASSERT_FALSE(dialogs.boxes.empty());
        EXPECT_EQ(dialogs.boxes[0].style, vbCritical);
        EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("TOLVAD 3"));
        EXPECT_EQ(printDialogs, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        dialogs.boxes.clear();

        // The failed loads leave the viewer loaded and shown, and saving into the same folder
        // still writes the page without a box.
        EXPECT_TRUE(frmProtokoll::IsLoaded(kReportLibrary));
        EXPECT_TRUE(viewer->isVisible());
        const QString saved = folder + QStringLiteral("/report.txt");
        dialogs.fileChoices = {saved};
        viewer->cmdSpeichern->click();
        EXPECT_EQ(readFile(saved), samplePage().toUtf8());
        EXPECT_TRUE(dialogs.boxes.empty());
    }
}

// The host lets a plug-in go, and its report viewer with it, when another device family speaks:
// that can happen while the print dialog is open.
TEST_F(ReportViewer, AViewerThatGoesWhileThePrintDialogIsOpenPrintsNothing) {
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    viewer->show();
    const QString pdf = dir.filePath(QStringLiteral("gone.pdf"));
    const auto accept = printToPdf(pdf);
    // Accepts the print dialog for PDF output and unloads the viewer before returning, as if it
    // went away while the dialog was open.
    dialogs.onModal = [&](QDialog& d) {
        const int answer = accept(d);
        frmProtokoll::Unload(kReportLibrary);
        return answer;
    };
    viewer->cmdDrucken->click();
    EXPECT_FALSE(frmProtokoll::IsLoaded(kReportLibrary));
    // Nothing is written and no box is shown for the vanished viewer, and the cursor is restored.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReportViewer, CloseUnloadsTheViewer) {
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    viewer->setText(samplePage());
    viewer->show();
    viewer->cmdAbbrechen->click();
    // The close goes through deferred deletion, so posted DeferredDelete events are delivered
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmProtokoll::IsLoaded(kReportLibrary));
    EXPECT_TRUE(frmProtokoll::Default(kReportLibrary)->text().isEmpty()); // the next report builds it again
}

TEST_F(ReportViewer, CommentDialogHidesOnOkAndStartsEmptyAfterAnUnload) {
    frmKommentar* comments = frmKommentar::Default(kReportLibrary);
    // The library's own comment dialog takes 70 characters a line.
    EXPECT_EQ(comments->txtKommentar1->maxLength(), 70);
    EXPECT_EQ(comments->windowTitle(), QStringLiteral("Protokoll erstellen"));
    EXPECT_EQ(comments->fraKommentar->title(), QStringLiteral("Kommentarzeilen zum Protokoll"));
    dialogs.onModal = [](QDialog& d) {
        auto& c = dynamic_cast<frmKommentar&>(d);
        c.txtKommentar1->setText(QStringLiteral("first"));
        c.txtKommentar2->setText(QStringLiteral("second"));
        c.cmdOK->click();
        // Returning the dialog's result passes OK's accept on to ExecModal.
        return c.result();
    };
    EXPECT_EQ(platform::ExecModal(*comments), int(QDialog::Accepted));
    EXPECT_FALSE(comments->isVisible());
    // OK only hides the dialog, so the host can still read the lines.
    EXPECT_EQ(comments->txtKommentar1->text(), QStringLiteral("first")); // still readable
    EXPECT_TRUE(frmKommentar::IsLoaded(kReportLibrary));
    frmKommentar::Unload(kReportLibrary);
    EXPECT_FALSE(frmKommentar::IsLoaded(kReportLibrary));
    // After Unload, Default builds a new dialog with empty fields.
    EXPECT_TRUE(frmKommentar::Default(kReportLibrary)->txtKommentar1->text().isEmpty());
}

namespace {

// The text of each page of a PDF.
QStringList pdfPageTexts(const QString& pdf) {
    QProcess p;
    // With -layout, pdftotext separates pages with form feeds; the part after the last form feed
    // is blank and is dropped.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

TEST(PrintProtocolJobs, APdfFileHoldsEveryJobEachFromANewPageWithoutTrailingBlankSheets) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is needed to read the printed pages";
    QTemporaryDir dir;
    // A PDF printer set up directly, with no print dialog in between.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("jobs.pdf")));
    // 200 blank lines after the first job would fill sheets of their own.
    const QString first = QStringLiteral("first job\r\n") + QStringLiteral("       \r\n").repeated(200);
    // The return value is the number of jobs printed.
    EXPECT_EQ(PrintProtocolJobs(printer, {first, QStringLiteral("second job\r\n")}), 2);
    const QStringList pages = pdfPageTexts(dir.filePath(QStringLiteral("jobs.pdf")));
    // Exactly two pages: the blank lines of the first job fill no sheets of their own, and the
    // second job starts on a new page.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].trimmed(), QStringLiteral("first job"));
    EXPECT_EQ(pages[1].trimmed(), QStringLiteral("second job"));
}

} // namespace
