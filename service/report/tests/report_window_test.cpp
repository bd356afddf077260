// The report window on the real device window: the golden reports of three small devices in
// German and English, the comment dialog, saving and printing.
#include "plugins/common/frm_protokoll.h"
#include "service/dialogs/frm_device_settings.h"
#include "service/dialogs/frm_extinguish_settings.h"
#include "service/dialogs/service_dialogs.h"
#include "service/report/tests/report_fixture.h"
#include "testsupport/file_faults.h"
#include "testsupport/golden.h"
#include "testsupport/layout_check.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

using namespace reporttest;

// Removes one trailing CR LF and splits on CR LF, so an 80-line section gives 80 items.
QStringList linesOf(QString text) {
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// Returns "" when the file cannot be opened, so a file that was never written compares as empty.
QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text of each page of a PDF.
QStringList pdfPages(const QString& pdf) {
    // pdftotext -layout writes the text to stdout, with a form feed after each page. The empty
    // piece after the last form feed is dropped. The wait is capped at 20 seconds.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Renders only page 1 at 60 dpi into folder/page.png. Returns -1 if pdftoppm fails, otherwise the
// number of pixels with gray below 128.
int darkPixelsOfFirstPage(const QString& pdf, const QString& folder) {
    const QString png = folder + QStringLiteral("/page");
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png}) != 0)
        return -1;
    const QImage image(png + QStringLiteral(".png"));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// Each test gets its own temporary folder; path() names a file inside it.
class ReportWindowTest : public ReportTest {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Devices are shown in languages 1 and 2, German and English. Section 0 must match the golden
// file. Sections 1 and 2 are 80 lines each, 160 together. No line may exceed 91 = 7 margin + 84
// columns.
TEST_F(ReportWindowTest, GoldenReportsOfThreeDevicesInGermanAndEnglish) {
    struct Case {
        const char* fields;
        int language;
        const char* file;
    };
    const Case cases[] = {
        {kMinimalDevice, 1, "minimal_de.txt"},          {kMinimalDevice, 2, "minimal_en.txt"},
        {kEveryFeature, 1, "every_feature_de.txt"},     {kEveryFeature, 2, "every_feature_en.txt"},
        {kModulesOneAndThree, 1, "modules_1_3_de.txt"}, {kModulesOneAndThree, 2, "modules_1_3_en.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        showDevice(QString::fromLatin1(c.fields), c.language);
        ASSERT_FALSE(HasFatalFailure());
        frmProtocol& report = createReport();
        const QString text = report.SectionText(0);
        EXPECT_EQ(text, testsupport::GoldenText(QStringLiteral(REPORT_GOLDEN_DIR "/") + QLatin1String(c.file),
                                                text));
        EXPECT_EQ(linesOf(report.SectionText(1)).size(), 80);
        EXPECT_EQ(linesOf(report.SectionText(2)).size(), 80);
        EXPECT_EQ(linesOf(text).size(), 160);
        for (const QString& line : linesOf(text))
            EXPECT_LE(line.size(), 91) << line.toStdString();

        // What is saved is that report.
        dialogs.fileChoices.push_back(path("report.txt"));
        report.cmdSave->click();
        EXPECT_EQ(readFile(path("report.txt")), text);
        // Unloading before the next case makes each case build its report in a new window.
        frmProtocol::Unload();
    }
    // None of the six cases may show a message box.
    EXPECT_TRUE(dialogs.boxes.empty());
}

// After the port vanishes, the window shows one box and adds the loss note to its title. The
// report head must still match the English golden text, without "COM1".
TEST_F(ReportWindowTest, DuringALossTheHeadTakesTheCaptionWithoutThePortNote) {
    showDevice(QString::fromLatin1(kMinimalDevice), 2);
    window().show();
    port->vanish();
    // Lets the window handle the loss before the title and boxes are checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    ASSERT_TRUE(window().windowTitle().endsWith(QStringLiteral(" - COM1: connection lost")))
        << window().windowTitle().toStdString();
    frmProtocol& report = createReport();
    const QString text = report.SectionText(0);
    EXPECT_EQ(text, testsupport::GoldenText(QStringLiteral(REPORT_GOLDEN_DIR "/minimal_en.txt"), text));
    EXPECT_FALSE(text.contains(QStringLiteral("COM1"))) << linesOf(text)[3].toStdString();
    // The window keeps its note.
    EXPECT_TRUE(window().windowTitle().endsWith(QStringLiteral(" - COM1: connection lost")));
}

// The report window is not modal and has no parent. Its captions are English. The comment field
// allows 84 characters, one line's width. Only box 0 is visible, and all three boxes use a 9-point
// fixed-pitch font.
TEST_F(ReportWindowTest, TheWindowShowsBothSectionsInItsLanguage) {
    showDevice(QString::fromLatin1(kModulesOneAndThree), 2);
    frmProtocol& report = createReport();
    EXPECT_TRUE(report.isVisible());
    EXPECT_FALSE(report.isModal());
    EXPECT_EQ(report.parentWidget(), nullptr) << "no owner: the device window stays usable";
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Record"));
    EXPECT_EQ(report.cmdSave->text(), QStringLiteral("Save"));
    EXPECT_EQ(report.cmdPrint->text(), QStringLiteral("Print"));
    EXPECT_EQ(report.cmdSavePrint->text(), QStringLiteral("Save and print"));
    EXPECT_EQ(report.cmdCancel->text(), QStringLiteral("Close"));
    EXPECT_EQ(commentCaption, QStringLiteral("Create record"));
    EXPECT_EQ(commentMaxLength, 84);
    EXPECT_FALSE(report.rtxtProtocol(0)->isHidden());
    EXPECT_TRUE(report.rtxtProtocol(1)->isHidden());
    EXPECT_TRUE(report.rtxtProtocol(2)->isHidden());
    for (int i = 0; i <= 2; ++i) {
        const QFont font = report.rtxtProtocol(i)->font();
        EXPECT_TRUE(QFontInfo(font).fixedPitch()) << i;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.0) << i;
    }
    const QStringList shown = report.rtxtProtocol(0)->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(shown.size(), 160);
    EXPECT_EQ(shown[0], QStringLiteral("       Annual service"));
    EXPECT_EQ(shown[80], QStringLiteral("       ") + QString(84, QLatin1Char('-')));
    EXPECT_EQ(report.rtxtProtocol(1)->toPlainText().split(QLatin1Char('\n'))[1],
              QStringLiteral("       J. Berg"));

    report.cmdCancel->click();
    // Closing deletes the window later. Delivering the deferred deletes is needed before
    // IsLoaded() turns false.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmProtocol::IsLoaded());
}

// Languages 1 to 4, each checked for layout problems in both windows. The comment dialog is closed
// with OK and no text.
TEST_F(ReportWindowTest, BothWindowsHoldTheirControlsInEveryLanguage) {
    showDevice(QString::fromLatin1(kMinimalDevice), 1);
    std::string commentProblems;
    dialogs.onModal = [&](QDialog& d) {
        if (auto* comments = dynamic_cast<frmProtocolComment*>(&d)) {
            commentProblems += testsupport::ShownLayoutProblems(*comments);
            comments->cmdOK->click();
            return comments->result();
        }
        return int(QDialog::Rejected);
    };
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        frmProtocol& report = createReport();
        EXPECT_EQ(testsupport::ShownLayoutProblems(report, testsupport::AfterCheck::KeepShown), "");
        EXPECT_EQ(commentProblems, "");
        // A whole line of the page fits the box without scrolling sideways.
        EXPECT_FALSE(report.rtxtProtocol(0)->horizontalScrollBar()->isVisible());
    }
}

TEST_F(ReportWindowTest, SectionTwoReadsTheLegendsTheDialogsShow) {
    showDevice(QString::fromLatin1(kModulesOneAndThree), 2);
    // The menu's language pass captions the dialogs; a caption the dialog shows afterwards
    // (only a test changes it) is the one the report copies.
    frmProtocol& report = createReport();
    // First build, with the captions the dialogs were given.
    EXPECT_TRUE(report.SectionText(2).contains(QStringLiteral("Settings manual release:")));
    // Captions changed after the first build, then rebuilt with Protocol_Create. Section 2 takes
    // the label text plus ":" and the module resistor unit from unit label 0.
    DeviceSettingsOf(window()).lblDeviceSettings->setText(QStringLiteral("Device release"));
    ExtinguishSettingsOf(window()).lblParameterUnit(0)->setText(QStringLiteral("kOhm"));
    report.Protocol_Create(window());
    EXPECT_TRUE(report.SectionText(2).contains(QStringLiteral("       Device release:")));
    EXPECT_TRUE(report.SectionText(2).contains(QStringLiteral("820 kOhm")));
    EXPECT_TRUE(report.SectionText(2).contains(QStringLiteral("4700 Ohms")) ||
                report.SectionText(2).contains(QStringLiteral("0 Ohms")))
        << "the device's own units stay those of frmDeviceSettings";
    // Reading the captions leaves the settings dialog hidden.
    EXPECT_FALSE(DeviceSettingsOf(window()).isVisible()) << "read, not shown";
}

TEST_F(ReportWindowTest, ACommentDialogClosedWithoutOkLeavesTheCommentRowsEmpty) {
    showDevice(QString::fromLatin1(kMinimalDevice), 1);
    // 84 characters exactly fill a comment line.
    comment1 = QString(84, QLatin1Char('a'));
    frmProtocol& report = createReport();
    EXPECT_EQ(linesOf(report.SectionText(1))[0], QStringLiteral("       ") + comment1) << "84 fill the line";

    // Asked again, with empty lines, for the next report in the same window.
    commentsOk = false;
    createReport();
    EXPECT_EQ(commentDialogs, 2);
    const QStringList lines = linesOf(report.SectionText(1));
    EXPECT_EQ(lines[0], QStringLiteral("       "));
    EXPECT_EQ(lines[1], QStringLiteral("       "));
    EXPECT_EQ(lines[2], QStringLiteral("       ") + QString(84, QLatin1Char('-')));
    EXPECT_EQ(lines[3], QStringLiteral("       VESTRA TARVEN [13.12.2026 10:00:00]"));
}

// A built report does not follow later device changes; only createReport() rebuilds it.
TEST_F(ReportWindowTest, AReportIsASnapshotAndANewOneFollowsTheDevice) {
    showDevice(QString::fromLatin1(kMinimalDevice), 2);
    frmProtocol& report = createReport();
    const QString first = report.SectionText(0);
    EXPECT_EQ(report.SectionText(2).count(QStringLiteral("Bus elements")), 0);

    // The window moves on; the shown report does not.
    showDevice(QString::fromLatin1(kModulesOneAndThree), 2);
    EXPECT_EQ(report.SectionText(0), first);
    createReport();
    EXPECT_EQ(report.SectionText(2).count(QStringLiteral("Bus elements")), 1);
}

// A serial label that is not a number makes section 2 fail to build, so it keeps its earlier text.
// Section 1 is still rebuilt, and the box shows the new comment.
TEST_F(ReportWindowTest, ASectionThatCannotBeBuiltKeepsItsEarlierText) {
    showDevice(QString::fromLatin1(kModulesOneAndThree), 1);
    frmProtocol& report = createReport();
    const QString section2 = report.SectionText(2);
    ASSERT_EQ(linesOf(section2).size(), 80);
    window().lblExtSerialNo(4)->setText(QStringLiteral("lblExtSerialNo"));
    comment1 = QStringLiteral("second");
    createReport();
    EXPECT_EQ(report.SectionText(2), section2);
    EXPECT_EQ(linesOf(report.SectionText(1))[0], QStringLiteral("       second")) << "section 1 is still new";
    EXPECT_TRUE(report.rtxtProtocol(0)->toPlainText().startsWith(QStringLiteral("       second\n")));
}

// The file is section 1 plus section 2, 160 lines ended by CR LF. Text typed into the box is not
// saved, and saving refreshes the box.
TEST_F(ReportWindowTest, SavingWritesTheSectionsAsBuiltNotTheEditedBox) {
    showDevice(QString::fromLatin1(kModulesOneAndThree), 1);
    frmProtocol& report = createReport();
    report.rtxtProtocol(0)->setPlainText(QStringLiteral("typed over"));
    dialogs.fileChoices.push_back(path("first.txt"));
    report.cmdSave->click();
    const QString saved = readFile(path("first.txt"));
    EXPECT_EQ(saved, report.SectionText(1) + report.SectionText(2));
    EXPECT_EQ(linesOf(saved).size(), 160);
    EXPECT_EQ(saved.count(QStringLiteral("\r\n")), 160);
    EXPECT_TRUE(report.rtxtProtocol(0)->toPlainText().startsWith(QStringLiteral("       Annual service")))
        << "saving puts the report into the box again";

    // Saving again replaces the file with the same text.
    dialogs.fileChoices.push_back(path("first.txt"));
    report.cmdSave->click();
    EXPECT_EQ(readFile(path("first.txt")), saved);

    // A cancelled save writes nothing.
    dialogs.fileChoices.push_back(QString());
    report.cmdSave->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("first.txt")});
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Within the scope of FileSizeLimit(1024), writing the 160 lines fails. The old file must stay as
// it was, with no other file left, even a hidden one. One critical box names the path, then a
// blank line, then the error.
TEST_F(ReportWindowTest, AFailedSaveIsSaidOnceWithTheFileAndKeepsTheOldOne) {
    showDevice(QString::fromLatin1(kModulesOneAndThree), 1);
    frmProtocol& report = createReport();
    const QString old = path("old.txt");
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older report\r\n");
    }
    {
        // A disk with room for 1 kB a file: the 160 lines do not fit.
        const testsupport::FileSizeLimit full(1024);
        ASSERT_TRUE(full.active());
        dialogs.fileChoices.push_back(old);
        report.cmdSave->click();
    }
    EXPECT_EQ(readFile(old), QStringLiteral("an older report\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.txt")});
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, old + QStringLiteral("\r\n\r\nERROR 61: Disk full"));
    EXPECT_EQ(dialogs.boxes[0].style, vbCritical);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));
}

TEST_F(ReportWindowTest, PrintingGivesTwoJobsTheSecondOnANewSheet) {
    // Missing tools fail the test instead of skipping it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_FAIL() << "pdftotext and pdftoppm (poppler-utils) are needed to read the printed pages";
    // Box 0 is typed over before printing; the pages must still hold the built text and never
    // "typed over".
    showDevice(QString::fromLatin1(kEveryFeature), 2);
    frmProtocol& report = createReport();
    report.rtxtProtocol(0)->setPlainText(QStringLiteral("typed over"));
    pdf = path("report.pdf");
    report.cmdPrint->click();
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(darkPixelsOfFirstPage(pdf, dir.path()), 500) << "the first page is blank";

    const QStringList pages = pdfPages(pdf);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].trimmed().startsWith(QStringLiteral("Annual service")));
    EXPECT_FALSE(pages.join(QString()).contains(QStringLiteral("typed over")));
    // Section 2 starts a page of its own, with its rule and the window title.
    int second = -1;
    for (int i = 1; i < pages.size(); ++i) {
        // Section 2 is the first page after page 0 that starts with the 84-dash rule.
        if (pages[i].trimmed().startsWith(QString(84, QLatin1Char('-')))) {
            second = i;
            break;
        }
    }
    ASSERT_GT(second, 0);

    EXPECT_TRUE(pages[second].contains(QStringLiteral("More settings")));
    // The page before holds the end of section 1 and none of section 2.
    EXPECT_FALSE(pages[second - 1].contains(QStringLiteral("More settings")));
    EXPECT_TRUE(pages[second - 1].contains(QStringLiteral("Temperature alarm:")))
        << "section 1 ends on the page before, with no blank sheet between";
}

// A cancelled print writes nothing and leaves no override cursor. In save-and-print, a cancelled
// save still prints. With a name given, both happen.
TEST_F(ReportWindowTest, ACancelledPrintPrintsNothingAndACancelledSaveStillPrints) {
    showDevice(QString::fromLatin1(kMinimalDevice), 1);
    frmProtocol& report = createReport();
    report.cmdPrint->click();
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    dialogs.fileChoices.push_back(QString());
    pdf = path("both.pdf");
    report.cmdSavePrint->click();
    EXPECT_EQ(printDialogs, 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("both.pdf")});

    // Save and print: both.
    dialogs.fileChoices.push_back(path("both.txt"));
    report.cmdSavePrint->click();
    EXPECT_EQ(printDialogs, 3);
    EXPECT_EQ(readFile(path("both.txt")), report.SectionText(0));
}

} // namespace
