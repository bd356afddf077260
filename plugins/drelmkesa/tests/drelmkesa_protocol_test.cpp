// The service report of the DrelmKesa plug-in: whole pages for fixed telegrams compared with
// the expected pages in golden/, the rules of single lines, and the report flow from the menu.
#include "plugins/drelmkesa/drelmkesa_protocol.h"

#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/tests/report_run.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "plugins/drelmkesa/tests/drelmkesa_report_telegrams.h"
#include "testsupport/golden.h"
#include "testsupport/test_support.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelmkesa.txt");

using drelmkesa_test::kModule1;
using drelmkesa_test::kModule2;
using drelmkesa_test::Telegram;

// Page lines are split on CR LF, and each of them begins with this five-blank margin, so an empty
// comment line is exactly kMargin with nothing after it.
const QString kCrLf = QStringLiteral("\r\n");
const QString kMargin = QStringLiteral("     ");

// Runs the report menu entry with the given comment lines (OK pressed), or with the comment
// dialog closed when `closeDialog` is set, and returns the viewer's page.
QString runReport(clsDrelmKesa& plugin, const QString& line1, const QString& line2,
                  bool closeDialog = false) {
    // The two comment lines and the close choice go to RunReport in one brace. The page returned
    // is the text the report viewer holds after the run, so a test can compare it with a golden
    // page.
    return plugintest::RunReport(kReportLibrary, *plugin.DeviceWindow(), {line1, line2, closeDialog, true});
}

using GoldenCase = plugintest::GoldenCase<Telegram>;

// Each case gives a golden file name, a language number, a telegram builder, two comment lines and
// a flag. By the file names, language 2 yields the English pages and 1 the German ones.
class DrelmKesaReport : public plugintest::GoldenReportTest<GoldenCase> {
protected:
    DrelmKesaReport() : GoldenReportTest(kReportLibrary) {}
};

// Texts of the page's own, so single lines can be told apart.
PanelProtocolTexts sampleTexts() {
    // Every text here differs from the others, so a test can find exactly one line by its text.
    // Each message box gets "Message <number>", the number being its box.
    PanelProtocolTexts x;
    x.abschaltung = QStringLiteral("Shut down");
    // Boxes 600 to 615 are board messages, 32 to 36 module 1's detector messages and 72 to 76
    // module 2's, as the tests below sort them.
    for (int box : {600, 601, 602, 603, 605, 612, 613, 614, 615, 32, 33, 34, 35, 36, 72, 73, 74, 75, 76})
        x.err[box] = QStringLiteral("Message %1").arg(box);
    x.dmMeldungen = {QStringLiteral("Detector module 1"), QStringLiteral("Detector module 2")};
    for (std::size_t n = 0; n < 2; ++n) {
        x.modules[n].sw1_2 = QStringLiteral("Sensitivity %1").arg(n + 1);
        x.modules[n].empfindlichkeit = QStringLiteral("0.%1 %/m").arg(n + 1);
        x.modules[n].ia = QStringLiteral("Info alarm");
        // The info-alarm relay differs per module, "-" for module 1 and "X" for module 2, so the
        // tests can tell which half of a two-module line came from which module.
        x.modules[n].relayIA = n == 0 ? QStringLiteral("-") : QStringLiteral("X");
    }
    return x;
}

QStringList pageLines(const PanelProtocolTexts& x, const Bytes& t) {
    // After the split, lines[0] and lines[1] are the two comment lines and lines[6] is the place
    // of the shut-down line.
    return drelmkesa::BuildProtocolPage(x, t).text().split(kCrLf);
}

QString line(const char* text) {
    return kMargin + QString::fromUtf8(text);
}

// A value line's half: the label in 30 characters, a blank, the value in 10.
QString half(const QString& label, const QString& value) {
    // Example: half("Info alarm", "-") is the 10-character label padded to 30, one blank, then "-"
    // padded to 10, 41 characters in all. A two-module line is two such halves joined by three
    // blanks.
    return label.leftJustified(30) + QLatin1Char(' ') + value.leftJustified(10);
}

} // namespace

// The page is built through the plug-in for the case's telegram, language and comments. The path
// is DRELMKESA_GOLDEN_DIR plus the case's file name, and GoldenText also receives the built page.
TEST_P(DrelmKesaReport, WholePageAsExpected) {
    const GoldenCase& c = GetParam();
    const QString page = plugintest::GoldenCasePage<clsDrelmKesa>(kReportLibrary, c, true);
    plugintest::ExpectPageAsGolden(
        page, testsupport::GoldenText(QStringLiteral(DRELMKESA_GOLDEN_DIR "/") + QString::fromLatin1(c.file),
                                      page));
}

// The German case with comments carries umlauts and ß, so its golden page also covers characters
// outside ASCII. The two cases with empty comments have their flag set.
INSTANTIATE_TEST_SUITE_P(
    GoldenPages, DrelmKesaReport,
    ::testing::Values(
        GoldenCase{"two_modules_en.txt", 2, drelmkesa_test::TwoModuleTelegram,
                   "A comment line of exactly eighty-six characters, which is the most the box takes: 86",
                   "Technician: J. Berg", false},
        GoldenCase{"two_modules_de.txt", 1, drelmkesa_test::TwoModuleTelegram, "", "", true},
        GoldenCase{"one_module_en.txt", 2, drelmkesa_test::OneModuleTelegram, "", "", true},
        GoldenCase{"one_module_de.txt", 1, drelmkesa_test::OneModuleTelegram,
                   "Jahreswartung, Filter gewechselt", "Größe Ü", false}),
    plugintest::GoldenCaseName<GoldenCase>);

// With no comment set, the first two lines are the bare margin and are not padded. A longer
// comment is cut to 86 characters: the line of 86 c's measures 5 + 86 = 91, and 90 d's come out as
// 86.
TEST(DrelmKesaReportLines, CommentsAreCutNeverPadded) {
    PanelProtocolTexts x = sampleTexts();
    QStringList lines = pageLines(x, drelmkesa_test::TwoModuleTelegram());
    EXPECT_EQ(lines[0], kMargin);
    EXPECT_EQ(lines[1], kMargin);

    x.comment1 = QString(86, QLatin1Char('c'));
    x.comment2 = QString(90, QLatin1Char('d'));
    lines = pageLines(x, drelmkesa_test::TwoModuleTelegram());
    EXPECT_EQ(lines[0].size(), 91);
    EXPECT_EQ(lines[1], kMargin + QString(86, QLatin1Char('d')));
}

// Byte 20 holds the present bits and byte 24 the valid bits. Traced through the table, the line
// shows only when 0x10 is set in both bytes, and it shows "X" only when 0x40 is also set in both.
TEST(DrelmKesaReportLines, ShutDownLineOnlyWithTheBoardConnected) {
    struct Case {
        std::uint8_t present;
        std::uint8_t valid;
        const char* text; // nullptr: no such line
    };
    const Case cases[] = {
        {0x10, 0x10, "Shut down                      -"},
        {0x50, 0x50, "Shut down                      X"},
        {0x50, 0x10, "Shut down                      -"}, // shut down, but that message not valid
        {0x10, 0x50, "Shut down                      -"},
        {0x50, 0x40, nullptr},
        {0x40, 0x50, nullptr},
    };
    for (const Case& c : cases) {
        Telegram t;
        t.set(20, c.present).set(24, c.valid);
        const QStringList lines = pageLines(sampleTexts(), t);
        EXPECT_EQ(lines.filter(QStringLiteral("Shut down")).size(), c.text ? 1 : 0) << int(c.present);
        // Index 6 holds the shut-down line when it exists. Otherwise that index falls on an empty
        // line, because the line is dropped rather than left blank.
        if (c.text)
            EXPECT_EQ(lines[6].toStdString(), line(c.text).toStdString());
        else
            EXPECT_EQ(lines[6], QString()); // line 5 is followed by the empty line 7
    }
}

// Bytes 19 to 22 are all set and the valid bytes 23 and 24 are clear. Every board message is then
// left out, while the detector messages still appear, with "-" in both columns.
TEST(DrelmKesaReportLines, BoardMessagesOnlyWhenValidDetectorMessagesAlways) {
    Telegram t;
    t.set(19, 0xFF).set(20, 0xFF).set(21, 0xFF).set(22, 0xFF); // present and stored, none valid
    QString page = drelmkesa::BuildProtocolPage(sampleTexts(), t).text();
    for (int box : {600, 601, 602, 603, 605, 612, 613, 614, 615})
        EXPECT_FALSE(page.contains(QStringLiteral("Message %1").arg(box))) << box;
    for (int box : {32, 33, 34, 35, 36, 72, 73, 74, 75, 76})
        EXPECT_TRUE(page.contains(QStringLiteral("-   -   Message %1").arg(box))) << box;

    // Module 2's detector messages come from bytes 169 and 170.
    t.set(23, 0xFF).set(24, 0xFF).set(19, 0).set(20, 0).set(kModule2 + 11, 0x10).set(kModule2 + 12, 0x01);
    // Bit 0x10 of kModule2 + 11 puts "X" in the first column of message 76, and bit 0x01 of
    // kModule2 + 12 puts it in the second column of message 72. Message 603 gets "X" in the second
    // column from the stored bytes, which are still 0xFF. "Message 603" is one character longer
    // than "Message 72", so it takes one fewer trailing blank.
    page = drelmkesa::BuildProtocolPage(sampleTexts(), t).text();
    EXPECT_TRUE(page.contains(QStringLiteral("-   X   Message 603") + ProtocolPage::blanks(39) + kCrLf));
    EXPECT_TRUE(page.contains(QStringLiteral("-   X   Message 72") + ProtocolPage::blanks(40) + kCrLf));
    EXPECT_TRUE(page.contains(QStringLiteral("X   -   Message 76") + ProtocolPage::blanks(40) + kCrLf));
}

// Each row is 13 blanks, two hex digits of the row, two blanks, then a four-character cell per
// byte. Rows 00 and 05 to 09 show no byte and end right after their label. Row 01 begins with
// three empty cells because the dump starts at offset 0x13, and row 02 stops after 0x2A. Cells not
// shown inside a partly filled row, such as row 03's six cells before kModule1 + 11 and + 12, are
// four blanks each.
TEST(DrelmKesaReportLines, HexDumpHeadingAndPartialRows) {
    const QStringList lines = pageLines(sampleTexts(), drelmkesa_test::TwoModuleTelegram());
    const auto row = [&](const char* label) {
        for (const QString& l : lines)
            if (l.startsWith(ProtocolPage::blanks(13) + QString::fromLatin1(label) + QStringLiteral("  ")))
                return l.toStdString();
        return std::string();
    };
    const auto blanks = [](int n) { return std::string(std::size_t(n), ' '); };
    EXPECT_TRUE(
        lines.contains(ProtocolPage::blanks(17) +
                       QStringLiteral("  00  01  02  03  04  05  06  07  08  09  0A  0B  0C  0D  0E  0F")));
    const std::string head = blanks(13);
    EXPECT_EQ(row("00"), head + "00  ");
    EXPECT_EQ(row("01"), head + "01  " + blanks(12) + "  40  54  80  08  C0  7C  00  01  02  03  04  05  06");
    EXPECT_EQ(row("02"), head + "02  " + "  07  08  09  0A  0B  0C  0D  0E  0F  10  FF" + blanks(20));
    EXPECT_EQ(row("03"), head + "03  " + blanks(24) + "  01  02" + blanks(32));
    EXPECT_EQ(row("04"), head + "04  " + "  21  22  23  24  25  26  27  28" + blanks(32));
    for (const char* empty : {"05", "06", "07", "08", "09"})
        EXPECT_EQ(row(empty), head + empty + "  ");
    EXPECT_EQ(row("0A"), head + "0A  " + blanks(36) + "  10  10" + blanks(20));
    EXPECT_EQ(row("0B"), head + "0B  " + blanks(12) + "  31  32  33  34  35  36  37  38" + blanks(20));
    EXPECT_EQ(lines.last(), kMargin + QString(86, QLatin1Char('-')));
}

// Setting oneModule drops module 2's half of each two-module line, its detector-module text and
// its messages, even though the telegram holds two modules.
TEST(DrelmKesaReportLines, OneModuleKeepsOnlyModuleOnesHalfAndMessages) {
    PanelProtocolTexts x = sampleTexts();
    x.oneModule = true;
    Telegram t = drelmkesa_test::TwoModuleTelegram();
    const QStringList lines = pageLines(x, t);
    const QString page = lines.join(kCrLf);
    EXPECT_TRUE(lines.contains(kMargin + half(QStringLiteral("Sensitivity 1"), QStringLiteral("0.1 %/m"))));
    EXPECT_FALSE(page.contains(QStringLiteral("Sensitivity 2")));
    EXPECT_FALSE(page.contains(QStringLiteral("Detector module 2")));
    for (int box : {601, 614, 615, 72, 73, 74, 75, 76})
        EXPECT_FALSE(page.contains(QStringLiteral("Message %1").arg(box))) << box;
    // The empty line 48 is followed by the rule of line 59.
    const qsizetype rule = lines.indexOf(kMargin + QString(86, QLatin1Char('-')), 3);
    // The rule's index must be positive, or the two look-ups before it would run off the front of
    // the list.
    ASSERT_GT(rule, 0);
    EXPECT_EQ(lines[rule - 1], QString());
    EXPECT_TRUE(lines[rule - 2].contains(QStringLiteral("Message 36")));
    // The info-alarm relay line keeps module 1.
    const QString info = QStringLiteral("Info alarm");
    EXPECT_TRUE(lines.contains(kMargin + half(info, QStringLiteral("-"))));

    x.oneModule = false;
    EXPECT_TRUE(pageLines(x, t).contains(kMargin + half(info, QStringLiteral("-")) + ProtocolPage::blanks(3) +
                                         half(info, QStringLiteral("X"))));
}

// The first report opens the viewer. The second one must reuse that same viewer object, keep it
// visible and put its own page in it.
TEST(DrelmKesaReportFlow, ASecondReportReplacesTheOpenViewersText) {
    clsDrelmKesa plugin;
    plugin.FormLanguage(2);
    plugin.DLLSettings(1, 1);
    plugin.DataDisp(drelmkesa_test::TwoModuleTelegram());
    const QString first = runReport(plugin, QStringLiteral("first"), QString());
    frmProtokoll* viewer = frmProtokoll::Default(kReportLibrary);
    EXPECT_TRUE(first.startsWith(line("first") + kCrLf));

    // The device changes meanwhile: the next report reads the window as it is then.
    Telegram t = drelmkesa_test::TwoModuleTelegram();
    // Byte 18 changes and sum() recomputes the byte sum, so the second report reads a different
    // window state than the first.
    t.set(18, 0x88);
    plugin.DataDisp(t.sum());
    const QString second = runReport(plugin, QStringLiteral("second"), QString());
    // Default returns the same viewer as after the first run, so no second viewer is created.
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary), viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->text(), second);
    EXPECT_TRUE(second.startsWith(line("second") + kCrLf));
    EXPECT_NE(second.mid(10), first.mid(10));
    // Unloading the viewer here keeps it from carrying over into later tests that use the same
    // library key.
    frmProtokoll::Unload(kReportLibrary);
}

TEST(DrelmKesaReportFlow, PlugInReleasedWhileTheCommentDialogIsOpenShowsNoReport) {
    // The plug-in is created with new, so that the helper can release it while the comment dialog
    // is still open.
    auto* plugin = new clsDrelmKesa;
    plugin->FormLanguage(2);
    plugin->DataDisp(drelmkesa_test::OneModuleTelegram());
    plugintest::ExpectReleaseDuringCommentsShowsNoReport(plugin, kReportLibrary);
}
