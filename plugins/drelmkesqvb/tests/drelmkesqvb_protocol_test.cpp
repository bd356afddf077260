// The service report of the DrelmKesQVB plug-in: whole pages for the shared fixtures compared
// with the expected pages in golden/, the rules of single lines, and the report flow from the menu.
#include "plugins/drelmkesqvb/drelmkesqvb_protocol.h"

#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/tests/report_run.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/drelmkesqvb/tests/drelmkesqvb_report_telegrams.h"
#include "testsupport/golden.h"
#include "testsupport/test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelmkesqvb.txt");

using drelmkesqvb_test::kModule1;
using drelmkesqvb_test::kModule2;
using drelmkesqvb_test::Telegram;

const QString kCrLf = QStringLiteral("\r\n");
const QString kMargin = QStringLiteral("     ");

QString blanks(int n) {
    return ProtocolPage::blanks(n);
}

// Runs the report menu entry with the given comment lines (OK pressed), or with the comment
// dialog closed when `closeDialog` is set, and returns the viewer's page.
QString runReport(clsDrelmKesQVB& plugin, const QString& line1 = QString(), const QString& line2 = QString(),
                  bool closeDialog = false) {
    return plugintest::RunReport(kReportLibrary, *plugin.DeviceWindow(), {line1, line2, closeDialog, true});
}

// The page of a telegram in a language (1 German, 2 English), comments confirmed empty.
QString reportOf(const Bytes& telegram, int language) {
    clsDrelmKesQVB plugin;
    plugin.FormLanguage(language);
    plugin.DLLSettings(1, 1);
    plugin.DataDisp(telegram);
    return runReport(plugin);
}

using GoldenCase = plugintest::GoldenCase<Telegram>;

class DrelmKesQvbReport : public plugintest::GoldenReportTest<GoldenCase> {
protected:
    DrelmKesQvbReport() : GoldenReportTest(kReportLibrary) {}
};

class DrelmKesQvbReportLines : public ::testing::Test {
protected:
    void TearDown() override {
        frmProtokoll::Unload(kReportLibrary);
        frmKommentar::Unload(kReportLibrary);
    }
};

Telegram twoModules() {
    return drelmkesqvb_test::TwoModuleTelegram();
}

} // namespace

TEST_P(DrelmKesQvbReport, WholePageAsExpected) {
    const GoldenCase& c = GetParam();
    const QString page = plugintest::GoldenCasePage<clsDrelmKesQVB>(kReportLibrary, c, true);
    plugintest::ExpectPageAsGolden(page, testsupport::GoldenText(QStringLiteral(DRELMKESQVB_GOLDEN_DIR "/") +
                                                                     QString::fromLatin1(c.file),
                                                                 page));
    EXPECT_FALSE(page.endsWith(kCrLf));
}

INSTANTIATE_TEST_SUITE_P(
    GoldenPages, DrelmKesQvbReport,
    ::testing::Values(
        GoldenCase{"beltro_two_modules_en.txt", 2, drelmkesqvb_test::TwoModuleTelegram,
                   "A comment line of exactly eighty-six characters, which is the most the box takes: 86",
                   "Technician: J. Berg", false},
        GoldenCase{"beltro_two_modules_de.txt", 1, drelmkesqvb_test::TwoModuleTelegram, "", "", true},
        GoldenCase{"almira_en.txt", 2, drelmkesqvb_test::AlmiraTelegram, "", "", true},
        GoldenCase{"almira_de.txt", 1, drelmkesqvb_test::AlmiraTelegram, "Jahreswartung", "Größe Ü", false},
        GoldenCase{"one_module_en.txt", 2, drelmkesqvb_test::OneModuleTelegram, "", "", true},
        GoldenCase{"one_module_de.txt", 1, drelmkesqvb_test::OneModuleTelegram, "Filter gewechselt", "",
                   false}),
    plugintest::GoldenCaseName<GoldenCase>);

TEST_F(DrelmKesQvbReportLines, HeadAndSettingsHeadingInGerman) {
    const QStringList lines = reportOf(twoModules(), 1).split(kCrLf);
    // Lines 0..8: two comments, rule, time, title, board software, bus, stored fault, empty.
    EXPECT_EQ(lines[4], kMargin + QStringLiteral("VESTRA BELTRO QVBi"));
    EXPECT_EQ(lines[6].toStdString(),
              (kMargin + QStringLiteral("QVB bereit:") + blanks(20) + "X").toStdString());
    EXPECT_EQ(lines[7].toStdString(),
              (kMargin + QStringLiteral("Störung gespeichert:") + blanks(11) + "X").toStdString());
    EXPECT_EQ(lines[8], QString());
    EXPECT_EQ(lines[9].toStdString(), (kMargin + QStringLiteral("Einstellungen Modul 1:") + blanks(8) +
                                       blanks(14) + QStringLiteral("Einstellungen Modul 2:") + blanks(8))
                                          .toStdString());
}

TEST_F(DrelmKesQvbReportLines, BusAndStoredFaultMarks) {
    // The bus not ready and the fault lamp blinking: both marks "-".
    QStringList lines = reportOf(drelmkesqvb_test::OneModuleTelegram(), 1).split(kCrLf);
    EXPECT_EQ(lines[6], kMargin + QStringLiteral("QVB bereit:") + blanks(20) + "-");
    EXPECT_EQ(lines[7], kMargin + QStringLiteral("Störung gespeichert:") + blanks(11) + "-");
    // Bus ready only while its message is active and valid; the fault lamp off gives "-".
    Telegram t = twoModules();
    t.set(19, 0x02).set(26, 0x0D).sum();
    lines = reportOf(t, 2).split(kCrLf);
    EXPECT_EQ(lines[6], kMargin + QStringLiteral("QVB ready:").leftJustified(31) + "-");
    EXPECT_EQ(lines[7], kMargin + QStringLiteral("Fault stored:").leftJustified(31) + "-");
}

TEST_F(DrelmKesQvbReportLines, BoardMessageLinesOnlyWhenValid) {
    // Board message 3 active, not stored, valid; every other board message invalid.
    Telegram t = twoModules();
    t.set(22, 0x08).set(24, 0x00).set(26, 0x08).set(25, 0x00).sum();
    const QString page = reportOf(t, 1);
    EXPECT_TRUE(page.contains(kCrLf + kMargin + QStringLiteral("X   -   ") +
                              QStringLiteral("Sammelfehler").leftJustified(50) + kCrLf));
    EXPECT_FALSE(page.contains(QStringLiteral("Kommunikationsfehler")));
    EXPECT_FALSE(page.contains(QStringLiteral("Falsche Kennung")));
    // No empty line where the invalid messages would stand: the board heading, then message 3.
    const QStringList lines = page.split(kCrLf);
    const qsizetype heading =
        lines.indexOf(kMargin + blanks(8) + QStringLiteral("Grundplatine:").leftJustified(30));
    ASSERT_GT(heading, 0);
    EXPECT_TRUE(lines[heading + 1].contains(QStringLiteral("Sammelfehler")));
    EXPECT_EQ(lines[heading + 2], QString());
}

TEST_F(DrelmKesQvbReportLines, HexDumpHeaderAndRows) {
    const QStringList lines = reportOf(twoModules(), 2).split(kCrLf);
    const auto row = [&](const char* label) {
        for (const QString& l : lines)
            if (l.startsWith(blanks(13) + QString::fromLatin1(label) + QStringLiteral("  ")))
                return l.toStdString();
        return std::string();
    };
    const qsizetype header = lines.indexOf(blanks(17) + QStringLiteral("  00  01  02  03  04  05  06  07") +
                                           QStringLiteral("  08  09  0A  0B  0C  0D  0E  0F"));
    ASSERT_GT(header, 0);
    EXPECT_EQ(lines[header + 1], blanks(13) + QStringLiteral("00  "));
    const std::string head = blanks(13).toStdString();
    const auto b = [](int n) { return std::string(std::size_t(n), ' '); };
    // Bytes 21..31: the board messages (41 84 82 08 C3 8D) and detailed messages from 27 on.
    EXPECT_EQ(row("01"), head + "01  " + b(20) + "  41  84  82  08  C3  8D  00  01  02  03  04");
    EXPECT_EQ(row("02"), head + "02  " + "  05  06  07  08  09  0A  0B  0C  0D  0E  0F  10  FF" + b(12));
    EXPECT_EQ(row("03"), head + "03  " + b(32) + "  01  02" + b(24));
    EXPECT_EQ(row("04"), head + "04  " + b(8) + "  21  22  23  24  25  26  27  28" + b(24));
    for (const char* empty : {"05", "06", "07", "08", "09", "0A"})
        EXPECT_EQ(row(empty), head + empty + "  ");
    // Row 0B: bytes 181 and 182 in columns 05 and 06, byte 191 in column 0F.
    EXPECT_EQ(row("0B"), head + "0B  " + b(20) + "  10  10" + b(32) + "  31");
    EXPECT_EQ(row("0C"), head + "0C  " + "  32  33  34  35  36  37  38" + b(36));
    EXPECT_EQ(lines[header + 14], kMargin + QString(86, QLatin1Char('-')));
    EXPECT_EQ(header + 15, lines.size());
}

TEST_F(DrelmKesQvbReportLines, DeviceNineHasNoPreAndInfoAlarmLines) {
    const QStringList beltro = reportOf(twoModules(), 2).split(kCrLf);
    const QStringList almira = reportOf(drelmkesqvb_test::AlmiraTelegram(), 2).split(kCrLf);
    EXPECT_EQ(almira.size(), beltro.size() - 2);
    const qsizetype fire = almira.indexOf(
        kMargin + QStringLiteral("Fire alarm").leftJustified(31) + QStringLiteral("X").leftJustified(13) +
        QStringLiteral("Fire alarm").leftJustified(31) + QStringLiteral("-").leftJustified(10));
    ASSERT_GT(fire, 0);
    // The fault line follows the main-alarm line at once.
    EXPECT_TRUE(almira[fire + 1].startsWith(kMargin + QStringLiteral("Fault ")));
    EXPECT_EQ(almira.filter(QStringLiteral("Action alarm")).size(), 0);
    EXPECT_EQ(almira.filter(QStringLiteral("Alert alarm")).size(), 0);
    EXPECT_EQ(beltro.filter(QStringLiteral("Action alarm")).size(), 1);
}

TEST_F(DrelmKesQvbReportLines, OneModuleDropsModuleTwoButNotItsHexBytes) {
    const QString page = reportOf(drelmkesqvb_test::OneModuleTelegram(), 2);
    const QStringList lines = page.split(kCrLf);
    EXPECT_EQ(lines[9], kMargin + QStringLiteral("Settings module 1:").leftJustified(30));
    EXPECT_FALSE(page.contains(QStringLiteral("module 2")));
    EXPECT_FALSE(page.contains(QStringLiteral("Detector module 2")));
    EXPECT_EQ(lines.filter(QStringLiteral("Detector module defective")).size(), 1);
    // The hex dump keeps module 2's message and detail bytes.
    EXPECT_TRUE(page.contains(QStringLiteral("0B  ") + blanks(20) + QStringLiteral("  B5  B6") + blanks(32) +
                              QStringLiteral("  C0")));
    // The module-1 messages are followed by their empty line and the rule.
    const qsizetype rule = lines.indexOf(kMargin + QString(86, QLatin1Char('-')), 3);
    ASSERT_GT(rule, 0);
    EXPECT_EQ(lines[rule - 1], QString());
    EXPECT_TRUE(lines[rule - 2].contains(QStringLiteral("Air flow too large")));
}
