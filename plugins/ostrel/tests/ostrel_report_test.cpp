// The Ostrel service report: single rows and their conditions on a page built from texts, the
// family's FormatCell, and whole pages built from the device window after eight blocks,
// compared with the expected pages in golden/.
#include "plugins/ostrel/ostrel_report.h"

#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/ostrel/cls_ostrel.h"
#include "plugins/ostrel/tests/ostrel_command_inputs.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/golden.h"
#include "testsupport/test_support.h"

#include <QFile>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/ostrel.txt");
} // namespace

using ostrel::OstrelReportTexts;
using ostreltest::Block;

namespace {

// Pages end each line with CR LF; linesOf splits on exactly this pair, so a bare LF in a page
// stays inside a line.
const QString kCrLf = QStringLiteral("\r\n");
// Seven spaces start every report line, so an empty comment line is this margin and nothing else.
const QString kMargin(7, QLatin1Char(' '));

// Indexes a page by line, e.g. "a\r\nb\r\n" gives {"a", "b"}; a page that lacks the final CR LF
// keeps its last line as it is.
QStringList linesOf(const QString& page) {
    QStringList lines = page.split(kCrLf);
    // Every line ends with CR LF: the split leaves one empty piece behind the last.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A device without optional features, with German captions, as the window shows it.
OstrelReportTexts plainDevice() {
    OstrelReportTexts x;
    x.timeStamp = QStringLiteral("04.07.2007 15:17:38");
    x.title = QStringLiteral("VESTRA MIRDAN");
    x.tabs = {QStringLiteral("Zustände"), QStringLiteral("Störungsmeldungen"),
              QStringLiteral("Einstellungen"), QStringLiteral("NIVARO")};
    x.softwareNo0 = {QStringLiteral("Software Nr."), QStringLiteral("1.02")};
    x.serialNo = {QStringLiteral("Serien Nr."), QStringLiteral("258")};
    x.sensitivity = {QStringLiteral("Sensibilität (Hauptalarm)"), QStringLiteral("0.075 %/m")};
    x.alarmDelay = {QStringLiteral("Alarmverzögerung"), QStringLiteral("10 s")};
    x.faultStore = {QStringLiteral("Störungsspeicher"), QStringLiteral("Aus")};
    x.relayLegend = QStringLiteral("Relais");
    x.fireAlarmLegend = QStringLiteral("Hauptalarm");
    x.faultLegend = QStringLiteral("Störung");
    // With 1 the fault mark stays "-"; RelayMarksAndFirePlaceLeds shows that only 0 marks it with
    // X.
    x.failRelState = 1;
    x.smokeLevel = {QStringLiteral("Rauchpegel"), QStringLiteral("0.000 %/m")};
    x.chamber = {QStringLiteral("Detektorzustand"), QStringLiteral("98 %")};
    x.temperature = {QStringLiteral("Temperatur"), QStringLiteral("21.5 °C")};
    x.legend0 = QStringLiteral("Meldung liegt an");
    x.legend1 = QStringLiteral("Meldung gespeichert");
    // Every lamp gets a text but none is made visible, so the plain page lists no lamp until a
    // test sets one visible.
    for (std::size_t i = 0; i < 10; ++i)
        x.lamps[i].text = QStringLiteral("Meldung %1").arg(i);
    x.lamps[0].text = QStringLiteral("Luftstrom zu groß (statische Auswertung)");
    return x;
}

} // namespace

TEST(OstrelReportPage, PlainDeviceHas28LinesPlusOnePerVisibleLamp) {
    OstrelReportTexts x = plainDevice();
    QStringList lines = linesOf(ostrel::BuildReportPage(x).text());
    EXPECT_EQ(lines.size(), 28);
    // Empty comments: the margin alone.
    EXPECT_EQ(lines[0], kMargin);
    EXPECT_EQ(lines[1], kMargin);
    EXPECT_EQ(lines[2], kMargin + QString(82, QLatin1Char('-')));
    EXPECT_EQ(lines[5], QString());
    // Widths traced: the software and serial part is 49 characters, and 7 + 49 + 22 padding gives
    // the 78 checked next.
    EXPECT_EQ(lines[6], kMargin + QStringLiteral("Software Nr.:  1.02            Serien Nr.:    258") +
                            QString(22, QLatin1Char(' ')));
    EXPECT_EQ(lines[6].size(), 78);
    // No lamp: the legend lines are followed by the closing dashes.
    EXPECT_EQ(lines[26], kMargin + QStringLiteral("|   |   "));
    EXPECT_EQ(lines[27], lines[2]);

    // Each visible lamp adds one line, 28 + 2 = 30. Its text is padded to 50, so "Meldung 3" (9
    // characters) is followed by 41 spaces.
    x.lamps[3].visible = true;
    x.lamps[7].visible = true;
    lines = linesOf(ostrel::BuildReportPage(x).text());
    EXPECT_EQ(lines.size(), 30);
    EXPECT_TRUE(lines[27].endsWith(QStringLiteral("Meldung 3") + QString(41, QLatin1Char(' '))));
    EXPECT_TRUE(lines[28].contains(QStringLiteral("Meldung 7")));
}

// Every optional flag and all ten lamps together give the longest page; no line may be wider than
// the margin plus the 82-character print area.
TEST(OstrelReportPage, EveryOptionalSectionGivesSixtyLinesAtMost) {
    OstrelReportTexts x = plainDevice();
    x.softwareNo1Visible = true;
    x.hasFlow = x.hasDynFlow = x.hasSingleHole = x.hasDelvari = x.hasFanSupply = true;
    x.preAlarmVisible = x.alarmAfterLocVisible = true;
    for (auto& lamp : x.lamps)
        lamp.visible = true;
    const QString page = ostrel::BuildReportPage(x).text();
    const QStringList lines = linesOf(page);
    EXPECT_EQ(lines.size(), 60);
    EXPECT_TRUE(page.endsWith(QString(82, QLatin1Char('-')) + kCrLf));
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 7 + 82) << line.toStdString();
}

TEST(OstrelReportPage, SettingsLineIsFortyEightWideAndLongCaptionsAreCut) {
    OstrelReportTexts x = plainDevice();
    x.hasFlow = true;
    x.faultDelay = {QStringLiteral("Störungsverzögerung"), QStringLiteral("10 min 30 s")};
    const QStringList lines = linesOf(ostrel::BuildReportPage(x).text());
    // The caption is padded to 30, then one space and a value column of 10: 7 + 30 + 1 + 10 = 48.
    // "10 min 30 s" has 11 characters, so the value column drops its "s".
    EXPECT_EQ(lines[9], QStringLiteral("       Sensibilität (Hauptalarm)      0.075 %/m "));
    EXPECT_EQ(lines[9].size(), 48);
    // Line 14 (after the air-flow range of line 13): cut to its 10 characters without a mark.
    EXPECT_EQ(lines[12], kMargin + QStringLiteral("Störungsverzögerung") + QString(11, QLatin1Char(' ')) +
                             QStringLiteral(" 10 min 30 "));
}

// The first field decides whether the row appears at all: lamp 2 is left out, so two rows bring
// the page to 30 lines. The next two fields give the two marks, X for true and - for false.
TEST(OstrelReportPage, LampLinesShowPendingAndStoredMarksOnlyForVisibleLamps) {
    OstrelReportTexts x = plainDevice();
    x.lamps[0] = {true, true, true, QStringLiteral("Luftstrom zu groß (statische Auswertung)")};
    x.lamps[1] = {true, false, true, QStringLiteral("Luftstrom zu klein")};
    x.lamps[2] = {false, true, true, QStringLiteral("versteckt")};
    const QStringList lines = linesOf(ostrel::BuildReportPage(x).text());
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[27], QStringLiteral("       X   X   Luftstrom zu groß (statische Auswertung)") +
                             QString(10, QLatin1Char(' ')));
    // 7 margin + 8 for the two mark columns + 50 for the text column = 65, the same text width as
    // in the plain-device test.
    EXPECT_EQ(lines[27].size(), 65);
    EXPECT_TRUE(lines[28].startsWith(QStringLiteral("       -   X   Luftstrom zu klein")));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("versteckt")));
}

TEST(OstrelReportPage, RelayMarksAndFirePlaceLeds) {
    struct Case {
        int alarm, fail;
        const char* alarmMark;
        const char* faultMark;
    };
    // The alarm mark is X only for alarm 1, the fault mark X only for fail 0; {0, 1} therefore
    // leaves both at "-".
    for (const Case& c : {Case{1, 1, "X", "-"}, Case{0, 0, "-", "X"}, Case{0, 1, "-", "-"}}) {
        OstrelReportTexts x = plainDevice();
        x.alarmRelState = c.alarm;
        x.failRelState = c.fail;
        const QStringList lines = linesOf(ostrel::BuildReportPage(x).text());
        EXPECT_EQ(lines[15], kMargin + QStringLiteral("Relais:") + QString(24, QLatin1Char(' ')) +
                                 QStringLiteral("Hauptalarm     ") + QLatin1String(c.alarmMark) +
                                 QLatin1Char(' '));
        EXPECT_EQ(lines[16], kMargin + QString(31, QLatin1Char(' ')) + QStringLiteral("Störung        ") +
                                 QLatin1String(c.faultMark) + QLatin1Char(' '));
        // 7 margin + 31 caption column + 15 legend + mark + space = 55.
        EXPECT_EQ(lines[16].size(), 55);
    }

    OstrelReportTexts x = plainDevice();
    x.hasSingleHole = true;
    x.firePlaceLED = {3, 1, 2, 3, 0}; // steady, blinking, flashing, steady, off
    x.locTimes = {QStringLiteral("12s"), QStringLiteral("14s"), QStringLiteral("16s"), QStringLiteral("18s"),
                  QStringLiteral("20s")};
    const QStringList lines = linesOf(ostrel::BuildReportPage(x).text());
    // indexOf gives -1 when no line matches, which the next assertion turns into a failure before
    // at is used as an index.
    const int at = int(lines.indexOf(kMargin + QStringLiteral("NIVARO:") + QString(24, QLatin1Char(' ')) +
                                     QStringLiteral("A B C D E      ")));
    ASSERT_GE(at, 0);
    // Only LED state 3 marks X in this row; states 1, 2 and 0 all show "-".
    EXPECT_EQ(lines[at + 1], kMargin + QString(31, QLatin1Char(' ')) + QStringLiteral("X - - X -      "));
    EXPECT_EQ(lines[at + 7], kMargin + QString(31, QLatin1Char(' ')) +
                                 QStringLiteral("A       B       C       D       E       "));
    EXPECT_EQ(lines[at + 8], kMargin + QString(31, QLatin1Char(' ')) +
                                 QStringLiteral("12s     14s     16s     18s     20s     "));
    // Five 8-wide time columns after the 31-wide caption column: 7 + 31 + 40 = 78.
    EXPECT_EQ(lines[at + 8].size(), 78);
}

TEST(OstrelReportFormatCell, CutsPadsAndRefusesWhatDoesNotFitThePrintArea) {
    testsupport::DialogRecorder dialogs;
    // The third argument picks the placement: with 2 the fill goes before the text, with 0 nothing
    // is added, with 1 a short text is filled up to the width and a long one cut.
    EXPECT_EQ(ostrel::FormatCell(QStringLiteral("abc"), 5, 2, QStringLiteral("*")), QStringLiteral("**abc"));
    EXPECT_EQ(ostrel::FormatCell(QStringLiteral("abcdef"), 4, 1, QStringLiteral(" ")),
              QStringLiteral("abcd"));
    EXPECT_EQ(ostrel::FormatCell(QStringLiteral("ab"), 4, 0, QStringLiteral(" ")), QStringLiteral("ab"));
    EXPECT_EQ(ostrel::FormatCell(QStringLiteral("ab"), 82, 1, QStringLiteral("-")).size(), 82);
    EXPECT_TRUE(dialogs.boxes.empty());

    // 83 is one past the print area: the call returns an empty string and opens a box.
    EXPECT_EQ(ostrel::FormatCell(QStringLiteral("ab"), 83, 1, QStringLiteral(" ")), QString());
    // A wrong fill is reported first, even when the width is too great as well.
    EXPECT_EQ(ostrel::FormatCell(QStringLiteral("ab"), 83, 1, QStringLiteral("--")), QString());
    // One box per refused call: the first comes from the width, the second from the fill, which is
    // checked ahead of the width.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Spaltenbreite überschreitet Druckbereich"));
    EXPECT_EQ(dialogs.boxes[1].prompt, QStringLiteral("Anzahl Füllzeichen ungleich 1"));
    EXPECT_EQ(dialogs.boxes[0].style, vbOKOnly);
}

// --- Whole pages from the device window -------------------------------------------------------

namespace {

// Eight blocks of a device with every optional feature: airflow with dynamic evaluation,
// DELVARI, pre-alarm, single-hole detection and fan supply; in alarm with two lamps.
std::vector<Bytes> ReportBlocks(std::uint32_t serial) {
    // Each Block takes a block number, the serial and pairs of offset and bytes. The golden pages
    // depend on these exact bytes, so changing any of them means regenerating report_de.txt and
    // report_en.txt.
    return {
        Block(1, serial),
        Block(2, serial,
              {{146, {0x00, 0x0A, 0x0E, 0x10}},
               {164, {0x17, 0x70, 0x2E, 0xE0}},
               {194, {0x00, 0x0A, 0x07, 0xD0}},
               {226, {1, 10}},
               {232, {0, 60}},
               {355, {0xA3, 0x80}}}),
        Block(3, serial, {{10, {1}}, {48, {0x05}}}),
        Block(4, serial,
              {{8, {0x23, 0x28, 0x1F, 0x40, 5, 6}},
               {14, {5}},
               {15, {0x00, 0x78}},
               {17, {0x00, 0xC8, 0x03, 0xF5}},
               {21, {0x00, 0x4B}},
               {23, {10}},
               {24, {100}},
               {25, {60}},
               {34, {0x11}}}),
        Block(
            5, serial,
            {{8, {0x41, 0xAC, 0x00, 0x00}}, {29, {0x40, 0x20, 0x00, 0x00}}, {33, {0x40, 0x20, 0x00, 0x00}}}),
        Block(6, serial, {{19, {0x00, 0x62}}, {35, {40}}}),
        Block(7, serial,
              {{8, {0x00, 0x78, 0x00, 0x64}}, {28, {0x00, 0x1E}}, {30, {0x23, 0x28}}, {32, {0x1F, 0x40}}}),
        Block(8, serial,
              {{33, {0x00, 0x01}},
               {35, {0x00, 0x01}},
               {37, {0xFF, 0xFF}},
               {39, {0x00, 0x08}},
               {41, {0x00, 0x00}},
               {43, {0xFF, 0xFF}},
               {49, {0xF0, 0x08}},
               {51, {0x01}}})};
}

// A golden page file under OSTREL_GOLDEN_DIR and the language number handed to FormLanguage before
// each block.
struct GoldenCase {
    const char* file;
    int language;
};

class OstrelReport : public ::testing::TestWithParam<GoldenCase> {
protected:
    // The viewer and the comment dialog are kept under the library name between calls; unloading
    // them keeps one case's page out of the next.
    void TearDown() override {
        frmProtokoll::Unload(kReportLibrary);
        frmKommentar::Unload(kReportLibrary);
    }
};

QString runReport(clsOstrel& plugin, testsupport::DialogRecorder& dialogs, const QString& c1,
                  const QString& c2) {
    // Only the comment dialog is answered, by filling both boxes and accepting. Any other modal
    // dialog is rejected, so the report runs without a person.
    dialogs.onModal = [&](QDialog& d) {
        auto* k = qobject_cast<frmKommentar*>(&d);
        if (!k)
            return int(QDialog::Rejected);
        k->txtKommentar1->setText(c1);
        k->txtKommentar2->setText(c2);
        return int(QDialog::Accepted);
    };
    // Triggering the menu item runs the whole path: comment dialog, page build and viewer; the
    // page is then read back from the viewer.
    plugin.DeviceWindow()->mnuProtokollErstellen->trigger();
    return frmProtokoll::Default(kReportLibrary)->text();
}

} // namespace

TEST_P(OstrelReport, WholePageAsExpected) {
    const GoldenCase& c = GetParam();
    testsupport::DialogRecorder dialogs;
    clsOstrel plugin;
    for (const Bytes& block : ReportBlocks(258)) {
        // The language and settings calls come before every block, in the order the host uses for
        // each telegram.
        plugin.FormLanguage(c.language);
        plugin.DLLSettings(1, 1);
        plugin.DataDecoder(block);
    }
    const QString page = runReport(plugin, dialogs, QStringLiteral("Annual service, filter changed"),
                                   QStringLiteral("Technician: J. Berg"));
    const QString expected =
        testsupport::GoldenText(QStringLiteral(OSTREL_GOLDEN_DIR "/") + QLatin1String(c.file), page);
    const QStringList got = linesOf(page);
    const QStringList want = linesOf(expected);
    // The per-line comparison gives readable failures; the whole-page comparison after it also
    // catches differences in line ends that linesOf hides.
    EXPECT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i;
    EXPECT_EQ(page.toStdString(), expected.toStdString());
    EXPECT_TRUE(page.endsWith(QString(82, QLatin1Char('-')) + kCrLf));
    EXPECT_EQ(got[0], kMargin + QStringLiteral("Annual service, filter changed"));
}

INSTANTIATE_TEST_SUITE_P(GoldenPages, OstrelReport,
                         ::testing::Values(GoldenCase{"report_de.txt", 1}, GoldenCase{"report_en.txt", 2}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             // The test name is the file name up to its first dot, e.g.
                             // "report_de.txt" becomes "report_de".
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(OstrelReportPage, ValuesSentWithoutAValueShowAsNotReadableAndTheRestIsTheGoldenPage) {
    testsupport::DialogRecorder dialogs;
    clsOstrel plugin;
    // Index 4 is block 5.
    std::vector<Bytes> blocks = ReportBlocks(258);
    // Block 5: temperature and air-flow reference without a value, the speed readable.
    blocks[4] = Block(
        5, 258,
        {{8, {0x7F, 0xC0, 0x00, 0x00}}, {29, {0x40, 0x20, 0x00, 0x00}}, {33, {0xFF, 0xC0, 0x00, 0x01}}});
    for (const Bytes& block : blocks) {
        plugin.FormLanguage(2);
        plugin.DLLSettings(1, 1);
        plugin.DataDecoder(block);
    }
    const QStringList got =
        linesOf(runReport(plugin, dialogs, QStringLiteral("Annual service, filter changed"),
                          QStringLiteral("Technician: J. Berg")));
    QFile golden(QStringLiteral(OSTREL_GOLDEN_DIR "/report_en.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QStringList want = linesOf(QString::fromUtf8(golden.readAll()));
    ASSERT_EQ(got.size(), want.size());
    // A value sent without a value prints "#" in the 10-wide value column; the air-flow line still
    // shows its readable reference speed in brackets.
    const QString temperature = kMargin + QStringLiteral("Temperature                    #         ");
    const QString airFlow =
        kMargin + QStringLiteral("Air flow                       #  (2.50 m/s)            ");
    for (qsizetype i = 0; i < got.size(); ++i) {
        if (want[i].startsWith(kMargin + QStringLiteral("Temperature ")))
            EXPECT_EQ(got[i], temperature);
        else if (want[i].startsWith(kMargin + QStringLiteral("Air flow  ")))
            EXPECT_EQ(got[i], airFlow);
        else
            EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i;
    }
    // A plain TEST has no TearDown, so the kept viewer and dialog are unloaded here by hand.
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);
}

TEST(OstrelReportDialog, CommentBoxesTake82AndAClosedDialogGivesEmptyLines) {
    testsupport::DialogRecorder dialogs;
    clsOstrel plugin;
    for (const Bytes& block : ReportBlocks(258)) {
        // No DLLSettings call here: the comment dialog test needs only the decoded blocks.
        plugin.FormLanguage(1);
        plugin.DataDecoder(block);
    }
    int maxLength = 0;
    dialogs.onModal = [&](QDialog& d) {
        auto* k = qobject_cast<frmKommentar*>(&d);
        maxLength = k ? k->txtKommentar1->maxLength() : -1;
        k->txtKommentar1->setText(QStringLiteral("typed, then closed"));
        return int(QDialog::Rejected);
    };
    plugin.DeviceWindow()->mnuProtokollErstellen->trigger();
    // The comment box takes at most 82 characters, the width of the print area.
    EXPECT_EQ(maxLength, 82);
    const QStringList lines = linesOf(frmProtokoll::Default(kReportLibrary)->text());
    ASSERT_GT(lines.size(), 2);
    // Text typed into a dialog that is then closed is dropped: both comment lines are the margin
    // alone.
    EXPECT_EQ(lines[0], kMargin);
    EXPECT_EQ(lines[1], kMargin);

    // A comment of the full 82 characters is printed uncut, 7 + 82 = 89, the widest line the page
    // allows.
    const QString full(82, QLatin1Char('k'));
    const QString page = runReport(plugin, dialogs, full, QString());
    EXPECT_EQ(linesOf(page)[0], kMargin + full);
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);
}
