// The service report of the Drelma plug-in: whole pages for fixed telegrams compared with the
// expected pages in golden/, and the rules of single rows.
#include "plugins/drelma/drelma_protocol.h"

#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/tests/report_run.h"
#include "plugins/drelma/cls_drelma.h"
#include "plugins/drelma/frm_drelma.h"
#include "plugins/drelma/tests/drelma_report_telegrams.h"
#include "testsupport/golden.h"
#include "testsupport/test_support.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelma.txt");

using drelma_test::Telegram;

// DRELMA_GOLDEN_DIR is a string literal joined at compile time, so "one_module_en.txt" becomes
// that directory plus "/one_module_en.txt".
QString goldenPath(const QString& name) {
    return QStringLiteral(DRELMA_GOLDEN_DIR "/") + name;
}

// The actual page goes to GoldenText together with the path, and the returned text is what the
// page is compared against.
QString expectedPage(const QString& name, const QString& actual) {
    return testsupport::GoldenText(goldenPath(name), actual);
}

// Runs the report menu entry with the given comment lines (OK pressed), or with the comment
// dialog closed when `closeDialog` is set, and returns the viewer's page.
QString runReport(clsDrelma& plugin, const QString& line1, const QString& line2, bool closeDialog = false) {
    // Defaults to pressing OK, so only the flow tests that need a closed dialog pass true.
    return plugintest::RunReport(kReportLibrary, *plugin.DeviceWindow(), {line1, line2, closeDialog});
}

using GoldenCase = plugintest::GoldenCase<Telegram>;

// Each parameter names a golden file, a language, a telegram builder and the two comment lines;
// the fixture only binds the library name under which the viewer and comment dialog are kept.
class DrelmaReport : public plugintest::GoldenReportTest<GoldenCase> {
protected:
    DrelmaReport() : GoldenReportTest(kReportLibrary) {}
};

} // namespace

TEST_P(DrelmaReport, WholePageAsExpected) {
    const GoldenCase& c = GetParam();
    // The final false asks for the page without closing the comment dialog; cases that close it
    // carry their own flag.
    const QString page = plugintest::GoldenCasePage<clsDrelma>(kReportLibrary, c, false);
    plugintest::ExpectPageAsGolden(page, expectedPage(QString::fromLatin1(c.file), page));
    // Rows are joined with "\r\n" only between lines, so the last row carries no line break.
    EXPECT_FALSE(page.endsWith(QLatin1Char('\n')));
}

// Each telegram runs once in English (language 2) and once in German (language 1). The two-module
// pages close the dialog with empty lines, and the all-valid pages use an 86-character first line,
// the most the box holds, with non-ASCII characters.
INSTANTIATE_TEST_SUITE_P(
    GoldenPages, DrelmaReport,
    ::testing::Values(
        GoldenCase{"one_module_en.txt", 2, drelma_test::OneModuleTelegram, "Annual service, filter changed",
                   "Technician: J. Berg", false},
        GoldenCase{"one_module_de.txt", 1, drelma_test::OneModuleTelegram, "Jahreswartung, Filter gewechselt",
                   "Techniker: J. Berg", false},
        GoldenCase{"two_modules_en.txt", 2, drelma_test::TwoModuleTelegram, "", "", true},
        GoldenCase{"two_modules_de.txt", 1, drelma_test::TwoModuleTelegram, "", "", true},
        GoldenCase{"all_valid_en.txt", 2, drelma_test::AllValidTelegram,
                   "A comment line of exactly eighty-six characters, which is the most the box takes: 86",
                   "Checked after a fault, 21.5 °C", false},
        GoldenCase{"all_valid_de.txt", 1, drelma_test::AllValidTelegram,
                   "Prüfung nach Störung – Ansaugrohr gereinigt, Luftstrom neu initialisiert, Gerät läuft",
                   "Größe Ü", false}),
    plugintest::GoldenCaseName<GoldenCase>);

TEST(DrelmaReportFlow, CommentBoxesTakeEightySixCharactersAndStartEmptyEveryTime) {
    clsDrelma plugin;
    plugin.FormLanguage(2);
    plugin.DataDisp(drelma_test::OneModuleTelegram());
    testsupport::DialogRecorder dialogs;
    std::vector<QString> seen;
    dialogs.onModal = [&](QDialog& d) {
        auto& comments = dynamic_cast<frmKommentar&>(d);
        seen.push_back(comments.txtKommentar1->text());
        EXPECT_EQ(comments.txtKommentar1->maxLength(), 86);
        EXPECT_EQ(comments.txtKommentar2->maxLength(), 86);
        // 100 characters are typed, but the box's maximum length of 86 cuts the text, which the
        // check on the first page row then sees.
        comments.txtKommentar1->setText(QString(100, QLatin1Char('x')));
        comments.cmdOK->click();
        return comments.result();
    };
    plugin.DeviceWindow()->mnuProtokollErstellen->trigger();
    const QString first = frmProtokoll::Default(kReportLibrary)->text();
    // The first row of the page is the first comment line indented by five blanks.
    EXPECT_TRUE(
        first.startsWith(QStringLiteral("     ") + QString(86, QLatin1Char('x')) + QStringLiteral("\r\n")));
    // After OK, the comment dialog must be unloaded rather than only hidden.
    EXPECT_FALSE(frmKommentar::IsLoaded(kReportLibrary));

    // A second report replaces the text of the open viewer and asks for fresh lines.
    plugin.DeviceWindow()->mnuProtokollErstellen->trigger();
    ASSERT_EQ(seen.size(), 2u);
    // The second dialog must open empty even though the first one held 86 characters.
    EXPECT_TRUE(seen[1].isEmpty());
    EXPECT_TRUE(frmProtokoll::Default(kReportLibrary)->isVisible());
    // The same input gives the same page, so an unchanged text shows that the viewer replaced its
    // contents instead of appending to them.
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->text(), first);
    // Unloading the viewer keeps its state from leaking into later tests, which look it up under
    // the same library name.
    frmProtokoll::Unload(kReportLibrary);
}

// Row 3 is the telegram's time stamp in the general date form: at exactly midnight the date
// alone.
TEST(DrelmaReportRows, TimeStampAtMidnightIsTheDateAlone) {
    // Each case sets only the time of day; the date stays 4 July 2024, which the row writes as
    // 7/4/2024. One second past midnight already adds the time, shown as 12:00:01 AM.
    struct Case {
        int hour, minute, second;
        const char* row;
    } cases[] = {
        {0, 0, 0, "     7/4/2024"},
        {0, 0, 1, "     7/4/2024 12:00:01 AM"},
        {12, 30, 45, "     7/4/2024 12:30:45 PM"},
    };
    for (const Case& c : cases) {
        clsDrelma plugin;
        plugin.FormLanguage(2);
        Telegram t = drelma_test::OneModuleTelegram();
        t.time(20, 24, 7, 4, c.hour, c.minute, c.second);
        plugin.DataDisp(t.b);
        // Row 3 is the fourth line after splitting, so at least four lines must exist before
        // indexing.
        const QStringList lines = runReport(plugin, QString(), QString()).split(QStringLiteral("\r\n"));
        ASSERT_GT(lines.size(), 3);
        EXPECT_EQ(lines[3].toStdString(), c.row);
        frmProtokoll::Unload(kReportLibrary);
    }
}

namespace {

// Each message number gets the text "Message N", so a page row can be traced back to its number,
// and the shut-off board gets "Cut off".
PanelProtocolTexts sampleTexts() {
    PanelProtocolTexts x;
    x.abschaltung = QStringLiteral("Cut off");
    for (int box : {600, 601, 602, 603, 605, 612, 613, 614, 615, 32, 33, 34, 35, 36, 72, 73, 74, 75, 76})
        x.err[box] = QStringLiteral("Message %1").arg(box);
    return x;
}

QStringList pageLines(const PanelProtocolTexts& x, const Telegram& t) {
    // Builds the page straight from the texts and bytes, with no plug-in window or comment dialog
    // involved.
    return drelma::BuildProtocolPage(x, t.b).text().split(QStringLiteral("\r\n"));
}

} // namespace

TEST(DrelmaReportRows, ShutOffLineOnlyWithTheBoardConnected) {
    struct Case {
        std::uint8_t active;
        std::uint8_t valid;
        const char* line; // nullptr: no such line
    };
    // Byte 20 holds the active bits and byte 24 the valid bits. The line appears only when bit
    // 0x10 is set in both, and its mark is X only when bit 0x40 is also set in both.
    const Case cases[] = {
        {0x10, 0x10, "Cut off                        -"},
        {0x50, 0x50, "Cut off                        X"},
        {0x50, 0x10, "Cut off                        -"}, // switched off, but not valid
        {0x50, 0x00, nullptr},
        {0x00, 0x10, nullptr},
    };
    for (const auto& c : cases) {
        Telegram t;
        t.set(20, c.active).set(24, c.valid);
        const QStringList lines = pageLines(sampleTexts(), t);
        const bool found =
            lines.contains(QStringLiteral("     ") + QString::fromLatin1(c.line ? c.line : "-"));
        EXPECT_EQ(found, c.line != nullptr) << int(c.active) << " " << int(c.valid);
        // Exactly one "Cut off" row when shown, so it is never written twice.
        EXPECT_EQ(lines.filter(QStringLiteral("Cut off")).size(), c.line ? 1 : 0);
    }
}

TEST(DrelmaReportRows, BoardMessagesOnlyWhenValidDetectorMessagesAlways) {
    PanelProtocolTexts x = sampleTexts();
    Telegram t;
    // A default telegram has no valid board bits, so no board message is printed, while detector
    // messages appear anyway with "-" in both the active and stored columns.
    QString page = drelma::BuildProtocolPage(x, t.b).text();
    for (int box : {600, 601, 602, 603, 605, 612, 613, 614, 615})
        EXPECT_FALSE(page.contains(QStringLiteral("Message %1").arg(box))) << box;
    for (int box : {32, 33, 34, 35, 36, 72, 73, 74, 75, 76})
        EXPECT_TRUE(page.contains(QStringLiteral("-   -   Message %1").arg(box))) << box;

    // Valid, stored but not active: "-" then "X".
    t.set(24, 0x08).set(22, 0x08);
    page = drelma::BuildProtocolPage(x, t.b).text();
    EXPECT_TRUE(page.contains(QStringLiteral("\r\n     -   X   Message 603") +
                              QString(50 - 11, QLatin1Char(' ')) + QStringLiteral("\r\n")));

    // One module: the module-2 messages go, with their heading and the empty line after them.
    x.oneModule = true;
    x.dmMeldungen = {QStringLiteral("Detector module 1"), QStringLiteral("Detector module 2")};
    // Every valid and stored bit is set, so anything missing is dropped by the one-module rule and
    // not by the bytes.
    t.set(23, 0xFF).set(24, 0xFF);
    page = drelma::BuildProtocolPage(x, t.b).text();
    EXPECT_TRUE(page.contains(QStringLiteral("Detector module 1:")));
    EXPECT_FALSE(page.contains(QStringLiteral("Detector module 2")));
    for (int box : {601, 614, 615, 72, 73, 74, 75, 76})
        EXPECT_FALSE(page.contains(QStringLiteral("Message %1").arg(box))) << box;
    for (int box : {600, 602, 603, 605, 612, 613, 32, 36})
        EXPECT_TRUE(page.contains(QStringLiteral("Message %1").arg(box))) << box;
}

TEST(DrelmaReportRows, HexDumpShowsTheChosenBytesAlsoForOneModule) {
    PanelProtocolTexts x = sampleTexts();
    x.oneModule = true;
    Telegram t;
    // Each byte holds its own offset, so a cell's value shows which offset was printed; offsets 19
    // and 20 are then set to 0x05 and 0xAB.
    for (int i = 0; i < 286; ++i)
        t.set(i, std::uint8_t(i));
    t.set(19, 0x05).set(20, 0xAB);
    const QStringList lines = pageLines(x, t);
    const auto hex = [&](const char* label) {
        // Dump rows start with 13 blanks, a two-digit row label and two blanks, which the pattern
        // matches.
        const QStringList l = lines.filter(QRegularExpression(QStringLiteral("^ {13}%1  ").arg(label)));
        return l.isEmpty() ? std::string() : l.first().toStdString();
    };
    const std::string head(13, ' ');
    const auto blanks = [](int n) { return std::string(std::size_t(n), ' '); };
    EXPECT_EQ(hex("00"), head + "00  ");
    // Each cell is four characters wide, two blanks and two hex digits. Row 01 leaves offsets 0x10
    // to 0x12 blank and prints 0x13 to 0x1F, whose first two cells show the values written to
    // offsets 19 and 20.
    EXPECT_EQ(hex("01"), head + "01  " + blanks(12) + "  05  AB  15  16  17  18  19  1A  1B  1C  1D  1E  1F");
    EXPECT_EQ(hex("02"), head + "02  " + "  20  21  22  23  24  25  26  27  28  29  2A" + blanks(20));
    EXPECT_EQ(hex("03"), head + "03  " + blanks(24) + "  36  37" + blanks(32));
    EXPECT_EQ(hex("04"), head + "04  " + "  40  41  42  43  44  45  46  47" + blanks(32));
    // Rows with no chosen offset, such as 00 and 05, end right after the label.
    EXPECT_EQ(hex("05"), head + "05  ");
    EXPECT_EQ(hex("0A"), head + "0A  " + blanks(44) + "  AB  AC" + blanks(12));
    EXPECT_EQ(hex("0B"), head + "0B  " + blanks(20) + "  B5  B6  B7  B8  B9  BA  BB  BC" + blanks(12));
}

TEST(DrelmaReportFlow, PlugInReleasedWhileTheCommentDialogIsOpenShowsNoReport) {
    // Made on the heap so the helper can release it while the comment dialog is still open; no
    // report may appear after that.
    auto* plugin = new clsDrelma;
    plugin->FormLanguage(2);
    plugin->DataDisp(drelma_test::OneModuleTelegram());
    plugintest::ExpectReleaseDuringCommentsShowsNoReport(plugin, kReportLibrary);
}
