// The service report of the Drelm1 plug-in: whole pages for one fixed telegram in every language,
// compared with the expected pages in golden/, and the rules of single rows.
#include "plugins/drelm1/drelm1_protocol.h"

#include "drelm1_telegram_fixture.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/tests/report_run.h"
#include "plugins/drelm1/cls_drelm1x.h"
#include "plugins/drelm1/frm_drelm1x.h"
#include "testsupport/test_support.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelm1.txt");

using drelm1_test::Telegram;

// The expected page, byte for byte. With TOLVAD_WRITE_GOLDEN set the page is written instead
// (for a new page: read it line by line before keeping it).
QString expectedPage(const QString& name, const QString& actual) {
    QFile f(QStringLiteral(DRELM1_GOLDEN_DIR "/") + name);
    if (qEnvironmentVariableIsSet("TOLVAD_WRITE_GOLDEN")) {
        if (f.open(QIODevice::WriteOnly))
            f.write(actual.toUtf8());
        return actual;
    }
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(name);
    return QString::fromUtf8(f.readAll());
}

// Runs the report menu entry with the given comment lines (OK pressed), or with the comment
// dialog closed when `closeDialog` is set, and returns the viewer's page.
QString runReport(clsDrelm1x& plugin, const QString& line1, const QString& line2, bool closeDialog = false) {
    return plugintest::RunReport(kReportLibrary, *plugin.DeviceWindow(), {line1, line2, closeDialog});
}

// A detector with a fault: group 1 stored only, group 3 active and stored, the fault relay
// de-energised, a smoke level and both bands; message bytes 17..24 = 40 00 00 00 40 41 00 00.
Telegram ReportTelegram() {
    return Telegram()
        .set32(3, 4711)
        .set16(10, 450)
        .set16(14, 2000)
        .set(16, 0x05)
        .set(17, 0x40)
        .set(21, 0x40)
        .set(22, 0x41)
        .set16(25, 110)
        .set(33, 121)
        .set(34, 64)
        .set16(37, 560)
        .set(45, 0x01)
        .set(46, 0x21)
        .set16(48, 90);
}

struct GoldenCase {
    const char* file;
    int language;
};

class Drelm1Report : public ::testing::TestWithParam<GoldenCase> {
protected:
    void TearDown() override {
        frmProtokoll::Unload(kReportLibrary);
        frmKommentar::Unload(kReportLibrary);
    }
};

QStringList linesOf(const QString& page) {
    return page.split(QStringLiteral("\r\n"));
}

} // namespace

TEST_P(Drelm1Report, WholePageAsExpected) {
    const GoldenCase& c = GetParam();
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    plugin.FormLanguage(c.language);
    plugin.DLLSettings(1, 1);
    plugin.DataDisp(ReportTelegram());
    const QString page = runReport(plugin, QStringLiteral("Annual service, filter changed"),
                                   QStringLiteral("Technician: J. Berg"));
    const QString expected = expectedPage(QString::fromLatin1(c.file), page);
    const QStringList got = linesOf(page);
    const QStringList want = linesOf(expected);
    EXPECT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i;
    EXPECT_EQ(page.toStdString(), expected.toStdString());

    // 44 text lines, the last one the closing rule without a line end.
    EXPECT_EQ(got.size(), 44);
    EXPECT_EQ(got.last(), QStringLiteral("     ") + QString(86, QLatin1Char('-')));
    for (const QString& line : got)
        EXPECT_LE(line.size(), 5 + 86) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(GoldenPages, Drelm1Report,
                         ::testing::Values(GoldenCase{"report_de.txt", 1}, GoldenCase{"report_en.txt", 2},
                                           GoldenCase{"report_fr.txt", 3}, GoldenCase{"report_nl.txt", 4}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(Drelm1ReportRows, TheRowsTheDeviceExamplesName) {
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    plugin.FormLanguage(1);
    // "Detektormodul defekt" stored, not active; bytes 17..24 = 0, 5, 16, 255, 1, 2, 3, 4.
    plugin.DataDisp(
        Telegram().set(17, 0).set(18, 5).set(19, 16).set(20, 255).set(21, 1).set(22, 2).set(23, 3).set(24,
                                                                                                       4));
    const QStringList lines = linesOf(runReport(plugin, QString(), QString(), true));
    ASSERT_EQ(lines.size(), 44);
    EXPECT_EQ(lines[0], QStringLiteral("     "));
    EXPECT_EQ(lines[1], QStringLiteral("     "));
    EXPECT_EQ(lines[5], QString());
    EXPECT_EQ(lines[6], QStringLiteral("     Einstellungen:") + QString(30 - 14, QLatin1Char(' ')));
    EXPECT_EQ(lines[16], QStringLiteral("     Relaiszustände:") + QString(30 - 15, QLatin1Char(' ')));
    // Bits 8..15 (byte 19 = 16, bit 12) make group 1 active; stored bits: 0x01020304.
    EXPECT_EQ(lines[31].left(13), QStringLiteral("     X   X   "));
    EXPECT_EQ(lines[40],
              QString(13, QLatin1Char(' ')) + QStringLiteral("01  ") + QString(4, QLatin1Char(' ')) +
                  QStringLiteral("  00  05  10  FF  01  02  03  04") + QString(28, QLatin1Char(' ')));
    EXPECT_EQ(lines[39], QString(13, QLatin1Char(' ')) + QStringLiteral("00  "));
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);

    // Only stored: "-", three blanks, "X", three blanks and the caption padded to 50.
    plugin.DataDisp(Telegram().set(22, 0x41));
    const QStringList stored = linesOf(runReport(plugin, QString(), QString(), true));
    EXPECT_EQ(stored[31], QStringLiteral("     -   X   ") + QStringLiteral("Detektormodul defekt") +
                              QString(30, QLatin1Char(' ')));
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);
}

TEST(Drelm1ReportRows, CommentLinesOfEightySixCharactersAndFreshBoxesEveryTime) {
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    plugin.FormLanguage(2);
    plugin.DataDisp(Telegram());
    const QString full(86, QLatin1Char('c'));
    QStringList seen;
    dialogs.onModal = [&](QDialog& d) {
        auto& comments = dynamic_cast<frmKommentar&>(d);
        seen << comments.txtKommentar1->text();
        EXPECT_EQ(comments.txtKommentar1->maxLength(), 86);
        EXPECT_EQ(comments.txtKommentar2->maxLength(), 86);
        comments.txtKommentar1->setText(full + QStringLiteral("xyz"));
        comments.cmdOK->click();
        return comments.result();
    };
    plugin.DeviceWindow()->mnuProtokollErstellen->trigger();
    const QStringList lines = linesOf(frmProtokoll::Default(kReportLibrary)->text());
    EXPECT_EQ(lines[0], QStringLiteral("     ") + full);
    plugin.DeviceWindow()->mnuProtokollErstellen->trigger();
    EXPECT_EQ(seen, (QStringList{QString(), QString()}));
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);
}

TEST(Drelm1ReportRows, TheReportIsInTheLanguageOfTheLastCall) {
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    plugin.FormLanguage(4);
    plugin.DataDisp(Telegram());
    plugin.FormLanguage(1);
    const QStringList lines = linesOf(runReport(plugin, QString(), QString(), true));
    EXPECT_TRUE(lines[20].startsWith(QStringLiteral("     Zustände:")));
    EXPECT_TRUE(dialogs.boxes.empty());
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);
}
